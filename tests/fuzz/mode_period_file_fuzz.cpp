// The mode period file "<base>.TP1".

#include "fuzz/fuzz_support.h"
#include "model/project/working_folder.h"
#include "model/results/mode_period_file.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

ZOV_FUZZ_TARGET(mode_period_file) {
    fuzz::ResetReaderStates();
    const std::string path = model::Paths.ProjectBasePath + ".TP1";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    model::ModePeriods modes;
    try {
        model::ReadModePeriodFile(path, modes);
    } catch (const rt::VbError&) {
    }
    // Checked after a caught VbError as well, so a read that stops halfway must also leave the
    // count from 0 to MaxModePeriodRows; modes is declared outside the try block for this.
    if (modes.Count < 0 || modes.Count > model::MaxModePeriodRows) __builtin_trap();
    rt::Files.CloseAll();
}
