#pragma once
// The mode rows of the period file ".TP1" (".TP2" for the 3D finite-element
// model) as the printed chapters hold them: per mode its period T (s) and its
// X and Y effective mass participation (fractions of 1), read through the one
// period file reader (tp_period_file.h). At most ten modes are held.

#include <string>

#include "platform/rt/table.h"

namespace model {

inline constexpr int MaxModePeriodRows = 10;

struct ModePeriodRow {
    float Period = 0, PartX = 0, PartY = 0;
};

struct ModePeriods {
    bool Present = false;
    int Count = 0;   // rows in use from 1; the announced count cut to 10
    rt::Table<ModePeriodRow, 0, MaxModePeriodRows> Rows;
};

// Reads the file; rows past the end of a short file are left as they are in
// `into` (which the caller passes in with the rows it holds).
void ReadModePeriodFile(const std::string& path, ModePeriods& into);

}  // namespace model
