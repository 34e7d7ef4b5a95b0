/*
 * Groups end parts and bolts by owner code, so that a lookup costs one map access instead of a
 * pass over the table. Lookups first check the index against the current table counts and rebuild
 * it when they differ. A rebuild replaces both maps, which ends the life of references handed out
 * earlier.
 */
#include "virmon/steel/steel_part_index.h"

#include <algorithm>
#include <utility>

#include "virmon/steel/steel_records.h"

namespace virmon {

SteelPartIndexState SteelPartIndex;

namespace {

const std::vector<std::int32_t>& Find(const std::unordered_map<std::int32_t, std::vector<std::int32_t>>& map,
                                      std::int32_t owner) {
    // An unknown owner gets this one lasting empty list, so the returned reference stays valid and
    // the map does not grow.
    static const std::vector<std::int32_t> none;
    const auto it = map.find(owner);
    return it == map.end() ? none : it->second;
}

void EnsureBuilt() {
    const SteelPartIndexState& s = SteelPartIndex;
    // Compares counts alone: entries changed without a change of count need a call to
    // PrepareSteelPartIndex.
    if (!s.Built || s.PartCount != EndPartCount() || s.BoltCount != BoltCount()) PrepareSteelPartIndex();
}

}  // namespace

void PrepareSteelPartIndex() {
    SteelPartIndexState s;
    s.Built = true;
    s.PartCount = EndPartCount();
    s.BoltCount = BoltCount();
    // Counting k upwards leaves each list sorted, as the binary search in EndPartsAt requires.
    for (std::int32_t k = 1; k <= s.PartCount; ++k) s.PartsByOwner[EndPart(k).OwnerCode()].push_back(k);
    for (std::int32_t k = 1; k <= s.BoltCount; ++k) s.BoltsByOwner[Bolt(k).OwnerCode()].push_back(k);
    SteelPartIndex = std::move(s);
}

const std::vector<std::int32_t>& PartsOwnedBy(std::int32_t owner) {
    EnsureBuilt();
    return Find(SteelPartIndex.PartsByOwner, owner);
}

const std::vector<std::int32_t>& BoltsOwnedBy(std::int32_t owner) {
    EnsureBuilt();
    return Find(SteelPartIndex.BoltsByOwner, owner);
}

std::vector<std::int32_t> EndPartsAt(std::int32_t owner, std::int32_t end, std::int32_t first, std::size_t limit) {
    std::vector<std::int32_t> out;
    const std::vector<std::int32_t>& parts = PartsOwnedBy(owner);
    // With parts 3, 7, 9, 12 and `first` 8, the search starts at 9. Only parts at the wanted end
    // count towards `limit`.
    for (auto it = std::lower_bound(parts.begin(), parts.end(), first); it != parts.end() && out.size() < limit; ++it)
        if (EndPart(*it).PartEnd() == end) out.push_back(*it);
    return out;
}

}  // namespace virmon
