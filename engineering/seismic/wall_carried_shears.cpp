/*
 * Walks the storeys from the top down, carrying running sums of storey force less foundation
 * shear, and turns each sum into a shear-stress ratio over the storey's wall area. The downward
 * order matters, since each storey's shear includes what the storeys above it brought. The rules
 * choose which rows feed a storey and whether storey 1 counts in the least areas.
 */
#include "engineering/seismic/wall_carried_shears.h"

#include <algorithm>

namespace engineering {

namespace {

// An index outside the vector reads as zero, so a short input vector counts as zero force, area or
// level instead of failing.
template <class T>
T At(const std::vector<T>& v, long i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : T{};
}

}  // namespace

WallCarriedShears WallCarriedStoreyShears(const WallCarriedInputs& in, const WallCarriedRules& rules) {
    WallCarriedShears out;
    const long rows = static_cast<long>(in.RowForceX.size()) - 1;
    const float lowest = in.BaseLevel + 0.5f;
    const double half = 0.5 * in.Fctd;
    double vx = 0, vy = 0;
    for (long s = in.Storeys; s >= 1; --s) {
        // A storey skipped here also leaves its forces out of the running sums.
        if (!(At(in.StoreyLevel, s) > lowest)) continue;
        if (rules.StoreyOwnRows) {
            for (long d = 1; d <= rows; ++d) {
                if (At(in.RowStorey, d) != s) continue;
                vx += At(in.RowForceX, d) - At(in.RowShearX, d);
                vy += At(in.RowForceY, d) - At(in.RowShearY, d);
            }
        } else {
            const long e = At(in.RowLink, s);
            const bool linked = e >= 1 && e <= rows;
            vx += At(in.RowForceX, s) - (linked ? At(in.RowShearX, e) : 0.0);
            vy += At(in.RowForceY, s) - (linked ? At(in.RowShearY, e) : 0.0);
        }
        WallCarriedStorey r;
        r.Storey = static_cast<int32_t>(s);
        r.Vx = vx;
        r.Vy = vy;
        const double ax = At(in.WallAreaX, s) + At(in.EndZoneAreaX, s), ay = At(in.WallAreaY, s) + At(in.EndZoneAreaY, s);
        // With no wall area the ratio is fctd itself, which cannot fall below half of a positive
        // fctd, so the storey does not pass.
        r.RatioX = ax > 0 ? vx / ax : in.Fctd;
        r.RatioY = ay > 0 ? vy / ay : in.Fctd;
        // Must come after the divisions and before the pass tests, which then judge the fixed 1.
        if (s > in.TopStorey) r.RatioX = r.RatioY = 1.0;
        r.PassX = r.RatioX < half;
        r.PassY = r.RatioY < half;
        r.Top = s >= in.TopStorey;
        out.Largest = std::max({out.Largest, r.RatioX, r.RatioY});
        const bool first = rules.FirstStoreyWhenTopIsOne ? s == 1 && in.TopStorey == 1 : in.Storeys == 1 && in.TopStorey == 1;
        if (s < in.TopStorey || first) {
            // Zero marks a least area that is not set yet, so the first storey counted fills it.
            if (out.LeastX == 0 || ax < out.LeastX) out.LeastX = ax;
            if (out.LeastY == 0 || ay < out.LeastY) out.LeastY = ay;
        }
        out.Storeys.push_back(r);
    }
    return out;
}

}  // namespace engineering
