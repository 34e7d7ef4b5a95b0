// The retrofit building's second storey above the basement: three existing
// columns whose design forces take the failing branches of the storey's
// existing column capacity table. Column 6 of the storey carries design
// moments of 20 t·m in both directions (its capacity moment is exceeded:
// "Mr"), column 7 an axial force of 88 t in every design case (above Nmax =
// 0.6 x 160 x 900 / 1000 = 86.4 t of its 30 x 30 section: "N"), column 8
// both ("N,Mr"); the storey's moment sums then fall below their design sums
// ("<").

#include <cstdint>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VR = model::VerticalRebarRecord;

// The column record of member number `number`, 0 when there is none.
std::size_t ColumnOfNumber(std::int32_t number) {
    const model::ProjectModel& m = model::Model;
    for (int k = 1; k <= m.ColumnCount; ++k)
        if (m.ColumnTable[k].Number == number) return static_cast<std::size_t>(k);
    return 0;
}

void RaiseMoments(VR& r, float moment) {
    for (int g = 1; g <= 3; ++g) {
        r.Set(VR::CaseMajorMomentX(g), moment);
        r.Set(VR::CaseMajorMomentY(g), moment);
    }
}

void RaiseAxialForces(VR& r, float force) {
    for (int g = 1; g <= 3; ++g) {
        r.Set(VR::CaseAxialForceX(g), force);
        r.Set(VR::CaseAxialForceY(g), force);
    }
}

}  // namespace

void WriteRetrofitCapacityBranches(const DemoBuilding& b, const std::string& base) {
    const model::ProjectModel& m = model::Model;
    const int storey = b.basementStoreys + 2;
    if (storey > b.spec.storeys || m.ColumnDivisor <= 0) return;
    RecordPatch<VR> smx(base + ".SMX");
    const auto record = [&](int position) -> VR* {
        const std::size_t c = ColumnOfNumber(storey * m.ColumnDivisor + position);
        return c >= 1 && c <= smx.Count() ? &smx[c] : nullptr;
    };
    if (VR* r = record(6)) RaiseMoments(*r, 20.0f);
    if (VR* r = record(7)) RaiseAxialForces(*r, 88.0f);
    if (VR* r = record(8)) {
        RaiseMoments(*r, 20.0f);
        RaiseAxialForces(*r, 88.0f);
    }
    smx.Write();
}

}  // namespace demo
