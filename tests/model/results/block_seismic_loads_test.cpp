#include "model/results/block_seismic_loads.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "model/passes/seismic_pass.h"
#include "model/results/seismic_results.h"
#include "model/results/result_files.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"

namespace model {
namespace {

const std::string Golden = std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/fea/";

class BlockSeismicLoadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FeaBlocks = FeaBlockState{};
        SeismicResults = SeismicResultsState{};
        DiaphragmBlocks = DiaphragmBlockState{};
        common::NumberText = common::NumberTextState{};
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
    }
    void TearDown() override { rt::Files.CloseAll(); }

    // The demo's finite-element run read as the start-up reads it: the
    // seismic rows, the member records and the block pass.
    BlockReportInputs Open(std::vector<std::string> extra) {
        extra.insert(extra.begin(), "--fea-model");
        EXPECT_TRUE(testing_support::OpenDemoProject(dir, extra));
        ReadSeismicResults();
        ResultFiles = ResultFileState{};
        OpenSlabAndLoadFiles(Paths.ProjectBasePath);
        EXPECT_EQ(OpenBeamAndColumnFiles(Paths.ProjectBasePath), ResultLengthStatus::Ok);
        OpenPanelFiles(Paths.ProjectBasePath);
        OpenDesignFiles(Paths.ProjectBasePath);
        DiaphragmBlockPass();
        return BlockReportInputsOfProject();
    }
    std::string Report(const BlockReportInputs& in) {
        EXPECT_TRUE(ReportBlockSeismicLoads(in));
        return testing_support::ReadFile(in.BasePath + ".FeaBlk");
    }
    testing_support::TempFolder dir;
};

TEST_F(BlockSeismicLoadsTest, OneBlockInTonnes) {
    const BlockReportInputs in = Open({"--storeys", "3"});
    EXPECT_FALSE(in.ForceInKn);
    SeismicResults.DesignForceXSingle[3] = -1;  // the analysis file's copy
    const std::string text = Report(in);
    testing_support::ExpectGoldenFile(Golden + "block_loads_one_t.FeaBlk.txt", text);
    EXPECT_EQ(text.find("SEISMIC LOADS OF BLOCKS"), std::string::npos);
    EXPECT_EQ(FeaBlocks.BlockCount, 1);
    // 1.1 x 0.95 X exceeds the first X value, 1.1 x 0.85 Y does not.
    EXPECT_EQ(FeaBlocks.SeismicFlagWord, 1);
    // The storey tables take the blocks' storey forces, row r storey r.
    EXPECT_EQ(common::NumberText.SeismicStoreyCount, 3);
    EXPECT_GT(SeismicResults.CodeForceX[3], 0);
    EXPECT_NEAR(SeismicResults.ModalForceX[3], 0.9 * SeismicResults.CodeForceX[3], 1e-4);
    EXPECT_GT(FeaBlocks.FeaBlockPeriod[1][1], 0);
    // The single-precision copies follow the blocks' forces.
    ASSERT_GE(SeismicResults.DiaphragmCount, 3);
    EXPECT_EQ(SeismicResults.DesignForceXSingle[3], static_cast<float>(SeismicResults.DesignForceX[3]));
    EXPECT_GT(SeismicResults.DesignForceXSingle[3], 0);
}

TEST_F(BlockSeismicLoadsTest, OneBlockInKilonewtonsAndTurkish) {
    BlockReportInputs in = Open({"--storeys", "3"});
    const std::string tonnes = Report(in);
    in.ForceInKn = true;
    common::Language.EnglishFlag = 0;
    const std::string text = Report(in);
    testing_support::ExpectGoldenFile(Golden + "block_loads_one_kn_tr.FeaBlk.txt", text);
    EXPECT_NE(text.find(" YAPI DEPREM YÜKLERİ (kN)"), std::string::npos);
    EXPECT_NE(text.find("  X Yapı peryod="), std::string::npos);
    EXPECT_EQ(text.find("Blok "), std::string::npos);
    EXPECT_EQ(FeaBlocks.UnitSuffix, " (kN)");
    EXPECT_EQ(FeaBlocks.ForceFactor, 10.0f);
}

