#pragma once
// The print order of the members of one kind (record numbers in ascending
// member number by the exchange rule of common/helpers/exchange_order.h,
// which leaves members of equal number out of record order) and the storeys
// that hold members the kind's rule admits. The order of a kind is sorted
// once per chapter run; the storey flags are set again at every call.

#include <cstdint>
#include <vector>

#include "platform/rt/table.h"

namespace dralip::quantity {

// Kinds: 1 slabs (and any other value), 2 beams, 3 columns, 4 beam records
// of shear-wall panels.
struct StoreyMemberOrderState {
    // Record numbers in print order, ended by a 0.
    std::vector<std::int32_t> MemberPrintOrder;
    rt::Table<std::uint8_t, 0, 99> StoreyHasMembers;
    // The sorted orders of this chapter run, by table (slabs, beams, columns).
    std::vector<std::int32_t> Sorted[4];
    bool SortedValid[4] = {false, false, false, false};
};

extern StoreyMemberOrderState MemberOrder;

// Forgets the sorted orders (at the start of every chapter run).
void ResetStoreyMemberOrder();

void BuildStoreyMemberOrder(std::int32_t kind);

// Whether the material filter leaves out a member of this material index.
bool FilteredOut(std::int32_t materialIndex);

}  // namespace dralip::quantity
