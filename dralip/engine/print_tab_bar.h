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
    ~PrintTabBar() override;
    int CurrentTab() const { return current_; }
    int HoveredTab() const { return hovered_; }
    // Lays out and paints the whole bar for its width and the language of
    // the run.
    void LayoutTabBar();
    // Draws one tab: mode 0 normal, 1 under the mouse.
    void DrawTabBar(int tab, int mode);
    // Raised when another tab is chosen (2: hand back to the viewer).
    std::function<void(int tab)> TabPageChange;
    // Raised when a button is released: 0 close, 1 minimise, 2 print, 3 help.
    std::function<void(int code)> ButtonClick;
    // The caption shown in a tab (language of the run).
    static std::string TabCaption(int tab);
    // The caption of a tab as last drawn.
    const TabCaptionFit& CaptionFit(int tab) const { return fits_[static_cast<std::size_t>(tab)]; }
    // Tab edges x(1), x(2), x(3) of the last layout.
    const std::array<int, 3>& Edges() const { return x_; }
    // The look of a button: 1 normal, 2 under the mouse, 3 pressed.
    int ButtonLook(int code) const { return looks_[static_cast<std::size_t>(code)]; }
    // The print and help buttons lie below the band's visible rows and take
    // no presses; the close and minimise buttons are shown.
    bool ButtonShown(int code) const { return code == 0 || code == 1; }
    // The pointer at a point of the bar (pixels), as the mouse events pass
    // it, and the hover timers' ticks.
    void PointerMove(float x, float y, int buttons);
    void PointerDown(float x, float y, int button);
    void PointerUp(float x, float y, int button);
    void HoverTick();
    bool HoverTimersRunning() const { return timer1_.Enabled() || timer2_.Enabled(); }

    static constexpr int TitleHeight = 30, BandHeight = 45, ButtonWidth = 27, ButtonHeight = 21;

private:
    int TabAt(float x, float y) const;
    int ButtonAt(float x, float y) const;
    int ButtonLeft(int code) const;
    void DrawButtons();
    void SetLook(int code, int look);
    std::array<int, 3> x_{360, 440, 540};
    int current_ = 1;
    int hovered_ = 0;
    int hoverButton_ = -1;
    int style_ = 0;
    std::array<TabCaptionFit, 3> fits_{};
    std::array<int, 4> looks_{1, 1, 1, 1};
    gui::Timer timer1_;  // the buttons' hover
    gui::Timer timer2_;  // the tabs' hover
};

}  // namespace dralip
