#include "virmon/plan/plan_fields.h"

#include <gtest/gtest.h>

#include <vector>

namespace virmon::planfields {
namespace {

TEST(StoreyOfNumbers, GivesTheStoreyOfEveryNumberInAnyOrder) {
    // Numbers together by storey and out of order, at a storey's first and
    // last numbers, below zero (rounded down) and with no divisor.
    const std::vector<std::int32_t> numbers = {101, 102, 199, 200, 201, 105, 0, -1, -100, -101, 9999, 10000, 101};
    for (const std::int32_t divisor : {100, 1000, 10000, 0, -100}) {
        StoreyOfNumbers storeyOf(divisor);
        for (const std::int32_t n : numbers)
            EXPECT_EQ(storeyOf(n), model::MemberStorey(n, divisor)) << n << " / " << divisor;
    }
}

}  // namespace
}  // namespace virmon::planfields
