#pragma once
// The print mechanics the tables of the quantity take-off share: a line
// (3 mm down, then printed), the storey section title, the page-break test,
// the closing-line rule and the fixed-width text cells.

#include <cstdint>
#include <string>
#include <string_view>

namespace dralip::quantity {

// y += 3 mm, then the text at x in `size` (bold when 1).
void QuantityLine(std::string_view text, double size = 8, int bold = 0);
// The same after the text has passed the printer character conversion.
void QuantityConvertedLine(std::string_view text, double size = 8, int bold = 0);
// The table's closing line, unless in graphic page output the last line of
// the page already holds it.
void CloseTable(std::string_view closing);
// Outside the text file: whether y lies past the page limit less `margin`.
bool PastPageLimit(double margin);
// Starts a new page when PastPageLimit(margin).
void BreakPageBefore(double margin);

// "<st> > <storey name>[ KAT| STORY]<title>".
std::string StoreySectionTitle(std::int32_t storey, std::string_view turkish, std::string_view english);
// The storey's name (the storey number as text when empty).
std::string StoreyNameOf(std::int32_t storey);

// The text with leading blanks removed, padded with blanks and cut to width.
std::string PadNumber(std::string_view text, int width);
// The text converted for the printer font, padded and cut to width.
std::string PadPrintText(std::string_view text, int width);
// The text padded with blanks and cut to width.
std::string PadCut(std::string_view text, int width);

}  // namespace dralip::quantity
