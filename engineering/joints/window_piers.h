#pragma once
// The window piers of infill walls beside a column: the narrow pier of wall
// left between a window and the column breaks before the column's concrete
// shear strength is reached, while the wall as a whole would hold the
// column; the column is then free over the window's height, a short column.
// One rule of a member's clear heights (engineering/joints/column_clear_heights.h).

#include <cstdint>

namespace engineering {

// The concrete shear Vc (kg) of a vertical member's section, 0.65 fctd Ac
// with fctd = 1.106 sqrt(fck) / MaterialFactor(5) of the concrete class in
// force (the caller's SetElementMaterial), Ac (cm²) by the section kind of
// the member's position n: a rectangle b h, a ring or circle, a polygon
// turned by its angle; any other kind has no section (0). A polygon is
// loaded into the work polygon.
double MemberConcreteShear(std::int32_t member, std::int32_t n);

// One infill wall with windows beside a member.
struct WindowPierWall {
    double GapCm = 0;            // the narrowest pier between a window and the member, cm
    double LengthM = 0;          // the wall's length, m
    std::int32_t Thickness = 0;  // cm
    std::int32_t Material = 0;   // infill material 0..4
    float Sill = 0, Height = 0;  // the last window's sill and opening height, m
    float Level = 0;             // the level the wall stands on, m
};

// The infill material's shear strength (kg/cm²): the third value of the
// project's masonry table row material + 1. False for a material outside 0..4.
bool InfillShearStrength(std::int32_t material, double& tau);

// Weighs the pier and the wall against vc: when the pier is weaker than the
// column and the wall stronger, a band longer than the window's height whose
// window is higher than a fifth of `reference` becomes the window's height
// from the wall's level plus the sill, and the band flag is set. True when
// the band changed.
bool WindowPierBand(double vc, const WindowPierWall& wall, float reference, float& bandTop, float& bandBottom,
                    bool& bandFlag);

}  // namespace engineering