TEST_F(BlockSeismicLoadsTest, TwoBlocksOverACommonStorey) {
    const BlockReportInputs in = Open({"--storeys", "3", "--bays-x", "4", "--two-blocks"});
    const std::string text = Report(in);
    testing_support::ExpectGoldenFile(Golden + "block_loads_two_t.FeaBlk.txt", text);
    EXPECT_EQ(text.rfind(" SEISMIC LOADS OF BLOCKS", 0), 0u);
    EXPECT_NE(text.find(" 2. BLOCK SEISMIC LOADS (t)"), std::string::npos);
    EXPECT_NE(text.find("Bottom common block"), std::string::npos);
    EXPECT_EQ(FeaBlocks.BlockCount, 2);
    EXPECT_GT(FeaBlocks.FeaBlockPeriod[2][1], FeaBlocks.FeaBlockPeriod[1][1]);
}

TEST_F(BlockSeismicLoadsTest, SeveralBlocksCountAsOneUnderTheBlockOption) {
    BlockReportInputs in = Open({"--storeys", "3", "--bays-x", "4", "--two-blocks"});
    in.BlockOption = 0;
    in.FeaResultFlag = 1;
    in.FeaOptionFlag = 1;
    ReportBlockSeismicLoads(in);
    EXPECT_EQ(FeaBlocks.BlockCount, 1);
    in.BlockOption = 1;
    ReportBlockSeismicLoads(in);
    EXPECT_EQ(FeaBlocks.BlockCount, 2);
}

