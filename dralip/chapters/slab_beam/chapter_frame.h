#pragma once
// The frame every detailed member chapter prints in: a start on a new page
// with the start page kept in the chapter index, a bold title, a boxed table
// head, rows stepped 3 mm apart, a page break of the chapter's own before a
// row that would pass the page bottom less the chapter's margin (the old page
// closed with the bottom rule, the new one opened with the whole head
// again), and the bottom rule at the end of a table.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace dralip::slab_beam {

// Box characters of the report font, one byte each.
inline constexpr char BoxVertical = '\xA1';

// A rule line: `lead`, then the left end, the cells of `widths` characters of
// the horizontal rule with `tee` between them, and the right end.
std::string RuleLine(std::string_view lead, std::initializer_list<int> widths, char left, char tee, char right);
std::string TopRule(std::string_view lead, std::initializer_list<int> widths);
std::string SeparatorRule(std::string_view lead, std::initializer_list<int> widths);
std::string BottomRule(std::string_view lead, std::initializer_list<int> widths);

// Text cut to `width` characters, or padded with blanks on the right to it.
std::string PadText(std::string_view text, long width);

class ChapterFrame {
public:
    std::string Title;                  // in the report's language
    std::vector<std::string> HeadLines; // top rule, column names, units, separator
    std::string Bottom;                 // the bottom rule
    bool StepTitle = true;              // the title goes one line down first
    double TitleSize = 10;
    int TitleBold = 1;
    // Run after the title line (a picture beside the head); may be empty.
    std::function<void()> AfterTitle;
    // Run in place of the bottom rule at a page break and at the end (a
    // table of two records per line finishes its half line first).
    std::function<void()> CloseHook;
    double XOffset = 0;                 // lines go at LeftX + XOffset

    // The start page of the chapter index entry, outside the text file.
    static void StoreStartPage(int entry);
    // Title, top rule, column names and separator.
    void PrintHead();
    // One line: LineY += 3, then the text at the chapter's x in size 8.
    void Line(std::string_view text, double size = 8, int bold = 0);
    // The chapter's page-break test: outside the text file, when LineY is
    // past the page bottom less `margin`, the table is closed, a new page is
    // started and the head is printed again. True when it broke.
    bool BreakTest(double margin);
    // The bottom rule (or the close hook).
    void Close();
};

}  // namespace dralip::slab_beam
