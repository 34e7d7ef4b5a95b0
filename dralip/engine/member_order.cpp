// Member print order: sorting and line following by index, never by scanning
// the tables once per member.

#include "dralip/engine/member_order.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "common/helpers/exchange_order.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "dralip/engine/print_state.h"
#include "model/project/member_number_order.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip {

namespace {

using model::Model;

// Entry 0 is a filler, so that key k sits at index k like the 1-based model tables; n of 0 or less
// gives the filler alone.
template <class Key>
std::vector<std::int32_t> Keys(std::int32_t n, Key key) {
    std::vector<std::int32_t> keys(static_cast<std::size_t>(std::max(0, n)) + 1, 0);
    for (std::int32_t k = 1; k <= n; ++k) keys[static_cast<std::size_t>(k)] = key(k);
    return keys;
}

// Shifts from the 0-based vector to the list that starts at entry 1: order[0] goes to entry 1.
void Store(const std::vector<std::int32_t>& order) {
    for (std::size_t i = 0; i < order.size(); ++i) Engine.MemberOrderList[static_cast<long>(i) + 1] = order[i];
}

std::vector<std::int32_t> Sequence(std::int32_t n) {
    std::vector<std::int32_t> v(static_cast<std::size_t>(std::max(0, n)));
    for (std::int32_t i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = i + 1;
    return v;
}

model::BeamRecord ReadBeam(std::int32_t k) {
    model::BeamRecord r;
    rt::Get(model::BeamFileNo, k, r);
    return r;
}

// Sorts the beams into storeys once, then follows each beam line through the span links of the
// beam records. Beam k of the table is record k of the beam file. A beam whose storey lies outside
// 1..StoreyCount starts no line and enters the order only when a followed link leads to it.
std::vector<std::int32_t> BeamContinuityOrder(std::int32_t n) {
    const std::int32_t storeys = Model.StoreyCount;
    std::vector<std::vector<std::int32_t>> byStorey(static_cast<std::size_t>(std::max(0, storeys)) + 1);
    for (std::int32_t k = 1; k <= n; ++k) {
        const std::int32_t s = model::MemberStorey(Model.BeamTable[k].Number, Model.BeamDivisor);
        if (s >= 1 && s <= storeys) byStorey[static_cast<std::size_t>(s)].push_back(k);
    }
    // One mark per beam keeps it from being listed twice, also when a link leads into another
    // storey.
    std::vector<char> marked(static_cast<std::size_t>(n) + 1, 0);
    std::vector<std::int32_t> order;
    order.reserve(static_cast<std::size_t>(n));
    const auto isPanel = [&](std::int32_t k) { return k >= 1 && k <= n && Model.BeamTable[k].V15 != 0; };
    for (std::int32_t s = 1; s <= storeys; ++s) {
        for (std::int32_t k : byStorey[static_cast<std::size_t>(s)]) {
            model::BeamRecord r = ReadBeam(k);
            // Already taken as the right-hand span of an earlier line.
            if (marked[static_cast<std::size_t>(k)]) continue;
            std::int32_t left = r.Get(model::BeamRecord::PreviousSpan);
            // A left neighbour with a non-zero V15 does not continue the line when this beam has a
            // start column, so the beam counts as a left end.
            if (r.Get(model::BeamRecord::StartColumn) > 0 && left > 0 && isPanel(left)) left = 0;
            // A beam with a left neighbour waits until its line is followed from the left end.
            // With the links 3 to 1 to 2, beams 1 and 2 are passed over, beam 3 starts, and the
            // order is 3, 1, 2.
            if (left > 0) continue;
            marked[static_cast<std::size_t>(k)] = 1;
            order.push_back(k);
            // The walk ends at a link of 0, a link beyond the table or a beam already marked; the
            // last also stops links that run in a circle.
            for (std::int32_t right = r.Get(model::BeamRecord::NextSpan);
                 right > 0 && right <= n && !marked[static_cast<std::size_t>(right)];
                 right = r.Get(model::BeamRecord::NextSpan)) {
                order.push_back(right);
                marked[static_cast<std::size_t>(right)] = 1;
                // The loop step reads NextSpan from r, so r must become the record of the beam
                // just added.
                r = ReadBeam(right);
            }
        }
        // Picks up, in table order, beams that no left end reached, for example those whose links
        // form a closed ring.
        for (std::int32_t k : byStorey[static_cast<std::size_t>(s)])
            if (!marked[static_cast<std::size_t>(k)]) {
                order.push_back(k);
                marked[static_cast<std::size_t>(k)] = 1;
            }
    }
    return order;
}

// Builds each expected number from position and storey and looks it up, instead of searching the
// table. With a divisor of 100 and 3 storeys, position 5 asks for 305, 205 and 105. Columns
// sharing a number follow in table order; a number that matches no position and storey is left
// out.
std::vector<std::int32_t> ColumnContinuityOrder(std::int32_t n) {
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> byNumber;
    for (std::int32_t l = 1; l <= n; ++l) byNumber[Model.ColumnTable[l].Number].push_back(l);
    std::vector<std::int32_t> order;
    const std::int32_t div = Model.ColumnDivisor;
    for (std::int32_t q = 1; q <= Model.NodeCount; ++q)
        for (std::int32_t s = Model.StoreyCount; s >= 1; --s) {
            const auto it = byNumber.find(q + s * div);
            if (it == byNumber.end()) continue;
            order.insert(order.end(), it->second.begin(), it->second.end());
        }
    return order;
}

}  // namespace

// The list is erased first, so no entries of a longer earlier order remain behind the new one.
// Modes 1 and 2 differ only for beams and columns; for walls and slabs any mode but 0 sorts by
// number. A kind that is not beams, columns or walls is handled as slabs.
void BuildMemberOrder(int kind) {
    Engine.MemberOrderList.Erase();
    const int mode = Engine.MemberPrintOrder;
    std::vector<std::int32_t> order;
    switch (kind) {
        case OrderBeams: {
            const std::int32_t n = Model.BeamTotal;
            order = Sequence(n);
            if (mode == 1) order = BeamContinuityOrder(n);
            else if (mode != 0)
                order = common::ExchangeOrderEqualByIndex(Keys(n, [](std::int32_t k) { return Model.BeamTable[k].Number; }));
            break;
        }
        case OrderColumns: {
            const std::int32_t n = Model.ColumnTotal;
            order = Sequence(n);
            if (mode == 0) break;
            order = mode == 2 ? model::ColumnsByNumber() : ColumnContinuityOrder(n);
            break;
        }
        case OrderWalls: {
            const std::int32_t n = model::ResultFiles.PanelRecordCount;
            // Without wall records the list stays erased.
            if (n <= 0) return;
            order = Sequence(n);
            if (mode != 0) order = model::PanelsByBeamNumber(n);
            break;
        }
        default: {
            order = Sequence(Model.FloorCount);
            if (mode != 0)
                order = common::ExchangeOrder(
                    Keys(Model.FloorCount, [](std::int32_t k) { return Model.FloorTable[k].Number; }));
            break;
        }
    }
    Store(order);
}

}  // namespace dralip
