// The column ties of BuildingSpec::columnTies: web bars on the two faces
// without main bars, inner hoops (columns of 50 cm and up, one hoop each
// way) or a diamond tie (40 and 45 cm), the governing side of the square
// sections, the cross-tie counts of the four faces and, on every other
// column, the confinement demand of ".COL"; the options' column cover and
// cross-tie leg spacing.

#include <algorithm>

#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_seismic_variants.h"
#include "tools/demo/record_patch.h"

namespace demo {

void WriteColumnTies(const DemoBuilding& b, const std::string& base) {
    using VR = model::VerticalRebarRecord;
    using VM = model::VerticalMemberRecord;
    RecordPatch<VR> smx(base + ".SMX");
    RecordPatch<VM> col(base + ".COL");
    const std::size_t count = std::min<std::size_t>({smx.Count(), col.Count(), static_cast<std::size_t>(b.ColumnCount())});
    for (std::size_t k = 1; k <= count; ++k) {
        VR& r = smx[k];
        const int size = b.columns[k].size;
        const int n = r.Get(VR::MainBarCount);
        const int web = std::max(n - 2, 0);
        r.Set(VR::WebBarCount, static_cast<std::int16_t>(web));
        r.Set(VR::WebBarCode, r.Get(VR::MainBarDiameter));
        r.Set(VR::LayoutSide, std::uint8_t{1});
        const int pattern = size >= 50 ? 2 : size >= 40 ? 3 : 0;
        r.Set(VR::TiePattern, static_cast<std::int16_t>(pattern));
        r.Set(VR::TieLegCode, static_cast<std::int16_t>(pattern == 2 ? 11 : pattern == 3 ? 1 : 0));
        // Bars between the hoop corners that a cross-tie holds.
        const int free = std::max(web - 2 * (pattern == 2 ? 1 : 0), 0);
        r.Set(VR::ExtraLegsX, static_cast<std::int16_t>((free + 1) / 2));
        r.Set(VR::ExtraLegsY, static_cast<std::int16_t>((free + 1) / 2));
        col[k].Set(VM::TieAreaDemand, k % 2 == 0 ? 0.004f : 0.0f);
    }
    smx.Write();
    col.Write();
    // The cover (12.1, to the bar centres) and the cross-tie leg spacing in
    // tie diameters (12.8) the ties are laid out with.
    ReplaceOptionValues(base + ".OPS", {{12, 1, "3"}, {12, 8, "25"}});
}

}  // namespace demo
