#pragma once
// The one line writer of the reports and its companions: every report line
// goes through PrintLine, which writes it to the printer, the text file or
// the page in work and breaks pages.

#include <string>
#include <string_view>

namespace dralip {

// Writes one report line at (x, y) mm, size in points, bold when bold is 1.
// Printer: when y lies below the usable page height a new page begins with
// its header and the table heading lines to repeat, and y moves below them;
// then the text is printed at (x, y) shifted by the page offsets.
// Text file: the left margin and the text as one line; x, y, size and bold
// are ignored. Graphic page file: a text record of the page in work; when y
// has passed the usable height less 2 mm (less 1 for a line holding the frame
// characters "ÄÄ") the next page begins, and y follows it to the first body
// line of the new page.
void PrintLine(std::string_view text, double& x, double& y, double size, int bold);

// In text-file output, the text as one line of the text file; nothing in the
// other outputs.
void WriteTextLine(std::string_view text);

// The hook every printed text passes: the text unchanged.
std::string PrintableText(std::string_view text);

// The frame characters of a text prepared for the report font: unchanged,
// since the report font carries them at the codes the texts use.
std::string RemapBoxGlyphs(std::string_view text);

}  // namespace dralip
