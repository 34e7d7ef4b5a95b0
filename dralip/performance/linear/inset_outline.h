#pragma once
// The outline parallel to the work polygon at the column bar cover: each
// corner moved along the bisector of its corner to the cover distance from
// both of its edges (inside for a clockwise outline, outside for a
// counter-clockwise one), with the corner's angle. No chapter calls it: the
// column capacity schedule prints a polygon column's size as "Polygon" and
// draws no outline.
// Tests reset the state with `InsetOutline = InsetOutlineState{}`.

#include "platform/rt/table.h"

namespace dralip::linear {

struct InsetOutlineState {
    // Corners 1..n - 1 of the closed work polygon of n points.
    rt::Table<double, 0, 500> InsetOutlineX;
    rt::Table<double, 0, 500> InsetOutlineY;
    // Swept counter-clockwise from the direction to the previous point to
    // the direction to the next one, 0 to 2 pi.
    rt::Table<double, 0, 500> InsetCornerAngle;
};
extern InsetOutlineState InsetOutline;

// Corner 1 takes point n - 1 as its previous point, like every other corner
// its neighbour; a corner of angle 0 keeps the distance of the corner before.
void InsetWorkOutline();

}  // namespace dralip::linear
