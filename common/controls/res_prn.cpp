#include "common/controls/res_prn.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/load_case_names.h"
#include "common/helpers/number_text.h"

namespace common {

namespace {

int Nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

// Band colour of a row kind; -1 for kinds without a band.
gui::Color KindColour(std::int32_t kind, int kindOneCount) {
    switch (kind) {
        case 1: return (kindOneCount % 2 == 1) ? 0x221D13 : 0x332C1E;
        case 2: return 0x351B00;
        case 3: return 0x513E2D;
        case 4: return 0x203010;
        case 5: return 0x103060;
        case 6: return 0x102040;
        case 7: return 0x402020;
        case 8: return 0x502010;
        case 9: return 0x403010;
        case 10: return 0x595115;
        case 11:
        case 12: return 0x413723;
        default: return -1;
    }
}

std::string KindName(std::int32_t kind) {
    switch (kind) {
        case 1: return "Olu yuk";
        case 2: return "Zemin itkisi";
        case 3: return "Deprem";
        case 4: return "Ruzgar";
        case 5: return "Isi etkisi";
        case 6: return "Dep.Duv.Etk";
        case 7: return "Time History";
        case 8: return "Dep.Den.Kap.";
        case 9: return "Nonlineer";
        case 10: return LangText("Dep.Max.Perde", "Seis.Max.Swall");
        case 11: return "Z Deprem";
        case 12: return "Z Modal Deprem";
        default: return {};
    }
}

gui::FontSpec Face(const char* name, double size, int charset) {
    gui::FontSpec f;
    f.name = name;
    f.size = size;
    f.charset = charset;
    return f;
}

}  // namespace

ResPrn::ResPrn(gui::Container& container) : DrawnControl(container) {}

void ResPrn::InitProperties() {
    backColor_ = 0;
    borderType_ = 0;
    rowOffset_ = 0;
    multiColumn_ = 0;
    selectedPage_ = 0;
    Draw();
}

void ResPrn::ReadProperties(const PropertyStore& bag) {
    backColor_ = bag.Read<std::int32_t>("BackColor", 0);
    borderType_ = bag.Read<std::int32_t>("BorderType", 0);
    decimalLength_ = static_cast<std::int16_t>(bag.Read<std::int32_t>("Decimal_Length", 10));
    decimalRight_ = static_cast<std::int16_t>(bag.Read<std::int32_t>("Decimal_Right", 3));
    multiColumn_ = static_cast<std::int16_t>(bag.Read<std::int32_t>("MultiColumn", 0));
    Draw();
}

void ResPrn::WriteProperties(PropertyStore& bag) const {
    // Values equal to their defaults are not written.
    if (backColor_ != 0) bag.Write("BackColor", backColor_);
    if (borderType_ != 0) bag.Write("BorderType", borderType_);
    if (decimalLength_ != 10) bag.Write("Decimal_Length", static_cast<std::int32_t>(decimalLength_));
    if (decimalRight_ != 3) bag.Write("Decimal_Right", static_cast<std::int32_t>(decimalRight_));
    if (multiColumn_ != 0) bag.Write("MultiColumn", static_cast<std::int32_t>(multiColumn_));
}

void ResPrn::Notify(const char* key) {
    if (OnPropertyChanged) OnPropertyChanged(key);
}

void ResPrn::SetBackColor(gui::Color c) {
    backColor_ = c;
    Notify("BackColor");
    Draw();
}

void ResPrn::SetBorderType(std::int32_t t) {
    borderType_ = t;
    Notify("BorderType");
    Draw();
}

void ResPrn::SetDecimal_Length(std::int16_t v) {
    decimalLength_ = v;
    Notify("Decimal_Length");
}

void ResPrn::SetDecimal_Right(std::int16_t v) {
    decimalRight_ = v;
    Notify("Decimal_Right");
}

void ResPrn::SetMultiColumn(std::int16_t v) {
    multiColumn_ = v;
    Notify("MultiColumn");
}

void ResPrn::Refresh() {
    selectedPage_ = 0;
    Draw();
}

// ---- Numbers ------------------------------------------------------------------------------

std::string ResPrn::NumberText(double value) {
    if (decimalRight_ < 0) decimalRight_ = static_cast<std::int16_t>(-decimalRight_);
    if (decimalLength_ <= decimalRight_) decimalLength_ = static_cast<std::int16_t>(decimalRight_ + 2);
    std::string pattern(static_cast<std::size_t>(decimalLength_ - decimalRight_ - 1), '#');
    pattern += "0.";
    pattern += std::string(static_cast<std::size_t>(decimalRight_), '0');
    std::string text = FormatNum(value, pattern);
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

int ResPrn::NumberLeft(int columnRight, const std::string& text) const {
    const int leftX = columnRight - Nearest(decimalLength_ * 10 * 0.8);
    return leftX + 8 * (decimalLength_ - static_cast<int>(text.size()));
}

int ResPrn::ColumnRight(int j) const {
    const LoadCaseTableState& t = LoadCaseTable;
    int x = t.ColumnWidth[0] + 10;
    for (int k = 1; k <= j; ++k) x += t.ColumnWidth[k];
    return x;
}

// ---- Drawing ------------------------------------------------------------------------------

QRect ResPrn::BandButtonRect(int k) const {
    return QRect(bandLeft_[static_cast<std::size_t>(k)], PixelHeight() - 17, 101, 16);
}

QRect ResPrn::PageRect(int k) const {
    return QRect(pageX_ - 1, pageTop_[static_cast<std::size_t>(k)], 3,
                 pageBottom_[static_cast<std::size_t>(k)] - pageTop_[static_cast<std::size_t>(k)]);
}

void ResPrn::Draw() {
    const LoadCaseTableState& t = LoadCaseTable;
    const int n = std::min(t.ValueColumnCount, 20);
    if (n <= 0 || drawing_) return;
    drawing_ = true;
    int width = 15;
    for (int j = 0; j <= n; ++j) width += t.ColumnWidth[j];
    width = std::max(width, 100) + RightMargin();
    const int height = 276;
    if (PixelWidth() != width || PixelHeight() != height) SetPixelSize(width, height);
    gui::Picture& s = Surface();
    s.SetBackColor(backColor_);
    const gui::Color darkShadow = gui::GetSysColor(gui::Sys3DDarkShadow);
    const gui::Color highlight = gui::GetSysColor(gui::SysButtonHighlight);
    const int W = width;
    const int H = height;
    if (borderType_ == 1 || borderType_ == 2) {
        const gui::Color a = borderType_ == 1 ? darkShadow : highlight;
        const gui::Color b = borderType_ == 1 ? highlight : darkShadow;
        s.Line(0, 0, 0, H - 1, a);
        s.Line(0, 0, W - 1, 0, a);
        s.Line(0, H - 1, W - 1, H - 1, b);
        s.Line(W - 1, 0, W - 1, H, b);
    } else if (borderType_ == 3) {
        s.Line(0, 0, W - 1, H - 1, darkShadow, gui::BoxMode::Box);
    }
    // Header band.
    s.Line(0, 0, W - 1, 17, 0x925438, gui::BoxMode::Filled);
    s.Line(0, 0, W - 1, 0, 0xA26448);
    s.Line(0, 0, 1, 17, 0xA26448);
    s.Line(0, 17, W - 1, 17, darkShadow);
    s.Line(W - 1, 0, W - 1, 17, darkShadow);
    // Rows.
    const int rows = std::min(t.RowCount, 40);
    visibleRows_ = static_cast<std::int16_t>(rows == 16 ? 16 : std::min(rows, 15));
    const int w0 = t.ColumnWidth[0];
    int kindOne = 0;
    for (int i = 1; i <= visibleRows_; ++i) {
        const int row = rowOffset_ + i;
        if (row < 1 || row > 40) continue;
        const std::int32_t kind = t.CaseKind[row];
        if (kind == 1) ++kindOne;
        const gui::Color c = KindColour(kind, kindOne);
        if (c >= 0) s.Line(w0 + 12, 16 * i + 2, W - 2 - RightMargin(), 16 * i + 17, c, gui::BoxMode::Filled);
    }
    s.Line(1, 18, w0 + 15, H - 2, 0x623100, gui::BoxMode::Filled);
    s.Line(w0 + 16, 18, w0 + 16, H - 2, 0);
    // Bottom band: the kinds of the hidden rows.
    bandCount_ = 0;
    if (rows > visibleRows_) {
        const int from = rowOffset_ == 0 ? visibleRows_ + 1 : 1;
        const int to = rowOffset_ == 0 ? rows : rowOffset_;
        int x = w0 + 18;
        for (int r = from; r <= to && bandCount_ < 10; ++r) {
            const std::int32_t kind = t.CaseKind[r];
            bool seen = false;
            for (int k = 1; k <= bandCount_; ++k) seen = seen || bandKind_[static_cast<std::size_t>(k)] == kind;
            if (seen) continue;
            ++bandCount_;
            bandLeft_[static_cast<std::size_t>(bandCount_)] = x;
            bandKind_[static_cast<std::size_t>(bandCount_)] = kind;
            s.Line(x, H - 17, x + 100, H - 2, 0x925438, gui::BoxMode::Filled);
            s.Line(x, H - 17, x + 100, H - 2, 0xA26448, gui::BoxMode::Box);
            s.SetFont(Face("Tahoma", 8, 162));
            s.SetForeColor(0x00FFFF);
            s.SetFontTransparent(true);
            s.SetCurrentX(x + 10);
            s.SetCurrentY(H - 17);
            s.PrintInline(KindName(kind));
            x += 103;
        }
    }
    // Header texts.
    s.SetFont(Face("Tahoma", 8, Language.EnglishFlag == 0 ? 162 : 0));
    s.SetForeColor(0x00FFFF);
    s.SetFontTransparent(true);
    s.SetCurrentX(5);
    s.SetCurrentY(2);
    s.PrintInline(t.ColumnHeader[0]);
    for (int j = 1; j <= n; ++j) {
        const std::string& head = t.ColumnHeader[j];
        s.SetCurrentX(ColumnRight(j) - s.TextWidth(head));
        s.SetCurrentY(2);
        s.PrintInline(head);
    }
    // Row captions and values.
    s.SetFontBold(false);
    s.SetForeColor(0xC0FFC0);
    for (int i = 1; i <= visibleRows_; ++i) {
        const int row = rowOffset_ + i;
        if (row < 1 || row > 40) continue;
        s.SetCurrentX(10);
        s.SetCurrentY(16 * i + 3);
        s.PrintInline(t.CaseName[row]);
    }
    s.SetFont(Face("Courier Zov", 10, 162));
    gui::Color colour = 0xFFFF84;
    for (int i = 1; i <= visibleRows_; ++i) {
        const int row = rowOffset_ + i;
        if (row < 1 || row > 40) continue;
        for (int j = 1; j <= n; ++j) {
            const bool mark = t.CaseMark[row][j] == -1;
            if (mark && colour == 0xFFFF84) colour = 0x00FFFF;
            if (!mark && colour == 0x00FFFF) colour = 0xFFFF00;
            s.SetForeColor(colour);
            const std::string text = NumberText(t.CaseValue[row][j]);
            s.SetCurrentX(NumberLeft(ColumnRight(j), text));
            s.SetCurrentY(16 * i + 3);
            s.PrintInline(text);
        }
    }
    DrawPages();
    Present();
    drawing_ = false;
}

void ResPrn::DrawPages() {
    pageCount_ = 0;
    if (multiColumn_ <= 1) return;
    gui::Picture& s = Surface();
    pageX_ = PixelWidth() - 2 - 15;
    const double h = (PixelHeight() - 50.0) / multiColumn_;
    pageCount_ = std::min<int>(multiColumn_, 10);
    for (int k = 0; k < pageCount_; ++k) {
        const double top = h * k + 30;
        pageTop_[static_cast<std::size_t>(k + 1)] = Nearest(top);
        pageBottom_[static_cast<std::size_t>(k + 1)] = Nearest(top + h);
    }
    for (int k = 1; k <= pageCount_; ++k) DrawPage(k, false);
    s.SetFillStyle(gui::vbFSSolid);
    s.SetFillColor(0xBE9270);
    for (int k = 0; k <= multiColumn_; ++k) s.Circle(pageX_, Nearest(h * k + 30), 3, 0xC0C0C0);
    s.SetFillStyle(gui::vbFSTransparent);
}

void ResPrn::DrawPage(int k, bool hovered) {
    gui::Picture& s = Surface();
    const int x = pageX_;
    const int top = pageTop_[static_cast<std::size_t>(k)];
    const int bottom = pageBottom_[static_cast<std::size_t>(k)];
    if (hovered) {
        s.Line(x - 1, top + 4, x + 1, bottom - 4, 0xC0C0C0, gui::BoxMode::Filled);
        return;
    }
    if (selectedPage_ != 0) {
        s.Line(x - 1, top, x + 1, bottom, k == selectedPage_ ? 0xE8A200 : 0x808080, gui::BoxMode::Filled);
        return;
    }
    s.Line(x - 1, top, x + 1, bottom, 0x808080, gui::BoxMode::Filled);
    const int mid = (top + bottom) / 2;
    if (k == 1) s.Line(x - 1, top, x + 1, mid, 0xE8A200, gui::BoxMode::Filled);
    if (k == pageCount_) s.Line(x - 1, mid, x + 1, bottom, 0xE8A200, gui::BoxMode::Filled);
}

void ResPrn::LoadPage(int page) {
    FeaMemberForces f;
    if (!ReadSegment || !ReadSegment(page, f)) return;
    LoadCaseTableState& t = LoadCaseTable;
    const int cases = std::min(FeaCaseCount, 20);
    for (int r = 1; r <= std::min(t.RowCount, 40); ++r) {
        const int c = t.CaseIndex[r];
        if (c < 1 || c > cases) continue;
        const auto& a = f.Arrays;
        const float m = MomentUnitFactor;
        const float v = ForceUnitFactor;
        t.CaseValue[r][1] = m * -a[0][static_cast<std::size_t>(c)];
        t.CaseValue[r][2] = m * -a[1][static_cast<std::size_t>(c)];
        t.CaseValue[r][3] = m * a[2][static_cast<std::size_t>(c)];
        t.CaseValue[r][4] = m * a[3][static_cast<std::size_t>(c)];
        t.CaseValue[r][5] = v * -a[6][static_cast<std::size_t>(c)];
        t.CaseValue[r][6] = v * -a[4][static_cast<std::size_t>(c)];
        t.CaseValue[r][7] = v * -a[5][static_cast<std::size_t>(c)];
    }
}

// ---- Pointer -------------------------------------------------------------------------------

void ResPrn::MouseMoveEvent(int buttons, int shift, float x, float y) {
    const int W = PixelWidth();
    const int H = PixelHeight();
    if (x > W - 28 && multiColumn_ >= 2) {
        int page = 0;
        for (int k = 1; k <= pageCount_; ++k)
            if (pageTop_[static_cast<std::size_t>(k)] < y && y < pageBottom_[static_cast<std::size_t>(k)]) page = k;
        if (page != 0) {
            if (page != hoveredPage_) {
                Widget()->setCursor(Qt::PointingHandCursor);
                if (hoveredPage_ != 0) DrawPages();
                hoveredPage_ = page;
                DrawPage(page, true);
                Present();
            }
            return;
        }
        Widget()->unsetCursor();
    } else {
        if (y > H - 17 && y < H - 2 && bandCount_ > 0) {
            int hit = 0;
            for (int k = 1; k <= bandCount_; ++k) {
                const int left = bandLeft_[static_cast<std::size_t>(k)];
                if (left < x && x < left + 100) hit = k;
            }
            if (hit != 0) {
                if (hit != hoveredButton_) {
                    Widget()->setCursor(Qt::PointingHandCursor);
                    gui::Picture& s = Surface();
                    if (hoveredButton_ != 0) {
                        const int l = bandLeft_[static_cast<std::size_t>(hoveredButton_)];
                        s.Line(l, H - 17, l + 100, H - 2, 0xA26448, gui::BoxMode::Box);
                    }
                    hoveredButton_ = hit;
                    const int l = bandLeft_[static_cast<std::size_t>(hit)];
                    s.Line(l, H - 17, l + 100, H - 2, 0xC0FFFF, gui::BoxMode::Box);
                    Present();
                }
                return;
            }
            Widget()->unsetCursor();
        } else if (buttons == 0) {
            Widget()->unsetCursor();
        }
    }
    const int oldButton = hoveredButton_;
    const int oldPage = hoveredPage_;
    hoveredButton_ = 0;
    hoveredPage_ = 0;
    const int rows = LoadCaseTable.RowCount;
    if (rows > visibleRows_ && (buttons & gui::vbLeftButton)) {
        Widget()->setCursor(Qt::ClosedHandCursor);
        if (dragAnchor_ == 0) {
            dragAnchor_ = static_cast<int>(y);
        } else {
            const int d = Nearest((dragAnchor_ - y) / 16.0);
            if (d != 0 && rowOffset_ + d >= 0 && rowOffset_ + d + visibleRows_ <= rows) {
                rowOffset_ = static_cast<std::int16_t>(rowOffset_ + d);
                dragAnchor_ -= 16 * d;
                Draw();
            }
        }
    }
    if (oldButton != 0) {
        const int l = bandLeft_[static_cast<std::size_t>(oldButton)];
        Surface().Line(l, H - 17, l + 100, H - 2, 0xA26448, gui::BoxMode::Box);
    }
    if (oldPage != 0) DrawPages();
    if (oldButton != 0 || oldPage != 0) Present();
    Fire(OnMouseMove, buttons, shift, x, y);
}

void ResPrn::MouseDownEvent(int button, int, float, float) {
    if (button != gui::vbLeftButton) return;
    if (hoveredPage_ != 0) {
        selectedPage_ = hoveredPage_;
        LoadPage(selectedPage_);
        Draw();
    }
    if (hoveredButton_ != 0) {
        const int rows = LoadCaseTable.RowCount;
        rowOffset_ = static_cast<std::int16_t>(rowOffset_ == 0 ? rows - visibleRows_ : 0);
        Draw();
    } else if (LoadCaseTable.RowCount > visibleRows_) {
        Widget()->setCursor(Qt::OpenHandCursor);
    }
}

void ResPrn::MouseUpEvent(int button, int shift, float x, float y) {
    dragAnchor_ = 0;
    if (button == gui::vbLeftButton) {
        Widget()->unsetCursor();
    } else if (button == gui::vbRightButton) {
        Fire(OnMouseUp, button, shift, x, y);
    }
}

void ResPrn::ClickEvent(int) { Fire(OnClick); }

}  // namespace common
