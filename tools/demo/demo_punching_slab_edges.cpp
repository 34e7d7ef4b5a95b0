// Eccentric supports of the flat-slab storey's front left slab (BuildingSpec::
// punchingSlabEdges, on top of flatSlabPunching): its ".FLO" record gives
// the left edge, on the slab beam of the left line, an outer width of
// 0.70 m against an inner allowance of 0.30 m, and the front edge, on the
// deep first front beam set flush with the building's front, an outer
// width of 0.25 m against an inner allowance of 0.05 m; the two edges with
// a neighbour slab keep a centred 0.50 m.

#include <cstdint>

#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

void WritePunchingSlabEdges(const DemoBuilding& b, const std::string& basePath) {
    using F = model::SlabResultRecord;
    if (!b.spec.punchingSlabEdges || b.spec.storeys < 1) return;
    RecordPatch<F> flo(basePath + ".FLO");
    const auto slab = static_cast<std::size_t>(b.FloorIndex(b.spec.storeys, 0, 0));
    if (slab < 1 || slab > flo.Count()) return;
    // Edge k = 1..4: the support's outer width and the slab's inner allowance (m).
    const float outer[4] = {0.70f, 0.50f, 0.25f, 0.50f};
    const float inner[4] = {0.30f, 0.50f, 0.05f, 0.50f};
    for (int k = 1; k <= 4; ++k) {
        flo[slab].Set(F::EdgeOuterWidth(k), outer[k - 1]);
        flo[slab].Set(F::EdgeValue(k), inner[k - 1]);
    }
    flo.Write();
}

}  // namespace demo
