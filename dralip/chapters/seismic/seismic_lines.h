#pragma once
// The line conventions of the seismic chapters: a line stepped down and
// printed at the left position, frame rules built from the column widths,
// the chapter's start page in the chapter index.

#include <initializer_list>
#include <string>
#include <string_view>

namespace dralip::seismic {

// y moves down by step, then the text at the left position.
void Line(std::string_view text, double size = 8, int bold = 0, double step = 3);

// The text passed through the printable hook and the printer-font conversion.
std::string Converted(std::string_view text);

// Frame rules over cells of the given widths: "Ú" "Â" "¿", "Ã" "Å" "´" and
// "À" "Á" "Ù", filled with "Ä".
std::string TopRule(std::initializer_list<int> widths);
std::string SeparatorRule(std::initializer_list<int> widths);
std::string BottomRule(std::initializer_list<int> widths);

// The start page of a chapter index entry, outside the text file.
void StoreStartPage(int entry);

// True when the output is not the text file and y lies below the page
// bottom less `margin` (the chapters' own page-break test).
bool PastPageBottom(double margin);

// A member's label: its storey's name and the last 2, 3 or 4 digits of its
// number (divisor 100, 1000 or 10000), blanks in the digits turned into "0".
std::string MemberLabel(long code, long divisor);

// The text followed by blanks, cut to its first `width` characters.
std::string Pad(std::string_view text, long width);

}  // namespace dralip::seismic
