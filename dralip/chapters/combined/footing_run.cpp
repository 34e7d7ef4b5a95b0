// The foundation design chapter of the combined chapters: the runs of
// ".THE", and each run of continuous footings or tie beams printed member by
// member with its block, its bearing-pressure picture and its section.

#include <algorithm>
#include <cmath>

#include "engineering/design/foundation_section.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/chapter_entry.h"
#include "dralip/chapters/combined/combined_foundations.h"
#include "dralip/chapters/combined/footing_soil.h"
#include "dralip/chapters/combined/panel_footing_block.h"
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/footing_outline.h"
#include "engineering/design/foundation_section.h"
#include "engineering/foundation/footing_end_label.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::combined {

using model::FoundationDesignRecord;
using model::FoundationRecord;
using model::Model;
using FR = FoundationRecord;
using TD = FoundationDesignRecord;

// Optional hook for the punching calculation of one footing. While it is empty,
// PrintFoundationPunching returns before it opens a page or makes an index entry.
std::function<void(std::int16_t footing, std::int32_t record)> PrintFootingPunching;

// The count comes from the file length, and an incomplete record at the end is dropped: a length
// of 2.5 records gives 2. A file that is not open counts as empty, which makes both chapters
// return without output.
std::int32_t FoundationRecordCount() {
    if (!rt::Files.IsOpen(model::FoundationFileNo)) return 0;
    return static_cast<std::int32_t>(rt::LOF(model::FoundationFileNo) / model::FoundationRecordLength);
}

// Joins neighbouring records with the same kind and section into one run, so the file order
// matters. Kind and section pairs (1,2), (1,2), (3,1), (1,2) give three runs: records 1 to 2, 3
// and 4. Equal records that are not adjacent stay apart, and an empty file gives an empty list.
std::vector<FoundationRun> FoundationRuns() {
    std::vector<FoundationRun> runs;
    const std::int32_t n = FoundationRecordCount();
    FR r;
    for (std::int32_t i = 1; i <= n; ++i) {
        rt::Get(model::FoundationFileNo, i, r);
        const int kind = r.Get(FR::FoundationKind), section = r.Get(FR::FoundationNumber);
        if (!runs.empty() && runs.back().Kind == kind && runs.back().Section == section) runs.back().Last = i;
        else runs.push_back({kind, section, i, i});
    }
    return runs;
}

