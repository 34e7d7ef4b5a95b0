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
// there is no such printer. Marks the printer changed.
bool ChoosePrinter(const std::string& name);

// The message of a paper other than A4 (set by the window; none by default).
extern std::function<void()> PaperSizeWarning;

}  // namespace dralip
