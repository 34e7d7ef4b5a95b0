// One single footing of the combined foundation design chapter: its block
// of loads, soil stresses, punching values and design, and its plan and
// section beside it.

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/combined/combined_foundations.h"
#include "dralip/chapters/combined/panel_footing_block.h"
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/footing_outline.h"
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

namespace {

// Picks the language first and converts afterwards, so PrintableText sees only the string that
// will be printed.
std::string Text(std::string_view tr, std::string_view en) { return PrintableText(common::LangText(tr, en)); }
// The value is narrowed to float before it becomes text, so that a product of doubles prints with
// single precision digits and not with a long tail of rounding noise.
std::string G(double v) { return rt::Trim(rt::Str(static_cast<float>(v))); }

// The plan and the section of the footing, from the origin (135, LineY - 65).
void DrawFooting(const FR& r, const model::SingleFootingEntry& e, int section) {
    // All three sizes are in cm, as the data line of the block prints them: bx across the plan, by
    // down it and d the height of the base.
    const double bx = e.V2, by = e.V3, d = e.V6;
    if (bx <= 0 || by <= 0 || by + d + 5 <= 0) return;  // no size, no picture
    // S is page units per cm. The width is fitted to 50 first; the height with the section below
    // it is then reduced to 50 if it would pass 55. For bx = by = 200 and d = 50, S starts at
    // 0.25, which exceeds 55 / 255 = 0.216, so it becomes 50 / 255 = 0.196.
    double S = 50 / bx;
    if (S > 55 / (by + d + 5)) S = 50 / (by + d + 5);
    PictureOrigin.X = 135, PictureOrigin.Y = Engine.LineY - 65;
    const double x0 = PictureOrigin.X, y0 = PictureOrigin.Y;
    const FootingGroup g = BuildFootingOutline(section);
    // The inner rectangle is the outline of the member widened by 10 cm in all; without a member a
    // 10 cm square stands in its place.
    const double wx = g.Member != 0 ? g.Frame.Left + g.Frame.Right + 10 : 10;
    const double wy = g.Member != 0 ? g.Frame.Bottom + g.Frame.Top + 10 : 10;
    const double xL = x0, xR = x0 + bx * S, yT = y0, yB = y0 + by * S;
    // Puts a width w along a side of the given size: mode 1 ends it at the far edge, mode 2 starts
    // it at the origin, any other mode centres it. With size 200, w 50 and S 0.25 the results,
    // measured from the origin, are 37.5 to 50, 0 to 12.5 and 18.75 to 31.25.
    const auto place = [&](int mode, double size, double w, double origin, double far, double& a, double& b) {
        if (mode == 1) a = origin + (size - w) * S, b = far;
        else if (mode == 2) a = origin, b = origin + w * S;
        else a = origin + (size - w) * S / 2, b = a + w * S;
    };
    double xa, xb, ya, yb;
    place(e.V4, bx, wx, x0, xR, xa, xb);
    place(e.V5, by, wy, y0, yB, ya, yb);
    // The base is drawn before the inner rectangle, and both are drawn again in the same order
    // with the line colour, so the later strokes lie over the earlier ones.
    PrintLineSegment(xL, yT, xR, yB, 14, 14, 1, 0);
    PrintLineSegment(xa, ya, xb, yb, 15, 15, 1, 0);
    PrintLineSegment(xL, yT, xR, yB, 1, -2, 2, 0);
    PrintLineSegment(xa, ya, xb, yb, 1, -2, 2, 0);
    const double ha = model::foundationfields::FootingEdgeHeightOr(e, Inputs.BaseSlabEdgeHeight);
    // An edge lower than the full height means a sloping top, shown in plan by four lines from the
    // outer corners to the inner ones.
    if (ha > 0 && ha < d) {
        PrintLineSegment(xL, yT, xa, ya, 1, -1, 1, 0);
        PrintLineSegment(xR, yT, xb, ya, 1, -1, 1, 0);
        PrintLineSegment(xL, yB, xa, yb, 1, -1, 1, 0);
        PrintLineSegment(xR, yB, xb, yb, 1, -1, 1, 0);
    }
    // The record has four places for the members on the footing, so a larger count is cut to 4 and
    // a negative one to 0.
    const int count = std::clamp<int>(r.Get(FR::SpanType), 0, 4);
    for (int k = 1; k <= count; ++k) {
        // For a single footing the two span moment fields carry the third and fourth member
        // numbers, not moments.
        const double m = k == 1 ? r.Get(FR::ColumnA) : k == 2 ? r.Get(FR::ColumnB) : k == 3 ? r.Get(FR::MaxSpanMoment) : r.Get(FR::MaxSpanMomentAt);
        const auto c = static_cast<std::int32_t>(m);
        if (c < 1 || c > decltype(Model.ColumnTable)::Upper) continue;
        // The offset follows k, not the number of labels printed, so a skipped member leaves its
        // row empty.
        PrintSmallTextAt(engineering::FootingEndLabel(Model, c), xb + 2, ya + 2 * k);
    }
    const auto line = [](double x1, double y1, double x2, double y2, double w = 1) { PrintLineSegment(x1, y1, x2, y2, 1, -1, w, 0); };
    PrintSmallTextAt(common::FormatNum(by, "####"), xR + 3, (yT + yB) / 2);
    line(xR + 5, yT - 1, xR + 5, yB + 1);
    line(xR + 4, yT, xR + 6, yT);
    line(xR + 4, yB, xR + 6, yB);
    // Levels of the section, from the top down: V the top of the stub, V + O the top of the base,
    // E the top of its edge, L the underside. With yB = 100, d = 50, ha = 30 and S = 0.25 they are
    // 105, 110, 115 and 122.5. When ha equals d, E falls on V + O and the top is flat.
    const double V = yB + 5, O = std::min(d * S, 5.0), L = V + O + d * S, E = L - ha * S;
    line(xa, V, xb, V, 2);
    line(xL, L, xR, L, 2);
    line(xa, V, xa, V + O, 2);
    line(xa, V + O, xL, E, 2);
    line(xL, E, xL, L, 2);
    line(xb, V, xb, V + O, 2);
    line(xb, V + O, xR, E, 2);
    line(xR, E, xR, L, 2);
    PrintSmallTextAt(common::FormatNum(bx, "####"), (xL + xR) / 2 - 2, L + 3.5);
    line(xL - 1, L + 4, xR + 1, L + 4);
    line(xL, L + 3, xL, L + 5);
    line(xR, L + 3, xR, L + 5);
    // The height dimension runs from V + O to L, which leaves out the stub.
    PrintSmallTextAt(common::FormatNum(d, "####"), xR + 3, L - 2);
    line(xR + 5, V + O - 1, xR + 5, L + 1);
    line(xR + 4, V + O, xR + 6, V + O);
    line(xR + 4, L, xR + 6, L);
}

}  // namespace

