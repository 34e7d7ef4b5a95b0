#include "common/controls/zov_list.h"

#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "common/controls/control_art.h"
#include "platform/gui/application.h"
#include "platform/gui/desktop.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/codepage.h"
#include "platform/rt/numtext.h"

namespace common {

namespace {

constexpr int StripHeight = 24;      // caption strip, pixels
constexpr int BarWidth = 17;         // ScrollBar1, pixels
constexpr int CloseW = 23, CloseH = 20;
constexpr int FindW = 30, FindH = 20;
constexpr int IndexListWidth = 301;  // 4515 twips
constexpr int IndexRowHeight = 13;
constexpr int IndexScrollWidth = 16;  // the drop-down's scroll bar, pixels

// Box characters of the report tables (code-page bytes).
constexpr unsigned char TopLeft = 0xDA, TopRight = 0xBF, BottomLeft = 0xC0, BottomRight = 0xD9;
constexpr unsigned char LeftJoin = 0xC3, RightJoin = 0xB4, Cross = 0xC5, Bar = 0xA1;

int Nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

std::string Trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    return std::string(s.substr(a, b - a));
}

// CStr of a single: the plain text without Str's leading blank.
std::string SingleText(float v) {
    std::string s = rt::Str(v);
    if (!s.empty() && s[0] == ' ') s.erase(0, 1);
    return s;
}

gui::FontSpec Tahoma(double size, bool bold) {
    gui::FontSpec f;
    f.name = "Tahoma";
    f.size = size;
    f.bold = bold;
    f.charset = 162;
    return f;
}

}  // namespace

ZovList::ZovList(gui::Container& container)
    : DrawnControl(container), ScrollBar1(*this), lineArea_(1, 1), header_(1, 1),
      arabic_(rt::SystemCodePage() == rt::CodePage::Arabic) {
    Widget()->setFocusPolicy(Qt::StrongFocus);
    lineArea_.SetScaleMode(gui::vbTwips);
    lineArea_.SetBackColor(0xF0E9D8);
    lineArea_.SetFontTransparent(true);
    header_.SetScaleMode(gui::vbTwips);
    header_.SetBackColor(0xD0FFFF);
    header_.SetFontTransparent(true);
    indexTimer_.SetInterval(100);
    indexTimer_.SetEnabled(false);
    indexTimer_.OnTimer = [this] { IndexTimerTick(); };
    buttonTimer_.SetInterval(100);
    buttonTimer_.SetEnabled(false);
    buttonTimer_.OnTimer = [this] { ButtonTimerTick(); };
    ScrollBar1.OnChange = [this] {
        top_ = ScrollBar1.Value();
        Redraw();
    };
    Clock = [] {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    };
}

ZovList::~ZovList() {
    indexTimer_.SetEnabled(false);
    buttonTimer_.SetEnabled(false);
    ScrollBar1.OnChange = nullptr;
}

// ---- Properties ------------------------------------------------------------------------

void ZovList::InitProperties() {
    caption_.clear();
    fontSize_ = 10;
    headColor_ = 12;
    ScrollBar1.InitProperties();
    Layout();
}

void ZovList::ReadProperties(const PropertyStore& bag) {
    caption_ = bag.Read<std::string>("Caption", "");
    fontSize_ = static_cast<float>(bag.Read<double>("FontSize", 10));
    headColor_ = static_cast<std::int16_t>(bag.Read<std::int32_t>("HeadColor", 12));
    Layout();
    Refresh();
}

void ZovList::WriteProperties(PropertyStore& bag) {
    bag.Write("Caption", caption_);
    bag.Write("FontSize", static_cast<double>(fontSize_));
    bag.Write("HeadColor", static_cast<std::int32_t>(headColor_));
    Layout();
}

void ZovList::Notify(const char*) {}

void ZovList::SetCaption(std::string_view caption) {
    caption_ = std::string(caption);
    Notify("Caption");
    Redraw();
}

void ZovList::SetFontSize(float points) {
    fontSize_ = points;
    Notify("FontSize");
    Redraw();
}

void ZovList::SetHeadColor(std::int16_t code) {
    headColor_ = code;
    Notify("HeadColor");
    Redraw();
}

// ---- Line store ------------------------------------------------------------------------

