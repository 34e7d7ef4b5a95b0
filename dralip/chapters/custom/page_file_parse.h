#pragma once
// The pages and pictures of a graphic page file (".GPR") read as data: the
// page lines with their line and text records, and the picture blocks with
// their labels. No drawing; the print job copies what this gives.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dralip {

struct PageFileText {
    std::array<std::int16_t, 6> Values{};   // x, y, 0, 0, size, font
    std::string Text;
};

struct PageFilePage {
    // Line records as written: x1, y1, x2, y2, colour, kind, width, code, style.
    std::vector<std::array<std::int16_t, 9>> Lines;
    std::vector<PageFileText> Texts;
};

struct PageFilePicture {
    long Label = 0;        // the number after "#"
    std::string Text;      // the picture's text lines joined
};

struct PageFileContent {
    std::vector<PageFilePage> Pages;
    std::vector<PageFilePicture> Pictures;
    // Why the reading stopped before the end of the file ("" when it did not);
    // what was read before stays.
    std::string Problem;
};

// Limits of one page of the job's page list.
inline constexpr long PageFileMaxLines = 50000;
inline constexpr long PageFileMaxTexts = 20000;

// Reads the lines of a page file (CR LF or LF ends). A page that ends with
// the file keeps the records read; a page with more records than a page
// holds, a number that does not fit its field or a picture block without
// its end stop the reading with a problem text. The closing page line
// "0,0,0" of a finished job is no page.
PageFileContent ParsePageFile(std::string_view file);

}  // namespace dralip
