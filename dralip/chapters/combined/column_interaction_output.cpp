/*
 * Works out the capacity curves and design points of one column and draws them on shared axes.
 * PrintColumnInteraction resets Diagram, turns the record's t and t·m into kg and kg·cm, and fills
 * the curves by one of three routes: rectangle, circle or polygon. It then sets Demand, Seismic1
 * and Seismic2 for a curve and calls DrawInteractionDiagram. Both scales come from Diagram, not
 * from the curve passed in, so the curves of a column must be complete before its first draw;
 * otherwise they would be drawn to differing scales.
 */
#include "dralip/chapters/combined/column_interaction_output.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/combined/column_block.h"
#include "dralip/chapters/combined/column_interaction.h"
#include "dralip/chapters/combined/column_section_layout.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "dralip/plan/outline_points.h"
#include "dralip/plan/member_bar_lines.h"
#include "dralip/plan/section_workspace.h"
#include "engineering/design/column_seismic_pair.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"

namespace dralip::combined {

DiagramState Diagram;

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// Entry n is the last point before pure tension, entry n + 1 = 41 the pure-tension end.
constexpr int n = DiagramPoints;
constexpr double X0 = 130;

// A curve's label as the language gives it; the drawing converts it for the
// printer font.
std::string Label(const char* turkish, const char* english) { return PrintableText(common::LangText(turkish, english)); }

}  // namespace

