#pragma once
// The report font "Courier Zov" shows symbols at some upper codes of the
// code page: the box lines of the report tables (at their DOS code-page
// positions), "¡" as the vertical rule, Greek letters and signs of the
// formulas, the pass and fail marks. The texts keep the codes; only the
// drawing shows the symbols.

#include <string_view>

#include <QString>

namespace gui {

// The Unicode symbol the report font shows for a byte, or 0 when the byte shows
// its code-page letter.
char32_t ReportGlyph(unsigned char byte);

// Code-page text -> the Unicode text the report font shows.
QString ReportText(std::string_view bytes);

}  // namespace gui
