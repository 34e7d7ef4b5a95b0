// The cross-tie codes of BuildingSpec::strainTieCodes, for the tie legs of
// the strain report's column rows: the first five columns of the ".SMX"
// file (the first storey's front line) get the two-digit cross-tie code and
// the tie layout of one row each of the leg rule:
//
//  - column 1: code 21, layout 0 (with columnVariety the 25 x 200 wall-like
//    column: b < h, the units digit along x);
//  - column 2: code 21 (with columnVariety the hollow circular column: its
//    legs come from the extra legs alone);
//  - column 3: code 12, layout 2 (the units digit along x whatever the
//    sides);
//  - column 4: code 12, layout 1 (a square: the tens digit along x);
//  - column 5: code 12, layout 0 (a square: the code is not used).
//
// The extra legs are left as written.

#include <algorithm>
#include <cstdint>

#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

void WriteStrainTieCodes(const DemoBuilding& b, const std::string& basePath) {
    using VR = model::VerticalRebarRecord;
    struct Codes {
        std::int16_t code;
        std::uint8_t layout;
    };
    static constexpr Codes Rows[] = {{21, 0}, {21, 0}, {12, 2}, {12, 1}, {12, 0}};
    RecordPatch<VR> smx(basePath + ".SMX");
    const std::size_t count = std::min<std::size_t>({smx.Count(), static_cast<std::size_t>(b.ColumnCount()), std::size(Rows)});
    for (std::size_t k = 1; k <= count; ++k) {
        smx[k].Set(VR::TieLegCode, Rows[k - 1].code);
        smx[k].Set(VR::LayoutSide, Rows[k - 1].layout);
    }
    smx.Write();
}

}  // namespace demo
