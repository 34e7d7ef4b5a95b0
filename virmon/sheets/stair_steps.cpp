// Steps of stair flights and ramps on the plan: the stair branch of the slab drawing.

#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "platform/rt/convert.h"
#include "model/geometry/model_fields.h"
#include "virmon/sheets/plan_line.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_state.h"
#include "virmon/sheets/slab_drawing.h"

using namespace model;

namespace virmon::slabdraw {

using namespace sheetfields;
using gui::RGB;

namespace {

constexpr gui::Color FlightColour = RGB(27, 130, 205);
constexpr gui::Color DenseFlightColour = RGB(18, 89, 141);
constexpr gui::Color BuiltStepColour = RGB(43, 146, 221);
constexpr gui::Color FirstShadow = RGB(17, 84, 134);
constexpr gui::Color SecondShadow = RGB(17, 96, 147);

// Run direction code from the slope code: 1 and 2 along sides 1-4 / 2-3,
// 3 and 4 along sides 1-2 / 4-3, 5..8 corner-raised.
int DirectionCode(std::int32_t slopeCode) {
    if (slopeCode < 10) return slopeCode;
    const double a = rt::RoundEven((slopeCode - 10) / 10.0);
    if (a >= 45 && a < 135) return 1;
    if (a >= 135 && a < 225) return 3;
    if (a >= 225 && a < 315) return 2;
    return 4;
}

struct V2 {
    double x = 0, y = 0;
};

V2 Corner(int c) { return {CornerX(c), CornerY(c)}; }
V2 Pixel(V2 m) { return {PixelX(m.x), PixelY(m.y)}; }
V2 Round(V2 p) { return {rt::RoundEven(p.x), rt::RoundEven(p.y)}; }

void StraightFlight(std::int32_t slab, gui::Picture& p, int D) {
    const V2 c1 = Corner(1), c2 = Corner(2), c3 = Corner(3), c4 = Corner(4);
    const double L12 = common::Hypot(c2.x - c1.x, c2.y - c1.y), L43 = common::Hypot(c3.x - c4.x, c3.y - c4.y);
    const double L14 = common::Hypot(c4.x - c1.x, c4.y - c1.y), L23 = common::Hypot(c3.x - c2.x, c3.y - c2.y);
    const double H = std::fabs(LevelOffsetA(slab) - LevelOffsetB(slab)) / 100.0;
    const std::int32_t n = static_cast<std::int32_t>(rt::RoundEven(H / 0.17));
    if (n == 0) return;
    gui::Color flight = FlightColour;
    const double scale = SheetHost.PlanScale;
    const int w = static_cast<int>(rt::RoundEven(scale / 150)) + 1;

    const bool along14 = D < 3;
    const V2 startB = along14 ? c2 : c4;
    const V2 e1 = along14 ? V2{c4.x - c1.x, c4.y - c1.y} : V2{c2.x - c1.x, c2.y - c1.y};
    const V2 e2 = along14 ? V2{c3.x - c2.x, c3.y - c2.y} : V2{c3.x - c4.x, c3.y - c4.y};
    const double len1 = along14 ? L14 : L12, len2 = along14 ? L23 : L43;
    const double s = (D == 1 || D == 3) ? 1 : -1;
    if (static_cast<float>(len1) * static_cast<float>(len2) == 0) return;
    const V2 V1{e1.x / n, e1.y / n}, Vb{e2.x / n, e2.y / n};
    const V2 U1{e1.x / len1, e1.y / len1}, U2{e2.x / len2, e2.y / len2};
    const double T = (len1 / n + len2 / n) * scale;
    if (T < 4) return;
    if (T < 8) flight = DenseFlightColour;

    // Stringers.
    if (along14) {
        DrawPlanLineOn(p, CornerX(12), CornerY(12), CornerX(13), CornerY(13), flight);
        DrawPlanLineOn(p, CornerX(11), CornerY(11), CornerX(14), CornerY(14), flight);
    } else {
        DrawPlanLineOn(p, CornerX(11), CornerY(11), CornerX(12), CornerY(12), flight);
        DrawPlanLineOn(p, CornerX(14), CornerY(14), CornerX(13), CornerY(13), flight);
    }
    for (std::int32_t j = 0; j <= n; ++j) {
        const V2 A = Pixel({c1.x + j * V1.x, c1.y + j * V1.y});
        const V2 B = Pixel({startB.x + j * Vb.x, startB.y + j * Vb.y});
        if (scale > 30) {
            const double o1 = rt::RoundEven(-0.7 * w * s);
            p.SetDrawWidth(w);
            V2 a1 = Round({A.x + o1 * U1.x, A.y + o1 * U1.y}), b1 = Round({B.x + o1 * U2.x, B.y + o1 * U2.y});
            DrawPlanLineOn(p, a1.x, a1.y, b1.x, b1.y, FirstShadow);
            const double o2 = -w * s;
            a1 = Round({a1.x + o2 * U1.x, a1.y + o2 * U1.y});
            b1 = Round({b1.x + o2 * U2.x, b1.y + o2 * U2.y});
            if (scale > 60) DrawPlanLineOn(p, a1.x, a1.y, b1.x, b1.y, SecondShadow);
            p.SetDrawWidth(1);
            DrawPlanLineOn(p, A.x + s * U1.x, A.y + s * U1.y, B.x + s * U2.x, B.y + s * U2.y, flight);
        }
        DrawPlanLineOn(p, A.x, A.y, B.x, B.y, scale > 10 ? gui::Color{0} : FirstShadow);
    }
}

void BuiltStair(std::int32_t slab, gui::Picture& p) {
    if (!SheetHost.SlabGeometry) return;
    SheetHost.SlabGeometry(slab, 1);
    const auto& rows = SheetHost.StairRows;
    const std::int32_t count = SheetHost.StairRowCount;
    p.SetFillStyle(gui::vbFSSolid);
    p.SetForeColor(FlightColour);
    auto& pts = Sheets.ScreenPoints;
    auto px = [](double x) { return static_cast<std::int32_t>(PixelX(x)); };
    auto py = [](double y) { return static_cast<std::int32_t>(PixelY(y)); };
    for (std::int32_t r = 0; r <= count - 1; ++r) {
        const StairRow& row = rows[r];
        const StairRow& next = rows[r + 1];
        const int k = row.LastPoint < 0 ? 0 : (row.LastPoint > 6 ? 6 : row.LastPoint);
        int m = 0;
        for (int i = 0; i <= k; ++i) pts[m++] = {px(row.LowerX[i]), py(row.LowerY[i])};
        pts[m++] = {px(next.LowerX[0]), py(next.LowerY[0])};
        pts[m++] = {px(next.UpperX[0]), py(next.UpperY[0])};
        for (int i = k; i >= 0; --i) pts[m++] = {px(row.UpperX[i]), py(row.UpperY[i])};
        p.Polygon(pts.begin(), m);
    }
    const double scale = SheetHost.PlanScale;
    const gui::Color stepColour = scale < 8 ? FlightColour : BuiltStepColour;
    const int w = static_cast<int>(rt::RoundEven(scale / 120)) + 1;
    const double s = (ShapeFlags(slab) & 1) ? 1 : -1;
    for (std::int32_t r = 0; r <= count; ++r) {
        const V2 A{PixelX(rows[r].LowerX[0]), PixelY(rows[r].LowerY[0])};
        const V2 B{PixelX(rows[r].UpperX[0]), PixelY(rows[r].UpperY[0])};
        const double theta = common::VectorAngle(A.x, B.x, A.y, B.y) - 1.57;
        const V2 u{std::cos(theta), std::sin(theta)};
        p.SetDrawWidth(w);
        double off = s * w;
        if (w > 2) off /= 2;
        V2 a{A.x + off * u.x, A.y + off * u.y}, b{B.x + off * u.x, B.y + off * u.y};
        DrawPlanLineOn(p, a.x, a.y, b.x, b.y, FirstShadow);
        a = {a.x + s * w * u.x, a.y + s * w * u.y};
        b = {b.x + s * w * u.x, b.y + s * w * u.y};
        DrawPlanLineOn(p, a.x, a.y, b.x, b.y, SecondShadow);
        p.SetDrawWidth(1);
        DrawPlanLineOn(p, A.x + s * u.x, A.y + s * u.y, B.x + s * u.x, B.y + s * u.y, 0);
        DrawPlanLineOn(p, A.x, A.y, B.x, B.y, stepColour);
    }
}

}  // namespace

void DrawStairSteps(std::int32_t slab, gui::Picture& picture) {
    const std::int32_t slope = SlopeCode(slab);
    const int D = DirectionCode(slope);
    if (!(slope > 0 && SlabType(slab) < 3 && RibWidth(slab) == 0)) return;
    picture.SetDrawWidth(1);
    if (SlabKind(slab) == 3 && D >= 5 && D <= 8) {
        BuiltStair(slab, picture);
    } else {
        StraightFlight(slab, picture, D);
    }
}

}  // namespace virmon::slabdraw
