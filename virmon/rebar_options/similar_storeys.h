#pragma once
// Similar-storey detection: for every storey the lowest storey of the run of
// consecutive storeys whose plans it repeats (the same slabs, beams and
// columns at the same places with the same properties). The storey common
// reinforcement dialog labels its storeys with it. Runs once per program run.
//
// The candidate searches go through indexes of the members of each storey
// (slabs by their four axes, beams by their three axes, columns by their
// plan extents), built once per detection.
// Tests reset the state with `SimilarStoreys = SimilarStoreyState{}`.

#include <cstdint>
#include <vector>

#include "platform/rt/table.h"

namespace virmon {

// A member's plan extents (m) and storey.
struct MemberExtent {
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    std::int32_t Storey = 0;
};

struct SimilarStoreyState {
    // Per storey 1..99: the storey it repeats (itself when none); 0 before the first detection.
    rt::Table<std::int32_t, 1, 99> SimilarStoreyTable;
    // Filled by PrepareMemberExtents (index = table position).
    std::vector<MemberExtent> SlabExtents, BeamExtents, ColumnExtents;
};

extern SimilarStoreyState SimilarStoreys;

void PrepareMemberExtents();
// 0 alike, 1 different (CompareBeams: 2 when the beam kinds differ).
int CompareSlabs(std::int32_t a, std::int32_t b);
int CompareBeams(std::int32_t a, std::int32_t b);
int CompareColumns(std::int32_t a, std::int32_t b);
// Two positions of the polygon column table.
int ComparePolygonColumns(std::int32_t a, std::int32_t b);
// Touching extents overlap.
bool ExtentsOverlap(const MemberExtent& a, const MemberExtent& b);

// Clears the table and fills it for storeys 1..StoreyCount.
void DetectSimilarStoreys();

}  // namespace virmon
