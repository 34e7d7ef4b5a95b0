// The period file of the analysis program (".TP1" / ".TP2"): read, then
// the viewer's two marker lines written into it.

#include "fuzz/fuzz_support.h"
#include "model/results/tp_period_file.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

ZOV_FUZZ_TARGET(tp_period_file) {
    fuzz::ResetReaderStates();
    const std::string path = fuzz::DataFolder() + "/P.TP1";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    model::PeriodFileData d;
    try {
        model::ReadPeriodFile(path, d);
        model::WritePeriodFileMarker(path, 0.25, 0);
        model::WritePeriodFileMarker(path, 2, 1);
        model::ReadPeriodFile(path, d);
    } catch (const rt::VbError&) {
    }
    // The mode rows the chapters index stay within the table.
    if (d.ModeCount < 0 || d.ModeCount > model::MaxPeriodFileModes || d.ModesRead < 0 || d.ModesRead > model::MaxPeriodFileModes)
        __builtin_trap();
    rt::Files.CloseAll();
}
