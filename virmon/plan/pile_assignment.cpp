#include <cmath>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/vec_types.h"
#include "common/helpers/vectors.h"
#include "model/project/project_model.h"
#include "virmon/plan/foundation_fields.h"
#include "virmon/plan/foundation_plan.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_geometry.h"
#include "virmon/sheets/footing_outline.h"

using namespace model;

namespace virmon {

using namespace planfields;
using namespace foundationfields;

std::int32_t PileCount = 0;

namespace {

// The foundation tables' last entry (footings, strips, tie beams and mats
// alike): each walk goes on to it unless an empty entry ends it first.
constexpr std::int32_t TableLimit = static_cast<std::int32_t>(decltype(Model.SingleFootingTable)::Upper);
static_assert(decltype(Model.ContinuousFootingTable)::Upper == TableLimit && decltype(Model.TieBeamTable)::Upper == TableLimit &&
              decltype(Model.SlabFoundationTable)::Upper == TableLimit);
constexpr std::int32_t PileLimit = 5002;

// Q within the band of half-width r about P1P2 (no minimum width).
bool InBand(const PlanPointD& p1, const PlanPointD& p2, double r, double qx, double qy) {
    const BandMeasure m = BandTest(p1.x, p1.y, p2.x, p2.y, qx, qy);
    return m.length > 0 && m.Along() && m.d <= r;
}

// The centre line of single footing i along its longer side, and its half-width.
bool FootingBand(std::int32_t i, double qx, double qy, PlanPointD& p1, PlanPointD& p2, double& r) {
    const std::int32_t n = NodeOfColumnNumber(FootingColumn(i));
    if (n < 1 || n > 10001 || !AxisIdsValid({NodeAxis1(n), NodeAxis2(n)})) return false;
    // The footing is taken at the bare crossing of its node's axes.
    const double x = common::AxisCrossX(NodeAxis1(n), NodeAxis2(n));
    const double y = common::AxisCrossY(NodeAxis1(n), NodeAxis2(n));
    const double s1 = FootingSizeX(i), s2 = FootingSizeY(i);
    if (!(x - s1 / 100 <= qx && qx <= x + s1 / 100 && y - s2 / 100 <= qy && qy <= y + s2 / 100)) return false;
    const FootingOutline& o = FoundationFootingOutline(i);
    const double c = o.C;
    double s = o.S;
    double g1, h1, g2, h2;
    FootingExtents(s1, FootingOffsetModeX(i), o.ExtentNegX, o.ExtentPosX, g1, h1);
    FootingExtents(s2, FootingOffsetModeY(i), o.ExtentNegY, o.ExtentPosY, g2, h2);
    if (s1 < s2) {
        r = s1 / 200;
        h1 = (h1 - g1) / 2;
        g1 = -h1;
        s = -s;
    } else {
        r = s2 / 200;
        h2 = (h2 - g2) / 2;
        g2 = -h2;
    }
    p1 = {x + (-g1 * c - g2 * s) / 100, y + (-g1 * s - g2 * c) / 100};
    p2 = {x + (h1 * c + h2 * s) / 100, y + (h1 * s + h2 * c) / 100};
    return true;
}

double LowestCarrierLevel(double qx, double qy) {
    double v = 100;
    for (std::int32_t i = 1; i <= TableLimit && FootingColumn(i) != 0; ++i) {
        PlanPointD p1, p2;
        double r = 0;
        if (FootingBand(i, qx, qy, p1, p2, r) && InBand(p1, p2, r, qx, qy) && v > FootingBottomLevel(i)) v = FootingBottomLevel(i);
    }
    for (std::int32_t i = 1; i <= TableLimit && StripAxis(i) != 0; ++i) {
        if (!StripAxesValid(i)) continue;
        const double o = CentreLineOffset(StripWebOffset(i), StripWebWidth(i));
        const PlanPointD a0 = ShiftedAxisCross(StripAxis(i), o, StripStartAxis(i));
        const PlanPointD a1 = ShiftedAxisCross(StripAxis(i), o, StripEndAxis(i));
        const double d = std::hypot(a1.x - a0.x, a1.y - a0.y) + 0.001;
        const double ux = (a1.x - a0.x) / d, uy = (a1.y - a0.y) / d;
        const PlanPointD p1{a0.x - StripStartOverhang(i) / 100.0 * ux, a0.y - StripStartOverhang(i) / 100.0 * uy};
        const PlanPointD p2{a1.x + StripEndOverhang(i) / 100.0 * ux, a1.y + StripEndOverhang(i) / 100.0 * uy};
        if (InBand(p1, p2, StripBaseWidth(i) / 200.0, qx, qy) && v > StripBottomLevel(i)) v = StripBottomLevel(i);
    }
    for (std::int32_t i = 1; i <= TableLimit && TieAxis(i) != 0; ++i) {
        if (!TieAxesValid(i)) continue;
        const double o = CentreLineOffset(TieOffset(i), TieWidth(i));
        const PlanPointD p1 = ShiftedAxisCross(TieAxis(i), o, TieStartAxis(i));
        const PlanPointD p2 = ShiftedAxisCross(TieAxis(i), o, TieEndAxis(i));
        if (InBand(p1, p2, TieWidth(i) / 200.0, qx, qy) && v > TieBottomLevel(i)) v = TieBottomLevel(i);
    }
    return v;
}

// The mat element's outline (corners 1..4) grown outwards by `grow` (m):
// each corner moves to the crossing of its two edges moved out by `grow`.
// `sigma` is 1 for an outline of positive signed area, else -1.
std::vector<common::Vec2> GrownOutline(const common::Vec2 (&c)[5], double sigma, double grow) {
    std::vector<common::Vec2> out(5);
    auto normal = [&](const common::Vec2& a, const common::Vec2& b, double& nx, double& ny) {
        const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
        const double l = std::hypot(dx, dy);
        nx = l > 0 ? sigma * dy / l : 0;
        ny = l > 0 ? -sigma * dx / l : 0;
    };
    for (int i = 1; i <= 4; ++i) {
        const common::Vec2& prev = c[i == 1 ? 4 : i - 1];
        const common::Vec2& here = c[i];
        const common::Vec2& next = c[i == 4 ? 1 : i + 1];
        double n1x, n1y, n2x, n2y;
        normal(prev, here, n1x, n1y);
        normal(here, next, n2x, n2y);
        const double k = 1 + n1x * n2x + n1y * n2y;
        double mx = n1x, my = n1y;
        if (k > 1e-9) {
            mx = (n1x + n2x) / k;
            my = (n1y + n2y) / k;
        }
        out[static_cast<std::size_t>(i)] = {static_cast<float>(here.x + grow * mx), static_cast<float>(here.y + grow * my)};
    }
    return out;
}

}  // namespace

bool ProjectHasPiles() { return PileDiameter(1) > 0; }

void AssignPilesToFoundations() {
    std::int32_t piles = 0;
    // Each pile looks at every footing: the layouts not yet known are worked
    // out with the column tables indexed once.
    const engineering::FootingOutlineIndexScope layouts;
    for (std::int32_t h = 1; h <= PileLimit && PileDiameter(h) > 0; ++h) {
        const double v = LowestCarrierLevel(PileX(h), PileY(h));
        PileTopLevel(h) = static_cast<float>(v);
        PileHeadLevel(h) = static_cast<float>(v);
        piles = h;
    }
    PileCount = piles;
    for (std::int32_t m = 1; m <= TableLimit && MatAxis1(m) != 0 && MatAxis3(m) != 0; ++m) {
        if (!MatAxesValid(m)) continue;
        const std::int32_t pairs[4][2] = {{MatAxis3(m), MatAxis1(m)}, {MatAxis3(m), MatAxis2(m)}, {MatAxis4(m), MatAxis2(m)}, {MatAxis4(m), MatAxis1(m)}};
        common::Vec2 c[5];
        for (int k = 0; k < 4; ++k)
            c[k + 1] = {common::AxisCrossX(pairs[k][0], pairs[k][1]), common::AxisCrossY(pairs[k][0], pairs[k][1])};
        double area = 0;
        for (int i = 1; i <= 4; ++i) {
            const common::Vec2& a = c[i];
            const common::Vec2& b = c[i == 4 ? 1 : i + 1];
            area += (static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y) / 2;
        }
        const double sigma = area >= 0 ? 1 : -1;
        const double top = MatBottomLevel(m) + MatThickness(m) / 100.0;
        for (std::int32_t e = 1; e <= PileCount; ++e) {
            const std::vector<common::Vec2> grown = GrownOutline(c, sigma, PileDiameter(e) / 200.0);
            std::int32_t mask = 0;
            const common::Vec2 q{PileX(e), PileY(e)};
            if (common::PointInPolygonCode(q, 4, grown, mask) != 0 && top < PileTopLevel(e)) {
                PileTopLevel(e) = static_cast<float>(top);
                PileHeadLevel(e) = MatBottomLevel(m);
            }
        }
    }
    // The assignment runs while the project is read, before the start-up
    // links columns to their footings: the drawing lays the footings out again.
    ForgetFootingLayouts();
}

}  // namespace virmon
