#pragma once
// The report lines of the retrofit tables: printed at the left edge after
// LineY has grown by 3, converted for the printer font or passed as they are.

#include <string>
#include <string_view>
#include <vector>

namespace dralip::retrofit {

// LineY += 3, then the text through ConvertTurkishChars.
void PrintConvertedLine(std::string_view text, double size = 8, int bold = 0, double dx = 0);
// LineY += 3, then the text through PrintableText only.
void PrintPlainLine(std::string_view text, double size = 8, int bold = 0, double dx = 0);
// A frame line of a boxed table: `left`, runs of "Ä" as wide as the fields
// joined by `joint`, `right`.
std::string FrameLine(const char* left, const char* joint, const char* right, const std::vector<int>& widths);
// LangText through PrintableText.
std::string Lang(std::string_view turkish, std::string_view english);

}  // namespace dralip::retrofit
