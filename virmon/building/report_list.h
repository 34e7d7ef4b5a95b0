#pragma once
// What the general building reports share: the main window's report list
// laid over the plan picture for a report, and the frame lines of their
// tables in the report font's box pieces.

#include <initializer_list>
#include <string>
#include <string_view>

namespace virmon {

class ZovMain;
class ReportLineList;

// Lays ZovList1 over SCR (2 pixels in from its left edge, the same top and
// width, 2 pixels less height), font 11, or 8 on a screen narrower than 1000
// pixels, clears it, enables the printer-editor button Command(5) when
// `printerButton` is set and shows it. A width above 0 replaces SCR's.
void OpenReportList(ZovMain& w, bool printerButton, double width = 0);

// The width (pixels) of a report list laid over the plan beside the 3D
// view's share of it, once the start-up has laid the window out: the plan
// width less that share (kept in twips) in pixels of 15 twips, plus 7, less
// `lessPixels`; 700 before.
double ReportListWidthBesideView(double lessPixels = 0);

// Lays ZovList1 over the plan picture at its left edge (2 pixels in, SCR's
// top and height, ReportListWidthBesideView(lessPixels) wide), font 9, fills
// it with `report`'s caption and lines in their colours and shows it.
void ShowReportBesideView(ZovMain& w, const ReportLineList& report, double lessPixels = 0);

// The text in the middle of `width` characters (the odd blank on the right).
std::string Centred(std::string_view text, int width);

// A frame line: `left`, then per column `width` horizontal pieces, the
// columns joined by `tee`, then `right`; `lead` before it all.
std::string FrameRule(std::string_view lead, std::initializer_list<int> widths, std::string_view left,
                      std::string_view tee, std::string_view right);
inline std::string TopRule(std::string_view lead, std::initializer_list<int> widths) {
    return FrameRule(lead, widths, "Ú", "Â", "¿");
}
inline std::string SeparatorRule(std::string_view lead, std::initializer_list<int> widths) {
    return FrameRule(lead, widths, "Ã", "Å", "´");
}
inline std::string BottomRule(std::string_view lead, std::initializer_list<int> widths) {
    return FrameRule(lead, widths, "À", "Á", "Ù");
}

}  // namespace virmon
