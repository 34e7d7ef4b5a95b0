// The finite-element mode file "<base>.FeaMod": periods, second values and
// mass ratios.

#include "fuzz/fuzz_support.h"
#include "model/project/working_folder.h"
#include "model/results/fea_model_file.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

// The tables are global and outlive a run, hence the reset before the read; a VbError counts as a
// normal refusal of the input, and the files are closed on that path too.
ZOV_FUZZ_TARGET(fea_mode_file) {
    fuzz::ClearFolders();
    fuzz::ResetReaderStates();
    model::FeaModel = model::FeaModelTables{};
    const std::string path = model::Paths.ProjectBasePath + ".FeaMod";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    try {
        model::ReadFeaModeFile(path, model::FeaModel);
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
