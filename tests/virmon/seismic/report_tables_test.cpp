/*
 * Runs the table writers of the seismic report on two storeys and checks the lines they append to
 * a ReportLineList. The numbers come from the global results and isolator library, from a
 * comma-separated ".MASS" file at the base path, and from the inputs. Storeys count from 1, while
 * the rows are printed from the highest number down.
 */
#include "virmon/seismic/report_tables.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/helpers/language_state.h"
#include "model/libraries/isolator_library.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace virmon {
namespace {

using namespace ::model;

class ReportTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SeismicResults = SeismicResultsState{};
        common::Language.EnglishFlag = 1;
        in.BasePath = dir.File("P");
        SeismicResults.AnalysisStoreyCount = 2;
    }
    void TearDown() override {
        common::Language = common::LanguageState{};
        rt::Files.CloseAll();
        Isolators = IsolatorLibrary{};
    }
    testing_support::TempFolder dir;
    SeismicReportInputs in;
    ReportLineList out;
};

TEST_F(ReportTablesTest, InertiaRowsTopFirstAndAreas) {
    dir.Write("P.MASS", "120,900,1600,7.5,4,20.83\r\n100,800,1500,7.4,4.1,23\r\n");
    TorsionalInertiaTable(out, in);
    // Four head lines, two storey rows and two lines after them. The file starts with storey 1, so
    // its second record is printed first, at index 4.
    ASSERT_EQ(out.lines.size(), 8u);
    EXPECT_EQ(out.lines[0].second, 12);
    EXPECT_EQ(out.lines[4].first, "   ¡    2 ¡   100.00 ¡     800.00 ¡    1500.00 ¡       7.40 ¡       4.10 ¡      23.00 ¡");
    EXPECT_FLOAT_EQ(SeismicResults.StoreyArea[1], 120);
}

TEST_F(ReportTablesTest, ShortMassFileEndsAfterTheHead) {
    SeismicResults.StoreyArea[1] = 0;
    dir.Write("P.MASS", "120,900,1600,7.5,4,20.83\r\n");
    TorsionalInertiaTable(out, in);
    EXPECT_EQ(out.lines.size(), 4u);
    EXPECT_FLOAT_EQ(SeismicResults.StoreyArea[1], 120);  // the rows read keep their areas
    out.Clear();
    dir.Write("P.MASS", "");
    // The file is now absent, not just empty, and then not even the four head lines appear.
    std::filesystem::remove(dir.File("P.MASS"));
    TorsionalInertiaTable(out, in);
    EXPECT_TRUE(out.lines.empty());
}

TEST_F(ReportTablesTest, WindRowsTopFirst) {
    SeismicResults.WindForceX[2] = 3.5;
    SeismicResults.WindEccA[2] = 0.75;
    WindForceTable(out, in);
    // Five head lines here, one more than in the inertia table, then two rows and two closing
    // lines.
    ASSERT_EQ(out.lines.size(), 9u);
    EXPECT_EQ(out.lines[0].first, "    Wind forces    (t)");
    EXPECT_EQ(out.lines[5].first, "   ¡    2 ¡     3.500   ¡     0.750   ¡     0.000   ¡     0.000   ¡");
}

TEST_F(ReportTablesTest, IsolatorTypeFromTheLastTwoDigits) {
    in.IsolatorCount = 1;
    Isolators.IsolatorTable[5].Name = "LRB-500";
    Isolators.IsolatorTable[5].Kix = 120;
    // 205 % 100 = 5 picks library entry 5, which gives the name and the 120 of Kix.
    SeismicIsolatorTable(out, in, {{101, 205, 3}});
    ASSERT_EQ(out.lines.size(), 8u);
    EXPECT_NE(out.lines[5].first.find("¡LRB-500   ¡   3¡    120¡"), std::string::npos) << out.lines[5].first;
    out.Clear();
    // The count in the inputs decides: with 0 the table is left out although the list still holds
    // an isolator.
    in.IsolatorCount = 0;
    SeismicIsolatorTable(out, in, {{101, 205, 3}});
    EXPECT_TRUE(out.lines.empty());
}

TEST(LevelSdsTest, ChosenLevelOrTheDesignLevel) {
    SeismicReportInputs in;
    in.Sds[2] = 0.8f;
    in.Sds[3] = 0;
    in.Level = 3;
    // Sds[3] is 0, so level 3 falls back to the 0.8 of level 2; level 7 below does the same.
    EXPECT_FLOAT_EQ(LevelSds(in), 0.8f);
    in.Sds[1] = 1.2f;
    in.Level = 1;
    EXPECT_FLOAT_EQ(LevelSds(in), 1.2f);
    in.Level = 7;
    EXPECT_FLOAT_EQ(LevelSds(in), 0.8f);
}

}  // namespace
}  // namespace virmon
