#pragma once
// Floor slabs on a plan picture: the area filled in the colours of the slab's
// system, then by its kind and shape a hatch, the pattern of a dome, cone or
// cylindrical shell, the steps of a stair, or the ribs, void formers, clear
// distance mark and edge ribs of a ribbed or void-former slab.

#include <cstdint>

#include "platform/gui/picture.h"

namespace virmon {

// Draws floor slab `slab` on `picture` (pixels). The caller has filled:
// common::WorkPolygon points 1..4 with the slab's corners in plan metres and
// 11..14 with the same corners in pixels (15 = 11); SheetState::ScreenPoints
// 0..pointCount - 1 with the outline in pixels (element pointCount repeating
// element 0); SheetHost.EdgeEnds with the outline's side ends; and the plan
// scale and origin in SheetHost. `outlineColour` is a standard colour number,
// `fillCode` the colour scheme, `hatchStyle` the fill style of the hatch
// overlay (0 none), which the routine may change in the caller's variable.
// The picture keeps the fore and fill colour, fill style and line width the
// last step set.
void DrawPlanSlab(std::int32_t slab, gui::Picture& picture, std::int32_t pointCount, std::int16_t outlineColour,
                  std::int32_t fillCode, std::int32_t& hatchStyle);

}  // namespace virmon
