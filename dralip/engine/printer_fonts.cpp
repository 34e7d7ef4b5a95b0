/*
 * Swaps single characters in report texts to suit the printer font, and builds and splits the
 * "name,driver,port" text for the program's printer. The swap depends on Engine.PrinterFontRow and
 * needs FillPrinterFontConversionTable to have run first.
 */
#include "dralip/engine/printer_fonts.h"

#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_status.h"
#include "platform/print/device_sink.h"
#include "platform/print/printer.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"

namespace dralip {

ConversionTable PrinterFontConversionTable;

void FillPrinterFontConversionTable() {
    static const int Rows[3][19] = {
        {199, 231, 208, 240, 253, 221, 214, 246, 222, 254, 252, 220, 178, 248, 177, 223, 181, 179, 189},
        {67, 99, 71, 103, 105, 73, 79, 111, 83, 115, 117, 85, 178, 248, 177, 223, 181, 179, 189},
        {128, 135, 166, 167, 141, 152, 153, 148, 158, 159, 129, 154, 253, 237, 241, 225, 230, 51, 171},
    };
    for (long r = 1; r <= 3; ++r)
        for (long c = 1; c <= 19; ++c) PrinterFontConversionTable.Codes[r][c] = Rows[r - 1][c - 1];
}

std::string ConvertTurkishChars(std::string_view text, int& rowOffset) {
    if (Engine.PrinterFontRow == 1) rowOffset = 0;
    std::string out(text);
    if (out.empty() || Engine.PrinterFontRow + rowOffset == 0) return out;
    // Table row 1 holds the characters to look for, so replacements start at row 2: font row 1, or
    // font row 0 with offset 1, gives 2; font row 0 with offset 2 gives 3.
    const long target = Engine.PrinterFontRow + rowOffset + 1;
    if (target < 1 || target > 3) return out;
    const auto& t = PrinterFontConversionTable.Codes;
    // Column order matters because each pass sees the results of the earlier ones. With row 3, 253
    // becomes 141 in column 5 before 178 becomes 253 in column 13; the other way round, 178 would
    // end as 141.
    for (long c = 1; c <= 19; ++c) {
        const char from = static_cast<char>(t[1][c]);
        const char to = static_cast<char>(t[target][c]);
        for (char& ch : out)
            if (ch == from) ch = to;
    }
    return out;
}

std::string DefaultPrinterDevice() {
    // The program's printer is the default printer: the PDF output until the
    // printer dialog chooses a system printer, and the dialog's choice after.
    const print::Printer& p = print::ProgramPrinter();
    if (!p.PdfFile().empty()) return rt::Left(std::string(PdfDeviceName) + ",PDF,FILE:", 127);
    const std::string name = p.DeviceName();
    if (name.empty()) return {};
    return rt::Left(name + ",CUPS,LOCAL", 127);
}

std::string DeviceNamePart(std::string_view device) {
    // Positions count from 1: in "doPDF,PDF,FILE:" the comma is at 6, so 5 characters are taken.
    const long comma = rt::InStr(device, ",");
    if (comma < 1) rt::Raise(rt::ErrInvalidCall);
    return rt::Left(device, comma - 1);
}

std::string DevicePortPart(std::string_view device) {
    const long first = rt::InStr(device, ",");
    if (first < 1) return std::string(device);
    // The search resumes after the first comma; in "doPDF,PDF,FILE:" it finds 10, and the port
    // starts at 11.
    const long second = rt::InStr(first + 1, device, ",");
    if (second < 1) return std::string(device);
    return rt::Mid(device, second + 1);
}

}  // namespace dralip
