#pragma once
// What the finite-element table chapters share: lines written 3 mm apart at
// the left margin (a title in size 10 bold, every other line size 8), frame
// lines built from their cell widths, the page test before a row and the
// room test before a table.

#include <string>
#include <string_view>
#include <vector>

namespace dralip::fea {

// The frame line of cells of these widths: `left`, the cells in "Ä" with
// `mid` between them, `right`.
std::string FrameLine(std::string_view left, std::string_view mid, std::string_view right, const std::vector<int>& widths);
// The widths repeated `times` times.
std::vector<int> Repeat(const std::vector<int>& widths, int times);

// The text through the printer font's Turkish letters (row offset 0).
std::string Converted(std::string_view text);

// LineY += 3, then the line at x = LineX + dx.
void TableLine(std::string_view text, double size = 8, int bold = 0, double dx = 0);

// True when the page in work has no room for k mm more (never in text-file output).
bool PageFull(double k);

// A new page when a table would start with less than 100 mm left.
void RoomCheck();

// The chapter index entry takes the current page (not in text-file output).
void StoreChapterPage(int entry);

// The label of load case 1..15 in the chosen language (11 characters).
std::string CaseLabel(int loadCase);

// The joint choice of the finite-element tab: every joint (true) or the
// constraint joints only.
bool AllJointsChosen();

}  // namespace dralip::fea
