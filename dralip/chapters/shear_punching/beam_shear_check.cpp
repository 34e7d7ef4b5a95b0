/*
 * Checks beams for shear: the plastic end moments over the clear span give a shear that is added
 * to the shear of load cases 1 and 2 and compared with the strength at each end.
 * PrintBeamShearCheck walks the beam table, BeamShearCheckRow works out one row without printing,
 * and BeamShearRowText turns it into text in the chosen units. The calculation depends on shared
 * state, namely the current material, BeamSpan and the record files, so the order of steps in
 * BeamShearCheckRow matters. A row whose Shown stays false is not printed.
 */
#include "dralip/chapters/shear_punching/beam_shear_check.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/capacity/member_strengths.h"
#include "dralip/chapters/column_wall/chapter_entry.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/shear_punching/beam_shear_picture.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/chapters/shear_punching/shear_punching_settings.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "engineering/design/beam_end_shear_cap.h"
#include "engineering/design/beam_shear_strength.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"
#include "model/settings/option_flags.h"

namespace dralip::shear_punching {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using common::LangText;

// The chapter index entry of the beam shear check.
constexpr int ChapterEntry = 26;
// Tested as a bit of V25: the value 6 contains it, 5 does not.
constexpr std::int32_t TieBeamBit = 2;

bool Aci() { return common::Materials.DesignCodeIndex == 3; }
bool StrengthBasedCode() {
    const int c = SeismicCodeIndex();
    return c == 6 || c == 8 || c == 9;
}

bool TieBeam(std::int32_t piece) { return (model::Model.BeamTable[piece].V25 & TieBeamBit) != 0; }

// Box line cells of the head, and of the separator and bottom lines.
const std::initializer_list<int> HeadWidths = {7, 6, 6, 6, 6, 6, 28, 28, 5};
// A wide head cell of 28 spans four row cells, 6 + 6 + 7 + 6 plus their three separators. The
// widths must stay equal to the cells made in BeamShearRowText.
const std::initializer_list<int> RowWidths = {7, 6, 6, 6, 6, 6, 6, 6, 7, 6, 6, 6, 7, 6, 5};

void TableLine(const std::string& text) {
    int offset = 0;
    double x = Engine.LineX - 3;
    Engine.LineY += 3;
    PrintLine(ConvertTurkishChars(text, offset), x, Engine.LineY, 8, 0);
}

void NoteLine(const std::string& text) {
    int offset = 0;
    double x = Engine.LineX + 5;
    Engine.LineY += 3;
    PrintLine(ConvertTurkishChars(text, offset), x, Engine.LineY, 8, 0);
}

// Takes 12 of height: title, top rule, headings and separator. It is repeated after a page break.
void TableHead() {
    double x = Engine.LineX - 3;
    Engine.LineY += 3;
    std::string title = LangText(" KİRİŞLERİN KESME GÜVENLİK KONTROLU  ", " SHEAR DESIGN CHECK FOR BEAMS  ") + model::Options.MomentUnitText;
    if (SeismicCodeIndex() == 6) title += "    TBDY2018-7.4.5";
    PrintLine(PrintableText(title), x, Engine.LineY, 10, 1);
    TableLine(slab_beam::RuleLine("", HeadWidths, '\xDA', '\xC2', '\xBF'));
    x = Engine.LineX - 3;
    Engine.LineY += 3;
    PrintLine(PrintableText(LangText(
                  "¡Kiriş  ¡  Ln  ¡  Mplu¡  Mpla¡  Mpru¡  Mpra¡  Vdl +  Vpl  =  Vel <  Vrl ¡  Vdr + Vpr  =  Ver  <  Vrr ¡ ò,ñ ¡",
                  "¡Beam   ¡  Ln  ¡  Mplu¡  Mpla¡  Mpru¡  Mpra¡  Vdl +  Vpl  =  Vel <  Vrl ¡  Vdr + Vpr  =  Ver  <  Vrr ¡ ò,ñ ¡")),
              x, Engine.LineY, 8, 0);
    TableLine(slab_beam::RuleLine("", RowWidths, '\xC3', '\xC5', '\xB4'));
}

void BottomLine() { TableLine(slab_beam::RuleLine("", RowWidths, '\xC0', '\xC1', '\xD9')); }

// Pieces of the beam list that are tie beams, counted for the notes.
long TieBeamCount() {
    long n = 0;
    for (std::int32_t j = 1; j <= model::Model.BeamCount && model::Model.BeamTable.InRange(j); ++j) {
        if (!TieBeam(j)) continue;
        K r;
        rt::Get(model::BeamRebarFileNo, j, r);
        // A marker of 0 counts too, although such a beam can also get a row; BeamShearCheckRow
        // uses the marker to leave out tie beams above 0.
        if (r.Get(K::DiagonalMarker) >= 0) ++n;
    }
    return n;
}

void Shears(const B& r, model::CaseArray field, double v[23]) {
    v[0] = 0;
    for (int c = 1; c <= 22; ++c) v[c] = r.Get(field, c);
}

// The inclination (degrees) of a plan axis by its family's slope.
double AxisAngle(std::int32_t axis) {
    // Axes outside 1001..3000 count as angle 0. Slopes 1 and -1 both give about 45, as the sign is
    // dropped.
    if (axis < 1001 || axis > 3000) return 0;
    return std::fabs(std::atan(static_cast<double>(common::AxisLine(axis).Slope))) * 57.295;
}

}  // namespace

