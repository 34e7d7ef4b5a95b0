#pragma once
// The storey shears that the structural walls carry alone, storey by storey
// from the top, with their shear-stress ratios Vt/Ag and the smallest wall
// areas: the check of buildings whose seismic loads the walls carry (tunnel
// formwork), as the viewer's report and the printed report both make it.

#include <cstdint>
#include <vector>

namespace engineering {

// What the two programs take differently.
struct WallCarriedRules {
    // true (viewer): a storey takes the design forces of all its rows, each
    // less the shears of the members of that row that stand on the
    // foundation. false (printer): a storey s takes the design force of row
    // s less those shears of the row that row s links to (its row above;
    // none for a link of 0).
    bool StoreyOwnRows = false;
    // true (viewer): storey 1 counts in the smallest wall areas whenever
    // the top storey is 1; false (printer): only in a one-storey building.
    bool FirstStoreyWhenTopIsOne = false;
};

struct WallCarriedInputs {
    int32_t Storeys = 0;    // storeys 1..Storeys
    int32_t TopStorey = 0;  // the storey that ends the building height
    float BaseLevel = 0;    // the lower of the two base levels, m
    double Fctd = 0;        // design tensile strength of the concrete, t/m2
    // Per storey 0..Storeys.
    std::vector<float> StoreyLevel;
    std::vector<double> WallAreaX, EndZoneAreaX, WallAreaY, EndZoneAreaY;  // m2
    // Per row 0..rows.
    std::vector<int32_t> RowStorey, RowLink;
    std::vector<double> RowForceX, RowForceY;  // design storey forces, t
    std::vector<double> RowShearX, RowShearY;  // shears of the members on the foundation, t
};

struct WallCarriedStorey {
    int32_t Storey = 0;
    double Vx = 0, Vy = 0;          // accumulated from the top, t
    double RatioX = 0, RatioY = 0;  // Vt/(Ag + end zones), t/m2; fctd without area, 1 above the top storey
    bool PassX = false, PassY = false;  // ratio below 0.5·fctd
    bool Top = false;                   // at or above the top storey
};

struct WallCarriedShears {
    std::vector<WallCarriedStorey> Storeys;  // top storey first, only those above the base level + 0.5 m
    double Largest = 0;                      // largest ratio of the listed storeys
    double LeastX = 0, LeastY = 0;           // smallest wall areas (with end zones) below the top storey, m2
};

WallCarriedShears WallCarriedStoreyShears(const WallCarriedInputs& in, const WallCarriedRules& rules);

}  // namespace engineering
