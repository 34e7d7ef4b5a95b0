// The plan pictures of the risky-building report on the demo: made once and
// kept beside the project as one line of picture text, decoded and probed
// by pixel; a file that exists is shown without drawing the plan again; a
// plan of less than 10 pixels stores nothing and the report goes on.

#include <gtest/gtest.h>

#include "model/settings/options_file.h"

#include <string>

#include "common/picture/picture_text.h"
#include "model/project/working_folder.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/plan/plan_fixture.h"
#include "virmon/risk/risky_building_report.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {
namespace {

class RiskPlanPictures : public plantest::PlanTest {
protected:
    void SetUp() override {
        plantest::PlanTest::SetUp();
        ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--risky-building", "--code", "TBDY2018"}));
        common::Materials.SeismicCodeIndex = 6;
        in = RiskyReportInputsOfProject();
        RiskyReport = RiskyReportState{};
        RiskyReport.RiskRuleYear = 2019;
    }
    void TearDown() override {
        plantest::PlanTest::TearDown();
        SheetHost.PlanPicture = nullptr;  // the fixture's picture goes with the test
        rt::CloseAll();
        RiskyReport = RiskyReportState{};
    }
    std::string Path(int storey) const { return RiskPicturePath(model::Paths.ProjectBasePath, storey); }
    testing_support::TempFolder folder;
    RiskyReportInputs in;
};

TEST_F(RiskPlanPictures, AStoreyPictureIsStoredWholeAndShownUnderItsTitle) {
    ReportLineList lines;
    StoreyLayoutPicture(lines, in, nullptr, 1);
    ASSERT_TRUE(rt::FileExists(Path(1)));
    EXPECT_EQ(Path(1), model::Paths.ProjectBasePath + "_RiskKat1.SGL");
    ASSERT_EQ(lines.lines.size(), 2u);
    EXPECT_EQ(lines.lines[0].first, "1. KAT PLANI");
    EXPECT_EQ(lines.lines[1].first, "");
    // One line of picture text and its line end.
    const std::string file = testing_support::ReadFile(Path(1));
    ASSERT_GE(file.size(), 12u);
    EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
    EXPECT_EQ(file.find('\n'), file.size() - 1);
    const common::PictureBits bits = common::PictureCoding.TextToBits(file.substr(0, file.size() - 2), 32);
    ASSERT_GT(bits.Width, 20);
    ASSERT_GT(bits.Height, 20);
    ASSERT_EQ(lines.pictures.size(), 1u);
    EXPECT_EQ(lines.pictures[0].first, bits.Width);
    EXPECT_EQ(lines.pictures[0].second, bits.Height);
    // The margin: the corner is the plan's white background; the drawing
    // (columns, beams, labels) is somewhere inside.
    const auto pixel = [&](int x, int y) {
        const std::uint8_t* p = bits.Bytes.data() + static_cast<std::size_t>(y) * bits.BytesPerRow + 4 * x;
        return gui::RGB(p[2], p[1], p[0]);
    };
    EXPECT_EQ(pixel(0, 0), gui::RGB(255, 255, 255));
    EXPECT_EQ(pixel(bits.Width - 1, bits.Height - 1), gui::RGB(255, 255, 255));
    int drawn = 0;
    for (int y = 0; y < bits.Height; ++y)
        for (int x = 0; x < bits.Width; ++x)
            if (pixel(x, y) != gui::RGB(255, 255, 255)) ++drawn;
    EXPECT_GT(drawn, 50);
    // Drawn within 10 pixels of every edge of the cut: the margin is 10.
    bool leftDrawn = false;
    for (int y = 0; y < bits.Height; ++y) leftDrawn = leftDrawn || pixel(10, y) != gui::RGB(255, 255, 255);
    EXPECT_TRUE(leftDrawn);

    // Kept: the next report reads it back and does not draw the plan.
    plan.SetBackColor(gui::RGB(0, 255, 0));
    plan.Cls();
    ReportLineList again;
    StoreyLayoutPicture(again, in, nullptr, 1);
    EXPECT_EQ(plan.GetPixel(5, 5), gui::RGB(0, 255, 0));
    EXPECT_EQ(testing_support::ReadFile(Path(1)), file);
    ASSERT_EQ(again.lines.size(), 2u);
}

TEST_F(RiskPlanPictures, APlanUnderTenPixelsStoresNothingAndTheReportGoesOn) {
    // A plan surface of 8 x 8 pixels: whatever is drawn is less than 10 wide.
    gui::Picture tiny(8, 8);
    tiny.SetScaleMode(gui::vbPixels);
    SheetHost.PlanPicture = &tiny;
    MainState.PlanWidth = MainState.PlanHeight = 6;
    SheetHost.DrawAreaWidth = SheetHost.DrawAreaHeight = 6;
    ReportLineList lines;
    StoreyLayoutPicture(lines, in, nullptr, 2);
    EXPECT_FALSE(rt::FileExists(Path(2)));
    EXPECT_TRUE(lines.lines.empty());
    SheetHost.PlanPicture = &plan;
}

TEST_F(RiskPlanPictures, TheOlderRulesShowTheCriticalStoreyPictureOnlyWithWalls) {
    common::Materials.SeismicCodeIndex = 5;
    in.SeismicCode = 5;
    RiskyReport.RiskRuleYear = 2013;
    RiskyReport.CriticalStorey = 1;
    ReportLineList lines;
    CriticalStoreyWallPicture(lines, in, nullptr);
    ASSERT_TRUE(rt::FileExists(Path(1)));  // drawn and stored ...
    EXPECT_TRUE(lines.lines.empty());      // ... but not shown: no full-height walls marked
    RiskyReport.StoreyHasWalls[1] = 1;
    CriticalStoreyWallPicture(lines, in, nullptr);
    ASSERT_EQ(lines.lines.size(), 2u);
    EXPECT_EQ(lines.lines[0].first, "KRITIK KAT DUVAR PLANI");
}

}  // namespace
// After the picture the plan takes the options' plan background again,
// whatever colour it had before the report drew on it.
TEST_F(RiskPlanPictures, ThePlanGetsTheOptionsBackgroundBack) {
    const double kept = model::Options.Value[25][4];
    model::Options.Value[25][4] = static_cast<double>(gui::RGB(0, 0, 64));
    plan.SetBackColor(gui::RGB(255, 255, 255));  // as the report window leaves it
    ReportLineList lines;
    StoreyLayoutPicture(lines, in, nullptr, 3);
    EXPECT_TRUE(rt::FileExists(Path(3)));
    EXPECT_EQ(plan.BackColor(), gui::RGB(0, 0, 64));
    model::Options.Value[25][4] = kept;
}

}  // namespace virmon
