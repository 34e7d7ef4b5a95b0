#pragma once
// The member record preparation of the start-up: derives what the plan views,
// result sheets and seismic report need and the project text does not hold
// (slab spans, beam plan outlines, storey extents, joint positions, member
// flags), classifies the building for the seismic report and writes a few
// derived values back into ".COL" (3), ".SWL" (15) and record 1 of ".SWX" (16).
//
// Runs once, after DiaphragmBlockPass (seismic_pass.h) and before the first
// plan is drawn. Needs the model complete, the options read, the result files
// open (their record counts in ResultFiles) and ReadSeismicResults run.
//
// The derived per-member values live in `PreparedMembers`, indexed as the
// model's tables (beam b of Model.BeamTable is PreparedMembers.Beams[b]); the
// building-wide results in `BuildingClass`. The sheet drawing reads some of
// them under its own names (model/geometry/model_fields.h).
//
// Reset with `PreparedMembers = PreparedMemberState{}` and
// `BuildingClass = BuildingClassState{}`.

#include <cstdint>
#include <vector>

#include "platform/rt/table.h"

namespace model {

struct FloorDerived {
    float SpanA = 0, SpanB = 0;  // mean lengths of the two pairs of opposite edges, m
    float Edge14 = 0, Edge12 = 0, Edge23 = 0, Edge34 = 0;
};

struct BeamDerived {
    int16_t StartNode = 0, EndNode = 0;
    // Plan points, m: 0, 1, 8 at the start and 4, 5, 9 at the end of the axis
    // line; 2 and 7 the corners of face 1 and face 2 at the start; 3 and 6 at the end.
    float OutlineX[10] = {};
    float OutlineY[10] = {};
    float AxisAngle = 0;          // radians, start to end
    int16_t EndAngle1 = 0;        // 10 x (a1 + 90)
    int16_t EndAngle2 = 0;        // 10 x (90 - a2)
    int16_t FirstSpan = 0, LastSpan = 0;    // the run of beams with the same Number
    int16_t SpanBefore = 0, SpanAfter = 0;  // PreviousSpan of the first, NextSpan of the last span
    uint8_t CarriesBeam = 0;
    int16_t PanelGroup = 0;       // group of connected wall-panel beams, 0 none
    uint8_t PanelBelow = 0;
    int16_t SupportColumn = 0;    // vertical member created under a panel beam end
    uint8_t FootingBelow = 0;
    int16_t LinkedBeam = 0;
};

struct ColumnDerived {
    uint8_t OnFoundationBeam = 0;
    uint8_t Skew = 0;
    uint8_t PanelBeamCount = 0;
    uint8_t PanelDirections = 0;  // bit 1 X, bit 2 Y wall-panel beam ends there
    int16_t LowestOfNode = 0;     // -1 lowest member of its node (and storey 1): the node-offset mark, its foot shifted by the node's V9, V10
    int16_t WallDirection = 0;
    int16_t MemberAbove = 0, MemberBelow = 0, BottomStorey = 0;
    int16_t ShapeBytes[2] = {0, 0};  // the record's bytes 774 and 775
    uint8_t ShapeByte = 0;           // and 773
    uint8_t NodeWall = 0;
    uint8_t PlainLinks = 0;
    uint8_t RebarFlag = 0;
    // The copy of the ".SMX" record's 16-bit flag word that coloured the
    // member's 3D solid last; a check that leaves another word rebuilds it.
    int16_t RebarFlagCopy = 0;
    int16_t MinBeamDepth = 0, MaxBeamDepth = 0;
};

struct PreparedMemberState {
    rt::Table<FloorDerived, 1, 15001> Floors;
    rt::Table<BeamDerived, 1, 30001> Beams;
    rt::Table<ColumnDerived, 1, 15001> Columns;
    rt::Table<int16_t, 1, 4001> PolygonWallDirection;
};

struct StoreyBox {
    float MinX = 10000, MinY = 10000, MaxX = -10000, MaxY = -10000;
};

struct BuildingClassState {
    int32_t FoundationBeamFlags = 0;
    double BasementStoreysX = 0, BasementStoreysY = 0;
    double SystemBits = 0;  // a whole number: bits 1, 2, 4, 8
    uint8_t SkewFlag = 0;
    int32_t WallDirections = 0;
    int32_t MasonryClass = 0;
    float MasonryShare = 0;
    int32_t MasonryColumnMajority = 0;  // never reset by the pass
    int32_t LastFlaggedColumnStorey = 0;
    // Per node number 0..M + 100: count, x and y of the member ends at the
    // joint (after the pass the mean position; count 0 for walls and polygon columns).
    int32_t JointColumns = 0;  // M + 100 + 1
    std::vector<float> JointCount, JointX, JointY;
    rt::Table<StoreyBox, 0, 100> StoreyExtents;
    rt::Table<uint8_t, 0, 10001> LowestStoreyOfNode;
    // [row 1..3][storey 1..100]: concrete, masonry, short-storey counts.
    rt::Table<rt::Table<float, 1, 100>, 1, 3> StoreyMemberCounts;
    // [row 1..4][diaphragm 0..1111]: concrete X, concrete Y, masonry X, masonry Y.
    rt::Table<rt::Table<float, 0, 1111>, 1, 4> StoreyShearSums;
};

extern PreparedMemberState PreparedMembers;

// The start-up's values of vertical member c that the column table's
// readers take (0 outside the table): the wall-panel beams with an end at
// the column, and the slab-search byte (record byte 773) with the flag
// beside it (byte 774) of a column in a slab without beams.
inline uint8_t PanelEndCountOf(int32_t c) {
    return decltype(PreparedMembers.Columns)::InRange(c) ? PreparedMembers.Columns[c].PanelBeamCount : 0;
}
// The column's wall direction (0 an ordinary column, 1 X, 2 Y, 3 both): its
// record's code, which the start-up's pass over the polygon columns sets by
// their plan extents.
inline int16_t WallDirectionOf(int32_t c) {
    return decltype(PreparedMembers.Columns)::InRange(c) ? PreparedMembers.Columns[c].WallDirection : 0;
}
inline uint8_t SlabSearchByteOf(int32_t c) {
    return decltype(PreparedMembers.Columns)::InRange(c) ? PreparedMembers.Columns[c].ShapeByte : 0;
}
inline int16_t NoSlabSearchFlagOf(int32_t c) {
    return decltype(PreparedMembers.Columns)::InRange(c) ? PreparedMembers.Columns[c].ShapeBytes[0] : 0;
}
// The column's wall flag as the start-up set it: 0 an ordinary column, bit
// value 1 a wall in X, 2 in Y; a polygon wall's from its plan extents above
// 140 cm, which its record does not carry.
inline int16_t ColumnWallFlagOf(int32_t c) {
    return decltype(PreparedMembers.Columns)::InRange(c) ? PreparedMembers.Columns[c].WallDirection : 0;
}
extern BuildingClassState BuildingClass;

// The pass (the member steps, then the wall-panel steps of wall_panels.h).
// An index past a table bound raises 9, a division by zero 11, an overflow 6;
// the start-up's trap ends the program on them.
void PrepareElementRecords();

}  // namespace model
