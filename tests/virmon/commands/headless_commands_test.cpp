/*
 * Checks that ParseHeadlessCommands splits a text at blanks and commas into command numbers and
 * m:kind:number member items, keeping their order and handing back unusable words through the
 * rejected list.
 */
#include "virmon/commands/headless_commands.h"

#include <gtest/gtest.h>

namespace virmon {
namespace {

TEST(HeadlessCommandsTest, CommandsAndMemberItemsAreReadInOrder) {
    std::vector<std::string> rejected;
    const auto items = ParseHeadlessCommands("  m:3:12 31,63 0 94 m:2:1 ", &rejected);
    ASSERT_EQ(items.size(), 6u);
    EXPECT_TRUE(items[0].IsMember);
    EXPECT_EQ(items[0].MemberKind, 3);
    EXPECT_EQ(items[0].MemberNumber, 12);
    EXPECT_EQ(items[1].Command, 31);
    EXPECT_EQ(items[2].Command, 63);
    EXPECT_EQ(items[3].Command, 0);
    EXPECT_EQ(items[4].Command, 94);
    EXPECT_TRUE(items[5].IsMember);
    EXPECT_TRUE(rejected.empty());
}

TEST(HeadlessCommandsTest, WordsThatAreNoCommandAreNamedAndSkipped) {
    // The words sit just outside what is accepted: 95 follows the valid 94, zero fails as kind or
    // number, and the last overflows 64 bits. The 41 behind each shows that parsing goes on.
    const char* bad[] = {"95", "-1", "3x", "m:3", "m:0:4", "m:3:0", "m:16:1", "m:3:1:2", "x", "99999999999999999999"};
    for (const char* word : bad) {
        std::vector<std::string> rejected;
        const auto items = ParseHeadlessCommands(std::string(word) + " 41", &rejected);
        ASSERT_EQ(items.size(), 1u) << word;
        EXPECT_EQ(items[0].Command, 41);
        ASSERT_EQ(rejected.size(), 1u) << word;
        EXPECT_EQ(rejected[0], word);
    }
}

}  // namespace
}  // namespace virmon
