/*
 * Draws a frame that holds other controls in one of eight looks, gives five of them a menu strip
 * that answers the pointer, and arranges the child buttons inside. Most property setters store a
 * value, call Notify and repaint the whole frame through RedrawFrame. The pointer handlers instead
 * move hoverState_ between 0 (at rest), 1 (pointer over) and 2 (pressed) and repaint just the
 * strip through RedrawMenuPart. Drawing works in pixels, while outer sizes and child places are in
 * twips, 15 to a pixel. Setting a size can lead back into the resize and redraw code, so busy
 * flags guard those paths.
 */
#include "common/controls/but_frm.h"

#include <algorithm>
#include <cmath>

#include <QWidget>

#include "common/controls/button.h"
#include "common/controls/control_art.h"
#include "common/ui/colour_shade.h"
#include "platform/gui/desktop.h"
#include "platform/gui/form.h"
#include "platform/rt/convert.h"

namespace common {

namespace {

constexpr int kTwipsPerPixel = 15;  // t: the screen's twips per pixel
constexpr double kDpi = 1.0;        // k: twips per pixel / 15

// Text measures come back as fractions; sending them through one rounding rule keeps the full
// redraw and the strip redraw on the same pixels.
int Nearest(double v) { return static_cast<int>(rt::RoundEven(v)); }

// These looks must match the cases of RedrawMenuPart: a look listed here alone would change its
// hover state without any repaint. The remaining looks, 2, 3 and 5, take a click anywhere on the
// frame.
bool HasMenuPart(int look) { return look == 1 || look == 4 || look == 6 || look == 7 || look == 8; }

// The header strip of look 2: a blue bar that darkens downwards, 169 x 18.
QImage MakeHeaderPicture() { return ShadedStrip(169, 18, qRgb(96, 140, 214), qRgb(45, 72, 146)); }

}  // namespace

ButFrm::ButFrm(gui::Container& container) : DrawnControl(container) {
    // The timer stays off until MouseMoveEvent sees the pointer enter the strip. Its callback
    // captures this, which is why the destructor switches it off again.
    overTimer_.SetEnabled(false);
    overTimer_.SetInterval(3);
    overTimer_.OnTimer = [this] { OverTimerTick(); };
    headerPicture_ = MakeHeaderPicture();
}

ButFrm::~ButFrm() { overTimer_.SetEnabled(false); }

// ---- Host notifications -------------------------------------------------------

void ButFrm::InitProperties() {
    textColor_ = 0xFFFFFF;
    gui::FontSpec f;
    f.name = "Calibri";
    f.size = 8;
    gui::Control::SetFont(f);
    // A new frame starts with look 8 and with size control off, whereas ReadProperties falls back
    // to look 1 and size control on for a stored form without these fields. The two sets of
    // defaults are not interchangeable.
    borderType_ = 8;
    caption_.clear();
    picture_ = QImage();
    menuEnabled_ = false;
    sizeControl_ = false;
    menuDir_ = 0;
    bannerColor_ = 0;
    spaceButton_ = widthButton_ = heightButton_ = 0;
    RedrawFrame();
}

// Most values go straight into the fields, past their setters, so they cause no notification or
// redraw one by one. This also lets a stored text colour survive, because SetBorderType would
// replace it when the look changes.
void ButFrm::ReadProperties(const PropertyStore& bag) {
    ReadStoredField<std::string>(bag, "Caption", caption_, std::string());
    if (bag.Has("Font")) gui::Control::SetFont(bag.Read<gui::FontSpec>("Font", Font()));
    ReadStoredField<std::int32_t>(bag, "TextColor", textColor_, 0xFFFFFF);
    ReadStoredField<QImage>(bag, "Picture", picture_, QImage());
    ReadStoredField<std::int32_t>(bag, "BorderType", borderType_, 1);
    ReadStoredField<bool>(bag, "MenuEnabled", menuEnabled_, false);
    // The value is read into a local and handed to SetSizeControl as the last step, which then
    // redraws once with every other field already loaded.
    bool size = sizeControl_;
    ReadStoredField<bool>(bag, "SizeControl", size, true);
    ReadStoredField<std::int32_t>(bag, "MenuDir", menuDir_, 0);
    ReadStoredField<std::int32_t>(bag, "BannerColor", bannerColor_, 0);
    ReadStoredField<std::int32_t>(bag, "SpaceButton", spaceButton_, 1);
    ReadStoredField<std::int32_t>(bag, "WidthButton", widthButton_, 30);
    ReadStoredField<std::int32_t>(bag, "HeightButton", heightButton_, 25);
    SetSizeControl(size);
}

// The default given with each field here equals the one in ReadProperties. Change them in pairs,
// since a form that lacks a field gets the reader's default.
void ButFrm::WriteProperties(PropertyStore& bag) const {
    WriteStoredField<std::string>(bag, "Caption", caption_, "");
    bag.Write("Font", Font());
    WriteStoredField<std::int32_t>(bag, "TextColor", textColor_, 0xFFFFFF);
    // A null picture is left out of the store, and the reader's fallback of an empty QImage gives
    // the same state back.
    if (!picture_.isNull()) bag.Write("Picture", picture_);
    WriteStoredField<std::int32_t>(bag, "BorderType", borderType_, 1);
    WriteStoredField<bool>(bag, "MenuEnabled", menuEnabled_, false);
    WriteStoredField<bool>(bag, "SizeControl", sizeControl_, true);
    WriteStoredField<std::int32_t>(bag, "MenuDir", menuDir_, 0);
    WriteStoredField<std::int32_t>(bag, "BannerColor", bannerColor_, 0);
    WriteStoredField<std::int32_t>(bag, "SpaceButton", spaceButton_, 1);
    WriteStoredField<std::int32_t>(bag, "WidthButton", widthButton_, 30);
    WriteStoredField<std::int32_t>(bag, "HeightButton", heightButton_, 25);
}

// ---- Properties -----------------------------------------------------------------

void ButFrm::SetCaption(std::string_view caption) {
    caption_ = std::string(caption);
    Notify("Caption");
    RedrawFrame();
}

void ButFrm::ApplyFont() {
    // The base class applies the font first, because the redraw passes Font() on to the drawing
    // surface.
    gui::Control::ApplyFont();
    Notify("Font");
    RedrawFrame();
}

void ButFrm::SetTextColor(gui::Color c) {
    textColor_ = c;
    Notify("TextColor");
    RedrawFrame();
}

void ButFrm::SetPicture(const QImage& picture) {
    picture_ = picture;
    Notify("Picture");
    RedrawFrame();
}

void ButFrm::SetBorderType(std::int32_t look) {
    // A change of look also resets the text colour, to 0x000080 for look 5 and 0xFFFFFF for the
    // others, so a caller wanting its own colour must set it after the look. Setting the look
    // already in use keeps the colour.
    if (look != borderType_) textColor_ = look == 5 ? 0x000080 : 0xFFFFFF;
    borderType_ = look;
    Notify("BorderType");
    // The layout comes before the redraw since it may resize the frame. Its reason of 1 makes it
    // dress the marked buttons for the new look even when nothing has to move.
    LayoutChildren(1);
    RedrawFrame();
}

void ButFrm::SetMenuEnabled(bool v) {
    menuEnabled_ = v;
    Notify("MenuEnabled");
    RedrawFrame();
}

void ButFrm::SetSizeControl(bool v) {
    sizeControl_ = v;
    Notify("SizeControl");
    RedrawFrame();
}

void ButFrm::SetMenuDir(std::uint8_t dir) {
    const std::uint8_t old = menuDir_;
    menuDir_ = dir;
    Notify("MenuDir");
    // Children are moved only on a real change to a non-zero direction. For looks 1 and 6 with
    // direction 1 they go to 13 pixels, or 195 twips, which clears the strip on the left; in the
    // other directions they go to 5 pixels for look 1 and 1 pixel for look 6.
    if (dir != 0 && dir != old) {
        int p = 0;
        if (borderType_ == 1) p = dir == 1 ? 13 : 5;
        else if (borderType_ == 6) p = dir == 1 ? 13 : 1;
        for (gui::Control* c : Children()) c->SetLeft(p * kTwipsPerPixel);
    }
    RedrawFrame();
}

void ButFrm::SetBannerColor(std::uint8_t row) {
    // The comparison has to be made before the field is overwritten. Only looks 7 and 8 redress
    // their buttons here, and look 7 derives the bar type from the banner row.
    const bool changed = row != bannerColor_;
    bannerColor_ = row;
    Notify("BannerColor");
    if (changed && (borderType_ == 7 || borderType_ == 8)) ReskinForBanner();
    RedrawFrame();
}

// The stacking these start acts only while a window is designed; at run
// time the values are kept for the stored form.
void ButFrm::SetSpaceButton(std::uint8_t px) {
    // An unchanged value returns without a notification, and a changed one needs no redraw, as no
    // drawing or layout code reads these three sizes.
    if (px == spaceButton_) return;
    spaceButton_ = px;
    Notify("SpaceButton");
}

void ButFrm::SetWidthButton(std::uint8_t px) {
    if (px == widthButton_) return;
    widthButton_ = px;
    Notify("WidthButton");
}

void ButFrm::SetHeightButton(std::uint8_t px) {
    if (px == heightButton_) return;
    heightButton_ = px;
    Notify("HeightButton");
}

void ButFrm::SetEnabled(bool v) {
    RedrawFrame();
    DrawnControl::SetEnabled(v);
    Notify("Enabled");
}

// The set uses the child's address as a key and does not own the child. Marking twice, or
// unmarking a child that was not marked, changes nothing. The mark decides which children
// LayoutChildren and ReskinForBanner may dress.
void ButFrm::SetChildMarked(const gui::Control& child, bool marked) {
    if (marked) marked_.insert(&child);
    else marked_.erase(&child);
}

bool ButFrm::ChildMarked(const gui::Control& child) const { return marked_.count(&child) > 0; }

// ---- Colour table -----------------------------------------------------------------

void ButFrm::FillColourTable() {
    // Entries not assigned below stay 0 and draw black. Entry 28 of rows 1 and 2 is such a gap,
    // and it gives the dark line between the body and the label strip.
    for (auto& row : colourTable_) row.fill(0);
    // Both ends are included, so span(r0, 5, 27, c) sets 23 entries.
    auto span = [](ColourRow& row, int from, int to, gui::Color c) {
        for (int i = from; i <= to; ++i) row[i] = c;
    };
    ColourRow& r0 = colourTable_[0];
    r0[0] = 0xFFFFFF; r0[1] = 0xEAEAEA; r0[2] = 0xE8E8E8; r0[3] = 0xE2E2E2; r0[4] = 0xDDDDDD;
    span(r0, 5, 27, 0xD8D8D8); r0[28] = 0; r0[29] = 0xFAF9FB; span(r0, 30, 41, 0xC3C3C3); r0[42] = 0xFAF9FB;
    ColourRow& r1 = colourTable_[1];
    r1[0] = 0xF7F3F0; r1[1] = 0xECE4DD; r1[2] = 0xE6DCD2; r1[3] = 0xE2D6CB;
    span(r1, 4, 27, 0xDCCDC0); r1[29] = 0xF7F3F0; span(r1, 30, 41, 0xD1BEAD); r1[42] = 0xE1CECD;
    ColourRow& r2 = colourTable_[2];
    r2[0] = 0xE7E7E7; r2[1] = 0xD3D3D1; r2[2] = 0xC7C7C5; r2[3] = 0xB8B8B6;
    span(r2, 4, 27, 0xAEAEAC); r2[29] = 0xE7E7E7; span(r2, 30, 41, 0xC7C7C5); r2[42] = 0xE7E7E7;
    static constexpr gui::Color row3[25] = {
        0xFEECDD, 0xFEEBDC, 0xFDEADA, 0xFDE9D8, 0xFDE8D7, 0xFDE7D5, 0xFDE6D3, 0xFCE5D1, 0xFCE4D0,
        0xFCE3CE, 0xFCE2CC, 0xFCE1CB, 0xFCE1CA, 0xFCE1CA, 0xF9DBC4, 0xF7D6BD, 0xF5D1B6, 0xF2CCB0,
        0xF0C7A9, 0xEEC2A2, 0xEBBD9C, 0xE9B895, 0xE7B38E, 0xE4AE88, 0xE2A981};
    // These 25 colours match the 25 lines that DrawLook16 paints below a horizontal strip; the 26
    // entries of row 4 match the 26 columns it paints beside a vertical one.
    for (int i = 0; i < 25; ++i) colourTable_[3][i] = row3[i];
    // Row 4: row 3 with its seventh colour doubled (entries 6 and 7) and the
    // colour of entry 19 doubled (entries 19 and 20): 26 entries.
    ColourRow& r4 = colourTable_[4];
    for (int i = 0; i <= 6; ++i) r4[i] = row3[i];
    r4[7] = row3[6];
    for (int i = 8; i <= 18; ++i) r4[i] = row3[i - 1];
    // Entry 18 of row 3 has no place in row 4: r4[18] holds row3[17], the next two hold row3[19],
    // and from 21 on the index lags by one, so r4[25] ends on row3[24].
    r4[19] = r4[20] = 0xEEC2A2;
    for (int i = 21; i <= 25; ++i) r4[i] = row3[i - 1];
    ColourRow& r5 = colourTable_[5];
    r5[0] = 0xFFF2CA; r5[1] = 0xFFFFE0; r5[2] = 0xFFFDD5; r5[3] = 0xFFF2CA; r5[4] = 0xFFE4BC;
    r5[5] = 0xFFDAB2; r5[6] = 0xFFD3AB; span(r5, 7, 8, 0xFFCCA4); span(r5, 9, 27, 0xFFCAA2);
    r5[28] = 0x8D4D29; span(r5, 29, 40, 0xCA784A); r5[41] = 0xD5916C; r5[42] = 0x2A2A2A;
    ColourRow& r6 = colourTable_[6];
    r6[0] = 0xDFAF95; r6[1] = 0xF1EFE4; r6[2] = 0xF9F8F0; r6[3] = 0xF1EFE4; r6[4] = 0xEDEADE;
    r6[5] = 0xE6E1D2; span(r6, 6, 8, 0xE2DDCB); span(r6, 9, 28, 0xE1DBC8); r6[29] = 0x8D4D29;
    span(r6, 30, 41, 0xCA784A); r6[42] = 0xD5916C; r6[43] = 0x2A2A2A;
    colourTable_[7] = colourTable_[6];
    tableFilled_ = true;
}

const ButFrm::ColourRow& ButFrm::ColourTableRow(int row) {
    if (!tableFilled_) FillColourTable();
    // Here a row out of range is clamped to the nearest one, so -1 gives row 0, unlike Entry,
    // which answers such a row with 0.
    return colourTable_[std::clamp(row, 0, ColourRows - 1)];
}

gui::Color ButFrm::Entry(int row, int entry) {
    if (!tableFilled_) FillColourTable();
    // Loops may ask for an entry past the end of a row; they get 0, black, instead of reading
    // outside the array.
    if (row < 0 || row >= ColourRows || entry < 0 || entry >= ColourEntries) return 0;
    return colourTable_[row][entry];
}

// Rows above 8 lie outside the table; they draw as row 8 does (black).
int ButFrm::RowOfBanner() const { return std::min<int>(bannerColor_, ColourRows - 1); }

// ---- Drawing helpers -----------------------------------------------------------------

void ButFrm::DrawLine(int x1, int y1, int x2, int y2, gui::Color c) { Surface().Line(x1, y1, x2, y2, c); }

void ButFrm::FillBox(int x1, int y1, int x2, int y2, gui::Color c) {
    Surface().Line(x1, y1, x2, y2, c, gui::BoxMode::Filled);
}

void ButFrm::OutlineBox(int x1, int y1, int x2, int y2, gui::Color c) {
    Surface().Line(x1, y1, x2, y2, c, gui::BoxMode::Box);
}

void ButFrm::Dot(int x, int y, gui::Color c) { Surface().PSet(x, y, c); }

void ButFrm::Text(int x, int y, std::string_view s, gui::Color c) {
    // The colour and the pen position are properties of the surface and stay changed after the
    // call, so every caller passes its own.
    gui::Picture& p = Surface();
    p.SetForeColor(c);
    p.SetCurrentX(x);
    p.SetCurrentY(y);
    p.PrintInline(s);
}

int ButFrm::TW(std::string_view s) { return Nearest(Surface().TextWidth(s)); }
int ButFrm::TH(std::string_view s) { return Nearest(Surface().TextHeight(s)); }

// c1 is the top and left edge, c2 the bottom and right one. A light c1 with a dark c2 looks
// raised; DrawLook16 passes them the other way round for its sunken inner box.
void ButFrm::DrawFrameBox(int x1, int y1, int x2, int y2, gui::Color c1, gui::Color c2) {
    DrawLine(x1 + 1, y2, x2, y2, c2);
    DrawLine(x2, y1 + 1, x2, y2, c2);
    DrawLine(x1, y1, x2, y1, c1);
    DrawLine(x1, y1, x1, y2, c1);
}

// The arrow points down and is symmetric about x + 4. The outline runs in from both upper corners
// towards (x + 4, y + 4), and the black rows narrow with it until a single dot is left at y + 3.
void ButFrm::DrawArrowGlyph(int x, int y) {
    DrawLine(x, y, x + 9, y, 0x916342);
    DrawLine(x, y, x + 5, y + 5, 0x916342);
    DrawLine(x + 8, y, x + 3, y + 5, 0x916342);
    DrawLine(x + 2, y + 1, x + 7, y + 1, 0);
    DrawLine(x + 3, y + 2, x + 6, y + 2, 0);
    Dot(x + 4, y + 3, 0);
}

// The same arrow with x and y exchanged, so it points right and is symmetric about y + 4.
void ButFrm::DrawArrowGlyphRight(int x, int y) {
    DrawLine(x, y, x, y + 9, 0x916342);
    DrawLine(x, y, x + 5, y + 5, 0x916342);
    DrawLine(x, y + 8, x + 5, y + 3, 0x916342);
    DrawLine(x + 1, y + 2, x + 1, y + 7, 0);
    DrawLine(x + 2, y + 3, x + 2, y + 6, 0);
    Dot(x + 3, y + 4, 0);
}

// The caption one letter a line; `xCentre` is the column the letters are centred on.
void ButFrm::DrawCaptionDown(int /*x0*/, int yStart, int xCentre, gui::Color colour) {
    // The step is the height of the whole caption, the same measure the callers use for centring.
    // With a height of 200, a text height of 12 and 5 letters they pass (200 - 60) / 2 + 1 = 71,
    // and the letters land at 70, 82, 94 and so on. Each char counts as one letter, and an empty
    // caption draws nothing.
    const int th = TH(caption_);
    int y = yStart;
    for (char ch : caption_) {
        const std::string letter(1, ch);
        Text(xCentre - TW(letter) / 2, y - 1, letter, colour);
        y += th;
    }
}

// ---- Full redraw ----------------------------------------------------------------------

void ButFrm::RedrawFrame() {
    // Looks 7 and 8 set the outer size while they draw, and that can lead back here; the flag
    // makes the inner call return. A frame without width has nothing to draw on.
    if (PixelWidth() == 0 || redrawBusy_) return;
    redrawBusy_ = true;
    // W and H are the last pixel column and row, one less than the size. They are not const
    // because looks 7 and 8 take them by reference and update them after resizing.
    int W = PixelWidth() - 1;
    int H = PixelHeight() - 1;
    gui::Picture& p = Surface();
    // Font, picture and background are set before Cls, so the cleared surface already carries them
    // when the look is drawn. The looks paint the strip at rest and do not read hoverState_.
    p.SetFont(Font());
    p.SetPicture(picture_);
    p.SetBackColor(borderType_ == 3 ? 0xF0E9D8 : gui::vbButtonFace);
    p.Cls();
    switch (borderType_) {
        case 1:
        case 6: DrawLook16(W, H); break;
        case 2: DrawLook2(W, H); break;
        case 3: DrawLook3(W, H); break;
        case 4: DrawLook4(W, H); break;
        case 5: DrawLook5(W, H); break;
        case 7: DrawLook7(W, H); break;
        case 8: DrawLook8(W, H); break;
        default: break;
    }
    // The header bar covers the top edges that DrawLook2 has just drawn, so it must come after
    // them. Without a caption the plain border is left.
    if (borderType_ == 2 && !caption_.empty()) DrawLook2Header();
    lastScaleWidth_ = PixelWidth();
    lastScaleHeight_ = PixelHeight();
    redrawBusy_ = false;
}

void ButFrm::DrawLook16(int W, int H) {
    const int look = borderType_;
    const int dir = menuDir_;
    // The strip is 12 pixels deep along the top and 13 on the other sides. Its rectangle is worked
    // out below from the direction: 0 top, 1 left, 2 right, 3 bottom. With W = 199 and direction 2
    // it spans x from 186 to 199.
    const int m = dir == 0 ? 12 : 13;
    const int SH = PixelHeight();
    int sx1 = 0, sy1 = 0, sx2 = W, sy2 = m;
    if (dir == 1) { sx2 = m; sy2 = H; }
    else if (dir == 2) { sx1 = W - m; sx2 = W; sy2 = H; }
    else if (dir == 3) { sy1 = H - m; sy2 = H; }
    // The whole frame first gets the strip colour; the body is painted over it later, so any part
    // the look does not paint keeps this colour.
    FillBox(0, 0, W, H, 0xF5BE8C);
    // Two nested frame boxes give the strip its bevel. The inner box is drawn in from the long
    // sides, which are left and right for an upright strip and top and bottom for a flat one.
    if (dir == 1 || dir == 2) {
        DrawFrameBox(sx1 + 1, sy1, sx2 - 1, sy2, 0xFFE4D5, 0xD79C68);
        DrawFrameBox(sx1, sy1, sx2, sy2, 0xFFD2B6, 0x9D6A00);
        DrawLine(sx1 + 2, sy1 + 1, sx1 + 2, sy2 - 1, 0xFFD2B6);
        DrawLine(sx1, sy1 + 1, sx1, sy2 - 1, 0xD79C68);
    } else {
        DrawFrameBox(sx1, sy1 + 1, sx2, sy2 - 1, 0xFFE4D5, 0xD79C68);
        DrawFrameBox(sx1, sy1, sx2, sy2, 0xFFD2B6, 0x9D6A00);
        DrawLine(sx1 + 1, sy1 + 2, sx2 - 1, sy1 + 2, 0xFFD2B6);
    }
    // True when the caption runs downwards. Look 1 with its strip at the bottom is kept out and
    // shares the horizontal code further down with direction 0.
    const bool column = dir != 0 && !(look == 1 && dir == 3);
    if (column) {
        const int x0 = dir == 1 ? 0 : W - m - 1;
        const int X = dir == 1 ? m + 1 : W;
        DrawLine(X, 1, X, H, 0x9D6A00);
        if (look == 1) {
            // In look 1 the text colour serves as the fill of the body, while the caption itself
            // is drawn in 0. The fill is left out when the frame controls its own size.
            if (!sizeControl_) FillBox(4, 4, W - m - 2, H - 4, textColor_);
            DrawLine(0, 0, W, 0, 0xFFD2B6);
            DrawLine(1, H, W, H, 0x9D6A00);
            DrawLine(W, 1, W, H, 0x9D6A00);
        } else {
            DrawLine(x0, 0, X, 0, 0xFFD2B6);
            DrawLine(x0, H, X, H, 0x9D6A00);
            DrawLine(x0, 0, x0, H, 0xFFD2B6);
            for (int i = 0; i <= 25; ++i) {
                // The gradient starts just inside the strip: from x = 14 when the strip is on the
                // left, from x = 1 when it is on the right.
                const int x = dir == 1 ? m + i + 1 : i + 1;
                DrawLine(x, 1, x, H - 1, Entry(4, i));
            }
        }
        if (menuEnabled_) DrawArrowGlyphRight(x0 + 5, 5);
        if (look == 1 && dir == 1) {
            DrawLine(m + 1, 4, W - 3, 4, 0x9D6A00);
            DrawLine(W - 3, 4, W - 3, H - 3, 0xFFD2B6);
            DrawLine(m + 2, H - 3, W - 4, H - 3, 0xFFD2B6);
        } else if (look == 1 && dir == 2) {
            DrawLine(3, 4, 3, H - 3, 0x9D6A00);
            DrawLine(5, 4, W - m - 1, 4, 0x9D6A00);
            DrawLine(4, H - 3, W - m - 1, H - 3, 0xFFD2B6);
            DrawLine(0, 0, 0, H, 0xFFD2B6);
        }
        const int len = static_cast<int>(caption_.size());
        DrawCaptionDown(x0, (SH - TH(caption_) * len) / 2 + 1, x0 + 6, 0);
        return;
    }
    if (look == 1) {
        if (!sizeControl_) {
            if (dir == 3) FillBox(4, 4, W - 4, H - m - 2, textColor_);
            else FillBox(4, m, W - 4, H - 4, textColor_);
        }
        DrawLine(0, 0, 0, H, 0xFFD2B6);
        DrawLine(W, 1, W, H, 0x9D6A00);
        DrawLine(1, H, W, H, 0x9D6A00);
    } else {
        DrawLine(0, 0, 0, H, 0xFFD2B6);
        DrawLine(W, 0, W, m + 2, 0x9D6A00);
        DrawLine(W, m + 2, W, H, 0x9D6A00);
        // For direction 0, where m is 12, the gradient covers rows 14 to 38.
        for (int i = 0; i <= 24; ++i) DrawLine(1, m + i + 2, W - 1, m + i + 2, Entry(3, i));
    }
    if (menuEnabled_) DrawArrowGlyph(W - 15, dir == 3 ? H - 8 : 5);
    if (look == 1) {
        if (dir == 3) DrawFrameBox(3, 3, W - 3, H - m, 0x9D6A00, 0xFFE4D5);
        else DrawFrameBox(3, m, W - 3, H - 3, 0x9D6A00, 0xFFE4D5);
    }
    int x = (W - TW(caption_)) / 2;
    // The caption gives way by 10 pixels to the arrow at W - 15, but only if it has room on the
    // left. With W = 199, a caption 80 wide moves from 59 to 49, while one 190 wide stays at 4.
    if (menuEnabled_ && x > 10) x -= 10;
    Text(x, dir == 3 ? H - 10 : 1, caption_, 0);
}

// Two boxes, one pixel apart and with light and shadow exchanged, make an etched border.
void ButFrm::DrawLook2(int W, int H) {
    const gui::Color shadow = gui::vbButtonShadow;
    DrawLine(0, 0, W, 0, 0xFFFFFF);
    DrawLine(0, 0, 0, H, 0xFFFFFF);
    DrawLine(1, 1, W - 1, 1, shadow);
    DrawLine(1, 1, 1, H - 1, shadow);
    DrawLine(1, H, W, H, shadow);
    DrawLine(W, 0, W, H, shadow);
    DrawLine(1, H - 1, W - 1, H - 1, 0xFFFFFF);
    DrawLine(W - 1, 1, W - 1, H - 1, 0xFFFFFF);
}

// The header picture and the white caption of look 2, over the drawing.
void ButFrm::DrawLook2Header() {
    gui::Picture& p = Surface();
    // The picture is stretched to the frame's width less one pixel on each side. The clamp and the
    // test below keep a frame of two pixels or less from asking for an empty or negative stretch.
    const int w = std::max(PixelWidth() - 2, 0);
    if (w > 0) p.StretchBlt(1, 1, w, 18, headerPicture_, 0, 0, headerPicture_.width(), headerPicture_.height(), gui::SRCCOPY);
    const int labelSize = Nearest(Font().size);
    // A font smaller than size 8 starts two pixels lower, which keeps the shorter letters near the
    // middle of the 18-pixel bar.
    Text(19, labelSize < 8 ? 4 : 2, caption_, 0xFFFFFF);
}

void ButFrm::DrawLook3(int W, int H) {
    DrawLine(0, 0, W, 0, 0x99A8AC);
    DrawLine(0, 0, 0, H, 0x99A8AC);
    DrawLine(1, 1, W - 1, 1, 0x656F72);
    DrawLine(1, 1, 1, H - 1, 0x656F72);
    DrawLine(1, H, W, H, 0xFFFFFF);
    DrawLine(W, 0, W, H, 0xFFFFFF);
    DrawLine(1, H - 1, W - 1, H - 1, 0xE2EFF1);
    DrawLine(W - 1, 1, W - 1, H - 1, 0xE2EFF1);
    Text((PixelWidth() - TW(caption_)) / 2, 2, caption_, 0x000080);
}

void ButFrm::DrawLook4(int W, int H) {
    const int fontPart = caption_.empty() ? 0 : static_cast<int>(Font().size);
    // The strip grows with the font but is at least 14 deep: size 8 gives 14, size 14 gives 17.
    // DrawMenuPart must reach the same depth, or a hover repaint would leave a seam.
    const int m = std::max(14, fontPart + 3);
    FillBox(0, 0, W, m + 1, 0xCA784A);
    DrawFrameBox(0, 0, W, H, 0xEFD7C9, 0x9D6A00);
    DrawLine(0, m + 1, W, m + 1, 0x9D6A00);
    DrawLine(1, m, W - 1, m, 0xB56235);
    if (menuEnabled_) DrawArrowGlyph(W - 15, 5);
    int x = (PixelWidth() - TW(caption_)) / 2;
    if (menuEnabled_ && x > 10) x -= 10;
    Text(x, 2, caption_, textColor_);
}

void ButFrm::DrawLook5(int W, int H) {
    const gui::Color shadow = gui::vbButtonShadow;
    // The upper border is lowered by the font size so that the caption sits across it: at size 8
    // the line runs at y = 8. Without a caption it stays at the top.
    const int g = caption_.empty() ? 0 : static_cast<int>(Font().size);
    DrawLine(0, g, W, g, 0xFFFFFF);
    DrawLine(0, g, 0, H, 0xFFFFFF);
    DrawLine(1, g + 1, W - 1, g + 1, shadow);
    DrawLine(1, g + 1, 1, H - 1, shadow);
    DrawLine(1, H, W, H, shadow);
    DrawLine(W, g, W, H, shadow);
    DrawLine(1, H - 1, W - 1, H - 1, 0xFFFFFF);
    DrawLine(W - 1, g + 1, W - 1, H - 1, 0xFFFFFF);
    if (caption_.empty()) return;
    const int tw = TW(caption_);
    const gui::Color back = Surface().BackColor();
    // The background colour opens a gap in the border for the caption. For a text 60 wide the gap
    // runs from 7 to 71 if the frame is wider than 75 pixels; a narrower frame loses its whole
    // upper line.
    if (PixelWidth() > tw + 15) FillBox(7, 0, tw + 11, g + 1, back);
    else FillBox(1, 1, W, g + 1, back);
    Text(8, 0, caption_, textColor_);
}

void ButFrm::DrawLook7(int& W, int& H) {
    const int r = RowOfBanner();
    const bool labelled = !caption_.empty() || menuEnabled_;
    int m = 13;
    int n = 40;
    int s = 0;
    // This look fixes its own thickness: 705 twips, or 47 pixels, for a labelled upright banner
    // and 36 pixels for a bare one; 44 or 32 pixels for a flat one. The other dimension is left as
    // it is.
    if (menuDir_ != 0) {
        if (labelled) {
            SetOuterWidthTwips(705 * kDpi);
            // SyncSize has to follow the size change before W and H are measured again, otherwise
            // the banner would be drawn to the old extent.
            SyncSize();
        } else {
            n = 30;
            m = 1;
            SetOuterWidthTwips(540 * kDpi);
            SyncSize();
        }
    } else {
        s = labelled ? 0 : 2;
        SetOuterHeightTwips((labelled ? 660 : 480) * kDpi);
        SyncSize();
    }
    // The new size is drawn at once.
    W = PixelWidth() - 1;
    H = PixelHeight() - 1;
    const int SH = PixelHeight();
    if (menuDir_ != 0) {
        // The first seven entries shade the leading edge, entry 10 fills the flat middle, and the
        // later entries paint the label strip over the end of that fill.
        for (int i = 0; i <= 6; ++i) DrawLine(i + 1, 0, i + 1, H, Entry(r, i));
        FillBox(6, 0, W - m, H, Entry(r, 10));
        if (labelled) {
            // Entry 27 lands on column 31. A labelled upright banner has W = 46, so the last few
            // lines fall beyond the frame.
            for (int i = 27; i <= W - 1; ++i) DrawLine(i + 4, 0, i + 4, H, Entry(r, i));
        } else {
            DrawLine(W - 1, 1, W - 1, H - 1, Entry(r, 31));
        }
    } else {
        for (int i = 0; i <= 6; ++i) DrawLine(0, i, W, i, Entry(r, i));
        FillBox(0, 6, W, 29, Entry(r, 10));
        for (int y = s + 28; y <= 40; ++y) DrawLine(0, y + 1, W, y + 1, Entry(r, y));
    }
    // Edge shine.
    gui::Picture& p = Surface();
    // The shine is made from the colours already on the surface, read back along row or column 2,
    // so it works for any banner row. It must run after the gradient and before the border is
    // drawn over the edges.
    for (int i = 1; i <= n + 1; ++i) {
        const gui::Color c = menuDir_ != 0 ? p.GetPixel(i, 2) : p.GetPixel(2, i);
        const gui::Color light = SplitRgb(c, 1.2, 0);
        const gui::Color soft = SplitRgb(c, 1.1, 0);
        if (menuDir_ != 0) {
            Dot(i, 1, light);
            Dot(i, H - 1, soft);
        } else {
            Dot(1, i, light);
            Dot(W - 1, i, soft);
        }
    }
    // The border comes after the shine, and the darker strip edges and corner dots come after the
    // border, each covering part of the one before.
    DrawFrameBox(0, 0, W, H, 0x918E89, 0x484542);
    if (menuDir_ != 0) {
        DrawLine(W - m, 0, W, 0, 0x484542);
        DrawLine(0, H, W - m, H, 0x716D68);
        Dot(W, 0, 0);
    } else {
        DrawLine(0, H - m, 0, H, 0x6F6A66);
        DrawLine(W, 0, W, H - m, 0x716D68);
        Dot(0, H, 0);
    }
    Dot(W, H, 0);
    if (menuDir_ != 0) {
        if (menuEnabled_) DrawArrowGlyphRight(W - 7, 5);
        const int len = static_cast<int>(caption_.size());
        DrawCaptionDown(0, (SH - TH(caption_) * len) / 2 + 1, W - 7, 0);
    } else {
        if (menuEnabled_) DrawArrowGlyph(W - 15, 34);
        int x = (W - TW(caption_)) / 2;
        if (menuEnabled_ && x > 10) x -= 10;
        x += s;
        // The caption is centred in the 13-pixel strip at the bottom: with H = 43 and a text
        // height of 11 this gives 1 + 43 - 13 = 31.
        Text(x, Nearest((m - TH(caption_)) / 2.0 + H - m), caption_, 0);
    }
}

void ButFrm::DrawLook8(int& W, int& H) {
    const bool labelled = !caption_.empty() || menuEnabled_;
    if (menuDir_ != 0) {
        const int m = labelled ? 11 : 1;
        // As in look 7, the banner sets its own thickness and then measures itself again before it
        // draws.
        SetOuterWidthTwips((labelled ? 705 : 540) * kDpi);
        SyncSize();
        W = PixelWidth() - 1;
        H = PixelHeight() - 1;
        const int SW = PixelWidth();
        for (int x = 0; x <= SW; ++x) {
            int e = 0;
            // The pieces shift the table index so that its dark entry 29 meets the edge of the
            // strip. In a labelled banner 47 wide, columns 22 to 40 use x - 5, so entry 29 falls
            // on x = 34, which is also W - m - 1, where the separator is drawn below.
            if (labelled) e = x < SW - 25 ? x : (x < SW - 6 ? x + 42 - SW : x + 44 - SW);
            else e = x < 28 ? x : (x < 32 ? x - 4 : x + 42 - SW);
            DrawLine(x, 0, x, H + 1, Entry(6, e));
        }
        DrawLine(0, 0, W - m, 0, 0xE8C2AE);
        DrawLine(W - m, 0, W, 0, 0xE1B197);
        DrawLine(1, 1, W - m, 1, 0xD5916C);
        DrawLine(1, 2, W - m, 2, 0xC87040);
        DrawLine(0, 3, W - m, 3, 0x8D4D29);
        DrawLine(0, 0, 0, 3, 0xE1B197);
        DrawLine(W - m - 1, 4, W - m - 1, H - 3, 0x8D4D29);
        DrawLine(0, H, W - m, H, 0xE8C2AE);
        DrawLine(W - m, H, W, H, 0xE1B197);
        DrawLine(1, H - 1, W - m, H - 1, 0xD5916C);
        DrawLine(1, H - 2, W - m, H - 2, 0xC87040);
        DrawLine(0, H - 3, W - m, H - 3, 0x8D4D29);
        DrawLine(0, H, 0, H - 3, 0xE1B197);
        if (menuEnabled_) DrawArrowGlyphRight(W - 7, 5);
        const int len = static_cast<int>(caption_.size());
        DrawCaptionDown(0, (PixelHeight() - TH(caption_) * len) / 2 + 1, W - 6, 0xFFFFFF);
    } else {
        const int m = labelled ? 13 : 1;
        const int n = labelled ? 43 : 32;
        SetOuterHeightTwips((labelled ? 660 : 480) * kDpi);
        SyncSize();
        W = PixelWidth() - 1;
        H = PixelHeight() - 1;
        for (int y = 0; y <= n; ++y) {
            // When labelled, the row number is the entry itself. A bare banner jumps from entry 30
            // to entry 42 at y = 31, its last row, to finish with the closing edge.
            const int e = (!labelled && y > 30) ? y + 11 : y;
            DrawLine(0, y, W + 1, y, Entry(6, e));
        }
        // The highlights along the two ends are drawn over the gradient and stop at the label
        // strip, which has a lighter end line of its own.
        DrawLine(0, 0, 0, H - m, 0xE8C2AE);
        DrawLine(0, H - m, 0, H, 0xE1B197);
        DrawLine(1, 1, 1, H - m, 0xD5916C);
        DrawLine(2, 1, 2, H - m, 0xC87040);
        DrawLine(3, 0, 3, H - m, 0x8D4D29);
        DrawLine(0, 0, 3, 0, 0xE1B197);
        DrawLine(4, H - m - 1, W - 3, H - m - 1, 0x8D4D29);
        DrawLine(W, 0, W, H - m, 0xE8C2AE);
        DrawLine(W, H - m, W, H, 0xE1B197);
        DrawLine(W - 1, 1, W - 1, H - m, 0xD5916C);
        DrawLine(W - 2, 1, W - 2, H - m, 0xC87040);
        DrawLine(W - 3, 0, W - 3, H - m, 0x8D4D29);
        DrawLine(W, 0, W - 3, 0, 0xE1B197);
        if (menuEnabled_) DrawArrowGlyph(W - 15, 34);
        int x = (W - TW(caption_)) / 2;
        if (menuEnabled_ && x > 10) x -= 10;
        Text(x, Nearest((m - TH(caption_)) / 2.0 + H - m), caption_, 0xFFFFFF);
    }
}

// ---- Menu part states ---------------------------------------------------------------------

void ButFrm::RedrawMenuPart() {
    // Only the strip is repainted on a hover or press, so the body and what was drawn there are
    // left alone, unlike in RedrawFrame.
    switch (borderType_) {
        case 1:
        case 4:
        case 6: DrawMenuPart(); break;
        case 7: DrawGradientBanner(); break;
        case 8: DrawBlueBanner(); break;
        default: break;
    }
}

void ButFrm::DrawMenuPart() {
    // The flag blocks a nested call, so each way out of this function has to clear it again.
    if (menuPartBusy_ || PixelWidth() == 0) return;
    menuPartBusy_ = true;
    const int W = PixelWidth() - 1;
    const int H = PixelHeight() - 1;
    const int SW = PixelWidth();
    const int SH = PixelHeight();
    Surface().SetFont(Font());
    int a = menuDir_ == 0 ? 12 : 13;
    if (borderType_ == 4) {
        // Look 4 has its strip at the top only, so another direction is reset to 0 here, without a
        // notification.
        if (menuDir_ != 0) menuDir_ = 0;
        const int fontPart = caption_.empty() ? 0 : static_cast<int>(Font().size);
        a = std::max(14 * Nearest(15.0 / kTwipsPerPixel), fontPart + 3);
        FillBox(0, 0, W, a + 1, 0xCA784A);
        DrawFrameBox(0, 0, W, H, 0xEFD7C9, 0x9D6A00);
        DrawLine(0, a + 1, W, a + 1, 0x9D6A00);
        DrawLine(1, a, W - 1, a, 0xB56235);
        // At rest look 4 keeps its own bar and caption colour and is finished here. The busy flag
        // is cleared before this early return, since otherwise no later hover could be drawn.
        // Hovered or pressed, it goes on to the strip drawing shared with looks 1 and 6.
        if (hoverState_ == 0) {
            if (menuEnabled_) DrawArrowGlyph(W - 15, 5);
            int x = (SW - TW(caption_)) / 2;
            if (menuEnabled_ && x > 10) x -= 10;
            Text(x, 2, caption_, textColor_);
            menuPartBusy_ = false;
            return;
        }
    }
    const int dir = menuDir_;
    int sx1 = 0, sy1 = 0, sx2 = W, sy2 = a;
    if (dir == 1) { sx2 = a; sy2 = H; }
    else if (dir == 2) { sx1 = W - a; sx2 = W; sy2 = H; }
    else if (dir == 3) { sy1 = H - a; sy2 = H; }
    // Pressed gives the darker fill; at rest and hovered share the normal one, and the hover is
    // shown by the glow instead.
    const gui::Color F = hoverState_ == 2 ? 0xD79C68 : 0xF5BE8C;
    if (dir == 1 || dir == 2) {
        FillBox(sx1, sy1, sx2 - 1, sy2, F);
        DrawFrameBox(sx1 + 1, sy1, sx2 - 1, sy2, 0xFFE4D5, 0xD79C68);
        DrawFrameBox(sx1, sy1, sx2, sy2, 0xFFD2B6, 0x9D6A00);
        DrawLine(sx1 + 2, sy1 + 1, sx1 + 2, sy2 - 1, 0xFFD2B6);
        DrawLine(sx1, sy1 + 1, sx1, sy2 - 1, 0xD79C68);
    } else {
        FillBox(sx1, sy1, sx2, sy2 - 1, F);
        DrawFrameBox(sx1, sy1 + 1, sx2, sy2 - 1, 0xFFE4D5, 0xD79C68);
        DrawFrameBox(sx1, sy1, sx2, sy2, 0xFFD2B6, 0x9D6A00);
        DrawLine(sx1 + 1, sy1 + 2, sx2 - 1, sy1 + 2, 0xFFD2B6);
    }
    // Three outlines, one, two and three pixels inside the given box, make up the hover glow.
    auto glow = [this](int x1, int y1, int x2, int y2) {
        OutlineBox(x1 + 1, y1 + 1, x2 - 1, y2 - 1, 0xFFE9DD);
        OutlineBox(x1 + 2, y1 + 2, x2 - 2, y2 - 2, 0xFFD9AA);
        OutlineBox(x1 + 3, y1 + 3, x2 - 3, y2 - 3, 0xF8CDA7);
    };
    if (dir == 0 || dir == 3) {
        int x = (SW - TW(caption_)) / 2;
        if (x > 10 && menuEnabled_) x -= 10;
        int y = dir == 3 ? H - 11 : 1;
        if (borderType_ == 4) y = 2;
        // A strip without a caption shows neither glow nor press marks, and its arrow is not drawn
        // here either.
        if (!caption_.empty()) {
            if (hoverState_ == 1) {
                DrawFrameBox(sx1, sy1, sx2, sy2, 0xD79C68, 0x9D6A00);
                glow(sx1, sy1, sx2, sy2);
                // Light copies of the caption, shifted by one pixel to the right, down and up,
                // form a halo. They must be drawn before the black text that goes on top.
                Text(x + 1, y, caption_, 0xFFE9DD);
                Text(x, y + 1, caption_, 0xFFE9DD);
                Text(x, y - 1, caption_, 0xFFE9DD);
            } else if (hoverState_ == 2) {
                DrawFrameBox(sx1, sy1, sx2, sy2, 0x5A4635, 0xFFD2B6);
                DrawLine(sx1 + 1, sy1 + 1, sx2 - 1, sy1 + 1, F);
                DrawLine(sx1 + 1, sy1 + 2, sx2 - 1, sy1 + 2, F);
                // The pressed caption moves one pixel right and down, so the strip seems pushed
                // in.
                x += 1;
                y = dir == 3 ? H - 10 : 2;
            }
            if (menuEnabled_) DrawArrowGlyph(W - 15, dir == 3 ? H - 8 : 5);
            Text(x, y, caption_, 0);
        }
    } else {
        const int x0 = dir == 1 ? 0 : SW - 13;
        // For direction 1 the marks reach one pixel past the strip's own edge, to a + 1; for
        // direction 2 they end at the frame's right edge.
        const int x2 = dir == 1 ? a + 1 : W;
        const int len = static_cast<int>(caption_.size());
        int y = (SH - Nearest(static_cast<double>(TH(caption_)) * len)) / 2;
        if (!caption_.empty()) {
            if (hoverState_ == 1) {
                DrawFrameBox(x0, sy1, x2, sy2, 0xD79C68, 0x9D6A00);
                glow(x0, sy1, x2, sy2);
            } else if (hoverState_ == 2) {
                DrawFrameBox(x0, sy1, x2, sy2, 0x5A4635, 0xFFD2B6);
                DrawLine(x0 + 1, sy1 + 1, x0 + 1, sy2 - 1, F);
                DrawLine(x0 + 2, sy1 + 1, x0 + 2, sy2 - 1, F);
                y += 2;
            }
            if (menuEnabled_) DrawArrowGlyphRight(x0 + 5, 5);
            const int th = TH(caption_);
            // This repeats the letter loop of DrawCaptionDown because a hover needs two light
            // copies under each letter.
            for (char ch : caption_) {
                const std::string letter(1, ch);
                const int h = TW(letter) / 2;
                if (hoverState_ == 1) {
                    Text(x0 + 5 - h, y - 1, letter, 0xFFE9DD);
                    Text(x0 + 7 - h, y + 1, letter, 0xFFE9DD);
                }
                Text(x0 + 6 - h, y, letter, 0);
                y += th;
            }
        }
    }
    menuPartBusy_ = false;
}

void ButFrm::DrawGradientBanner() {
    if (gradientBusy_ || PixelWidth() == 0) return;
    gradientBusy_ = true;
    const int W = PixelWidth() - 1;
    const int H = PixelHeight() - 1;
    const int SH = PixelHeight();
    const int r = RowOfBanner();
    Surface().SetFont(Font());
    // At rest the strip gets its gradient back from the table row of the banner; hovered or
    // pressed it gets a flat grey box with a bevel.
    if (hoverState_ == 0) {
        if (menuDir_ != 0) OutlineBox(W - 13, 1, W - 1, H - 1, 0xF0F0F0);
        else OutlineBox(1, H - 12, W - 1, H - 1, 0xF0F0F0);
        if (menuDir_ != 0) {
            for (int i = 31; i <= 43; ++i) DrawLine(i + 3, 2, i + 3, H - 1, Entry(r, i));
        } else {
            for (int i = 28; i <= H - 2; ++i) DrawLine(2, i + 1, W - 1, i + 1, Entry(r, i));
        }
    } else if (menuDir_ != 0) {
        FillBox(34, 2, W - 1, H - 2, 0xE6E6E6);
        DrawFrameBox(34, 1, W - 1, H - 1, 0xFFFFFF, 0xAAAAAA);
    } else {
        FillBox(1, H - 12, W - 1, H - 1, 0xE6E6E6);
        DrawFrameBox(1, H - 12, W - 1, H - 1, 0xFFFFFF, 0xAAAAAA);
    }
    // The caption moves back one pixel on hover and forward one when pressed, so that it seems to
    // lift and then sink.
    const int d = hoverState_ == 0 ? 0 : (hoverState_ == 1 ? -1 : 1);
    if (menuDir_ == 0) {
        DrawArrowGlyph(W - 15, 34);
        int x = (W - TW(caption_)) / 2;
        if (menuEnabled_ && x > 10) x -= 10;
        Text(x + d, Nearest((13 - TH(caption_)) / 2.0 + H - 13), caption_, 0);
    } else {
        DrawArrowGlyphRight(W - 7, 5);
        const int th = TH(caption_);
        const int len = static_cast<int>(caption_.size());
        // The column of letters is centred in the full height and then moved by d: with SH = 200,
        // five letters of height 12 and a hover, y starts at -1 + 70 + 1 = 70.
        int y = d + (SH - Nearest(static_cast<double>(th) * len)) / 2 + 1;
        for (char ch : caption_) {
            const std::string letter(1, ch);
            Text(W - 6 - TW(letter) / 2, y, letter, 0);
            y += th;
        }
    }
    gradientBusy_ = false;
}

void ButFrm::DrawBlueBanner() {
    if (PixelWidth() == 0) return;
    const int W = PixelWidth() - 1;
    const int H = PixelHeight() - 1;
    const int SH = PixelHeight();
    Surface().SetFont(Font());
    const int state = hoverState_;
    // Three fills tell the states apart. The bevel colours chosen next put the light edge on the
    // top left when hovered and a dark one there when pressed; at rest no bevel is drawn.
    const gui::Color fill = state == 0 ? 0xCE7D4E : (state == 1 ? 0xD38F6B : 0xBD6637);
    const gui::Color c1 = state == 1 ? 0xF1DDD1 : 0x602E0F;
    const gui::Color c2 = state == 1 ? 0xE0B198 : 0xDBA486;
    const int e = menuDir_ != 0 ? 11 : 13;
    if (menuDir_ != 0) {
        FillBox(W - 11, 0, W - 1, H, fill);
        if (state == 0) {
            // At rest only the end lines and the separator inside the strip are renewed, which is
            // enough to cover the bevel of a hover or press.
            DrawLine(W - 11, 0, W, 0, 0xE1B197);
            DrawLine(W - 12, 4, W - 12, H - 3, 0x8D4D29);
            DrawLine(W - 11, H, W, H, 0xE1B197);
        } else {
            DrawFrameBox(W - 11, 0, W - 1, H - 1, c1, c2);
        }
    } else {
        FillBox(0, H - 13, W, H - 1, fill);
        if (state == 0) {
            DrawLine(0, H - 1, W, H - 1, 0xD5916C);
            DrawLine(0, H - 13, 0, H, 0xE1B197);
            DrawLine(4, H - 14, W - 3, H - 14, 0x8D4D29);
            DrawLine(W, H - 13, W, H, 0xE1B197);
        } else {
            DrawFrameBox(0, H - 13, W - 1, H - 1, c1, c2);
        }
    }
    const int d = state == 0 ? 0 : (state == 1 ? -1 : 1);
    if (menuDir_ == 0) {
        if (menuEnabled_) DrawArrowGlyph(W - 15, 34);
        if (!caption_.empty()) {
            int x = (W - TW(caption_)) / 2;
            if (menuEnabled_ && x > 10) x -= 10;
            // e is the strip's depth, 13 in this branch, so the caption returns to the place
            // DrawLook8 gave it, moved by d.
            Text(x + d, Nearest((e - TH(caption_)) / 2.0 + H - e), caption_, 0xFFFFFF);
        }
    } else {
        if (menuEnabled_) DrawArrowGlyphRight(W - 7, 5);
        const int th = TH(caption_);
        const int len = static_cast<int>(caption_.size());
        int y = d + (SH - Nearest(static_cast<double>(th) * len)) / 2;
        for (char ch : caption_) {
            const std::string letter(1, ch);
            Text(W - 6 - TW(letter) / 2, y, letter, 0xFFFFFF);
            y += th;
        }
    }
}

// ---- Pointer ---------------------------------------------------------------------------------

bool ButFrm::InClickZone(float x, float y) const {
    const float SW = static_cast<float>(PixelWidth());
    const float SH = static_cast<float>(PixelHeight());
    const int look = borderType_;
    const int dir = menuDir_;
    // Both bounds are excluded, so a click on column 0 or row 0 does not count.
    auto across = [&](float v, float lo, float hi) { return v > lo && v < hi; };
    // The click zone is 11 pixels deep while the hover zone is 13, so at y = 12 the strip lights
    // up but a click there is ignored.
    if (look == 4 || ((look == 1 || look == 6) && dir == 0)) return across(x, 0, SW) && across(y, 0, 11);
    if (look == 1 || look == 6) {
        if (dir == 1) return across(x, 0, 11) && across(y, 0, SH);
        if (dir == 2) return across(x, SW - 11, SW) && across(y, 0, SH);
        if (dir == 3) return across(x, 0, SW) && across(y, SH - 11, SH);
        return false;
    }
    if (look == 7 || look == 8) {
        if (dir != 0) return across(x, SW - 11, SW) && across(y, 0, SH);
        return across(x, 0, SW) && across(y, 28, SH);
    }
    // Looks without a strip accept any place.
    return true;
}

bool ButFrm::InHoverZone(float x, float y) const {
    const float SW = static_cast<float>(PixelWidth());
    const float SH = static_cast<float>(PixelHeight());
    const int look = borderType_;
    const int dir = menuDir_;
    // Only the inner border of the strip is tested, since the pointer position already belongs to
    // this control. MouseMoveEvent calls this for looks with a strip, so the final two lines serve
    // looks 7 and 8.
    if (look == 4 || ((look == 1 || look == 6) && dir == 0)) return y < 13;
    if (look == 1 || look == 6) {
        if (dir == 1) return x < 13;
        if (dir == 2) return x > SW - 13;
        if (dir == 3) return y > SH - 13;
        return false;
    }
    if (dir != 0) return x > SW - 13;
    return y > 27;
}

void ButFrm::MouseDownEvent(int button, int /*shift*/, float x, float y) {
    if (button != gui::vbLeftButton) return;
    // Looks 2, 3 and 5 have no strip, so the whole frame acts as the button and no pressed state
    // is shown.
    if (!HasMenuPart(borderType_)) {
        Fire(OnMenuClick);
        return;
    }
    if (!InClickZone(x, y)) return;
    // If Fire answers false, the handler stops before it touches a member or draws. The click
    // itself does not depend on menuEnabled_.
    if (!Fire(OnMenuClick)) return;
    // The pressed state can be reached only from the hover state, which MouseMoveEvent gives only
    // when the menu is enabled.
    if (hoverState_ == 1) {
        hoverState_ = 2;
        RedrawMenuPart();
    }
}

void ButFrm::MouseMoveEvent(int button, int shift, float x, float y) {
    // The host hears about each move first, and a false answer from Fire ends the handler before
    // the members are used.
    if (!Fire(OnMouseMove, button, shift, x, y)) return;
    if (!menuEnabled_ || !HasMenuPart(borderType_)) return;
    const bool inside = InHoverZone(x, y);
    if (inside && hoverState_ == 0) {
        hoverState_ = 1;
        RedrawMenuPart();
        // A pointer that leaves the control quickly may send no further move event here, so the
        // timer runs from now on to notice that it has gone.
        overTimer_.SetEnabled(true);
        gui::Control::SetMousePointer(gui::vbUpArrow);
    } else if (!inside && hoverState_ != 0) {
        hoverState_ = 0;
        RedrawMenuPart();
        overTimer_.SetEnabled(false);
        gui::Control::SetMousePointer(gui::vbDefault);
    }
}

void ButFrm::MouseUpEvent(int button, int /*shift*/, float /*x*/, float /*y*/) {
    if (button != gui::vbLeftButton || !HasMenuPart(borderType_)) return;
    if (hoverState_ == 2) {
        // After the release the strip returns to hover and not to rest; MouseMoveEvent or the
        // timer takes it from there.
        hoverState_ = 1;
        RedrawMenuPart();
    }
}

bool ButFrm::IsCursorOverFrame() const {
    const std::optional<QPoint> p = PointerPos();
    if (!p) return false;
    for (gui::Control* c : Children()) {
        // A visible child covers the frame, so a pointer inside its geometry counts as having
        // left. An unknown pointer position counts as left too.
        if (c->Visible() && c->Widget() && c->Widget()->geometry().contains(*p)) return false;
    }
    return true;
}

std::vector<gui::Control*> ButFrm::Children() const {
    std::vector<gui::Control*> out;
    gui::Form* f = HostForm();
    if (!f) return out;
    for (gui::Control* c : f->Controls()) {
        // Only direct children are taken; controls inside a nested container belong to that one.
        // The cast makes both sides the same base pointer for the comparison. The list is built
        // anew on each call and does not own its controls, and it is empty without a host form.
        if (c->ContainerOf() == static_cast<const gui::Container*>(this)) out.push_back(c);
    }
    return out;
}

void ButFrm::Notify(const std::string& property) {
    if (OnPropertyChanged) OnPropertyChanged(property);
}

void ButFrm::OverTimerTick() {
    // While the button is held (state 2) the tick does nothing and the timer runs on. A release
    // brings the state back to 1, and the next tick can then end the hover.
    if (hoverState_ != 1 || IsCursorOverFrame()) return;
    overTimer_.SetEnabled(false);
    hoverState_ = 0;
    RedrawMenuPart();
    gui::Control::SetMousePointer(gui::vbDefault);
}

// ---- Resize and arrangement -------------------------------------------------------------------

// The frame measures and sets its outer size in twips, as its children's
// places are, whatever scale the window that holds it works in.
int ButFrm::OuterWidthTwips() const { return Widget() ? Widget()->width() * kTwipsPerPixel : 0; }
int ButFrm::OuterHeightTwips() const { return Widget() ? Widget()->height() * kTwipsPerPixel : 0; }

void ButFrm::SetOuterWidthTwips(double twips) {
    // Twips become pixels first and then the units of the host's own scale, in which SetWidth
    // works: 705 twips are 47 pixels. Without a container nothing is set.
    if (gui::Container* host = ContainerOf()) SetWidth(host->WidthFromPixels(twips / kTwipsPerPixel));
}

void ButFrm::SetOuterHeightTwips(double twips) {
    if (gui::Container* host = ContainerOf()) SetHeight(host->HeightFromPixels(twips / kTwipsPerPixel));
}

void ButFrm::ResizeEvent() {
    // The first flag is held by LayoutChildren while it resizes the frame, the second by this
    // function, so that setting a size below does not start another round.
    if (layoutBusy_ || resizeBusy_) return;
    resizeBusy_ = true;
    // Looks 7 and 8 have a fixed thickness, so a resize from outside is corrected here with the
    // same sizes the drawing uses.
    if (borderType_ == 7 || borderType_ == 8) {
        const bool labelled = !caption_.empty() || menuEnabled_;
        if (menuDir_ != 0) SetOuterWidthTwips((labelled ? 705 : 540) * kDpi);
        else SetOuterHeightTwips((labelled ? 660 : 480) * kDpi);
        SyncSize();
    }
    RedrawFrame();
    LayoutChildren(0);
    resizeBusy_ = false;
}

// A marked child is dressed only when it is a button whose Style is above 2;
// its Style setter picks colours of its own, which the explicit ones replace.
void ButFrm::DressChild(gui::Control& child, int style, int barType, gui::Color back, gui::Color over) {
    auto* button = dynamic_cast<Button*>(&child);
    if (!button || button->Style() <= 2) return;
    // The order matters: the style is set first, because its setter chooses colours that the calls
    // after it replace.
    button->SetStyle(style);
    button->SetBarType(static_cast<std::uint8_t>(barType));
    button->SetBackColor(back);
    button->SetBackOver(over);
}

void ButFrm::ReskinForBanner() {
    // Style 11 goes with an upright strip on the left or right, style 10 with a flat one.
    const int style = (menuDir_ == 1 || menuDir_ == 2) ? 11 : 10;
    for (gui::Control* c : Children()) {
        if (!ChildMarked(*c)) continue;
        if (borderType_ == 8) DressChild(*c, style, 4, 0xFFCAA2, 0xFFE0D0);
        else DressChild(*c, style, bannerColor_ + 1, 0xFFE0C0, 0xC0E0FF);
    }
}

void ButFrm::LayoutChildren(int reason) {
    // Reason 0 is a size change in the form designer: nothing at run time.
    if (reason == 0) return;
    const std::vector<gui::Control*> children = Children();
    const int look = borderType_;
    // Only these four looks arrange children. Leaving on an empty list also keeps the averages
    // below from dividing by zero.
    if (children.empty() || !(look == 1 || look == 6 || look == 7 || look == 8)) return;
    const int t = kTwipsPerPixel;
    const int dir = menuDir_;
    // The outer size is taken once, before anything is changed; the growth worked out below is
    // relative to it.
    const int Wf = OuterWidthTwips();
    const int Hf = OuterHeightTwips();

    // Measure.
    int minLeft = Wf, minTop = Hf, maxRight = 0, maxBottom = 0, maxWidth = 0, maxHeight = 0;
    double sumL = 0, sumT = 0, sumR = 0, sumB = 0;
    for (gui::Control* c : children) {
        // Places and sizes are rounded to whole twips, so that the comparisons with the averages
        // below are between integers.
        const int L = Nearest(c->Left()), T = Nearest(c->Top());
        const int Wc = Nearest(c->Width()), Hc = Nearest(c->Height());
        minLeft = std::min(minLeft, L);
        minTop = std::min(minTop, T);
        maxRight = std::max(maxRight, L + Wc);
        maxBottom = std::max(maxBottom, T + Hc);
        maxWidth = std::max(maxWidth, Wc);
        maxHeight = std::max(maxHeight, Hc);
        sumL += L;
        sumT += T;
        sumR += L + Wc;
        sumB += T + Hc;
    }
    const double n = static_cast<double>(children.size());
    const int avgL = Nearest(sumL / n), avgT = Nearest(sumT / n), avgR = Nearest(sumR / n), avgB = Nearest(sumB / n);
    const bool columnOfChildren = dir == 1 || dir == 2;
    // Edges are level when the extreme equals the average: tops of 195, 195 and 225 average 205,
    // not 195. Misaligned needs both the near and the far edges to differ, so children of unequal
    // size that share one edge still count as level.
    bool misaligned = columnOfChildren ? (minLeft != avgL && maxRight != avgR) : (minTop != avgT && maxBottom != avgB);

    // Targets.
    int growW = 0, growH = 0, shift = 0, snap = 0;
    bool acts = true;
    // Along the row of children the frame only grows. Across it looks 1 and 6 can also shrink, as
    // their growth there is not passed through this.
    auto positive = [](int v) { return v > 0 ? v : 0; };
    const bool labelled = !caption_.empty() || menuEnabled_;
    if (look == 1 || look == 6) {
        const bool six = look == 6;
        if (dir == 1 || dir == 2) {
            if (dir == 1) growW = (six ? 14 : 17) * t + maxWidth - Wf;
            else growW = (six ? 15 : 19) * t + maxWidth - Wf;
            growH = positive((six ? 10 : 8) * t + maxBottom - minTop - Hf);
            // The shift brings the first child to a fixed margin and moves the others by the same
            // amount, so the gaps stay. In look 6 a first child at 100 twips gets 75 - 100 = -25.
            shift = (six ? 5 : 4) * t - minTop;
            // snap is the common place across the row: 13 pixels beside a strip on the left, or a
            // small margin when the strip is on the right.
            snap = (dir == 1 ? 13 : (six ? 1 : 5)) * t;
            if (minLeft != snap) misaligned = true;
        } else if (dir == 0) {
            // With look 1, children from 60 to 1500 twips and a frame of 1400, this is 120 + 1500
            // - 60 - 1400 = 160 twips to grow.
            growW = positive((six ? 10 : 8) * t + maxRight - minLeft - Wf);
            // This one may be negative: with look 1, the tallest child at 375 and a frame of 700,
            // the result is 255 + 375 - 700 = -70, and the frame shrinks to fit.
            growH = (six ? 14 : 17) * t + maxHeight - Hf;
            shift = (six ? 5 : 4) * t - minLeft;
            snap = 13 * t;
            if (minTop != snap) misaligned = true;
        } else {
            // A strip at the bottom has no arrangement; size and children stay as they are.
            acts = false;
        }
    } else if (dir == 0) {
        growW = positive(10 * t + maxRight - minLeft - Wf);
        growH = labelled ? 660 - Hf : 0;
        shift = 5 * t - minLeft;
        snap = 3 * t;
        if (minTop != snap) misaligned = true;
    } else {
        // A bare upright banner is brought to 540 twips for look 8 only; look 7 gets that width
        // when it draws.
        growW = labelled ? 705 - Wf : (look == 8 ? 540 - Wf : 0);
        growH = positive(10 * t + maxBottom - minTop - Hf);
        shift = 5 * t - minTop;
        snap = 2 * t;
        if (minLeft != snap) misaligned = true;
    }
    if (!acts) return;
    // Without size control the frame keeps its size and the row is not shifted. For looks 1 and 6
    // with the strip on top, clearing misaligned and reason as well skips the loop below, so their
    // children are neither dressed nor moved.
    if (!sizeControl_) {
        growW = growH = shift = 0;
        if ((look == 1 || look == 6) && dir == 0) {
            misaligned = false;
            reason = 0;
        }
    }
    if (growW != 0 || growH != 0) {
        // The flag keeps ResizeEvent from redrawing between the two size changes; the redraw
        // follows once at the end.
        layoutBusy_ = true;
        SetOuterWidthTwips(Wf + growW);
        SetOuterHeightTwips(Hf + growH);
        SyncSize();
        layoutBusy_ = false;
    }
    if (reason > 0 || shift != 0 || misaligned) {
        for (gui::Control* c : children) {
            // Unmarked children were measured with the rest and so affect the frame's size, but
            // they are neither dressed nor moved.
            if (!ChildMarked(*c)) continue;
            if (look == 1) DressChild(*c, 3, 1, 0xFFE0C0, 0xFFE0C0);
            else if (look == 6) DressChild(*c, columnOfChildren ? 11 : 10, 0, 0xFFE0C0, 0xC0E0FF);
            else if (look == 7) DressChild(*c, dir == 0 ? 10 : 11, bannerColor_ + 1, 0xFFE0C0, 0xC0E0FF);
            else DressChild(*c, dir == 0 ? 10 : 11, 4, 0xFFE0C0, 0xC0E0FF);
            // In the banner looks without size control a button still gets its style and colours
            // but keeps its place.
            if ((look == 7 || look == 8) && !sizeControl_) continue;
            const int across = Nearest(columnOfChildren ? c->Left() : c->Top());
            if (across != snap || shift != 0) {
                if (columnOfChildren) {
                    // The place along the row is read before the child is moved, so the shift is
                    // added to its original value.
                    const double top = c->Top();
                    c->SetLeft(snap);
                    c->SetTop(top + shift);
                } else {
                    const double left = c->Left();
                    c->SetTop(snap);
                    c->SetLeft(left + shift);
                }
            }
        }
    }
    // The resize event was held back while the size changed, so the frame is repainted here, after
    // the children have their places.
    if (growW != 0 || growH != 0) RedrawFrame();
}

}  // namespace common