namespace {

// Returns null for a section outside the table, so callers must test the result before they read
// the row.
const model::ContinuousFootingEntry* StripRow(int section) {
    if (section < 1 || section > decltype(Model.ContinuousFootingTable)::Upper) return nullptr;
    return &Model.ContinuousFootingTable[section];
}

// The section sizes of a continuous footing row (cm, mm for the offsets).
struct StripSection {
    int WebPosition = 0, Depth = 0, WebWidth = 0, BaseWidth = 0, WebOffset = 0, BeamWidth = 0, BeamDepth = 0, BeamOffset = 0;
    int Material = 0;
    double LineLoad = 0;  // t/m x 100
    bool Defined = false;
};

// A section outside the table gives zero sizes and Defined false. With both widths 0, the test for
// a base slab, web narrower than base, then fails, and no division or drawing is based on such a
// section.
StripSection Strip(int section) {
    StripSection s;
    const model::ContinuousFootingEntry* e = StripRow(section);
    if (!e) return s;
    s.WebPosition = e->V1, s.Depth = e->V2, s.WebWidth = e->V3, s.BaseWidth = e->V4, s.WebOffset = e->V10;
    s.BeamWidth = e->V12, s.BeamDepth = e->V13, s.BeamOffset = e->V14, s.Material = e->V20;
    s.LineLoad = model::foundationfields::StripFillLoad(*e);
    s.Defined = e->V5 > 0;
    return s;
}

std::string Text(std::string_view tr, std::string_view en) { return PrintableText(common::LangText(tr, en)); }

// The general number text with a leading blank for a value not negative.
std::string GeneralNumber(double v) { return rt::Str(static_cast<float>(v)); }

// The stored strength is divided by ten for the class name, so 250 prints as C25. The class index
// is clamped to the table before the lookup.
std::string ConcreteText() {
    const common::MaterialState& m = common::Materials;
    return " C" + common::FormatNum(m.ConcreteClassStrength[std::clamp(m.FoundationConcreteClass, 0, 20)] / 10, "##");
}

// Strengths above 4000 take the B...C form under seismic code 6: 4200 prints as B420C there and as
// S420 under the other codes.
std::string SteelText() {
    const common::MaterialState& m = common::Materials;
    const double v = m.SteelClassStrength[std::clamp(m.FoundationSteelClass, 0, 10)];
    return v > 4000 && Inputs.SeismicCode == 6 ? " B" + common::FormatNum(v / 10, "###") + "C" : " S" + common::FormatNum(v / 10, "###");
}

// Values shared by the members of one run. The slab texts are filled once from the first record,
// and the soil index is held by reference, so the index passed in must outlive the run.
struct RunState {
    explicit RunState(const model::SoilJointIndex& soil) : SoilIndex(soil) {}
    std::int32_t First = 0, Last = 0;
    int BaseDepth = 0;
    std::string SlabStress, SlabArea, SlabBars;
    EndSoilValues Soil;
    const model::SoilJointIndex& SoilIndex;
};

struct Member {
    FR Record;
    TD Design;
    std::int32_t Number = 0;
    int Kind = 0;
    StripSection Section;
    int WebWidth = 0, BaseWidth = 0, Depth = 0, BaseDepth = 0, Material = 0;
    double SpanDX = 0, SpanDY = 0, Lever = 0;
    std::string Heading, BeamText, SizeWarning;
    // Lines and Bold run in parallel, and both start with a placeholder, so the first real line
    // has index 1. Add keeps them the same length; pushing to only one of them would shift the
    // bold flags.
    std::vector<std::string> Lines{""};
    std::vector<int> Bold{0};
    void Add(const std::string& t, int bold = 0) {
        Lines.push_back(t);
        Bold.push_back(bold);
    }
};

void LoadCaseRows(Member& m) {
    const PanelFoundationInputs& in = Inputs;
    m.Add(common::LangText("KOMBINASYON    SolM", "LOAD CASE      lftM") + in.MomentUnitText + common::LangText(" SağM", " RgtM") + in.MomentUnitText +
              common::LangText("   SolT", "   LftT") + in.ForceUnitText + common::LangText("  SağT", "  RgtT") + in.ForceUnitText,
          1);
    // Each row prints two end moments and two end shears for one load case, scaled to the chosen
    // units. The index n is the place of the case in the record, not the row on the page.
    const auto row = [&](const std::string& label, int n) {
        const FR& r = m.Record;
        m.Add(PrintableText(label) + FieldNum(in.MomentFactor * r.Get(FR::FoundationValue1, n), 7, 2) + "   " +
              FieldNum(in.MomentFactor * r.Get(FR::FoundationValue2, n), 7, 2) + "     " + FieldNum(in.ForceFactor * r.Get(FR::FoundationValue3, n), 7, 2) +
              "   " + FieldNum(in.ForceFactor * r.Get(FR::FoundationValue4, n), 7, 2));
    };
    // The case numbers are fixed in the record: 1 to 7 combinations, 8 soil thrust, 9 to 12
    // seismic, 13 and 14 wind, 15 thermal, 21 and 22 time history. Leaving out an optional row
    // does not move the others.
    for (int k = 1; k <= 7; ++k) row(CombinationLabel(k, 12), k);
    if (in.SoilThrustCase == 1) row(common::LangText("Zemin itkisi", "Soil        "), 8);
    for (int i = 0; i < 4; ++i) row(SeismicCaseLabel(i, in.SignedSeismicCases != 0, 12), 9 + i);
    row(common::LangText("X-Rüzgar    ", "X-Wind      "), 13);
    row(common::LangText("Y-Rüzgar    ", "Y-Wind      "), 14);
    if (in.ThermalLoad != 0) row(common::LangText("Isi etkisi  ", "Thermal     "), 15);
    if (in.SeismicAnalysisMethod == 2) {
        row("X-Time Hist.", 21);
        row("Y-Time Hist.", 22);
    }
}

std::string Bars(int count, int diameter) { return Whole(count) + Phi() + Whole(diameter); }

void DesignLines(Member& m, const RunState& run) {
    const PanelFoundationInputs& in = Inputs;
    const TD& d = m.Design;
    const double MF = in.MomentFactor, SF = in.StressFactor, FF = in.ForceFactor;
    const auto F = [](double v, int w = 7) { return FieldNum(v, w, 2); };
    m.Add(ConcreteText() + "     " + SteelText() + common::Blanks(15) + " Fk: " + F(d.Get(TD::HangerStart)) + "   " + F(d.Get(TD::HangerEnd)) + " cm²");
    m.Add(Text("BETONARME SONUÇLAR :  altMsol  üstMsol     Maç.  altMsağ  üstMsağ", "DESIGN             :  botMlft  topMlft     Msp.  botMrgt  topMrgt"), 1);
    // The number of load case rows depends on the settings, so the place of this heading is
    // remembered. The base slab values are appended later relative to it: 2 further on is the
    // maximum moment, 3 the concrete stress and 5 the bottom steel. A line inserted in between
    // would shift them.
    const int header = static_cast<int>(m.Lines.size()) - 1;
    m.Add(Text("Mdüz.  ", "Mcorr. ") + in.MomentUnitText + "        :" + F(MF * d.Get(TD::StartBottomCorrection)) + "  " + F(MF * d.Get(TD::StartTopCorrection)) +
          "   (" + FieldNum(m.Record.Get(FR::MaxSpanMomentAt), 5, 2) + "m)" + F(MF * d.Get(TD::EndBottomCorrection)) + "  " + F(MF * d.Get(TD::EndTopCorrection)));
    m.Add("max M  " + in.MomentUnitText + "        :" + F(MF * d.Get(TD::StartBottomMoment)) + "  " + F(MF * d.Get(TD::StartTopMoment)) + "  " +
          F(MF * m.Record.Get(FR::MaxSpanMoment)) + "  " + F(MF * d.Get(TD::EndBottomMoment)) + "  " + F(MF * d.Get(TD::EndTopMoment)));
    // Five values of one indexed field side by side. The calls pass 1, 2, 5, 3, 4 because the span
    // value is stored last but printed in the middle, between the left and the right end.
    const auto five = [&](double scale, const auto& field, int a, int b, int c, int e, int f) {
        return F(scale * d.Get(field(a))) + "  " + F(scale * d.Get(field(b))) + "  " + F(scale * d.Get(field(c))) + "  " + F(scale * d.Get(field(e))) + "  " +
               F(scale * d.Get(field(f)));
    };
    m.Add(in.ConcreteStressSymbol + " " + in.StressUnitText + "        :" + five(SF, TD::Concrete, 1, 2, 5, 3, 4));
    m.Add(in.TopSteelSymbol + "    (cm²)        :" + five(1, TD::CompressionArea, 1, 2, 5, 3, 4));
    m.Add(in.BottomSteelSymbol + "     (cm²)        :" + five(1, TD::TensionArea, 1, 2, 5, 3, 4));
    std::string first, second, stirrup;
    std::string sep;
    // Adds one bar group to a text and skips groups with no bars. The separator is empty until the
    // first group is written and is a plus sign afterwards, so a skipped group leaves no stray
    // sign. It is shared by both texts and has to be cleared before the second one starts.
    const auto entry = [&](std::string& text, model::I16 count, model::I16 dia, const std::string& label) {
        const int n = d.Get(count);
        if (n <= 0) return;
        text += sep + Bars(n, d.Get(dia)) + label;
        sep = "+";
    };
    if (m.Kind == model::ContinuousFootingKind) {
        entry(first, TD::MontageCount, TD::MontageDiameter, Text("(mon.)", "(mon.)"));
        entry(first, TD::WebBarCount, TD::WebBarDiameter, Text("(göv.)", "(web.)"));
        entry(first, TD::LeftBottomExtraCount, TD::LeftBottomExtraDiameter, Text("(sol alt ila.)", "(lft bot add.)"));
        entry(first, TD::RightBottomExtraCount, TD::RightBottomExtraDiameter, Text("(sağ alt ila.)", "(rgt bot add.)"));
        sep.clear();
        entry(second, TD::StraightCount, TD::StraightDiameter, Text("(düz)", "(str)"));
        entry(second, TD::BentCount, TD::BentDiameter, Text("(pilye)", "(bent.)"));
        entry(second, TD::LeftTopExtraCount, TD::LeftTopExtraDiameter, Text("(sol üst ila.)", "(lft top add.)"));
        entry(second, TD::RightTopExtraCount, TD::RightTopExtraDiameter, Text("(sağ üst ila.)", "(rgt top add.)"));
        stirrup = " + ";
        const int sets = d.Get(TD::StirrupLegs);
        if (sets >= 2) stirrup += rt::Str(static_cast<double>(sets));
        stirrup += Phi() + Whole(d.Get(TD::StirrupDiameter)) + "/" + Whole(d.Get(TD::StirrupSpacing));
        if (d.Get(TD::StirrupEndSpacing) > 0) stirrup += "/" + Whole(d.Get(TD::StirrupEndSpacing));
        stirrup += Text("(etriye)", "(stirrup)");
        const StripSection& s = m.Section;
        if (s.WebWidth < s.BaseWidth) {
            // Overhang of the base slab in metres from widths in cm. A web at one edge has the
            // whole difference on one side, a centred web has half on each: a base of 120 and a
            // web of 40 give 0.8 or 0.4. The moment below treats the overhang as a cantilever
            // under uniform pressure.
            const double c = (s.BaseWidth - s.WebWidth) / (s.WebPosition != 0 ? 100.0 : 200.0);
            const double ms = run.Soil.MaxSoilPressure * c * c / 2;
            m.Lines[static_cast<std::size_t>(header)] += Text("  ampatman", " base slab");
            m.Lines[static_cast<std::size_t>(header) + 2] += "  " + F(MF * ms);
            m.Lines[static_cast<std::size_t>(header) + 3] += "  " + run.SlabStress;
            m.Lines[static_cast<std::size_t>(header) + 5] += "  " + run.SlabArea;
        }
        // The end spacing is used for the resistance where one is given, otherwise the general
        // spacing.
        const int sp = d.Get(TD::StirrupEndSpacing) > 0 ? d.Get(TD::StirrupEndSpacing) : d.Get(TD::StirrupSpacing);
        const double vd = d.Get(TD::DesignShear);
        // Without a positive spacing and a positive design shear neither Vr nor Vd is printed, and
        // the resistance function is not called with a spacing of zero.
        if (sp > 0 && vd > 0) {
            const double a = in.LongitudinalCover;
            // Web and upper beam both count, each with its depth less the cover. A web of 40 by
            // 100 and a beam of 30 by 50 with a cover of 5 give 3800 + 1350 = 5150 cm².
            const double ac = s.WebWidth * (s.Depth - a) + s.BeamWidth * (s.BeamDepth - a);
            const common::MaterialState& mat = common::Materials;
            engineering::FoundationShearInputs sh;
            sh.ConcreteArea = ac;
            sh.Aci = in.RcCode == 3;
            sh.TsStrength = common::ConcreteStrength(mat.FoundationConcreteClass);
            sh.AciStrength = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)];
            const double bars = 2.0 * d.Get(TD::StirrupLegs);
            // Each stirrup set counts as two bars. Dividing by 127.3 turns the squared diameter in
            // mm into a bar area in cm², since 400 / pi is 127.3: two sets of 10 mm make four bars
            // and 400 / 127.3 = 3.14 cm².
            sh.StirrupArea = bars * d.Get(TD::StirrupDiameter) * d.Get(TD::StirrupDiameter) / 127.3;
            sh.Depth = s.Depth;
            sh.StirrupStrength = common::SteelStrength(mat.FoundationStirrupClass);
            sh.Spacing = sp;
            sh.AciFactor = mat.PhiFactors[std::clamp(in.ShearFactorIndex, 0, 10)];
            const double vr = engineering::FoundationShearResistance(sh);
            // Index 0 is the placeholder, 1 the parameter line, 2 the load case heading and 3 the
            // first combination, so the two shear values go to the right of combinations 2 and 3.
            // These fixed places hold only when the parameter line and the load case rows were
            // added first.
            m.Lines[4] += "   Vr=" + common::FormatNum(FF * vr, "####0.0");
            m.Lines[5] += "   Vd=" + common::FormatNum(FF * vd, "####0.0");
        }
    } else {
        // A tie beam without horizontal bars is described by top, web and bottom bars with
        // stirrups. With them it is described like a wall: a count of horizontal bars, and
        // vertical bars by diameter and spacing.
        if (d.Get(TD::HorizontalBarCount) < 1 || d.Get(TD::HorizontalBarDiameter) < 1) {
            entry(first, TD::TieTopBarCount, TD::TieTopBarDiameter, common::LangText(std::string("(u") + static_cast<char>(129) + "st)", "(top)"));
            entry(first, TD::WebBarCount, TD::WebBarDiameter, Text("(göv.)", "(web.)"));
            sep.clear();
            entry(second, TD::TieBottomBarCount, TD::TieBottomBarDiameter, Text("(alt)", "(bot)"));
            stirrup = "  + " + Phi() + Whole(d.Get(TD::StirrupDiameter)) + "/" + Whole(d.Get(TD::StirrupSpacing)) + Text("(etriye)", "(stirrup)");
        } else {
            stirrup = common::LangText(" Hatıl donatısı", " Tie beam rebar");
            second = Whole(d.Get(TD::HorizontalBarCount)) + Phi() + Whole(d.Get(TD::HorizontalBarDiameter)) + common::LangText(" (yatay)", " (horiz.)");
            first = Phi() + Whole(d.Get(TD::VerticalBarDiameter)) + "/" + Whole(d.Get(TD::VerticalBarSpacing)) + common::LangText(" (dusey)", " (vert.)");
        }
    }
    m.Add(Text("DONATI :", "REINF  :") + first + (m.Kind == model::ContinuousFootingKind ? run.SlabBars : "") + m.SizeWarning);
    m.Add("        " + second + stirrup);
    // The extra line appears only when the upper beam has both sizes and a vertical bar diameter.
    // It uses the same bar fields as the wall-like tie beam above.
    if (m.Kind == model::ContinuousFootingKind && m.Section.BeamWidth > 0 && m.Section.BeamDepth > 0 && d.Get(TD::VerticalBarDiameter) > 0)
        m.Add(common::LangText("HATIL  :", "PER.BEAM:") + Whole(d.Get(TD::HorizontalBarCount)) + Phi() + Whole(d.Get(TD::HorizontalBarDiameter)) +
              common::LangText("(yatay) + ", "(horiz.) +") + Phi() + Whole(d.Get(TD::VerticalBarDiameter)) + "/" + Whole(d.Get(TD::VerticalBarSpacing)) +
              common::LangText(" (dusey)", " (vert.)"));
}

