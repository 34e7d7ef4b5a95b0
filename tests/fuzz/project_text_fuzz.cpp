// The project text file "<base>.ZO4" and its axis labels "<base>.AKS".

#include "fuzz/fuzz_support.h"
#include "model/project/project_model.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "model/project/project_text.h"
#include "model/project/working_folder.h"

ZOV_FUZZ_TARGET(project_text) {
    fuzz::ResetReaderStates();
    fuzz::ResetProjectModelQuickly();
    // Bytes before the first 0x1E are the project text and all later ones the axis labels; without
    // that byte the label file is written empty.
    const auto parts = fuzz::Split(fuzz::Text(data, size), '\x1e', 2);
    fuzz::WriteFile(model::Paths.ProjectPath, parts[0]);
    fuzz::WriteFile(model::Paths.ProjectBasePath + ".AKS", parts[1]);
    try {
        model::ReadProjectTextFile(model::Paths.ProjectPath);
        // Not reached when the project text raises a VbError.
        model::ReadAxisLabelFile();
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
