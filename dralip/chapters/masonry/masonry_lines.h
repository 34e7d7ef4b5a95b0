#pragma once
// The line conventions of the printed masonry report: a line after the
// position moved down, the frame lines of a table from its header, and a
// value or "-" when its divisor is 0.

#include <string>
#include <string_view>
#include <vector>

namespace dralip::masonry {

// y moves down by `step`, then the text (printable and converted for the
// printer font) at the left position.
void ReportLine(std::string_view text, double step = 3, double size = 8, int bold = 0);
// The same line with the text as it stands (printable, not converted).
void PlainLine(std::string_view text, double step = 3, double size = 8, int bold = 0);

// The widths of the cells between the "¡" of a header line.
std::vector<int> CellWidths(std::string_view header);
// A frame line over those cells: `left`, the cells filled with "Ä" and
// joined by `join`, `right`.
std::string FrameLine(const std::vector<int>& widths, std::string_view left, std::string_view join, std::string_view right);

// A table's head: its top frame, the header line and the frame under it,
// converted for the printer font, or as they stand when `converted` is false.
void TableHead(const std::vector<int>& widths, std::string_view header, bool converted = true);

// A frame line between two header lines of different cells: "Å" where both
// have a bar, "Â" where only the lower one, "Á" where only the upper one.
std::string JoinLine(const std::string& upper, const std::string& lower);

// The text cut or padded with blanks to `width` characters.
std::string Fit(std::string_view text, std::size_t width);

// FieldNum of a / b, or "-" right-aligned in the field when b is 0.
std::string Quotient(double a, double b, int width, int decimals);

}  // namespace dralip::masonry
