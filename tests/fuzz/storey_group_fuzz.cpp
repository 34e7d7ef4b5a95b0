// The storey groups "<base>.GRP" of the storey common reinforcement.

#include "fuzz/fuzz_support.h"
#include "platform/rt/filetable.h"
#include "model/project/working_folder.h"
#include "model/results/storey_group_file.h"

ZOV_FUZZ_TARGET(storey_group) {
    fuzz::ResetReaderStates();
    const std::string path = model::Paths.ProjectBasePath + ".GRP";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    model::StoreyGroupState state;
    state.Groups.assign(100, 0);
    for (std::size_t s = 1; s < state.Groups.size(); ++s) state.Groups[s] = static_cast<int>(s);
    // A group names a storey of the building (a higher one too); anything
    // else leaves the storey alone.
    if (model::ReadStoreyGroupFile(path, state)) {
        const int storeys = static_cast<int>(state.Groups.size()) - 1;
        for (std::size_t s = 1; s < state.Groups.size(); ++s)
            if (state.Groups[s] < 1 || state.Groups[s] > storeys) __builtin_trap();
    }
    rt::Files.CloseAll();
}