// The cross-section of a continuous footing below its elevation.
void DrawStripSection(const StripSection& s, int slabDepth, double y0) {
    double xa = 150, xb = Engine.PageWidthMm - 10;
    // The upper beam is drawn at most 50 cm deep, so that a very deep one does not shrink the rest
    // of the section.
    const double dh = std::min(s.BeamDepth, 50);
    const double h = s.Depth + dh;
    if (s.BaseWidth <= 0 || h <= 0) return;  // no size, no section
    // The scale in mm per cm first fits the base width between the two limits, then is reduced if
    // the height would exceed 25 mm. On a page 200 wide there are 40 mm: a base of 200 allows 0.2,
    // but a total height of 150 lowers it to 0.167.
    double s2 = (xb - xa) / s.BaseWidth;
    if (s2 > 25 / h) s2 = 25 / h;
    const double yt = y0 + 45 + dh * s2;
    const double xc = (xa + xb) / 2;
    xa = xc - s.BaseWidth * s2 / 2, xb = xc + s.BaseWidth * s2 / 2;
    const double bw = s.WebWidth * s2, bs = s.BaseWidth * s2, ds = std::min(s.Depth * s2, 20.0);
    // Position 1 puts the web at the right edge of the base and 2 at the left edge; other values
    // centre it.
    const double off = s.WebPosition == 1 ? bs - bw : s.WebPosition == 2 ? 0 : (bs - bw) / 2;
    const double xw = xa + off, das = slabDepth * s2;
    // Height of the base slab at its outer edge. When no edge height is given it equals the height
    // at the web, so the top of the slab is drawn level, not sloping.
    const double de = Inputs.BaseSlabEdgeHeight != 0 ? Inputs.BaseSlabEdgeHeight * s2 : das;
    const auto line = [](double x1, double y1, double x2, double y2, int colour = 1) { PrintLineSegment(x1, y1, x2, y2, colour, -1, 1, 0); };
    line(xw, yt, xw + bw, yt);
    line(xa, yt + ds, xb, yt + ds);
    line(xw, yt, xw, yt + ds - das);
    line(xw + bw, yt, xw + bw, yt + ds - das);
    line(xa, yt + ds - de, xw, yt + ds - das);
    line(xw + bw, yt + ds - das, xb, yt + ds - de);
    line(xa, yt + ds, xa, yt + ds - de);
    line(xb, yt + ds, xb, yt + ds - de);
    if (s.BeamWidth > 0 && s.BeamDepth > 0) {
        const double bh = s.BeamWidth * s2, dhs = dh * s2;
        const auto axis = [&](int offset, double width) {
            // Distance of an axis from the left side of a part, with offsets in mm and widths in
            // cm. A positive offset is measured from the right side, a negative one from the left,
            // and zero means the middle. For a web of 40 cm an offset of 100 mm gives 30 cm. The
            // beam is then placed so that its axis meets the axis of the web.
            const double o = offset * s2 / 10;
            return o > 0 ? width - o : o < 0 ? -o : width / 2;
        };
        const double left = xw + axis(s.WebOffset, bw) - axis(s.BeamOffset, bh);
        line(left, yt, left, yt - dhs, 7);
        line(left + bh, yt, left + bh, yt - dhs, 7);
        line(left, yt - dhs, left + bh, yt - dhs, 7);
    }
    // The dimension texts give the real sizes in cm, while the lines follow the scaled drawing, in
    // which some heights are capped. Lengths must not be read back from the picture.
    PrintSmallTextAt(common::FormatNum(s.BaseWidth, "####"), (xa + xb) / 2 - 2, yt + ds + 2.5);
    line(xa - 1, yt + ds + 3, xb + 1, yt + ds + 3);
    line(xa, yt + ds + 2, xa, yt + ds + 4);
    line(xb, yt + ds + 2, xb, yt + ds + 4);
    PrintSmallTextAt(common::FormatNum(s.WebWidth, "####"), xw + bw / 2 - 2, yt - 2.5);
    line(xw - 1, yt - 2, xw + bw + 1, yt - 2);
    line(xw, yt - 1, xw, yt - 3);
    line(xw + bw, yt - 1, xw + bw, yt - 3);
    PrintSmallTextAt(common::FormatNum(s.Depth, "####"), xb + 5, yt + ds / 2);
    line(xb + 7, yt - 1, xb + 7, yt + ds + 1);
    line(xb + 6, yt, xb + 8, yt);
    line(xb + 6, yt + ds, xb + 8, yt + ds);
    PrintSmallTextAt(common::FormatNum(slabDepth, "####"), xb + 2, yt + ds - das / 2 + 1);
    line(xb + 3, yt + ds - das - 1, xb + 3, yt + ds + 1);
    line(xb + 2, yt + ds - das, xb + 4, yt + ds - das);
    line(xb + 2, yt + ds, xb + 4, yt + ds);
}

