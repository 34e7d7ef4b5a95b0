#pragma once
// The line conventions of the general chapters: a text pair in the report
// language, the printer-font conversion of a text and the body line.

#include <string>
#include <string_view>

namespace dralip {

// The text of the pair in the report language.
std::string Text(std::string_view turkish, std::string_view english);

// The text passed through the printable hook and the printer-font
// conversion (row offset 0).
std::string Converted(std::string_view text);

// y moves down by step, then the text at the left position, size 8, not bold.
void BodyLine(std::string_view text, double step = 3);

// A count as the chapters print it: one blank (a minus for a negative
// number) and the digits.
std::string CountText(long value);

}  // namespace dralip
