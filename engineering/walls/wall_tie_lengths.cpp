/*
 * Takes the longer side as the wall's length and sums the legs acting along and across it. Both
 * functions count equal sides as a wall along Y; changing the comparison in one alone would pair a
 * bar count with the wrong side.
 */
#include "engineering/walls/wall_tie_lengths.h"

#include <algorithm>

namespace engineering {

WallTieLengths RectangleWallTieLengths(const RectangleWallTieInputs& in) {
    WallTieLengths l;
    const double b = in.SideB, h = in.SideH;
    const double webTies = in.LengthBars - 4;
    if (h >= b) {
        const double across = b - in.Cover;
        l.EndX = 4 * across;
        // For 12 bars, b = 25 and a cover of 3: 8 x 22 = 176 cm.
        l.WebX = std::max(webTies * across, 0.0);
        l.EndY = 4 * in.EndZone;
        l.WebY = 2 * h;
        if (in.ZoneCoefficient > 0) l.EndY = 0;
    } else {
        const double across = h - in.Cover;
        l.EndY = 4 * across;
        l.WebY = std::max(webTies * across, 0.0);
        l.EndX = 4 * in.EndZone;
        l.WebX = 2 * b;
        if (in.ZoneCoefficient > 0) l.EndX = 0;
    }
    return l;
}

double WallLengthBars(double sideB, double sideH, double barsAlongH, double barsAlongB) {
    return sideH >= sideB ? barsAlongH : barsAlongB;
}

}  // namespace engineering
