#include "model/results/tp_period_file.h"

#include <gtest/gtest.h>

#include "platform/rt/errors.h"
#include "platform/rt/file_faults.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace model {
namespace {

class PeriodFileTest : public ::testing::Test {
protected:
    void TearDown() override { rt::Files.CloseAll(); }
    testing_support::TempFolder dir;
};

TEST_F(PeriodFileTest, ChoosesTheFileOfTheResultsShown) {
    const std::string base = dir.File("P");
    EXPECT_EQ(PeriodFilePath(base, false), "");
    dir.Write("P.TP1", "1\r\n");
    // Finite-element results without ".TP2" use ".TP1".
    EXPECT_EQ(PeriodFilePath(base, true), base + ".TP1");
    dir.Write("P.TP2", "1\r\n");
    EXPECT_EQ(PeriodFilePath(base, true), base + ".TP2");
    EXPECT_EQ(PeriodFilePath(base, false), base + ".TP1");
}

TEST_F(PeriodFileTest, ReadsPeriodsAndModeRows) {
    const std::string path = dir.Write("P.TP1",
                                       "0.61,0.55,0.70,0.70\r\n12.5,10,0.07,0.07,18.4\r\n//ALFA//0.3\r\nanything\r\n"
                                       "3\r\n0.61,0.70,0.01\r\n0,0.02,0.65\r\n0.20,0.10,0.10\r\n");
    PeriodFileData d;
    ASSERT_TRUE(ReadPeriodFile(path, d));
    EXPECT_DOUBLE_EQ(d.Tx, 0.61);
    EXPECT_DOUBLE_EQ(d.T1y, 0.70);
    EXPECT_DOUBLE_EQ(d.Hn, 18.4);
    EXPECT_EQ(d.ModeCount, 3);
    EXPECT_EQ(d.ModesRead, 3);
    EXPECT_FLOAT_EQ(d.Modes[1][1], 0.70f);
    EXPECT_FLOAT_EQ(d.Modes[2][0], 0.01f);  // a period of 0 reads as 0.01 s
    EXPECT_FLOAT_EQ(d.Modes[2][2], 0.65f);
}

TEST_F(PeriodFileTest, ShortAndDamagedFilesKeepWhatWasRead) {
    const std::string path = dir.Write("P.TP1", "0.5,abc\r\n\r\nx\r\ny\r\n999\r\n0.4,0.8,0.1\r\n");
    PeriodFileData d;
    d.Modes[2] = {7, 7, 7};
    ASSERT_TRUE(ReadPeriodFile(path, d));
    EXPECT_DOUBLE_EQ(d.Tx, 0.5);
    EXPECT_DOUBLE_EQ(d.Ty, 0);
    EXPECT_EQ(d.ModeCount, MaxPeriodFileModes);  // cut to the table
    EXPECT_EQ(d.ModesRead, 1);
    EXPECT_FLOAT_EQ(d.Modes[2][0], 7);  // rows the file lacks keep their values
    EXPECT_FALSE(ReadPeriodFile(dir.File("none.TP1"), d));
}

// An item beyond the end of the file keeps the value it held: the first
// periods and the building height of the caller stay when the file stops
// before them.
TEST_F(PeriodFileTest, ItemsBeyondTheEndKeepTheirValues) {
    struct Case {
        const char* text;
        double tx, ty, t1x, sumAty, ctx, hn;
    };
    const Case cases[] = {
        {"", 9, 8, 7, 5, 4, 6},                                     // an empty file changes nothing
        {"0.5,0.4\r\n", 0.5, 0.4, 7, 5, 4, 6},                      // one line of two items
        {"0.61,0.55,0.70,0.70\r\n12.5,10\r\n", 0.61, 0.55, 0.70, 10, 4, 6},  // line 2 stops after two
        {"0.61,0.55,0.70,0.70\r\n12.5,10,0.07,0.07,18.4\r\n", 0.61, 0.55, 0.70, 10, 0.07, 18.4},
    };
    for (const Case& c : cases) {
        const std::string path = dir.Write("E.TP1", c.text);
        PeriodFileData d;
        d.Tx = 9, d.Ty = 8, d.T1x = 7, d.SumAty = 5, d.Ctx = 4, d.Hn = 6, d.ModeCount = 2;
        ASSERT_TRUE(ReadPeriodFile(path, d)) << c.text;
        EXPECT_DOUBLE_EQ(d.Tx, c.tx) << c.text;
        EXPECT_DOUBLE_EQ(d.Ty, c.ty) << c.text;
        EXPECT_DOUBLE_EQ(d.T1x, c.t1x) << c.text;
        EXPECT_DOUBLE_EQ(d.SumAty, c.sumAty) << c.text;
        EXPECT_DOUBLE_EQ(d.Ctx, c.ctx) << c.text;
        EXPECT_DOUBLE_EQ(d.Hn, c.hn) << c.text;
        EXPECT_EQ(d.ModeCount, 2) << c.text;  // no line 5
    }
}

TEST_F(PeriodFileTest, MarkersAreWrittenOnce) {
    const std::string path = dir.Write("P.TP1", "0.6,0.5,0.7,0.7\r\n1,1,0.07,0.07,9\r\n");
    // Kind 1 first: line 3 is padded empty, line 4 carries the group count + 1.
    ASSERT_TRUE(WritePeriodFileMarker(path, 3, 1));
    EXPECT_EQ(dir.Read("P.TP1"), "0.6,0.5,0.7,0.7\r\n1,1,0.07,0.07,9\r\n\r\n//BPSA//4\r\n");
    ASSERT_TRUE(WritePeriodFileMarker(path, 0.12345, 0));
    EXPECT_EQ(dir.Read("P.TP1"), "0.6,0.5,0.7,0.7\r\n1,1,0.07,0.07,9\r\n//ALFA//0.123\r\n//BPSA//4\r\n");
    // A second value leaves the markers as they are.
    ASSERT_TRUE(WritePeriodFileMarker(path, 2.5, 0));
    ASSERT_TRUE(WritePeriodFileMarker(path, 7, 1));
    EXPECT_EQ(dir.Read("P.TP1"), "0.6,0.5,0.7,0.7\r\n1,1,0.07,0.07,9\r\n//ALFA//0.123\r\n//BPSA//4\r\n");
    // The viewer never creates the file.
    EXPECT_FALSE(WritePeriodFileMarker(dir.File("Q.TP1"), 1, 0));
    EXPECT_FALSE(dir.Exists("Q.TP1"));
}

// The file is the analysis program's: a full disk while the marker is added
// leaves it as it was.
TEST_F(PeriodFileTest, AFailedMarkerWriteLeavesTheFileWhole) {
    const std::string text = "0.6,0.5,0.7,0.7\r\n1,1,0.07,0.07,9\r\n";
    const std::string path = dir.Write("P.TP1", text);
    rt::FileFaultPlan plan;
    plan.WriteBytesLeft = 10;
    {
        rt::ScopedFileFaults faults(plan);
        EXPECT_THROW(WritePeriodFileMarker(path, 3, 1), rt::VbError);
    }
    EXPECT_EQ(dir.Read("P.TP1"), text);
    EXPECT_FALSE(dir.Exists("P.TP1.new"));
}

TEST_F(PeriodFileTest, WallShareMarkerText) {
    const std::string path = dir.Write("P.TP1", "1\r\n2\r\nold\r\n");
    ASSERT_TRUE(WritePeriodFileMarker(path, 2.5, 0));
    EXPECT_EQ(dir.Read("P.TP1"), "1\r\n2\r\n//ALFA//2.5\r\n");
}

}  // namespace
}  // namespace model
