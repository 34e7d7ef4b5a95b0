// The stair mesh file "<base>.Stair" and the slabs' stair groups.

#include "fuzz/fuzz_support.h"
#include "model/project/working_folder.h"
#include "model/results/stair_mesh_file.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

// Clears the folders and the shared mesh tables first, so that nothing of an earlier input mixes
// into this one, then reads the input as the project's stair file into those tables.
ZOV_FUZZ_TARGET(stair_mesh_file) {
    fuzz::ClearFolders();
    fuzz::ResetReaderStates();
    model::StairMesh = model::StairMeshTables{};
    const std::string path = model::Paths.ProjectBasePath + ".Stair";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    try {
        model::ReadStairMeshFile(path, 40, model::StairMesh);
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
