#pragma once
// The bar lines of ".PMX" (file number 14) by member: the record numbers of
// each member's lines in file order, found through an index built with one
// pass over the file instead of a pass per member. The index is built on
// first use and again when another file is open or its record count changes;
// whoever rewrites member numbers in the file calls InvalidatePmxIndex.

#include <cstdint>
#include <vector>

namespace model {

// The record numbers (from 1, ascending) of the member's bar lines.
const std::vector<std::int32_t>& PmxRecordsOf(std::int32_t member);

void InvalidatePmxIndex();

}  // namespace model
