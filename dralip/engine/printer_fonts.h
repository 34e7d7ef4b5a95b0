#pragma once
// Report texts for the chosen printer font, and the default printer.

#include <string>
#include <string_view>

#include "platform/rt/table.h"

namespace dralip {

// Rows 1..3, columns 1..19: the characters to replace (code page 1254), their
// plain letters, and their codes in the DOS Turkish code page. Filled at
// start-up.
struct ConversionTable {
    rt::Table<rt::Table<int, 1, 19>, 1, 3> Codes;
};
extern ConversionTable PrinterFontConversionTable;
void FillPrinterFontConversionTable();

// With the English printer font (or a row offset of 1) the Turkish letters of
// the text become plain Latin letters; the length never changes. rowOffset is
// set to 0 in the caller's variable with the English printer font.
std::string ConvertTurkishChars(std::string_view text, int& rowOffset);

// The default printer as "name,driver,port"; empty when there is none.
std::string DefaultPrinterDevice();
// The part before the first comma (error 5 when there is no comma).
std::string DeviceNamePart(std::string_view device);
// The part after the second comma; the whole text when there is none.
std::string DevicePortPart(std::string_view device);

}  // namespace dralip
