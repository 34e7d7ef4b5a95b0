#pragma once
// Yscroll: a narrow vertical scroll bar built from pictures: an up arrow, a
// down arrow, a stretched track, a fill that colours the track from the top
// arrow down to the thumb, and a thumb that lights up under the pointer. It
// holds a whole value between Min and Max; the arrows step it by SmallValue,
// a click on the track by LargeValue, and the thumb drags it. Scroll is
// raised whenever the user moves the value, Change when a drag or a track
// click is over; values set by the host raise nothing.
//
// An arrow press steps once, 200 ms after the press (the pause runs on a
// timer, so the event loop never waits); every pointer move while the arrow
// is held steps once more after its own pause. The arrow shows pressed,
// 1 pixel right and down, during each pause.
// The thumb takes the keyboard focus (by Tab, or when pressed) and shows its
// highlighted picture while it holds it.
// Value and the step sizes stay within Min..Max; a bar too short for its
// thumb to travel keeps the thumb at the top and drags to Min.

#include <cstdint>
#include <functional>

#include <QRect>

#include "common/controls/drawn_control.h"
#include "common/controls/property_store.h"
#include "platform/gui/controls_basic.h"

namespace common {

class Yscroll : public DrawnControl {
    Q_OBJECT
public:
    explicit Yscroll(gui::Container& container);
    ~Yscroll() override;

    void InitProperties();
    void ReadProperties(const PropertyStore& bag);
    void WriteProperties(PropertyStore& bag) const;

    std::int32_t Min() const { return min_; }
    void SetMin(std::int32_t v);
    std::int32_t Max() const { return max_; }
    void SetMax(std::int32_t v);
    std::int32_t Value() const { return value_; }
    void SetValue(std::int32_t v);
    std::int32_t SmallValue() const { return smallValue_; }
    void SetSmallValue(std::int32_t v);
    std::int32_t LargeValue() const { return largeValue_; }
    void SetLargeValue(std::int32_t v);
    void SetEnabled(bool v) override;

    // Recomputes the travel and places every part.
    void UpdatePosition();

    std::function<void()> OnChange;
    std::function<void()> OnScroll;
    std::function<void(const std::string& key)> OnPropertyChanged;

    // ---- State, for tests ---------------------------------------------------------
    int Travel() const { return travel_; }
    int ThumbTop() const { return thumbTop_; }
    bool ThumbHighlighted() const { return highlighted_; }
    // Which thumb picture shows: 1 the highlighted one (under the pointer or
    // while the thumb holds the keyboard focus), 0 the normal one.
    int ThumbPictureShown() const { return thumbPicture_; }
    // An arrow step waits for its pause.
    bool ArrowPausing() const { return arrowTimer_.Enabled(); }
    QRect ThumbRect() const { return QRect(2, thumbTop_, 11, 23); }
    QRect UpArrowRect() const { return QRect(1, 0, 13, 23); }
    QRect DownArrowRect() const { return QRect(1, PixelHeight() - 22, 13, 22); }
    void ArrowTick();
    void LeaveTick();

protected:
    void MouseDownEvent(int button, int shift, float x, float y) override;
    void MouseMoveEvent(int buttons, int shift, float x, float y) override;
    void MouseUpEvent(int button, int shift, float x, float y) override;
    void DblClickEvent(int button, int shift, float x, float y) override { MouseDownEvent(button, shift, x, y); }
    void ClickEvent(int) override {}
    void ResizeEvent() override;
    void FocusEvent(bool gained) override;

private:
    enum class Part { Background, Track, Thumb, Up, Down };
    Part PartAt(float x, float y) const;
    void Notify(const char* key);
    void Draw();
    void ArrowPress();
    void ArrowStep();
    void ClearThumbHighlight();
    void Highlight();
    std::int32_t Limit(std::int32_t v) const;

    gui::Timer arrowTimer_;
    gui::Timer leaveTimer_;

    std::int32_t min_ = 0;
    std::int32_t max_ = 100;
    std::int32_t value_ = 0;
    std::int32_t smallValue_ = 1;
    std::int32_t largeValue_ = 10;
    bool enabled_ = true;

    int travel_ = 0;
    int thumbTop_ = 23;
    bool arrowPressed_ = false;
    Part arrow_ = Part::Up;
    bool arrowNudged_ = false;
    bool dragging_ = false;
    int dragStartY_ = 0;
    bool highlighted_ = false;
    int thumbPicture_ = 0;
    Part pressPart_ = Part::Background;
};

}  // namespace common
