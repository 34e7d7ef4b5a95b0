// The masonry reports read the risky-building rules and the flexible-diaphragm
// storeys from the project text: the option word's value 2 alone and the
// storey mask of header group 12, through the demo project's real readers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tests/virmon/masonry/masonry_demo.h"
#include "virmon/masonry/assessment_report.h"
#include "virmon/masonry/piers.h"
#include "virmon/masonry/rigidity_centre_report.h"
#include "virmon/masonry/storey_shear_capacity_report.h"
#include "virmon/risk/risky_building_report.h"

namespace virmon {
namespace {

using model::Model;

class ProjectOptionWordTest : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    void Open(std::vector<std::string> extra) {
        model::SeismicResults = model::SeismicResultsState{};
        ASSERT_TRUE(OpenMasonryDemo(dir, "masonry", extra));
        MasonryReport = MasonryReportState{};
        MasonryAssessment = MasonryAssessmentState{};
        RiskyResults = RiskyResultState{};
        common::Language.EnglishFlag = 1;
    }
    void TearDown() override {
        rt::Files.CloseAll();
        MasonryPiers = MasonryPierState{};
        MasonryAssessment = MasonryAssessmentState{};
        MasonryReport = MasonryReportState{};
        common::Language = common::LanguageState{};
    }
};

std::vector<std::string> Texts(const std::vector<MasonryReportLine>& lines) {
    std::vector<std::string> t;
    for (const MasonryReportLine& l : lines) t.push_back(l.Text);
    return t;
}

// Value 2 of the option word without value 1 still asks for the
// risky-building rules: the piers carry no jacket.
TEST_F(ProjectOptionWordTest, ValueTwoAloneLeavesThePierJacketsOut) {
    Open({"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,risky", "--header", "6.4=2"});
    ASSERT_EQ(Model.OptionBit1, 0);
    ASSERT_EQ(Model.OptionBit2, 1);
    PrepareMasonryStoreyWalls();
    ASSERT_GT(MasonryPiers.MasonryWallCount, 0);
    bool jacketed = false;
    for (std::int32_t k = 1; k <= MasonryPiers.MasonryWallCount; ++k) {
        const MasonryWallSegment& p = MasonryPiers.MasonryWallTable[static_cast<std::size_t>(k)];
        jacketed |= Model.BeamTable[p.BeamNo].V25 != 0;
        EXPECT_EQ(p.Bc, 0) << k;
    }
    EXPECT_TRUE(jacketed);
}

// The rigidity centre table of the same building: P103 (Bw 25, Lw 4.70,
// jacket 14) loses its jacket text and its jacket area. Without the jacket
// Aw = An = 7250 cm2 = 0.725 m2 and, with Hw = 2.70, Kx = 0.725 / 2.70 =
// 0.2685 (with it 40150 cm2 and 1.487).
TEST_F(ProjectOptionWordTest, ValueTwoAloneTakesTheJacketOffTheRigidityCentreTable) {
    Open({"--storeys", "5", "--bays-x", "2", "--bays-y", "1", "--option", "32.7=3", "--option", "32.1=0.1",
          "--polygon-columns", "--header", "6.4=2"});
    ASSERT_EQ(Model.OptionBit1, 0);
    ASSERT_EQ(Model.OptionBit2, 1);
    std::string row;
    for (const std::string& t : Texts(MasonryRigidityCentreLines(2)))
        if (t.find("P103   X") != std::string::npos) {
            row = t;
            break;
        }
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(row.find("14+"), std::string::npos) << row;
    EXPECT_NE(row.find("   25"), std::string::npos) << row;
    EXPECT_NE(row.find("0.269"), std::string::npos) << row;
    EXPECT_EQ(row.find("1.487"), std::string::npos) << row;
}

// The wall assessment of a masonry building under TBDY2018: value 2 alone
// takes the risk illustration (30, not 28); the storey mask 5 of header
// group 12 (bits 0 and 2) lists, from the top storey down, 3 with 0.55, 2
// with 1.00 and 1 with 0.55.
TEST_F(ProjectOptionWordTest, TheAssessmentReadsTheRiskBitAndTheDiaphragmMaskFromTheProject) {
    Open({"--storeys", "3", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,existing", "--code", "TBDY2018",
          "--header", "6.4=2", "--header", "12.8=5"});
    ASSERT_EQ(common::Materials.SeismicCodeIndex, 6);
    ASSERT_EQ(model::DiaphragmReductionMask(Model), 5);
    PrepareMasonryStoreyWalls();
    ASSERT_GT(MasonryPiers.MasonryWallCount, 0);
    const std::vector<MasonryReportLine> lines = MasonryWallAssessmentLines(0);
    int illustration = 0;
    for (const MasonryReportLine& l : lines)
        if (l.Illustration > 0) illustration = l.Illustration;
    EXPECT_EQ(illustration, 30);
    EXPECT_EQ(MasonryAssessment.RiskRulesTbdy, 1);
    const std::vector<std::string> t = Texts(lines);
    std::size_t head = 0;
    while (head < t.size() && t[head].find("Hd/t limit value reduction factor depending") == std::string::npos) ++head;
    ASSERT_LT(head + 6, t.size());
    const char* storeys[] = {"3", "2", "1"};
    const char* factors[] = {"0.55", "1.00", "0.55"};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string& line = t[head + 4 + k];
        EXPECT_NE(line.find(storeys[k]), std::string::npos) << line;
        EXPECT_NE(line.find(factors[k]), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace virmon
