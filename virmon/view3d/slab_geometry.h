#pragma once
// Where a slab lies: the four corners of a floor slab from its edge axes
// (optionally moved to the clear edges), the level of every corner by the
// slab's slope kind, the step lines of stair slabs, and the plan extents of
// the outline. Results are left in SlabOutline, which the caller reads right
// after the call; the extents are the work polygon's (PolygonMaxX ...).
// Tests reset the state with `SlabOutline = SlabOutlineState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace virmon {

// One step nosing: points 0..LastPoint of the two rows (one on each edge of
// the flight) and the tread level of the step that starts there.
struct StairStepLine {
    std::int16_t LastPoint = 0;
    float X1[7] = {}, Y1[7] = {}, X2[7] = {}, Y2[7] = {};
    float Level = 0;
};

struct SlabOutlineState {
    // Entries 1..4: corners P1 (left-top), P2 (right-top), P3 (right-bottom),
    // P4 (left-bottom); entry 0 repeats P4; 5, 30, 32, 40 and 41 stair values.
    rt::Table<double, 0, 50> SlabPointX, SlabPointY, SlabPointZ;
    rt::Table<StairStepLine, 0, 150> StairStepTable;
    std::int32_t StairStepCount = 0;
};

extern SlabOutlineState SlabOutline;

// The geometry of floor slab `slab` (its index in the floor slab table).
// Mode 2: the outline on the clear edges (a side without a neighbour slab
// moves by a fifth of its support value); 0 and 1: on the axes; a negative
// mode leaves the closing point and the extents alone.
void SlabGeometry(std::int32_t slab, std::int32_t mode);

// SlabGeometry for the sheet writers: also copies the stair step lines into
// the sheets' stair rows (SheetHost.StairRows, StairRowCount).
void SlabGeometryForSheets(std::int32_t slab, std::int32_t mode);

}  // namespace virmon
