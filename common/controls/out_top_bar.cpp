/*
 * Builds a 75-pixel bar from off-screen pictures and turns pointer events into tab changes and
 * button clicks. A resize or a change of style, language or project name leads to RedrawTopBar,
 * which paints the band, has LayoutTabs rebuild the title and the tabs, and ends in Compose, which
 * copies the parts to the surface. PartAt sorts pointer events by the same rectangles that Compose
 * draws, so the two must change together. Two 50 ms timers poll for the pointer having left and
 * take the highlights off. Drawing reads the selected tab and the button looks from members, so
 * these are set before the draw call.
 */
#include "common/controls/out_top_bar.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

#include "common/controls/top_bar_pictures.h"
#include "common/controls/colour_steps.h"
#include "platform/gui/desktop.h"
#include "platform/rt/convert.h"

namespace common {

namespace {

constexpr int kTwipsPerPixel = 15;   // tppx and tppy
constexpr double kU = 1.0;           // tppx / 15
constexpr int kTitleHeight = 30;
constexpr int kBandHeight = 45;
constexpr int kButtonWidth = 27;
constexpr int kButtonHeight = 21;

int Nearest(double v) { return static_cast<int>(rt::RoundEven(v)); }

struct TabTextPair {
    const char* turkish;
    const char* english;
};
// Entry 0 is a filler: tabs are numbered from 1, and LayoutTabs reads entries 1 to 5 only.
constexpr TabTextPair kTabTexts[6] = {
    {"", ""},
    {"ANALIZ SONUCLARI", "ANALYSIS RESULTS"},
    {"PERFORMANS-DONATI DUZENLEME", "PERFORMANCE-REBAR EDITING"},
    {"DIYAFRAM DUZENSIZLIGI", "DIAPHRAGM IRREGULARITY"},
    {"TEMEL DUZENLEME", "FOUNDATION EDITING"},
    {"YAPI BILGI GIRISI", "PROJECT INPUT DATA"},
};

// Splits on whitespace only, so a hyphenated pair stays one word. A blank text gives an empty
// vector, which DrawTabBar checks before it takes the first word.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

std::string Lower(std::string s) {
    // tolower is undefined for negative values other than EOF, and a plain char above 127 may be
    // negative, hence the cast to unsigned char first.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

gui::FontSpec WidgetFont(double size) {
    gui::FontSpec f;
    f.name = "Arial";
    f.size = size;
    f.bold = true;
    return f;
}

}  // namespace

// The pictures start with a width of 1 because the real width comes with the layout; ArrangeParts,
// RedrawTopBar and LayoutTabs resize them. Both timers start switched off, and pointer events
// switch them on.
OutTopBar::OutTopBar(gui::Container& container)
    : DrawnControl(container),
      title_(std::make_unique<gui::Picture>(1, kTitleHeight)),
      band_(std::make_unique<gui::Picture>(1, kBandHeight)),
      getPix_(std::make_unique<gui::Picture>(1, 1)),
      tabStrip_(std::make_unique<gui::Picture>(1, 30)) {
    for (gui::Picture* p : {title_.get(), band_.get(), getPix_.get(), tabStrip_.get()}) {
        p->SetScaleMode(gui::vbPixels);
        p->SetFontTransparent(true);
    }
    band_->SetFont(WidgetFont(8));
    tabStrip_->SetBackColor(0xE0E0E0);
    timer1_.SetEnabled(false);
    timer1_.SetInterval(50);
    // The callback holds a bare this, so the timer must not fire after the bar is gone; the
    // destructor switches it off first.
    timer1_.OnTimer = [this] { Timer1Tick(); };
    timer2_.SetEnabled(false);
    timer2_.SetInterval(50);
    timer2_.OnTimer = [this] { Timer2Tick(); };
    gui::Control::SetFont(WidgetFont(8));
    // Height is given in twips: (30 + 45) * 15 = 1125.
    SetHeight((kTitleHeight + kBandHeight) * kTwipsPerPixel);
    SyncSize();
}

OutTopBar::~OutTopBar() {
    timer1_.SetEnabled(false);
    timer2_.SetEnabled(false);
}

// ---- Host notifications ---------------------------------------------------------

void OutTopBar::InitProperties() {
    // The fields are set directly and not through the setters, so no OnPropertyChanged is raised
    // for the initial values.
    hoverButton_ = -1;
    enabled_ = true;
    style_ = 0;
    tabPage_ = 1;
    RedrawTopBar();
}

// Fills the fields without raising OnPropertyChanged and without drawing. Stored numbers are not
// checked here, which is why the drawing code clamps style_ before using it as an index.
void OutTopBar::ReadProperties(const PropertyStore& bag) {
    ReadStoredField<bool>(bag, "Enabled", enabled_, true);
    ReadStoredField<std::int32_t>(bag, "TabPage", tabPage_, 1);
    ReadStoredField<std::int32_t>(bag, "Style", style_, 0);
    ReadStoredField<std::string>(bag, "PROJE", proje_, std::string());
    ReadStoredField<bool>(bag, "PrnOff", prnOff_, false);
    ReadStoredField<std::int32_t>(bag, "LISAN", lisan_, 0);
}

// The defaults must stay equal to those in ReadProperties, or a value could come back different
// from what was saved.
void OutTopBar::WriteProperties(PropertyStore& bag) const {
    WriteStoredField<bool>(bag, "Enabled", enabled_, true);
    WriteStoredField<std::int32_t>(bag, "TabPage", tabPage_, 1);
    WriteStoredField<std::int32_t>(bag, "Style", style_, 0);
    WriteStoredField<std::string>(bag, "PROJE", proje_, "");
    WriteStoredField<bool>(bag, "PrnOff", prnOff_, false);
    WriteStoredField<std::int32_t>(bag, "LISAN", lisan_, 0);
}

// ---- Properties ----------------------------------------------------------------------

void OutTopBar::SetEnabled(bool v) {
    enabled_ = v;
    Notify("Enabled");
    // Compose draws no buttons on a disabled bar and PartAt finds none, so a hovered button stops
    // being the current one.
    if (!v && (hoverButton_ == 0 || hoverButton_ == 1)) hoverButton_ = -1;
    Compose();
}

void OutTopBar::SetTabPage(std::int16_t page) {
    tabPage_ = page;
    Notify("TabPage");
    if (selectedTab_ > 0) {
        const int previous = selectedTab_;
        // DrawTabBar picks the selected look by comparing its argument with selectedTab_, so this
        // is cleared before the old tab is redrawn. Going from 2 to 4, tab 2 is drawn plain while
        // selectedTab_ is 0, and then tab 4 is drawn as selected.
        selectedTab_ = 0;
        DrawTabBar(previous, 0);
    }
    selectedTab_ = tabPage_;
    if (selectedTab_ > 0) DrawTabBar(selectedTab_, 0);
    // The event takes its argument by reference; passing a copy keeps a handler that writes to it
    // from changing selectedTab_.
    std::int16_t raised = selectedTab_;
    Fire(OnTabPageChange, raised);
}

void OutTopBar::SetStyle(std::int16_t style) {
    // A style above 4 becomes 0. A negative one is stored as it is and treated as 0 where a band
    // picture is chosen.
    style_ = style > 4 ? 0 : style;
    Notify("Style");
    RedrawTopBar();
}

void OutTopBar::SetLISAN(std::int16_t language) {
    lisan_ = language;
    Notify("LISAN");
    RedrawTopBar();
}

void OutTopBar::SetPROJE(std::string_view text) {
    proje_ = std::string(text);
    Notify("PROJE");
    RedrawTopBar();
}

// The printer-editor button lies below the band's visible rows (it is placed
// at top 300 inside the band), so its visibility shows nowhere on screen.
void OutTopBar::SetPrnOff(bool v) {
    prnOff_ = v;
    Notify("PrnOff");
}

void OutTopBar::Notify(const std::string& property) {
    if (OnPropertyChanged) OnPropertyChanged(property);
}

// Language 0 gives the first text, any other value the second.
std::string OutTopBar::LisanText(std::string_view turkish, std::string_view english) const {
    return std::string(lisan_ == 0 ? turkish : english);
}

// ---- Layout and drawing ----------------------------------------------------------------

void OutTopBar::ResizeEvent() { ArrangeParts(); }

void OutTopBar::ArrangeParts() {
    const int W = PixelWidth();
    if (W <= 0) return;
    const int wanted = (kTitleHeight + kBandHeight) * kTwipsPerPixel;
    // The height is fixed, so a resize that changed it is undone here; at 1125 twips nothing is
    // set again.
    if (static_cast<int>(Height()) != wanted) {
        SetHeight(wanted);
        SyncSize();
    }
    const TopBarPictures& art = TopBarArt();
    // Title strip: the strip picture stretched, the logo, the caption.
    title_->Resize(W, kTitleHeight);
    band_->Resize(W, kBandHeight);
    // PictureGetPix: the current style's band region, unscaled.
    const QImage& style = art.Band[std::clamp<int>(style_, 0, 4)];
    getPix_->Resize(BandRegionWidths[std::clamp<int>(style_, 0, 4)], BandRegionHeight);
    getPix_->BitBlt(0, 0, getPix_->PixelWidth(), getPix_->PixelHeight(), style, 0, 0, gui::SRCCOPY);
    gui::Control::SetMousePointer(gui::vbDefault);
    RedrawTopBar();
}

void OutTopBar::RedrawTopBar() {
    const int W = PixelWidth();
    // barBusy_ guards against re-entry: a redraw requested while one is running is dropped, not
    // queued. A width of 1 or less has nothing worth drawing.
    if (W <= 1 || barBusy_) return;
    barBusy_ = true;
    const TopBarPictures& art = TopBarArt();
    if (title_->PixelWidth() != W) title_->Resize(W, kTitleHeight);
    if (band_->PixelWidth() != W) band_->Resize(W, kBandHeight);
    const int s = std::clamp<int>(style_, 0, 4);
    // Band: the style's region stretched to the band.
    band_->StretchBlt(0, 0, W, Nearest(675.0 / kTwipsPerPixel), art.Band[s], 0, 0, BandRegionWidths[s],
                      BandRegionHeight, gui::SRCCOPY);
    band_->Line(0, 1, W, 1, getPix_->GetPixel(1, 1));
    // The band must already be painted, because DrawTabBar samples the selected tab's colours from
    // it.
    LayoutTabs();
    // The project name near the band's right end.
    band_->SetFont(WidgetFont(8));
    const int w = Nearest(band_->TextWidth(proje_));
    if (w > 0) {
        // The text colour is derived from a pixel of the band itself, so it follows the style. It
        // is sampled before the name is printed.
        band_->SetForeColor(ScaleColor(band_->GetPixel(20, 10), 1.8f));
        band_->SetFont(WidgetFont(8 * kU));
        // The name ends 300 pixels short of the right edge: with W = 1200 and a text width of 100
        // it starts at 800.
        band_->SetCurrentX(W - w - 300);
        band_->SetCurrentY(30);
        band_->PrintInline(proje_);
    }
    Compose();
    barBusy_ = false;
}

void OutTopBar::LayoutTabs() {
    const int W = PixelWidth();
    const TopBarPictures& art = TopBarArt();
    tabCount_ = 5;
    // With no tab selected yet the first one is taken, without raising OnTabPageChange.
    if (selectedTab_ == 0) selectedTab_ = 1;
    for (int k = 1; k <= 5; ++k) tabTexts_[k] = LisanText(kTabTexts[k].turkish, kTabTexts[k].english);
    titleCaption_ = LisanText("YAPI TASARIMI", "BUILDING DESIGN");
    // Title strip, drawn under the tab strip.
    title_->StretchBlt(0, 0, W, kTitleHeight, art.TitleStrip, 0, 0, art.TitleStrip.width(), art.TitleStrip.height(),
                       gui::SRCCOPY);
    title_->BitBlt(0, 0, art.Logo.width(), art.Logo.height(), art.Logo, 0, 0, gui::SRCCOPY);
    gui::FontSpec caption;
    caption.name = "Tahoma";
    caption.size = 7.0 * kTwipsPerPixel / 15;
    caption.italic = true;
    title_->SetFont(caption);
    title_->SetForeColor(0xFFFFFF);
    title_->SetCurrentX(24);
    title_->SetCurrentY(17);
    // Text is printed transparently, so the strip and logo have to be repainted first; otherwise a
    // language change would leave the old words showing behind the new ones.
    title_->PrintInline(titleCaption_);

    // Smallest layout, in pixels. Edge k is the left side of tab k and edge 6 the right end of tab
    // 5, so tab 1 is 80 wide and the others 100. Entry 0 is a filler.
    static constexpr int base[7] = {0, 360, 440, 540, 640, 740, 840};
    for (int k = 1; k <= 6; ++k) tabEdges_[k] = base[k];
    const int L = tabEdges_[1];
    const int span = tabEdges_[6] - L;
    const int available = W - L - 70;
    // A wider window stretches the tabs in proportion from the fixed left edge and keeps 70 pixels
    // free for the two buttons. With W = 1390, available is 960 and span 480, so f = 2: edge 2
    // moves from 440 to 520 and edge 6 from 840 to 1320. In a narrower window the base edges stay.
    if (available > span) {
        const double f = static_cast<double>(available) / span;
        for (int k = 2; k <= 6; ++k) tabEdges_[k] = Nearest(f * (tabEdges_[k] - L) + L);
    }
    stripLeft_ = L;
    // The 3 extra pixels take in the foot of the last tab, which DrawTabBar paints w + 3 wide from
    // one pixel left of the tab.
    stripWidth_ = tabEdges_[6] - L + 3;
    tabStrip_->Resize(stripWidth_, 30);
    tabStrip_->Cls();
    // Background: a slice of the title strip and one of the band picture.
    const QImage& bandArt = art.Band[std::clamp<int>(style_, 0, 4)];
    // The strip is shown from y = 5, so its upper 25 rows lie over the title strip and its last 5
    // over the band; each portion gets the matching background.
    tabStrip_->StretchBlt(0, 0, stripWidth_, 25, art.TitleStrip, 1, 4, 10, 25, gui::SRCCOPY);
    tabStrip_->StretchBlt(0, 25, stripWidth_, 5, bandArt, 0, 0, 10, 5, gui::SRCCOPY);
    // Comes last because DrawTabBar needs the edges, the texts and the strip at its new size.
    for (int k = 1; k <= 5; ++k) DrawTabBar(k, 0);
}

// Paints one tab's body, then its icon and caption, and composes the bar. A nonzero hover picks
// the highlighted pictures for an unselected tab; for the selected tab it only leaves out the
// shading rows.
void OutTopBar::DrawTabBar(int k, int hover) {
    // tabCount_ is 0 until the first LayoutTabs, so a page set before then is only remembered in
    // selectedTab_ and drawn later.
    if (k < 0 || k > 5 || tabCount_ == 0) return;
    const TopBarPictures& art = TopBarArt();
    gui::Picture& t = *tabStrip_;
    const int L = tabEdges_[1];
    const int kk = std::max(k, 1);
    const int x0 = tabEdges_[kk] - L;
    const int w = tabEdges_[kk + 1] - tabEdges_[kk];
    const int x1 = x0 + w - 2;
    gui::FontSpec font;
    font.name = "Calibri";
    font.size = 8 * kU;
    font.bold = true;
    t.SetFont(font);
    gui::Color textColour = 0;
    if (k == selectedTab_ && k > 0) {
        textColour = style_ <= 1 ? 0xFFFFFF : 0;
        // Colours come from the band's left column, so the selected tab matches the band below in
        // every style.
        const gui::Color c1 = band_->GetPixel(1, 1);
        const gui::Color c3 = band_->GetPixel(1, 3);
        t.Line(x0, 0, x1, 23, 0x605551, gui::BoxMode::Box);
        t.Line(x0 + 1, 1, x1 - 1, 24, c1, gui::BoxMode::Box);
        t.Line(x0 + 2, 2, x1 - 2, 30, c3, gui::BoxMode::Filled);
        // The corner pixels are overwritten after the boxes to round the outline; done earlier,
        // the boxes would cover them.
        t.PSet(x0, 0, 0xF9EDE9);
        t.PSet(x1, 0, 0xF9EDE9);
        const gui::Color cd = ScaleColor(c3, 0.8f);
        t.PSet(x0 + 1, 1, cd);
        t.PSet(x1 - 1, 1, cd);
        t.PSet(x0 + 1, 25, cd);
        t.PSet(x1 - 1, 25, cd);
        t.PSet(x0 + 1, 26, c3);
        t.PSet(x1 - 1, 26, c3);
        if (hover == 0) {
            // Scales the step through the band's rows. At a bar height of 75, e is 35 / 30, about
            // 1.17, so f is 1 and the loop reads band rows 2 to 32.
            const double e = (PixelHeight() - 40) / 30.0;
            const double f = e > 2 ? 2 : (e > 1.5 ? 1.5 : 1);
            for (int i = 0; i <= 30; ++i) {
                // Shading runs upwards, mirroring the band: tab row 32 - i takes band row f * i +
                // 2. The lowest rows span the full width and open the tab towards the band, while
                // those above stay 2 pixels inside the frame.
                const int m = i < 4 ? 0 : 2;
                t.Line(x0 + m, 32 - i, x1 - m, 32 - i, band_->GetPixel(1, Nearest(f * i + 2)));
            }
        }
    } else {
        textColour = 0;
        const QImage& bandArt = art.Band[std::clamp<int>(style_, 0, 4)];
        // The selected look fills down to the strip's lower edge, so the foot is repainted from
        // the band picture to wipe it when a tab loses the selection.
        t.StretchBlt(x0 - 1, 25, w + 3, 6, bandArt, 0, 0, 1, 6, gui::SRCCOPY);
        const QImage& mid = hover ? art.TabNover : art.TabN;
        const QImage& left = hover ? art.TabLover : art.TabL;
        const QImage& right = hover ? art.TabRover : art.TabR;
        // The stretched middle goes first and the two end pictures are laid over it.
        t.StretchBlt(x0, 0, std::max(w - 4, 0), 25, mid, 0, 0, mid.width(), mid.height(), gui::SRCCOPY);
        t.BitBlt(x0, 0, left.width(), left.height(), left, 0, 0, gui::SRCCOPY);
        t.BitBlt(x0 + w - 5, 0, right.width(), right.height(), right, 0, 0, gui::SRCCOPY);
    }
    if (k == 0) {
        Compose();
        return;
    }
    t.DrawIconImage(x0 + 3, 2, art.TabIcons[k]);
    // Of the tab's width, 15 pixels are kept from the text: a tab of 100 leaves J = 85.
    const int J = w - 15;
    captionLines_[k] = {"", ""};
    if (J < 30) {
        captionSize_[k] = 0;
        if (k == hoveredTab_) tabToolTip_ = Lower(tabTexts_[k]);
        Compose();
        return;
    }
    font.size = 8 * kU;
    t.SetFont(font);
    gui::Picture& measure = *band_;
    // Measuring borrows the band's font; the old one is saved here and put back after the last
    // measurement.
    const gui::FontSpec bandFont = measure.Font();
    measure.SetFont(WidgetFont(8 * kU));
    auto width = [&measure](const std::string& s) { return measure.TextWidth(s); };
    const std::string& text = tabTexts_[k];
    const double K = width(text);
    const double c = (tabEdges_[k] + tabEdges_[k + 1]) / 2.0;
    t.SetForeColor(textColour);
    if (K <= J) {
        captionLines_[k] = {text, ""};
        captionSize_[k] = 8 * kU;
        // The centre c is in bar pixels, so L is subtracted for strip pixels, and 10 shifts the
        // text clear of the icon. For tab 2 between 440 and 540 with K = 60: 490 + 10 - 360 - 30 =
        // 110.
        t.SetCurrentX(Nearest(c + 10 - L - K / 2));
        t.SetCurrentY(5);
        t.PrintInline(text);
    } else {
        const std::vector<std::string> words = Words(text);
        std::string line1, line2;
        std::size_t i = 0;
        if (!words.empty()) line1 = words[i++];
        for (; i < words.size(); ++i) {
            if (width(line1 + " " + words[i]) <= J) line1 += " " + words[i];
            else break;
        }
        for (; i < words.size(); ++i) line2 += words[i] + " ";
        const double N = std::max(width(line1), width(line2));
        // Size 8 is kept only if there is a second line and both lines are narrower than J; a
        // single long word, for example, gets 7.
        font.size = (!line2.empty() && N < J) ? 8 * kU : 7 * kU;
        t.SetFont(font);
        captionLines_[k] = {line1, line2};
        captionSize_[k] = font.size;
        // Both lines start at the same x, so they are left-aligned, with the wider one centred.
        const int x = Nearest(c + 10 - L - N / 2);
        t.SetCurrentX(x);
        t.SetCurrentY(2);
        t.PrintInline(line1);
        t.SetCurrentX(x);
        t.SetCurrentY(12);
        t.PrintInline(line2);
    }
    measure.SetFont(bandFont);
    Compose();
}

// Counts from the right edge: at a width of 1000 the close button starts at 972 and the minimise
// button at 945.
int OutTopBar::ButtonLeft(int code) const {
    const int closeLeft = PixelWidth() - kButtonWidth - 1;
    return code == 0 ? closeLeft : closeLeft - kButtonWidth;
}

// The surface shows the parts together: title strip, band, tab strip in
// front, and the close and minimise buttons while the bar is enabled.
void OutTopBar::Compose() {
    if (barBusy_ && tabCount_ == 0) return;
    gui::Picture& s = Surface();
    const int W = PixelWidth();
    if (W <= 1) return;
    s.BitBlt(0, 0, W, kTitleHeight, *title_, 0, 0, gui::SRCCOPY);
    s.BitBlt(0, kTitleHeight, W, kBandHeight, *band_, 0, 0, gui::SRCCOPY);
    if (stripWidth_ > 0) s.BitBlt(stripLeft_, 5, stripWidth_, 30, *tabStrip_, 0, 0, gui::SRCCOPY);
    if (enabled_) {
        const TopBarPictures& art = TopBarArt();
        // The look is used directly as the picture index, so SetButtonLook must be given only
        // values the arrays hold.
        s.BitBlt(ButtonLeft(0), 0, kButtonWidth, kButtonHeight, art.CloseButton[closeLook_], 0, 0, gui::SRCCOPY);
        s.BitBlt(ButtonLeft(1), 0, kButtonWidth, kButtonHeight, art.MinButton[minLook_], 0, 0, gui::SRCCOPY);
    }
}

// ---- Pointer -----------------------------------------------------------------------------

OutTopBar::Part OutTopBar::PartAt(int x, int y) const {
    const int W = PixelWidth();
    if (x < 0 || y < 0 || x >= W || y >= PixelHeight()) return Part::None;
    // Parts are tested from front to back, the reverse of Compose's order. In a narrow window the
    // buttons overlap the tab strip and win; on a disabled bar the point falls through to what
    // lies beneath.
    if (enabled_ && y < kButtonHeight) {
        if (x >= ButtonLeft(0) && x < ButtonLeft(0) + kButtonWidth) return Part::CloseButton;
        if (x >= ButtonLeft(1) && x < ButtonLeft(1) + kButtonWidth) return Part::MinButton;
    }
    if (x >= stripLeft_ && x < stripLeft_ + stripWidth_ && y >= 5 && y < 35) return Part::TabStrip;
    if (y >= kTitleHeight) return Part::Band;
    return Part::Surface;
}

OutTopBar::Part OutTopBar::PartUnderPointer() const {
    const std::optional<QPoint> p = PointerPos();
    if (!p) return Part::None;
    return PartAt(p->x(), p->y());
}

// The tab strip does not count, so Timer1Tick also clears a button highlight when the pointer has
// moved onto the tabs.
bool OutTopBar::PointerOverBar() const {
    const Part p = PartUnderPointer();
    return p == Part::Surface || p == Part::Band || p == Part::CloseButton || p == Part::MinButton;
}

int OutTopBar::TabHit(float x, bool includeSelected) const {
    const int L = tabEdges_[1];
    for (int k = 1; k <= tabCount_; ++k) {
        // Both comparisons are strict, so a point exactly on an edge hits no tab: with the base
        // edges, x = 80 gives 0 and x = 81 gives tab 2. Without includeSelected, a press on the
        // selected tab is a miss and raises no event.
        if (tabEdges_[k] - L < x && x < tabEdges_[k + 1] - L && (includeSelected || k != selectedTab_)) return k;
    }
    return 0;
}

void OutTopBar::MouseDownEvent(int button, int shift, float x, float y) {
    switch (PartAt(static_cast<int>(x), static_cast<int>(y))) {
        // The strip is shown at (stripLeft_, 5); subtracting that gives the strip pixels TabHit
        // expects.
        case Part::TabStrip: TabStripDown(button, shift, x - stripLeft_, y - 5); break;
        case Part::CloseButton: ButtonDown(0, button); break;
        case Part::MinButton: ButtonDown(1, button); break;
        case Part::Surface: Fire(OnMouseDown, button, shift, x, y); break;
        default: break;
    }
}

void OutTopBar::MouseMoveEvent(int button, int shift, float x, float y) {
    switch (PartAt(static_cast<int>(x), static_cast<int>(y))) {
        case Part::TabStrip: TabStripMove(button, shift, x - stripLeft_, y - 5); break;
        case Part::CloseButton: ButtonMove(0, button); break;
        case Part::MinButton: ButtonMove(1, button); break;
        case Part::Band: {
            // Must run before hoverButton_ is overwritten, since it reads that field to know which
            // button to put back to normal.
            ResetHoverButton(-1);
            hoverButton_ = -1;
            float by = y - kTitleHeight;
            Fire(OnMouseMove, button, shift, x, by);
            break;
        }
        case Part::Surface:
            ResetHoverButton(-1);
            hoverButton_ = -1;
            Fire(OnMouseMove, button, shift, x, y);
            break;
        default: break;
    }
}

void OutTopBar::MouseUpEvent(int button, int shift, float x, float y) {
    switch (PartAt(static_cast<int>(x), static_cast<int>(y))) {
        case Part::TabStrip: TabStripUp(button, shift, x - stripLeft_, y - 5); break;
        case Part::CloseButton: ButtonUp(0, button); break;
        case Part::MinButton: ButtonUp(1, button); break;
        default: break;
    }
}

void OutTopBar::TabStripDown(int /*button*/, int /*shift*/, float x, float /*y*/) {
    const int k = TabHit(x, false);
    if (k == 0) return;
    if (hoveredTab_ > 0) DrawTabBar(hoveredTab_, 0);
    const int previous = selectedTab_;
    selectedTab_ = 0;
    if (previous > 0) DrawTabBar(previous, 0);
    selectedTab_ = static_cast<std::int16_t>(k);
    // A click sets the field directly, so it raises OnTabPageChange but not OnPropertyChanged,
    // unlike SetTabPage.
    tabPage_ = static_cast<std::int16_t>(k);
    DrawTabBar(k, 0);
    std::int16_t page = selectedTab_;
    // When Fire returns false, no member of the bar is touched any more.
    if (!Fire(OnTabPageChange, page)) return;
    timer2_.SetEnabled(true);
}

void OutTopBar::TabStripMove(int button, int shift, float x, float y) {
    const int k = TabHit(x, true);
    // Redraws only when the pointer reaches another tab. On an edge k is 0 and the old highlight
    // stays.
    if (k != 0 && k != hoveredTab_) {
        if (hoveredTab_ > 0) DrawTabBar(hoveredTab_, 0);
        hoveredTab_ = k;
        tabToolTip_.clear();
        SetToolTipText("");
        DrawTabBar(k, 1);
        if (!tabToolTip_.empty()) SetToolTipText(tabToolTip_);
        timer2_.SetEnabled(true);
    }
    Fire(OnMouseMove, button, shift, x, y);
}

void OutTopBar::TabStripUp(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {
    hoveredTab_ = selectedTab_;
    DrawTabBar(hoveredTab_, 1);
}

void OutTopBar::Timer2Tick() {
    // Keeps polling while the pointer is on the strip; once it has left, the highlight is removed
    // and the timer stops until a pointer event on the strip restarts it.
    if (PartUnderPointer() == Part::TabStrip) return;
    if (hoveredTab_ > 0) {
        DrawTabBar(hoveredTab_, 0);
        hoveredTab_ = 0;
    }
    timer2_.SetEnabled(false);
}

void OutTopBar::SetButtonLook(int code, int look) {
    if (code == 0) closeLook_ = look;
    else if (code == 1) minLook_ = look;
    Compose();
}

// Puts the hovered button back to normal unless it is the given one; -1 matches no button, so it
// resets whichever is hovered.
void OutTopBar::ResetHoverButton(int code) {
    if (hoverButton_ != code && hoverButton_ >= 0 && hoverButton_ <= 3) SetButtonLook(hoverButton_, 1);
}

void OutTopBar::ButtonMove(int code, int buttons) {
    // Plain moves within the hovered button need no repaint. With a mouse button held the look is
    // set on each move, so that the pressed picture can appear.
    if (buttons == 0 && hoverButton_ == code) return;
    ResetHoverButton(code);
    timer1_.SetEnabled(true);
    hoverButton_ = static_cast<std::int16_t>(code);
    SetButtonLook(code, (buttons & gui::vbLeftButton) ? 3 : 2);
}

void OutTopBar::ButtonDown(int code, int button) {
    if (button == gui::vbLeftButton) SetButtonLook(code, 3);
}

void OutTopBar::ButtonUp(int code, int button) {
    // The look is updated before the event, so nothing in the bar is touched after the click
    // handler has run. Releasing another mouse button only restores the hover look.
    SetButtonLook(code, 2);
    if (button != gui::vbLeftButton) return;
    std::int16_t c = static_cast<std::int16_t>(code);
    Fire(OnButtonClick, c);
}

void OutTopBar::Timer1Tick() {
    if (PointerOverBar()) return;
    ResetHoverButton(-1);
    hoverButton_ = -1;
    timer1_.SetEnabled(false);
}

}  // namespace common
