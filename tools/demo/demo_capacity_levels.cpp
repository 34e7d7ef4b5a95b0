// An existing building whose capacity ratio run reaches the life-safety or
// the collapse-prevention performance level (BuildingSpec::capacityLevel,
// on top of capacityRun): the seismic end moments of the first X beams of
// the top storey are raised until their r lies in the advanced damage zone
// in both X cases, the rest of the building staying at minimum damage. One
// such beam of the storey's eight X beams (12.5 %, not above 30 %) gives
// life safety; three (37.5 %) give collapse prevention.

#include <cstddef>
#include <string>

#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using BR = model::BeamRecord;

// The factors on the X seismic end moments of the raised beams, in turn:
// each puts the beam's larger end r of an X case between its life-safety
// and collapse-prevention limits (the beams' capacities and vertical-load
// moments differ, so one factor would not).
constexpr float RaisedBeamSeismicFactors[] = {340.0f, 160.0f, 180.0f};

}  // namespace

int CapacityLevelRaisedBeams(int level) { return level == 3 ? 3 : level == 2 ? 1 : 0; }

void WriteCapacityLevels(const DemoBuilding& b, const std::string& basePath, int level) {
    const int top = static_cast<int>(b.storeys.size()) - 1;
    const int count = CapacityLevelRaisedBeams(level);
    int raised = 0;
    RecordPatch<BR> beams(basePath + ".BEA");
    for (int e = 1; e <= b.BeamCount() && raised < count && static_cast<std::size_t>(e) <= beams.Count(); ++e) {
        const Beam& bm = b.beams[static_cast<std::size_t>(e)];
        if (bm.storey != top || !bm.alongX || bm.panel != 0 || bm.startColumn == 0 || bm.endColumn == 0) continue;
        BR& r = beams[static_cast<std::size_t>(e)];
        for (const rt::LoadCaseField a : {BR::LeftMoment, BR::RightMoment})
            for (int c = 9; c <= 10; ++c) r.Set(a, c, r.Get(a, c) * RaisedBeamSeismicFactors[raised]);
        ++raised;
    }
    beams.Write();
}

}  // namespace demo
