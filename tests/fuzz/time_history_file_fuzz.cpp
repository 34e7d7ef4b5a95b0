// The time-history result file "<base>.TH2d".

#include "fuzz/fuzz_support.h"
#include "model/project/working_folder.h"
#include "model/results/time_history_file.h"

ZOV_FUZZ_TARGET(time_history_file) {
    fuzz::ResetReaderStates();
    const std::string path = model::Paths.ProjectBasePath + ".TH2d";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    const long rows = size > 0 ? data[size - 1] % 50 : 1;
    const model::TimeHistoryDisplacements t = model::ReadTimeHistoryFile(path, rows);
    if (t.Steps < 0 || t.Steps > model::MaxTimeHistorySteps || t.X.size() != static_cast<std::size_t>(t.Steps) + 1) __builtin_trap();
}