// Collects section, material and stirrup data. The load values VgqL, VgqR, VEL and VER are left
// for the caller to fill. The material comes from the current classes in common::Materials, so
// they must be set for beam n beforehand.
engineering::BeamShearStrengthInputs PrinterShearStrengthInputs(std::int32_t n, std::int32_t first, std::int32_t last,
                                                                double hl, double hr, const model::BeamRebarRecord& bars) {
    const model::ProjectModel& m = model::Model;
    const ShearPunchingSettingValues& o = ShearPunchingSettings;
    const common::MaterialState& mat = common::Materials;
    engineering::BeamShearStrengthInputs in;
    in.Aci = Aci();
    in.StrengthBasedCode = StrengthBasedCode();
    in.fck = common::ConcreteStrength(mat.CurrentConcreteClass);
    in.ClassStrength =
        mat.ConcreteClassStrength.InRange(mat.CurrentConcreteClass) ? mat.ConcreteClassStrength[mat.CurrentConcreteClass] : 0;
    in.ConcreteFactor = common::MaterialFactor(3);
    in.TensileFactor = common::MaterialFactor(5);
    in.StirrupStrength = common::SteelStrength(mat.CurrentStirrupClass);
    in.SteelFactor = mat.CurrentSteelFactor != 0 ? mat.CurrentSteelFactor : 1;
    in.ShareFactor = o.ConcreteShearShare;
    in.dL = hl - o.BeamCover, in.dR = hr - o.BeamCover;
    in.bw = m.BeamTable[n].Width;
    in.bwFirst = m.BeamTable[first].Width, in.bwLast = m.BeamTable[last].Width;
    in.StirrupSets = bars.Get(K::StirrupSets), in.StirrupDia = bars.Get(K::StirrupDiameter);
    in.Spacing = bars.Get(K::StirrupSpacing), in.DenseSpacing = bars.Get(K::StirrupSpacing2);
    return in;
}

