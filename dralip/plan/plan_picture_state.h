#pragma once
// The storey plan picture of the printing program's main window as its
// drawing routines share it: the scale and origin, the outline of the member
// being drawn in pixels, and where each side of a slab outline begins.

#include <cstdint>

#include "platform/gui/picture_region.h"
#include "platform/rt/table.h"

namespace dralip {

struct PlanPictureState {
    double PlanScale = 1;                        // pixels per metre
    double PlanOffsetX = 0, PlanOffsetY = 0;     // pixel = (metres + offset) * scale
    std::int32_t PlanModeFlag = 0;               // -1: the plan marks its supports
    std::int32_t PlanPictureWidth = 0;           // pixels
    std::int32_t PlanPictureHeight = 0;
    rt::Table<gui::PointApi, 0, 5000> PlanPolygonPoints;
    // Entry e (0..3): the index in PlanPolygonPoints where the side that
    // starts at slab corner e + 1 begins.
    rt::Table<std::int32_t, 0, 3> PlanCornerIndex;
};
extern PlanPictureState PlanPicture;

}  // namespace dralip
