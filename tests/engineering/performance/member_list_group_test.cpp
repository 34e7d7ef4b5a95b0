// The list group of a beam-table entry by its panel value.

#include <gtest/gtest.h>

#include "engineering/performance/member_list_group.h"

namespace engineering {
namespace {

TEST(MemberListGroup, PanelsFromOneBeamsAtZeroNeitherBelow) {
    const struct {
        std::int32_t value;
        MemberListGroup group;
    } cases[] = {{-3, MemberListGroup::Neither}, {-1, MemberListGroup::Neither}, {0, MemberListGroup::Beam},
                 {1, MemberListGroup::Panel},    {3, MemberListGroup::Panel}};
    for (const auto& c : cases) EXPECT_EQ(MemberListGroupOf(c.value), c.group) << c.value;
}

}  // namespace
}  // namespace engineering
