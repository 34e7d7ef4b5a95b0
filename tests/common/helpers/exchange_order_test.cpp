// The exchange rule's order: ascending keys, and the order of equal keys as
// the pairwise exchanges leave it.

#include <gtest/gtest.h>

#include <vector>

#include "common/helpers/exchange_order.h"

namespace common {
namespace {

struct Case {
    const char* name;
    std::vector<std::int32_t> keys;  // keys of the entries 1..n
    std::vector<std::int32_t> order;
    std::vector<std::int32_t> equalByIndex;
};

// (5, 5, 3): i = 1 takes entry 3 at j = 3 and entry 1 goes to place 3:
// 3, 2, 1. (2, 1, 2, 1): i = 1, j = 2 swaps (entries 2, 1, 3, 4); i = 2,
// j = 4 swaps the 2 of entry 1 with the 1 of entry 4 (2, 4, 3, 1); i = 3
// finds 2 = 2: 2, 4, 3, 1, where equal keys in index order are 2, 4, 1, 3.
const Case Cases[] = {
    {"no entries", {}, {}, {}},
    {"one entry", {0, 7}, {1}, {1}},
    {"distinct keys", {0, 30, 10, 20}, {2, 3, 1}, {2, 3, 1}},
    {"equal first keys pass a smaller last", {0, 5, 5, 3}, {3, 2, 1}, {3, 1, 2}},
    {"two pairs", {0, 2, 1, 2, 1}, {2, 4, 3, 1}, {2, 4, 1, 3}},
    {"already ascending with equals", {0, 1, 1, 2}, {1, 2, 3}, {1, 2, 3}},
};

TEST(ExchangeOrder, TableOfCases) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::int32_t> keys = c.keys;
        if (keys.empty()) keys.push_back(0);
        EXPECT_EQ(ExchangeOrder(keys), c.order);
        EXPECT_EQ(ExchangeOrderEqualByIndex(keys), c.equalByIndex);
    }
}

// The rule itself, run literally, on keys with many equals: the quick path
// for distinct keys and the exchange agree with it.
TEST(ExchangeOrder, AgreesWithTheLiteralRuleOnManyEqualKeys) {
    for (const std::int32_t spread : {3, 50, 100000}) {
        SCOPED_TRACE(spread);
        std::vector<std::int32_t> keys(301, 0);
        for (std::size_t i = 1; i < keys.size(); ++i)
            keys[i] = static_cast<std::int32_t>((i * 7919u + 13u) % static_cast<std::size_t>(spread));
        std::vector<std::int32_t> k(keys.begin() + 1, keys.end()), order(300);
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::int32_t>(i) + 1;
        for (std::size_t i = 0; i + 1 < k.size(); ++i)
            for (std::size_t j = i + 1; j < k.size(); ++j)
                if (k[j] < k[i]) {
                    std::swap(k[i], k[j]);
                    std::swap(order[i], order[j]);
                }
        EXPECT_EQ(ExchangeOrder(keys), order);
    }
}

}  // namespace
}  // namespace common