void ZovList::AddItem(std::string_view Text, std::uint8_t Fcolor, const QImage& res, std::int32_t& Left,
                      std::int32_t SatirAdd) {
    top_ = 0;
    if (lines_.empty()) {
        keepImage_ = true;
        ScrollBar1.SetValue(0);
        top_ = 0;
    }
    if (Left > 0) Left = Nearest(static_cast<double>(Tpp()) * Left);
    Line line;
    line.Text = std::string(Text);
    line.Fcolor = Fcolor;
    line.Left = Left;
    if (Left >= 0) line.Picture = res;
    lines_.push_back(std::move(line));
    if (Left > 0 && !res.isNull()) {
        const float size = fontSize_ == 0 ? 10.0f : fontSize_;
        const int n = Nearest(res.height() * Tpp() / static_cast<double>(Tpp()) / 1.5 / size);
        extent_ = std::max(extent_, n + ListCount());
        if (SatirAdd > 0) {
            for (int k = 0; k < n; ++k) lines_.push_back(Line{"", Fcolor, QImage(), -1});
        }
    }
    longest_ = std::max(longest_, static_cast<std::int32_t>(Text.size()));
    if (Fcolor == headColor_ && index_.size() < 100) {
        index_.emplace_back(Trim(Text), ListCount());
    }
}

void ZovList::AddItem(std::string_view Text, std::uint8_t Fcolor, const QImage& res, std::int32_t&& Left,
                      std::int32_t SatirAdd) {
    std::int32_t left = Left;
    AddItem(Text, Fcolor, res, left, SatirAdd);
}

void ZovList::AddItem(std::string_view Text, std::uint8_t Fcolor) {
    std::int32_t left = -1;
    AddItem(Text, Fcolor, QImage(), left, 0);
}

void ZovList::ChangeItem(std::int32_t No, std::string_view Text, std::uint8_t Fcolor) {
    if (No < 0 || No >= ListCount()) return;
    lines_[static_cast<std::size_t>(No)] = Line{std::string(Text), Fcolor, QImage(), -1};
    longest_ = std::max(longest_, static_cast<std::int32_t>(Text.size()));
}

std::string ZovList::List(std::int32_t No) {
    if (No < 0 || No >= ListCount()) return {};
    const Line& line = lines_[static_cast<std::size_t>(No)];
    if (line.Left == -1) return line.Text;
    // The picture goes to the main window's hidden picture and, in place of
    // what the clipboard held, onto the clipboard.
    lastPicture_ = line.Picture;
    if (PictureSink) PictureSink(line.Picture);
    gui::ClipboardClear();
    if (!line.Picture.isNull()) gui::ClipboardSetImage(line.Picture);
    const std::int32_t x = margin_ + line.Left;
    const std::int32_t y = (No - top_) * pitch_;
    return "/ClipboardPicture/" + std::to_string(x) + "/" + std::to_string(y) + "/" + SingleText(fontSize_) + "/";
}

void ZovList::Clear() {
    lines_.clear();
    index_.clear();
    indexScroll_ = 0;
    longest_ = 0;
    extent_ = 0;
}

void ZovList::RemoveItem(std::int32_t No) {
    if (No < 0 || No >= ListCount()) return;
    lines_.erase(lines_.begin() + No);
}

void ZovList::Closed() {
    keepImage_ = false;
    Clear();
    HideHeader();
}

std::int32_t ZovList::LastTop() const { return std::max(ListCount(), extent_) - visible_ + 1; }

void ZovList::Scroll(std::int16_t I) {
    const std::int32_t last = LastTop();
    if (I < 0 && top_ == 0) return;
    if (I > 0 && top_ == last) return;
    ToScrollBar(std::max(0, std::min(top_ + I, last)));
}

void ZovList::ToScrollBar(std::int32_t newTop) { ScrollBar1.SetValue(newTop); }

void ZovList::Refresh() {
    if (visible_ >= ListCount()) {
        ScrollBar1.SetEnabled(false);
        findShown_ = false;
    } else {
        const std::int32_t n = std::max(ListCount(), extent_);
        ScrollBar1.SetEnabled(true);
        ScrollBar1.SetLargeChange(visible_ - 1);
        ScrollBar1.SetSmallChange(1);
        ScrollBar1.SetMax(n - visible_ + 1);
        findShown_ = true;
    }
    Redraw();
}

// ---- Layout ------------------------------------------------------------------------------

