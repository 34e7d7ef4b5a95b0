// The column of the lap-zone tie variant (BuildingSpec::lapZoneTies): its
// ".SMX" record gets the bars and the shear demand of
// tools/demo/demo_lap_zone_ties.h, its first side governing the layout.

#include "tools/demo/demo_lap_zone_ties.h"

#include "model/results/records.h"
#include "tools/demo/record_patch.h"

namespace demo {

void WriteLapZoneTieColumn(const DemoBuilding& b, const std::string& basePath) {
    if (!b.spec.lapZoneTies || b.ColumnCount() < LapZoneTieColumn) return;
    using VR = model::VerticalRebarRecord;
    RecordPatch<VR> smx(basePath + ".SMX");
    VR& r = smx[LapZoneTieColumn];
    r.Set(VR::MainBarCount, static_cast<std::int16_t>(LapZoneTieMainBars));
    r.Set(VR::WebBarCount, static_cast<std::int16_t>(LapZoneTieWebBars));
    r.Set(VR::MainBarDiameter, static_cast<std::int16_t>(LapZoneTieBarDiameter));
    r.Set(VR::WebBarCode, static_cast<std::int16_t>(LapZoneTieBarDiameter));
    r.Set(VR::LayoutSide, static_cast<std::uint8_t>(1));
    r.Set(VR::ShearSteelArea, LapZoneTieShearDemand);
    r.Set(VR::TieSpacing, static_cast<std::int16_t>(LapZoneTieSpacing));
    r.Set(VR::TieSpacingConfined, static_cast<std::int16_t>(LapZoneTieSpacingConfined));
    r.Set(VR::TieDiameter, static_cast<std::int16_t>(LapZoneTieDiameter));
    smx.Write();
}

}  // namespace demo
