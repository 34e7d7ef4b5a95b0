/*
 * Fills the slab link table from the slab result file and derives from it the reverse lists that
 * tell which slabs name a given slab. LoadSlabLinks ends by rebuilding those lists; code that
 * changes Neighbour by other means has to call RefreshSlabNamers itself, or the lists go stale.
 */
#include "engineering/design/slab_links.h"

#include <algorithm>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace engineering {

SlabLinkState SlabLinks;

namespace {

std::int32_t SlabCount() { return std::clamp<std::int32_t>(model::Model.FloorCount, 0, 15001); }

}  // namespace

void LoadSlabLinks() {
    using F = model::SlabResultRecord;
    const std::int32_t n = SlabCount();
    const bool open = rt::Files.IsOpen(model::SlabResultFileNo);
    // Only whole records count, and slabs past the last one keep zero links instead of being read
    // beyond the end.
    const long long stored = open ? rt::Files.LOF(model::SlabResultFileNo) / 200 : 0;
    F r;
    for (std::int32_t i = 1; i <= n; ++i) {
        SlabLinkEntry& e = SlabLinks.Slabs[i];
        // The group fields do not come from this record, so they are carried over the reset.
        const std::int16_t group = e.GroupNumber;
        const std::uint8_t groupCase = e.GroupCase;
        e = SlabLinkEntry{};
        e.GroupNumber = group;
        e.GroupCase = groupCase;
        if (i > stored) continue;
        rt::Get(model::SlabResultFileNo, i, r);
        for (int k = 0; k < 4; ++k) {
            const std::int32_t neighbour = r.Get(F::EdgeNeighbourSlab(k + 1));
            // A link outside the slab table is a damaged record: no neighbour.
            e.Neighbour[k] = neighbour >= 0 && neighbour <= n ? neighbour : 0;
            e.Support[k] = r.Get(F::EdgeSupportMember(k + 1));
            e.EdgeValue[k] = r.Get(F::EdgeValue(k + 1));
        }
    }
    RefreshSlabNamers();
}

void RefreshSlabNamers() {
    const std::int32_t n = SlabCount();
    auto& namers = SlabLinks.Namers;
    // One slot more than the count lets a slab number index its list directly; slot 0 stays empty.
    namers.assign(static_cast<std::size_t>(n) + 1, {});
    for (std::int32_t i = 1; i <= n; ++i) {
        const SlabLinkEntry& e = SlabLinks.Slabs[i];
        for (int k = 0; k < 4; ++k) {
            const std::int32_t s = e.Neighbour[k];
            if (s < 1 || s > n) continue;
            auto& list = namers[static_cast<std::size_t>(s)];
            // The four edges of i are handled in a row, so checking the last entry is enough to
            // keep duplicates out.
            if (list.empty() || list.back() != i) list.push_back(i);
        }
    }
}

}  // namespace engineering
