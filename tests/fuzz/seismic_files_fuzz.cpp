// The earthquake files read together: "<base>.EAR", ".CQC", ".VEK", ".HST",
// ".DIS" and the program folder's "ELCENTRO.ACC" (parts of the input split
// at 0x1E; an empty part leaves its file out).

#include "common/helpers/number_text_state.h"
#include "fuzz/fuzz_support.h"
#include "model/project/working_folder.h"
#include "model/results/seismic_results.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

ZOV_FUZZ_TARGET(seismic_files) {
    fuzz::ClearFolders();
    fuzz::ResetReaderStates();
    model::SeismicResults = model::SeismicResultsState{};
    common::NumberText = common::NumberTextState{};
    const auto parts = fuzz::Split(fuzz::Text(data, size), '\x1e', 6);
    const std::string base = model::Paths.ProjectBasePath;
    const char* const names[] = {".EAR", ".CQC", ".VEK", ".HST", ".DIS"};
    for (int k = 0; k < 5; ++k)
        if (!parts[static_cast<std::size_t>(k)].empty()) fuzz::WriteFile(base + names[k], parts[static_cast<std::size_t>(k)]);
    if (!parts[5].empty()) fuzz::WriteFile(fuzz::ProgramFolder() + "/ELCENTRO.ACC", parts[5]);
    model::SeismicReadContext c = model::SeismicReadContextOfProject();
    c.ProgramFolder = fuzz::ProgramFolder();
    c.InfillCaseCount = 4;
    try {
        model::ReadSeismicResults(c);
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
