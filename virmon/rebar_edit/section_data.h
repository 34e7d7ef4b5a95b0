#pragma once
// The bars of a rectangular column or wall laid out for the reinforcement
// editor's picture: the wall test and direction, the end-zone length (within
// or above the critical wall height), the web length, the cover, then the
// outline (the work polygon) and the single bars with their group codes
// (virmon/column_results/column_bars.h). Nothing is drawn or written.

#include <cstdint>

#include "virmon/rebar_edit/column_editor_state.h"

namespace virmon {

// Everything the layout reads besides the editor values and options.
struct SectionDataInput {
    double Bx = 0, By = 0;              // cm
    std::int32_t StoredWallDirection = 0;  // ".COL": 0 column, 1 along X, 2 along Y
    bool OwnMaterial = false;           // the member has its own material class
    bool ZurWallRule = false;           // ZUR switch x wall-ratio rule switch >= 1
    bool ExistingRebarMode = false;
    bool WithinCriticalHeight = false;  // the wall's base lies below the critical height
    // The column's real outline is not the plain rectangle (the eleventh
    // value of its plan position): the bars are carried onto it at the end.
    bool RealOutline = false;
    std::int32_t Position = 0, Member = 0;
};

// Lays the section out from `in`, the editor values of `e` (main and web
// bars, tie diameter, edge direction) and its options; sets EditIsWall,
// EditLegs[1], CriticalZoneCode, WallEndZoneLength, WebLength, SectionView
// entry 20, the mesh values of a mesh web, the work polygon and the bars.
void LayOutSectionData(const SectionDataInput& in, ColumnEditorState& e);

// The same for column `member` of the column table at `position`, from its
// records in the shared work buffers.
void ColumnSectionData(std::int32_t position, std::int32_t member);

// The input of column `member` from the column table and the work buffers.
SectionDataInput SectionDataInputOf(std::int32_t position, std::int32_t member);

// Mesh values of row EditWebDia - 10000 (MeshWires1 .. MeshSpacing2[0]);
// false, leaving them as they were, when the row lies outside the table.
bool TakeMeshRow(ColumnEditorState& e);

}  // namespace virmon