void DrawInteractionDiagram(const CurvePair& curve, const std::string& label) {
    DiagramState& d = Diagram;
    const CurveArray &N = curve.N, &M = curve.M;
    // yA is the moment axis; the force axis ends 55 mm above it, of which the curve takes 50. A
    // larger force gives a smaller y.
    const double y0 = Engine.LineY - 65, yA = Engine.LineY - 25, width = Engine.PageWidthMm;
    PrintLineSegment(X0, y0 - 15, X0, yA, 0, -1, 1, 0);
    PrintLineSegment(X0, y0 - 15, X0 - 0.5, y0 - 12, 0, -1, 1, 0);
    PrintLineSegment(X0, y0 - 15, X0 + 0.5, y0 - 12, 0, -1, 1, 0);
    PrintLineSegment(X0, yA, width - 2, yA, 0, -1, 1, 0);
    PrintLineSegment(width - 2, yA, width - 5, yA - 0.5, 0, -1, 1, 0);
    PrintLineSegment(width - 2, yA, width - 5, yA + 0.5, 0, -1, 1, 0);
    // With a tensile pair the moment axis moves down to the force of entry 40, so that points
    // below zero force have room.
    const double nMin = d.TensionShown ? std::min(d.CurveX.N[n], d.CurveY.N[n]) : 0;
    const int colour = label.substr(0, 2).find('X') != std::string::npos ? 4 : 2;
    const double nX1 = d.CurveX.N[1];
    // A diagram without a span of axial forces draws no curve: no division by 0.
    if (!(nX1 - nMin > 0)) return;
    // A span of 500000 kg gives 0.0001 mm per kg, so 200000 kg lies 20 mm above the moment axis.
    const double sN = 50 / (nX1 - nMin);
    double mMax = 0;
    // Curves that the section kind doesn't use are still zero from the reset and leave the maximum
    // alone.
    for (const CurvePair* m : {&d.CurveX, &d.CurveY, &d.CurveXNeg, &d.CurveYNeg})
        for (int i = 1; i <= n; ++i) mMax = std::max(mMax, m->M[i]);
    if (mMax == 0) mMax = 1;
    const double sM = (width - 10 - X0) / mMax;
    const auto px = [&](double m) { return X0 + m * sM; };
    const auto py = [&](double f) { return yA - (f - nMin) * sN; };
    bool cut = false;
    for (int i = 2; i <= n + 1; ++i) {
        const double x1 = px(M[i - 1]), y1 = py(N[i - 1]), x2 = px(M[i]), y2 = py(N[i]);
        // The curve passes below the moment axis here: the segment is cut where it meets yA and
        // the rest is dropped, as forces fall along the entries. From (150, 190) to (140, 210)
        // with yA = 200 the cut is at x = 145.
        if (y2 > yA) {
            const double x = y2 != y1 ? x1 + (x2 - x1) * (yA - y1) / (y2 - y1) : x2;
            PrintLineSegment(x1, y1, x, yA, colour, -1, 2, 0);
            cut = true;
            break;
        }
        PrintLineSegment(x1, y1, x2, y2, colour, -1, 2, 0);
        if (i == 12) {
            int offset = 0;
            PrintSmallTextAt(ConvertTurkishChars(label, offset), x2 + 2, y2);
        }
    }
    if (!cut) {
        const double y = py(N[n + 1]);
        if (y < yA) PrintLineSegment(X0, y, px(M[n + 1]), y, 0, -1, 2, 0);
    }
    const double dx = px(d.Demand.M), dy = py(d.Demand.N);
    PrintLineSegment(dx - 0.5, dy - 0.5, dx + 0.5, dy + 0.5, 0, -2, 1, 0);
    PrintCircle(px(d.Seismic1.M), py(d.Seismic1.N), 0.5, 0, -1, 1, 0);
    PrintCircle(px(d.Seismic2.M), py(d.Seismic2.N), 0.5, 0, -1, 1, 0);
    // The scales are the same for the column's later curves, so one legend and one grid serve
    // them.
    if (d.LegendDrawn) return;
    d.LegendDrawn = true;
    PrintLineSegment(X0 + 28, y0 - 15.5, X0 + 29, y0 - 14.5, 0, -2, 1, 0);
    PrintSmallTextAt(" : G + Q", X0 + 30, y0 - 14);
    PrintCircle(X0 + 28.5, y0 - 12.5, 0.5, 0, -1, 1, 0);
    PrintSmallTextAt(" : G + Q + E  , G - E ", X0 + 30, y0 - 11.7);
    PrintSmallTextAt("N", X0 + 2, y0 - 10);
    PrintSmallTextAt("M", width - 4, yA - 2);
    // The grid step is 1000 * mStep kg·cm, about a tenth of the largest moment: 2340000 gives
    // mStep 234 and lines every 234000.
    const double mStep = rt::RoundEven(mMax / 10000);
    const double nSpan = rt::RoundEven((nX1 - nMin) / 10000) * 10000 + 10000;
    const double nStep = rt::RoundEven(nSpan / 10);
    const int ticks = nStep * sN > 0 ? static_cast<int>(std::floor((nMin * sN + 55) / (nStep * sN))) - 1 : -1;
    for (int k = 0; k <= ticks; ++k) {
        const double y = yA - (k * nStep - nMin) * sN;
        PrintLineSegment(X0, y, X0 + 11000 * mStep * sM, y, 8, -1, 1, 2);
        PrintSmallTextAt(rt::Str(k * nStep * model::Options.ForceUnitFactor / 1000), X0 - 5, y);
    }
    for (int k = 1; k <= 11; ++k) {
        const double x = X0 + 1000 * mStep * k * sM;
        PrintLineSegment(x, yA - (ticks * nStep - nMin) * sN, x, yA, 8, -1, 1, 2);
        // From 1e7 kg·cm on the labels are longer, so odd ones go 1 mm lower to keep clear of
        // their neighbours.
        const double o = mMax < 1e7 ? 0 : k % 2;
        // 1000 * mStep * k kg·cm divided by 100000 is mStep * k / 100 t·m, before the unit factor.
        PrintSmallTextAt(common::FormatNum(common::NumberText.MomentUnitFactor * mStep * k / 100, "###.#"), x - 7, yA + 3 + o);
    }
}

