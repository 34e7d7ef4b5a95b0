#pragma once
// The member orders of the tables and chapters: entries 1..n by a key, in
// the order the exchange rule gives. For i from 1 to n - 1 and j from i + 1
// to n, entries i and j (with their keys) swap when key j is smaller than
// key i. The keys come out ascending; equal keys do not keep their index
// order (keys 5, 5, 3 give the entries 3, 2, 1).

#include <cstdint>
#include <vector>

namespace common {

// keys[1..n] are the keys of the entries 1..n (keys[0] is not used); the
// result holds the n entries in order.
std::vector<std::int32_t> ExchangeOrder(const std::vector<std::int32_t>& keys);

// The same order with equal keys put back in rising index order (a second
// exchange pass over the pairs of equal keys).
std::vector<std::int32_t> ExchangeOrderEqualByIndex(const std::vector<std::int32_t>& keys);

}  // namespace common
