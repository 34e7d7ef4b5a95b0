// The member designs of BuildingSpec::wallEffectDesign took the infill
// walls' effect: the design flags word of ".SMX" record 1 holds 1. Some
// members' wall-effect cases are raised above what the frame share gives:
// the start shear of the first ordinary beam grows with the walls, that of
// the second equals its largest seismic value, the first panel beam's grows
// but it counts as a wall, and the X shear of column 1 grows.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "model/results/records.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

template <class R>
float LargestSeismic(const R& r, const model::CaseArray& a) {
    float m = 0;
    for (int c = 9; c <= 12; ++c) m = std::max(m, std::fabs(r.Get(a, c)));
    return m;
}

}  // namespace

void WriteWallEffectDesignFlag(const std::string& basePath) {
    using VR = model::VerticalRebarRecord;
    RecordPatch<VR> smx(basePath + ".SMX");
    if (smx.Count() < 1) return;
    smx[1].Set(VR::BuildingValue, std::int32_t{1});
    smx.Write();
    using BR = model::BeamRecord;
    RecordPatch<BR> bea(basePath + ".BEA");
    int ordinary = 0, panels = 0;
    for (std::size_t k = 1; k <= bea.Count() && (ordinary < 2 || panels < 1); ++k) {
        BR& r = bea[k];
        const bool panel = r.Get(BR::PanelRecord) > 0;
        if (panel ? panels++ >= 1 : ordinary++ >= 2) continue;
        const float m = LargestSeismic(r, BR::LeftShear);
        r.Set(BR::LeftShear, 19, !panel && ordinary == 2 ? -m : 1.2f * m + 0.5f);
    }
    bea.Write();
    using VM = model::VerticalMemberRecord;
    RecordPatch<VM> col(basePath + ".COL");
    if (col.Count() >= 1) {
        VM& r = col[1];
        r.Set(VM::ShearX, 18, 1.3f * LargestSeismic(r, VM::ShearX) + 0.5f);
        col.Write();
    }
}

}  // namespace demo
