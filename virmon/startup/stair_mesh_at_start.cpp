/*
 * Loads the stair mesh before the slab groups are taken from it, and skips both steps when either
 * check fails.
 */
#include "virmon/startup/stair_mesh_at_start.h"

#include "model/results/result_files.h"
#include "virmon/design/slab_groups.h"
#include "virmon/fea/fea_services.h"

namespace virmon {

void ReadStairMeshAtStart() {
    using model::ResultFiles;
    if (ResultFiles.FeaResultsFlag != 0) return;
    if (!model::ProjectFileExists(".Stair")) return;
    ReadStairMesh();
    TakeStairMeshGroups();
}

}  // namespace virmon
