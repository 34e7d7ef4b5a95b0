// The beam window's bar panel under the pointer and its spacing sliders,
// the key-focus mark and the caption of the straight-bar box.

#include "toolwindow_test_support.h"

#include "common/helpers/lang_text.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/toolwindows/beam_tool_window.h"
#include "virmon/toolwindows/section_picture_input.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace toolwindow_test {
namespace {

using namespace virmon;

class BeamToolPointerTest : public BeamToolFixture {
protected:
    void TearDown() override {
        UnloadBeamTool();
        BeamToolFixture::TearDown();
    }
    BeamToolWindow& Drawn() {
        AddBeam(1, 101, 30, 50, 1, 2);
        Put(1, BeamRecord{});
        Put(1, Bars3050());
        BeamToolWindow& w = BeamToolWindowInstance();
        if (!w.Loaded()) w.Load();
        w.SetClientSize(1200 * 15, 308 * 15);
        MainState.CurrentMemberNumber = 1;
        LoadBeamToolState(1);
        w.DrawBeamTool();
        return w;
    }
};

// Over a cell the panel shows the custom (hand) pointer and keeps the
// pointer position; off every cell the default pointer again.
TEST_F(BeamToolPointerTest, TheHandPointerShowsOverACell) {
    BeamToolWindow& w = Drawn();
    w.OpenPanel(BoxLeftTop);
    ASSERT_TRUE(w.FrmBar.Visible());
    const ChoiceCellRect cell = BeamTool.ChoiceCell[0];
    const float x = static_cast<float>(cell.Left + 3), y = static_cast<float>(cell.Top + 4);
    w.PanelMouseMove(x, y);
    EXPECT_EQ(BeamTool.ChoiceHoverCell, 1);
    EXPECT_EQ(w.FrmBar.MousePointer(), gui::vbCustom);
    EXPECT_EQ(SectionPicture.LastX, x);
    EXPECT_EQ(SectionPicture.LastY, y);
    // On the cell's edge (not strictly inside): no cell.
    w.PanelMouseMove(static_cast<float>(cell.Left), y);
    EXPECT_EQ(BeamTool.ChoiceHoverCell, 0);
    EXPECT_EQ(w.FrmBar.MousePointer(), gui::vbDefault);
    EXPECT_EQ(SectionPicture.LastX, cell.Left);
}

// Stirrups 1Ø8/20/10: the sliders open at 20 (mid, 7 .. 30) and 10
// (confinement, up to the mid spacing 20). A click on the "wider mid zone"
// cell (6) makes the mid spacing 21: both sliders follow at once.
TEST_F(BeamToolPointerTest, TheSlidersFollowAStirrupCellClick) {
    BeamToolWindow& w = Drawn();
    BeamToolOpts.MaxStirrupSpacing = 30;
    w.OpenPanel(BoxStirrup);
    ASSERT_TRUE(w.Xspace1.Visible());
    EXPECT_EQ(w.Xspace1.Value(), 20);
    EXPECT_EQ(w.Xspace1.LargeValue(), 30);
    EXPECT_EQ(w.Xspace2.LargeValue(), 20);
    EXPECT_EQ(w.Xspace2.Value(), 10);
    const ChoiceCellRect cell = BeamTool.ChoiceCell[5];
    w.PanelMouseMove(static_cast<float>(cell.Left + 5), static_cast<float>(cell.Top + 5));
    ASSERT_EQ(BeamTool.ChoiceHoverCell, 6);
    w.PanelMouseDown(1);
    EXPECT_EQ(BeamTool.MidZoneSpacing, 21);
    EXPECT_EQ(w.Xspace1.Value(), 21);
    EXPECT_EQ(w.Xspace2.LargeValue(), 21);
    EXPECT_EQ(w.Xspace2.Value(), 10);
}

// The mid-zone slider cannot go below the least spacing, which the range
// text shows rounded up: h/4 held within 7 .. min(zone limit 10, 15).
// h = 30: 7.5 -> 8; h = 38: 9.5 -> 10; h = 50: 12.5 held at 10 -> 10;
// h = 26: 6.5 held at 7 -> 7.
TEST_F(BeamToolPointerTest, TheMidSliderStartsAtTheRoundedUpLeastSpacing) {
    const struct { int h; double least; int small; } cases[] = {{30, 7.5, 8}, {38, 9.5, 10}, {50, 10, 10}, {26, 7, 7}};
    for (const auto& c : cases) {
        AddBeam(1, 101, 30, c.h, 1, 2);
        Put(1, BeamRecord{});
        Put(1, Bars3050());
        BeamToolWindow& w = BeamToolWindowInstance();
        if (!w.Loaded()) w.Load();
        w.SetClientSize(1200 * 15, 308 * 15);
        MainState.CurrentMemberNumber = 1;
        LoadBeamToolState(1);
        BeamToolOpts.MaxStirrupSpacing = 30;
        w.DrawBeamTool();
        ASSERT_DOUBLE_EQ(BeamTool.MinStirrupSpacing, c.least) << c.h;
        w.OpenPanel(BoxStirrup);
        ASSERT_TRUE(w.Xspace1.Visible()) << c.h;
        EXPECT_EQ(w.Xspace1.SmallValue(), c.small) << c.h;
        w.ClosePanel();
    }
}

// A key in a box sets the key-focus mark, whatever the key.
TEST_F(BeamToolPointerTest, AKeySetsTheKeyFocusMark) {
    BeamToolWindow w;
    w.Load();
    EXPECT_FALSE(w.KeyFocusMark());
    int key = 65, shift = 0;
    w.Text1[BoxStraight]->OnKeyDown(key, shift);
    EXPECT_TRUE(w.KeyFocusMark());
    w.Unload();
}

// Box 0 reads "DUZ" in both languages.
TEST_F(BeamToolPointerTest, TheStraightBoxCaption) {
    const auto kept = common::Language.EnglishFlag;
    for (int english : {0, 1}) {
        common::Language.EnglishFlag = english;
        BeamToolWindow w;
        w.Load();
        EXPECT_EQ(w.ButFrm1[BoxStraight].Caption(), "DUZ") << english;
        EXPECT_EQ(w.ButFrm1[BoxMontage].Caption(), english ? "MONTAGE" : "MONTAJ") << english;
        w.Unload();
    }
    common::Language.EnglishFlag = kept;
}

}  // namespace
}  // namespace toolwindow_test
