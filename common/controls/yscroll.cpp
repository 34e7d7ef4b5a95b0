/*
 * Draws a 14-pixel-wide vertical scroll bar from prepared pictures and turns pointer input into a
 * whole number between two bounds. Setters, arrow steps, drags and track clicks change value_ and
 * then call UpdatePosition, which derives travel_ and thumbTop_ from height and value and redraws.
 * Hit testing and dragging read thumbTop_ back, so it has to be current before the next pointer
 * event. A press is remembered in pressPart_ and settled on release; one timer delays arrow steps
 * and another polls for the pointer leaving.
 */
#include "common/controls/yscroll.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

#include "platform/gui/desktop.h"
#include "platform/gui/form.h"

namespace common {

namespace {

// The up plate is 23 pixels high and the down plate 22, the sizes that Draw and the arrow
// rectangles count on. The corners outside the rounded outline keep the light fill, since an RGB32
// image has no transparency.
QImage ArrowPlate(bool up, bool pressed) {
    QImage img(13, up ? 23 : 22, QImage::Format_RGB32);
    img.fill(qRgb(0xF0, 0xF0, 0xF0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QColor(0x90, 0xA0, 0xB0));
    p.setBrush(QColor(pressed ? qRgb(0xC8, 0xD8, 0xE8) : qRgb(0xE8, 0xF0, 0xF8)));
    p.drawRoundedRect(QRectF(0.5, 0.5, 12, img.height() - 1), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x38, 0x48));
    const int cy = img.height() / 2;
    p.drawPolygon(up ? QPolygon({QPoint(3, cy + 2), QPoint(6, cy - 2), QPoint(10, cy + 2)})
                     : QPolygon({QPoint(3, cy - 2), QPoint(6, cy + 2), QPoint(10, cy - 2)}));
    return img;
}

QImage TrackSource() {
    QImage img(15, 17, QImage::Format_RGB32);
    for (int x = 0; x < 15; ++x)
        for (int y = 0; y < 17; ++y) {
            // Grey rises from left to right: 176 at x = 0, 215 at x = 7 (7 * 79 / 14 is 39 in
            // whole numbers) and 255 at x = 14. The rows are alike, so stretching the height
            // leaves the shading unchanged.
            const int v = 0xB0 + (x * (0xFF - 0xB0)) / 14;
            img.setPixel(x, y, qRgb(v, v, v));
        }
    return img;
}

QImage FillSource() {
    QImage img(12, 27, QImage::Format_RGB32);
    img.fill(qRgb(0xB8, 0xF0, 0xB0));
    return img;
}

QImage ThumbPicture(bool highlighted) {
    QImage img(11, 23, QImage::Format_RGB32);
    img.fill(qRgb(0xF0, 0xF0, 0xF0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QColor(0x70, 0x80, 0x98));
    p.setBrush(QColor(0xC8, 0xD4, 0xE4));
    p.drawRoundedRect(QRectF(0.5, 0.5, 10, 22), 5, 5);
    const QColor cap = highlighted ? QColor(0xF0, 0x90, 0x30) : QColor(0x50, 0xB0, 0x50);
    p.setPen(Qt::NoPen);
    p.setBrush(cap);
    p.drawEllipse(QRectF(2, 2, 7, 5));
    p.drawEllipse(QRectF(2, 16, 7, 5));
    return img;
}

}  // namespace

Yscroll::Yscroll(gui::Container& container) : DrawnControl(container) {
    arrowTimer_.SetInterval(200);
    arrowTimer_.SetEnabled(false);
    arrowTimer_.OnTimer = [this] { ArrowTick(); };
    leaveTimer_.SetInterval(100);
    leaveTimer_.SetEnabled(false);
    leaveTimer_.OnTimer = [this] { LeaveTick(); };
    Widget()->setCursor(gui::HandCursor());
    Widget()->setFocusPolicy(Qt::TabFocus);
}

Yscroll::~Yscroll() {
    // Both timer callbacks hold a raw this, so neither may tick once destruction has begun.
    arrowTimer_.SetEnabled(false);
    leaveTimer_.SetEnabled(false);
}

void Yscroll::InitProperties() {
    min_ = 0;
    max_ = 100;
    value_ = 0;
    smallValue_ = 1;
    largeValue_ = 10;
    arrowPressed_ = dragging_ = highlighted_ = false;
    ResizeEvent();
}

void Yscroll::ReadProperties(const PropertyStore& bag) {
    // The fallbacks equal what InitProperties sets, so a missing key gives the same setting as a
    // new bar.
    min_ = bag.Read<std::int32_t>("Min", 0);
    max_ = bag.Read<std::int32_t>("Max", 100);
    value_ = bag.Read<std::int32_t>("Value", 0);
    smallValue_ = bag.Read<std::int32_t>("SmallValue", 1);
    largeValue_ = bag.Read<std::int32_t>("LargeValue", 10);
    UpdatePosition();
}

void Yscroll::WriteProperties(PropertyStore& bag) const {
    bag.Write("Min", min_);
    bag.Write("Max", max_);
    bag.Write("Value", value_);
    bag.Write("SmallValue", smallValue_);
    bag.Write("LargeValue", largeValue_);
}

void Yscroll::Notify(const char* key) {
    // Calling an empty std::function throws, hence the test.
    if (OnPropertyChanged) OnPropertyChanged(key);
}

std::int32_t Yscroll::Limit(std::int32_t v) const {
    if (v < min_) v = min_;
    if (v > max_) v = max_;
    return v;
}

void Yscroll::SetMin(std::int32_t v) {
    min_ = std::max<std::int32_t>(0, v);
    if (value_ > max_) value_ = max_;
    if (value_ < min_) value_ = min_;
    Notify("Min");
    UpdatePosition();
}

void Yscroll::SetMax(std::int32_t v) {
    max_ = std::max<std::int32_t>(0, v);
    // Lowering the maximum takes the other numbers down with it: with Min 20 and Value 60,
    // SetMax(10) leaves Min, Max and Value all at 10.
    if (max_ < min_) min_ = max_;
    if (max_ < value_) value_ = max_;
    if (value_ < min_) value_ = min_;
    Notify("Max");
    UpdatePosition();
}

void Yscroll::SetValue(std::int32_t v) {
    value_ = Limit(v);
    Notify("Value");
    UpdatePosition();
}

void Yscroll::SetSmallValue(std::int32_t v) {
    smallValue_ = Limit(v);
    Notify("SmallValue");
    UpdatePosition();
}

void Yscroll::SetLargeValue(std::int32_t v) {
    largeValue_ = Limit(v);
    Notify("LargeValue");
    UpdatePosition();
}

void Yscroll::SetEnabled(bool v) {
    enabled_ = v;
    gui::Control::SetEnabled(v);
    Draw();
}

void Yscroll::ResizeEvent() {
    // A wrong size is only corrected here; the parts are laid out when the event finds width 14
    // and a height of at least 40.
    if (PixelHeight() < 40 || PixelWidth() != 14) {
        SetPixelSize(14, std::max(PixelHeight(), 40));
        return;
    }
    UpdatePosition();
}

void Yscroll::UpdatePosition() {
    SyncSize();
    // At a height of 100, travel_ is 100 - 22 - 23 - 23 = 32: the thumb's top runs from 23 to 55,
    // where its lower edge meets the down arrow at 78. Up to a height of 68 there is no room to
    // travel.
    const int SH = PixelHeight();
    // Arrows: top 13 x 23 at (1, 0), bottom 13 x 22 at (1, SH - 22); thumb 23 high.
    travel_ = (SH - 22) - 0 - 23 - 23;
    const std::int32_t range = max_ - min_;
    // Without this test an empty range would divide zero by zero below.
    if (range < 1 || travel_ <= 0) {
        thumbTop_ = 23;
    } else {
        // With range 100, value 50 and travel_ 32 this gives 23 + 16 = 39. The cast drops
        // fractions of a pixel.
        thumbTop_ = 23 + static_cast<int>(static_cast<double>(value_ - min_) / range * travel_);
    }
    Draw();
}

void Yscroll::Draw() {
    gui::Picture& s = Surface();
    const int SH = PixelHeight();
    // The pictures are built at the first draw and shared by all bars.
    static const QImage track = TrackSource();
    static const QImage fill = FillSource();
    static const QImage up[2] = {ArrowPlate(true, false), ArrowPlate(true, true)};
    static const QImage down[2] = {ArrowPlate(false, false), ArrowPlate(false, true)};
    static const QImage thumb[2] = {ThumbPicture(false), ThumbPicture(true)};
    gui::Color back = gui::vbButtonFace;
    if (auto* holder = dynamic_cast<gui::Control*>(ContainerOf())) {
        back = holder->BackColor();
    } else if (gui::Form* form = HostForm()) {
        back = form->BackColor();
    }
    // Painting goes from back to front, each picture covering what lies under it: background,
    // track, fill, arrows, thumb.
    s.FillRect({0, 0, PixelWidth(), SH}, gui::Brush::MakeSolid(gui::TranslateColor(back)));
    s.StretchBlt(0, 3, 14, std::max(1, SH - 6), track, 0, 0, track.width(), track.height(), gui::SRCCOPY);
    // The fill runs 3 pixels past the thumb's top, so it ends hidden beneath the thumb: with
    // thumbTop_ 39 it covers 23 to 41.
    const int fillHeight = thumbTop_ - 23 + 3;
    if (fillHeight > 0) s.StretchBlt(3, 23, 11, fillHeight, fill, 0, 0, fill.width(), fill.height(), gui::SRCCOPY);
    // Both flags are needed: arrowNudged_ drops when the step is made, so the arrow springs back
    // while the button is still held.
    const int nudge = arrowPressed_ && arrowNudged_ ? 1 : 0;
    const bool upDown = arrowPressed_ && arrowNudged_ && arrow_ == Part::Up;
    const bool downDown = arrowPressed_ && arrowNudged_ && arrow_ == Part::Down;
    s.BitBlt(1 + (downDown ? nudge : 0), SH - 22 + (downDown ? nudge : 0), 13, 22, down[downDown ? 1 : 0], 0, 0,
             gui::SRCCOPY);
    s.BitBlt(1 + (upDown ? nudge : 0), (upDown ? nudge : 0), 13, 23, up[upDown ? 1 : 0], 0, 0, gui::SRCCOPY);
    s.BitBlt(2, thumbTop_, 11, 23, thumb[thumbPicture_], 0, 0, gui::SRCCOPY);
    Present();
}

Yscroll::Part Yscroll::PartAt(float x, float y) const {
    const QPoint p(static_cast<int>(x), static_cast<int>(y));
    // The thumb is tested first because it lies within the track's rectangle, and in a 40-pixel
    // bar it also overlaps the down arrow. The track comes last, so its strips beside the arrows
    // still count as track.
    if (ThumbRect().contains(p)) return Part::Thumb;
    if (UpArrowRect().contains(p)) return Part::Up;
    if (DownArrowRect().contains(p)) return Part::Down;
    if (QRect(0, 3, 14, PixelHeight() - 6).contains(p)) return Part::Track;
    return Part::Background;
}

// ---- Pointer ------------------------------------------------------------------------------

void Yscroll::Highlight() {
    // Returning early keeps repeated moves over the thumb from redrawing it and restarting the
    // timer.
    if (highlighted_) return;
    highlighted_ = true;
    thumbPicture_ = 1;
    Draw();
    leaveTimer_.SetEnabled(true);
}

void Yscroll::ClearThumbHighlight() {
    if (!highlighted_) return;
    highlighted_ = false;
    thumbPicture_ = 0;
    leaveTimer_.SetEnabled(false);
    Draw();
}

void Yscroll::FocusEvent(bool gained) {
    // Only the picture follows the focus; highlighted_ and the leave timer belong to the pointer.
    thumbPicture_ = gained ? 1 : 0;
    Draw();
}

// The arrow moves 1 pixel right and down and the pause begins; the step
// comes when the pause is over (the event loop goes on meanwhile).
void Yscroll::ArrowPress() {
    arrowNudged_ = true;
    Draw();
    arrowTimer_.SetEnabled(true);
}

void Yscroll::ArrowStep() {
    value_ = Limit(value_ + (arrow_ == Part::Up ? -smallValue_ : smallValue_));
    arrowNudged_ = false;
    UpdatePosition();
    // The token is taken before the callback, since a handler may destroy the bar. Once it reads
    // false, no member may be touched.
    auto token = Life();
    if (OnScroll) OnScroll();
    if (!*token) return;
    Notify("Value");
}

void Yscroll::ArrowTick() {
    // MouseUpEvent may already have stopped the timer and made the step, so a late tick must not
    // step again. Stopping it below makes each pause yield one step.
    if (!arrowTimer_.Enabled()) return;
    arrowTimer_.SetEnabled(false);
    ArrowStep();
}

void Yscroll::MouseDownEvent(int, int, float x, float y) {
    pressPart_ = PartAt(x, y);
    switch (pressPart_) {
        case Part::Up:
        case Part::Down:
            arrowPressed_ = true;
            arrow_ = pressPart_;
            ArrowPress();
            break;
        case Part::Thumb:
            // The thumb takes the focus when pressed, as the arrows and the track do not.
            Widget()->setFocus(Qt::MouseFocusReason);
            dragging_ = true;
            // The grip's distance from the thumb's top is kept in fifteenths of a pixel: a press
            // at y = 45 on a thumb at 39 stores 90.
            dragStartY_ = static_cast<int>(std::nearbyint((y - thumbTop_) * 15));
            Widget()->setCursor(Qt::SizeVerCursor);
            break;
        default: break;
    }
}

void Yscroll::MouseMoveEvent(int, int, float x, float y) {
    if (arrowPressed_) {
        // Each move over a pressed arrow steps once more after its pause.
        ClearThumbHighlight();
        if (!arrowTimer_.Enabled()) ArrowPress();
        return;
    }
    const Part part = dragging_ ? Part::Thumb : PartAt(x, y);
    if (part != Part::Thumb) {
        ClearThumbHighlight();
        return;
    }
    Highlight();
    if (!dragging_) return;
    const float inThumb = (y - thumbTop_) * 15;
    // thumbTop_ cancels out here, so the rounding of earlier moves does not add up. Continuing
    // with grip 90 and thumb top 39, a move to y = 50 gives (165 - 90) / 15 + 16 = 21.
    int p = static_cast<int>(std::nearbyint((inThumb - dragStartY_) / 15.0 + (thumbTop_ - 23)));
    p = std::max(0, p);
    p = std::min(p, std::max(0, travel_));
    if (travel_ > 0) {
        const float perPixel = static_cast<float>(max_ - min_) / static_cast<float>(travel_);
        // With range 100 and travel_ 32 a pixel is worth 3.125, so offset 21 gives 65.625, rounded
        // to 66. UpdatePosition then puts the thumb at 23 + 21 = 44.
        value_ = Limit(min_ + static_cast<std::int32_t>(std::nearbyint(perPixel * static_cast<float>(p))));
    } else {
        value_ = min_;
    }
    UpdatePosition();
    auto token = Life();
    if (OnScroll) OnScroll();
    if (!*token) return;
    Notify("Value");
}

void Yscroll::MouseUpEvent(int, int, float x, float y) {
    const Part part = pressPart_;
    // The press is cleared before callbacks run, so a handler that causes more pointer events does
    // not meet a stale one.
    pressPart_ = Part::Background;
    auto token = Life();
    if (part == Part::Up || part == Part::Down) {
        // A release within the pause still gets its step.
        if (arrowTimer_.Enabled()) {
            arrowTimer_.SetEnabled(false);
            ArrowStep();
            if (!*token) return;
        }
        arrowPressed_ = false;
        Draw();
        return;
    }
    if (part == Part::Thumb || dragging_) {
        dragging_ = false;
        ClearThumbHighlight();
        UpdatePosition();
        Widget()->setCursor(gui::HandCursor());
        if (OnChange) OnChange();
        if (!*token) return;
        Notify("Value");
        return;
    }
    // For a track click the release point decides, not the point of the press.
    if (PartAt(x, y) != Part::Track) return;
    const int yy = static_cast<int>(std::nearbyint(y));
    std::int32_t step = 0;
    // With thumbTop_ 39, a release at y = 30 steps back and one at y = 70 steps forward. From 39
    // to 62, beside the thumb, the step is 0, yet the callbacks below still run.
    if (yy < thumbTop_) {
        step = -largeValue_;
    } else if (yy > thumbTop_ + 23) {
        step = largeValue_;
    }
    value_ = Limit(value_ + step);
    UpdatePosition();
    if (OnScroll) OnScroll();
    if (!*token) return;
    if (OnChange) OnChange();
    if (!*token) return;
    Notify("Value");
}

void Yscroll::LeaveTick() {
    if (PointerOver()) return;
    ClearThumbHighlight();
    // ClearThumbHighlight stops the timer only if the thumb was highlighted, so it is stopped here
    // in either case.
    leaveTimer_.SetEnabled(false);
}

}  // namespace common
