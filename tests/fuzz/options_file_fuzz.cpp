// The options file ("ZOVCARD.OPS" of the program folder).

#include "fuzz/fuzz_support.h"
#include "common/helpers/materials_state.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"

ZOV_FUZZ_TARGET(options_file) {
    fuzz::ResetReaderStates();
    // Both states are global, so values from an earlier input would otherwise carry over.
    model::Options = model::OptionsState{};
    common::Materials = common::MaterialState{};
    // ReadOptionsFile takes no path, so the input has to stand under this name in the program
    // folder.
    fuzz::WriteFile(fuzz::ProgramFolder() + "/ZOVCARD.OPS", fuzz::Text(data, size));
    try {
        model::ReadOptionsFile();
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
