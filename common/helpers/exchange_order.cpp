#include "common/helpers/exchange_order.h"

#include <algorithm>
#include <cstddef>

namespace common {

namespace {

std::vector<std::int32_t> Entries(std::size_t n) {
    std::vector<std::int32_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::int32_t>(i) + 1;
    return order;
}

// True when no two of keys[1..n] are equal.
bool AllDistinct(const std::vector<std::int32_t>& keys) {
    std::vector<std::int32_t> sorted(keys.begin() + 1, keys.end());
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

}  // namespace

std::vector<std::int32_t> ExchangeOrder(const std::vector<std::int32_t>& keys) {
    if (keys.size() < 2) return {};
    const std::size_t n = keys.size() - 1;
    std::vector<std::int32_t> order = Entries(n);
    // With every key distinct any sort gives the same order; the exchange
    // itself is run only where equal keys make its order differ.
    if (AllDistinct(keys)) {
        std::sort(order.begin(), order.end(), [&keys](std::int32_t a, std::int32_t b) {
            return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
        });
        return order;
    }
    std::vector<std::int32_t> k(keys.begin() + 1, keys.end());
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (k[j] < k[i]) {
                std::swap(k[i], k[j]);
                std::swap(order[i], order[j]);
            }
        }
    }
    return order;
}

std::vector<std::int32_t> ExchangeOrderEqualByIndex(const std::vector<std::int32_t>& keys) {
    if (keys.size() < 2) return {};
    // Ascending keys with equal keys in index order: a stable sort.
    std::vector<std::int32_t> order = Entries(keys.size() - 1);
    std::stable_sort(order.begin(), order.end(), [&keys](std::int32_t a, std::int32_t b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
    return order;
}

}  // namespace common
