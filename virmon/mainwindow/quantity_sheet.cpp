/*
 * Reads the report line by line, drops the lines that only draw the table frame and puts the rest
 * into consecutive sheet rows. A line without a bar becomes one cell; otherwise the bars split it
 * into fields, with any text before the first bar in column 1.
 */
#include "virmon/mainwindow/quantity_sheet.h"

#include <algorithm>
#include <fstream>

#include "platform/rt/paths.h"
#include "platform/rt/strings.h"

namespace virmon {

namespace {

// The report font's box characters as the code page reads them.
constexpr char TopLeft = '\xDA', TopRight = '\xBF', BottomLeft = '\xC0', BottomRight = '\xD9';
constexpr char LeftJoin = '\xC3', RightJoin = '\xB4', Rule = '\xC4', Bar = '\xA1';
// The limit counts the lines read, frame lines included, not the rows written.
constexpr int MaxLines = 10000;
constexpr int MaxColumns = 50;

bool Has(const std::string& s, char c) { return s.find(c) != std::string::npos; }

bool FrameLine(const std::string& l) {
    // Corners and joins count only as a pair, but a single rule character is enough to make a
    // frame line.
    return (Has(l, TopLeft) && Has(l, TopRight)) || (Has(l, BottomLeft) && Has(l, BottomRight)) ||
           (Has(l, LeftJoin) && Has(l, RightJoin)) || Has(l, Rule);
}

}  // namespace

int FillQuantitySheet(const std::string& path, office::Workbook& book) {
    std::ifstream in(rt::ToOsPath(path), std::ios::binary);
    if (!in) return 0;
    int widths[MaxColumns + 1] = {};
    int row = 0;
    std::string line;
    for (int n = 0; n < MaxLines && std::getline(in, line); ++n) {
        // The file is read in binary, so the carriage return of a line ending is still there.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (FrameLine(line)) continue;
        ++row;
        const std::size_t first = line.find(Bar);
        if (first == std::string::npos) {
            // Cells take the text as a value or text, never as a formula.
            book.SetFormula(row, 1, line);
            continue;
        }
        int column = 1;
        // A first bar at position 2 or later has a heading before it, which takes column 1 and
        // moves the fields to column 2. With the bar at 0 or 1 the fields start in column 1.
        if (first + 1 > 2) {
            const std::string head = rt::LTrim(line.substr(0, first));
            if (!head.empty()) book.SetFormula(row, 1, head);
            column = 2;
        }
        std::size_t from = first + 1;
        for (;;) {
            const std::size_t next = line.find(Bar, from);
            // Text after the last bar is not a field and is dropped.
            if (next == std::string::npos) break;
            // A table wider than the sheet's columns ends the export.
            if (column > MaxColumns) return row;
            const std::string field = line.substr(from, next - from);
            // Shorter fields write no cell, yet the column still advances, so later fields stay in
            // their places.
            if (field.size() >= 2) {
                book.SetFormula(row, column, field);
                widths[column] = std::max(widths[column], static_cast<int>(field.size()));
            }
            ++column;
            from = next + 1;
        }
    }
    for (int c = 1; c <= 20; ++c) {
        if (widths[c] > 0) {
            book.AutoFitColumns();
            break;
        }
    }
    return row;
}

}  // namespace virmon
