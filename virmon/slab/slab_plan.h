#pragma once
// The reinforcement plan of one floor slab (or of all slabs of its group)
// over the plan of its storey, with the bars of both directions run on over
// the neighbours that continue it without a supporting member.
// The plan's construction lines are values of their own (SlabPlanLines),
// never slots of the project's axis tables.

#include <cstdint>
#include <string>

#include "common/helpers/axis_geometry.h"

namespace virmon {

struct SlabPlanState {
    // Inner edge lines (x-min, x-max, y-min, y-max), far end lines and the
    // walk's turned lines of the last plan.
    common::LineValue Inner[4], Far[4], Turned[4];
    // The bracket-rib message of the last storey drawing and its position.
    std::string Message;
    double MessageX = 0, MessageY = 0;
    // 1.0 while the slab drawn is ribbed.
    float RibbedSlabFlag = 0;
    // The view window of the last plan (scale, offsets in m) and its box.
    double Scale = 0, OffsetX = 0, OffsetY = 0;
    double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};

extern SlabPlanState SlabPlan;

// Draws on the current result picture (its pixel size is the drawing area).
void ShowSlab(std::int32_t slab);

// The storey background of the plan in the view window set: slab areas and
// openings, beams, walls of the main plan's storey, columns, beam axes, and
// the bracket-rib message of a beam along the current member.
void DrawSlabPlan(std::int32_t& storey);

}  // namespace virmon
