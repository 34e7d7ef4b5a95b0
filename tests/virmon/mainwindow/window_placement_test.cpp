/*
 * Feeds hand-built PlacementInput values to ComputeWindowPlacement and compares the position and
 * size it returns. The tests start from one 1280 x 1024 screen and change just the fields their
 * case depends on, so a differing result points to those fields. They cover a set pixel size, room
 * for the desktop's bar and a second monitor.
 */
#include "virmon/mainwindow/window_placement.h"

#include <gtest/gtest.h>

namespace virmon {
namespace {

PlacementInput Screen1280() {
    PlacementInput in;
    in.ScreenWidthPx = 1280;
    in.ScreenHeightPx = 1024;
    in.VirtualWidthPx = 1280;
    in.VirtualHeightPx = 1024;
    return in;
}

TEST(WindowPlacementTest, ASetPixelSizeWithoutStoredValuesTakesTheScreenAndDrawsTheEdge) {
    PlacementInput in = Screen1280();
    in.MinPixFlag = 1;
    Placement p = ComputeWindowPlacement(in);
    EXPECT_EQ(p.ScreenWidthPx, 1280);
    EXPECT_EQ(p.ScreenHeightPx, 1024);
    EXPECT_TRUE(p.GreyEdge);
    // The fraction must not survive: 1024.4 comes back as 1024 whole pixels.
    in.Xpixel = 1024.4;
    in.Ypixel = 700;
    p = ComputeWindowPlacement(in);
    EXPECT_EQ(p.ScreenWidthPx, 1024);
    EXPECT_EQ(p.ScreenHeightPx, 700);
}

TEST(WindowPlacementTest, TheDesktopPanelIsLeftRoomUnlessItOnlyHidesItself) {
    const struct {
        int edge, state;
        int left, top, right, bottom;
        int x, y, w, h;
    } cases[] = {
        // bottom bar 1280 x 40: height less round(1280 * 40 / 1280) = 40
        {3, 0, 0, 984, 1280, 1024, 0, 0, 1280, 984},
        {3, 1, 0, 984, 1280, 1024, 0, 0, 1280, 1024},  // hides itself: full screen
        {3, 3, 0, 984, 1280, 1024, 0, 0, 1280, 984},   // hides and stays on top: room left
        {1, 0, 0, 0, 1280, 30, 0, 30, 1280, 994},      // top: the window starts below it
        {2, 0, 1216, 0, 1280, 1024, 0, 0, 1216, 1024}, // right: narrower, left stays 0
        {0, 0, 0, 0, 64, 1024, 64, 0, 1216, 1024},     // left: the window starts right of it
    };
    for (const auto& c : cases) {
        // A fresh input for each row, so that no bar edge or state carries over from the row
        // before.
        PlacementInput in = Screen1280();
        in.TaskBarFlag = 1;
        in.BarEdge = c.edge;
        in.BarState = c.state;
        in.BarLeft = c.left;
        in.BarTop = c.top;
        in.BarRight = c.right;
        in.BarBottom = c.bottom;
        const Placement p = ComputeWindowPlacement(in);
        EXPECT_EQ(p.LeftPx, c.x) << c.edge << "/" << c.state;
        EXPECT_EQ(p.TopPx, c.y) << c.edge << "/" << c.state;
        EXPECT_EQ(p.ScreenWidthPx, c.w) << c.edge << "/" << c.state;
        EXPECT_EQ(p.ScreenHeightPx, c.h) << c.edge << "/" << c.state;
    }
}

TEST(WindowPlacementTest, TheSecondMonitorIsUsedOnlyWhenThereIsOne) {
    PlacementInput in = Screen1280();
    in.MonitorNo = 2;
    Placement p = ComputeWindowPlacement(in);  // one monitor: no effect
    EXPECT_EQ(p.LeftPx, 0);
    EXPECT_EQ(p.ScreenWidthPx, 1280);
    in.MonitorCount = 2;
    // The second monitor's width is not an input of its own: the virtual 3200 less the first
    // screen's 1280 leaves 1920, and the first screen's width is also the new left edge.
    in.VirtualWidthPx = 1280 + 1920;
    in.VirtualHeightPx = 1080;
    p = ComputeWindowPlacement(in);
    EXPECT_EQ(p.LeftPx, 1280);
    EXPECT_EQ(p.TopPx, 6);
    EXPECT_EQ(p.ScreenWidthPx, 1920);
    EXPECT_EQ(p.ScreenHeightPx, 1080);
}

}  // namespace
}  // namespace virmon
