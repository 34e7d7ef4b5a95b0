// A slab on the ground (BuildingSpec::groundSlab): a 15 cm slab of storey 0
// (member number 1) over the first bay of the plan, between the first two
// axes of each family, with a live load of 0.5 t/m2. It is appended after
// the floors of the building, with an empty ".FLO" record to keep that file
// in step.

#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

void AddGroundSlab(const DemoBuilding& b) {
    if (b.spec.baysX < 1 || b.spec.baysY < 1) return;
    model::ProjectModel& m = model::Model;
    const int row = m.FloorCount + 1;
    model::FloorEntry& e = m.FloorTable[row];
    e = model::FloorEntry{};
    e.Number = 1;  // storey 0
    e.V2 = 15;     // cm
    e.V3 = 0.375f;
    e.V4 = 0.5f;
    e.V9 = 1001;
    e.V10 = 1002;
    e.V11 = 2001;
    e.V12 = 2002;
    e.DiaphragmNumber = 1;
    e.DiaphragmCopy = 1;
    m.FloorCount = row;
}

void WriteGroundSlabFiles(const DemoBuilding& b, const std::string& basePath) {
    if (b.spec.baysX < 1 || b.spec.baysY < 1) return;
    RecordPatch<model::SlabResultRecord> flo(basePath + ".FLO");
    while (static_cast<int>(flo.Count()) < model::Model.FloorCount) flo.Append(model::SlabResultRecord{});
    flo.Write();
}

}  // namespace demo
