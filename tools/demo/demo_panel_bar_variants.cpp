// Wall panels whose bars take the less common branches of the panel section
// (BuildingSpec::panelBarVariants): the first panel's web is a welded mesh,
// "Q377/377d" of the demo's mesh library (two 6 mm wires each 150 mm; the
// library is written with BuildingSpec::rebarLibraries), in place of its
// 10 mm web bars; the second panel's end zones hold 5 bars of 16 mm, an odd
// count, in place of 6.

#include <cstdint>

#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

constexpr std::int16_t MeshWeb = 10008;
constexpr std::int16_t OddEndBars = 5;

}  // namespace

void WritePanelBarVariants(const DemoBuilding& b, const std::string& basePath) {
    using VR = model::VerticalRebarRecord;
    if (b.WallCount() < 2) return;
    RecordPatch<VR> swx(basePath + ".SWX");
    if (swx.Count() < 2) return;
    swx[1].Set(VR::WebBarCode, MeshWeb);
    swx[2].Set(VR::MainBarCount, OddEndBars);
    swx.Write();
}

}  // namespace demo
