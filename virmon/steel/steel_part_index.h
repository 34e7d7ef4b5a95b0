#pragma once
// Which end parts and bolts belong to which owner: the end-part and bolt
// tables grouped by owner code once, so that each member end looks up its
// own entries instead of passing over the whole tables.
//
// Built when first asked for and again by PrepareSteelPartIndex, which the
// scene build calls before any list (the tables change only when a project
// is read). Tests reset it with `SteelPartIndex = SteelPartIndexState{}`.

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace virmon {

struct SteelPartIndexState {
    bool Built = false;
    std::int32_t PartCount = 0, BoltCount = 0;  // the table counts it was built for
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> PartsByOwner;  // ascending numbers
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> BoltsByOwner;
};

extern SteelPartIndexState SteelPartIndex;

void PrepareSteelPartIndex();

// The numbers of the end parts and of the bolts of an owner code, ascending.
const std::vector<std::int32_t>& PartsOwnedBy(std::int32_t owner);
const std::vector<std::int32_t>& BoltsOwnedBy(std::int32_t owner);

// The end parts of `owner` at end `end` from number `first` on, in number
// order, at most `limit` of them.
std::vector<std::int32_t> EndPartsAt(std::int32_t owner, std::int32_t end, std::int32_t first, std::size_t limit);

}  // namespace virmon
