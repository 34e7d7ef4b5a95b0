/*
 * Works out the window rectangle in stages, each starting from the width and height the previous
 * one left: a set pixel size or the screen less the desktop panel, then a move to the second
 * monitor, then narrowing to 16 bits. It keeps no state, so equal input gives equal placement.
 */
#include "virmon/mainwindow/window_placement.h"

#include <cmath>

namespace virmon {

namespace {

int32_t RoundHalfEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// Clamps instead of wrapping: 40000 becomes 32767.
int16_t ToInt16(double v) {
    const double r = std::nearbyint(v);
    if (r > 32767) return 32767;
    if (r < -32768) return -32768;
    return static_cast<int16_t>(r);
}

}  // namespace

Placement ComputeWindowPlacement(const PlacementInput& in) {
    Placement p;
    int32_t width = in.ScreenWidthPx, height = in.ScreenHeightPx;
    const int32_t barW = in.BarRight - in.BarLeft, barH = in.BarBottom - in.BarTop;
    // Taken from the full screen width, before any cut. A panel across the whole screen gives 1.
    p.TaskBarRatio = width > 0 ? static_cast<float>(barW) / static_cast<float>(width) : 0.0f;
    int32_t cutX = 0, cutY = 0;
    // A set pixel size takes precedence, and the panel is then not subtracted.
    if (in.MinPixFlag == 1) {
        width = ToInt16(in.Xpixel.value_or(width));
        height = ToInt16(in.Ypixel.value_or(height));
        p.GreyEdge = true;
    } else if (in.TaskBarFlag == 1 && in.BarState != 1) {
        if ((in.BarEdge == 1 || in.BarEdge == 3) && barW > 0) {
            // Scales the panel's thickness to the screen's pixels by its length: a 2560 by 40
            // panel on a 1920 wide screen cuts 30. The cast keeps the product out of 32-bit
            // integer range.
            cutY = RoundHalfEven(static_cast<double>(width) * barH / barW);
            if (in.BarEdge == 1) p.TopPx = cutY;
        } else if ((in.BarEdge == 0 || in.BarEdge == 2) && barH > 0) {
            cutX = RoundHalfEven(static_cast<double>(height) * barW / barH);
            if (in.BarEdge == 0) p.LeftPx = cutX;
        }
        width -= cutX;
        height -= cutY;
    }
    if (in.MonitorCount >= 2) {
        p.Mon2Xpix = RoundHalfEven(in.Mon2Xpix.value_or(in.VirtualWidthPx - width));
        p.Mon2Ypix = RoundHalfEven(in.Mon2Ypix.value_or(in.VirtualHeightPx));
        if (in.MonitorNo == 2) {
            // Replaces the panel offset set above, and must read the first monitor's width before
            // the next lines overwrite it.
            p.LeftPx = width;
            p.TopPx = 6;
            width = p.Mon2Xpix - cutX;
            height = p.Mon2Ypix - cutY;
        }
    }
    p.ScreenWidthPx = ToInt16(width);
    p.ScreenHeightPx = ToInt16(height);
    return p;
}

}  // namespace virmon
