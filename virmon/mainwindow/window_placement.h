#pragma once
// The main window's size and place from the screen, the desktop panel, the
// monitors and the window settings ("Zov4MinPix", "TaskBar", "Xpixel",
// "Ypixel", "MonitorNo", "Mon2Xpix", "Mon2Ypix"). Pure arithmetic in pixels;
// the load converts to twips.

#include <cstdint>
#include <optional>

namespace virmon {

struct PlacementInput {
    int32_t ScreenWidthPx = 0, ScreenHeightPx = 0;    // primary screen
    int32_t VirtualWidthPx = 0, VirtualHeightPx = 0;  // all monitors
    int32_t MonitorCount = 1;
    // Desktop panel: rectangle, edge (0 left, 1 top, 2 right, 3 bottom), state (1 hides itself).
    int32_t BarLeft = 0, BarTop = 0, BarRight = 0, BarBottom = 0;
    int32_t BarEdge = 3;
    int32_t BarState = 0;
    // Settings (nullopt: not stored).
    uint8_t MinPixFlag = 0;
    uint8_t TaskBarFlag = 0;
    std::optional<double> Xpixel, Ypixel;
    int32_t MonitorNo = 1;
    std::optional<double> Mon2Xpix, Mon2Ypix;
};

struct Placement {
    int32_t LeftPx = 0, TopPx = 0;
    int16_t ScreenWidthPx = 0, ScreenHeightPx = 0;  // the window's size
    float TaskBarRatio = 0;
    int32_t Mon2Xpix = 0, Mon2Ypix = 0;
    bool GreyEdge = false;  // the right and bottom edge lines of a set pixel size
};

Placement ComputeWindowPlacement(const PlacementInput& in);

}  // namespace virmon
