#pragma once
// The tie and stirrup values of the member rows of the outside performance
// strain tables, which the viewer's report and the printed short report
// both write: the tie legs of a column's two rows, its tie spacing and a
// beam's stirrup spacing.

#include <cstdint>

#include "model/results/records.h"

namespace engineering {

// The tie legs a and b of the column table's two rows: a rectangle (kind 1)
// from its cross-tie code and extra legs by its sides and tie layout, any
// other section from its extra legs, two each way for a wall-like column
// (the ".COL" record's wall direction above 0).
void PerformColumnTieLegs(std::int32_t kind, const model::VerticalMemberRecord& rec, const model::VerticalRebarRecord& bars,
                          double bx, double by, std::int32_t& a, std::int32_t& b);

// A column's tie spacing (cm): the record's first tie spacing, or its second
// (the confinement zone's) when the first is 0; 0 when both are.
double PerformColumnTieSpacing(const model::VerticalRebarRecord& bars);

// What the two reports do differently on purpose.
struct PerformStirrupRules {
    // true: the confinement-zone spacing first, the normal one when it is 0
    // (the viewer); false: the normal spacing first (the printed report).
    bool ConfinedSpacingFirst = false;
};

inline constexpr PerformStirrupRules ViewerPerformStirrupRules{true};
inline constexpr PerformStirrupRules PrintedPerformStirrupRules{false};

// A beam's stirrup spacing (cm) from its reinforcement record by the rules;
// 25 when the record holds neither spacing.
double PerformBeamStirrupSpacing(const model::BeamRebarRecord& bars, const PerformStirrupRules& rules);

}  // namespace engineering
