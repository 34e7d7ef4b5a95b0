#pragma once
// The result sheet of one pile: its axial force per load case in the
// load-case strip, the capacity checks of the long-time, short-time and
// pulling combinations, a pile figure, the spring constant and the verdict.
// The sheet only reads. Its entry, DrawPileResultSheet(pile), is declared
// with the other result sheets (virmon/view3d/result_sheet_services.h).

#include <cstdint>

#include "model/results/records.h"
#include "virmon/view3d/result_sheet_services.h"

namespace virmon {

// The figures of the checks (t, before the unit factor).
struct PileCheck {
    double LongCapacity = 0, ShortCapacity = 0, PullCapacity = 0;  // Nr of G+Q, G+Q+E and -Nr,long / 2
    double LongForce = 0, ShortForce = 0, PullForce = 0;           // Nd of the three combinations
    bool LongFails = false, ShortFails = false, PullFails = false;
    bool Fails() const { return LongFails || ShortFails || PullFails; }
};

// The checks of pile `pile` from its record; a record without a pulling
// force takes Nd,long less the largest |N| of the earthquake and wind slots
// 9..14 over the overstrength factor.
PileCheck PileCapacityCheck(const model::PileRecord& r, std::int32_t pile, double overstrength);

}  // namespace virmon
