/*
 * Paints a title bar with two tabs and two buttons into one picture surface, and turns pointer
 * events into tab changes and button clicks. LayoutTabBar computes the tab edges that both
 * DrawTabBar and the hit tests use, and paints the band before the tabs because DrawTabBar reads
 * its colours back from the surface. PointerMove sets the hover marks and starts a timer for them;
 * HoverTick polls the pointer, clears the marks and stops the timers. A tab change is announced on
 * the press, a button click on the release.
 */
#include "dralip/engine/print_tab_bar.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include <QFont>
#include <QImage>
#include <QFontMetrics>

#include "common/controls/colour_steps.h"
#include "common/controls/top_bar_pictures.h"
#include "common/helpers/lang_text.h"
#include "platform/gui/desktop.h"
#include "platform/gui/fonts.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"

namespace dralip {

std::array<int, 3> TabEdges(double barWidth) {
    std::array<int, 3> x{360, 440, 540};
    // 70 pixels stay free at the right. A bar 1000 wide leaves 570 for tabs that take 180, so the
    // edges become 360, 613 and 930; up to a width of 610 the fixed edges stay.
    const double available = barWidth - x[0] - 70;
    const double total = x[2] - x[0];
    if (total > 0 && total < available)
        for (int i = 1; i <= 2; ++i) x[static_cast<std::size_t>(i)] = x[0] + rt::CLng(available / total * (x[static_cast<std::size_t>(i)] - x[0]));
    return x;
}

// Tries one line at size 8, then at 7, then breaks between words at 7. With 5 pixels a letter at
// size 7 and a room of 50, "ANALYSIS RESULTS" needs 80 and becomes "ANALYSIS" over "RESULTS ".
TabCaptionFit FitTabCaption(const std::string& caption, int room,
                            const std::function<int(const std::string& text, int size)>& width) {
    TabCaptionFit fit;
    // No lines at all tells DrawTabBar to leave the caption out and offer it as a tooltip.
    if (room < 30) return fit;
    fit.Size = width(caption, 8) > room ? 7 : 8;
    if (width(caption, fit.Size) <= room) {
        fit.Lines = {caption};
        return fit;
    }
    fit.Size = 7;
    std::vector<std::string> words;
    std::string word;
    for (char c : caption) {
        // Empty words are dropped, so a run of blanks counts as one break.
        if (c == ' ') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    if (words.empty()) return fit;
    // The first word is taken without measuring, so the first line holds at least one word even
    // when that word is wider than the room.
    std::string first = words[0], second;
    std::size_t k = 1;
    for (; k < words.size(); ++k) {
        if (width(first + " " + words[k], 7) > room) break;
        first += " " + words[k];
    }
    // The remaining words all go to the second line, each followed by a blank. When there are none
    // the second line is empty, but the fit still counts as two lines.
    for (; k < words.size(); ++k) second += words[k] + " ";
    fit.Lines = {first, second};
    return fit;
}

// Any tab number other than 1 gets the second caption.
std::string PrintTabBar::TabCaption(int tab) {
    if (tab == 1) return common::LangText("PRINTERDEN SONUCLARIN ALINMASI", "GET ANALYSIS RESULTS FORM PRINTER");
    return common::LangText("ANALIZ SONUCLARI", "ANALYSIS RESULTS");
}

namespace {

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Nearest(double v) { return static_cast<int>(rt::RoundEven(v)); }

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for letters outside ASCII.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

gui::FontSpec BarFont(const char* name, double size, bool bold, bool italic = false) {
    gui::FontSpec f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    f.italic = italic;
    return f;
}

}  // namespace

PrintTabBar::PrintTabBar(gui::Container& container) : gui::PictureBox(container) {
    SetBorderStyle(0);
    SetAutoRedraw(true);
    // Layout, hit tests and pointer handlers all count in pixels, so the scale mode has to match.
    SetScaleMode(gui::vbPixels);
    Surface().SetFontTransparent(true);
    timer1_.SetEnabled(false);
    timer1_.SetInterval(50);
    // The timers and mouse handlers keep the this pointer, so the bar has to stay at one address
    // while they can fire. Both timers run the same tick, and either one can clear both marks.
    timer1_.OnTimer = [this] { HoverTick(); };
    timer2_.SetEnabled(false);
    timer2_.SetInterval(50);
    timer2_.OnTimer = [this] { HoverTick(); };
    OnMouseMove = [this](int& button, int&, float& x, float& y) { PointerMove(x, y, button); };
    OnMouseDown = [this](int& button, int&, float& x, float& y) { PointerDown(x, y, button); };
    OnMouseUp = [this](int& button, int&, float& x, float& y) { PointerUp(x, y, button); };
}

PrintTabBar::~PrintTabBar() {
    // Stopped first, since a tick calls back into this object.
    timer1_.SetEnabled(false);
    timer2_.SetEnabled(false);
}

void PrintTabBar::LayoutTabBar() {
    gui::Picture& p = Surface();
    const int W = static_cast<int>(ScaleWidth());
    if (W <= 1) return;
    const common::TopBarPictures& art = common::TopBarArt();
    // The style is clamped wherever it picks a picture or region width, so an out-of-range style
    // falls back to the nearest of the five.
    const QImage& band = art.Band[static_cast<std::size_t>(std::clamp(style_, 0, 4))];
    // The title strip with the logo and the small caption under it; the band.
    p.StretchBlt(0, 0, W, TitleHeight, art.TitleStrip, 0, 0, art.TitleStrip.width(), art.TitleStrip.height(), gui::SRCCOPY);
    p.BitBlt(0, 0, art.Logo.width(), art.Logo.height(), art.Logo, 0, 0, gui::SRCCOPY);
    p.StretchBlt(0, TitleHeight, W, BandHeight, band, 0, 0, common::BandRegionWidths[std::clamp(style_, 0, 4)],
                 common::BandRegionHeight, gui::SRCCOPY);
    // A one-pixel line at y = 1 of the band in the style picture's own
    // (unscaled) colour at (1, 1): the colour the current tab's frame takes.
    const QRgb top = band.pixel(1, 1);
    // Must be drawn before the tabs: DrawTabBar samples this row at x = 1 for the inner frame of
    // the current tab.
    p.Line(0, TitleHeight + 1, W, TitleHeight + 1, gui::RGB(qRed(top), qGreen(top), qBlue(top)));
    p.SetFont(BarFont("Tahoma", 7, false, true));
    p.SetForeColor(gui::RGB(255, 255, 255));
    p.SetCurrentX(24);
    p.SetCurrentY(17);
    p.PrintInline(common::LangText("YAPI TASARIMI", "BUILDING DESIGN"));
    // The title label, 8 points as every resize sets it.
    p.SetFont(BarFont("Tahoma", 8, true));
    p.SetCurrentX(144);
    p.SetCurrentY(9);
    p.PrintInline(common::LangText("YAPI  ANALIZ  SONUCLARI", "BUILDING ANALYSIS RESULTS"));
    if (current_ < 1 || current_ > 2) current_ = 1;
    // Set before any tab is drawn, as DrawTabBar and TabAt work from these edges and not from the
    // bar's width.
    x_ = TabEdges(W);
    // The tab strip: a slice of the title strip and of the style picture.
    const int left = x_[0], width = x_[2] - x_[0] + 3;
    // Wipes the old tabs before the new ones go in: 25 rows of title background, then 5 rows of
    // band, making the 30-row strip from y = 5 to 34. The 3 extra columns cover what a tab's foot
    // paints past the last edge.
    p.StretchBlt(left, 5, width, 25, art.TitleStrip, 1, 4, 10, 25, gui::SRCCOPY);
    p.StretchBlt(left, 30, width, 5, band, 0, 0, 10, 5, gui::SRCCOPY);
    for (int tab = 1; tab <= 2; ++tab) DrawTabBar(tab, 0);
    DrawButtons();
    Refresh();
}

// Repaints one tab from its background up, so it can be called alone after a state change. The
// look depends on current_ and hovered_ as well as on mode, so callers update those first. Tab 0
// paints the first tab's place without icon or caption.
void PrintTabBar::DrawTabBar(int tab, int mode) {
    if (tab < 0 || tab > 2) return;
    gui::Picture& p = Surface();
    const common::TopBarPictures& art = common::TopBarArt();
    const QImage& band = art.Band[static_cast<std::size_t>(std::clamp(style_, 0, 4))];
    const int k = std::max(tab, 1);
    // The tab strip lies at (x(1), 5); positions below are in its pixels.
    const int ox = x_[0], oy = 5;
    const int left = x_[static_cast<std::size_t>(k - 1)] - x_[0], right = x_[static_cast<std::size_t>(k)] - x_[0];
    const int w = x_[static_cast<std::size_t>(k)] - x_[static_cast<std::size_t>(k - 1)];
    const auto at = [&](double x, double y) { return std::pair<double, double>{ox + x, oy + y}; };
    const auto line = [&](double x1, double y1, double x2, double y2, gui::Color c, std::optional<gui::BoxMode> box = {}) {
        // The strip is 30 pixels high: nothing below it.
        if (std::min(y1, y2) > 29) return;
        // Shapes that reach past the strip are cut at row 29 so that they do not run into the band
        // below.
        y1 = std::min(y1, 29.0), y2 = std::min(y2, 29.0);
        const auto a = at(x1, y1), b = at(x2, y2);
        if (box) p.Line(a.first, a.second, b.first, b.second, c, *box);
        else p.Line(a.first, a.second, b.first, b.second, c);
    };
    const auto pixel = [&](double x, double y, gui::Color c) {
        const auto a = at(x, y);
        p.PSet(a.first, a.second, c);
    };
    // Colours of the band (Picture2) under the title strip.
    const auto bandColour = [&](double y) { return p.GetPixel(1, TitleHeight + Nearest(y)); };
    gui::Color text = 0;
    if (tab == current_ && tab > 0) {
        text = style_ > 1 ? 0 : gui::RGB(255, 255, 255);
        const gui::Color pc = bandColour(1), qc = bandColour(3);
        // Three nested boxes, from the outside in: a grey frame, a frame in the band's top colour
        // and a filled body. Each covers part of the one before, so the order matters.
        line(left, 0, right - 2, 23, gui::RGB(81, 85, 96), gui::BoxMode::Box);
        line(left + 1, 1, right - 3, 24, pc, gui::BoxMode::Box);
        line(left + 2, 2, right - 4, 30, qc, gui::BoxMode::Filled);
        pixel(left, 0, gui::RGB(233, 237, 249));
        pixel(right - 2, 0, gui::RGB(233, 237, 249));
        const gui::Color c = common::ScaleColor(qc, 0.8f);
        pixel(left + 1, 1, c);
        pixel(right - 3, 1, c);
        pixel(left + 1, 25, c);
        pixel(right - 3, 25, c);
        pixel(left + 1, 26, qc);
        pixel(right - 3, 26, qc);
        // Under the mouse the current tab keeps the flat body; only the normal look gets the
        // shading.
        if (mode == 0) {
            const double s = (ScaleHeight() - 40) / 30.0;
            // Taller bars sample the band in wider steps: a height of 75 gives s = 1.17 and step
            // 1, 90 gives 1.67 and step 1.5, 110 gives 2.33 and step 2.
            const double step = s > 2 ? 2 : (s <= 1.5 ? 1 : 1.5);
            for (int i = 0; i <= 30; ++i) {
                const int inset = i >= 4 ? 2 : 0;
                // Mirrors the band upwards so the tab seems to grow out of it. With step 1, i = 3
                // paints strip row 29 (bar row 34) in the colour of bar row 35, and i = 30 paints
                // strip row 2 in that of bar row 62. Rows for i below 3 are cut off by line().
                line(left + inset, 32 - i, right - 2 - inset, 32 - i, bandColour(step * i + 2));
            }
        }
    } else {
        const auto a = at(left - 1, 25);
        // Puts the band back under the tab's foot, which the current look paints over. It reaches
        // one pixel left of the tab and past its right edge, into the neighbour.
        p.StretchBlt(static_cast<int>(a.first), static_cast<int>(a.second), w + 3, 5, band, 0, 0, 1, 6, gui::SRCCOPY);
        const QImage& mid = mode == 1 ? art.TabNover : art.TabN;
        const QImage& l = mode == 1 ? art.TabLover : art.TabL;
        const QImage& r = mode == 1 ? art.TabRover : art.TabR;
        const auto b = at(left, 0), e = at(right - 5, 0);
        // The middle is stretched first, then the two end pieces go over it at their own size.
        p.StretchBlt(static_cast<int>(b.first), static_cast<int>(b.second), std::max(w - 4, 0), mid.height(), mid, 0, 0, mid.width(),
                     mid.height(), gui::SRCCOPY);
        p.BitBlt(static_cast<int>(b.first), static_cast<int>(b.second), l.width(), l.height(), l, 0, 0, gui::SRCCOPY);
        p.BitBlt(static_cast<int>(e.first), static_cast<int>(e.second), r.width(), r.height(), r, 0, 0, gui::SRCCOPY);
    }
    if (tab == 0) {
        Refresh();
        return;
    }
    const auto icon = at(left + 3, 2);
    p.DrawIconImage(static_cast<int>(icon.first), static_cast<int>(icon.second), art.TabIcons[static_cast<std::size_t>(tab)]);
    // The caption, measured with the control's own font (Arial bold).
    const int room = w - 30;
    const auto width = [&p](const std::string& t, int size) {
        p.SetFont(BarFont("Arial", size, true));
        return static_cast<int>(p.TextWidth(t));
    };
    const std::string caption = TabCaption(tab);
    TabCaptionFit& fit = fits_[static_cast<std::size_t>(tab)];
    // Kept in fits_ so that CaptionFit can report what was last drawn.
    fit = FitTabCaption(caption, room, width);
    if (fit.Lines.empty()) {
        // Only the hovered tab may set the tooltip, because the whole bar shares one.
        if (tab == hovered_) SetToolTipText(Lower(caption));
        Refresh();
        return;
    }
    int widest = 0;
    for (const std::string& l : fit.Lines) widest = std::max(widest, width(l, fit.Size));
    // Set after the last measurement, since each call of width leaves the Arial font in the
    // surface.
    p.SetFont(BarFont("Calibri", fit.Size, true));
    p.SetForeColor(text);
    const int x = Nearest((x_[static_cast<std::size_t>(tab - 1)] + x_[static_cast<std::size_t>(tab)]) / 2.0 + 10 - x_[0] - widest / 2.0);
    const bool two = fit.Lines.size() == 2;
    for (std::size_t i = 0; i < fit.Lines.size(); ++i) {
        const auto a = at(x, two ? (i == 0 ? 2 : 12) : 5);
        p.SetCurrentX(a.first);
        p.SetCurrentY(a.second);
        p.PrintInline(fit.Lines[i]);
    }
    Refresh();
}

// The buttons stand side by side, one pixel from the right edge: in a bar 1000 wide, close starts
// at 972 and the other at 945.
int PrintTabBar::ButtonLeft(int code) const {
    const int closeLeft = static_cast<int>(ScaleWidth()) - ButtonWidth - 1;
    return code == 0 ? closeLeft : closeLeft - ButtonWidth;
}

void PrintTabBar::DrawButtons() {
    gui::Picture& p = Surface();
    const common::TopBarPictures& art = common::TopBarArt();
    p.BitBlt(ButtonLeft(0), 0, ButtonWidth, ButtonHeight, art.CloseButton[static_cast<std::size_t>(looks_[0])], 0, 0, gui::SRCCOPY);
    p.BitBlt(ButtonLeft(1), 0, ButtonWidth, ButtonHeight, art.MinButton[static_cast<std::size_t>(looks_[1])], 0, 0, gui::SRCCOPY);
}

void PrintTabBar::SetLook(int code, int look) {
    // An unchanged look returns early, which keeps repeated mouse moves over a button from
    // repainting it.
    if (code < 0 || code > 3 || looks_[static_cast<std::size_t>(code)] == look) return;
    looks_[static_cast<std::size_t>(code)] = look;
    if (ButtonShown(code)) {
        DrawButtons();
        Refresh();
    }
}

int PrintTabBar::ButtonAt(float x, float y) const {
    if (y < 0 || y >= ButtonHeight) return -1;
    // The left edge is inside and the right edge outside, so a point on the shared border belongs
    // to one button only.
    for (int code = 0; code <= 1; ++code)
        if (x >= ButtonLeft(code) && x < ButtonLeft(code) + ButtonWidth) return code;
    return -1;
}

// Gives 0 outside the strip's rows and exactly on a tab edge, so the two tabs never both claim a
// point.
int PrintTabBar::TabAt(float x, float y) const {
    if (y < 5 || y >= 35) return 0;
    for (int tab = 1; tab <= 2; ++tab)
        if (x > x_[static_cast<std::size_t>(tab - 1)] && x < x_[static_cast<std::size_t>(tab)]) return tab;
    return 0;
}

void PrintTabBar::PointerMove(float x, float y, int buttons) {
    const int code = ButtonAt(x, y);
    if (code != hoverButton_ && hoverButton_ >= 0) SetLook(hoverButton_, 1);
    hoverButton_ = code;
    if (code >= 0) {
        // Bit 1 of the mask is the left button: moving onto a button with it held shows the
        // pressed look.
        SetLook(code, (buttons & 1) != 0 ? 3 : 2);
        timer1_.SetEnabled(true);
    }
    const int tab = TabAt(x, y);
    // Leaving the tabs (tab 0) changes nothing here; HoverTick removes the mark.
    if (tab != 0 && tab != hovered_) {
        if (hovered_ > 0) DrawTabBar(hovered_, 0);
        hovered_ = tab;
        // Cleared after the old tab is redrawn, which may have set the tooltip again while it
        // still counted as hovered, and before the new tab is drawn, which may set its own.
        SetToolTipText("");
        DrawTabBar(tab, 1);
        timer2_.SetEnabled(true);
    }
}

void PrintTabBar::PointerDown(float x, float y, int button) {
    const int code = ButtonAt(x, y);
    if (code >= 0) {
        if (button == 1) SetLook(code, 3);
        return;
    }
    const int tab = TabAt(x, y);
    if (button != 1 || tab == 0 || tab == current_) return;
    const int previous = current_;
    current_ = tab;
    // The old tab goes first: its foot spills into the neighbour's columns, and drawing the new
    // tab afterwards covers that. current_ has already changed, so the old tab takes the plain
    // look.
    DrawTabBar(previous, 0);
    DrawTabBar(tab, 0);
    // Raised after the repaint, so CurrentTab already gives the new tab inside the handler.
    if (TabPageChange) TabPageChange(tab);
}

void PrintTabBar::PointerUp(float x, float y, int button) {
    const int code = ButtonAt(x, y);
    if (code < 0) {
        // Released over the tabs: the tab under the pointer becomes the
        // current one, in its hover look.
        if (hovered_ > 0) {
            current_ = hovered_;
            DrawTabBar(current_, 1);
        }
        return;
    }
    SetLook(code, 2);
    // The button under the release point counts, so dragging from a button onto the tabs before
    // letting go cancels the click. The handler runs last, and this method does not touch the bar
    // afterwards.
    if (button == 1 && ButtonClick) ButtonClick(code);
}

// The hover marks go when the pointer has left their part of the bar.
void PrintTabBar::HoverTick() {
    // This point fails both hit tests, so a pointer outside the bar, or a bar without a widget,
    // clears both marks.
    float x = -1, y = -1;
    if (const QWidget* w = Widget(); w && gui::IsPointerOver(w)) {
        const QPoint at = w->mapFromGlobal(gui::CursorPosPx());
        x = static_cast<float>(at.x()), y = static_cast<float>(at.y());
    }
    if (hoverButton_ >= 0 && ButtonAt(x, y) != hoverButton_) {
        SetLook(hoverButton_, 1);
        hoverButton_ = -1;
    }
    if (hoverButton_ < 0) timer1_.SetEnabled(false);
    if (hovered_ > 0 && TabAt(x, y) != hovered_) {
        const int tab = hovered_;
        // Reset before the redraw so that DrawTabBar does not set a tooltip for a tab the pointer
        // has left.
        hovered_ = 0;
        DrawTabBar(tab, 0);
    }
    if (hovered_ == 0) timer2_.SetEnabled(false);
}

}  // namespace dralip
