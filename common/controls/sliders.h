#pragma once
// The two horizontal sliders, driven by the mouse only:
//  - Xslider: an integer slider with an eleven-tick scale; a click on the
//    track pages by LargeValue, a click beside it jumps to the clicked place.
//  - Xspace: an integer slider with an optional caption band, numbered ticks,
//    an allowed band SmallValue..LargeValue that Value keeps to (shown as a
//    coloured strip on the track) and a value bubble while the thumb is dragged.
//
// Clicks act once, on release. A click beside the Xslider's track maps its
// place onto 0..1000 in steps of ten, one on the Xspace onto 0..Max; either is
// then kept within the slider's limits. A drag keeps the thumb under the point
// where it was grabbed.
//
// Events, in their order of declaration: Change (OnChange), Scroll
// (OnScroll, at every move of a drag), and the key events (Control's
// OnKeyDown, OnKeyPress and OnKeyUp), passed on unchanged; keys change
// nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QImage>
#include <QRect>

#include "common/controls/stored_field.h"
#include "common/controls/drawn_control.h"
#include "platform/gui/controls_basic.h"

namespace common {

class SliderBase : public DrawnControl {
    Q_OBJECT
public:
    ~SliderBase() override;

    void ReadProperties(const PropertyStore& bag);
    void WriteProperties(PropertyStore& bag) const;

    std::int32_t Min() const { return min_; }
    void SetMin(std::int32_t v);
    std::int32_t Max() const { return max_; }
    void SetMax(std::int32_t v);
    std::int32_t Value() const { return value_; }
    virtual void SetValue(std::int32_t v) = 0;
    std::int32_t SmallValue() const { return small_; }
    void SetSmallValue(std::int32_t v);
    std::int32_t LargeValue() const { return large_; }
    void SetLargeValue(std::int32_t v);
    void SetEnabled(bool v) override;

    std::function<void()> OnChange;
    std::function<void()> OnScroll;

    virtual void UpdatePosition() = 0;

    // Geometry as last laid out (pixels).
    int TravelPx() const { return travelPx_; }
    std::int32_t ValueRange() const { return valueRange_; }
    float ValuePerPixel() const { return valuePerPixel_; }
    QRect ThumbBox() const { return thumb_; }
    QRect TrackBox() const { return track_; }
    QRect FillBox() const { return fill_; }
    bool Dragging() const { return dragging_; }
    bool HoverIdle() const { return hoverIdle_; }
    bool TimerRunning() const { return timer_.Enabled(); }
    void TimerTick();

    // The name of a property that was set, for saving.
    std::function<void(const std::string& property)> OnPropertyChanged;

protected:
    SliderBase(gui::Container& container, int thumbWidth, int thumbHeight);
    void MouseDownEvent(int button, int shift, float x, float y) override;
    void MouseMoveEvent(int buttons, int shift, float x, float y) override;
    void MouseUpEvent(int button, int shift, float x, float y) override;
    // Clicks act through Change; there is no Click event.
    void ClickEvent(int) override {}
    // The thumb takes its normal look when the slider loses the focus.
    void FocusEvent(bool gained) override;
    // The value a click on the background at x gives (before the clamp).
    virtual void BackgroundClick(float x) = 0;
    virtual void TrackClick(float x) = 0;
    virtual void ThumbDown();
    virtual void DragTo(int offset) = 0;
    virtual void DragEnded();
    virtual void Render() = 0;
    // Travel, range and value per pixel from the current size.
    void Measure();
    int ThumbLeftFor(std::int32_t value) const;
    void ResetHighlight();
    // The place of a click at x along the span that clicks map onto:
    // a = nearest(x - 10 - thumb width / 2), b = nearest(width - 20 - thumb width).
    int ClickPlace(float x) const;
    int ClickSpan() const;
    // The least drag offset in pixels.
    virtual int DragFloor() const { return 0; }
    void Notify(std::function<void()>& event);
    void Notify(const std::string& property);

    const int thumbWidth_;
    const int thumbHeight_;
    std::int32_t min_ = 0;
    std::int32_t max_ = 100;
    std::int32_t value_ = 0;
    std::int32_t small_ = 1;
    std::int32_t large_ = 10;
    int travelPx_ = 0;
    std::int32_t valueRange_ = 0;
    float valuePerPixel_ = 0;
    bool dragging_ = false;
    std::int32_t grabX_ = 0;   // twips inside the thumb
    bool hoverIdle_ = true;
    QRect thumb_;
    QRect track_;
    QRect fill_;
    gui::Timer timer_;
    // Stored-property defaults of the kind.
    std::int32_t defaultMax_ = 100;
    std::int32_t defaultSmall_ = 1;
    std::int32_t defaultLarge_ = 10;
};

class Xslider : public SliderBase {
    Q_OBJECT
public:
    // The step that clicks round the value to.
    static constexpr std::int32_t ClickStep = 10;

    explicit Xslider(gui::Container& container);
    void InitProperties();
    void SetValue(std::int32_t v) override;
    void UpdatePosition() override;

protected:
    void ResizeEvent() override;
    void BackgroundClick(float x) override;
    void TrackClick(float x) override;
    void DragTo(int offset) override;
    void Render() override;
};

class Xspace : public SliderBase {
    Q_OBJECT
public:
    explicit Xspace(gui::Container& container);
    void InitProperties();
    void ReadProperties(const PropertyStore& bag);
    void WriteProperties(PropertyStore& bag) const;

    bool HasCaption() const override { return true; }
    std::string Caption() const override { return caption_; }
    void SetCaption(std::string_view caption) override;
    void SetValue(std::int32_t v) override;
    void UpdatePosition() override;

    // The band strip and the bubble as last laid out.
    QRect BandBox() const { return band_; }
    bool BubbleShown() const { return bubbleShown_; }
    QRect BubbleBox() const { return bubble_; }
    const std::string& BubbleText() const { return bubbleText_; }
    // The tick labels of the scale as last drawn: (x where the text starts, text).
    const std::vector<std::pair<int, std::string>>& TickLabels() const { return tickLabels_; }
    int TickCount() const { return tickCount_; }

protected:
    void ResizeEvent() override;
    void BackgroundClick(float x) override;
    void TrackClick(float) override {}
    void ThumbDown() override;
    void DragTo(int offset) override;
    void DragEnded() override;
    void Render() override;
    // A drag does not go below Min.
    int DragFloor() const override { return min_; }

private:
    int CaptionBand() const { return caption_.empty() ? 0 : 10; }
    void DrawScale();
    std::string caption_;
    QRect band_;
    bool bubbleShown_ = false;
    QRect bubble_;
    std::string bubbleText_;
    std::vector<std::pair<int, std::string>> tickLabels_;
    int tickCount_ = 0;
};

}  // namespace common
