/*
 * Copies the period file reader's mode rows into the fixed table that the printed chapters use.
 */
#include "model/results/mode_period_file.h"

#include <algorithm>

#include "model/results/tp_period_file.h"
#include "platform/rt/filesys.h"

namespace model {

void ReadModePeriodFile(const std::string& path, ModePeriods& into) {
    into.Present = false;
    PeriodFileData d;
    if (!rt::FileExists(path) || !ReadPeriodFile(path, d)) return;
    into.Present = true;
    into.Count = std::clamp<std::int32_t>(d.ModeCount, 0, MaxModePeriodRows);
    // Count may exceed the rows filled: with 12 modes announced and 4 read, Count is 10 and only
    // rows 1 to 4 change.
    for (int i = 1; i <= std::min(into.Count, d.ModesRead); ++i) {
        ModePeriodRow& r = into.Rows[i];
        r.Period = d.Modes[static_cast<std::size_t>(i)][0];
        r.PartX = d.Modes[static_cast<std::size_t>(i)][1];
        r.PartY = d.Modes[static_cast<std::size_t>(i)][2];
    }
}

}  // namespace model
