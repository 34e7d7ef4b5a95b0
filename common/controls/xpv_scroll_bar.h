#pragma once
// XPVScrollBar: a vertical scroll bar drawn from small tiles and a table of
// gradient colours: up arrow, track, thumb with a grip, down arrow, each in a
// normal, a hover and a pressed look. Arrows step by SmallChange, the track
// pages by LargeChange, the thumb drags; a held arrow or track repeats. The
// host hears of changes through OnChange (and OnScroll while the left button
// holds the bar).
//
// The bar works in pixels: the arrows are 17 pixels high, the bar 17 wide.
// A LargeChange or SmallChange outside 0..32767 is refused with the message
// "Invalid property value" and becomes 1; a negative Max becomes 32767, a Min
// outside 0..32767 becomes 0 and Value stays within Min..Max. The thumb
// measures Value from 0 over Max (Min plays no part in the geometry). A
// disabled bar takes no pointer input.

#include <array>
#include <cstdint>
#include <functional>

#include <QImage>

#include "common/controls/drawn_control.h"
#include "common/controls/property_store.h"
#include "platform/gui/controls_basic.h"

namespace common {

class XPVScrollBar : public DrawnControl {
    Q_OBJECT
public:
    // Parts of the bar by their codes.
    enum Part : int { NoPart = 0, UpArrow = 1, Thumb = 2, DownArrow = 3, TrackAbove = 4, TrackBelow = 5, NoneHovered = 10 };

    explicit XPVScrollBar(gui::Container& container);
    ~XPVScrollBar() override;

    void InitProperties();
    void ReadProperties(const PropertyStore& bag);
    void WriteProperties(PropertyStore& bag) const;

    // The colour table: 3 looks (normal, hover, pressed) by 16 thumb columns.
    using BarColours = std::array<std::array<gui::Color, 16>, 3>;
    static void InitBarColor(BarColours& table);
    // A line from (x, y) to (x1, y1), its end point left out, with a solid pen.
    static void DrawXLine(gui::Picture& dest, int x, int y, int x1, int y1, gui::Color colour, int width);

    bool BarEnabled() const { return enabled_; }
    void SetEnabled(bool v) override;
    std::int32_t LargeChange() const { return largeChange_; }
    void SetLargeChange(std::int32_t v);
    std::int32_t SmallChange() const { return smallChange_; }
    void SetSmallChange(std::int32_t v);
    std::int32_t Max() const { return max_; }
    void SetMax(std::int32_t v);
    std::int32_t Min() const { return min_; }
    void SetMin(std::int32_t v);
    std::int32_t Value() const { return value_; }
    void SetValue(std::int32_t v);
    QWidget* hWnd() const { return Widget(); }

    std::function<void()> OnChange;
    std::function<void()> OnScroll;
    std::function<void()> OnFocused;
    std::function<void(const std::string& key)> OnPropertyChanged;

    // ---- State, for tests -------------------------------------------------------
    int ThumbTop() const { return thumbTop_; }
    int ThumbHeight() const { return thumbHeight_; }
    int DragRange() const { return dragRange_; }
    int PartAt(int y) const;
    int LastHovered() const { return lastHovered_; }
    int LastDrawnCode() const { return lastDrawnCode_; }
    bool Repeating() const { return repeatTimer_.Enabled(); }
    int RepeatInterval() const { return repeatTimer_.Interval(); }
    // One tick of the repeat timer and of the hover-leave timer.
    void RepeatTick();
    void HoverTick();
    // Lays the bar out (width 17 pixels, height at least 34) and redraws it.
    void Layout();

protected:
    void MouseDownEvent(int button, int shift, float x, float y) override;
    void MouseMoveEvent(int buttons, int shift, float x, float y) override;
    void MouseUpEvent(int button, int shift, float x, float y) override;
    void DblClickEvent(int button, int shift, float x, float y) override { MouseDownEvent(button, shift, x, y); }
    void ClickEvent(int) override {}
    void ResizeEvent() override;
    void FocusEvent(bool gained) override;

private:
    void Notify(const char* key);
    void ThumbSize();
    void ComputeThumbTop();
    void Tile(const QImage& tile, int x, int y, int w, int h);
    void DrawTrack(bool whole);
    void DrawPressedTrack();
    void DrawUpArrow(int look);
    void DrawDownArrow(int look);
    void DrawThumb(int look);
    void DrawPart(int part, int look);
    void RedrawBar();
    void RedrawAfterValue();
    bool ThumbCovers(int y) const { return thumbTop_ <= y && y <= thumbTop_ + thumbHeight_; }

    BarColours colours_{};
    gui::Timer hoverTimer_;
    gui::Timer repeatTimer_;

    bool enabled_ = true;
    std::int32_t largeChange_ = 1;
    std::int32_t smallChange_ = 1;
    std::int32_t max_ = 32767;
    std::int32_t min_ = 0;
    std::int32_t value_ = 0;

    int partUnder_ = NoPart;
    int lastHovered_ = NoneHovered;
    int pressedPart_ = NoPart;
    bool pressed_ = false;
    bool dragging_ = false;
    std::int32_t valueAtPress_ = 0;
    float yAtPress_ = 0;
    int thumbTop_ = 17;
    int thumbHeight_ = 10;
    int dragRange_ = 0;
    bool firstRepeat_ = false;
    bool repeatRunning_ = false;
    int lastDrawnCode_ = 0;
};

}  // namespace common
