#pragma once
// A storey table of the seismic report: its head lines, the rows of the
// analysis rows 1..N printed from the top row down, and its bottom rule. A
// page that fills after a row other than row 1 is closed with the bottom
// rule, and the next page repeats the head.

#include <string>
#include <vector>

namespace dralip::seismic {

struct StoreyTable {
    std::vector<std::string> Head;    // printed as given
    std::vector<std::string> Rows;    // index 1..N (index 0 unused)
    std::string Bottom;
    std::vector<std::string> RepeatHead;  // empty: Head
};

// Rows from N down to 1, each after a step of 3; the bottom rule is not
// printed after the last row.
void PrintStoreyRows(const StoreyTable& t);
// Head lines, then the rows, then the bottom rule.
void PrintStoreyTable(const StoreyTable& t);

// Starts a new page when the page length less `room` is below the line
// position, after stepping it down by `step`.
void RoomFor(double room, double step);

}  // namespace dralip::seismic
