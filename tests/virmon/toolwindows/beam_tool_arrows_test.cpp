// The L/4 arrows of the beam window and its montage lock.

#include "toolwindow_test_support.h"

#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/toolwindows/beam_tool_window.h"

namespace toolwindow_test {
namespace {

using namespace virmon;

class BeamToolArrowsTest : public BeamToolFixture {
protected:
    void TearDown() override {
        UnloadBeamTool();
        BeamToolFixture::TearDown();
    }
    // Beams 1, 2, 3 (30/50) along axis 2001; beam 2 shown, its montage-L/4
    // bit 0 set. The left neighbour's top is 12 cm higher at joint 501
    // (depth 62, so the bottoms are level): its top is not joined, its
    // bottom is. The right neighbour is level.
    BeamToolWindow& Drawn(bool neighbours) {
        AddBeam(1, 101, 30, 50, 1, 2);
        AddBeam(2, 102, 30, 50, 2, 3);
        AddBeam(3, 103, 30, 50, 3, 4);
        for (int j = 1; j <= 3; ++j) {
            Put(j, BeamRecord{});
            BeamRebarRecord r = Bars3050();
            if (j == 2) r.Set(BeamRebarRecord::TopContinuation, std::uint8_t{1});
            Put(j, r);
        }
        if (neighbours) {
            Join(1, 501, 11);
            Join(2, 502, 12);
            model::Model.BeamTable[1].EndLevel = 12;
            model::Model.BeamTable[1].Depth = 62;
        }
        BeamToolWindow& w = BeamToolWindowInstance();
        if (!w.Loaded()) w.Load();
        w.SetClientSize(1200 * 15, 308 * 15);
        MainState.CurrentMemberNumber = 2;
        LoadBeamToolState(2);
        BeamTool.MontageLock = 0;
        w.DrawBeamTool();
        return w;
    }
};

// Each row: the arrow, then the own montage and straight bits (bit value 1
// left, 2 right), the four neighbour marks and the side montage
// arrangement (1 when no montage bit is set, unless locked).
TEST_F(BeamToolArrowsTest, ArrowsToggleJoinedEndsAndClearTheOthers) {
    BeamToolWindow& w = Drawn(true);
    const BeamToolState& s = BeamTool;
    ASSERT_EQ(s.Left.TopDifference, 12);
    ASSERT_EQ(s.Left.BottomDifference, 0);
    ASSERT_EQ(s.OwnTopBits, 1);
    ASSERT_EQ(s.MontageSpread, 0);
    struct Step {
        int arrow, lock;
        int topBits, bottomBits, leftTop, rightTop, leftBottom, rightBottom, spread;
    } steps[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 1},  // left top not joined (12 >= 10): bit 0 cleared, no bit left -> 1
        {0, 0, 0, 0, 0, 0, 0, 0, 1},  // cleared again, not toggled
        {1, 0, 2, 0, 0, 1, 0, 0, 0},  // right top joined: bit 1 on, right mark = 1, spread 0
        {2, 0, 2, 1, 0, 1, 0, 0, 0},  // left bottom joined: straight bit 0 on
        {2, 0, 2, 0, 0, 1, 0, 0, 0},  // and off again
        {5, 0, 2, 0, 0, 1, 1, 0, 0},  // left neighbour's straight mark on
        {4, 0, 2, 0, 0, 1, 1, 0, 0},  // left top not joined: its mark stays 0, bit 0 stays clear
        {6, 0, 0, 0, 0, 0, 1, 0, 1},  // right mark toggled off, bit 1 follows -> no bit -> 1
        {7, 0, 0, 0, 0, 0, 1, 1, 1},  // right neighbour's straight mark on
        {3, 0, 0, 2, 0, 0, 1, 1, 1},  // right straight bit on
        {1, 1, 2, 2, 0, 1, 1, 1, 1},  // locked: bit 1 on, the arrangement stays 1
        {6, 1, 0, 2, 0, 0, 1, 1, 1},  // locked, no bit: stays 1
        {1, 0, 2, 2, 0, 1, 1, 1, 0},  // unlocked again: 0
    };
    int row = 0;
    for (const Step& c : steps) {
        ++row;
        BeamTool.MontageLock = c.lock;
        w.ArrowClick(c.arrow);
        EXPECT_EQ(s.OwnTopBits, c.topBits) << row;
        EXPECT_EQ(s.OwnBottomBits, c.bottomBits) << row;
        EXPECT_EQ(s.Left.TopContinuous, c.leftTop) << row;
        EXPECT_EQ(s.Right.TopContinuous, c.rightTop) << row;
        EXPECT_EQ(s.Left.BottomContinuous, c.leftBottom) << row;
        EXPECT_EQ(s.Right.BottomContinuous, c.rightBottom) << row;
        EXPECT_EQ(s.MontageSpread, c.spread) << row;
        EXPECT_EQ(w.Check1.Value(), c.spread) << row;
        EXPECT_FALSE(w.FrmBar.Visible()) << row;
    }
}

// With neither end joined, an arrow clears its bit and the side montage
// arrangement is 0 even with no montage bit left.
TEST_F(BeamToolArrowsTest, ABeamWithoutNeighboursOnlyClears) {
    BeamToolWindow& w = Drawn(false);
    const BeamToolState& s = BeamTool;
    ASSERT_EQ(s.Left.Neighbour, 0);
    ASSERT_EQ(s.Right.Neighbour, 0);
    w.OpenPanel(BoxLeftTop);
    ASSERT_TRUE(w.FrmBar.Visible());
    w.ArrowClick(0);
    EXPECT_EQ(s.OwnTopBits, 0);
    EXPECT_EQ(s.MontageSpread, 0);
    EXPECT_FALSE(w.FrmBar.Visible());
    w.ArrowClick(1);
    w.ArrowClick(3);
    EXPECT_EQ(s.OwnTopBits, 0);
    EXPECT_EQ(s.OwnBottomBits, 0);
}

// The lock is kept as "1" / "0" under "LockMontaj" and read at the next load.
TEST_F(BeamToolArrowsTest, TheLockIsStoredAndReadBack) {
    BeamToolWindow& w = Drawn(true);
    w.LockMon.SetValue(0);
    w.LockMon.OnClick();
    ASSERT_EQ(rt::GetSetting(model::SettingsApp, "VIRMON", "LockMontaj", "x"), "0");
    w.LockMon.SetValue(1);
    w.LockMon.OnClick();
    EXPECT_EQ(BeamTool.MontageLock, 1);
    EXPECT_EQ(rt::GetSetting(model::SettingsApp, "VIRMON", "LockMontaj", "x"), "1");
    w.Unload();
    // As at the next start of the program: nothing loaded, the lock off.
    BeamTool = BeamToolState{};
    ASSERT_FALSE(w.Loaded());
    w.Load();
    EXPECT_EQ(BeamTool.MontageLock, 1);
    w.LockMon.SetValue(0);
    w.LockMon.OnClick();
    EXPECT_EQ(BeamTool.MontageLock, 0);
    EXPECT_EQ(rt::GetSetting(model::SettingsApp, "VIRMON", "LockMontaj", "x"), "0");
}

}  // namespace
}  // namespace toolwindow_test
