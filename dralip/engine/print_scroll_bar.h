#pragma once
// VScroll, the printing program's drawn vertical scroll bar: 17 pixels wide,
// arrows of 15 x 16 pixels at both ends, a thumb of fifteen coloured lines
// with a grip picture, auto-repeat on the arrows (every 100 ms) and on the
// track (every 200 ms, until the thumb reaches the pointer).

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>

#include "common/controls/property_store.h"
#include "platform/gui/controls.h"

namespace dralip {

class VScroll : public gui::PictureBox {
public:
    explicit VScroll(gui::Container& container);
    ~VScroll() override;

    long Min() const { return min_; }
    long Max() const { return max_; }
    long Value() const { return value_; }
    long SmallChange() const { return smallChange_; }
    long LargeChange() const { return largeChange_; }
    void SetMin(long v);
    void SetMax(long v);
    // A new value, kept within Min..Max, redraws the bar and raises Change.
    void SetValue(long v);
    void SetSmallChange(long v) { smallChange_ = v; }
    void SetLargeChange(long v);

    std::function<void()> Change;
    std::function<void()> Scroll;
    // The bar took the keyboard focus.
    std::function<void()> Focused;

    // Stored properties "Enabled" (true), "LargeChange" (10), "Max" (255),
    // "Min" (0), "SmallChange" (1) and "Value" (0); a value equal to its
    // default is not stored and reads back as that default.
    void InitProperties();
    void ReadProperties(const common::PropertyStore& bag);
    void WriteProperties(common::PropertyStore& bag);

    // The thumb colour of a state (0 normal, 1 mouse over, 2 pressed) and line 0..15.
    static gui::Color BarColor(int state, int line);
    // The track part under the pointer, drawn over the plain track.
    static const gui::Color TrackHighlight;

    // Geometry (pixels) and the auto-repeat timer, for the window and tests.
    int ThumbTop() const { return thumbTop_; }
    int ThumbHeight() const { return thumbHeight_; }
    gui::Timer& RepeatTimer() { return timer2_; }
    gui::Timer& HoverTimer() { return timer1_; }
    // The part at a y (1 up arrow, 2 thumb, 3 down arrow, 4 track above, 5 track below).
    int PartAt(double y) const;

    // Mouse handling (the control's events call these).
    void MouseDown(int button, double y);
    void MouseMove(int button, double y);
    void MouseUp();
    void RepeatTick();

    void LayOut();
    void RedrawBar();

private:
    void DrawUpArrow(int state);
    void DrawDownArrow(int state);
    void DrawThumb(int state);
    void PlaceThumb();
    void Step(int part);

    gui::Timer timer1_;
    gui::Timer timer2_;
    long min_ = 0, max_ = 255, value_ = 0, smallChange_ = 1, largeChange_ = 10;
    int thumbTop_ = 17, thumbHeight_ = 10, trackLength_ = 0;
    int pressedPart_ = 0, hoverPart_ = 0, drawnState_ = 0;
    bool mouseDown_ = false, dragging_ = false, repeating_ = false;
    double lastY_ = 0;
    long valueAtPress_ = 0;
    std::array<QImage, 4> grips_;
};

}  // namespace dralip