QRect ZovList::LineAreaRect() const {
    return QRect(1, StripHeight, std::max(1, PixelWidth() - 1 - BarWidth), std::max(1, PixelHeight() - StripHeight - 1));
}
QRect ZovList::CloseButtonRect() const { return QRect(PixelWidth() - CloseW - 4, 5, CloseW, CloseH); }
QRect ZovList::FindButtonRect() const { return QRect(CloseButtonRect().left() - 33, 3, FindW, FindH); }
QRect ZovList::IndexLabelRect() const { return QRect(PixelWidth() - 170, 5, 116, 19); }
QRect ZovList::IndexListRect() const {
    const int n = static_cast<int>(index_.size());
    const int h = 2 + (n <= 20 ? IndexRowHeight * std::max(n, 1) : 260);
    return QRect(PixelWidth() - IndexListWidth - 20, 23, IndexListWidth, h);
}

int ZovList::IndexRows() const {
    return std::min(static_cast<int>(index_.size()), (IndexListRect().height() - 2) / IndexRowHeight);
}

bool ZovList::IndexScrolls() const { return static_cast<int>(index_.size()) > IndexRows(); }

std::int32_t ZovList::IndexLastScroll() const { return std::max(0, static_cast<int>(index_.size()) - IndexRows()); }

QRect ZovList::IndexScrollRect() const {
    const QRect lr = IndexListRect();
    return QRect(lr.right() - IndexScrollWidth, lr.top() + 1, IndexScrollWidth, lr.height() - 2);
}

// The entry under a point of the drop-down, or -1.
int ZovList::IndexEntryAt(float y) const {
    const int row = (static_cast<int>(y) - IndexListRect().top() + 1) / IndexRowHeight;
    if (row < 0 || row >= IndexRows()) return -1;
    const int entry = indexScroll_ + row;
    return entry < static_cast<int>(index_.size()) ? entry : -1;
}

// The drop-down's own scroll bar: arrows step one entry, the track pages.
void ZovList::DrawIndexScroll(gui::Picture& s) const {
    const QRect r = IndexScrollRect();
    s.FillRect({r.left(), r.top(), r.right() + 1, r.bottom() + 1}, gui::Brush::MakeSolid(0xF0F0F0));
    const int arrow = IndexScrollWidth;
    const int travel = r.height() - 2 * arrow;
    const int thumbH = std::max(8, travel * IndexRows() / std::max(1, static_cast<int>(index_.size())));
    const int last = IndexLastScroll();
    const int thumbTop = r.top() + arrow + (last > 0 ? (travel - thumbH) * indexScroll_ / last : 0);
    const gui::Brush face = gui::Brush::MakeSolid(0xD8D8D8);
    s.FillRect({r.left() + 1, r.top() + 1, r.right(), r.top() + arrow - 1}, face);
    s.FillRect({r.left() + 1, r.bottom() - arrow + 2, r.right(), r.bottom()}, face);
    s.FillRect({r.left() + 2, thumbTop, r.right() - 1, thumbTop + thumbH}, gui::Brush::MakeSolid(0xB0B0B0));
    // The arrow marks.
    const int cx = r.left() + IndexScrollWidth / 2;
    const int ut = r.top() + arrow / 2 - 2;
    const int dt = r.bottom() - arrow / 2 + 3;
    const gui::PointApi upMark[3] = {{cx - 4, ut + 4}, {cx, ut}, {cx + 4, ut + 4}};
    const gui::PointApi downMark[3] = {{cx - 4, dt - 4}, {cx, dt}, {cx + 4, dt - 4}};
    const auto oldPen = s.SelectPen(gui::Pen{gui::PS_SOLID, 1, 0x404040});
    const auto oldBrush = s.SelectBrush(gui::Brush::MakeSolid(0x404040));
    s.Polygon(upMark, 3);
    s.Polygon(downMark, 3);
    s.SelectBrush(oldBrush);
    s.SelectPen(oldPen);
}

