// The strong-column branches of BuildingSpec::strongColumnChecks: the columns
// of the first storey above the seismic base carry 30 t of dead and 10 t of
// live load and a design axial force of 40 t (0.18 Ac fck on the 30 cm
// columns, above the 0.10 below which a joint is exempt), and the X beams at their top joints three times their bars, so
// that every joint of that storey fails in X (1.2 Mk above Mc) and holds in
// Y: the storey's share of passing columns falls below 0.70.

#include <algorithm>

#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

void WriteStrongColumnChecks(const DemoBuilding& b, const std::string& base) {
    using VR = model::VerticalRebarRecord;
    using KR = model::BeamRebarRecord;
    const int storey = b.basementStoreys + 1;
    if (storey >= b.spec.storeys) return;  // no column above the joints
    using VM = model::VerticalMemberRecord;
    RecordPatch<VR> smx(base + ".SMX");
    RecordPatch<VM> col(base + ".COL");
    RecordPatch<KR> kmx(base + ".KMX");
    for (int node = 1; node <= b.nodesPerStorey; ++node) {
        const std::size_t c = static_cast<std::size_t>(b.ColumnIndex(storey, node));
        if (c > smx.Count() || c > col.Count()) continue;
        col[c].Set(VM::AxialForce, 1, 30.0f);
        col[c].Set(VM::AxialForce, 2, 10.0f);
        col[c].Set(VM::ShearX, 9, 5.0f);
        col[c].Set(VM::ShearX, 10, -5.0f);
        smx[c].Set(VR::CaseAxialForceX(2), -40.0f);
        smx[c].Set(VR::CaseAxialForceY(2), -40.0f);
    }
    constexpr model::I16 counts[] = {KR::TopHangerCount,     KR::BottomStraightCount,   KR::StartExtraTopCount,
                                     KR::StartExtraBottomCount, KR::EndExtraTopCount, KR::EndExtraBottomCount};
    for (int j = 0; j <= b.spec.baysY; ++j)
        for (int i = 0; i < b.spec.baysX; ++i) {
            const std::size_t k = static_cast<std::size_t>(b.XBeam(storey, i, j));
            if (k > kmx.Count()) continue;
            for (const model::I16 f : counts) kmx[k].Set(f, static_cast<std::int16_t>(3 * kmx[k].Get(f)));
        }
    smx.Write();
    col.Write();
    kmx.Write();
}

}  // namespace demo
