#pragma once
// The largest building as an existing building with its capacity run, opened
// as the printing program has it before a linear assessment chapter.

#include "bench/largest_building.h"
#include "model/passes/seismic_pass.h"
#include "model/results/seismic_results.h"

namespace bench {

inline demo::BuildingSpec CapacityLargest() {
    demo::BuildingSpec spec = LargestBuilding;
    spec.existing = true;
    spec.capacityRun = true;
    return spec;
}

// The model filled, the result files of `project` open and its seismic
// results and diaphragm blocks read.
inline void OpenCapacityProject(const WrittenProject& project) {
    FillModel(CapacityLargest());
    OpenResultFilesOf(project.folder / "DEMO");
    model::ReadSeismicResults();
    model::DiaphragmBlockPass();
}

}  // namespace bench
