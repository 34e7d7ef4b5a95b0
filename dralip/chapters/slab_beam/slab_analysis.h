#pragma once
// The chapter "SLAB ANALYSIS RESULTS": per slab and direction the support
// moments under three load patterns, the span moment and the deflection
// check; two-way slabs (carried by further line members) follow in blocks of
// their own with the middle-strip moments worked out from their edge members.

#include <cstdint>
#include <string>
#include <vector>

namespace dralip::slab_beam {

void PrintSlabAnalysis();

// Whether a slab's result record names a further line member (beyond the
// project's beams) along one of its edges.
bool IsTwoWaySlab(std::int32_t slab);

// The 13 lines of the block of a two-way slab, from its result record and
// the records of its edge members; also left in the report text lines 1..13.
std::vector<std::string> BuildTwoWaySlabBlock(std::int32_t slab);

}  // namespace dralip::slab_beam
