#pragma once
// What a report appended to the viewer's graphic report file ("<base>_A23.GPR")
// continues from: the highest page number and the highest picture index in
// the file. A page block is a page record (page, line count, text count),
// its line items and two lines per text item; a picture block runs from
// "//GifPicture//#n" to "//EndOffGifPicture//#n" (picture index n - 1).

#include <cstdint>
#include <string>

namespace model {

struct GraphicReportScan {
    std::int32_t HighestPage = 0;
    std::int32_t HighestPicture = -1;  // -1: no picture
};

// Scans the file; a missing file or one shorter than 1000 bytes gives
// nothing. A block cut short by the end of the file ends the scan.
GraphicReportScan ScanGraphicReportFile(const std::string& path);

}  // namespace model
