#pragma once
// The span (rib) direction of a floor slab, as the viewer's plan marks and
// rib drawing and the printed storey plans decide it: the line of the slab's
// direction beam (its own, or a neighbour's across a beamless edge), else the
// supported edge the corner and span-mode rules pick, else the line from the
// middle of edge 4 to the middle of edge 2. Each program gathers the slab with
// GatherSlabSpan, calls SlabSpanCore with its rules and keeps its own results.

#include <cstdint>
#include <unordered_map>

#include "model/project/project_model.h"

namespace engineering {

// What the two programs do differently on purpose.
struct SlabSpanRules {
    // A direction beam more than 45 degrees off the default line turns by 90.
    bool TurnBeamOffDefault = false;
    // The edge rules run only for a slab whose two edge codes are above 0.
    bool EdgeRulesNeedCodes = false;
    // Added to the mean of edges 1 and 3 of a span-mode 2 slab (degrees).
    double SpanMode2MeanTurn = 0;
    // Sums and products of the lengths compared in single precision.
    bool SinglePrecision = false;
};
SlabSpanRules ViewerSlabSpanRules();
SlabSpanRules PrinterSlabSpanRules();

// The values of one slab the rules read. Sides 1..4 are the slab's axes
// (a1, a2, b1, b2); edges 1..4 run A-B, B-C, C-D, D-A between the corners
// the caller passes, and the square-corner tests take A from sides 1 and 3,
// B from 2 and 3, C from 2 and 4, D from 1 and 4.
struct SlabSpanSlab {
    std::int16_t SpanMode = 0;
    std::int16_t Code1 = 0, Code2 = 0;        // the two edge (rib) codes
    std::int32_t Axis[5] = {};                // by side
    std::int32_t DirectionBeam = 0;           // member number, 0 none
    std::int16_t CachedBeam = 0;              // its beam-table position, 0 not looked up
    std::int32_t EdgeBeam[5] = {};            // beam along edge 1..4, 0 none
    std::int32_t Neighbour[5] = {};           // slab across edge 1..4, 0 none
};

struct SlabSpanPoint {
    double x = 0, y = 0;
};

// The first beam-table position of each member number.
class BeamNumberIndex {
public:
    void Build(const model::ProjectModel& m);
    // 0 when no entry 1..BeamTotal has the number.
    std::int32_t Find(std::int32_t number) const;
    // Builds the index again when it was never built, the table's size has
    // changed, the position it gives for `number` no longer holds it, or the
    // table holds a `number` the index has not.
    void Refresh(const model::ProjectModel& m, std::int32_t number);

private:
    std::unordered_map<std::int32_t, std::int32_t> map_;
    std::int32_t total_ = 0;
    bool built_ = false;
};

struct SlabSpanResult {
    double Angle = 0;              // degrees, 0 up to 180, unrounded
    std::int32_t Beam = 0;         // beam-table position (direction beam) or the chosen edge's beam
    std::int32_t Edge = 0;         // 1..4, 0 when the direction is not an edge's
    bool CacheWritten = false;     // the slab's cached beam position is to become CachedBeam
    std::int16_t CachedBeam = 0;
};

// Slab `slab` of the project model: its floor entry and its result copy.
SlabSpanSlab GatherSlabSpan(std::int32_t slab);
// The records of the slabs across its edges (empty where there is none or
// the neighbour lies outside the slab table).
void GatherSlabSpanNeighbours(const SlabSpanSlab& slab, SlabSpanSlab (&neighbours)[5]);

// The beams are those of `m` (entries 1..BeamTotal). `neighbours[e]` is the
// record of the slab across edge e (unused when the slab has none there).
// `corners` are A, B, C, D in the drawing's frame (y down).
SlabSpanResult SlabSpanCore(const SlabSpanSlab& slab, const SlabSpanSlab (&neighbours)[5],
                            const SlabSpanPoint (&corners)[4], const model::ProjectModel& m,
                            const BeamNumberIndex& beams, const SlabSpanRules& rules);

}  // namespace engineering
