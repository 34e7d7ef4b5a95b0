/*
 * Draws two axial force - moment diagrams side by side from the capacity curves held in the shared
 * ColumnCurves state. NonlinearDiagramValuesOf first gathers the scales, gravity forces and demand
 * points, and DrawNonlinearCapacityDiagrams then splits the surface into two boxes with one
 * bending direction in each. Gathering and drawing both read ColumnCurves, so the capacity buffer
 * and the column record must stay loaded from the first step to the last. Without a current result
 * picture nothing is drawn.
 */
#include "virmon/performance/column_capacity_diagram.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "virmon/performance/hinge_marker.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/sheets/plan_labels.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon {

namespace {

using common::FormatNum;
using common::LangText;
using model::ColumnCapacityRecord;
using VM = model::VerticalMemberRecord;

constexpr int TahomaFace = 1;

// The buffer keeps the curves in blocks of ten: direction 1 reads indices 10 to 19 and direction 2
// reads 20 to 29, so point 3 of direction 2 is index 23.
double CurveN(int d, int p) {
    return ColumnCurves.ColumnCapacityBuffer.Get(ColumnCapacityRecord::CurveAxialForce(10 * d + p));
}
double CurveM(int d, int p) {
    return ColumnCurves.ColumnCapacityBuffer.Get(ColumnCapacityRecord::CurveMoment(10 * d + p));
}

void Dot(gui::Picture& p, double x, double y, int colour) {
    p.Circle(x, y, 2, gui::QBColor(colour));
    p.Circle(x, y, 1, gui::QBColor(colour));
}

}  // namespace

NonlinearDiagramValues NonlinearDiagramValuesOf(const AxisPassTable& govN, const AxisPassTable& govM) {
    NonlinearDiagramValues v;
    // The maxima start at 0, so a curve without a positive moment leaves 0 and its diagram is
    // skipped later.
    for (int q = 0; q <= 9; ++q) {
        if (CurveM(1, q) > v.MaxMomentX) v.MaxMomentX = CurveM(1, q);
        if (CurveM(2, q) > v.MaxMomentY) v.MaxMomentY = CurveM(2, q);
    }
    // The range of curve 1 also scales the diagram of direction 2, so both boxes share one
    // vertical scale.
    v.AxialRange = CurveN(1, 0) - CurveN(1, 9);
    const PerformanceInputState& in = PerformanceInputs;
    // The live load is scaled only in a retrofit project outside the risky-building rules;
    // otherwise it counts in full.
    const double n = in.RetrofitProject == 1 && in.RiskyBuildingRules == 0 ? in.LiveLoadFactor : 1.0;
    const VM& r = ColumnCurves.CurrentColumnRecord;
    v.DeadAxial = r.Get(VM::AxialForce, 1);
    v.LiveAxial = n * r.Get(VM::AxialForce, 2);
    v.GovN = govN;
    v.GovM = govM;
    return v;
}

