/*
 * Builds a beam's shear and torsion sheet: it draws the reinforcement detail, then fills a report
 * list with check rows or with the reason there is no check. BeamShearTorsionCheck starts the run,
 * and FillShearTorsionSheet designs the line, asks ShearSheetCaseOf which case applies and gathers
 * the rows in two text columns before listing them. The span design has to come first, because the
 * case is read from the chain ends held in the shared BeamLine. Reasons for an omitted check
 * travel through the shared pending lines, which are listed after the columns unless the BS8110
 * branch is taken.
 */
#include "virmon/beam/beam_shear_torsion_sheet.h"

#include <QImage>

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/picture/bitmap_colours.h"
#include "common/ui/display_helpers.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_records.h"
#include "virmon/beam/beam_shear_safety.h"
#include "virmon/beam/beam_rebar_detail.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_line.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using common::LangText;

constexpr int ColourHeading = 4;
constexpr int ColourNote = 9;

// The search resumes behind the inserted text, so a replacement that itself contains the searched
// text is not replaced again. The searched text must not be empty, or the loop would not end.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
        s.replace(p, from.size(), to);
    return s;
}

// The reason text of an exempt line, added to the pending list once.
void NoteWhyNotChecked(ShearSheetCase c) {
    // Without high ductility the case does not matter and the last text is used. With it, Exempt
    // gives the basement text and another case gives the text on beams not framed into columns.
    std::string text;
    if (model::Model.HighDuctility != 0 && c == ShearSheetCase::Exempt)
        text = LangText("BODRUM KATLAR veya SINIRLI SUNEK KATLARDA, KESME GUVENLIK KONTROLU YAPILMAZ.",
                        "SHEAR SAFETY CONTROL IS NOT PERFORMED ON BASEMENT STORY or LIMITED DUCTIL STORY.");
    else if (model::Model.HighDuctility != 0)
        text = LangText("KONSOL veya IKI UCUNDAN KOLONA BAGLI OLMAYAN KIRISLERDE, KESME GUVENLIK KONTROLU YAPILMAZ.",
                        "SHEAR SAFETY CONTROL IS NOT PERFORMED ON BEAMS THAT ARE NOT CONNECTED TO THE COLUMN FROM "
                        "THE CONSOLE or BOTH ENDS.");
    else {
        text = LangText("SINIRLI SUNEK YAPILARDA, KESME GUVENLIK KONTROLU YAPILMAZ.",
                        "SHEAR SAFETY CONTROL IS NOT MADE IN NORMALY DUCTIL BUILDINGS.");
        if (common::Materials.SeismicCodeIndex >= 6) text = Replace(text, "NORMAL", "SINIRLI");
    }
    const common::PendingLineState& p = common::PendingReportLines;
    // The pending lines count from 1. A line that merely contains the text counts as a match, so
    // filling the sheet again does not repeat the reason.
    for (std::int32_t i = 1; i <= p.PendingLineCount; ++i)
        if (p.PendingLineText[i].find(text) != std::string::npos) return;
    common::AddListEntry(text, ColourNote);
    common::AddListEntry("", ColourNote);
}

// The diagonal bar illustration on the list's background colour.
QImage DiagonalBarPicture() {
    const QImage& art = DetailPicture("Picture1", 35);
    gui::Picture p(art.width(), art.height());
    p.SetScaleMode(gui::vbPixels);
    p.SetPicture(art);
    p.Cls();
    std::int32_t failed = 1;
    common::RecolourBitmap(common::ReportBackColour, p, failed);
    // The picture is local to this function, so the caller is given a deep copy of its pixels.
    return p.Image().copy();
}

void CouplingBeamNotes(std::int32_t beam, ReportLines& list) {
    if ((model::Model.BeamTable[beam].V25 & 2) == 0) return;
    list.AddItem(LangText("Bağ kiriş çapraz donatı ", "Tie beam cross rebar ") + "ln<2 h " + LangText("ve", "and") +
                 " Vd> 1.5 bw d fctd " + LangText("koşulu sağlanmamıştır.", "condition not provided."));
    list.AddItem(LangText("Bağ kiriş kesme hesabı TBDY2018-7.4.5 e göre  yapılmıştır.",
                          "Tie beam shear calculation was made according to TBDY2018-7.4.5"));
}

}  // namespace

