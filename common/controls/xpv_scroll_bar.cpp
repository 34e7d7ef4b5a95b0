/*
 * Draws a vertical scroll bar onto its own surface and turns pointer input into value changes.
 * Setters and resizes lead to ThumbSize and RedrawBar, while SetValue takes the shorter path
 * through RedrawAfterValue and then tells the host. A press records the part, the pointer position
 * and the value; after that, moves drag the thumb, or the repeat timer steps the value until
 * release. The hover timer runs only while a part may need its normal look back. Handlers may
 * destroy the bar, so code that goes on after SetValue or OnChange checks a Life token first where
 * it still needs members.
 */
#include "common/controls/xpv_scroll_bar.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

#include "platform/gui/dialogs.h"

namespace common {

namespace {

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

// ---- The bar's tiles, drawn here --------------------------------------------------

QImage TrackTile(bool pressed) {
    // One row is enough, because Tile stretches it over the track's height. The base shade v
    // climbs from 236 at x = 0 to 254 at x = 16.
    QImage img(17, 1, QImage::Format_RGB32);
    for (int x = 0; x < 17; ++x) {
        const int v = 236 + (x * 18) / 16;
        img.setPixel(x, 0, pressed ? qRgb(v - 60, v - 40, std::min(255, v)) : qRgb(v - 6, v - 4, std::min(255, v)));
    }
    return img;
}

QImage CapTile(int rows) {
    QImage img(16, rows, QImage::Format_RGB32);
    img.fill(qRgb(0x9F, 0xB5, 0xD2));
    // The light line lies on the side facing the thumb's body: the lower row of the two-row top
    // cap, the first row of the three-row bottom cap. Columns 0 and 15 keep the border colour.
    for (int x = 1; x < 15; ++x) img.setPixel(x, rows == 2 ? 1 : 0, qRgb(0xF7, 0xF9, 0xFD));
    return img;
}

// An arrow plate: look 0 normal, 1 hover, 2 pressed, 3 disabled.
QImage ArrowTile(bool up, int look) {
    static const QRgb faces[4] = {qRgb(0xC8, 0xD6, 0xFB), qRgb(0xD6, 0xE7, 0xFF), qRgb(0x83, 0xA5, 0xEE),
                                  qRgb(0xE8, 0xEB, 0xF0)};
    static const QRgb marks[4] = {qRgb(0x4D, 0x61, 0x85), qRgb(0x3C, 0x50, 0x80), qRgb(0x20, 0x30, 0x60),
                                  qRgb(0xB0, 0xB4, 0xBC)};
    QImage img(16, 17, QImage::Format_RGB32);
    img.fill(qRgb(0xEE, 0xED, 0xE5));
    QPainter p(&img);
    p.setPen(QColor(look == 3 ? qRgb(0xC8, 0xCC, 0xD4) : qRgb(0xA0, 0xB4, 0xD8)));
    p.setBrush(QColor(faces[look]));
    p.drawRoundedRect(0, 0, 15, 16, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(marks[look]));
    const QPolygon tri = up ? QPolygon({QPoint(4, 10), QPoint(8, 6), QPoint(12, 10)})
                            : QPolygon({QPoint(4, 7), QPoint(8, 11), QPoint(12, 7)});
    p.drawPolygon(tri);
    return img;
}

// Maps a tile number to an image built once, on the first call. In 9136..9141 the offset from the
// first number of each arrow is the look (9138 is the up arrow, look 2); the disabled arrows have
// numbers of their own. An unknown number gives a null image, which Tile skips.
const QImage& Tiles(int id) {
    static const QImage track = TrackTile(false);
    static const QImage trackPressed = TrackTile(true);
    static const QImage topCap = CapTile(2);
    static const QImage bottomCap = CapTile(3);
    static const QImage arrows[2][4] = {
        {ArrowTile(true, 0), ArrowTile(true, 1), ArrowTile(true, 2), ArrowTile(true, 3)},
        {ArrowTile(false, 0), ArrowTile(false, 1), ArrowTile(false, 2), ArrowTile(false, 3)}};
    static const QImage none;
    switch (id) {
        case 9130: return track;
        case 9264: return trackPressed;
        case 9131: return topCap;
        case 9132: return bottomCap;
        case 9136: case 9137: case 9138: return arrows[0][id - 9136];
        case 9139: case 9140: case 9141: return arrows[1][id - 9139];
        case 9260: return arrows[0][3];
        case 9261: return arrows[1][3];
        default: return none;
    }
}

}  // namespace

// Both timers start switched off: a pointer move starts the hover timer, and a press on an arrow
// or the track starts the repeat timer.
XPVScrollBar::XPVScrollBar(gui::Container& container) : DrawnControl(container) {
    Widget()->setFocusPolicy(Qt::ClickFocus);
    hoverTimer_.SetInterval(5);
    hoverTimer_.SetEnabled(false);
    hoverTimer_.OnTimer = [this] { HoverTick(); };
    repeatTimer_.SetInterval(20);
    repeatTimer_.SetEnabled(false);
    repeatTimer_.OnTimer = [this] { RepeatTick(); };
    InitBarColor(colours_);
}

// The timer callbacks capture this, so the timers are stopped before the members go.
XPVScrollBar::~XPVScrollBar() {
    hoverTimer_.SetEnabled(false);
    repeatTimer_.SetEnabled(false);
}

void XPVScrollBar::InitBarColor(BarColours& t) {
    t[0] = {0xFFFFFF, 0xF5CAB7, 0xFBD6C8, 0xFBD8C8, 0xFBD6C8, 0xFDD6C6, 0xFDD6C6, 0xFDD5C3,
            0xFCD3C2, 0xFCD3C2, 0xFCD1BA, 0xFBCEB6, 0xFBCDB6, 0xF3CBB9, 0xFFFFFF, 0xD2B59F};
    t[1] = {0xFFFFFF, 0xFFCBA9, 0xFFE7D6, 0xFFE8D8, 0xFFE8D8, 0xFFE7D6, 0xFFE7D6, 0xFFE7D6,
            0xFFE7D6, 0xFFE7D6, 0xFFE3D0, 0xFFE0CA, 0xFFE0CA, 0xFFC9A6, 0xFFFFFF, 0xD2B59F};
    t[2] = {0xFFFFFF, 0xD49B83, 0xECB6A0, 0xF5BEA8, 0xF9C1AA, 0xFABFA8, 0xFABFA8, 0xFBBDA5,
            0xFABBA0, 0xFABBA0, 0xFAB899, 0xF9B392, 0xF9B396, 0xEEB098, 0xFFFFFF, 0xD2B59F};
}

void XPVScrollBar::DrawXLine(gui::Picture& dest, int x, int y, int x1, int y1, gui::Color colour, int width) {
    // The earlier pen is put back at the end, so the caller's surface keeps its own pen.
    const auto old = dest.SelectPen(gui::Pen{gui::PS_SOLID, width, colour});
    dest.MoveToEx(x, y);
    dest.LineTo(x1, y1);
    dest.SelectPen(old);
}

// ---- Properties -------------------------------------------------------------------------

void XPVScrollBar::InitProperties() {
    largeChange_ = 1;
    max_ = 32767;
    smallChange_ = 1;
    SetPixelSize(17, std::max(PixelHeight(), 34));
    InitBarColor(colours_);
    Layout();
}

// The order matters: Max and Min come before Value, since SetValue clamps to the range in force.
// With Max 60000 and Value 50000, reading Value first on a new bar would cut it to 32767.
void XPVScrollBar::ReadProperties(const PropertyStore& bag) {
    SetEnabled(bag.Read<bool>("Enabled", true));
    SetLargeChange(bag.Read<std::int32_t>("LargeChange", 1));
    SetMax(bag.Read<std::int32_t>("Max", 32767));
    SetMin(bag.Read<std::int32_t>("Min", 0));
    SetSmallChange(bag.Read<std::int32_t>("SmallChange", 1));
    SetValue(bag.Read<std::int32_t>("Value", 0));
    InitBarColor(colours_);
    Layout();
}

void XPVScrollBar::WriteProperties(PropertyStore& bag) const {
    bag.Write("Enabled", enabled_);
    bag.Write("LargeChange", largeChange_);
    bag.Write("Max", max_);
    bag.Write("Min", min_);
    bag.Write("SmallChange", smallChange_);
    bag.Write("Value", value_);
}

void XPVScrollBar::Notify(const char* key) {
    if (OnPropertyChanged) OnPropertyChanged(key);
}

void XPVScrollBar::SetEnabled(bool v) {
    // Set before the redraw, which reads it to choose the disabled arrows and to leave the thumb
    // out.
    enabled_ = v;
    // A disabled bar takes no pointer input.
    gui::Control::SetEnabled(v);
    Notify("Enabled");
    RedrawBar();
}

namespace {

// A step size outside 0..32767 is refused with a message and becomes 1.
std::int32_t StepSize(std::int32_t v) {
    // Zero is accepted: a SmallChange of 0 leaves the value still, and a LargeChange of 0 makes
    // ThumbSize keep its earlier measures.
    if (v >= 0 && v <= 32767) return v;
    gui::MsgBox("Invalid property value", gui::vbCritical);
    return 1;
}

}  // namespace

void XPVScrollBar::SetLargeChange(std::int32_t v) {
    largeChange_ = StepSize(v);
    Notify("LargeChange");
    Layout();
}

void XPVScrollBar::SetSmallChange(std::int32_t v) {
    smallChange_ = StepSize(v);
    Notify("SmallChange");
}

void XPVScrollBar::SetMax(std::int32_t v) {
    max_ = v < 0 ? 32767 : v;
    // The value is pulled into range directly, so OnChange isn't raised: with Value 80, SetMax(50)
    // leaves 50 and reports only "Max". SetMin does the same from below.
    if (value_ > max_) value_ = max_;
    Notify("Max");
    Layout();
}

void XPVScrollBar::SetMin(std::int32_t v) {
    min_ = (v < 0 || v > 32767) ? 0 : v;
    if (value_ < min_) value_ = min_;
    Notify("Min");
    Layout();
}

void XPVScrollBar::SetValue(std::int32_t v) {
    if (v == value_) return;
    // std::clamp needs its lower bound not to exceed the upper one, hence the inner max. If Max is
    // below Min, the next line lets Max win: Min 10 and Max 5 give 5.
    value_ = std::clamp(v, min_, std::max(min_, max_));
    if (value_ > max_) value_ = max_;
    RedrawAfterValue();
    // Taken before the handler runs, because the handler may destroy the bar; a false token means
    // no member may be touched any more.
    auto token = Life();
    if (OnChange) OnChange();
    if (!*token) return;
    Notify("Value");
}

// ---- Geometry -------------------------------------------------------------------------------

int XPVScrollBar::PartAt(int y) const {
    // The tests overlap, so their order decides. With the thumb at the top, y = 17 is still the up
    // arrow; at the far end the thumb's last covered row is SH - 17, and there the thumb wins over
    // the down arrow.
    const int SH = PixelHeight();
    if (y <= 17) return UpArrow;
    if (ThumbCovers(y)) return Thumb;
    if (y >= SH - 17) return DownArrow;
    if (y < thumbTop_) return TrackAbove;
    return TrackBelow;
}

void XPVScrollBar::ThumbSize() {
    const int SH = PixelHeight();
    // Without room between the arrows, or without a usable ratio, the earlier height and drag
    // range stay.
    if (SH <= 34 || largeChange_ <= 0 || max_ <= 0) return;
    // The thumb takes the share LargeChange / (LargeChange + Max) of the track, but at least 10
    // pixels. For height 200, LargeChange 10 and Max 90 that is 0.1 * 166 = 16.6, so 17, which
    // leaves a drag range of 149.
    thumbHeight_ = std::max(10, Nearest(static_cast<double>(largeChange_) / (largeChange_ + max_) * (SH - 34)));
    dragRange_ = std::max(0, SH - 34 - thumbHeight_);
}

// The thumb measures the value from 0 over Max, whatever Min is.
void XPVScrollBar::ComputeThumbTop() {
    const int SH = PixelHeight();
    if (value_ <= 0 || max_ <= 0) {
        thumbTop_ = 17;
        return;
    }
    // Spreads 0..Max over the free track below the up arrow. With height 200, thumb 17 and Max 90,
    // value 30 gives 49.67 + 17, so 67, and value 90 gives 166, where the thumb ends at the down
    // arrow's top, 183.
    thumbTop_ = Nearest(static_cast<double>(SH - 34 - thumbHeight_) / max_ * value_ + 17);
}

void XPVScrollBar::Layout() {
    SetPixelSize(17, std::max(PixelHeight(), 34));
    ThumbSize();
    RedrawBar();
}

void XPVScrollBar::ResizeEvent() {
    // A resize from the host: keep the width and the least height.
    if (PixelWidth() != 17 || PixelHeight() < 34) {
        SetPixelSize(17, std::max(PixelHeight(), 34));
        return;
    }
    ThumbSize();
    RedrawBar();
}

// ---- Drawing -------------------------------------------------------------------------------

void XPVScrollBar::Tile(const QImage& tile, int x, int y, int w, int h) {
    if (tile.isNull() || h < 0 || w <= 0) return;
    if (h == 0) h = 1;
    Surface().StretchBlt(x, y, w, h, tile, 0, 0, tile.width(), tile.height(), gui::SRCCOPY);
}

void XPVScrollBar::DrawTrack(bool whole) {
    const int SH = PixelHeight();
    if (whole) {
        Tile(Tiles(9130), 0, 0, 17, SH);
    } else {
        // Leaves both arrows untouched, so a value change during an arrow press keeps the arrow's
        // pressed look.
        Tile(Tiles(9130), 0, 17, 17, SH - 34);
    }
}

void XPVScrollBar::DrawPressedTrack() {
    if (dragging_) return;
    const int SH = PixelHeight();
    if (lastHovered_ == TrackAbove) {
        Tile(Tiles(9264), 0, 17, 17, thumbTop_ - 17);
    } else if (lastHovered_ == TrackBelow) {
        // Fills from the thumb's end to the down arrow: height 200, top 67 and thumb 17 give a
        // start at 84 and 99 rows, ending at 183.
        Tile(Tiles(9264), 0, thumbTop_ + thumbHeight_, 17, SH - 17 - thumbHeight_ - thumbTop_);
    }
}

void XPVScrollBar::DrawUpArrow(int look) {
    Tile(Tiles(enabled_ ? 9136 + look : 9260), 1, 0, 16, 17);
    // The code packs look and part into one number: 5 * 2 + 1 = 11 is the pressed up arrow.
    // MouseDownEvent compares against it.
    lastDrawnCode_ = 5 * look + UpArrow;
}

void XPVScrollBar::DrawDownArrow(int look) {
    Tile(Tiles(enabled_ ? 9139 + look : 9261), 1, PixelHeight() - 17, 16, 17);
    lastDrawnCode_ = 5 * look + DownArrow;
}

void XPVScrollBar::DrawThumb(int look) {
    if (enabled_ && PixelHeight() > 47) {
        ComputeThumbTop();
        gui::Picture& s = Surface();
        const int top = thumbTop_;
        const int h = thumbHeight_;
        // The columns are drawn first and the caps last, since the bottom cap covers the final row
        // of these lines.
        for (int x = 1; x <= 16; ++x) DrawXLine(s, x, top + 2, x, top + h - 2, colours_[look][x - 1], 1);
        if (h > 15) {
            // Centres the eight grip rows: height 20 at top 40 gives 46, so rows 46..53 with six
            // rows free on either side. Each light line has a darker one below it, shifted one
            // pixel right.
            const int gy = Nearest(h / 2.0 - 4 + top);
            for (int k = 0; k < 4; ++k) {
                DrawXLine(s, 6, gy + 2 * k, 11, gy + 2 * k, 0xFFFFFF, 1);
                DrawXLine(s, 7, gy + 2 * k + 1, 12, gy + 2 * k + 1, 0xF8B08C, 1);
            }
        }
        Tile(Tiles(9131), 1, top, 16, 2);
        Tile(Tiles(9132), 1, top + h - 3, 16, 3);
    }
    lastDrawnCode_ = 5 * look + Thumb;
}

void XPVScrollBar::DrawPart(int part, int look) {
    switch (part) {
        case UpArrow: DrawUpArrow(look); break;
        case Thumb: DrawThumb(look); break;
        case DownArrow: DrawDownArrow(look); break;
        default: break;
    }
}

void XPVScrollBar::RedrawBar() {
    SyncSize();
    // The full track wipes everything, so it goes first. The thumb goes last and leaves its normal
    // code in lastDrawnCode_, which lets the next press through.
    DrawTrack(true);
    DrawUpArrow(0);
    DrawDownArrow(0);
    DrawThumb(0);
    Present();
}

void XPVScrollBar::RedrawAfterValue() {
    // Repainting the track erases the old thumb. The top is computed here as well because
    // DrawThumb skips that on a disabled or low bar, while hit tests and the pressed track still
    // use it.
    DrawTrack(false);
    ComputeThumbTop();
    DrawThumb(partUnder_ == Thumb ? 2 : 0);
    DrawPressedTrack();
    Present();
}

// ---- Pointer -----------------------------------------------------------------------------------

void XPVScrollBar::MouseMoveEvent(int buttons, int, float, float y) {
    if (!enabled_) return;
    if ((buttons & gui::vbLeftButton) && pressed_) {
        if (pressedPart_ == Thumb) {
            if (dragRange_ > 0) {
                // The drag is measured from the press, not from the last move, so rounding doesn't
                // add up. With range 149 and Max 90, 30 pixels give 18. The sum is 64 bits wide so
                // that it can't overflow before the clamp.
                const std::int64_t v =
                    valueAtPress_ + Nearest((y - yAtPress_) / static_cast<double>(dragRange_) * max_);
                SetValue(static_cast<std::int32_t>(std::clamp<std::int64_t>(v, min_, max_)));
            }
        } else if (pressedPart_ == TrackAbove || pressedPart_ == TrackBelow) {
            // The target follows the pointer: RepeatTick compares the thumb with this position to
            // know when to stop paging.
            yAtPress_ = y;
            repeatTimer_.SetEnabled(true);
        }
        if (OnScroll) OnScroll();
        return;
    }
    partUnder_ = PartAt(static_cast<int>(y));
    // Painting happens only when the pointer crosses into another part: the old one returns to
    // normal, the new one lights up.
    if (partUnder_ != lastHovered_) {
        const bool arrowOrThumb = partUnder_ >= UpArrow && partUnder_ <= DownArrow;
        if (lastHovered_ >= UpArrow && lastHovered_ <= DownArrow) DrawPart(lastHovered_, 0);
        if (arrowOrThumb) DrawPart(partUnder_, (buttons & gui::vbLeftButton) ? 2 : 1);
        Present();
    }
    lastHovered_ = partUnder_;
    if (!hoverTimer_.Enabled()) hoverTimer_.SetEnabled(true);
}

void XPVScrollBar::MouseDownEvent(int button, int, float, float y) {
    if (!enabled_) return;
    partUnder_ = PartAt(static_cast<int>(y));
    pressedPart_ = partUnder_;
    // The pressed look has code part + 10, so a match means this part was drawn pressed last and
    // the press is already handled. Track parts, 4 and 5, never match, as drawn codes end at 13.
    if (pressedPart_ + 10 == lastDrawnCode_) return;
    auto token = Life();
    if (pressedPart_ == TrackAbove) {
        SetValue(std::max(min_, value_ - largeChange_));
    } else if (pressedPart_ == TrackBelow) {
        SetValue(std::min(max_, value_ + largeChange_));
    }
    if (!*token) return;
    if (pressedPart_ == TrackAbove || pressedPart_ == TrackBelow) firstRepeat_ = true;
    if (button == gui::vbLeftButton) {
        if (pressedPart_ == UpArrow) DrawUpArrow(2);
        if (pressedPart_ == Thumb) {
            DrawThumb(2);
            dragging_ = true;
        }
        if (pressedPart_ == DownArrow) DrawDownArrow(2);
        pressed_ = true;
        yAtPress_ = y;
        // Read after any paging above, so it is the value the press has led to.
        valueAtPress_ = value_;
        if (pressedPart_ != Thumb && !repeatRunning_ && !dragging_) {
            // An arrow takes its first step on the first tick. The track has already paged once,
            // so it waits through a longer interval before it repeats.
            repeatTimer_.SetInterval((pressedPart_ == UpArrow || pressedPart_ == DownArrow) ? 20 : 200);
            repeatTimer_.SetEnabled(true);
            repeatRunning_ = true;
        }
    }
    Present();
}

void XPVScrollBar::MouseUpEvent(int, int, float, float) {
    pressed_ = false;
    RedrawBar();
    dragging_ = false;
    firstRepeat_ = false;
    repeatTimer_.SetEnabled(false);
    repeatRunning_ = false;
}

// Also ends the repeat by itself, once the button is up or the thumb has reached the press
// position.
void XPVScrollBar::RepeatTick() {
    auto token = Life();
    bool stop = !pressed_;
    if (pressed_ && !dragging_) {
        switch (pressedPart_) {
            case UpArrow: SetValue(std::max(min_, value_ - smallChange_)); break;
            case DownArrow: SetValue(std::min(max_, value_ + smallChange_)); break;
            case TrackAbove:
            case TrackBelow:
                // The first tick of a track press only shortens the interval from 200 to 50;
                // paging goes on from the next tick.
                if (firstRepeat_ || repeatTimer_.Interval() == 200) {
                    repeatTimer_.SetInterval(50);
                    firstRepeat_ = false;
                    return;
                }
                // A held track press pages towards the pointer and stops there.
                if (pressedPart_ == TrackAbove ? yAtPress_ >= thumbTop_
                                               : yAtPress_ <= thumbTop_ + thumbHeight_) {
                    stop = true;
                    break;
                }
                if (pressedPart_ == TrackAbove) {
                    SetValue(std::max(min_, value_ - largeChange_));
                } else {
                    SetValue(std::min(max_, value_ + largeChange_));
                }
                break;
            default: break;
        }
        if (!*token) return;
        if (!stop && OnChange) OnChange();
        if (!*token) return;
    }
    if ((stop || ThumbCovers(static_cast<int>(yAtPress_))) && repeatRunning_) {
        DrawThumb(0);
        Present();
        repeatRunning_ = false;
        repeatTimer_.SetEnabled(false);
    }
}

void XPVScrollBar::HoverTick() {
    // Polls until the pointer has left and no press is held; then it restores the last part's
    // normal look and switches itself off. NoneHovered equals no part code, so the next move
    // counts as a change.
    if (PointerOver() || pressed_) return;
    if (lastHovered_ >= UpArrow && lastHovered_ <= DownArrow) DrawPart(lastHovered_, 0);
    lastHovered_ = NoneHovered;
    Present();
    hoverTimer_.SetEnabled(false);
}

void XPVScrollBar::FocusEvent(bool gained) {
    if (gained && OnFocused) OnFocused();
}

}  // namespace common
