#pragma once
// The covers of the steel model in the 3D view: one display list per
// cover with its wall base member, purlins (and a ridge purlin where it
// meets a linked cover), their end connections and tie rods, its bracing
// and plates, and its cladding sheets, recorded in the view's list table as
// the cover, so that a pick names it and a highlight compiles that one list
// again.

#include <cstdint>
#include <vector>

namespace virmon {

// The list id each cover took in the last full build (view only; 0 none).
// Tests reset it with `CoverListIds = CoverListIdState{}`.
struct CoverListIdState {
    std::vector<std::int32_t> Cover;  // by cover index
};
extern CoverListIdState CoverListIds;

// Index 0: the list of every cover that passes the storey selection, each
// under the next value of `listId` (left at the last id used). Index c
// above 0: cover c compiled again under the id it took (the id passed in
// when it has none yet), highlighted while the view's highlight request is
// set; `listId` is not changed.
void BuildCoverLists(std::int32_t& listId, std::int32_t index);

// The purlin count of cover `c`: the record's count, or from the slope
// length and the spacing (0 meaning 1.8) when that is 0; at least 2 and at
// most the 80 positions a cover holds.
std::int32_t CoverPurlinCount(std::int32_t c);

}  // namespace virmon
