#pragma once
// The printer status: the printer's name, whether it answers, its printable
// page in millimetres and whether the PDF output is the printer. The
// program's printer is a PDF file unless a system printer was chosen; the
// PDF output stands where a PDF printer driver would, under the device name
// "doPDF".

#include <functional>
#include <string>
#include <vector>

namespace dralip {

inline constexpr const char* PdfDeviceName = "doPDF";

// Measures the printer and fills the page globals and the status texts of
// Engine. Leaves OutputMode at 1.
void ShowPrinterStatus();

// The printers the program can print to, in order: the system's printers,
// then the PDF output.
std::vector<std::string> InstalledPrinters();

// Chooses the printer by name (the PDF output for PdfDeviceName); false when
// there is no such printer. The printer is then in portrait.
bool ChoosePrinter(const std::string& name);

// The printable page of a measured width and height (mm): an A4 paper (9, or
// 10 A4 small) is taken as 200 by 287 mm with the PDF printer installed
// (state 1), and a printer close to A4 is centred on that page; at least
// 195 by 280 mm. NotA4 for any other paper (the size stays as measured).
struct PageArea {
    double Width = 0, Height = 0;
    float OffsetX = 0, OffsetY = 0;
    bool NotA4 = false;
};
PageArea A4PageArea(double width, double height, int paperSize, int pdfPrinterState);

// The message of a paper other than A4 (set by the window; none by default).
extern std::function<void()> PaperSizeWarning;

}  // namespace dralip
