#pragma once
// The least thickness that TS500 asks of a floor slab, from its panel: the
// clear spans between the faces of its edge members, which edges go on
// into a neighbour (the slab links, engineering/design/slab_links.h), and
// whether it is a joist slab or a beamless slab on strip members. Both
// programs take it: the viewer's slab sheet and member check, the printing
// program's slab chapters.

#include <cstdint>

#include "model/results/records.h"

namespace engineering {

struct SlabThicknessRules {
    // 0: a slab on strip members never counts as beamless.
    std::int32_t BeamlessOption = 1;
    // The printed slab chapters' rules where they differ from the viewer's
    // sheet: a neighbour across a beamless side is merged only when it goes
    // on beyond its far side and the two other sides are carried (else the
    // side stays as it is), a merged neighbour hands on no edge members of
    // its own, the continuity ratio is over twice the sum of the clear spans,
    // a joist slab's side counts as free when it has no edge member and no
    // neighbour that still carries it on, and a slab with two strip edges or
    // more is beamless whatever its spans.
    bool PrintedChapterRules = false;
    // Worked out apart from the file table (on any thread): a beamless slab
    // whose strip members' beam records are to be read gives NotWorkedOut.
    bool NoRecordReads = false;
};

// What SlabMinimumThickness gives under NoRecordReads where it would read a record.
inline constexpr double NotWorkedOut = -1;

// `slab`: floor slab table index, `r` its ".FLO" record. Returns cm: 5 when
// the slab is outside the table or its axes make no quadrilateral, else the
// least thickness, at least 8.
double SlabMinimumThickness(std::int32_t slab, const model::SlabResultRecord& r, const SlabThicknessRules& rules);

}  // namespace engineering
