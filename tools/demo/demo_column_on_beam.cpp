// A column standing on a beam (BuildingSpec::columnOnBeam): the beam record
// of an inner X beam of the top storey (the second bay of the second line) names a column over its whole span
// (code 2), and the project's column-over-beam moment factor (option 2.5)
// is 1.3.

#include "model/results/records.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/demo_seismic_variants.h"
#include "tools/demo/record_patch.h"

namespace demo {

int ColumnOnBeamRow(const DemoBuilding& b) { return b.XBeam(b.spec.storeys, b.spec.baysX >= 2 ? 1 : 0, b.spec.baysY >= 2 ? 1 : 0); }

void WriteColumnOnBeam(const DemoBuilding& b, const std::string& basePath) {
    RecordPatch<model::BeamRecord> bea(basePath + ".BEA");
    const int row = ColumnOnBeamRow(b);
    if (static_cast<std::size_t>(row) > bea.Count()) return;
    bea[static_cast<std::size_t>(row)].Set(model::BeamRecord::ColumnOnBeam, std::int16_t{2});
    bea.Write();
    ReplaceOptionValues(basePath + ".OPS", {{2, 5, "1.3"}});
}

}  // namespace demo
