/*
 * Draws the result sheet of one single footing, taking its numbers from the foundation record, its
 * design record and the table entry the record names. The working values are put into SingleSheet
 * first, because the soil stress columns and the plan figure share them from there. The records
 * sit in shared buffers and are read again at the steps that print from them. The concrete
 * stresses and the punching values printed on the way also decide the verdict at the end, which
 * sets V10 of the entry and, for a footing that fails, opens the re-sizing buttons.
 */
#include "virmon/foundation/single_footing_sheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/load_case_names.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/ui/result_surface.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "virmon/design/foundation_design.h"
#include "virmon/foundation/foundation_sheet_text.h"
#include "virmon/foundation/single_footing_resize.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/punching/footing_check.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

SingleSheetWork SingleSheet;
// Set by the verdict of the sheet and by the change-size command, in both just before the window
// is opened.
std::int16_t FootingHeightBeforeResize = 0;

namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;
namespace ff = model::foundationfields;
using common::LangText;
using namespace foundation_sheet;

// A bar group: count, diameter and spacing; empty without bars.
std::string BarGroup(const TD& d, model::I16 count, model::I16 diameter, model::I16 spacing) {
    // Prints what the three fields hold without testing them; the callers check the count first.
    // Count 8, diameter 14 and spacing 20 give 8, the Phi sign and 14/20.
    return Whole(d.Get(count)) + Phi + Whole(d.Get(diameter)) + "/" + Whole(d.Get(spacing));
}

}  // namespace

