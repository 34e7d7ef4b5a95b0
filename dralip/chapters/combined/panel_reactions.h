#pragma once
// "PANEL+COLUMN TOTAL REACTION": per shear-wall panel the support reactions
// of the panel with the shares of the columns at its two ends, for load
// cases 1..16, as N and the bottom moments Mx and My in the building's X
// and Y directions about the centre of the panel.

#include <array>
#include <cstdint>

#include "model/results/records.h"

namespace dralip::combined {

// The live-load reduction factor of load-case slot k of a foundation
// member's record: c (its per-mille coefficient, 1 outside (0, 1]) for
// k <= 2; for the patterns, Q' / N_k (at least 0.4) when N_k exceeds
// Q' = c N_2, else 1. 1 throughout while the foundation reduction is off.
double FoundationStrengthRatio(const model::VerticalMemberRecord& record, int k);
// The same for a column or a wall panel, under the reduction of the column
// and wall chapters.
double MemberStrengthRatio(const model::VerticalMemberRecord& record, int k);

// The totals of one panel: index 1..16 the slots, N[0] the unreduced live load.
struct PanelTotals {
    std::array<double, 17> N{}, Mx{}, My{};
};

void PrintPanelReactions();

}  // namespace dralip::combined
