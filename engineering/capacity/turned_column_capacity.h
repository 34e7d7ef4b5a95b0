#pragma once
// The moment capacity of a turned rectangular column in the X cases (1, 2)
// and the Y cases (3, 4) of the capacity schedules: its two curves' moments
// at the axial force, weighed by the turn. The viewer's schedule and the
// printed one combine them alike; their turns differ in the degrees per
// radian their steps name.

#include <cmath>

namespace engineering {

struct TurnedCapacityRules {
    double DegreesPerRadian = 57.29577951308232;
};
inline constexpr TurnedCapacityRules ScreenTurnedCapacityRules{57.29577951308232};  // exactly 180/π
inline constexpr TurnedCapacityRules PrintedTurnedCapacityRules{57.295};

// m1, m2: the moments of the first and the second curve; angle in degrees
// (0 for a column that is not turned). X cases |cos θ|·m1 + |sin θ|·m2,
// Y cases |sin θ|·m1 + |cos θ|·m2.
inline double TurnedColumnCapacity(double m1, double m2, double angle, int loadCase, const TurnedCapacityRules& rules) {
    const double theta = angle / rules.DegreesPerRadian;
    const double c = std::fabs(std::cos(theta)), s = std::fabs(std::sin(theta));
    return loadCase <= 2 ? c * m1 + s * m2 : s * m1 + c * m2;
}

}  // namespace engineering
