#pragma once
// The report lines of the risky-building check: each line after LineY has
// grown by its step, through PrintableText at the current left edge.

#include <string>
#include <string_view>

namespace risk {

// LineY += step, then the text at LineX.
void RiskLine(std::string_view text, double size = 8, int bold = 0, double step = 3);
// The same through ConvertTurkishChars (frame lines).
void RiskFrameLine(std::string_view text, double size = 8, double step = 3);
// A label-value line of the building data block: the label padded to 55, ": ", the value.
void RiskDataLine(std::string_view label, std::string_view value);
// A new page (PrintPageHeader with `request`) when LineY lies beyond the usable
// page height less `space` and the output is not the text file.
void RiskPageCheck(double space, int request);
// A box-character frame line of the cell widths: left, runs of the
// horizontal line joined by `joint`, right.
std::string RiskFrame(const char* left, const char* joint, const char* right, std::initializer_list<int> widths);
// A whole number as the number text of the platform (with its leading blank).
std::string NumberText(double v);
// A single-precision value as the platform's number text.
std::string SingleText(float v);
bool TextOutput();

}  // namespace risk