void ZovList::IndexScrollPress(float y) {
    const QRect r = IndexScrollRect();
    const int arrow = IndexScrollWidth;
    const int yy = static_cast<int>(y);
    std::int32_t to = indexScroll_;
    if (yy < r.top() + arrow) {
        to = indexScroll_ - 1;
    } else if (yy > r.bottom() - arrow) {
        to = indexScroll_ + 1;
    } else {
        const int travel = r.height() - 2 * arrow;
        const int thumbH = std::max(8, travel * IndexRows() / std::max(1, static_cast<int>(index_.size())));
        const int last = IndexLastScroll();
        const int thumbTop = r.top() + arrow + (last > 0 ? (travel - thumbH) * indexScroll_ / last : 0);
        if (yy < thumbTop) to = indexScroll_ - IndexRows();
        else if (yy >= thumbTop + thumbH) to = indexScroll_ + IndexRows();
    }
    indexScroll_ = std::clamp<std::int32_t>(to, 0, IndexLastScroll());
    lastActivity_ = Now();
    Redraw();
}

void ZovList::ResizeEvent() { Layout(); }

void ZovList::Layout() {
    SyncSize();
    const QRect area = LineAreaRect();
    ScrollBar1.Move((PixelWidth() - 1 - BarWidth) * 15.0, 360, BarWidth * 15.0,
                    std::max(34, PixelHeight() - StripHeight - 1) * 15.0);
    lineArea_.Resize(area.width(), area.height());
    if (fontSize_ == 0) fontSize_ = 10;
    visible_ = static_cast<std::int32_t>(std::floor(area.height() / 1.5 / fontSize_)) + 1;
    Redraw();
}

// ---- Drawing ------------------------------------------------------------------------------

void ZovList::Redraw() {
    if (inRedraw_) return;
    inRedraw_ = true;
    SyncSize();
    DrawLines();
    DrawFrame();
    inRedraw_ = false;
}

void ZovList::DrawLines() {
    const QRect area = LineAreaRect();
    if (lineArea_.PixelWidth() != area.width() || lineArea_.PixelHeight() != area.height())
        lineArea_.Resize(area.width(), area.height());
    lineArea_.Cls();
    const float size = fontSize_ == 0 ? 10.0f : fontSize_;
    visible_ = static_cast<std::int32_t>(std::floor(area.height() / 1.5 / size)) + 1;
    if (lines_.empty()) {
        HideHeader();
        return;
    }
    gui::FontSpec f;
    f.name = "Courier Zov";
    f.size = size;
    f.bold = true;
    f.charset = 162;
    lineArea_.SetFont(f);
    lineArea_.SetForeColor(0);
    const int page = Nearest(area.height() / 1.5 / size);
    const std::int32_t first = top_ + 1;
    const std::int32_t last = std::min(ListCount(), page + top_ + 1);
    const std::int32_t start = std::max(1, first - page);
    pitch_ = Nearest(Tpp() * 1.5 * size);
    for (std::int32_t i = start; i <= last; ++i) {
        const Line& line = lines_[static_cast<std::size_t>(i - 1)];
        int below = 0;
        if (i >= first) {
            const gui::Color colour = line.Fcolor == 12 ? 0x0000CC : gui::QBColor(line.Fcolor & 15);
            const int indent = line.Left >= 1 ? line.Left : 0;
            if (line.Left >= 1 && !line.Text.empty()) below = 1;
            lineArea_.SetForeColor(colour);
            lineArea_.SetCurrentX(margin_ + indent);
            lineArea_.SetCurrentY((i - first) * pitch_);
            if (arabic_) {
                PrintArabic(line.Text, f);
            } else {
                lineArea_.PrintInline(line.Text);
            }
        }
        if (line.Left != -1 && !line.Picture.isNull()) {
            lineArea_.PaintPicture(line.Picture, margin_ + line.Left, (i + below - first) * pitch_,
                                   line.Picture.width() * 15.0, line.Picture.height() * 15.0);
        }
    }
    UpdateStickyHeader();
}

// A line in Arabic mode: the bytes that have an Arabic display character
// show that character (in the report font's own face, without its symbols);
// the others print as always.
void ZovList::PrintArabic(const std::string& text, const gui::FontSpec& reportFont) {
    gui::FontSpec letters = reportFont;
    letters.name = "DejaVu Sans Mono";
    std::size_t k = 0;
    while (k < text.size()) {
        const bool arabic = rt::ArabicDisplayChar(static_cast<unsigned char>(text[k])) != 0;
        std::size_t e = k;
        while (e < text.size() && (rt::ArabicDisplayChar(static_cast<unsigned char>(text[e])) != 0) == arabic) ++e;
        lineArea_.SetFont(arabic ? letters : reportFont);
        lineArea_.PrintInline(std::string_view(text).substr(k, e - k));
        k = e;
    }
    lineArea_.SetFont(reportFont);
}

