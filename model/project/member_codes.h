#pragma once
// Member numbers as the analysis result files code them: 1 up to the beam
// count an ordinary beam; above that and below ColumnLoadBase a slab beam or
// strip member, held in the beam table after the ordinary beams (the special
// supports of slabs); ColumnLoadBase + n column n (a load carried to it).

#include <cstdint>

namespace model {

inline constexpr std::int32_t ColumnLoadBase = 100000;

// A member beyond the ordinary beams and below the column codes: a special
// support of a slab, a strip of a strip-analysed slab.
inline bool SpecialSlabSupport(std::int32_t member, std::int32_t beamCount) {
    return member > beamCount && member < ColumnLoadBase;
}

}  // namespace model