// Shown is set near the end, so an early return means that the beam gets no row. Refusals come
// first, then forces, the optional cap and finally the strengths.
BeamShearRow BeamShearCheckRow(std::int32_t n) {
    BeamShearRow row;
    const model::ProjectModel& m = model::Model;
    const ShearPunchingSettingValues& o = ShearPunchingSettings;
    const model::BeamEntry& e = m.BeamTable[n];
    common::SetElementMaterial(e.MaterialNumber);
    double bottomStart = 0, topStart = 0, bottomEnd = 0, topEnd = 0, ln = 0, width = 0, hl = 0, hr = 0;
    std::int32_t startSupport = 0, endSupport = 0;
    BeamSpanRebarAreas(n, 0, bottomStart, topStart, bottomEnd, topEnd, ln, width, hl, hr, startSupport, endSupport);
    B own;
    K bars;
    rt::Get(model::BeamFileNo, n, own);
    rt::Get(model::BeamRebarFileNo, n, bars);
    const int endKind = own.Get(B::EndCondition), ductility = own.Get(B::ColumnOnBeam);
    if ((endKind > 2 && ductility < 2) || own.Get(B::PanelRecord) > 0) return row;
    if (TieBeam(n) && bars.Get(K::DiagonalMarker) > 0) return row;
    const double basement = std::min(model::BuildingClass.BasementStoreysX, model::BuildingClass.BasementStoreysY);
    // The higher of the two rows decides. With 2 basements in X and 1 in Y the limit is 1: a beam
    // on rows 1 and 1 is left out, one on 1 and 2 passes this test.
    if (std::max(own.Get(B::DiaphragmRowA), own.Get(B::DiaphragmRowB)) <= basement) return row;
    // A beam needs a support, and not the same one at both ends. One with a single support is
    // dropped when endKind is above 0, FreeEndCheckOption is 0 and ductility is below 2.
    if (startSupport == 0 && endSupport == 0) return row;
    if (startSupport > 0 && startSupport == endSupport) return row;
    if (endKind > 0 && o.FreeEndCheckOption == 0 && (startSupport == 0 || endSupport == 0) && ductility < 2) return row;

    const double bw = e.Width;
    row.Ln = ln;
    // The names ending in u take the top bars and those in a the bottom bars, at the start with
    // height hl and at the end with hr.
    RectMomentCapacity(bw, hl, topStart, row.Mplu, 1);
    RectMomentCapacity(bw, hl, bottomStart, row.Mpla, 1);
    RectMomentCapacity(bw, hr, topEnd, row.Mpru, 1);
    RectMomentCapacity(bw, hr, bottomEnd, row.Mpra, 1);
    // Without a clear span the plastic shears are not computed; they print as a dash and the check
    // does not pass.
    row.SpanKnown = ln > 0;
    if (row.SpanKnown) {
        // Under sway both ends turn the same way, so top bars at one end pair with bottom bars at
        // the other. Moments of 120 and 80 over a span of 5 give 40.
        row.Vpl = (row.Mplu + row.Mpra) / ln;
        row.Vpr = (row.Mpla + row.Mpru) / ln;
    }
    const std::int32_t first = BeamSpan.SpanFirstBeam, last = BeamSpan.SpanLastBeam;
    B S, E;
    // The end shears come from the outer pieces of the span, which may differ from piece n.
    rt::Get(model::BeamFileNo, first, S);
    rt::Get(model::BeamFileNo, last, E);
    double vs[23], ve[23];
    Shears(S, B::LeftShear, vs);
    Shears(E, B::RightShear, ve);
    // The two cases are added with their signs before the absolute value: 30 and -5 give 25.
    row.Vdl = std::fabs(vs[1] + vs[2]);
    row.Vdr = std::fabs(ve[1] + ve[2]);
    double El = 0, Er = 0;
    for (int k = 9; k <= 12; ++k) {
        El = std::max(El, std::fabs(vs[k]));
        Er = std::max(Er, std::fabs(ve[k]));
    }
    row.Vel = row.Vdl + row.Vpl;
    row.Ver = row.Vdr + row.Vpr;
    if (o.ShearCapOption == 1) {
        const int bits = o.OrthogonalComboBits;
        const double k = model::OrthogonalEffectOnBeam(bits, AxisAngle(e.LineAxis)) ? 0.3 : 0;
        double a = o.OverstrengthD, b = o.OverstrengthD;
        // Below code 6 half the member's behaviour factor replaces the overstrength, so a factor
        // of 8 enters as 4.
        if (SeismicCodeIndex() < 6) {
            a = common::MemberBehaviourFactorX(e.BehaviourFactor) / 2;
            b = common::MemberBehaviourFactorY(e.BehaviourFactor) / 2;
        }
        const engineering::BeamEndShearCap l =
            engineering::BeamEndShearCapOf(vs, o.GravityDeadFactor, o.GravityLiveFactor, a, b, k);
        const engineering::BeamEndShearCap r =
            engineering::BeamEndShearCapOf(ve, o.GravityDeadFactor, o.GravityLiveFactor, a, b, k);
        // Raise first, then limit; the other order could leave a value above the cap. A Vel of 150
        // with Factored 170 and Cap 160 becomes 170, then 160 with the mark.
        row.Vel = std::max(row.Vel, l.Factored);
        if (row.Vel > l.Cap) {
            row.Vel = l.Cap;
            row.StartMark = '*';
        }
        row.Ver = std::max(row.Ver, r.Factored);
        if (row.Ver > r.Cap) {
            row.Ver = r.Cap;
            row.EndMark = '*';
        }
    }

    const common::MaterialState& mat = common::Materials;
    capacity::MemberStrengthValues& st = capacity::MemberStrengths;
    engineering::BeamShearStrengthInputs in = PrinterShearStrengthInputs(n, first, last, hl, hr, bars);
    // Stored in the shared strengths before the next return, so it is updated even when the steel
    // class stops the row; otherwise the final fcd replaces it below.
    st.MemberFcd = static_cast<float>(in.fck / in.ConcreteFactor);
    if (mat.CurrentSteelClass > 5) return row;
    row.Shown = true;
    in.VgqL = row.Vdl, in.VgqR = row.Vdr, in.VEL = El, in.VER = Er;
    const engineering::BeamShearStrength sv = engineering::BeamShearStrengthOf(in, PrinterShearStrengthRules);
    st.MemberFcd = static_cast<float>(sv.fcd);
    row.Vrl = sv.VrL;
    row.Vrr = sv.VrR;
    row.Passed = row.SpanKnown && engineering::BeamShearCheckPasses(sv, row.Vel, row.Ver);
    return row;
}

