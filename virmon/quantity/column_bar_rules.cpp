/*
 * Counts a column's ties zone by zone in cm, rounding each zone down by itself. An end spacing
 * under 1 cm leaves just the joint ties, and equal spacings need no split into zones.
 */
#include "virmon/quantity/column_bar_rules.h"

#include <algorithm>
#include <cmath>

#include "engineering/quantity/column_foundation_extension.h"

namespace virmon {

ColumnTieCount ColumnTieCountOf(const ColumnTieInput& in) {
    ColumnTieCount out;
    const double height = in.H * 100, beam = in.hb * 100;
    out.JointTies = std::floor(beam / 10);
    if (in.s1 < 1) return out;
    if (in.s1 == in.s2) {
        out.Total = std::floor((height - beam) / in.s1) + out.JointTies;
        return out;
    }
    // The confined length at each end.
    const double z = std::max({in.longSide * (in.seismic2018 ? 1.5 : 1.0), 50.0, (height - beam) / 6});
    double p = in.lapZone;
    // A remainder under 20 cm joins the lap zone: height 300, beam 50, z 50 and lap 140 leave 10,
    // so p becomes 150.
    if (height - beam - 2 * z - p < 20) p = height - (z + beam) - z;
    if (p < 50) p = 0;
    const double E = std::floor(z * 2 / in.s1) + out.JointTies + 1;
    const double M = in.s2 >= 1 ? std::max(0.0, std::floor((height - in.s1 * E) / in.s2)) : 0;
    const double lapSpacing = std::min(std::floor(in.shortSide / 3), 15.0);
    const double Q = lapSpacing > 0 ? std::floor(p / lapSpacing) : 0;
    out.Total = E + M + Q + engineering::ColumnExtensionTies(in.extension, in.s1);
    return out;
}

}  // namespace virmon
