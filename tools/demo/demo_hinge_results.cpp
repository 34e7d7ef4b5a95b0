// The plastic hinges of a pushover run (BuildingSpec::hingeResults), as the
// printed hinge list reads them from ".BEA" and ".COL". The beams take
// turns: both ends hinged (end i at 1.2 to 2.0 times the force parameter,
// end j 0.3 later), end i only (1.2), end j only (1.4; its key equals the
// one before) and none; the columns of storey 1 hinge at their bottoms,
// every other one about both axes, the others about x only.

#include <cstdint>
#include <string>

#include "model/results/hinge_result_fields.h"
#include "model/results/records.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

void WriteHingeResults(const DemoBuilding& b, const std::string& base) {
    using model::BeamRecord;
    using model::VerticalMemberRecord;
    namespace H = model::HingeResults;
    RecordPatch<BeamRecord> beams(base + ".BEA");
    for (int k = 1; k <= b.BeamCount() && static_cast<std::size_t>(k) <= beams.Count(); ++k) {
        BeamRecord& r = beams[static_cast<std::size_t>(k)];
        std::int16_t p1 = 0, p2 = 0, v1 = 10000, v2 = 10000;
        switch (k % 4) {
            case 1:
                p1 = static_cast<std::int16_t>(120 + 20 * (k % 5));
                p2 = static_cast<std::int16_t>(p1 + 30);
                v1 = 3500;
                v2 = 4200;
                break;
            case 2:
                p1 = 120;
                v1 = 2750;
                break;
            case 3:
                p2 = 140;
                v2 = 3125;
                break;
            default:
                break;
        }
        r.Set(H::BeamLoadParameter1, p1);
        r.Set(H::BeamLoadParameter2, p2);
        r.Set(H::BeamStiffnessRatio1, v1);
        r.Set(H::BeamStiffnessRatio2, v2);
        r.Set(H::BeamYieldMomentTop1, static_cast<float>(10 + 0.5 * k));
        r.Set(H::BeamYieldMomentBottom1, static_cast<float>(6 + 0.25 * k));
        r.Set(H::BeamYieldMomentTop2, static_cast<float>(11 + 0.5 * k));
        r.Set(H::BeamYieldMomentBottom2, static_cast<float>(7 + 0.25 * k));
    }
    beams.Write();
    RecordPatch<VerticalMemberRecord> columns(base + ".COL");
    for (int k = 1; k <= b.ColumnCount() && static_cast<std::size_t>(k) <= columns.Count(); ++k) {
        VerticalMemberRecord& r = columns[static_cast<std::size_t>(k)];
        for (int e = 1; e <= 4; ++e) r.Set(VerticalMemberRecord::EndHinge(e), std::int16_t{10000});
        if (b.columns[static_cast<std::size_t>(k)].storey != 1) continue;
        r.Set(H::ColumnLoadParameterXBottom, static_cast<std::int16_t>(150 + 10 * k));
        r.Set(VerticalMemberRecord::EndHinge(3), std::int16_t{4500});
        if (k % 2 == 0) {
            r.Set(H::ColumnLoadParameterYBottom, static_cast<std::int16_t>(130 + 10 * k));
            r.Set(VerticalMemberRecord::EndHinge(4), std::int16_t{5000});
        }
    }
    columns.Write();
}

}  // namespace demo
