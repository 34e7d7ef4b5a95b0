// The time-history result file "<base>.TH2d".

#include "fuzz/fuzz_support.h"
#include "model/project/working_folder.h"
#include "model/results/time_history_file.h"

// Reads the input as displacements, then as one load case, and traps when sizes and step counts
// disagree. The last byte picks the rows: 120 gives 120 % 50 = 20 rows, hence 60 values a step.
ZOV_FUZZ_TARGET(time_history_file) {
    fuzz::ResetReaderStates();
    const std::string path = model::Paths.ProjectBasePath + ".TH2d";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    const long rows = size > 0 ? data[size - 1] % 50 : 1;
    const model::TimeHistoryDisplacements t = model::ReadTimeHistoryFile(path, rows);
    if (t.Steps < 0 || t.Steps > model::MaxTimeHistorySteps || t.X.size() != static_cast<std::size_t>(t.Steps) + 1) __builtin_trap();
    // Every degree of freedom of a load case, as the viewer reads them.
    const int loadCase = size > 1 ? data[size - 2] % 22 : 1;
    const model::TimeHistoryCaseValues c = model::ReadTimeHistoryCase(51, path, loadCase, 3 * rows);
    // Eight input bytes must stand behind each value, so a step count announced by the file cannot
    // enlarge the table.
    if (c.Steps < 0 || c.Values.size() != static_cast<std::size_t>(c.Steps) * static_cast<std::size_t>(3 * rows) ||
        c.Values.size() * 8 > size)
        __builtin_trap();
}
