#pragma once
// The members whose seismic forces grow when the infill walls take part:
// a member counts when, in any of its force arrays, a wall-effect case (18
// to 21) is larger in magnitude than the largest seismic case (9 to 12) of
// that array, compared in single precision. Both programs' wall-effect
// reports count them the same way; they differ only in how many records
// they walk, which the caller says.

#include <cstdint>

#include "model/results/records.h"

namespace engineering {

// Whether the wall-effect cases govern one of the arrays of the record.
template <class R, std::size_t N>
bool WallEffectGoverns(const R& r, const model::CaseArray (&arrays)[N]) {
    for (const model::CaseArray& a : arrays) {
        float largest = 0;
        for (int c = 9; c <= 12; ++c) {
            const float v = r.Get(a, c) < 0 ? -r.Get(a, c) : r.Get(a, c);
            if (v > largest) largest = v;
        }
        for (int c = 18; c <= 21; ++c) {
            const float v = r.Get(a, c) < 0 ? -r.Get(a, c) : r.Get(a, c);
            if (v > largest) return true;
        }
    }
    return false;
}

// Beam records 1..beams of ".BEA" (panel beams of shear walls skipped, but
// walked) whose end moments or end shears grow with the walls.
long long BeamsWithLargerWallEffect(long long beams);

// Records 1..columns of ".COL" and then 1..panels of ".SWL" whose axial
// force, end moments or shears grow with the walls; one count for both.
long long ColumnsWithLargerWallEffect(long long columns, long long panels);

}  // namespace engineering
