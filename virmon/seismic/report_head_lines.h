#pragma once
// The report's shared head-line table: the frame and column head lines of
// the table a report section wrote last (entries 1 to 3) and its closing
// line (entry 4).
// Tests reset it with `ReportHeadLines.Erase()`.

#include <string>

#include "platform/rt/table.h"

namespace virmon {

extern rt::Table<std::string, 1, 4> ReportHeadLines;

}  // namespace virmon
