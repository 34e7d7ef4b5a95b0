/*
 * Puts the members of one kind into print order and flags the storeys that hold an admitted one.
 * BuildStoreyMemberOrder picks the table from the kind, tests its records with Admitted and copies
 * the cached order into MemberPrintOrder. The result lives in the shared MemberOrder, so a call
 * for another kind replaces it. The list is neither filtered nor split by storey; the slab tables
 * do both in their loops. ResetStoreyMemberOrder is needed when member numbers or record counts
 * change, since a cached order is not checked against the tables.
 */
#include "dralip/quantity/storey_member_order.h"

#include <algorithm>

#include "common/helpers/exchange_order.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"

namespace dralip::quantity {

StoreyMemberOrderState MemberOrder;

namespace {

using model::Model;

// Table 1 slabs, 2 beams (kinds 2 and 4), 3 columns.
int TableOf(std::int32_t kind) { return kind == 2 || kind == 4 ? 2 : kind == 3 ? 3 : 1; }

std::int32_t RecordCount(int table) {
    if (table == 2) return std::min<std::int32_t>(Model.BeamTotal, decltype(Model.BeamTable)::Upper);
    if (table == 3) return std::min<std::int32_t>(Model.ColumnTotal, decltype(Model.ColumnTable)::Upper);
    return std::min<std::int32_t>(Model.FloorCount, decltype(Model.FloorTable)::Upper);
}

std::int32_t MemberNumber(int table, std::int32_t e) {
    if (table == 2) return Model.BeamTable[e].Number;
    if (table == 3) return Model.ColumnTable[e].Number;
    return Model.FloorTable[e].Number;
}

std::int32_t Divisor(int table) {
    const std::int32_t d = table == 2 ? Model.BeamDivisor : table == 3 ? Model.ColumnDivisor : Model.SlabDivisor;
    return d > 0 ? d : 1;
}

// Sorted once per run by the exchange rule; members of equal number (the
// spans of one beam) come in the order its exchanges leave them.
const std::vector<std::int32_t>& SortedOrder(int table) {
    std::vector<std::int32_t>& order = MemberOrder.Sorted[table];
    if (MemberOrder.SortedValid[table]) return order;
    const std::int32_t n = std::max<std::int32_t>(0, RecordCount(table));
    // Slot 0 stays unused so that an index in keys is a record number.
    std::vector<std::int32_t> keys(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t e = 1; e <= n; ++e) keys[static_cast<std::size_t>(e)] = MemberNumber(table, e);
    order = common::ExchangeOrder(keys);
    MemberOrder.SortedValid[table] = true;
    return order;
}

bool Admitted(std::int32_t kind, std::int32_t e) {
    switch (kind) {
        case 2: {
            const model::BeamEntry& b = Model.BeamTable[e];
            return b.V15 == 0 && !FilteredOut(b.MaterialNumber);
        }
        case 4: {
            const model::BeamEntry& b = Model.BeamTable[e];
            if (b.V15 == 0) return false;
            // Must come before the test, which reads the class from the shared Materials state.
            common::SetElementMaterial(b.MaterialNumber);
            if (common::Materials.CurrentSteelClass > 5) return b.V20 != 0;
            return !FilteredOut(b.MaterialNumber);
        }
        case 3: return !FilteredOut(Model.ColumnTable[e].MaterialNumber);
        default: return !FilteredOut(Model.FloorTable[e].V24);
    }
}

}  // namespace

// Index 0 passes in every project; other indices are left out in retrofit projects.
bool FilteredOut(std::int32_t materialIndex) { return materialIndex != 0 && model::RetrofitProject(Model) != 0; }

void ResetStoreyMemberOrder() { MemberOrder = StoreyMemberOrderState{}; }

void BuildStoreyMemberOrder(std::int32_t kind) {
    const int table = TableOf(kind);
    const std::int32_t last = std::min<std::int32_t>(Model.StoreyCount, 99);
    for (std::int32_t s = 1; s <= last; ++s) MemberOrder.StoreyHasMembers[s] = 0;
    const std::int32_t n = RecordCount(table);
    const std::int32_t divisor = Divisor(table);
    // Beam marks are cleared with each build, for kinds 2 and 4 alike.
    if (table == 2)
        for (std::int32_t e = 1; e <= n; ++e) Model.BeamTable[e].PrintMark = 0;
    for (std::int32_t e = 1; e <= n; ++e) {
        const std::int32_t s = MemberNumber(table, e) / divisor;
        // The flag table covers storeys 0 to 99; a number outside would index past it.
        if (s < 0 || s > 99) continue;
        if (Admitted(kind, e)) MemberOrder.StoreyHasMembers[s] = 1;
    }
    const std::vector<std::int32_t>& sorted = SortedOrder(table);
    // A copy, so the closing 0 does not end up in the cached order.
    MemberOrder.MemberPrintOrder.assign(sorted.begin(), sorted.end());
    MemberOrder.MemberPrintOrder.push_back(0);
}

}  // namespace dralip::quantity
