#pragma once
// The "SHEAR WALL 2. MODE SHEAR EFFECT Ra=2" picture beside the wall's
// seismic moment sheet: the dynamic moment and shear of the wall stack
// along the height, the two plastic hinges, the second-mode factor with its
// terms, the design shear with that factor and the building collapse
// loads; on a wide screen a small looping picture of the mode beside it.
// Tests reset the state with `ShearWallSecondMode = ShearWallSecondModeState{}`.

#include <array>
#include <cstdint>
#include <functional>

#include "virmon/wall/shear_wall_seismic.h"

namespace virmon {

// What the wall's seismic design hands the picture.
struct ShearWallSecondModeInput {
    const std::array<std::array<double, 11>, WallStoreyRows + 1>* Storeys = nullptr;
    std::int32_t Lowest = 0, Highest = 0;
    bool GovernX = true;
    double H = 0, Heff = 0, Beta = 1.3;  // building height, effective height (m) and ß
    double MomentRatio = 1;              // (Mp)t/(Md)t
    double DesignShear = 0;              // Vd of the moment sheet (t), 0 without its lines
    double RatioLimit = 0;               // the moment ratio limit of the direction
    std::int32_t Mode = 1;
};

struct ShearWallSecondModeState {
    std::int32_t Draws = 0;
    std::int32_t SecondHingeStorey = 0, FirstHingeStorey = 0;
    double ExtraWidth = 0;
    bool Animated = false;
};

extern ShearWallSecondModeState ShearWallSecondMode;

// Draws the picture on the current result picture.
void DrawShearWallSecondModePicture(const ShearWallSecondModeInput& in);

// One frame of the mode's looping picture at the place the picture stored
// (the main window's animation of wall pictures).
void PaintWallPicture(std::int32_t frame);

}  // namespace virmon
