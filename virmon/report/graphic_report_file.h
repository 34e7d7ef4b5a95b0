#pragma once
// The viewer's graphic report file ("<base>_A23.GPR"): pages of lines, texts
// and pictures in millimetres of the printed page, each page written as a
// page record, its line items, its text items (two lines each) and the
// blocks of the pictures it introduced, each picture one line of the
// picture text coding between "//GifPicture//#n" and "//EndOffGifPicture//#n".
// A report appended to an existing file continues its page and picture
// numbers. The printer-file editor reads the file.
// Tests reset the state with `GraphicReport = GraphicReportState{}`.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/picture.h"

namespace virmon {

struct GprLineItem {
    std::int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // tenths of a millimetre
    std::uint8_t Colour = 0;                       // 16-colour palette index
    std::int16_t Shape = -1;                       // -1 line, -2 rectangle, -3 picture
    std::uint8_t Width = 0;                        // line width x 10
    std::uint8_t Kind = 0;
    std::int16_t Extra = 0;                        // line style, or 101 + picture index
};

struct GprTextItem {
    std::string Text;
    std::int16_t X = 0, Y = 0;  // tenths of a millimetre
    std::uint8_t Style = 0;     // 8: the page footer
    std::int16_t Size = 0;      // points, negative when bold
};

struct GraphicReportState {
    std::string FilePath;            // the file the pages are appended to
    std::int32_t PageNumber = 0;
    std::vector<GprLineItem> Lines;  // of the current page
    std::vector<GprTextItem> Texts;
    float X0 = 13, Y = 0, W = 198, H = 285;
    std::int32_t PictureCount = -1;     // highest picture index in use
    std::int32_t PicturesWritten = -1;  // highest picture index already in the file
    std::int32_t StampIndex = -1;
    std::int32_t ReportFlag = 0;        // 1 while a report is written
    std::vector<std::unique_ptr<gui::Picture>> Pictures;  // the picture holders
    std::string FirmName;
    std::string ProjectTitle;
    std::string ProjectFileName;
    std::string DateText;               // "dd-mm-yyyy"; empty: today
};

extern GraphicReportState GraphicReport;

// The picture holder of index k (made when missing).
gui::Picture& GprPicture(std::int32_t k);

void GprAddText(const std::string& text, double x, double y, double size, int bold);
void GprAddLine(double x1, double y1, double x2, double y2, int colour, int shape, double width, int extra);
void GprNewPage(int unused = 0);
// Writes the page to the file; rt::VbError when the file cannot be written.
void GprFlushPage();
// Scans the existing file (at least 1000 bytes) so that page and picture numbers continue.
void GprScanExisting();
// The 30 x 101 report stamp: two 30-bit codes from the times of the
// project's ".EAR" and ".ZO4" files as dot matrices, in a light grey frame.
void DrawReportStamp(gui::Picture& stamp, const std::string& basePath);
// The stamp code of a file time (30 bits, the same for the same time).
std::int32_t StampCode(const std::string& path, int weights);

// Starts a report on "<base>_A23.GPR": scans the file, draws the stamp, the first page header.
void GprBeginReport(const std::string& basePath);
// Writes the last page and ends the report.
void GprEndReport();

}  // namespace virmon
