// BuildingSpec::polygonMeshWeb: the L-shaped polygon wall of
// BuildingSpec::polygonWall takes a welded-mesh web in its ".SMX" record,
// "Q377/377d" of the demo's mesh library (two 6 mm wires each 15 cm; the
// library is written with BuildingSpec::rebarLibraries). Its bar lines stay
// as written: the four face lines of 176, 144, 125 and 176 cm (10, 6, 5 and
// 9 bars of 14 mm) and the two end-zone lines of the short leg (codes 102
// and 204, 4 bars each), so a take-off that lets the mesh stand for the
// long face lines weighs 8 bars of 14 mm and the mesh's wires over those
// four lines, and one that weighs every line 38 bars of 14 mm.

#include <cstdint>
#include <string>

#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_polygon_columns.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

constexpr std::int16_t PolygonWallMesh = 10008;

}  // namespace

void WritePolygonMeshWeb(const DemoBuilding& b, const std::string& base) {
    if (!b.spec.polygonColumns || !b.spec.polygonWall || !PolygonColumnsFit(b)) return;
    using VR = model::VerticalRebarRecord;
    // The polygon column is the building's last column.
    const auto wall = static_cast<std::size_t>(b.ColumnCount());
    RecordPatch<VR> smx(base + ".SMX");
    if (wall > smx.Count()) return;
    smx[wall].Set(VR::WebBarCode, PolygonWallMesh);
    smx.Write();
}

}  // namespace demo
