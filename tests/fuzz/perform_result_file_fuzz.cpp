// The outside performance analysis's result file "<base>_DD1.PERF" as both
// programs read it, with a run identifier and error texts in the settings.

#include "common/picture/perform_result_file.h"
#include "fuzz/fuzz_support.h"
#include "model/project/working_folder.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

ZOV_FUZZ_TARGET(perform_result_file) {
    fuzz::ResetReaderStates();
    const std::string path = model::Paths.ProjectBasePath + "_DD1.PERF";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    common::PerformSettingValues settings;
    settings.LastCrC = "DEMO-RUN-1";
    settings.ErrTr = "Hata";
    settings.ErrEN = "Error";
    common::PerformResults results;
    std::string tr, en;
    bool failed = false;
    try {
        (void)common::ReadPerformResultFile(path, settings, results, tr, en, failed);
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