// Collects the whole block as text before anything is printed, since the page break has to be
// decided ahead of the title. Changes to d stay in this local buffer; nothing is written back to
// the file.
void PrintSingleFootingDesign(std::int32_t n) {
    const PanelFoundationInputs& in = Inputs;
    FR r;
    TD d;
    rt::Get(model::FoundationFileNo, n, r);
    rt::Get(model::FoundationDesignFileNo, n, d);
    const int section = r.Get(FR::FoundationNumber);
    // A number outside the table gives a default entry instead of a read past its end.
    const model::SingleFootingEntry e =
        section >= 1 && section <= decltype(Model.SingleFootingTable)::Upper ? Model.SingleFootingTable[section] : model::SingleFootingEntry{};
    // Both lists open with a placeholder at index 0, so the real lines count from 1. They must
    // stay the same length, which is why lines are added through the lambda below.
    std::vector<std::string> lines{""};
    std::vector<int> bold{0};
    const auto add = [&](const std::string& t, int b = 0) {
        lines.push_back(t);
        bold.push_back(b);
    };
    const std::string heading = rt::RTrim(e.Label) + common::LangText(" TEKİL TEMELİ", " SINGLE FTNG.") + "   Material=E" + Whole(e.V12 + 1);
    // In the design record of a single footing these two fields hold the punching values printed
    // below as Vpr and Vpd.
    const double vpr = d.Get(TD::HangerStart), vpd = d.Get(TD::HangerEnd);
    std::string relation = " >", message;
    // Equal values count as sufficient. When Vpr is smaller, a positive TieBeamPunching replaces
    // the demand for a larger footing with the note on the tie beam.
    if (vpr < vpd) {
        relation = " <";
        message = d.Get(TD::TieBeamPunching) > 0 ? Text("ZIMBALAMA DONATISI, BAG KIRISI ILE SAGLANMAKTADIR.", "PUNCHING REBAR PROVIDE BY TIE BEAM                ")
                                                  : Text("    ZIMBALAMA DAYANIMI YETERSİZ, TEMELİ YÜKSELTİN.", "  INSUFFICIENT PUNCHING SHEAR STRENGTH,INCRE. SIZE");
    }
    const float fc = common::ConcreteStrength(common::Materials.FoundationConcreteClass);
    // Must be evaluated before the stresses are overwritten for RcCode 3: afterwards both equal
    // fc, and the warning would appear on every such footing.
    const bool weak = d.Get(TD::Concrete(1)) >= fc || d.Get(TD::Concrete(3)) >= fc;
    const std::string warning = weak ? Text("   !!!! KESİT YETERSİZ !!!!", "   !!!! INCREASE SIZE  !!!!") : "";
    if (in.RcCode == 3) d.Set(TD::Concrete(1), fc), d.Set(TD::Concrete(3), fc);
    // A count of 10, diameter 14 and spacing 20 give "10", the diameter sign and "14/20".
    const auto bars = [&](model::I16 count, model::I16 dia, model::I16 spacing) {
        return Whole(d.Get(count)) + Phi() + Whole(d.Get(dia)) + "/" + Whole(d.Get(spacing));
    };
    std::string bottom, top;
    if (d.Get(TD::BottomXCount) > 0) bottom = bars(TD::BottomXCount, TD::BottomXDiameter, TD::BottomXSpacing) + Text("(X yönü.)", "(X dir.) ");
    if (d.Get(TD::BottomYCount) > 0)
        bottom += (bottom.empty() ? "" : "+") + bars(TD::BottomYCount, TD::BottomYDiameter, TD::BottomYSpacing) + Text("(Y yönü.)", "(Y dir.) ");
    // Top bars need a diameter as well as a count. topX is kept because it also decides whether
    // the Y bars are joined with a plus sign.
    const bool topX = d.Get(TD::TopXCount) > 0 && d.Get(TD::TopXDiameter) > 0;
    if (topX) top = Text(" (üst donatı)", " (top rebar) ") + bars(TD::TopXCount, TD::TopXDiameter, TD::TopXSpacing) + Text("(X yönü.)", "(X dir.) ");
    if (d.Get(TD::TopYCount) > 0 && d.Get(TD::TopYDiameter) > 0)
        top += (topX ? "+" : "") + bars(TD::TopYCount, TD::TopYDiameter, TD::TopYSpacing) + Text("(Y yönü.) (üst donatı)", "(Y dir. ) (top rebar) ");
    const bool tonne = TonneUnits(in.AreaLoadFactor);
    const std::string volume = tonne ? " t/m³" : " kN/m³", area = tonne ? " t/m²" : " kN/m²";
    const bool mode = in.SoilDesignStressMode != 0;
    add("Bx=" + G(e.V2) + " cm    By=" + G(e.V3) + " cm   D=" + G(e.V6) + " cm    I=" + G(r.Get(FR::StartJoint)) + "  Ko=" +
        G(in.BeddingCoefficient * in.AreaLoadFactor) + volume + (mode ? "  qt=" : "  Gzem=") + G(in.SoilStressLimit * in.AreaLoadFactor) + area);
    add(Text("KOMBINASYON    N", "COMBINATION    N") + in.ForceUnitText + "    Mx" + in.MomentUnitText + "   My" + in.MomentUnitText, 1);
    // The record keeps the axial force in FoundationValue3 and the moments in 1 and 2, while the
    // table prints the force first. k is the fixed place of the load case in the record.
    const auto row = [&](const std::string& label, int k, const std::string& extra) {
        add(PrintableText(label) + FieldNum(r.Get(FR::FoundationValue3, k) * in.ForceFactor, 8, 2) + "   " +
            FieldNum(r.Get(FR::FoundationValue1, k) * in.MomentFactor, 7, 2) + "   " + FieldNum(r.Get(FR::FoundationValue2, k) * in.MomentFactor, 7, 2) + extra);
    };
    for (int k = 1; k <= 7; ++k) {
        std::string extra;
        // The soil stresses of the two directions share the lines of combinations 4 and 5 to save
        // rows.
        if (k == 4) extra = std::string(mode ? "    qx =" : "    Gzx =") + FieldNum(d.Get(TD::StartBottomCorrection) * in.AreaLoadFactor, 7, 3) + area;
        if (k == 5) extra = std::string(mode ? "    qy =" : "    Gzy =") + FieldNum(d.Get(TD::StartTopCorrection) * in.AreaLoadFactor, 7, 3) + area;
        row(CombinationLabel(k, 12), k, extra);
    }
    // Each optional case has its own index, so leaving out a row does not shift the others: 8
    // soil, 9 to 12 seismic, 13 and 14 wind, 15 thermal, 21 and 22 time history.
    if (in.SoilThrustCase == 1) row(common::LangText("Zemin itkisi", "Soil        "), 8, "");
    for (int i = 0; i < 4; ++i) row(SeismicCaseLabel(i, in.SignedSeismicCases != 0, 12), 9 + i, "");
    row(common::LangText("X-Rüzgar    ", "X-Wind      "), 13, "    Vpr =" + FieldNum(vpr * in.ForceFactor, 7, 3) + in.ForceUnitText);
    row(common::LangText("Y-Rüzgar    ", "Y-Wind      "), 14, "    Vpr " + relation + " Vpd");
    if (in.ThermalLoad != 0) row(common::LangText("Isi etkisi  ", "Thermal     "), 15, "");
    if (in.SeismicAnalysisMethod == 2) {
        row("X-Time Hist.", 21, "");
        row("Y-Time Hist.", 22, "");
    }
    // Added even when the message is empty, so the block keeps its number of lines.
    add(common::Blanks(15) + message);
    add(Text("BETONARME SONUÇLAR   x  yönü      y yönü", "DESIGN               x  dir.      y dir."), 1);
    const auto F = [](double v) { return FieldNum(v, 9, 2); };
    add("M max  " + in.MomentUnitText + "    :" + F(d.Get(TD::StartBottomMoment) * in.MomentFactor) + "    " + F(d.Get(TD::EndBottomMoment) * in.MomentFactor));
    // These moments belong to the full width of the footing: the x direction acts over by, the y
    // direction over bx.
    add(Text("M amp. ", "M ftg. ") + in.MomentUnitText + "    :" + F(d.Get(TD::StartTopMoment) * in.MomentFactor) + "/by " +
        F(d.Get(TD::EndTopMoment) * in.MomentFactor) + "/bx");
    // Index 1 is the x direction and 3 the y direction, here and in the steel areas. With RcCode 3
    // the stresses shown are already fc.
    add(in.ConcreteStressSymbol + " " + in.StressUnitText + "    :" + F(d.Get(TD::Concrete(1)) * in.StressFactor) + "    " +
        F(d.Get(TD::Concrete(3)) * in.StressFactor) + warning);
    add(in.TopSteelSymbol + "    (cm²)    :" + F(d.Get(TD::CompressionArea(1))) + "    " + F(d.Get(TD::CompressionArea(3))));
    add(in.BottomSteelSymbol + "     (cm²)    :" + F(d.Get(TD::TensionArea(1))) + "    " + F(d.Get(TD::TensionArea(3))));
    add(Text("DONATI :", "REINF  :") + bottom + top);
    // Text and picture need 85 units together. With a usable height of 280 a new page starts once
    // LineY is beyond 195.
    if (Engine.UsablePageHeight - 85 < Engine.LineY) PrintPageHeader(1);
    PrintTitleAndBlock(heading, lines, bold, 0);
    // The picture is placed from the current LineY, going back 65, so it has to follow the text
    // block it stands beside.
    DrawFooting(r, e, section);
    Engine.LineY += 2;
    PrintLineSegment(Engine.LineX - 3, Engine.LineY + 2, Engine.PageWidthMm - 1, Engine.LineY + 2, 0, -1, 1, 0);
}

}  // namespace dralip::combined