std::string BeamShearRowText(std::int32_t piece, const BeamShearRow& row) {
    // The factors apply to the text alone; the check was made on unconverted values.
    const double f = model::Options.ForceUnitFactor, mf = common::NumberText.MomentUnitFactor;
    const auto field = [](double v) { return FieldNum(v, 6, 2); };
    // A value that needs the clear span has none without it.
    const auto spanField = [&](double v) { return row.SpanKnown ? field(v) : std::string("     -"); };
    const std::string sep = "\xA1";
    std::string t = rt::Left("\xA1" + common::ElementLetter("K") +
                                 column_wall::MemberLabel(model::Model.BeamTable[piece].Number, model::Model.BeamDivisor) +
                                 common::Blanks(8),
                             8) +
                    sep;
    t += field(row.Ln) + sep + field(row.Mplu * mf) + sep + field(row.Mpla * mf) + sep + field(row.Mpru * mf) + sep +
         field(row.Mpra * mf) + sep;
    // The mark fills the seventh character of the Vel cell, which is why that cell is wider than
    // its neighbours.
    t += field(row.Vdl * f) + sep + spanField(row.Vpl * f) + sep + spanField(row.Vel * f) + row.StartMark + sep +
         field(row.Vrl * f) + sep;
    t += field(row.Vdr * f) + sep + spanField(row.Vpr * f) + sep + spanField(row.Ver * f) + row.EndMark + sep +
         field(row.Vrr * f) + sep;
    t += (row.SpanKnown ? (row.Passed ? "  \xF2  " : "  \xF1  ") : std::string("  -  ")) + sep;
    return t;
}

void PrintBeamShearCheck() {
    const model::ProjectModel& m = model::Model;
    if (m.BeamCount == 0) return;
    // Counted before printing, since the notes stand above the table.
    const long tieBeams = TieBeamCount();
    BuildMemberOrder(OrderBeams);
    PrintPageHeader(0);
    column_wall::StartChapterEntry(ChapterEntry, "KİRİŞLERİN KESME GÜVENLİK KONTROLU", "SHEAR DESIGN CHECK FOR BEAMS");
    PlaceBeamShearPicture();
    if (ShearPunchingSettings.ShearCapOption == 1) {
        int offset = 0;
        double x = Engine.LineX + 80, y = Engine.LineY - 5;
        const std::string note = SeismicCodeIndex() < 6 ? " Ve>Vd(Ra=2,Bax+0.3×Bay) =>  Ve=Vd(Ra=2,Bax+0.3×Bay) *"
                                                        : " Ve>Vd(G+Q+D.E,Bax+0.3×Bay) =>  Ve=Vd(G+Q+D.E,Bax+0.3×Bay) *";
        PrintLine(ConvertTurkishChars(note, offset), x, y, 8, 0);
    }
    bool noted = false;
    // Tie beam notes take the place of the formula note, so the two do not appear together.
    if (tieBeams > 0) {
        NoteLine(LangText("Bağ kiriş çapraz donatı ", "Tie beam cross rebar ") + "ln<2×h " + LangText("ve", "and") +
                 " Vd> 1.5×bw×d×fctd " + LangText("koşulu sağlanmamıştır.", "condition not provided."));
        NoteLine(LangText("Bağ kiriş kesme hesabı TBDY2018-7.4.5 e göre  yapılmıştır.",
                          "Tie beam shear calculation was made according to TBDY2018-7.4.5"));
        noted = true;
    } else if (StrengthBasedCode()) {
        std::string formula = " Vw=(Asw/s)·fywd·d ,  Vcr=0.65·fctd·Ac , Vr=0.8·Vcr+Vw, 0.85×Ac×ûfck È Vd  ";
        if (SeismicCodeIndex() == 6) formula += "   TBDY2018-7.4.5.2";
        NoteLine(formula);
        noted = true;
    }
    if (noted) Engine.LineY += 3;
    TableHead();
    std::int32_t lastNumber = 0;
    for (std::int32_t n = 1; n <= 30000 && m.BeamTable.InRange(n); ++n) {
        const std::int32_t number = m.BeamTable[n].Number;
        if (number == 0) break;
        // Neighbouring entries with the same number are pieces of one beam, and the first supplies
        // the row: 101, 101, 102 leads to checks of entries 1 and 3. The pieces must therefore
        // stand together in the table.
        if (number == lastNumber || n > m.BeamCount) continue;
        lastNumber = number;
        const BeamShearRow row = BeamShearCheckRow(n);
        if (!row.Shown) continue;
        // Text output has no page breaks here; on paper the frame is closed before the new page
        // and opened again on it.
        if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 10) {
            BottomLine();
            PrintPageHeader(1);
            TableHead();
        }
        TableLine(BeamShearRowText(n, row));
    }
    BottomLine();
}

}  // namespace dralip::shear_punching
