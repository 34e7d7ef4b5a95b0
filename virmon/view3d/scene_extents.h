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
    // Per beam row: the start and end joint of its result record.
    std::vector<std::int16_t> BeamStartJoint, BeamEndJoint;
    // Per column row: the column below (record number), or minus the support
    // code when there is none.
    std::vector<std::int16_t> ColumnBelow;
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

// Sets the storey filter, Scene's plan extents and SceneOffset.
void UpdateSceneExtents();
// Refreshes the view-only member values from the result records.
void RefreshViewMemberTables();
// The local axes of each steel covering plane into ViewMembers.
void PrepareCoveringFrames();

}  // namespace virmon
