#pragma once
// Stages of the floor slab drawing shared by its files (not for other callers).

#include <cstdint>

#include "platform/gui/picture.h"

namespace virmon::slabdraw {

// The scheme colours of the slab's system that the later stages draw with.
struct SchemeColours {
    gui::Color light = gui::RGB(24, 117, 186);
    gui::Color middle = gui::RGB(20, 99, 156);
    gui::Color dark = gui::RGB(15, 71, 113);
};

// The scheme colours fill code `fillCode` gives slab `slab`.
SchemeColours FillCodeScheme(std::int32_t slab, std::int32_t fillCode);

// Corner c (1..4) of the slab in plan metres and pixel corner c (11..14).
double CornerX(int c);
double CornerY(int c);

// A point in plan metres as a plan pixel (to the nearest whole pixel).
double PixelX(double x);
double PixelY(double y);

// The steps of an inclined stair-capable slab.
void DrawStairSteps(std::int32_t slab, gui::Picture& picture);

// The rib pass with its void formers, clear-distance mark and edge ribs.
void DrawSlabRibs(std::int32_t slab, gui::Picture& picture, std::int32_t pointCount, const SchemeColours& scheme);

}  // namespace virmon::slabdraw
