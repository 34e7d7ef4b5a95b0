// The basement storeys of the masonry report, from the analysis program's
// basement-wall mark in the walls' records as the printing program's
// start-up leaves them: the demo's masonry building assessed by the
// risky-building rules, without basement walls and with the walls of its
// two lowest storeys marked; the storey verdicts of both masonry storey
// tables, and the viewer's storey of the same walls.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/masonry/masonry_values.h"
#include "dralip/chapters/masonry/pier_existing_checks.h"
#include "dralip/chapters/masonry/pier_table.h"
#include "dralip/chapters/masonry/storey_shear_capacity.h"
#include "dralip/chapters/masonry/wall_assessment.h"
#include "masonry_fixture.h"
#include "model/results/masonry_fields.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/masonry/assessment_report.h"
#include "virmon/masonry/piers.h"
#include "virmon/masonry/rigidity_centre_report.h"

namespace dralip::test {
namespace {

namespace mr = dralip::masonry;
using VM = model::VerticalMemberRecord;

struct BasementCase {
    const char* kind;
    int basementStorey;
    const char* verdict;      // the first closing line
    const char* underGround;  // the second, or none
};

class BasementStoreyTest : public MasonryFixture, public ::testing::WithParamInterface<BasementCase> {
protected:
    std::string Kind() const override { return GetParam().kind; }
    void TearDown() override {
        ResetViewer();
        MasonryFixture::TearDown();
    }
    static void ResetViewer() {
        virmon::MasonryPiers = virmon::MasonryPierState{};
        virmon::MasonryAssessment = virmon::MasonryAssessmentState{};
        virmon::MasonryReport = virmon::MasonryReportState{};
    }
    // The ratios of the hand-worked verdicts, by storey: failing shear in X
    // of a storey shear of 100 t, none in Y.
    static void Sums(double f1, double f2, double f3) {
        const double f[] = {0, f1, f2, f3};
        for (int st = 1; st <= 3; ++st) {
            auto& c = mr::Masonry.StoreyShearSums[st];
            c[1] = 50, c[2] = 50, c[3] = 100, c[4] = 100, c[5] = f[st], c[6] = 0;
        }
    }
};

// The walls' project storeys (offset 4 of their records) are 0, 1 and 2 on
// the demo's three storeys. Without marks no storey is a basement storey
// (every wall's block number, three bytes further on, is 1 or more and is
// no mark). With the walls of project storeys 0 and 1 marked, their shares
// are 1 > 0.2 and that of storey 2 is 0: the basement storey count is 1.
//
// Storey ratios 0.6, 0.5 and 0.1 under TDY2007 by the risk rules: rows "ñ
// Risky story %60>%50", "ñ Risky story %50>%50", "ò Without risk %10<%50".
// Without a chosen storey the largest ratio (storey 1) is reported, alone,
// above 0.5, with basement storey 1 as without it.
TEST_P(BasementStoreyTest, BasementStoreysFromTheWallsMarks) {
    const BasementCase& c = GetParam();
    common::Materials.SeismicCodeIndex = 5;
    common::Language.EnglishFlag = 1;
    ASSERT_EQ(mr::ElasticAnalysisFlag(), 1);
    mr::PrepareMasonryStoreyWalls();
    PrintText([] { mr::PrintMasonryOpeningNotes(); });
    EXPECT_EQ(mr::Masonry.BasementStoreyCount, c.basementStorey);
    // The viewer's two masonry reports read the same walls to the same storey.
    ResetViewer();
    virmon::MasonryRigidityCentreLines(0);
    EXPECT_EQ(virmon::MasonryReport.MasonryShareStorey, c.basementStorey);
    ResetViewer();
    virmon::PrepareMasonryStoreyWalls();
    virmon::MasonryWallAssessmentLines(0);
    EXPECT_EQ(virmon::MasonryReport.MasonryShareStorey, c.basementStorey);

    Sums(60, 50, 10);
    mr::Masonry.SelectedCriticalStorey = 0;
    const std::string text = PrintText([] { mr::PrintMasonryStoreyShearCapacity(0); });
    EXPECT_NE(text.find("ñ Risky story %60>%50"), std::string::npos) << text;
    EXPECT_NE(text.find("ñ Risky story %50>%50"), std::string::npos) << text;
    EXPECT_NE(text.find("ò Without risk %10<%50"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("Masonry building performance:") + c.verdict + "\r\n"), std::string::npos) << text;
    if (*c.underGround)
        EXPECT_NE(text.find(std::string(23, ' ') + c.underGround), std::string::npos) << text;
    else
        EXPECT_EQ(text.find("under ground level"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Demo, BasementStoreyTest,
                         ::testing::Values(BasementCase{"masonry,risky", 0, " Critical story=1,  (%60.0>%50)  Risky building including   ñ", ""},
                                           BasementCase{"masonry,risky,basement", 1, " Critical story=1,  (%60.0>%50)  Risky building including   ñ", ""}),
                         [](const ::testing::TestParamInfo<BasementCase>& info) {
                             return std::string(info.param.basementStorey > 0 ? "WithBasementWalls" : "WithoutBasementWalls");
                         });

// No wall of the demo carries the mark as the start-up leaves the records.
TEST_P(BasementStoreyTest, OnlyTheMarkedWallsCarryTheMark) {
    int marked = 0, walls = 0;
    for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) {
        VM r;
        rt::Get(model::PanelFileNo, p, r);
        const std::int32_t b = r.Get(VM::PanelLink);
        if (b < 1 || !mr::MasonryLine(b)) continue;
        ++walls;
        if (r.Get(model::masonry_fields::BasementWallMark) != 0) {
            ++marked;
            EXPECT_LE(r.Get(VM::BottomStorey), 1) << p;
        }
    }
    ASSERT_GT(walls, 0);
    if (GetParam().basementStorey == 0) EXPECT_EQ(marked, 0);
    else EXPECT_GT(marked, 0);
}

// The pier-based storey table of the later rules reports the storey of the
// largest ratio when it lies above the basement storeys: ratios 0.3, 0.6 and
// 0.1 under TBDY2018 make storey 2 critical, above basement storey 0 and 1
// alike, so it becomes the selected storey.
TEST_P(BasementStoreyTest, ExistingBuildingTableSelectsTheCriticalStorey) {
    common::Materials.SeismicCodeIndex = 6;
    common::Language.EnglishFlag = 1;
    mr::PrepareMasonryStoreyWalls();
    PrintText([] { mr::PrintMasonryOpeningNotes(); });
    Sums(30, 60, 10);
    mr::Masonry.SelectedCriticalStorey = 0;
    const std::string text = PrintText([] { mr::PrintMasonryStoreyRiskTable(2); });
    EXPECT_EQ(mr::Masonry.SelectedCriticalStorey, 2) << text;
    EXPECT_NE(text.find("Masonry building performance:(%60.0>%35)  Risky building including.   ñ"), std::string::npos) << text;
}

}  // namespace
}  // namespace dralip::test
