/*
 * Checks how LoadStrokeFont turns a file of pen strokes into the global StrokeFont. Write puts a
 * small font file into a temporary folder, the loader gets the folder's path, and the test reads
 * the record table and the first and last record index per character. Records count from 1, so an
 * index of 0 means that the character has no strokes.
 */
#include "common/helpers/stroke_font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace common {
namespace {

namespace fs = std::filesystem;

class StrokeFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        StrokeFont = StrokeFontState{};
    }
    // Runs before the member dir is destroyed, so files opened through rt::Files are closed while
    // the folder object still exists.
    void TearDown() override {
        StrokeFont = StrokeFontState{};
        rt::Files.CloseAll();
    }
    // Records as (code, x, y), little-endian; `tail` extra bytes at the end.
    void Write(const std::string& name, const std::vector<std::array<int, 3>>& records, int tail = 0) {
        // Binary mode matters on Windows, where text mode would write a byte of value 10 as two
        // bytes and shift the records after it.
        std::ofstream out(dir.File(name), std::ios::binary);
        for (const auto& r : records)
            for (int v : r) {
                // Going through 16 bits gives the two's complement pattern: -65 becomes 0xFFBF,
                // written as BF and then FF.
                const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
                out.put(static_cast<char>(u & 0xFF));
                out.put(static_cast<char>(u >> 8));
            }
        for (int k = 0; k < tail; ++k) out.put('\x7F');
    }
    testing_support::TempFolder dir;
};

// A range only spans a character's first to last record: 1 to 5 for 'A' also covers records 3 and
// 4, which belong to 'B'.
TEST_F(StrokeFontTest, GlyphRangesFromTheRecords) {
    // 'A' (65): records 1, 2 and 5; 'B' (66) interleaved at 3, 4; a second
    // run of 'A' later; a negative code is the same character with the pen up.
    Write("romans.fon", {{-65, 0, 0}, {65, 100, 200}, {-66, 5, 5}, {66, -3, 4}, {65, 7, -8}, {-32, 900, 0}},
          3);
    LoadStrokeFont(dir.Path());
    EXPECT_EQ(StrokeFont.StrokeRecordCount, 6);  // 6 x 6 + 3 bytes: 6 records
    EXPECT_EQ(StrokeFont.GlyphFirst[65], 1);
    EXPECT_EQ(StrokeFont.GlyphLast[65], 5);
    EXPECT_EQ(StrokeFont.GlyphFirst[66], 3);
    EXPECT_EQ(StrokeFont.GlyphLast[66], 4);
    EXPECT_EQ(StrokeFont.GlyphFirst[32], 6);
    EXPECT_EQ(StrokeFont.GlyphFirst[67], 0);
    EXPECT_EQ(StrokeFont.StrokeFontRecords[2].StepY, 200);
    EXPECT_EQ(StrokeFont.StrokeFontRecords[4].StepX, -3);
    EXPECT_EQ(StrokeFont.StrokeFontRecords[5].StepY, -8);
}

TEST_F(StrokeFontTest, MissingFileAndOutOfRangeCodes) {
    LoadStrokeFont(dir.Path());
    EXPECT_EQ(StrokeFont.StrokeRecordCount, 0);
    EXPECT_EQ(StrokeFont.GlyphFirst[65], 0);

    // Codes outside 0 to 255 still count as records but must not reach the glyph tables. Cut down
    // to a byte, -32768 would land at 0 and 300 at 44, which the loop below would notice.
    Write("ROMANS.FON", {{-32768, 1, 1}, {300, 2, 2}, {65, 3, 3}});
    LoadStrokeFont(dir.Path());
    EXPECT_EQ(StrokeFont.StrokeRecordCount, 3);
    EXPECT_EQ(StrokeFont.GlyphFirst[65], 3);
    for (int c = 0; c <= 255; ++c)
        if (c != 65) {
            EXPECT_EQ(StrokeFont.GlyphFirst[c], 0) << c;
        }
}

TEST_F(StrokeFontTest, ReadingStopsAtTheTableLimit) {
    // Ten records more than the table holds; the surplus must be left unread, with the last index
    // at the limit.
    std::vector<std::array<int, 3>> records(StrokeFontMaxRecords + 10, {70, 1, 1});
    Write("ROMANS.FON", records);
    LoadStrokeFont(dir.Path());
    EXPECT_EQ(StrokeFont.StrokeRecordCount, StrokeFontMaxRecords);
    EXPECT_EQ(StrokeFont.GlyphLast[70], StrokeFontMaxRecords);
}

TEST_F(StrokeFontTest, TheGeneratedProgramFolderFontLoads) {
    const fs::path bin = fs::path(ZOV_BINARY_DIR) / "bin";
    // The skip leaves the test at once, so a build folder without the font does not count as a
    // failure.
    if (!fs::exists(bin / "ROMANS.FON")) GTEST_SKIP() << "no ROMANS.FON in " << bin << " (run the demo first)";
    LoadStrokeFont(bin.string());
    EXPECT_GT(StrokeFont.StrokeRecordCount, 100);
    for (int c = 'A'; c <= 'Z'; ++c) EXPECT_GT(StrokeFont.GlyphFirst[c], 0) << char(c);
    EXPECT_GT(StrokeFont.GlyphFirst[0xDE], 0);  // Ş of code page 1254
}

}  // namespace
}  // namespace common
