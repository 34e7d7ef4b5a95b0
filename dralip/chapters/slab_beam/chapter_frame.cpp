/*
 * Draws the boxed tables of the chapters: rule builders make the horizontal lines, and
 * ChapterFrame prints head, rows and closing rule while moving the shared Engine.LineY. A chapter
 * fills in the texts, calls PrintHead, then BreakTest before each Line, and Close at the end.
 */
#include "dralip/chapters/slab_beam/chapter_frame.h"

#include <cstdint>

#include "dralip/engine/chapter_index.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"

namespace dralip::slab_beam {

std::string RuleLine(std::string_view lead, std::initializer_list<int> widths, char left, char tee, char right) {
    std::string s(lead);
    s += left;
    bool first = true;
    for (const int w : widths) {
        // The joint goes before each cell but the first, so a width of 0 still gets its joint.
        if (!first) s += tee;
        first = false;
        s.append(static_cast<std::size_t>(w > 0 ? w : 0), '\xC4');
    }
    s += right;
    return s;
}

std::string TopRule(std::string_view lead, std::initializer_list<int> widths) {
    return RuleLine(lead, widths, '\xDA', '\xC2', '\xBF');
}

std::string SeparatorRule(std::string_view lead, std::initializer_list<int> widths) {
    return RuleLine(lead, widths, '\xC3', '\xC5', '\xB4');
}

std::string BottomRule(std::string_view lead, std::initializer_list<int> widths) {
    return RuleLine(lead, widths, '\xC0', '\xC1', '\xD9');
}

// Width counts bytes, so the text should already be in the one-byte report font.
std::string PadText(std::string_view text, long width) {
    if (width <= 0) return {};
    std::string s(text.substr(0, static_cast<std::size_t>(width)));
    s.resize(static_cast<std::size_t>(width), ' ');
    return s;
}

void ChapterFrame::StoreStartPage(int entry) {
    if (Engine.OutputMode == OutputTextFile) return;
    ChapterIndexList[entry].StartPage = static_cast<std::int16_t>(Engine.PageCounter);
}

void ChapterFrame::Line(std::string_view text, double size, int bold) {
    // Stepped before printing, so LineY stays at the line last printed.
    Engine.LineY += 3;
    double x = Engine.LineX + XOffset;
    PrintLine(PrintableText(text), x, Engine.LineY, size, bold);
}

void ChapterFrame::PrintHead() {
    if (StepTitle) Engine.LineY += 3;
    double x = Engine.LineX + XOffset;
    PrintLine(PrintableText(Title), x, Engine.LineY, TitleSize, TitleBold);
    if (AfterTitle) AfterTitle();
    for (const std::string& line : HeadLines) Line(line);
}

void ChapterFrame::Close() {
    // The hook replaces the bottom rule entirely and has to print it itself.
    if (CloseHook) {
        CloseHook();
        return;
    }
    Line(Bottom);
}

bool ChapterFrame::BreakTest(double margin) {
    if (Engine.OutputMode == OutputTextFile) return false;
    if (!(Engine.LineY > Engine.UsablePageHeight - margin)) return false;
    // Closed before the page changes, so that the rule lands on the old page.
    Close();
    PrintPageHeader(1);
    PrintHead();
    return true;
}

}  // namespace dralip::slab_beam
