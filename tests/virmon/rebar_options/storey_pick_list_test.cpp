// The pick list of a storey's group: where it stands beside its row, and its
// going when the storey list loses the focus.

#include <gtest/gtest.h>

#include "demo_results.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/rebar_options/similar_storeys.h"
#include "virmon/rebar_options/storey_common_dialog.h"
#include "virmon/rebar_options/storey_common_window.h"

namespace virmon {
namespace {

// A list view at top 270, 255 x 3 + 390 = 1155 high; two entries make the
// pick list 240 x 2 + 60 = 540 high and put it at row top - 480 + 270.
// Placed again it must lie from 270 + 300 = 570 to 270 + 1155 - 540 = 885,
// its row from 0 to 270 + 1155 = 1425.
TEST(StoreyPickList, StandsAboveItsRowAndLeavesSightOnlyWhenPlacedAgain) {
    struct Case {
        double rowTop;
        bool again;
        double top;
    };
    const Case cases[] = {
        {255, false, 315},   // 270 + 255 - 480 + 270: the formula alone
        {255, true, -1000},  // 315 below 570
        {300, true, -1000},  // 360 below 570 (the bound is not lowered by the entries)
        {600, true, 660},    // 660 within 570..885
        {825, true, 885},    // the lowest place
        {900, true, -1000},  // 960 above 885
        {-20, false, 40},    // 270 - 20 - 480 + 270: first placement, whatever the row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowTop);
        EXPECT_DOUBLE_EQ(PickListTop(270, 1155, c.rowTop, 2, c.again), c.top);
    }
}

class StoreyPickListWindow : public testing::Test {
protected:
    void SetUp() override {
        testing_support::OpenDemoResults(dir);
        SimilarStoreys = SimilarStoreyState{};
    }
    void TearDown() override {
        CloseStoreyCommonWindow();
        rt::Files.CloseAll();
    }
    testing_support::TempFolder dir;
};

TEST_F(StoreyPickListWindow, LosingTheFocusHidesThePickList) {
    ShowStoreyCommonWindow();
    KatDon* w = CurrentStoreyCommonWindow();
    ASSERT_NE(w, nullptr);
    w->ChooseStorey(2);
    ASSERT_TRUE(w->List1.Visible());
    ASSERT_TRUE(w->Timer1.Enabled());
    ASSERT_TRUE(w->ListView1.OnLostFocus);
    w->ListView1.OnLostFocus();
    EXPECT_FALSE(w->List1.Visible());
    EXPECT_FALSE(w->Timer1.Enabled());
}

}  // namespace
}  // namespace virmon
