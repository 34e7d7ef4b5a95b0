#pragma once
// The column shear by balanced plastic capacity: the seismic shear of a
// column from the capacities of the beams and columns at its two end joints,
// limited by the analysis shear with the seismic part at Ra = 2; a chapter of
// its own and the shear demands of the risky-building check.

#include <array>
#include <cstdint>
#include <string>

namespace risk {

// The capacities at the top joint of a column, in the order +X, -X, +Y, -Y
// (index 1..4): of the column, of the column above (0 none) and the beams'
// plastic moment sums (the two negative senses negative).
struct JointMomentCapacities {
    std::int32_t BeamCount = 0;
    std::array<double, 5> McThis{}, McAbove{}, MpSum{};
    std::string AboveLabel;
};
// Reads the column's ".COL" record into the shared buffer first; the beams
// come from the joint beam index.
JointMomentCapacities ColumnJointMomentCapacities(std::int32_t column);

// What one column's call worked out, for the table and for tests.
struct BalancedShearValues {
    bool Skipped = true;
    bool WallPiece = false;
    double Lnx = 0, Lny = 0;
    float ShortX = 0, ShortY = 0;
    JointMomentCapacities Top, Bottom;
    std::array<double, 5> Mu{}, Ma{}, VeCap{};
    double Ve2X = 0, Ve2Y = 0;
};

// shear[1..4] the design shears of +X, -X, +Y, -Y (0 for a skipped column);
// extra1, extra2 set to 0. printFlag not 0 prints the column's rows.
void PrintColumnShearBalancedCapacity(std::int32_t column, std::array<double, 5>& shear, double& extra1, double& extra2,
                                      std::int32_t printFlag);
const BalancedShearValues& LastBalancedShear();

// The chapter: every qualifying column in print order.
void PrintColumnShearBalancedCapacityChapter();

// The figure of the column shear rule (42 mm high), LineY moved below it.
void PlaceColumnShearFigure();

}  // namespace risk
