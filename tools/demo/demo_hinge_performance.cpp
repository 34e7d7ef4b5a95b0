// The nonlinear assessment by plastic rotations before its performance
// report has run (BuildingSpec::hingePerformance): the plastic-hinge results
// of the member checks stay, but ".SMX" record 1 holds no assessment, so the
// viewer's start-up runs the report and stores its level. With the members
// the hinge tables treat apart (BuildingSpec::nonlinearMembers) the second
// X beam of the second row of storey 2 carries push shears of 30 t (twice
// its shear resistance) in the second record set: it turns brittle.

#include <cmath>
#include <cstdint>
#include <string>

#include "model/results/records.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

constexpr float BrittlePushShear = 30;

}  // namespace

void WriteHingePerformance(const DemoBuilding& b, const std::string& base) {
    using VR = model::VerticalRebarRecord;
    using BR = model::BeamRecord;
    {
        RecordPatch<VR> smx(base + ".SMX");
        if (smx.Count() < 1) return;
        smx[1].Set(VR::BuildingValue, std::int32_t{0});
        smx.Write();
    }
    if (b.spec.nonlinearMembers == 0 || b.spec.storeys < 2) return;
    RecordPatch<BR> beams(base + ".BEA");
    const std::size_t n = beams.Count() / 2;
    const int beam = b.XBeam(2, 1, 1);
    if (beam < 1 || static_cast<std::size_t>(beam) > n) return;
    BR& pushed = beams[n + static_cast<std::size_t>(beam)];
    for (int c = 9; c <= 12; ++c) {
        pushed.Set(BR::LeftShear, c, std::copysign(BrittlePushShear, pushed.Get(BR::LeftShear, c)));
        pushed.Set(BR::RightShear, c, std::copysign(BrittlePushShear, pushed.Get(BR::RightShear, c)));
    }
    beams.Write();
}

}  // namespace demo
