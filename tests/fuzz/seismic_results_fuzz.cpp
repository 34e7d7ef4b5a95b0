// The seismic results "<base>.EAR".

#include "fuzz/fuzz_support.h"
#include "common/helpers/number_text_state.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "model/project/working_folder.h"
#include "model/results/seismic_results.h"

// Writes the input as the project's ".EAR" file and reads it into freshly reset shared results. A
// VbError is an accepted outcome, and the files are closed whether or not one was thrown.
ZOV_FUZZ_TARGET(seismic_results) {
    fuzz::ResetReaderStates();
    model::SeismicResults = model::SeismicResultsState{};
    common::NumberText = common::NumberTextState{};
    fuzz::WriteFile(model::Paths.ProjectBasePath + ".EAR", fuzz::Text(data, size));
    try {
        model::ReadSeismicResults();
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
