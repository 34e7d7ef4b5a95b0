#include "dralip/plan/stair_steps.h"

#include <cmath>
#include <cstdlib>

#include "common/geometry/axis_lines.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/plan/floor_fields.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip {

using namespace floorfields;

StairStepListState StairStepList;

namespace {

struct P {
    double x = 0, y = 0;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(P a, double k) { return {a.x * k, a.y * k}; }
double Len(P a) { return std::hypot(a.x, a.y); }

P Cross(const common::LineValue& a, const common::LineValue& b) {
    double x = 0, y = 0;
    if (!common::CrossLines(a, b, x, y)) x = y = 0;
    return {static_cast<float>(x), static_cast<float>(y)};
}

void SetPoint(StairStepRecord& r, int j, P side1, P side2) {
    r.Side1X[j] = static_cast<float>(side1.x);
    r.Side1Y[j] = static_cast<float>(side1.y);
    r.Side2X[j] = static_cast<float>(side2.x);
    r.Side2Y[j] = static_cast<float>(side2.y);
}

}  // namespace

void BuildStairSteps(std::int32_t slab, std::int32_t mode) {
    StairStepListState& out = StairStepList;
    out.Count = 0;
    const std::int32_t kind = SlabClass(slab), type = StairCode(slab), span = SlabShape(slab);
    const bool capable = (kind == 1 || kind == 3) && type >= 1 && RibWidth(slab) == 0 && RibSpacing(slab) == 0 && span <= 2;
    if (!capable || type > 8) return;

    // Edge lines a1, a2, b1, b2, moved out in mode 2 where no slab lies across.
    const std::int32_t ids[4] = {SideAxis(slab, 1), SideAxis(slab, 2), SideAxis(slab, 3), SideAxis(slab, 4)};
    for (std::int32_t id : ids)
        if (id <= 1000 || id > 3000) return;  // an edge without an axis: no outline
    common::LineValue edge[4];
    for (int k = 0; k < 4; ++k) edge[k] = common::AxisLine(ids[k]);
    if (mode == 2 && rt::Files.IsOpen(model::SlabResultFileNo)) {
        model::SlabResultRecord r;
        rt::Get(model::SlabResultFileNo, slab, r);
        const double sign[4] = {1, -1, 1, -1};
        for (int k = 0; k < 4; ++k)
            if (r.Get(model::SlabResultRecord::EdgeNeighbourSlab(k + 1)) == 0)
                edge[k] = common::ParallelLine(edge[k], sign[k] * r.Get(model::SlabResultRecord::EdgeValue(k + 1)) / 5);
    }
    const P corner[5] = {{}, Cross(edge[0], edge[2]), Cross(edge[1], edge[2]), Cross(edge[1], edge[3]),
                         Cross(edge[0], edge[3])};

    const std::int32_t divisor = model::Model.SlabDivisor;
    const std::int32_t number = model::Model.FloorTable[slab].Number;
    const std::int32_t storey = divisor > 0 ? static_cast<std::int32_t>(std::floor(static_cast<double>(number) / divisor)) : 0;
    const double level = decltype(model::Model.StoreyTable)::InRange(storey) ? model::Model.StoreyTable[storey].Level : 0;
    const double L1 = level + StartLevel(slab) / 100.0, L2 = level + EndLevel(slab) / 100.0;

    if (type <= 4) {
        if (kind != 1) return;
        P s0, s1, t0, t1, far;
        double h1, hFar;
        if (type <= 2) {
            h1 = type == 1 ? L2 : L1;
            hFar = type == 1 ? L1 : L2;
            s0 = corner[1], s1 = corner[4], t0 = corner[2], t1 = corner[3], far = corner[4];
        } else {
            h1 = type == 3 ? L2 : L1;
            hFar = type == 3 ? L1 : L2;
            s0 = corner[1], s1 = corner[2], t0 = corner[4], t1 = corner[3], far = corner[2];
        }
        (void)far;
        const double n = rt::RoundEven(std::abs(StartLevel(slab) - EndLevel(slab)) / 100.0 / 0.17);
        const double ls = Len(s1 - s0), lt = Len(t1 - t0);
        if (n < 1 || ls * lt == 0 || ls / n + lt / n < 0.34 || n > 150) return;
        const double s = hFar > h1 ? 1 : 0;
        for (int i = 0; i <= n; ++i) {
            StairStepRecord& r = out.Records[i];
            r = {};
            SetPoint(r, 0, s0 + (s1 - s0) * (i / n), t0 + (t1 - t0) * (i / n));
            r.Elevation = static_cast<float>(h1 + (hFar - h1) * (i + s) / n);
        }
        out.Count = static_cast<std::int32_t>(n);
        return;
    }

    // Quarter-turn stair about corner c.
    const int c = type - 4;
    const std::int32_t flags = FlightWidthFlags(slab);
    double w = std::floor(flags / 10.0) / 100;
    if (w == 0) w = 1.0;
    const int digit = static_cast<int>(flags - 10 * std::floor(flags / 10.0));
    const bool reverse = digit == 1 || digit == 3, curved = digit == 2 || digit == 3;
    double hi = L1, lo = L2;
    if (reverse) std::swap(hi, lo);
    const int n = std::max(2, static_cast<int>(std::floor(std::fabs(hi - lo) / 0.17)));
    if (n > 150) return;
    if (!reverse) {
        const double shift = (hi - lo) / n;
        hi += shift;
        lo += shift;
    }
    const auto at = [&](int k) { return corner[(k - 1) % 4 + 1]; };
    const P A = at(c), B = at(c + 1), C = at(c + 2), D = at(c + 3);
    const P Q1 = Len(A - B) > 0.1 ? B + (A - B) * (w / Len(A - B)) : (A + B) * 0.5;
    const P Q2 = Len(A - D) > 0.1 ? D + (A - D) * (w / Len(A - D)) : (A + D) * 0.5;

    if (curved) {
        const double R = Len(B - A), r = Len(Q1 - A);
        // The diagonal from corner c to the opposite corner, on the slab's own axes.
        const common::LineValue own[4] = {common::AxisLine(ids[0]), common::AxisLine(ids[1]), common::AxisLine(ids[2]),
                                          common::AxisLine(ids[3])};
        const P ownCorner[5] = {{}, Cross(own[0], own[2]), Cross(own[1], own[2]), Cross(own[1], own[3]),
                                Cross(own[0], own[3])};
        const P from = ownCorner[c], to = ownCorner[(c + 1) % 4 + 1];
        common::LineValue diagonal;
        if (!common::LineThroughPoints(diagonal, from.x, from.y, to.x, to.y)) return;
        // The axes meeting at corner c: b1 and a1, a2 and b1, b2 and a2, a1 and b2.
        const int firstAxis[5] = {0, 2, 1, 3, 0}, secondAxis[5] = {0, 0, 2, 1, 3};
        const double phi = common::AngleBetweenLines(diagonal, own[firstAxis[c]]) +
                           common::AngleBetweenLines(own[secondAxis[c]], diagonal);
        const double theta0 = common::VectorAngle(A.x, B.x, A.y, B.y);
        const double delta = phi / n / (45 / std::atan(1.0));
        for (int k = 0; k <= n; ++k) {
            StairStepRecord& rec = out.Records[k];
            rec = {};
            rec.LastPoint = 3;
            for (int j = 0; j <= 3; ++j) {
                const double t = theta0 + k * delta + j * delta / 4;
                const P u{std::cos(t), std::sin(t)};
                SetPoint(rec, j, A + u * R, A + u * r);
            }
            rec.Elevation = static_cast<float>(lo + (hi - lo) * k / n);
        }
        out.Count = n;
        return;
    }

    // Corner landing: the inner corner E, w inside both far edges.
    common::LineValue bc, dc;
    if (!common::LineThroughPoints(bc, B.x, B.y, C.x, C.y) || !common::LineThroughPoints(dc, D.x, D.y, C.x, C.y)) return;
    const auto towardsA = [&](const common::LineValue& l, P p) {
        const bool greater = l.YFamily ? p.y >= A.y : p.x >= A.x;
        return common::ParallelLine(l, greater ? -w : w);
    };
    const P E = Cross(towardsA(bc, B), towardsA(dc, D));
    const double h = n / 2.0;
    int k = 0;
    {
        StairStepRecord& r0 = out.Records[0];
        r0 = {};
        SetPoint(r0, 0, B, Q1);
        r0.Elevation = static_cast<float>(lo);
    }
    for (k = 1; k <= h; ++k) {
        StairStepRecord& r = out.Records[k];
        r = {};
        SetPoint(r, 0, B + (C - B) * (k / h), Q1 + (E - Q1) * (k / h));
        r.Elevation = static_cast<float>(lo + (hi - lo) * k / n);
    }
    if (h != std::floor(h) && k > 1) {
        StairStepRecord& bent = out.Records[k - 1];
        SetPoint(bent, 1, C, E);
        bent.LastPoint = 1;
    }
    for (; k <= n; ++k) {
        StairStepRecord& r = out.Records[k];
        r = {};
        SetPoint(r, 0, C + (D - C) * ((k - h) / (n - h)), E + (Q2 - E) * ((k - h) / (n - h)));
        r.Elevation = static_cast<float>(lo + (hi - lo) * k / n);
    }
    out.Count = n;
}

}  // namespace dralip