// The early returns before the reset leave Diagram as the previous column left it and draw
// nothing. Without strong-column results the caller's `col` itself is changed: its two factors
// become 1.
void PrintColumnInteraction(std::int32_t column, model::VerticalMemberRecord& col, const model::VerticalRebarRecord& bars,
                            bool strongColumnResults, const engineering::SeismicCaseSettings& seismic) {
    if (column < 1 || column > 15001) return;
    const model::ProjectModel& Mo = model::Model;
    const model::ColumnEntry& e = Mo.ColumnTable[column];
    const std::int32_t divisor = Mo.ColumnDivisor;
    if (divisor <= 0) return;
    // The remainder is the plan number and the quotient the storey: 2015 with divisor 1000 is plan
    // 15 on storey 2.
    const std::int32_t plan = e.Number - (e.Number / divisor) * divisor;
    if (plan < 1 || plan > 10001) return;
    const int kind = Mo.NodeTable[plan].Kind;
    if (kind < 1 || kind > 3) return;
    DiagramState& d = Diagram;
    d = DiagramState{};
    if (!strongColumnResults) {
        col.Set(VM::StrongColumnCheck1, 1.0f);
        col.Set(VM::StrongColumnCheck2, 1.0f);
    }
    const double bx = bars.Get(VR::BetaX) * col.Get(VM::StrongColumnCheck1), by = bars.Get(VR::BetaY) * col.Get(VM::StrongColumnCheck2);
    const double N1 = std::fabs(bars.Get(VR::CaseAxialForceX(1)));
    const double Mx1 = std::fabs(bars.Get(VR::CaseMajorMomentX(1)) * bx), My1 = std::fabs(bars.Get(VR::CaseMajorMomentY(1)) * by);
    // The signed forces are kept beside the magnitudes because the circle and polygon routes need
    // to tell tension from compression.
    const double N2s = bars.Get(VR::CaseAxialForceX(2)), N3s = bars.Get(VR::CaseAxialForceY(2));
    const double N2 = std::fabs(N2s), N3 = std::fabs(N3s);
    const double Mx2 = std::fabs(bars.Get(VR::CaseMajorMomentX(2)) * bx), My3 = std::fabs(bars.Get(VR::CaseMajorMomentY(2)) * by);
    // The G - E pairs of the two directions, from the column's case forces.
    engineering::GoverningPair px, py;
    engineering::GoverningSeismicPairs(col, seismic, px, py);
    d.PairX = {1000.0 * px.N, std::fabs(100000.0 * px.M)};
    d.PairY = {1000.0 * py.N, std::fabs(100000.0 * py.M)};
    const double pairNx = d.PairX.N, pairNy = d.PairY.N, pairMx = d.PairX.M, pairMy = d.PairY.M;
    d.TensionShown = pairNx < 0 || pairNy < 0;
    common::SetElementMaterial(e.MaterialNumber);
    if (kind == 1) {
        // Mode 0 keeps the section unturned, so SizeX stays along x as the two calls below expect.
        // The layout must run first, as it fills the bars and their count.
        ColumnSectionLayout(plan, column, 0, col, bars);
        const std::int32_t count = SectionWorkspace.SectionBarCount;
        RectColumnInteraction(column, e.SizeX, e.SizeY, 1000 * N1, 1000 * N2, count, d.CurveX.N, d.CurveX.M, 1);
        RectColumnInteraction(column, e.SizeY, e.SizeX, 1000 * N1, 1000 * N3, count, d.CurveY.N, d.CurveY.M, 2);
        d.Demand = {1000 * N1, 100000 * Mx1};
        d.Seismic1 = {1000 * N2, 100000 * Mx2};
        d.Seismic2 = {pairNx, pairMx};
        DrawInteractionDiagram(d.CurveX, Label("X yönü", "X DIR."));
        d.Demand = {1000 * N1, 100000 * My1};
        d.Seismic1 = {1000 * N3, 100000 * My3};
        d.Seismic2 = {pairNy, pairMy};
        DrawInteractionDiagram(d.CurveY, Label("Y yönü", "Y dir."));
    } else if (kind == 2) {
        const double R = e.SizeX / 2.0;
        // SizeY counts as a hole diameter only if it is more than 10 cm below SizeX: 100 and 60
        // give radii 50 and 30, while 100 and 95 give a solid circle.
        const double r = e.SizeY + 10 < e.SizeX && e.SizeY > 0 ? e.SizeY / 2.0 : 0;
        if (!(R > 0)) return;
        const bool xGoverns = Mx1 > My1;
        const double mg = xGoverns ? bars.Get(VR::CaseMajorMomentX(1)) * bx : bars.Get(VR::CaseMajorMomentY(1)) * by;
        std::int32_t count = bars.Get(VR::MainBarCount);
        double diameter = bars.Get(VR::MainBarDiameter);
        // `count` and `diameter` are overwritten with what the search finds, so the seismic search
        // below starts from this result, not from the record.
        CircularColumnInteraction(column, R, r, bars.Get(VR::CaseAxialForceX(1)), mg, count, diameter, d.CurveX.N, d.CurveX.M, 0);
        // A search that finds no bars leaves its arrays alone; the 0 then keeps CurveX in the
        // comparison below.
        d.CurveXNeg.N[1] = 0;
        const bool xSeismic = Mx2 > My3;
        double pairM = xSeismic ? pairMx : pairMy;
        d.Seismic2 = {xSeismic ? pairNx : pairNy, pairM};
        if (common::Materials.DesignMethod > 0) {
            const double ms = xSeismic ? bars.Get(VR::CaseMajorMomentX(2)) * bx : bars.Get(VR::CaseMajorMomentY(2)) * by;
            const double ns = xSeismic ? N2s : N3s;
            CircularColumnInteraction(column, R, r, ns, ms, count, diameter, d.CurveXNeg.N, d.CurveXNeg.M, 0);
            // The curve with the larger pure-compression force is drawn, but the moments of both
            // still set the moment scale.
            if (d.CurveXNeg.N[1] > d.CurveX.N[1]) d.CurveX = d.CurveXNeg;
        }
        d.Demand = {1000 * N1, 100000 * (xGoverns ? Mx1 : My1)};
        d.Seismic1 = xSeismic ? DiagramPoint{1000 * N2, 100000 * Mx2} : DiagramPoint{1000 * N3, 100000 * My3};
        DrawInteractionDiagram(d.CurveX, Label("Dusey yuk", "vert.load"));
    } else {
        // A polygon section: its outline and bars from the ".PMX" lines.
        LoadPolygonColumn(column);
        SectionWorkspaceState& s = SectionWorkspace;
        // The curve routine reads bars from the section workspace, so they are copied there, from
        // index 1, with the area and extents set before the first curve.
        s.SectionBarCount = std::min(MemberBars.BarCount, 10005);
        for (std::int32_t i = 1; i <= s.SectionBarCount; ++i) {
            s.SectionBarX[i] = MemberBars.Bars[i].X;
            s.SectionBarY[i] = MemberBars.Bars[i].Y;
            s.SectionBarDiameter[i] = MemberBars.Bars[i].Diameter;
        }
        s.SectionArea = MemberBars.OutlineArea;
        common::PolygonExtents();
        // The direction codes are 2 for +X, 4 for +Y, 1 for -X and 3 for -Y.
        SectionInteractionCurve(1000 * N1, 1000 * N2s, 2, d.CurveX.N, d.CurveX.M);
        SectionInteractionCurve(1000 * N1, 1000 * N3s, 4, d.CurveY.N, d.CurveY.M);
        SectionInteractionCurve(1000 * N1, 1000 * N2s, 1, d.CurveXNeg.N, d.CurveXNeg.M);
        SectionInteractionCurve(1000 * N1, 1000 * N3s, 3, d.CurveYNeg.N, d.CurveYNeg.M);
        // Opposite directions share their design points, since the moments are magnitudes; only
        // the capacity curve differs.
        const struct {
            const CurvePair* curve;
            const char *tr, *en;
            double m, n1, m1, pn, pm;
        } draws[4] = {{&d.CurveX, "+X yönü", "+X dir.", Mx1, N2s, Mx2, pairNx, pairMx},
                      {&d.CurveY, "+Y yönü", "+Y dir.", My1, N3s, My3, pairNy, pairMy},
                      {&d.CurveXNeg, "-X yönü", "-X dir.", Mx1, N2s, Mx2, pairNx, pairMx},
                      {&d.CurveYNeg, "-Y yönü", "-Y dir.", My1, N3s, My3, pairNy, pairMy}};
        for (const auto& w : draws) {
            d.Demand = {1000 * N1, 100000 * w.m};
            d.Seismic1 = {1000 * w.n1, 100000 * w.m1};
            d.Seismic2 = {w.pn, w.pm};
            DrawInteractionDiagram(*w.curve, Label(w.tr, w.en));
        }
    }
}

}  // namespace dralip::combined
