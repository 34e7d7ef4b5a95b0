#pragma once
// The member load file ".LOA" read as a list of loads for the member
// chapters; no drawing or printing, so that outside input can be tried on
// it alone.

#include <cstdint>
#include <vector>

#include "model/project/member_codes.h"

namespace dralip::slab_beam {

// One record of the member load file.
struct MemberLoad {
    float A1 = 0, A2 = 0, G1 = 0, G2 = 0, Q1 = 0, Q2 = 0;
    std::int32_t Member = 0;     // loaded member; above 100000 a column load
    std::int32_t SourceCode = 0; // the member the load comes from
    std::int32_t Kind = 0;       // 0 vertical on a beam, 1 horizontal on a panel, 3 external column loads
};

inline constexpr std::int32_t ColumnLoadBase = model::ColumnLoadBase;

// The records of the open member load file up to the end of its list (the
// first record whose member and source are both 0); a part record at the
// end of a damaged file is left out.
std::vector<MemberLoad> ReadMemberLoads();

}  // namespace dralip::slab_beam