// The elevation of the member between its supports with the soil pressures
// of its two ends (the end values come from the soil step).
void DrawMemberPicture(Member& m, RunState& run) {
    const PanelFoundationInputs& in = Inputs;
    const FR& r = m.Record;
    // The picture is placed 70 above the current line, beside the text just printed, so it has to
    // be drawn after the block has moved LineY down.
    const double X0 = 110, Y0 = Engine.LineY - 70;
    PictureOrigin.X = X0, PictureOrigin.Y = Y0;
    const double L = std::sqrt(m.SpanDX * m.SpanDX + m.SpanDY * m.SpanDY);
    const int dir = m.SpanDX < m.SpanDY ? 2 : 1;
    const std::int32_t nodeI = r.Get(FR::StartJoint), nodeJ = r.Get(FR::EndJoint);
    const std::int32_t colI = r.Get(FR::ColumnA), colJ = r.Get(FR::ColumnB);
    const std::string area = TonneUnits(in.AreaLoadFactor) ? " t/m²" : " kN/m²";
    const bool mode = in.SoilDesignStressMode != 0;
    const char* labels[4] = {mode ? "qG =" : "Gzg =", mode ? "qP =" : "Gzp =", mode ? "qD =" : "Gzd =", mode ? "qW =" : "Gzw ="};
    const auto table = [&](double x) {
        // Reads the shared soil values at the moment of the call, so it must follow the evaluation
        // of the end it is meant for. Continuous footings show a second value after the plus-minus
        // sign, tie beams only the first.
        const EndSoilValues& s = run.Soil;
        const double v[4] = {s.vG, s.vP, s.vD, s.vW}, w[4] = {s.wG, s.wP, s.wD, s.wW};
        const double k = in.AreaLoadFactor * in.BeddingCoefficient;
        for (int i = 0; i < 4; ++i) {
            std::string t = labels[i] + FieldNum(v[i] * k, 7, 3);
            if (m.Kind == model::ContinuousFootingKind) t += " ±" + FieldNum(w[i] * k, 7, 3);
            PrintSmallTextAt(t, x, Y0 + 30 + 3 * (i + 1));
        }
    };
    if (!(L > 0)) {
        // No length, no elevation: only the soil values of the two ends.
        EvaluateEndSoil(run.SoilIndex, nodeI >= 1 ? nodeI : nodeJ, dir, m.Lever, run.Soil);
        table(X0 + 10);
        EvaluateEndSoil(run.SoilIndex, nodeJ >= 1 ? nodeJ : nodeI, dir, m.Lever, run.Soil);
        table(X0 + 65);
        return;
    }
    // The span is always drawn 50 mm long: 5 m gives 10 mm per metre. The return above guarantees
    // a positive length for this division.
    const double s = 50 / L;
    const double xI = X0 + 20, xJ = X0 + 20 + L * s;
    const double right = Engine.PageWidthMm - 10;
    double xIl = X0 + 20 - r.Get(FR::StartOffset1) * s, xIr = X0 + 20 + r.Get(FR::StartOffset2) * s;
    double xJl = X0 + 20 + (L - r.Get(FR::EndOffset1)) * s, xJr = X0 + 20 + (L + r.Get(FR::EndOffset2)) * s;
    // Support extents are kept inside the picture. At 10 mm per metre a left extent of more than 2
    // m would pass the left limit and is cut there; the extents on the right are cut 10 short of
    // the page width.
    xIl = std::max(xIl, X0), xJl = std::max(xJl, X0);
    xIr = std::max(std::min(xIr, right), X0), xJr = std::min(xJr, right);
    const auto line = [](double x1, double y1, double x2, double y2, int colour, int style = 0) { PrintLineSegment(x1, y1, x2, y2, colour, -1, 1, style); };
    // One end: its support with label and extents when it has one, and its
    // soil values (of the other end's node when it has none of its own).
    const auto end = [&](std::int32_t column, std::int32_t node, std::int32_t other, double axis, double left, double right, double inset,
                         float before, float after) {
        if (column >= 1 && node >= 1) {
            PrintSmallTextAt(engineering::FootingEndLabel(Model, column), axis, Y0 + 4);
            EvaluateEndSoil(run.SoilIndex, node, dir, m.Lever, run.Soil);
            PrintLineSegment(left, Y0 + 5, right, Y0 + 10, 4, -2, 1, 0);
            PrintLineSegment(left + inset, Y0 + 4.8, right - 0.3, Y0 + 9.8, 14, 14, 1, 0);
            PrintSmallTextAt(Shortest(before), axis - 3, Y0 + 25);
            PrintSmallTextAt(Shortest(after), axis + 2, Y0 + 25);
        } else {
            EvaluateEndSoil(run.SoilIndex, node >= 1 ? node : other, dir, m.Lever, run.Soil);
        }
    };
    end(colI, nodeI, nodeJ, xI, xIl, xIr, 0.2, r.Get(FR::StartOffset1), r.Get(FR::StartOffset2));
    table(X0 + 10);
    // This evaluation writes to the same soil values as the first one, so the table of the first
    // end has to be printed before it.
    end(colJ, nodeJ, nodeI, xJ, xJl, xJr, 0.3, r.Get(FR::EndOffset1), r.Get(FR::EndOffset2));
    PrintSmallTextAt(Text("ZEMIN GERILMESI", "BEARING PRESSURE"), X0 + 10, Y0 + 30);
    table(X0 + 65);
    if (m.Kind == model::ContinuousFootingKind) {
        const double mx = run.Soil.MaxSoilPressure;
        // A pressure equal to the limit is shown as within it.
        PrintSmallTextAt((mode ? std::string("qmax=") : common::LangText("Gmax=", "åmax=")) + FieldNum(mx * in.AreaLoadFactor, 7, 2) +
                             (mx <= in.SoilStressLimit ? " <" : " >") + FieldNum(in.SoilStressLimit * in.AreaLoadFactor, 7, 2) + area,
                         X0 + 30, Y0 + 42);
    }
    line(xI, Y0 + 5, xI, Y0 + 23, 4, 3);
    line(xJ, Y0 + 5, xJ, Y0 + 23, 4, 3);
    PrintSmallTextAt(FieldNum(L, 5, 2), (xI + xJ) / 2, Y0 + 25);
    line(xIl - 1, Y0 + 25, xJr + 1, Y0 + 25, 1);
    for (const double x : {xIl, xIr, xJl, xJr, xI, xJ}) line(x, Y0 + 24, x, Y0 + 26, 1);
    line(xIr, Y0 + 10, xJl, Y0 + 10, 1);
    line(xIl, Y0 + 20, xJr, Y0 + 20, 1);
    // The first and last members of the run get a closed end. At the other ends the outline runs 3
    // further and ends in a line of another style, to show that the footing continues. A run of a
    // single member is closed on both sides.
    if (m.Number == run.First) {
        line(xIl, Y0 + 10, xIl, Y0 + 20, 1);
    } else {
        line(xIl - 3, Y0 + 10, xIl, Y0 + 10, 1);
        line(xIl - 3, Y0 + 20, xIl + 1, Y0 + 20, 1);
        line(xIl - 3, Y0 + 10, xIl - 3, Y0 + 20, 3);
    }
    if (m.Number == run.Last) {
        line(xJr, Y0 + 10, xJr, Y0 + 20, 1);
    } else {
        line(xJr + 3, Y0 + 10, xJr, Y0 + 10, 1);
        line(xJr + 3, Y0 + 20, xJr - 1, Y0 + 20, 1);
        line(xJr + 3, Y0 + 10, xJr + 3, Y0 + 20, 3);
    }
    if (m.Kind == model::ContinuousFootingKind) DrawStripSection(m.Section, m.BaseDepth, Y0);
}

}  // namespace

