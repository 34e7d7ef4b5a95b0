#pragma once
// The wall legs of a polygon section (an L, T, U or box shape): pairs of
// parallel faces of the outline in the work polygon, their thickness and
// length, and from them the governing leg of each plan direction and the
// core-to-gross area ratio (mode 0) or the sums of the leg areas of the two
// directions (mode 1).

#include <cstdint>
#include <vector>

#include "engineering/walls/polygon_wall_legs.h"
#include "model/results/records.h"

namespace virmon {

using engineering::WallLeg;

// What the last call leaves besides the record fields: the core outline
// (points 1..n of the work polygon moved inwards by the core offset, with
// point 0 = point n - 1 and point n = point 1) and the legs found.
struct WallFaceGeometryState {
    std::vector<float> CoreX, CoreY;
    std::vector<WallLeg> Legs;
    double CoreArea = 0, GrossArea = 0;
};

extern WallFaceGeometryState WallFaceLegs;

// The legs of polygon column `column` (column table entry) whose outline is
// in the work polygon (closed, listed clockwise) and whose ".COL" record is
// `record`. Mode 1 sets PolygonLegAreaX/Y; any other mode sets
// PolygonCoreRatio and the governing legs PolygonDepthX .. PolygonDepthY (a
// direction without a leg takes the first leg found, turned through a right
// angle; a section without legs its two section sizes). The record is only
// changed in memory. More than 100 faces, 50 legs or 20 crossings of a leg's
// centre line leave the record untouched with a line in ".ERR": false.
// The core offset is 2.5 when the named setting PolygonCoreOffsetFlag is set,
// else the column cover less 1.5.
bool WallFaceGeometry(std::int32_t column, std::int32_t mode, model::VerticalMemberRecord& record);

// The polygon columns' leg geometry before the column run designs them:
// per polygon column its ".COL" record read, its outline loaded, the legs
// found (mode 0 for a member that is no shear wall when the confinement
// rules ask for the equivalent section, else mode 1) and the record
// written back.
void PreparePolygonWallLegs();

}  // namespace virmon
