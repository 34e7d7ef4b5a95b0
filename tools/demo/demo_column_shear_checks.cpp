// The columns of BuildingSpec::columnShearChecks: the first column carries
// earthquake shears its ties and work joint cannot take, the second has no
// tie data and an axial load above 0.2 Ac fck, the third ties so close that
// its shear strength reaches the section's upper limit and a tension force
// in its gravity cases.

#include <algorithm>

#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

void WriteColumnShearChecks(const DemoBuilding& b, const std::string& base) {
    using VR = model::VerticalRebarRecord;
    using VM = model::VerticalMemberRecord;
    RecordPatch<VR> smx(base + ".SMX");
    RecordPatch<VM> col(base + ".COL");
    const std::size_t count = std::min<std::size_t>({smx.Count(), col.Count(), static_cast<std::size_t>(b.ColumnCount())});
    // The first three ordinary 30 cm columns (no wall mark, no panel), after
    // the first two, which the column variety makes a wall and a hollow circle.
    std::size_t pick[4] = {0, 0, 0, 0};
    int found = 0;
    for (std::size_t k = 3; k <= count && found < 3; ++k)
        if (col[k].Get(VM::WallDirection) == 0 && col[k].Get(VM::PanelLink) == 0 && b.columns[k].size == 30) pick[++found] = k;
    if (found < 3) return;
    // 1: earthquake shears of 100 and 95 t in both directions.
    for (int k = 9; k <= 12; ++k) {
        col[pick[1]].Set(VM::ShearX, k, k % 2 == 0 ? -100.0f : 100.0f);
        col[pick[1]].Set(VM::ShearY, k, k % 2 == 0 ? -95.0f : 95.0f);
    }
    // 2: no tie data; a design axial force of 60 t.
    smx[pick[2]].Set(VR::TieDiameter, std::int16_t{0});
    smx[pick[2]].Set(VR::TieSpacing, std::int16_t{0});
    smx[pick[2]].Set(VR::TieSpacingConfined, std::int16_t{0});
    smx[pick[2]].Set(VR::CaseAxialForceX(2), -60.0f);
    // 3: 16 mm ties at 5 cm; the gravity cases pull.
    smx[pick[3]].Set(VR::TieDiameter, std::int16_t{16});
    smx[pick[3]].Set(VR::TieSpacingConfined, std::int16_t{5});
    col[pick[3]].Set(VM::AxialForce, 1, -12.0f);
    col[pick[3]].Set(VM::AxialForce, 2, -4.0f);
    smx.Write();
    col.Write();
}

}  // namespace demo