// For a caller with a single run: the soil index is built here and lives until the run is printed.
// A caller with many runs should build it once and use the other overload.
void PrintContinuousFootingRun(std::int32_t first, std::int32_t last) {
    model::SoilJointIndex soil;
    soil.Build(model::SoilFileNo);
    PrintContinuousFootingRun(first, last, soil);
}

void PrintContinuousFootingRun(std::int32_t first, std::int32_t last, const model::SoilJointIndex& soil) {
    const PanelFoundationInputs& in = Inputs;
    RunState run(soil);
    run.First = first, run.Last = last;
    FR r;
    TD d;
    rt::Get(model::FoundationFileNo, first, r);
    rt::Get(model::FoundationDesignFileNo, first, d);
    const StripSection runSection = Strip(r.Get(FR::FoundationNumber));
    // The base slab texts and depth are taken from the first record of the run and used for every
    // member, so the values in later records are not looked at. A section without a wider base
    // leaves them empty and the depth 0.
    if (runSection.WebWidth < runSection.BaseWidth) {
        run.SlabStress = FieldNum(in.StressFactor * d.Get(TD::BaseSlabStress), 7, 2);
        run.SlabArea = FieldNum(d.Get(TD::BaseSlabArea), 7, 2);
        run.BaseDepth = d.Get(TD::BaseSlabDepth);
        run.SlabBars = "+" + Phi() + Whole(d.Get(TD::BaseSlabBarDiameter)) + "/" + Whole(d.Get(TD::BaseSlabBarSpacing)) + common::LangText(" amp. ", " ftg. ");
    }
    for (std::int32_t rec = first; rec <= last; ++rec) {
        // A fresh object per record keeps lines, heading and warning from carrying over to the
        // next member.
        Member m;
        m.Number = rec;
        rt::Get(model::FoundationFileNo, rec, m.Record);
        rt::Get(model::FoundationDesignFileNo, rec, m.Design);
        m.Kind = m.Record.Get(FR::FoundationKind);
        const int section = m.Record.Get(FR::FoundationNumber);
        m.SpanDX = m.Record.Get(FR::X2) - m.Record.Get(FR::X1);
        m.SpanDY = m.Record.Get(FR::Y2) - m.Record.Get(FR::Y1);
        m.Section = Strip(section);
        if (m.Kind == model::ContinuousFootingKind) {
            const StripSection& s = m.Section;
            m.Material = s.Material;
            // Both settings must be on. Left and right are then exchanged for the moments, values
            // 1 and 2, and the shears, values 3 and 4, in all 22 cases. Only the copy in memory
            // changes, and it has to happen before the load case rows are built from it.
            if (in.DrawingCompatibleRebar == 1 && Choices.CombinedDrawingCompatibleRebar != 0) {
                for (int n = 1; n <= 22; ++n) {
                    const float a = m.Record.Get(FR::FoundationValue1, n), b = m.Record.Get(FR::FoundationValue2, n);
                    m.Record.Set(FR::FoundationValue1, n, b), m.Record.Set(FR::FoundationValue2, n, a);
                    const float c = m.Record.Get(FR::FoundationValue3, n), e = m.Record.Get(FR::FoundationValue4, n);
                    m.Record.Set(FR::FoundationValue3, n, e), m.Record.Set(FR::FoundationValue4, n, c);
                }
            }
            const std::string name = StripRow(section) ? rt::RTrim(StripRow(section)->Label) : "";
            m.Heading = name + common::LangText(" MUTEMADI TEMELI", " CONTINUOUS FTG.");
            m.BaseWidth = s.BaseWidth, m.WebWidth = s.WebWidth, m.Depth = s.Depth, m.BaseDepth = run.BaseDepth;
            m.Heading += "    Bo/D=" + Whole(s.WebWidth) + "/" + Whole(s.Depth);
            if (s.BeamWidth > 0 && s.BeamDepth > 0)
                m.BeamText = common::LangText("   HATIL Bh/Dh=", "   PERIPHERAL BEAM Bh/Dh=") + Whole(s.BeamWidth) + "/" + Whole(s.BeamDepth);
            if (s.WebWidth < s.BaseWidth) m.BeamText += common::LangText("  AMPATMAN B/Da=", " BASE SLAB B/Da=") + Whole(s.BaseWidth) + "/" + Whole(m.BaseDepth);
            // In metres from a width in cm: the whole base width when the web is at an edge, half
            // of it when centred. A base of 120 gives 1.2 or 0.6.
            m.Lever = s.BaseWidth / (s.WebPosition != 0 ? 100.0 : 200.0);
        } else {
            const bool inTable = section >= 1 && section <= decltype(Model.TieBeamTable)::Upper;
            // A section outside the table gets a default entry, so the lines below can read its
            // fields without a further check.
            const model::TieBeamEntry tie = inTable ? Model.TieBeamTable[section] : model::TieBeamEntry{};
            // Leaves the whole run, not just this member. The records of a run share one section,
            // so the same test would hold for the rest of them.
            if (Choices.Check3[14] == 0 && tie.V8 == 0) return;
            m.Heading = rt::RTrim(tie.Label) + common::LangText(" BAG KIRISI", " TIE BEAM  ");
            m.WebWidth = tie.V1, m.Depth = tie.V2, m.BaseWidth = tie.V1, m.BaseDepth = 0;
            // The material number is borrowed: from the first continuous footing if it is defined,
            // else from the first single footing, else from the first foundation slab. If none of
            // them is defined it stays 0.
            const StripSection first1 = Strip(1);
            if (first1.Defined) m.Material = first1.Material;
            else if (Model.SingleFootingTable[1].V1 > 0) m.Material = Model.SingleFootingTable[1].V12;
            else if (Model.SlabFoundationTable[1].V2 > 0) m.Material = Model.SlabFoundationTable[1].V16;
        }
        const std::int32_t colI = m.Record.Get(FR::ColumnA), colJ = m.Record.Get(FR::ColumnB);
        // The printed material number is one above the stored index, so index 0 appears as E1. An
        // end without a column leaves its side of the dash empty.
        m.Heading += "  (" + (colI > 0 ? engineering::FootingEndLabel(Model, colI) : "") + "-" + (colJ > 0 ? engineering::FootingEndLabel(Model, colJ) : "") + ")" + "   Material=E" + Whole(m.Material + 1);
        const double f = common::ConcreteStrength(common::Materials.FoundationConcreteClass);
        bool weak = false;
        // The stresses are compared before the next step overwrites them. With the order reversed,
        // every member under code 3 would be marked as too small, because equality already counts.
        for (int k = 1; k <= 5; ++k) weak = weak || m.Design.Get(TD::Concrete(k)) >= f;
        m.SizeWarning = weak ? common::LangText("  !!!! KESIT YETERSIZ !!!!", "  !!!! INCREASE SIZE  !!!!") : "";
        if (in.RcCode == 3)
            for (int k = 1; k <= 5; ++k) m.Design.Set(TD::Concrete(k), static_cast<float>(f));
        // The parameter line.
        std::string p = "I=" + Whole(m.Record.Get(FR::StartJoint)) + "  J=" + Whole(m.Record.Get(FR::EndJoint)) + "  B/D=" + Whole(m.WebWidth) + "/" +
                        Whole(m.Depth) + m.BeamText;
        p += "  Ko=" + GeneralNumber(in.BeddingCoefficient * in.AreaLoadFactor) + (TonneUnits(in.AreaLoadFactor) ? " t/m³" : " kN/m³");
        p += std::string(in.SoilDesignStressMode != 0 ? "  qt=" : "  Gzem=") + GeneralNumber(in.SoilStressLimit * in.AreaLoadFactor) +
             (TonneUnits(in.AreaLoadFactor) ? " t/m²" : " kN/m²");
        // The table holds the line load times 100, so 250 stands for 2.5 before the unit factor is
        // applied.
        p += "  Qg=" + common::FormatNum(Strip(section).LineLoad * in.LineLoadFactor / 100, "###0.0##");
        const int wall = m.Record.Get(FR::WallEntry);
        // The wall load is added only for an entry inside the wall table; 0 means no wall on this
        // member.
        if (wall > 0 && wall <= decltype(Model.WallTable)::Upper)
            p += ", Qw=" + common::FormatNum(Model.WallTable[wall].V3 * in.LineLoadFactor / 100, "###0.0##");
        p += TonneUnits(in.LineLoadFactor) ? " t/m" : " kN/m";
        // Has to be the first line added, followed by the load case rows and then the design
        // lines, because DesignLines writes into earlier lines by their place.
        m.Add(p);
        LoadCaseRows(m);
        DesignLines(m, run);
        // The reserve of 85 is tested before the heading, so a member that does not fit starts on
        // a new page together with its picture.
        if (Engine.LineY > Engine.UsablePageHeight - 85) {
            PrintPageHeader(1);
            Engine.LineY -= 2;
        }
        PrintTitleAndBlock(m.Heading, m.Lines, m.Bold, 1);
        DrawMemberPicture(m, run);
        // The rule is drawn only while at least 88 is left on the page. Below that the next member
        // will probably start a new page, and no separator is needed at the foot of this one.
        if (Engine.UsablePageHeight - 88 > Engine.LineY) {
            Engine.LineY += 3;
            PrintLineSegment(Engine.LineX - 3, Engine.LineY + 2, Engine.PageWidthMm - 1, Engine.LineY + 2, 0, -1, 1, 0);
        }
    }
}