void DrawSingleFootingSheet(std::int32_t n) {
    model::ProjectModel& m = model::Model;
    const model::OptionsState& o = model::Options;
    common::MaterialState& mat = common::Materials;
    SingleSheetWork& w = SingleSheet;
    // Both files are needed, and the test stands before any drawing, so a sheet that cannot be
    // made leaves the picture as it was.
    if (!rt::Files.IsOpen(model::FoundationFileNo) || !rt::Files.IsOpen(model::FoundationDesignFileNo)) return;
    // Records count from 1, and the whole-number division drops an incomplete record at the end of
    // the file.
    const long long records = rt::LOF(model::FoundationFileNo) / static_cast<long long>(FR::Size);
    if (n < 1 || n > records) return;

    // 1. The records, the material factors, the picture.
    FR& r = model::WorkBuffers.Foundation[0];
    TD& d = FoundationDesign.Design[0];
    rt::Get(model::FoundationFileNo, n, r);
    rt::Get(model::FoundationDesignFileNo, n, d);
    const std::int32_t f = r.Get(FR::FoundationNumber);
    // A record whose footing is not in the table has no sheet.
    if (!m.SingleFootingTable.InRange(f)) return;
    const model::SingleFootingEntry& e = ff::Footing(f);
    // The current factors are shared state, so they are set here for this footing and do not
    // depend on the member handled before.
    mat.CurrentConcreteFactor = mat.ConcreteMaterialFactor;
    mat.CurrentSteelFactor = mat.SteelMaterialFactor;
    // The index has to be set before the current picture is asked for. That picture may be null:
    // the direct drawing calls test p, while the text helpers are called either way.
    SheetHost.ResultPictureIndex = 0;
    gui::Picture* p = CurrentResultPicture();
    if (p) p->Cls();

    // 2. Title.
    std::string label = e.Label;
    while (!label.empty() && label.back() == ' ') label.pop_back();
    PrintOnPicture(label + LangText(" TEKIL TEMEL BETONARME SONUCLARI", " SINGLE FOOTING DESIGN RESULTS"));

    // 3. Material and the load-case names.
    const std::int32_t material = ff::FootingMaterial(e);
    common::SetElementMaterial2(material);
    common::LoadCaseNames();

    // 4. The panels.
    if (p) {
        DrawMarkLines(*p, 370, 21, 740, 465);
        DrawMarkLines(*p, 5, 300, 368, 465);
    }

    // 5. Labels.
    const std::string momentUnit = o.MomentUnitText;
    Text(12, LangText("BETONARME SONUCLARI:", "DESIGN RESULTS     :"), 2, 20, 1);
    Text(10, LangText("x  yonu                               y yonu", "x  dir.                               y dir."), 20, 21);
    Text(10, "M max  " + momentUnit + ":", 3, 22);
    Text(10, LangText("M amp. ", "M ftg. ") + momentUnit + ":", 3, 23);
    Text(10, m.ConcreteStressLabel + " " + o.StressUnitText + ":", 3, 24);
    Text(10, m.CompressionSteelLabel + "       (cm²):", 3, 25);
    Text(10, m.TensionSteelLabel + "        (cm²):", 3, 26);
    Text(10, LangText("DONATI:", "REBAR  :"), 3, 27);
    Text(10, "/By", 24, 23);
    Text(10, "/Bx", 40, 23);
    Text(10,
         LangText("kolon            x sol              x sag             y ust               y alt",
                  "column           x lft              x rgt             y lft               y rgt"),
         57, 11);
    const char* soilLabels[4] = {"Gzg:", "Gzp:", "Gzd:", "Gzw:"};
    const char* loadLabels[4] = {"Ng :", "Np :", "Nd :", "Nw :"};
    for (int i = 0; i < 4; ++i) Text(10, soilLabels[i], 50, 12 + i);
    for (int i = 0; i < 4; ++i) Text(10, loadLabels[i], 50, 16 + i);

    // 6. Column loads.
    rt::Get(model::FoundationFileNo, n, r);
    const double fu = o.ForceUnitFactor;
    // The first two loads have fixed slots; the slots of the last two depend on the record, so
    // they are looked up for each footing.
    const int loadCases[4] = {1, 2, GoverningLoadSlot(r, 9), GoverningLoadSlot(r, 13)};
    for (int i = 0; i < 4; ++i) {
        const double N = r.Get(FR::FoundationValue3, loadCases[i]);
        // The first two loads keep their sign and the last two are shown by size: with a unit
        // factor of 1, -35 prints as -35 in the first row but as 35 in the third.
        Number(11, (i < 2 ? N : std::fabs(N)) * fu, 54, 16 + i, 6, 2);
    }

    // 7, 8. Soil stresses under the column and at the four edges.
    w.Footing = f;
    w.Joint = r.Get(FR::StartJoint);
    w.Column = model::SingleFootingColumnExtents(r);
    w.Edges = model::FootingEdgeDistancesOf(ff::FootingSizeX(e), ff::FootingSizeY(e), ff::FootingOffsetModeX(e),
                                     ff::FootingOffsetModeY(e), w.Column);
    w.Values = FoundationSheetValuesOfProject();
    // The index is emptied before it is built, so that no joint of an earlier sheet stays in it.
    w.Soil = model::SoilJointIndex{};
    w.Soil.Build(model::SoilFileNo);
    // Edge distances are held positive, so the right and bottom ones are negated here to give the
    // direction. With Left 0.75 and Right 1.25 the x columns are taken at 0.75 and -1.25, and the
    // first column at 0 is the stress under the column itself.
    PrintFootingSoilStresses(54, w.Joint, 2, 0);
    PrintFootingSoilStresses(62, w.Joint, 2, w.Edges.Left);
    PrintFootingSoilStresses(70, w.Joint, 2, -w.Edges.Right);
    PrintFootingSoilStresses(78, w.Joint, 1, w.Edges.Top);
    PrintFootingSoilStresses(86, w.Joint, 1, -w.Edges.Bottom);

    // 9. The largest soil stress against the allowable one.
    rt::Get(model::FoundationDesignFileNo, n, d);
    const double sx = d.Get(TD::FootingSoilStressX), sy = d.Get(TD::FootingSoilStressY);
    const double gmax = sx > sy ? sx : sy;
    const double allowable = w.Values.AllowableSoilStress;
    // The allowable stress is rounded to float before it is compared, and equality passes. A
    // stress kept in single precision as 20.1 is really about 20.1000004 and would exceed a double
    // 20.1; after the rounding the two are equal.
    const bool within = static_cast<float>(allowable) >= gmax;
    const double pf = o.PressureUnitFactor;
    Text(within ? 11 : 12,
         LangText("Gmax=", "åmax=") + common::FieldNum(pf * gmax, 7, 2) + (within ? " <" : " >") +
             common::FieldNum(pf * allowable, 7, 2) + o.PressureUnitText,
         64, 17);

    // 10. Moments.
    const double mf = common::NumberText.MomentUnitFactor;
    Number(11, d.Get(TD::FootingMaxMomentX) * mf, 17, 22, 7, 3);
    Number(11, d.Get(TD::FootingMomentX) * mf, 17, 23, 7, 3);
    Number(11, d.Get(TD::FootingMaxMomentY) * mf, 33, 22, 7, 3);
    Number(11, d.Get(TD::FootingMomentY) * mf, 33, 23, 7, 3);

    // 11. Concrete stresses (sections 1 x and 3 y of the record).
    const double fck = common::ConcreteStrength(mat.CurrentFoundationConcreteClass);
    const bool aci = mat.DesignCodeIndex == 3;
    const double sf = o.StressUnitFactor;
    const double cx = d.Get(TD::Concrete(1)), cy = d.Get(TD::Concrete(3));
    // The value changes to 12 once the stress is within 1 of the strength, a little before the
    // section check fails at the strength itself: with fck 200, 199.5 is marked here but still
    // passes there. With design code index 3 the strength is printed in place of the stress, while
    // the mark still follows the stress.
    Number(cx > fck - 1 ? 12 : 11, (aci ? fck : cx) * sf, 17, 24, 7, 3);
    Number(cy > fck - 1 ? 12 : 11, (aci ? fck : cy) * sf, 33, 24, 7, 3);

    // 12. Bar areas.
    Number(11, d.Get(TD::CompressionArea(1)), 17, 25, 7, 3);
    Number(11, d.Get(TD::CompressionArea(3)), 33, 25, 7, 3);
    Number(11, d.Get(TD::TensionArea(1)), 17, 26, 7, 3);
    Number(11, d.Get(TD::TensionArea(3)), 33, 26, 7, 3);

    // 13. Punching.
    // The check reads the column's records: without the column file the
    // record's own values stand.
    std::int32_t status = 0;
    if (rt::Files.IsOpen(model::ColumnFileNo) && rt::Files.IsOpen(model::VerticalRebarFileNo))
        DrawFootingPunchingCheck(f, 0, status, n);
    // Taken after the check and not before, because d is the shared design buffer and the check
    // may have renewed these values.
    const double vpr = d.Get(TD::PunchingResistance), vpd = d.Get(TD::PunchingDemand);
    const bool tieBeams = d.Get(TD::TieBeamPunching) != 0;
    // Status 5 replaces the whole comparison by the message that the punching perimeter lies
    // outside the footing. Status starts at 0, so when the check is not run the comparison is
    // printed.
    if (status == 5) {
        Text(12, LangText("ZIMBALAMA ÇEVRESİ TEMEL DIŞINA ÇIKTIĞI İÇİN", "THE PUNCHING ACCOUNT IS NOT REQUIRED,"), 50, 25, 1);
        Text(12, LangText("ZIMBALAMA HESABINA GEREK KALMAMIŞTIR", "BECAUSE THE STAPLING ENVIRONMENT IS OUT OF THE FOUNDATION"),
             50, 26, 1);
    } else {
        std::string sign = ">";
        // With Vpr 45 and Vpd 60 the failure text appears and the sign turns to "<". The second
        // line depends on whether tie beams carry the punching: if they do, no larger footing is
        // asked for.
        if (vpr < vpd) {
            Text(12, LangText("ZIMBALAMA DAYANIMI YETERSIZ", "PUNCHING SHEAR FAILURE"), 50, 24, 1);
            if (tieBeams)
                Text(12,
                     LangText("ZIMBALAMA DONATISI, BAG KIRISI ILE SAGLANMAKTADIR.", "PUNCHING REBAR PROVIDE BY TIE BEAM                "),
                     50, 25, 1);
            else
                Text(12, LangText("TEMELI YUKSELTIN.", "INCREASE FOUND. SIZE"), 50, 25, 1);
            sign = "<";
        }
        Text(10, "Vpr =", 50, 23);
        Number(11, vpr * fu, 55, 23, 7, 3);
        Text(10, sign + " Vpd =", 63, 23);
        Number(11, vpd * fu, 70, 23, 7, 3);
    }

    // 14. The section check.
    const bool insufficient = cx >= fck || cy >= fck;

    // 15. The bar lines.
    std::string lower, upper;
    if (d.Get(TD::BottomXCount) > 0)
        lower = BarGroup(d, TD::BottomXCount, TD::BottomXDiameter, TD::BottomXSpacing) + LangText(" (X yonu)", " (X dir.)");
    // The plus sign is added only when x bars were written, so a footing with y bars alone does
    // not start with it.
    if (d.Get(TD::BottomYCount) > 0) {
        if (!lower.empty()) lower += " + ";
        lower += BarGroup(d, TD::BottomYCount, TD::BottomYDiameter, TD::BottomYSpacing) + LangText(" (Y yonu)", " (Y dir.)");
    }
    // Top bars need a diameter as well as a count; the bottom bars above are tested by count
    // alone.
    if (d.Get(TD::TopXCount) > 0 && d.Get(TD::TopXDiameter) > 0)
        upper = BarGroup(d, TD::TopXCount, TD::TopXDiameter, TD::TopXSpacing) + LangText(" (X yonu)", " (X dir.)");
    if (d.Get(TD::TopYCount) > 0 && d.Get(TD::TopYDiameter) > 0) {
        if (!upper.empty()) upper += " + ";
        upper += BarGroup(d, TD::TopYCount, TD::TopYDiameter, TD::TopYSpacing) +
                 LangText(" (Y yonu) ust donati", " (Y dir.) top rebar ");
    }
    Text(14, lower, 12, 27);
    Text(14, upper, 12, 28);
    if (insufficient) Text(14, LangText("     !!!! KESIT YETERSIZ !!!!", "  !!!! INCREASE SIZE  !!!!   "), 12, 29);

    // 16. The plan figure (it leaves the text colour at white).
    DrawFootingPlanFigure();
    if (p) p->SetForeColor(gui::QBColor(15));

    // 17. Material and sizes.
    const auto block = [](std::string_view text, double row) { TextOutFont(text, 50, row, 0); };
    // The class index is held within 0 to 20 before it reaches the strength table. A table
    // strength of 250 prints as C25.
    block("Mat=E" + Whole(material + 1) + "-  C" +
              common::FormatNum(mat.ConcreteClassStrength[std::clamp(mat.CurrentFoundationConcreteClass, 0, 20)] / 10.0, "##0") +
              "/" + common::SteelClassName(mat.CurrentFoundationSteelClass),
          3);
    block("Bx=" + BlankLed(ff::FootingSizeX(e)) + "cm", 4);
    block("By=" + BlankLed(ff::FootingSizeY(e)) + "cm", 5);
    block("D=" + BlankLed(ff::FootingThicknessOrDefault(e)) + "cm", 6);
    block("I=" + BlankLed(w.Joint), 7);
    block("g=" + common::FormatNum(fu * r.Get(FR::LineLoadG), "###0.0##") + o.ForceUnitText, 8);

    // 18. The explanation picture on wide screens.
    const double screen = MainState.ScreenWidthPx;
    // A 1280 pixel screen gets the picture at 750, 15 and a 1024 one at 640, 300; at 980 or less
    // it is left out.
    if (screen > 980 && p) {
        if (screen > 1199) p->PaintPicture(DetailPicture("Picture1", 4), 750, 15);
        else p->PaintPicture(DetailPicture("Picture1", 4), 640, 300);
    }

    // 19. The verdict.
    model::SingleFootingEntry& entry = m.SingleFootingTable[f];
    // Equal resistance and demand pass. Without tie beams, Vpr 45 against Vpd 60 fails even when
    // both concrete stresses are below the strength.
    const bool adequate = (!insufficient && vpr >= vpd) || tieBeams;
    if (adequate) {
        entry.V10 = 0;
    } else {
        // The height must be kept before the window opens, because the window copies it at that
        // moment as the value its cancel puts back.
        FootingHeightBeforeResize = ff::FootingThickness(entry);
        ShowSingleFootingResizeButtons(n);
        entry.V10 = 1;
    }
}

}  // namespace virmon
