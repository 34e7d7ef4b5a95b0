#pragma once
// The wall legs of a polygon-section column designed as a shear wall: the
// pairs of opposite parallel edges less than 50 cm apart with their
// thickness, length and direction, and the core of the outline moved in by
// the clear cover.

#include <array>
#include <cstdint>

#include "engineering/walls/polygon_wall_legs.h"

namespace dralip::member_checks {

// One leg: thickness and length (cm), direction 1 along X, 2 along Y.
struct WallLeg {
    float Thickness = 0, Length = 0;
    std::int16_t Direction = 0;
};

struct PolygonLegs {
    // Legs 1..Count; entry 0 holds the core (offset) area and the gross area
    // as its thickness and length in mode 0.
    std::array<WallLeg, 51> Legs{};
    std::int32_t Count = 0;
    // Mode 1: the summed thickness × length of the legs of each direction (cm²).
    float AreaX = 0, AreaY = 0;
    // Mode 0: core area × 10000 / gross area, and the governing leg of each
    // direction (thickness, length; cm, rounded).
    std::int16_t CoreRatio = 0;
    std::int16_t XThickness = 0, XLength = 0, YThickness = 0, YLength = 0;
    // Found, or the limit an outline beyond the fixed sizes broke (no legs).
    engineering::WallLegsStatus Status = engineering::WallLegsStatus::Found;
};

// The legs of the closed outline in the work polygon (points 1..n, the last
// the first again, cm, in plan directions) of a column of sides b and h
// (cm), with the clear cover c to the stirrups. mode 1 gives the two leg
// areas, any other mode the core ratio and the governing legs. The legs are
// the shared wall-leg routine's under the printer's rules.
PolygonLegs PolygonColumnLegs(double b, double h, double c, int mode);

}  // namespace dralip::member_checks