// Later tests override earlier ones, so their order sets the priority: NotFramed yields to Exempt,
// and a positive diagonal marker in the beam's own rebar record beats both. BeamLine must already
// hold the chain of this beam.
ShearSheetCase ShearSheetCaseOf(std::int32_t beam) {
    const B A = BeamRecordOf(BeamLine.ChainFirst), Bl = BeamRecordOf(BeamLine.ChainLast);
    const std::int32_t s = A.Get(B::DiaphragmRowA) >= Bl.Get(B::DiaphragmRowB) ? Bl.Get(B::DiaphragmRowA)
                                                                              : A.Get(B::DiaphragmRowB);
    const model::BuildingClassState& bc = model::BuildingClass;
    // The smaller basement count of the two directions decides. With 2 and 1 basement storeys nb
    // is 1, so a line with s = 1 is exempt and one with s = 2 is not.
    const double nb = rt::RoundEven(bc.BasementStoreysY < bc.BasementStoreysX ? bc.BasementStoreysY : bc.BasementStoreysX);
    const std::int16_t supportClass = A.Get(B::ColumnOnBeam);
    ShearSheetCase c = ShearSheetCase::Checked;
    if (A.Get(B::EndCondition) > 2 && supportClass < 2) c = ShearSheetCase::NotFramed;
    // Unlike the tests before and after it, this one ignores the support class: a line with no
    // column at either outer end is never treated as framed.
    if (A.Get(B::StartColumn) == 0 && Bl.Get(B::EndColumn) == 0) c = ShearSheetCase::NotFramed;
    if (BeamDesign.Options.CantileverOption == 0 && A.Get(B::EndCondition) >= 1 &&
        (A.Get(B::StartColumn) == 0 || A.Get(B::EndColumn) == 0) && supportClass < 2)
        c = ShearSheetCase::NotFramed;
    if (model::Model.HighDuctility == 0 || s <= nb) c = ShearSheetCase::Exempt;
    K R;
    rt::Get(model::BeamRebarFileNo, beam, R);
    if (R.Get(K::DiagonalMarker) > 0) c = ShearSheetCase::DiagonalBars;
    return c;
}

