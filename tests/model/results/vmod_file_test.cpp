/*
 * Checks the reader of binary mode files that reports success by its return value and fills a
 * caller's object. Bytes builds a file image, TempFolder puts it on disk, and the tests compare
 * the modes, which are numbered from 1.
 */
#include "model/results/vmod_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace model {
namespace {

// Packs the count in 4 bytes, then 8 bytes per value in the order period, participation, mode by
// mode.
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
    VerticalModes m;
    ASSERT_TRUE(ReadVerticalModes(dir.Write("P.VMod", Bytes(2, {0.25, 0.6543, 0.1, 0.2})), m));
    ASSERT_EQ(m.Count(), 2);
    EXPECT_DOUBLE_EQ(m.Period[1], 0.25);
    EXPECT_DOUBLE_EQ(m.Participation[1], 0.6543);
    EXPECT_DOUBLE_EQ(m.Participation[2], 0.2);
    EXPECT_FALSE(ReadVerticalModes(dir.File("none.VMod"), m));
}

// The count is capped by the modes the file holds.
TEST_F(VerticalModesTest, DamagedCountsAreCappedByTheFileSize) {
    VerticalModes m;
    // Three values are 24 bytes, one whole 16-byte mode and half of another, so the count is 1.
    ASSERT_TRUE(ReadVerticalModes(dir.Write("P.VMod", Bytes(2000000000, {0.5, 0.1, 0.3})), m));
    EXPECT_EQ(m.Count(), 1);
    ASSERT_TRUE(ReadVerticalModes(dir.Write("P.VMod", Bytes(-5, {0.5, 0.1})), m));
    EXPECT_EQ(m.Count(), 0);
    // Even a file shorter than its count field is read successfully, with no modes.
    ASSERT_TRUE(ReadVerticalModes(dir.Write("P.VMod", std::string("\x01\x00", 2)), m));
    EXPECT_EQ(m.Count(), 0);
}

}  // namespace
}  // namespace model
