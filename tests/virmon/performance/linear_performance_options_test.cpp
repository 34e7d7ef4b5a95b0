// The brittle-column follow-up offer: its preconditions, the required
// performance level and the action it leaves for the list button.

#include <gtest/gtest.h>

#include <QWidget>

#include <cstdlib>
#include <memory>

#include "common/helpers/language_state.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/performance/brittle_lists_state.h"
#include "virmon/performance/linear_performance_options.h"
#include "virmon/seismic/report_lines.h"
#include "support/environment.h"

namespace {

using virmon::BrittleOptionInputs;

// Checks which follow-up offer the call writes to the report and leaves as the list button's
// action: 4 for stirrups in brittle members, 3 for ZUR strengthening, 0 for none. SetUp clears the
// global state and fills inputs that meet the preconditions, and each test then changes what it
// needs before calling Offer. The action lives in a global while the report lines belong to the
// fixture, so the two are reset at different times. The last test repeats both offers with a real
// main window.
class BrittleOptions : public ::testing::Test {
protected:
    void SetUp() override {
        virmon::MainEvents = virmon::MainEventState{};
        virmon::BrittleMembers = virmon::BrittleMemberState{};
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
        in.ZurProductCount = 3;
        in.ZurUseFlags = 1;
        in.ExistingBuilding = 1;
        in.Sds = 0.5;
        in.Importance = 1;
        in.GroundMotionLevel = 2;
    }
    // Flag 0 asks for the stirrup offer and 1 for the ZUR offer. Only the lines start afresh here;
    // the action is not cleared, so a value from an earlier call in the same test can survive.
    int Offer(std::int32_t flag) {
        lines = virmon::ReportLineList{};
        virmon::ShowBrittleColumnOptions(lines, in, flag);
        return virmon::MainEvents.ListButtonAction;
    }
    BrittleOptionInputs in;
    virmon::ReportLineList lines;
};

TEST_F(BrittleOptions, StirrupsOnlyForBrittleColumnsOrPanels) {
    virmon::AddBrittleMember(100007, 0);  // a beam
    EXPECT_EQ(Offer(0), 0);
    EXPECT_TRUE(lines.lines.empty());
    virmon::AddBrittleMember(300002, 0);  // a panel
    EXPECT_EQ(Offer(0), 4);
    ASSERT_EQ(lines.lines.size(), 2u);
    EXPECT_EQ(lines.lines[0].second, 5);
    EXPECT_NE(lines.lines[0].first.find("STRIKE ARRANGEMENT"), std::string::npos);
}

TEST_F(BrittleOptions, TheZurOfferWhenTheLevelIsWorseThanRequired) {
    in.AchievedPerformanceLevel = 2;
    EXPECT_EQ(Offer(1), 0);
    // Higher numbers are worse levels: with the SetUp inputs 2 is still accepted and 3 brings the
    // offer.
    in.AchievedPerformanceLevel = 3;
    EXPECT_EQ(Offer(1), 3);
    EXPECT_NE(lines.lines[0].first.find("STRENGTHEN WITH ZUR"), std::string::npos);
    // Sds 0.75, I 1.5 under DD-3: limited damage required, level 2 misses it.
    virmon::MainEvents = virmon::MainEventState{};
    in.Sds = 0.75;
    in.Importance = 1.5;
    in.GroundMotionLevel = 3;
    EXPECT_EQ(virmon::RequiredPerformanceLevel(in), 1);
    in.AchievedPerformanceLevel = 2;
    // The action was cleared after the previous offer, so this 3 must come from this call.
    EXPECT_EQ(Offer(1), 3);
}

TEST_F(BrittleOptions, NothingWithoutZurProductsForANewBuildingOrUnderTheRiskyRules) {
    virmon::AddBrittleMember(200001, 0);
    in.AchievedPerformanceLevel = 4;
    for (int c = 0; c < 4; ++c) {
        BrittleOptionInputs k = in;
        if (c == 0) k.ZurProductCount = 0;
        if (c == 1) k.ExistingBuilding = 0;
        if (c == 2) k.RiskyRules = 1;
        if (c == 3) k.ZurUseFlags = 2;
        // Offer reads the fixture's inputs, so the altered copy is swapped in and back out,
        // leaving each pass with exactly one precondition broken.
        std::swap(k, in);
        EXPECT_EQ(Offer(0), 0) << c;
        EXPECT_EQ(Offer(1), 0) << c;
        EXPECT_TRUE(lines.lines.empty()) << c;
        std::swap(k, in);
    }
}

// On the main window (which works in pixels) the button takes the offer's
// caption and, for the stirrups, a width of 350 pixels.
TEST_F(BrittleOptions, TheListButtonOnTheMainWindow) {
    testing_support::TempFolder dir;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
    testing_support::SetEnvironment("ZOV_TEST", "1");
    // Declared after the folder, the window is destroyed first, while its settings folder still
    // exists.
    auto w = std::make_unique<virmon::ZovMain>();
    ASSERT_EQ(virmon::MainWindow(), w.get());
    virmon::AddBrittleMember(200001, 0);
    EXPECT_EQ(Offer(0), 4);
    EXPECT_TRUE(w->ZovListButton.Visible());
    EXPECT_DOUBLE_EQ(w->ZovListButton.Width(), 350);
    EXPECT_EQ(w->ZovListButton.Widget()->width(), 350);  // screen pixels
    EXPECT_EQ(w->ZovListButton.Caption(), "ARRANGING STIRRUPS IN BRITTLE COLUMNS(E1)");
    in.AchievedPerformanceLevel = 3;
    EXPECT_EQ(Offer(1), 3);
    EXPECT_DOUBLE_EQ(w->ZovListButton.Width(), 350);  // left as it was
    EXPECT_EQ(w->ZovListButton.Caption(), "ZUR STRENGTHENING IN INSUFFICIENT COLUMNS");
}

}  // namespace
