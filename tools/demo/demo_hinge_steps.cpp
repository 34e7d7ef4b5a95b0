// The plastic-hinge formation steps of a nonlinear run (BuildingSpec::
// hingeSteps): every beam end hinges at a step that grows with its storey
// (end 1 at 2 x storey, end 2 one step later), and the columns of storey 1
// hinge at their bottoms at steps 1 (X) and 2 (Y), as the displaced-shape
// hinge display reads them from ".BEA" and ".COL".

#include <cstdint>
#include <string>

#include "model/results/records.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

void WriteHingeSteps(const DemoBuilding& b, const std::string& base) {
    using model::BeamRecord;
    using model::VerticalMemberRecord;
    RecordPatch<BeamRecord> beams(base + ".BEA");
    for (int k = 1; k <= b.BeamCount() && static_cast<std::size_t>(k) <= beams.Count(); ++k) {
        const int storey = b.beams[static_cast<std::size_t>(k)].storey;
        beams[static_cast<std::size_t>(k)].Set(BeamRecord::HingeStepA, static_cast<std::int16_t>(2 * storey));
        beams[static_cast<std::size_t>(k)].Set(BeamRecord::HingeStepB, static_cast<std::int16_t>(2 * storey + 1));
    }
    beams.Write();
    RecordPatch<VerticalMemberRecord> columns(base + ".COL");
    for (int k = 1; k <= b.ColumnCount() && static_cast<std::size_t>(k) <= columns.Count(); ++k) {
        if (b.columns[static_cast<std::size_t>(k)].storey != 1) continue;
        columns[static_cast<std::size_t>(k)].Set(VerticalMemberRecord::HingeStep(3), std::int16_t{1});
        columns[static_cast<std::size_t>(k)].Set(VerticalMemberRecord::HingeStep(4), std::int16_t{2});
    }
    columns.Write();
}

}  // namespace demo