ShearSheetCase FillShearTorsionSheet(std::int32_t beam, ReportLines& list) {
    const model::ProjectModel& m = model::Model;
    // The element's material is made current before the design and check calls below, which work
    // with the current material classes.
    common::SetElementMaterial(m.BeamTable[beam].MaterialNumber);
    BeamLineValues line;
    // This call also sets the chain in BeamLine, which ShearSheetCaseOf and the chain end lookups
    // below depend on.
    BeamSpanDesign(line, beam, 0);
    const ShearSheetCase c = ShearSheetCaseOf(beam);
    ShearSheetColumns cols;
    list.Clear();
    list.SetCaption(LangText("KESME ve BURULMA KONTROLU", "SHEAR and TORSION CONTROL"));
    if (c == ShearSheetCase::DiagonalBars) {
        K R;
        rt::Get(model::BeamRebarFileNo, beam, R);
        list.AddItem(LangText("BAG KIRIS KESME HESABI", "TIE BEAM SHEAR DESING"), ColourHeading);
        list.AddPicture(DiagonalBarPicture(), 300, false);
        // Only rows 1, 3, 5 and 7 get text. The count of 22 lists the others as blank lines, and
        // rows appended by the BS8110 check follow after them.
        cols.n = 22;
        cols.Left[1] = "ln<2 h " + LangText("ve", "and") + " Vd> 1.5 bw d fctd " + LangText("kosulu", "condition");
        cols.Left[3] = "Vd=" + common::FormatNum(model::Options.ForceUnitFactor * R.Get(K::DiagonalShear), "####.00") +
                       " " + model::Options.ForceUnitText;
        // The field that selects this case when above 0 is also the steel area printed here.
        cols.Left[5] = "Asd=Vd / (2 fyd sin\xCD) =" + common::FormatNum(R.Get(K::DiagonalMarker), "####.00") + " cm\xB2";
        cols.Left[7] = "Capraz donati :" + std::to_string(R.Get(K::DiagonalCount)) + "\xED" +
                       std::to_string(R.Get(K::DiagonalDiameter));
    } else if (c != ShearSheetCase::Checked) {
        NoteWhyNotChecked(c);
    } else {
        list.AddItem(LangText("KESME GUVENLIK KONTROLU", "SHEAR SAFETY CHECK"), ColourHeading);
        list.AddPicture(DetailPicture("Picture3", 0), 380, false);
        const std::int16_t startColumn = BeamRecordOf(BeamLine.ChainFirst).Get(B::StartColumn);
        // A line whose two ends are the same column gets the heading and picture but no check
        // rows. A start column of 0 means no column, so it does not count as a match.
        if (!(startColumn >= 1 && startColumn == BeamRecordOf(BeamLine.ChainLast).Get(B::EndColumn))) {
            // The support tables come first because the check takes the plastic moments they
            // return, and both write to the same columns.
            const SupportSteel steel = SupportSteelTables(beam, cols);
            BeamShearSafetyCheck(beam, line, steel, cols);
        }
    }
    // The two columns side by side, the left one padded or cut to 90
    // characters; a longer left text with nothing beside it stays whole, so
    // that the values at the end of the BS 8110 rows are not lost.
    auto rows = [&] {
        // The left column's count bounds the listing, so a right-hand text appears only if its row
        // is not beyond cols.n.
        for (std::int32_t i = 1; i <= cols.n; ++i) {
            const std::string& left = cols.Left[static_cast<std::size_t>(i)];
            const std::string& right = cols.Right[static_cast<std::size_t>(i)];
            list.AddItem(left.size() > 90 && right.empty() ? left : common::PadRight(left, 90) + right);
        }
    };
    if (common::Materials.DesignCodeIndex == 5) {
        Bs8110ShearCheck(beam, line, cols);
        rows();
        CouplingBeamNotes(beam, list);
    } else {
        rows();
        list.AddItem(LangText("KESME ve BURULMA KONTROLU", "SHEAR and TORSION CONTROL"), ColourHeading);
        // The reason added by NoteWhyNotChecked appears here, together with the lines that were
        // already pending.
        const common::PendingLineState& p = common::PendingReportLines;
        for (std::int32_t i = 1; i <= p.PendingLineCount; ++i) list.AddItem(p.PendingLineText[i], p.PendingLineColour[i]);
        CouplingBeamNotes(beam, list);
    }
    return c;
}

void BeamShearTorsionCheck(std::int32_t beam) {
    // An invalid beam number leaves the pictures and the list untouched.
    if (beam <= 0 || !model::Model.BeamTable.InRange(beam)) return;
    // Result pictures are black: the detail's bars are drawn in white and yellow.
    if (gui::Picture* pic = CurrentResultPicture()) {
        pic->SetBackColor(gui::QBColor(0));
        pic->Cls();
    }
    DrawBeamRebarDetail(beam, 1);
    ZovMain* w = MainWindow();
    if (w == nullptr) {
        // Without a main window the sheet is still filled into a throwaway list, because the run
        // has effects beyond the list, such as the check flags and the pending lines.
        ReportLineList lines;
        FillShearTorsionSheet(beam, lines);
        return;
    }
    ZovListLines lines(w->ZovList1);
    FillShearTorsionSheet(beam, lines);
    // The list starts 200 below the top of the drawing area, leaving the detail visible above it,
    // and its height is cut by 202 to stay inside that area.
    w->ZovList1.Move(w->SCR.Left() + 2, w->SCR.Top() + 200, w->SCR.Width(), w->SCR.Height() - 202);
    w->ZovList1.SetFontSize(10);
    w->ZovList1.SetVisible(true);
    lines.Finish();
}

}  // namespace virmon
