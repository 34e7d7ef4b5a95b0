#pragma once
// Floor slabs on a plan picture: the area filled in the colours of the slab's
// system, then by its kind and shape a hatch, the pattern of a dome, cone or
// cylindrical shell, the steps of a stair, or the ribs, void formers, clear
// distance mark and edge ribs of a ribbed or void-former slab.

#include <cstdint>

#include "platform/gui/picture.h"

namespace virmon {

// Fills common::WorkPolygon as the slab drawing reads it: points 1..4 with
// the corners of floor slab `slab` in plan metres (corner 1 where the axis of
// side 1-2 crosses that of side 4-1, corner 2 that and side 2-3, corner 3
// sides 3-4 and 2-3, corner 4 sides 3-4 and 4-1; point 5 repeats point 1),
// points 11..14 with the same corners in whole pixels of the plan scale and
// origin in SheetHost (point 15 repeats point 11).
void PrepareSlabCorners(std::int32_t slab);

// Draws floor slab `slab` on `picture` (pixels). The caller has filled
// (PrepareSlabCorners gives the corners):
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
