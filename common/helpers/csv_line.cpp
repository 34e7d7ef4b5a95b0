/*
 * Splits a text line into the shared NumberText.CsvFields. Each call clears the previous fields,
 * so callers must take what they need before the next line is read.
 */
#include "common/helpers/csv_line.h"

#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace common {

void SplitCsvLine(std::string_view line) {
    auto& fields = NumberText.CsvFields;
    fields.Erase();
    // Checked on the raw line to choose between commas and blanks as separators. Quotes do not
    // protect a comma: "a,b" in quotes still gives two fields.
    const bool hadComma = line.find(',') != std::string_view::npos;
    std::string s = rt::Replace(line, "\"", "");
    if (!hadComma) {
        // Runs of 8, 7 ... 2 blanks become one blank until none is left:
        // no two blanks stay side by side.
        for (long run = 8; run >= 2; --run) {
            const std::string blanks = rt::Space(run);
            while (s.find(blanks) != std::string::npos) s = rt::Replace(s, blanks, " ");
        }
        s = rt::Trim(s);
        for (char& c : s) {
            if (c == ' ') c = ',';
        }
    }
    long k = 1;
    std::size_t start = 0;
    while (k <= fields.UBound()) {
        const std::size_t comma = s.find(',', start);
        if (comma == std::string::npos) {
            fields[k] = s.substr(start);
            break;
        }
        // Two commas side by side store an empty field, so 1,,3 keeps 3 in entry 3.
        fields[k] = s.substr(start, comma - start);
        start = comma + 1;
        ++k;
    }
}

std::string ReadCsvLine(int fileNumber) {
    std::string line = rt::LineInput(fileNumber);
    SplitCsvLine(line);
    return line;
}

}  // namespace common
