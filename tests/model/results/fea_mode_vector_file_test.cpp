#include "model/results/fea_mode_vector_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace model {
namespace {

// Two joints and three modes: 6 blocks of 3 values (12 bytes) a joint, 144
// bytes in all. The k-th value of the file (k = 1..36) is k, so joint j,
// component c, mode m holds ((j - 1) * 6 + c - 1) * 3 + m.
std::string VectorBytes(std::size_t size) {
    std::string s(144, '\0');
    for (int k = 1; k <= 36; ++k) {
        const float v = static_cast<float>(k);
        std::memcpy(s.data() + 4 * (k - 1), &v, 4);
    }
    return s.substr(0, size);
}

class FeaModeVectorFileTest : public ::testing::Test {
protected:
    void TearDown() override { rt::Files.CloseAll(); }
    testing_support::TempFolder dir;
    FeaModeVectorTable t;
};

// Read block by block (the whole-read size set to 0 here, as a file of
// 32,500,000 bytes or more is read), a file cut short keeps every block
// before its short block and the values of the short block that arrived.
TEST_F(FeaModeVectorFileTest, ABlockByBlockReadKeepsTheBlocksBeforeTheShortOne) {
    struct Case {
        std::size_t size;
        FeaVectorRead result;
        std::size_t heldJoints;  // joints 1.. the table holds
        float j2c2m3, j2c3m1, j2c3m2, j1c6m3;
    } cases[] = {
        // Whole: joint 2, component 2, mode 3 is value (6 + 1) * 3 + 3 = 24;
        // component 3, modes 1 and 2 are 25, 26; joint 1's last is 18.
        {144, FeaVectorRead::Read, 2, 24, 25, 26, 18},
        // 100 bytes, 25 values: blocks 1 to 8 whole (96 bytes), block 9
        // (joint 2, component 3) gets 4 bytes, value 25; its mode 2 stays 0.
        {100, FeaVectorRead::Damaged, 2, 24, 25, 0, 18},
        // 72 bytes: joint 1 whole; the block of joint 2, component 1 gets
        // nothing, and the table ends at joint 1.
        {72, FeaVectorRead::Damaged, 1, 0, 0, 0, 18},
        // Empty: the first block is short, no joint is held.
        {0, FeaVectorRead::Damaged, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string path = dir.Write("B.FeaVec", VectorBytes(c.size));
        EXPECT_EQ(ReadFeaModeVectorFile(path, 2, 3, t, 0), c.result);
        EXPECT_EQ(t.JointCount, 2);
        EXPECT_EQ(t.ModeCount, 3);
        EXPECT_EQ(t.Values.size(), (c.heldJoints + 1) * 6 * 4);
        EXPECT_EQ(t.At(2, 2, 3), c.j2c2m3);
        EXPECT_EQ(t.At(2, 3, 1), c.j2c3m1);
        EXPECT_EQ(t.At(2, 3, 2), c.j2c3m2);
        EXPECT_EQ(t.At(1, 6, 3), c.j1c6m3);
        EXPECT_EQ(t.At(1, 1, 0), 0.0f);  // mode 0 stays 0
        EXPECT_EQ(t.At(2, 6, 3), c.result == FeaVectorRead::Read ? 36.0f : 0.0f);
    }
    // Below the whole-read size the same 100 bytes are read whole: no short
    // block, the values past the end are 0 and the table holds every joint.
    EXPECT_EQ(ReadFeaModeVectorFile(dir.Write("W.FeaVec", VectorBytes(100)), 2, 3, t), FeaVectorRead::Read);
    EXPECT_EQ(t.Values.size(), 3u * 6 * 4);
    EXPECT_EQ(t.At(2, 3, 1), 25.0f);
    EXPECT_EQ(t.At(2, 3, 2), 0.0f);
}

}  // namespace
}  // namespace model