void PrintFoundationDesign() {
    // Without foundation records neither a page nor an index entry is made.
    if (FoundationRecordCount() < 1) return;
    PrintPageHeader(0);
    column_wall::StartChapterEntry(FoundationDesignEntry, "TEMEL STATİK ve BETONARME HESAP SONUÇLARI", "FOUNDATION ANALYSIS and DESIGN RESULTS");
    Engine.LineY += 1;
    PrintLine(Converted(common::LangText("TEMEL BETONARME HESAP SONUÇLARI", "FOUNDATION DESIGN RESULTS")), Engine.LineX, Engine.LineY, 10, 1);
    Engine.LineY += 2;
    PrintLineSegment(Engine.LineX - 3, Engine.LineY + 2, Engine.PageWidthMm - 1, Engine.LineY + 2, 0, -1, 1, 0);
    // The soil records of the joints, read once for every run.
    model::SoilJointIndex soil;
    soil.Build(model::SoilFileNo);
    // The single footings' layouts with the column tables indexed once.
    const FootingLayoutsIndex layouts;
    for (const FoundationRun& run : FoundationRuns()) {
        // Footings and tie beams are printed over their whole run, single footings from the first
        // record of the run. Runs of other kinds are passed over.
        if (run.Kind == model::ContinuousFootingKind || run.Kind == model::TieBeamKind) PrintContinuousFootingRun(run.First, run.Last, soil);
        else if (run.Kind == model::SingleFootingKind) PrintSingleFootingDesign(run.First);
    }
}

