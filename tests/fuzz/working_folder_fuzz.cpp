// "WORKING.DIR" of the program folder and "WORKING" of the data folder, split
// at a record-separator byte.

#include "fuzz/fuzz_support.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "model/project/working_folder.h"

ZOV_FUZZ_TARGET(working_folder) {
    fuzz::ResetReaderStates();
    const auto parts = fuzz::Split(fuzz::Text(data, size), '\x1e', 2);
    fuzz::WriteFile(fuzz::ProgramFolder() + "/WORKING.DIR", parts[0]);
    fuzz::WriteFile(fuzz::DataFolder() + "/WORKING", parts[1]);
    try {
        model::ReadWorkingDir();
        model::Paths.DataFolder = fuzz::DataFolder();
        if (model::ReadCurrentProject() == model::CurrentProjectStatus::Read) model::FormProjectPaths();
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
