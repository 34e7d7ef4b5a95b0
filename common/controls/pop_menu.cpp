/*
 * Draws a vertical list of text items and reports the one pressed. RedrawList fits the height to
 * the list and paints the rows through DrawItem, whose state is 0 for resting, 1 for hovered and 2
 * for pressed. Pointer moves keep hovered_, the 1-based row that a press acts on (0 for none), and
 * a 100 ms timer clears it once the pointer has gone.
 */
#include "common/controls/pop_menu.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "common/controls/control_art.h"
#include "common/controls/stored_field.h"
#include "platform/gui/desktop.h"

namespace common {

namespace {

constexpr int TextLeftTwips = 60;

const QImage& TileMiddle() {
    static const QImage img = ShadedStrip(8, 20, qRgb(0xFF, 0xF4, 0xD8), qRgb(0xFF, 0xD8, 0x90));
    return img;
}
const QImage& TileCap() {
    static const QImage img = ShadedStrip(3, 20, qRgb(0xE8, 0xB8, 0x60), qRgb(0xC8, 0x90, 0x40));
    return img;
}

}  // namespace

PopMenu::PopMenu(gui::Container& container) : DrawnControl(container) {
    hoverTimer_.SetInterval(100);
    hoverTimer_.SetEnabled(false);
    hoverTimer_.OnTimer = [this] { HoverTick(); };
    Surface().SetBackColor(0xF0E9D8);
    // The menu's own pointer.
    Widget()->setCursor(gui::HandCursor());
}

PopMenu::~PopMenu() {
    hoverTimer_.SetEnabled(false);
    items_.clear();
}

void PopMenu::InitProperties() {
    hovered_ = 0;
    lineHeight_ = 18;
    fontSize_ = 10;
    RedrawList();
}

void PopMenu::ReadProperties(const PropertyStore& bag) {
    fontSize_ = static_cast<std::int16_t>(bag.Read<std::int32_t>("FontSize", 10));
    lineHeight_ = static_cast<std::int16_t>(bag.Read<std::int32_t>("LineHeight", 20));
    // Goes through ResizeEvent so that a stored font size of 0 is replaced by 8 before drawing.
    ResizeEvent();
}

void PopMenu::WriteProperties(PropertyStore& bag) {
    WriteStoredField<std::int32_t>(bag, "FontSize", fontSize_, 10);
    WriteStoredField<std::int32_t>(bag, "LineHeight", lineHeight_, 20);
    RedrawList();
}

void PopMenu::Notify(const char* key) {
    if (OnPropertyChanged) OnPropertyChanged(key);
}

// Only stores the text; the new row is painted, and the height grows, at the next RedrawList.
void PopMenu::AddItem(std::string_view text) {
    items_.emplace_back(text);
    Present();
}

void PopMenu::SetFontSize(std::int16_t size) {
    fontSize_ = size;
    Notify("FontSize");
    RedrawList();
}

void PopMenu::SetLineHeight(std::int16_t height) {
    lineHeight_ = height;
    Notify("LineHeight");
    RedrawList();
}

void PopMenu::ResizeEvent() {
    if (fontSize_ == 0) fontSize_ = 8;
    RedrawList();
}

int PopMenu::ItemAt(float yPx) const {
    // Without a positive row height no row can be found, and the division below would fail.
    if (lineHeight_ <= 0) return 0;
    const double y = yPx * 15.0;
    // Row 1 starts one pixel down, below the border. With a line height of 20, y = 20 gives row 1
    // and y = 21 row 2. At y = 0 floor yields -1 and so row 0, where a plain cast would give row
    // 1. Below the list the result exceeds ListCount, which the caller checks.
    return static_cast<int>(std::floor((y - 15) / (lineHeight_ * 15.0))) + 1;
}

void PopMenu::RedrawList() {
    // Setting the height below may raise ResizeEvent, which calls this method again; the flag ends
    // that inner call at once.
    if (laying_) return;
    laying_ = true;
    SyncSize();
    gui::Picture& s = Surface();
    s.Cls();
    s.Line(0, 0, PixelWidth() - 1, PixelHeight() - 1, 0xA85A22, gui::BoxMode::Box);
    if (!items_.empty()) {
        // Two pixels are added for the border: five rows of 20 give 102.
        const int h = ListCount() * lineHeight_ + 2;
        if (PixelHeight() != h) SetPixelSize(PixelWidth(), h);
        // The size may just have changed, so the surface is cleared and framed again before the
        // rows go on.
        s.Cls();
        s.Line(0, 0, PixelWidth() - 1, PixelHeight() - 1, 0xA85A22, gui::BoxMode::Box);
        for (int i = 1; i <= ListCount(); ++i) DrawItem(i, 0);
    }
    Present();
    laying_ = false;
}

void PopMenu::DrawItem(int i, int state) {
    if (i < 1 || i > ListCount()) return;
    gui::Picture& s = Surface();
    const int W = PixelWidth();
    // With a line height of 20, row 2 covers pixels 21 to 40.
    const int y0 = (i - 1) * lineHeight_ + 1;
    const int y1 = i * lineHeight_;
    gui::Color text = 0x800000;
    if (state == 1) {
        s.StretchBlt(2, y0, W - 4, lineHeight_, TileMiddle(), 0, 0, TileMiddle().width(), TileMiddle().height(),
                     gui::SRCCOPY);
        s.StretchBlt(1, y0, 3, lineHeight_, TileCap(), 0, 0, 3, TileCap().height(), gui::SRCCOPY);
        s.StretchBlt(W - 3 - 1, y0, 3, lineHeight_, TileCap(), 0, 0, 3, TileCap().height(), gui::SRCCOPY);
        text = 0x0000C0;
    } else {
        const bool pressed = state == 2;
        // Swapping the light and dark edges makes a pressed row look sunken.
        const gui::Color light = pressed ? 0xD2B4AA : 0xFFFFF1;
        const gui::Color dark = pressed ? 0xFFFFF1 : 0xD2B4AA;
        s.Line(1, y0, W - 2, y1, pressed ? 0xFFD3C2 : 0xF0E9D8, gui::BoxMode::Filled);
        s.Line(1, y0, W - 2, y0, light);
        s.Line(1, y0, 1, y1, light);
        s.Line(2, y1, W - 2, y1, dark);
        s.Line(W - 2, y0 + 1, W - 2, y1, dark);
        if (pressed) text = 0x0000C0;
    }
    gui::FontSpec f;
    f.name = "Tahoma";
    f.size = fontSize_;
    f.charset = 162;
    s.SetFont(f);
    s.SetForeColor(text);
    s.SetFontTransparent(true);
    s.SetCurrentX(TextLeftTwips / 15.0);
    // Takes 1.4 times the font size as the text height and centres it: for a row of 20 and size 10
    // the text starts 3 pixels below (i - 1) * lineHeight_.
    s.SetCurrentY((i - 1) * lineHeight_ + (lineHeight_ - 1.4 * fontSize_) / 2.0);
    s.PrintInline(items_[static_cast<std::size_t>(i - 1)]);
    Present();
}

void PopMenu::MouseMoveEvent(int buttons, int shift, float x, float y) {
    if (!hoverTimer_.Enabled()) hoverTimer_.SetEnabled(true);
    const int item = ItemAt(y);
    if (item == hovered_) return;
    if (hovered_ != 0) DrawItem(hovered_, 0);
    float tx = x * 15, ty = y * 15;
    // Taken before the event, because the handler may end the menu's life; if the token then reads
    // false, no member may be touched.
    auto token = Life();
    Fire(OnMouseMove, buttons, shift, tx, ty);
    if (!*token) return;
    if (item >= 1 && item <= ListCount()) {
        hovered_ = item;
        DrawItem(item, 1);
    } else {
        hovered_ = 0;
    }
}

void PopMenu::MouseDownEvent(int button, int shift, float x, float y) {
    if (button != gui::vbLeftButton) return;
    if (hovered_ != 0) {
        DrawItem(hovered_, 2);
        Present();
    }
    float tx = x * 15, ty = y * 15;
    if (!Fire(OnMouseDown, button, shift, tx, ty)) return;
    // The item comes from hovered_, as the last move left it, not from y. The handler gets a copy,
    // so writing to it does not move the highlight.
    if (hovered_ != 0 && OnItemClick) {
        std::int16_t position = static_cast<std::int16_t>(hovered_);
        OnItemClick(position);
    }
}

void PopMenu::MouseUpEvent(int button, int shift, float x, float y) {
    if (hovered_ != 0) DrawItem(hovered_, 1);
    float tx = x * 15, ty = y * 15;
    Fire(OnMouseUp, button, shift, tx, ty);
}

void PopMenu::HoverTick() {
    if (hovered_ == 0) return;
    if (PointerOver()) return;
    // The row is redrawn before hovered_ is cleared, since that field names the row to restore.
    DrawItem(hovered_, 0);
    hovered_ = 0;
    hoverTimer_.SetEnabled(false);
}

}  // namespace common