// The header values and the block count reach the seismic results the
// report reads: a hand-made header of first X 100, first Y 50, second X 80,
// second Y 50 is kept as 100, 80, 50, 50 (first and second X, then Y); the
// two towers under the block option count as one building block, else two.
TEST_F(BlockSeismicLoadsTest, TheHeaderValuesAndTheBlockCountReachTheSeismicResults) {
    BlockReportInputs in = Open({"--storeys", "3", "--bays-x", "4", "--two-blocks"});
    const std::string file = in.BasePath + ".WrkRep";
    std::string bytes = testing_support::ReadFile(file);
    ASSERT_GE(bytes.size(), 21u);
    const float header[4] = {100, 50, 80, 50};
    std::memcpy(&bytes[4], header, sizeof header);
    testing_support::WriteFile(file, bytes);
    DiaphragmBlocks.BlockCount = 7;
    in.BlockOption = 0;
    in.FeaResultFlag = 1;
    in.FeaOptionFlag = 1;
    ASSERT_TRUE(ReportBlockSeismicLoads(in));
    const float kept[5] = {0, 100, 80, 50, 50};
    for (int k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(SeismicResults.BasementValues[k], kept[k]) << k;
    EXPECT_EQ(DiaphragmBlocks.BlockCount, 1);
    in.BlockOption = 1;
    ASSERT_TRUE(ReportBlockSeismicLoads(in));
    EXPECT_EQ(DiaphragmBlocks.BlockCount, 2);
}

// A hand-made ".WrkRep" of blocks with their storeys' codes.
struct Entry {
    std::int32_t storey, code;
    float forces[8];
};
std::string WrkRep(const std::vector<std::vector<Entry>>& blocks, float header[4]) {
    std::string s;
    const auto put = [&s](const auto v) { s.append(reinterpret_cast<const char*>(&v), sizeof(v)); };
    put(std::int32_t{0});
    for (int k = 0; k < 4; ++k) put(header[k]);
    put(static_cast<std::int32_t>(blocks.size()));
    for (const auto& b : blocks) {
        put(static_cast<std::int32_t>(b.size()));
        for (float v : {0.5f, 0.6f, 10.0f, 12.0f, 4.0f, 4.0f}) put(v);
        for (const Entry& e : b) {
            put(e.storey);
            put(e.code);
            for (float v : e.forces) put(v);
        }
    }
    return s;
}

TEST_F(BlockSeismicLoadsTest, OwnStoreyBlocksSharedStoreysAndFlagWord) {
    BlockReportInputs in;
    in.BasePath = dir.File("H");
    in.StoreyCount = 3;
    in.BlockOption = 1;
    float header[4] = {100, 50, 80, 50};  // X: 88 <= 100; Y: 55 > 50
    const Entry common1{1, 1, {1, 1, 1, 1, 1, 1, 0, 0}};
    const Entry none2{2, 0, {2, 2, 2, 2, 2, 2, 0, 0}};
    const Entry own3{3, 2, {3, 3, 3, 3, 3, 3, 0, 0}};
    const Entry high{9, 2, {4, 4, 4, 4, 4, 4, 0, 0}};  // above the storey count: the top storey
    // Three blocks of which only the first two hold storeys of their own.
    dir.Write("H.WrkRep", WrkRep({{common1, none2, own3}, {common1, none2, high}, {common1, none2}}, header));
    ASSERT_TRUE(ReportBlockSeismicLoads(in));
    EXPECT_EQ(FeaBlocks.BlockCount, 2);
    EXPECT_EQ(FeaBlocks.SeismicFlagWord, 2);
    const std::string text = FeaBlocks.ReportText;
    // Storey 2, left out by every block, becomes each block's own: no label;
    // storey 1, shared, carries it.
    const std::size_t row2 = text.find("¡ 2        ¡");
    ASSERT_NE(row2, std::string::npos);
    const std::string line2 = text.substr(row2, text.find('\n', row2) - row2);
    EXPECT_EQ(line2.find("Bottom"), std::string::npos);
    EXPECT_NE(text.substr(text.find('\n', row2) + 1, 5), "  Bot");
    // The label closes the storey's own row: "... ¡" then "  Bottom common block".
    const std::size_t row1 = text.find("¡ 1        ¡");
    const std::size_t end1 = text.find('\n', row1);
    const std::string line1 = text.substr(row1, end1 - row1);
    ASSERT_GE(line1.size(), 22u);
    EXPECT_EQ(line1.substr(line1.size() - 22), "¡  Bottom common block");
    EXPECT_NE(text.substr(end1 + 1, 5), "  Bot");
    EXPECT_EQ(text.find(" 3. BLOCK"), std::string::npos);
}

// Two towers over a shared first storey: the rows are renumbered (row 1
// storey 1 of the first block, rows 2 and 3 storey 2 of each tower). The
// second tower's first storey gets no row of its own, so its further values
// do not land in the first block's row 1.
TEST_F(BlockSeismicLoadsTest, RenumberedRowsKeepEachBlocksFurtherValuesInItsOwnRow) {
    BlockReportInputs in;
    in.BasePath = dir.File("R");
    in.StoreyCount = 2;
    in.BlockOption = 1;
    SeismicResults.AnalysisStoreyCount = 3;
    const int storeyOfRow[4] = {0, 1, 2, 2}, blockOfRow[4] = {0, 0, 1, 2};
    for (int r = 1; r <= 3; ++r) {
        common::NumberText.SeismicRowStorey[r] = storeyOfRow[r];
        DiaphragmBlocks.BlockOf[r] = blockOfRow[r];
    }
    float header[4] = {1, 1, 1, 1};
    const Entry shared1{1, 1, {10, 20, 11, 21, 12, 22, 1, 2}};
    const Entry tower1{2, 2, {30, 40, 31, 41, 32, 42, 3, 4}};
    const Entry shared2{1, 1, {50, 60, 51, 61, 52, 62, 7, 8}};
    const Entry tower2{2, 2, {70, 80, 71, 81, 72, 82, 5, 6}};
    dir.Write("R.WrkRep", WrkRep({{shared1, tower1}, {shared2, tower2}}, header));
    ASSERT_TRUE(ReportBlockSeismicLoads(in));
    ASSERT_EQ(FeaBlocks.BlockCount, 2);
    EXPECT_EQ(common::NumberText.SeismicStoreyCount, 3);
    // Rows of the storey tables: the first block wins row 1.
    EXPECT_EQ(SeismicResults.ModalForceX[1], 11);
    EXPECT_EQ(SeismicResults.ModalForceX[2], 31);
    EXPECT_EQ(SeismicResults.ModalForceX[3], 71);
    EXPECT_EQ(FeaBlocks.FurtherX[1], 1);
    EXPECT_EQ(FeaBlocks.FurtherY[1], 2);
    EXPECT_EQ(FeaBlocks.FurtherX[2], 3);
    EXPECT_EQ(FeaBlocks.FurtherX[3], 5);
    EXPECT_EQ(FeaBlocks.FurtherY[3], 6);
}

// ".FeaSeismic" alone: two blocks (their periods, the top forces summed),
// the storey rows of the block read last, and the tail's further values
// where their sum is positive, until the file ends.
TEST_F(BlockSeismicLoadsTest, SeismicTextFileGivesPeriodsTopForcesRowsAndFurtherValues) {
    BlockReportInputs in;
    in.BasePath = dir.File("T");
    in.StoreyCount = 2;
    SeismicResults.AnalysisStoreyCount = 2;
    common::NumberText.SeismicStoreyCount = 3;
    SeismicResults.CodeForceX[2] = 99;
    std::string text = "2\n0\n0\n";
    const auto block = [&text](float tx, float ty, float topX, float topY, float base) {
        for (float v : {9.0f, tx, ty, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, topX, topY}) text += std::to_string(v) + "\n";
        for (int k = 0; k < 8; ++k) text += "7\n";
        for (int s = 1; s <= 2; ++s)
            for (int k = 1; k <= 6; ++k) text += std::to_string(base + 10 * s + k) + "\n";
    };
    block(0.4f, 0.5f, 10, 20, 100);
    block(0.6f, 0.7f, 1, 2, 200);
    text += "3\n4\n-1\n0.5\n";  // row 1 kept; row 2 sums to -0.5; row 3 missing
    dir.Write("T.FeaSeismic", text);
    FeaBlocks.FurtherX[3] = 42;
    SeismicResults.DiaphragmCount = 2;
    SeismicResults.DesignForceXSingle[1] = SeismicResults.DesignForceYSingle[2] = -1;  // the analysis file's copies
    ASSERT_TRUE(ReportBlockSeismicLoads(in));
    EXPECT_FLOAT_EQ(FeaBlocks.FeaBlockPeriod[1][1], 0.4f);
    EXPECT_FLOAT_EQ(FeaBlocks.FeaBlockPeriod[1][2], 0.5f);
    EXPECT_FLOAT_EQ(FeaBlocks.FeaBlockPeriod[2][1], 0.6f);
    EXPECT_FLOAT_EQ(FeaBlocks.FeaBlockPeriod[2][2], 0.7f);
    EXPECT_DOUBLE_EQ(SeismicResults.TopForceX, 11);
    EXPECT_DOUBLE_EQ(SeismicResults.TopForceY, 22);
    // Modal X, modal Y, equivalent X, equivalent Y, seismic X, seismic Y.
    EXPECT_DOUBLE_EQ(SeismicResults.ModalForceX[1], 211);
    EXPECT_DOUBLE_EQ(SeismicResults.ModalForceY[1], 212);
    EXPECT_DOUBLE_EQ(SeismicResults.CodeForceX[1], 213);
    EXPECT_DOUBLE_EQ(SeismicResults.CodeForceY[1], 214);
    EXPECT_DOUBLE_EQ(SeismicResults.DesignForceX[1], 215);
    EXPECT_DOUBLE_EQ(SeismicResults.DesignForceY[2], 226);
    EXPECT_EQ(SeismicResults.DesignForceXSingle[1], 215.0f);
    EXPECT_EQ(SeismicResults.DesignForceYSingle[2], 226.0f);
    EXPECT_DOUBLE_EQ(FeaBlocks.FurtherX[1], 3);
    EXPECT_DOUBLE_EQ(FeaBlocks.FurtherY[1], 4);
    EXPECT_DOUBLE_EQ(FeaBlocks.FurtherX[2], 0);
    EXPECT_DOUBLE_EQ(FeaBlocks.FurtherX[3], 42);
    // Without ".WrkRep" no report is written.
    EXPECT_FALSE(rt::FileExists(dir.File("T.FeaBlk")));
}

TEST_F(BlockSeismicLoadsTest, DamagedBlockFileChangesNothingAndWritesNoReport) {
    BlockReportInputs in;
    in.BasePath = dir.File("D");
    in.StoreyCount = 3;
    float header[4] = {1, 1, 1, 1};
    const Entry e{1, 2, {1, 1, 1, 1, 1, 1, 0, 0}};
    const std::string whole = WrkRep({{e, e}}, header);
    dir.Write("D.FeaBlk", "kept\r\n");
    std::string impossible = whole;
    const std::int32_t count = 501;
    std::memcpy(impossible.data() + 20, &count, 4);
    for (const std::string& bytes : {whole.substr(0, whole.size() - 2), impossible, whole.substr(0, 10)}) {
        SeismicResults.CodeForceX[1] = 7;
        dir.Write("D.WrkRep", bytes);
        EXPECT_FALSE(ReportBlockSeismicLoads(in));
        EXPECT_EQ(FeaBlocks.DamagedFile, ".WrkRep");
        EXPECT_EQ(SeismicResults.CodeForceX[1], 7);
        EXPECT_EQ(testing_support::ReadFile(dir.File("D.FeaBlk")), "kept\r\n");
    }
    // Without ".WrkRep" nothing but ".FeaSeismic" is taken.
    rt::Kill(dir.File("D.WrkRep"));
    EXPECT_TRUE(ReportBlockSeismicLoads(in));
    EXPECT_EQ(testing_support::ReadFile(dir.File("D.FeaBlk")), "kept\r\n");
}

}  // namespace
}  // namespace model
