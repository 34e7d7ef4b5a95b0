/*
 * Sums the rows above a cut level into a total and, for each mode, an effective mass per
 * direction, then lowers the cut while a total share is above 100 %. ModalMassesOf picks the cut
 * and the number type, and MassesAbove does one full pass for it. Each pass starts from empty
 * sums, so the returned masses, shares and total belong to the same cut.
 */
#include "engineering/seismic/modal_masses.h"

#include <algorithm>
#include <cmath>

#include "model/project/storey_live_load.h"

namespace engineering {

namespace {

// Modes and rows count from 1; an index past the stored tables gives 0, so short results add
// nothing instead of being read out of range.
double Shape(const model::SeismicResultsState::DirectionSet& set, int mode, int row) {
    if (mode < 1 || static_cast<std::size_t>(mode) >= set.Shapes.size()) return 0;
    const auto& s = set.Shapes[static_cast<std::size_t>(mode)];
    return row >= 1 && static_cast<std::size_t>(row) < s.size() ? s[static_cast<std::size_t>(row)] : 0;
}

// The masses above one cut level, summed in T. A mode without weight in a
// direction adds nothing there.
template <typename T>
ModalMasses MassesAbove(const model::SeismicResultsState& s, const ModalMassInputs& in, double cut) {
    ModalMasses out;
    const int k = std::max(in.Modes, 0);
    out.Rx.assign(static_cast<std::size_t>(k) + 1, 0.0);
    out.Ry.assign(static_cast<std::size_t>(k) + 1, 0.0);
    std::vector<T> mass(static_cast<std::size_t>(std::max(in.Rows, 0)) + 1, T(0));
    T total = 0;
    for (int r = 1; r <= in.Rows; ++r) {
        // The 0.2 margin leaves out a row standing at the cut itself; its mass stays 0 and the
        // mode loop skips it.
        if (!(s.DiaphragmLevel[r] > cut + 0.2)) continue;
        mass[static_cast<std::size_t>(r)] = static_cast<T>(model::StoreyLiveLoadFactor(s.DiaphragmStorey[r]) * s.WeightQ[r] + s.WeightG[r]);
        total += mass[static_cast<std::size_t>(r)];
    }
    T ex = 0, ey = 0;
    for (int j = 1; j <= k; ++j) {
        T lx = 0, ly = 0, mx = 0, my = 0;
        for (int r = 1; r <= in.Rows; ++r) {
            const T m = mass[static_cast<std::size_t>(r)];
            if (m == 0) continue;
            const double fx = Shape(s.Directions[0], j, r), fy = Shape(s.Directions[1], j, r);
            lx += static_cast<T>(m * fx);
            ly += static_cast<T>(m * fy);
            mx += static_cast<T>(m * fx * fx);
            my += static_cast<T>(m * fy * fy);
        }
        // Masses 10 and 20 with shapes 1 and 0.5 give L = 20 and M = 15, so 26.7 of 30, or 88.9 %.
        const T jx = mx != 0 ? lx * lx / mx : T(0), jy = my != 0 ? ly * ly / my : T(0);
        ex += jx;
        ey += jy;
        out.Rx[static_cast<std::size_t>(j)] = total != 0 ? static_cast<double>(T(100) * jx / total) : 0.0;
        out.Ry[static_cast<std::size_t>(j)] = total != 0 ? static_cast<double>(T(100) * jy / total) : 0.0;
    }
    out.Total = total;
    out.Ex = ex;
    out.Ey = ey;
    return out;
}

}  // namespace

ModalMasses ModalMassesOf(const model::SeismicResultsState& results, const ModalMassInputs& in,
                          const ModalMassRules& rules) {
    const double basement = rules.LowerBasementLevel ? std::min(in.BasementLevelX, in.BasementLevelY)
                                                     : std::max(in.BasementLevelX, in.BasementLevelY);
    const auto level = [&](int b) {
        const auto i = static_cast<std::size_t>(std::clamp(b, 0, 100));
        return i < in.StoreyLevel.size() ? in.StoreyLevel[i] : 0.0;
    };
    const auto rounded = [&](double v) { return rules.RoundHalfEven ? std::nearbyint(v) : std::round(v); };
    ModalMasses out;
    // With 10 rows and 3 modes b starts at 7; if no cut passes, the result at storey 0 stands.
    for (int b = std::max(in.Rows - in.Modes, 0); b >= 0; --b) {
        const double cut = std::min(level(b), basement);
        out = rules.SingleSums ? MassesAbove<float>(results, in, cut) : MassesAbove<double>(results, in, cut);
        const double x = out.Total != 0 ? rounded(100.0 * out.Ex / out.Total) : 0;
        const double y = out.Total != 0 ? rounded(100.0 * out.Ey / out.Total) : 0;
        // A share of 100.5 becomes 100 and passes under half-even rounding, but becomes 101
        // otherwise and lowers the cut.
        if (x <= 100 && y <= 100) break;
    }
    return out;
}

}  // namespace engineering
