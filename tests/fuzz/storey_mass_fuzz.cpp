// The storey mass file "<base>.MASS" of the earthquake analysis.

#include "fuzz/fuzz_support.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "model/project/working_folder.h"
#include "model/results/storey_mass.h"

// Stores the input as the project's mass file and runs the reader over it. Only a VbError is
// accepted as a refusal, after which the files are closed.
ZOV_FUZZ_TARGET(storey_mass) {
    fuzz::ResetReaderStates();
    const std::string path = model::Paths.ProjectBasePath + ".MASS";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    try {
        model::ReadStoreyMassFile(path, 1111);
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