void ZovList::DrawFrame() {
    gui::Picture& s = Surface();
    const int W = PixelWidth();
    const int H = PixelHeight();
    s.SetBackColor(0xF0E9D8);
    // Caption strip: ends and stretched middle.
    static const QImage strip = ShadedStrip(12, StripHeight, qRgb(0xF4, 0xF8, 0xFF), qRgb(0xB8, 0xCC, 0xEC));
    static const QImage cap = ShadedStrip(3, StripHeight, qRgb(0xA0, 0xB8, 0xE0), qRgb(0x70, 0x88, 0xC0));
    s.StretchBlt(3, 0, std::max(1, W - 6), StripHeight, strip, 0, 0, strip.width(), strip.height(), gui::SRCCOPY);
    s.BitBlt(1, 0, 3, StripHeight, cap, 0, 0, gui::SRCCOPY);
    s.BitBlt(W - 4, 0, 3, StripHeight, cap, 0, 0, gui::SRCCOPY);
    // The line area and the sticky header over its top.
    const QRect area = LineAreaRect();
    s.BitBlt(area.left(), area.top(), area.width(), area.height(), lineArea_.Image(), 0, 0, gui::SRCCOPY);
    if (headerShown_)
        s.BitBlt(area.left(), area.top(), header_.PixelWidth(), header_.PixelHeight(), header_.Image(), 0, 0,
                 gui::SRCCOPY);
    // Border.
    s.FrameRect({0, 0, W, H}, gui::Brush::MakeSolid(0xFF8080));
    // Caption (Label1).
    s.SetFont(Tahoma(Tpp() * 11.0 / 15, false));
    s.SetTextColor(0x800000);
    s.SetBkMode(gui::TRANSPARENT);
    s.TextOut(8, 3, caption_ + " ");
    // Buttons.
    const QRect cr = CloseButtonRect();
    s.BitBlt(cr.left(), cr.top(), CloseW, CloseH, CloseButtonArt(CloseW, CloseH, closeLook_), 0, 0, gui::SRCCOPY);
    if (findShown_) {
        const QRect fr = FindButtonRect();
        s.BitBlt(fr.left(), fr.top(), FindW, FindH, FindButtonArt(FindW, FindH, findLook_), 0, 0, gui::SRCCOPY);
    }
    // "Index" label and its drop-down.
    if (!index_.empty()) {
        const QRect lr = IndexLabelRect();
        s.SetFont(Tahoma(Tpp() * 8.0 / 15, true));
        s.SetTextColor(indexLabelColour_);
        gui::RectApi r{lr.left(), lr.top(), lr.right() + 1, lr.bottom() + 1};
        s.DrawText("Index", r, gui::DT_CENTER | gui::DT_SINGLELINE);
    }
    if (indexState_ != 0 && !index_.empty()) {
        const QRect lr = IndexListRect();
        s.FillRect({lr.left(), lr.top(), lr.right() + 1, lr.bottom() + 1}, gui::Brush::MakeSolid(0xC0E0FF));
        s.FrameRect({lr.left(), lr.top(), lr.right() + 1, lr.bottom() + 1}, gui::Brush::MakeSolid(0x808080));
        s.SetFont(Tahoma(Tpp() * 8.0 / 15, false));
        const int rows = IndexRows();
        const int right = IndexScrolls() ? IndexScrollRect().left() : lr.right();
        for (int k = 0; k < rows; ++k) {
            const int entry = indexScroll_ + k;
            if (entry >= static_cast<int>(index_.size())) break;
            const int y = lr.top() + 1 + k * IndexRowHeight;
            if (entry == indexSelected_) {
                s.FillRect({lr.left() + 1, y, right, y + IndexRowHeight}, gui::Brush::MakeSolid(0x800000));
                s.SetTextColor(0xFFFFFF);
            } else {
                s.SetTextColor(0);
            }
            s.TextOut(lr.left() + 3, y, index_[static_cast<std::size_t>(entry)].first);
        }
        if (IndexScrolls()) DrawIndexScroll(s);
    }
    Present();
}

void ZovList::HideHeader() { headerShown_ = false; }