void PrintFoundationPunching() {
    if (FoundationRecordCount() < 1) return;
    if (!PrintFootingPunching) return;
    PrintPageHeader(0);
    column_wall::StartChapterEntry(FoundationPunchingEntry, "TEMEL BETONARME HESAP SONUÇLARI", "FOUNDATION DESIGN RESULTS");
    std::string heading = Converted(common::LangText("TEMEL ZIMBALAMA HESAP SONUÇLARI  ", "FOUNDATION PUNCHING DESIGN  "));
    // The clause of the standard is named only for design codes 0 and 1.
    if (Inputs.RcCode == 0 || Inputs.RcCode == 1) heading += "     (TS500-8.3)";
    Engine.LineY += 1;
    PrintLine(heading, Engine.LineX, Engine.LineY, 10, 1);
    Engine.LineY += 1;
    const FootingLayoutsIndex layouts;
    for (const FoundationRun& run : FoundationRuns()) {
        if (run.Kind != model::SingleFootingKind) continue;
        FR r;
        TD d;
        rt::Get(model::FoundationFileNo, run.First, r);
        rt::Get(model::FoundationDesignFileNo, run.First, d);
        // Called once per run of a single footing, with the section number and the first record,
        // so further records of the same run get no calculation of their own here.
        PrintFootingPunching(static_cast<std::int16_t>(run.Section), run.First);
    }
}

}  // namespace dralip::combined