void DrawNonlinearCapacityDiagram(std::int32_t d, double x1, double y1, double x2, double y2,
                                  const NonlinearDiagramValues& v) {
    gui::Picture* pic = CurrentResultPicture();
    if (!pic || (d != 1 && d != 2)) return;
    gui::Picture& p = *pic;
    const double Mmax = d == 1 ? v.MaxMomentX : v.MaxMomentY;
    // Both values are divisors of the scales below, so an empty curve has to leave here.
    if (Mmax <= 0 || v.AxialRange == 0) return;
    // The largest moment lands at 80 % of the usable width, which leaves room for the 105 % edge:
    // a box 300 wide gives (300 - 50) / 1.25 = 200 pixels for Mmax and 210 for the edge.
    const double sy = (y2 - y1 - 70) / v.AxialRange, sx = (x2 - x1 - 50) / Mmax / 1.25;
    // Places the zero line so that point 0 of the curve falls at y1 + 10. With sy = 2 and a first
    // axial force of 100, y0 is y1 + 210 and Y(100) is y1 + 10.
    const double x0 = x1 + 40, y0 = y1 + 10 + sy * CurveN(d, 0);
    auto X = [&](double m) { return x0 + sx * m; };
    auto Y = [&](double n) { return y0 - sy * n; };

    // The load bands are filled boxes and come first, because they would otherwise cover the axes
    // and the curve.
    p.Line(x1 + 40, Y(v.DeadAxial), x2 - 10, y0, gui::Color{0xFF8080}, gui::BoxMode::Filled);
    DrawAngledText("Ng", x1 + 45, Y(v.DeadAxial) + 8, 11, 1, 0, TahomaFace);
    // The live-load band starts where the dead-load band ends; its top is held at 10 pixels above
    // the box however large the load is.
    double yq = Y(v.DeadAxial + v.LiveAxial);
    if (yq < y1 - 10) yq = y1 - 10;
    p.Line(x1 + 40, Y(v.DeadAxial), x2 - 10, yq, gui::Color{0xFFC0C0}, gui::BoxMode::Filled);
    DrawAngledText("Nq", x1 + 45, yq + 8, 11, 9, 0, TahomaFace);

    p.Line(x0, y1 + 5, x0, y2 - 5, gui::QBColor(1));
    p.Line(x0, y0, x2 - 5, y0, gui::QBColor(1));
    p.Line(x0, y2 - 40, x2 - 5, y2 - 40, gui::QBColor(1));

    p.SetFillColor(gui::Color{0xC0C0FF});
    p.SetFillStyle(gui::vbFSSolid);
    // Each pair of neighbouring points gives one four-sided strip between the curve and 1.05 times
    // its moment at the same axial forces; a moment of 20 has its outer corner at 21. The fill
    // precedes the edges so that they stay visible.
    for (int j = 1; j <= 9; ++j) {
        const double ax = X(CurveM(d, j - 1)), ay = Y(CurveN(d, j - 1)), bx = X(CurveM(d, j)), by = Y(CurveN(d, j));
        const double cx = X(1.05 * CurveM(d, j)), dx = X(1.05 * CurveM(d, j - 1));
        const gui::PointApi pts[4] = {{static_cast<int>(std::lround(ax)), static_cast<int>(std::lround(ay))},
                                      {static_cast<int>(std::lround(bx)), static_cast<int>(std::lround(by))},
                                      {static_cast<int>(std::lround(cx)), static_cast<int>(std::lround(by))},
                                      {static_cast<int>(std::lround(dx)), static_cast<int>(std::lround(ay))}};
        p.SetForeColor(gui::Color{0x8080FF});
        p.Polygon(pts, 4);
        p.SetDrawWidth(2);
        p.Line(ax, ay, bx, by, gui::QBColor(9));
        p.Line(dx, ay, cx, by, gui::Color{0x8080FF});
        p.SetDrawWidth(1);
        p.Line(x0, by, bx, by, gui::QBColor(7));
    }

    const auto dd = static_cast<std::size_t>(d);
    const double d1x = X(v.GovM[dd][1]), d1y = Y(v.GovN[dd][1]);
    // The second demand point is held inside the right and top limits, so a demand far beyond the
    // curve still shows at the edge.
    const double d2x = std::min(X(v.GovM[dd][2]), x2 - 5), d2y = std::max(Y(v.GovN[dd][2]), y1 + 5);
    p.SetFillStyle(gui::vbFSTransparent);
    p.SetDrawWidth(2);
    p.Line(d1x, d1y, d2x, d2y, gui::QBColor(10));
    p.SetDrawWidth(1);
    Dot(p, d1x, d1y, 3);
    Dot(p, d2x, d2y, 12);

    const VM& r = ColumnCurves.CurrentColumnRecord;
    // The ratios are stored in ten-thousandths, so 7500 prints as 0.7500. Direction 1 takes
    // entries 1 and 3, direction 2 takes 2 and 4.
    const double vi = r.Get(VM::EndHinge(d == 1 ? 1 : 2)) / 10000.0, vj = r.Get(VM::EndHinge(d == 1 ? 3 : 4)) / 10000.0;
    DrawAngledText(LangText("Ankastrelik yuzdesi        Vi=", "Hinge rigidity percentage   Vi=") +
                       FormatNum(vi, "#0.0000") + "   Vj=" + FormatNum(vj, "#0.0000"),
                   x2 - 200, y1 + 10, 11, 9, 0, TahomaFace);
    DrawAngledText(LangText("Elastisite modulu yuzdesi  Ec=", "Elasticity modulus per.  % Ec=") +
                       FormatNum(ColumnCurves.ColumnCapacityBuffer.Get(ColumnCapacityRecord::CapacityHead), "#0.0000"),
                   x2 - 200, y1 + 20, 11, 9, 0, TahomaFace);
    Dot(p, x2 - 170, y1 + 27, 3);
    DrawAngledText("LINEER", x2 - 160, y1 + 30, 11, 3, 0, TahomaFace);
    Dot(p, x2 - 100, y1 + 27, 12);
    DrawAngledText("NONLINEER", x2 - 90, y1 + 30, 11, 12, 0, TahomaFace);

    // The unit factor changes the printed numbers only; positions are computed from the stored
    // values.
    const float u = model::Options.ForceUnitFactor;
    for (int j = 0; j <= 9; ++j) {
        DrawAngledText(FormatNum(u * CurveN(d, j), "######0.000"), x1 + 5, Y(CurveN(d, j)) + 2, 11, 1, 0, TahomaFace);
        DrawAngledText(FormatNum(u * CurveM(d, j), "######0.0"), X(CurveM(d, j)), y2 - 5, 11, 1, 90, TahomaFace);
    }
    DrawAngledText(model::Options.MomentPairText, x1 + 5, y2 - 30, 11, 1, 0, TahomaFace);
}

void DrawNonlinearCapacityDiagrams(double W, double H, const NonlinearDiagramValues& v) {
    // The boxes are square, limited by half the free width or by the height left under the table:
    // 1280 × 800 gives min(520, 480) = 480, so they span x 10 to 490 and 510 to 990.
    const double w = std::min((W - 240) * 0.5, H - 320);
    DrawHingeMarker(10, H - w - 20, w + 10, H - 20, 15);
    DrawNonlinearCapacityDiagram(1, 10, H - w - 20, w + 10, H - 20, v);
    DrawHingeMarker(w + 30, H - w - 20, 2 * w + 30, H - 20, 15);
    DrawNonlinearCapacityDiagram(2, w + 30, H - w - 20, 2 * w + 30, H - 20, v);
    if (gui::Picture* p = CurrentResultPicture()) p->SetForeColor(gui::QBColor(14));
    DrawAngledText(LangText("NONLINEER ANALIZ KOLON KAPASITE DIYAGRAMI", "NONLINEAR ANALYSIS COLUMN CAPACITY DIAGRAM"), 400,
                   H - 5, 14, 14, 0, TahomaFace);
}

}  // namespace virmon
