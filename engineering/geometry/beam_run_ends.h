#pragma once
// The first and last segment of the beam run that a segment belongs to: the
// segments of one member number that follow each other joint to joint
// without a support between them, and the support face offsets at the run's
// two outer ends. The viewer's beam shear and torsion check and the printed
// chapters walk alike; where they differ, the difference is a rule of
// BeamRunEndsRules.

#include <cstdint>

#include "model/results/records.h"

namespace engineering {

struct BeamRunEndsRules {
    // A neighbour joins only when it lies on the segment's side of the far
    // end along its axis family (0.01 m short of it): the walk does not turn
    // back over a line that runs on past its own end.
    bool DirectionTest = true;
    // first and last come back in record order (swapped when the walk gave
    // them the other way round).
    bool InRecordOrder = false;
};

inline constexpr BeamRunEndsRules ViewerBeamRunEndsRules{true, false};
inline constexpr BeamRunEndsRules PrinterBeamRunEndsRules{false, true};

struct BeamRunEnds {
    std::int32_t First = 0, Last = 0;
    double StartOffset = 0, EndOffset = 0;  // m, the inner face offsets at the run's start and end
};

// From `beam` (a row of the beam table and record of ".BEA"; links to 0 or
// beyond lastRecord end the walk) at most 100 steps each way. A neighbour
// joins when it is no wall line, the joint has no column, the joint numbers
// match and it carries the member number of `beam`. `walk` and `neighbour`
// are the record buffers the walk reads into.
BeamRunEnds FindBeamRunEnds(std::int32_t beam, std::int32_t lastRecord, const BeamRunEndsRules& rules,
                            model::BeamRecord& walk, model::BeamRecord& neighbour);

}  // namespace engineering
