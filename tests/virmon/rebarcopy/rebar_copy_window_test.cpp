// The rebar copy through the open copy dialog: a move over a beam of the
// source's family draws its preview over the list, a click copies and adds
// the beam's line (the opening notes go with the first copy that passes),
// a second click on the same beam does nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/gui/colors.h"
#include "platform/gui/snapshot.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/plan/plan_view.h"
#include "virmon/rebarcopy/rebar_copy.h"
#include "virmon/rebarcopy/rebar_copy_fixture.h"

namespace toolwindow_test {
namespace {

using namespace virmon;

class RebarCopyWindowTest : public RebarCopyFixture {
protected:
    void TearDown() override {
        UnloadCopyForm();
        RebarCopyFixture::TearDown();
    }
};

TEST_F(RebarCopyWindowTest, PreviewThenCopyOfABeam) {
    AddBeam(1, 101, 30, 50, 1, 2);
    AddBeam(2, 102, 30, 50, 2, 3);
    for (int j = 1; j <= 2; ++j) Put(j, BeamRecord{});
    BeamRebarRecord s = Bars3050();
    SetGroup(s, Bars::LeftTop, 2, 16);
    Put(1, s);
    Put(2, BeamRebarRecord{});
    MainEvents.CopySourceKind = 2;
    MainEvents.CopySourceNumber = 1;
    ShowCopyForm(2 * 100000 + 1);
    CopyForm* f = OpenCopyForm();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(PlanView.PlanPickMode, 5);
    const int notes = f->List1.ListCount();
    ASSERT_GT(notes, 0);
    std::int32_t kind = 2;
    PreviewRebarCopy(kind, 2);
    EXPECT_EQ(kind, 2);
    EXPECT_TRUE(f->Picture1.Visible());
    // The heading in red above the source's and target's bars in blue.
    const gui::Picture& pic = f->Picture1.Surface();
    auto count = [&](gui::Color c, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += pic.GetPixel(x, y) == c ? 1 : 0;
        return n;
    };
    EXPECT_GT(count(gui::QBColor(4), 140, 0, 260, 16), 10);   // "K102 (30/50)" at (140, 15)
    EXPECT_EQ(count(gui::QBColor(4), 140, 30, 260, 140), 0);
    EXPECT_GT(count(gui::QBColor(1), 140, 32, 260, 43), 10);  // the top continuous bars at (140, 42)
    EXPECT_GT(count(gui::QBColor(1), 20, 15, 130, 26), 10);   // the left top additional bars at (20, 25)
    if (const char* out = std::getenv("ZOV_COPYFORM_PREVIEW_PNG")) {
        EXPECT_TRUE(gui::WriteSnapshot(f, out));
    }
    MainState.CurrentMemberKind = kind;
    MainState.CurrentMemberNumber = 2;
    CopyRebarToMember();
    ASSERT_EQ(f->List1.ListCount(), 1);  // the notes cleared by the first copy that passes
    EXPECT_EQ(f->List1.List(0), "K102 As/Asg=1000.0 ò");
    EXPECT_EQ(Rebar(2).Get(Bars::LeftTop.Count), 2);
    EXPECT_EQ(Rebar(2).Get(Bars::Montage.Diameter), 12);
    CopyRebarToMember();
    EXPECT_EQ(f->List1.ListCount(), 1);
    // Over the source itself: refused, the preview hidden.
    kind = 2;
    PreviewRebarCopy(kind, 1);
    EXPECT_EQ(kind, 0);
    EXPECT_FALSE(f->Picture1.Visible());
}

}  // namespace
}  // namespace toolwindow_test
