#include "dralip/engine/print_tab_bar.h"

#include <QFont>
#include <QFontMetrics>

#include "common/helpers/lang_text.h"
#include "platform/gui/fonts.h"
#include "platform/rt/convert.h"

namespace dralip {

std::array<int, 3> TabEdges(double barWidth) {
    std::array<int, 3> x{360, 440, 540};
    const double available = barWidth - x[0] - 70;
    const double total = x[2] - x[0];
    if (total > 0 && total < available)
        for (int i = 1; i <= 2; ++i) x[static_cast<std::size_t>(i)] = x[0] + rt::CLng(available / total * (x[static_cast<std::size_t>(i)] - x[0]));
    return x;
}

TabCaptionFit FitTabCaption(const std::string& caption, int room,
                            const std::function<int(const std::string& text, int size)>& width) {
    TabCaptionFit fit;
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
        if (c == ' ') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    if (words.empty()) return fit;
    std::string first = words[0], second;
    std::size_t k = 1;
    for (; k < words.size(); ++k) {
        if (width(first + " " + words[k], 7) > room) break;
        first += " " + words[k];
    }
    for (; k < words.size(); ++k) second += words[k] + " ";
    fit.Lines = {first, second};
    return fit;
}

std::string PrintTabBar::TabCaption(int tab) {
    if (tab == 1) return common::LangText("PRINTERDEN SONUCLARIN ALINMASI", "GET ANALYSIS RESULTS FORM PRINTER");
    return common::LangText("ANALIZ SONUCLARI", "ANALYSIS RESULTS");
}

PrintTabBar::PrintTabBar(gui::Container& container) : gui::PictureBox(container) {
    SetBorderStyle(0);
    SetAutoRedraw(true);
    SetScaleMode(gui::vbPixels);
    OnMouseUp = [this](int& button, int&, float& x, float& y) {
        if (button == 1) MouseUp(x, y);
    };
}

void PrintTabBar::LayoutTabBar() {
    gui::Picture& p = Surface();
    p.SetBackColor(gui::RGB(16, 48, 96));
    p.Cls();
    x_ = TabEdges(ScaleWidth());
    p.SetFontName("Tahoma");
    p.SetFontBold(true);
    p.SetFontSize(8.25);
    p.SetForeColor(gui::RGB(255, 255, 255));
    p.SetCurrentX(144);
    p.SetCurrentY(9);
    p.Print(common::LangText("YAPI  ANALIZ  SONUCLARI", "BUILDING ANALYSIS RESULTS"));
    p.SetFontSize(7);
    p.SetCurrentX(10);
    p.SetCurrentY(55);
    p.Print(common::LangText("YAPI TASARIMI", "BUILDING DESIGN"));
    p.Line(0, 45, ScaleWidth(), 50, gui::RGB(49, 106, 197), gui::BoxMode::Filled);
    for (int tab = 1; tab <= 2; ++tab) DrawTabBar(tab, 0);
    // The close button at the right end.
    const double w = ScaleWidth();
    p.Line(w - 34, 6, w - 8, 30, gui::RGB(196, 64, 64), gui::BoxMode::Filled);
    p.SetForeColor(gui::RGB(255, 255, 255));
    p.SetFontSize(10);
    p.SetCurrentX(w - 26);
    p.SetCurrentY(9);
    p.Print("X");
    Refresh();
}

void PrintTabBar::DrawTabBar(int tab, int mode) {
    (void)mode;
    gui::Picture& p = Surface();
    const int left = x_[static_cast<std::size_t>(tab - 1)];
    const int right = x_[static_cast<std::size_t>(tab)];
    const bool current = tab == current_;
    p.Line(left, 20, right - 2, 50, current ? gui::RGB(235, 238, 244) : gui::RGB(120, 140, 170), gui::BoxMode::Filled);
    p.Line(left, 20, right - 2, 50, gui::RGB(81, 85, 96), gui::BoxMode::Box);
    const int room = right - left - 30;
    const auto width = [&p](const std::string& text, int size) {
        p.SetFontName("Arial");
        p.SetFontBold(true);
        p.SetFontSize(size);
        return static_cast<int>(p.TextWidth(text));
    };
    const TabCaptionFit fit = FitTabCaption(TabCaption(tab), room, width);
    p.SetFontName("Arial");
    p.SetFontBold(true);
    p.SetFontSize(fit.Size);
    p.SetForeColor(0);
    int widest = 0;
    for (const std::string& line : fit.Lines) widest = std::max(widest, width(line, fit.Size));
    const int x = rt::CLng((left + right) / 2.0 + 10 - widest / 2.0);
    int y = fit.Lines.size() == 2 ? 22 : 27;
    for (const std::string& line : fit.Lines) {
        p.SetCurrentX(x);
        p.SetCurrentY(y);
        p.Print(line);
        y += 10;
    }
}

void PrintTabBar::MouseUp(float x, float y) {
    if (x >= ScaleWidth() - 34 && y < 32) {
        if (CloseClick) CloseClick();
        return;
    }
    for (int tab = 1; tab <= 2; ++tab) {
        if (x < x_[static_cast<std::size_t>(tab - 1)] || x >= x_[static_cast<std::size_t>(tab)] || tab == current_) continue;
        current_ = tab;
        LayoutTabBar();
        if (TabPageChange) TabPageChange(tab);
        return;
    }
}

}  // namespace dralip