bool ZovList::Holds(std::int32_t line, unsigned char a) const {
    if (line < 1 || line > ListCount()) return false;
    return lines_[static_cast<std::size_t>(line - 1)].Text.find(static_cast<char>(a)) != std::string::npos;
}

int ZovList::Count(std::int32_t line, unsigned char a) const {
    if (line < 1 || line > ListCount()) return 0;
    const std::string& t = lines_[static_cast<std::size_t>(line - 1)].Text;
    return static_cast<int>(std::count(t.begin(), t.end(), static_cast<char>(a)));
}

void ZovList::UpdateStickyHeader() {
    if (ListCount() < 20 || top_ < 4) {
        HideHeader();
        return;
    }
    if (headerG_ > 0 && headerShown_ && headerF_ < top_ - 2 && top_ <= headerG_) return;
    headerF_ = 0;
    headerG_ = 0;
    const std::int32_t r = top_;
    const bool qualifies = Count(r, Bar) >= 3 || (Holds(r, LeftJoin) && Holds(r, RightJoin) && Holds(r, Cross));
    if (!qualifies) {
        HideHeader();
        return;
    }
    std::int32_t d = 0;
    for (std::int32_t k = r; k >= 1; --k) {
        if (Holds(k, TopLeft) && Holds(k, TopRight)) {
            d = k;
            break;
        }
    }
    if (d == 0 || top_ - d < 2) {
        HideHeader();
        return;
    }
    std::int32_t f = 0;
    for (std::int32_t k = d; k <= d + 6; ++k) {
        if (Holds(k, LeftJoin) && Holds(k, RightJoin)) {
            f = k;
            break;
        }
    }
    if (f == 0) {
        HideHeader();
        return;
    }
    headerF_ = f;
    std::int32_t g = 0;
    for (std::int32_t k = top_ + 1; k <= ListCount(); ++k) {
        if (Holds(k, BottomLeft) && Holds(k, BottomRight)) {
            g = k;
            break;
        }
    }
    const std::int32_t h = std::min(visible_ - 4, 20);
    if (g == 0 || g - f < h || g - top_ < f - d + 2) {
        HideHeader();
        return;
    }
    headerG_ = g;
    const double p = Tpp() * 1.5 * fontSize_;
    const QRect area = LineAreaRect();
    headerHeightTwips_ = static_cast<int>((f - d + 1) * p - 14 * Tpp());
    header_.Resize(area.width(), std::max(1, gui::TwipsToPixels(headerHeightTwips_)));
    header_.Cls();
    gui::FontSpec font;
    font.name = "Courier Zov";
    font.size = fontSize_;
    font.bold = true;
    font.charset = 162;
    header_.SetFont(font);
    header_.Line(0, headerHeightTwips_ - Tpp(), area.width() * 15.0, headerHeightTwips_ - Tpp(), gui::QBColor(7));
    for (std::int32_t i = d; i <= f; ++i) {
        const Line& line = lines_[static_cast<std::size_t>(i - 1)];
        header_.SetForeColor(gui::QBColor(line.Fcolor & 15));
        header_.SetCurrentX(margin_);
        header_.SetCurrentY(p * (i - d) - 7 * Tpp());
        header_.PrintInline(line.Text);
    }
    headerShown_ = true;
}

// ---- Find and Index -----------------------------------------------------------------------

bool ZovList::FindInList() {
    const std::string answer = gui::InputBox("", "FIND", searchText_);
    searchText_ = answer;
    if (answer.empty()) return false;
    std::int32_t n = 0;
    for (std::int32_t k = lastFound_ + 1; k <= ListCount(); ++k) {
        if (lines_[static_cast<std::size_t>(k - 1)].Text.find(searchText_) != std::string::npos) {
            n = k;
            break;
        }
    }
    if (n == 0) return false;
    std::int32_t t = std::min(n - 1, ListCount() - visible_ + 1);
    ToScrollBar(t);
    lastFound_ = n;
    if (headerShown_) {
        t = top_ - Nearest(headerHeightTwips_ / static_cast<double>(Tpp()) / fontSize_);
        ToScrollBar(t);
    }
    return true;
}

void ZovList::FindLoop() {
    lastFound_ = 0;
    auto token = Life();
    while (FindInList()) {
        if (!*token) return;
    }
}

double ZovList::Now() const { return std::nearbyint(Clock ? Clock() : 0.0); }

