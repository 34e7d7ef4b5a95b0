#pragma once
// The design shear of a shear-wall panel in one of its two directions: of
// all the load combinations, the combined shear of largest magnitude, built
// from the panel's shears by load case. The viewer's panel checks and the
// printed panel capacity chapter form it alike; where they differ, the
// difference is a rule of PanelShearRules.

#include <array>

#include "model/results/records.h"
#include "platform/rt/table.h"

namespace engineering {

struct PanelShearRules {
    // The seismic and the wind group enter as magnitudes (else with the sign
    // of the slot that gives them; a seismic group from the first seismic
    // slot keeps its magnitude).
    bool MagnitudeGroups = true;
    // The variant with both the seismic and the wind term subtracted is formed.
    bool BothSubtracted = true;
};

// The printed panel capacity chapter: signed groups, three variants.
inline constexpr PanelShearRules PrintedPanelShearRules{false, false};

// The direction's shears by load-case slot (entries 1 to 22; 1 dead load, 2
// to 7 the live-load patterns, 8 soil, 9 to 12 seismic, 13 and 14 wind, 15
// vertical seismic, 21 and 22 time history), the panel's behaviour factor R
// of the direction (0 or below leaves the time-history slots out) and the
// group factors of combinations 1 to `combinations` (at most 30). The
// result keeps its sign; 0 without combinations.
using PanelShears = std::array<float, 23>;
using CombinationFactorRows = rt::Table<rt::Table<float, 0, 6>, 0, 30>;
double PanelDesignShear(const PanelShears& shears, double R, const CombinationFactorRows& factors, int combinations,
                        const PanelShearRules& rules = {});

// The shears of a panel's ".SWL" record: direction 1 its first shear block,
// 2 its second.
PanelShears PanelShearsOf(const model::VerticalMemberRecord& wall, int direction);

}  // namespace engineering
