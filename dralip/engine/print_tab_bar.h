#pragma once
// The printing program's tab bar across the top of its main window: the
// title, two tabs ("print" and "analysis results", the second handing back
// to the viewer) and the close button. Tabs are laid out from x 360: 80 and
// 100 pixels wide, widened in that ratio to fill the bar up to 70 pixels
// before its right edge.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <QWidget>

#include "platform/gui/controls.h"

namespace dralip {

// Tab edges x(1), x(2), x(3) in pixels for a bar of that width.
std::array<int, 3> TabEdges(double barWidth);

// How a caption is written in a tab of `room` pixels: the lines (none, one
// or two) and the font size (8 or 7). `width` measures a text at a size.
struct TabCaptionFit {
    std::vector<std::string> Lines;
    int Size = 8;
};
TabCaptionFit FitTabCaption(const std::string& caption, int room,
                            const std::function<int(const std::string& text, int size)>& width);

class PrintTabBar : public gui::PictureBox {
public:
    explicit PrintTabBar(gui::Container& container);
    int CurrentTab() const { return current_; }
    // Repaints the bar for its width and the language of the run.
    void LayoutTabBar();
    // Raised when another tab is chosen (2: hand back to the viewer).
    std::function<void(int tab)> TabPageChange;
    // Raised by the close button.
    std::function<void()> CloseClick;
    // The caption shown in a tab (language of the run).
    static std::string TabCaption(int tab);

private:
    void DrawTabBar(int tab, int mode);
    void MouseUp(float x, float y);
    std::array<int, 3> x_{360, 440, 540};
    int current_ = 1;
};

}  // namespace dralip