void ZovList::IndexTimerTick() {
    const auto at = PointerPos();
    if (at && IndexListRect().contains(*at)) {
        lastActivity_ = Now();
        return;
    }
    indexLabelColour_ = 0xC00000;
    if (Now() - lastActivity_ > 1) {
        indexState_ = 0;
        indexSelected_ = -1;
        indexScroll_ = 0;
        indexTimer_.SetEnabled(false);
    }
    Redraw();
}

void ZovList::ButtonTimerTick() {
    const auto at = PointerPos();
    const QRect r = hot_ == 1 ? CloseButtonRect() : FindButtonRect();
    if (hot_ != 0 && at && r.contains(*at)) return;
    closeLook_ = 1;
    findLook_ = 1;
    hot_ = 0;
    buttonTimer_.SetEnabled(false);
    Redraw();
}

// ---- Pointer and keys -----------------------------------------------------------------------

ZovList::Part ZovList::PartAt(float x, float y) const {
    const QPoint p(static_cast<int>(x), static_cast<int>(y));
    if (indexState_ != 0 && IndexListRect().contains(p)) return Part::IndexList;
    if (CloseButtonRect().contains(p)) return Part::Close;
    if (findShown_ && FindButtonRect().contains(p)) return Part::Find;
    if (!index_.empty() && IndexLabelRect().contains(p)) return Part::IndexLabel;
    if (LineAreaRect().contains(p)) return Part::LineArea;
    return Part::Surface;
}

void ZovList::MouseDownEvent(int button, int shift, float x, float y) {
    pressPart_ = PartAt(x, y);
    switch (pressPart_) {
        case Part::LineArea:
            if (button == gui::vbLeftButton) {
                Widget()->setCursor(Qt::OpenHandCursor);
                pressX_ = (x - 1) * 15;
                pressY_ = (y - StripHeight) * 15;
                topAtPress_ = top_;
                marginAtPress_ = margin_;
                dragging_ = true;
            }
            break;
        case Part::Close:
        case Part::Find:
            if (button == gui::vbLeftButton) {
                hot_ = pressPart_ == Part::Close ? 1 : 2;
                (hot_ == 1 ? closeLook_ : findLook_) = 3;
                Redraw();
            }
            break;
        case Part::IndexList: {
            if (button != gui::vbLeftButton) break;
            if (IndexScrolls() && IndexScrollRect().contains(static_cast<int>(x), static_cast<int>(y))) {
                IndexScrollPress(y);
                break;
            }
            const int entry = IndexEntryAt(y);
            if (entry >= 0) {
                const std::int32_t t = index_[static_cast<std::size_t>(entry)].second - 1;
                indexState_ = 0;
                indexSelected_ = -1;
                indexScroll_ = 0;
                indexTimer_.SetEnabled(false);
                ToScrollBar(std::max(0, std::min(t, ListCount() - visible_)));
                Redraw();
            }
            break;
        }
        default: {
            float tx = x * 15, ty = y * 15;
            Fire(OnMouseDown, button, shift, tx, ty);
            break;
        }
    }
}

