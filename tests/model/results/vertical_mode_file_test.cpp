#include "model/results/vertical_mode_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace model {
namespace {

std::string Bytes(std::int32_t n, std::initializer_list<double> values) {
    std::string s(4, '\0');
    std::memcpy(s.data(), &n, 4);
    for (double v : values) {
        char b[8];
        std::memcpy(b, &v, 8);
        s.append(b, 8);
    }
    return s;
}

class VerticalModesTest : public ::testing::Test {
protected:
    void TearDown() override { rt::Files.CloseAll(); }
    testing_support::TempFolder dir;
};

TEST_F(VerticalModesTest, ReadsPeriodsAndParticipations) {
    VerticalModes m = ReadVerticalModeFile(dir.Write("P.VMod", Bytes(2, {0.25, 0.6543, 0.1, 0.2})));
    ASSERT_TRUE(m.Present);
    ASSERT_EQ(m.Count(), 2);
    EXPECT_DOUBLE_EQ(m.Period[1], 0.25);
    EXPECT_DOUBLE_EQ(m.Participation[1], 0.6543);
    EXPECT_DOUBLE_EQ(m.Participation[2], 0.2);
    EXPECT_FALSE(ReadVerticalModeFile(dir.File("none.VMod")).Present);
}

// The count is kept as the file gives it (at most 1111, a negative one is
// none); modes past the end of a short file read as 0: a count of 10 over
// two records gives modes 1 and 2 and eight modes of 0.
TEST_F(VerticalModesTest, AShortFileKeepsItsCount) {
    VerticalModes m = ReadVerticalModeFile(dir.Write("P.VMod", Bytes(10, {0.5, 0.1, 0.25, 0.3})));
    ASSERT_EQ(m.Count(), 10);
    EXPECT_DOUBLE_EQ(m.Period[2], 0.25);
    EXPECT_DOUBLE_EQ(m.Participation[2], 0.3);
    for (int i = 3; i <= 10; ++i) EXPECT_EQ(m.Period[static_cast<std::size_t>(i)], 0) << i;
    const struct {
        std::string bytes;
        long count;
    } cases[] = {
        {Bytes(2000000000, {0.5, 0.1, 0.3}), 1111},
        {Bytes(-5, {0.5, 0.1}), 0},
        {std::string("\x01\x00", 2), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadVerticalModeFile(dir.Write("P.VMod", c.bytes)).Count(), c.count);
}

}  // namespace
}  // namespace model
