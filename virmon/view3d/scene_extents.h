#pragma once
// Before the 3D view builds its scene: which storeys it shows, the plan
// extents of the members in view, the translation that centres the scene,
// and the view-only member values the builders read.

#include <array>
#include <cstdint>
#include <vector>

#include "common/helpers/vec_types.h"
#include "platform/rt/table.h"

namespace virmon {

// View-only copies of member values that the 3D preparation derives from
// the model and the result records. The model itself is never changed.
// Tests reset them with `ViewMembers = ViewMemberTables{}`.
struct ViewMemberTables {
    // Storey levels 0..100 (m), with a storey at level 0 raised to the level
    // of the storey below plus 3.
    rt::Table<float, 0, 100> StoreyLevels;
    // The level each storey was raised to (0: never raised); a raised storey
    // keeps that level for the rest of the run, in every view reader.
    rt::Table<float, 0, 100> RaisedStoreyLevels;
    // Per beam row: the start and end joint of its result record.
    std::vector<std::int16_t> BeamStartJoint, BeamEndJoint;
    // Per column row: the column below (record number), or minus the support
    // code when there is none.
    std::vector<std::int16_t> ColumnBelow;
    // Per column row 1..ColumnTotal (the polygon columns' copies follow the
    // ordinary columns): top and base level (m), and the joint code, which
    // tells the builders which of two members sharing a position is drawn
    // over the other (1 or 2; a member without a partner keeps the start-up's
    // foundation-beam mark).
    std::vector<float> ColumnTop, ColumnBase;
    std::vector<std::uint8_t> ColumnJoint;
    // Per polygon column 1..count: top and base level (m) and the column
    // below, as the polygon builder and the foundation pass read them.
    std::vector<float> PolygonTop, PolygonBase;
    std::vector<std::int16_t> PolygonBelow;
    // The ".Wmem" record of each wall table entry (0..10001) and of each beam
    // row; 0 none.
    std::vector<std::int32_t> WallMemberOfWall, WallMemberOfBeam;
    // Per slab row: the support value of its left, right, top and bottom
    // side from its result record (m); a side without a neighbour slab
    // stands back from its axis by a fifth of it.
    std::vector<std::array<float, 4>> SlabEdgeValues;
    // Per steel covering 1..count (entry 0 unused): the unit vectors from
    // corner 1 towards corners 2 (U) and 3 (V) and the unit normal V x U.
    struct CoveringFrame {
        common::Vec3 U, V, N;
    };
    std::vector<CoveringFrame> CoveringFrames;
};

extern ViewMemberTables ViewMembers;

// Sets the storey filter, Scene's plan extents and SceneOffset, and the
// beam and column counts (the rows before the first empty one).
void UpdateSceneExtents();
// The level (m) of storey 0..100 as every 3D reader takes it: the model's,
// or the raised level of a storey at level 0 that the view has raised.
float ViewStoreyLevel(std::int32_t storey);
// Refreshes the view-only member values from the result records: beam
// joints, slab edge values, column levels, lower columns and joint codes,
// polygon column levels and the wall member records.
void RefreshViewMemberTables();

// The view's values of column row `row` and polygon column `k`; before the
// first refresh (or past its tables) the model's own values.
float ViewColumnTop(std::int32_t row);
float ViewColumnBase(std::int32_t row);
std::uint8_t ViewColumnJoint(std::int32_t row);
std::int16_t ViewColumnBelow(std::int32_t row);
float ViewPolygonTop(std::int32_t k);
float ViewPolygonBase(std::int32_t k);
std::int16_t ViewPolygonBelow(std::int32_t k);
// The local axes of each steel covering plane into ViewMembers.
void PrepareCoveringFrames();

}  // namespace virmon
