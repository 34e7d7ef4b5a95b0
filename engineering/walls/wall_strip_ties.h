#pragma once
// The cross ties of a one-metre basement-wall strip whose out-of-plane shear
// passes the concrete's share: the capacity of one tie and the tie count.
// The soil pressure sheet of a panel and the start-up pass over the panels'
// soil results both write the count into the panel's ".SWX" record; each
// passes its own rules.
#include <cstdint>

namespace engineering {

struct WallStripTieRules {
    // The count per metre of strip is spread over the panel height (divided by it).
    bool PerPanelHeight = false;
    // A design shear equal to the concrete's share needs ties (else only one above it).
    bool TiesAtEqualShear = false;
    // No tie capacity, or a count of 1000 ties or more, keeps the count the record holds.
    bool KeepStoredCountPastLimit = false;
};

// The sheet: ties from Vd = Vc on, the count over the panel height.
inline constexpr WallStripTieRules SoilSheetTieRules{true, true, false};
// The start-up pass: ties only above Vc, the count per strip, kept past 1000.
inline constexpr WallStripTieRules StartUpTieRules{false, false, true};

// kg carried by one tie of `diameter` mm across a wall `thickness` cm thick
// less its two covers (cm), at the design strength fyd (kg/cm2).
double WallStripTieCapacity(double thickness, double cover, double diameter, double fyd);

struct WallStripTies {
    bool Needed = false;     // the shear needs ties (the count is then written)
    std::int32_t Count = 4;  // the ties; 4 when none are needed
};

// Whether a strip shear Vd (t) against the concrete's share Vc needs ties.
bool WallStripNeedsTies(double Vd, double Vc, const WallStripTieRules& rules);

// Vd and Vc in t, tieCapacity in kg, height the panel height in m; `stored`
// the count the record holds. Needed: round(1000 (Vd - Vc) / tieCapacity
// [/ height]) + 1 ties (halves to even), at least 4.
WallStripTies WallStripTieCount(double Vd, double Vc, double tieCapacity, double height, std::int32_t stored,
                                const WallStripTieRules& rules);

}  // namespace engineering