void ZovList::MouseMoveEvent(int buttons, int shift, float x, float y) {
    const Part part = dragging_ ? Part::LineArea : PartAt(x, y);
    if (!dragging_) PartPointer(part);
    switch (part) {
        case Part::LineArea: {
            if (Widget()->isVisible()) Widget()->setFocus();
            float lx = (x - 1) * 15, ly = (y - StripHeight) * 15;
            if (buttons & gui::vbRightButton) {
                Fire(OnMouseMove, buttons, shift, lx, ly);
                return;
            }
            if ((buttons & gui::vbLeftButton) && dragging_) {
                Widget()->setCursor(Qt::ClosedHandCursor);
                const QRect area = LineAreaRect();
                std::int32_t m = std::min<std::int32_t>(60, marginAtPress_ + Nearest(lx - pressX_));
                const int L = Nearest(longest_ * 0.81 * Tpp() * fontSize_ - 60);
                if (area.width() * Tpp() > L) {
                    m = 60;
                } else {
                    m = std::max(m, area.width() * Tpp() - L);
                }
                margin_ = m;
                const float dy = ly - pressY_;
                const int w = static_cast<int>(std::floor(std::fabs(dy) / pitch_));
                if (w > 0) {
                    if (dy < 0) {
                        const std::int32_t last = LastTop();
                        if (top_ != last) ToScrollBar(std::min(topAtPress_ + w, last));
                        else Redraw();
                    } else {
                        ToScrollBar(std::max(topAtPress_ - w, 0));
                    }
                } else if (std::fabs(lx - pressX_) > Tpp()) {
                    Redraw();
                }
            }
            return;
        }
        case Part::Close:
        case Part::Find: {
            const int me = part == Part::Close ? 1 : 2;
            if (hot_ != 0 && hot_ != me) {
                (hot_ == 1 ? closeLook_ : findLook_) = 1;
                Redraw();
            } else if (hot_ == 0) {
                (me == 1 ? closeLook_ : findLook_) = 2;
                hot_ = me;
                buttonTimer_.SetEnabled(true);
                Redraw();
            }
            return;
        }
        case Part::IndexLabel:
            if (indexState_ == 0) {
                indexState_ = 1;
                indexLabelColour_ = 0xFFFFFF;
                lastActivity_ = Now();
                indexTimer_.SetEnabled(true);
                Redraw();
            }
            return;
        case Part::IndexList: {
            if (indexState_ == 1) {
                indexLabelColour_ = 0xC00000;
                indexState_ = 2;
                lastActivity_ = Now();
            }
            const bool onScroll = IndexScrolls() && IndexScrollRect().contains(static_cast<int>(x), static_cast<int>(y));
            const int entry = onScroll ? -1 : IndexEntryAt(y);
            if (entry >= 0 && entry != indexSelected_) {
                indexSelected_ = entry;
                Redraw();
            }
            return;
        }
        default: {
            float tx = x * 15, ty = y * 15;
            Fire(OnMouseMove, buttons, shift, tx, ty);
            return;
        }
    }
}

void ZovList::MouseUpEvent(int button, int shift, float x, float y) {
    releasePart_ = PartAt(x, y);
    const Part part = pressPart_ == Part::LineArea ? Part::LineArea : releasePart_;
    if (part == Part::LineArea) {
        if (button == gui::vbLeftButton) {
            Redraw();
            dragging_ = false;
            Widget()->unsetCursor();
        } else if (button == gui::vbRightButton) {
            float lx = (x - 1) * 15, ly = (y - StripHeight) * 15;
            Fire(OnMouseUp, button, shift, lx, ly);
        }
        return;
    }
    if (part == Part::Surface) {
        float tx = x * 15, ty = y * 15;
        Fire(OnMouseUp, button, shift, tx, ty);
    }
}

// The pointer and the tooltip of the part under the pointer: the "Index"
// label and its drop-down show the hand, the close button its tooltip.
void ZovList::PartPointer(Part part) {
    const bool hand = part == Part::IndexLabel || part == Part::IndexList;
    if (hand != handShown_) {
        handShown_ = hand;
        if (hand) {
            Widget()->setCursor(gui::HandCursor());
        } else {
            Widget()->unsetCursor();
        }
    }
    SetToolTipText(part == Part::Close ? "Close" : "");
}

void ZovList::ClickEvent(int button) {
    if (button != gui::vbLeftButton) return;
    // A button clicks only when the release is over the button pressed.
    if (releasePart_ != pressPart_) return;
    if (pressPart_ == Part::Close) {
        Closed();
        int b = 2, s = 0;
        float x = 0, y = 0;
        Fire(OnMouseUp, b, s, x, y);
    } else if (pressPart_ == Part::Find) {
        findLook_ = 2;
        FindLoop();
    }
}

void ZovList::KeyDownEvent(int keyCode, int shift) {
    if (!Fire(OnKeyDown, keyCode, shift)) return;
    const std::int32_t n = std::max(ListCount(), extent_);
    const std::int32_t last = n - visible_ + 1;
    switch (keyCode) {
        case gui::vbKeyPageUp:
            if (top_ != 0) ToScrollBar(std::max(0, top_ - visible_));
            break;
        case gui::vbKeyPageDown:
            if (top_ + visible_ <= n) {
                ToScrollBar(top_ + visible_);
            } else if (last < top_) {
                ToScrollBar(last);
            }
            break;
        case gui::vbKeyUp:
            if (top_ != 0) ToScrollBar(top_ - 1);
            break;
        case gui::vbKeyDown:
            if (top_ < last) ToScrollBar(top_ + 1);
            break;
        case 114: FindLoop(); break;
        default: break;
    }
}

}  // namespace common
