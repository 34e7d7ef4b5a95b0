// The prestressed precast panel slab of BuildingSpec::panelSlab: the first
// slab of storey 1 built of hollow-core panels of the PANELTON catalogue
// (catalogue 3, its second entry, 20 cm deep and 120 cm wide) with a 5 cm
// topping, spanning in X. Its ".FLO" record gives the 5 m span a 25 cm
// support at the free X1 edge and a 40 cm beam towards the next slab at X2,
// 25 cm beams along the Y edges. The catalogue in the program folder holds
// four panels from 15 to 32 cm with real section values and a 10 cm one
// that no strand size makes sufficient for the span.

#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

int PanelSlab(const DemoBuilding& b) { return b.FloorIndex(1, 0, 0); }

}  // namespace

void AddPanelSlab(const DemoBuilding& b) {
    model::FloorEntry& e = model::Model.FloorTable[PanelSlab(b)];
    e.V2 = 20;     // panel height, cm
    e.V3 = 0.55f;  // panel 0.28, topping 0.12, covering 0.15 t/m²
    e.V4 = 0.2f;
    e.V5 = 1;      // spanning in X
    e.V7 = 20;
    e.V8 = 120;    // panel width, cm
    e.V13 = 5;     // 5 cm topping
    e.V25 = 2;     // catalogue slab
    e.V30 = 302;   // PANELTON, entry 2
}

void WritePanelSlabFiles(const DemoBuilding& b, const std::string& base, const std::string& programFolder) {
    using R = model::SlabResultRecord;
    RecordPatch<R> flo(base + ".FLO");
    const auto k = static_cast<std::size_t>(PanelSlab(b));
    if (k >= 1 && k <= flo.Count()) {
        R& r = flo[k];
        r.Set(R::EdgeHalfWidthX1Start, 0.125f);
        r.Set(R::EdgeValue(1), 0.125f);
        r.Set(R::EdgeValue(2), 0.20f);
        r.Set(R::EdgeHalfWidthX2End, 0.20f);
        r.Set(R::EdgeHalfWidthY1Start, 0.125f);
        r.Set(R::EdgeValue(3), 0.125f);
        r.Set(R::EdgeValue(4), 0.125f);
        r.Set(R::EdgeHalfWidthY2End, 0.125f);
        flo.Write();
    }
    if (programFolder.empty()) return;
    // Name, width, height (cm), weight (kg/m²), area (cm²), inertia (cm⁴),
    // centroid above the soffit (cm).
    WriteBytes(programFolder + "/PANELTON.pre",
               "PANELTON\r\n"
               "\"PT-15\",120,15,230,1150,30000,7.4\r\n"
               "\"PT-20\",120,20,280,1400,70000,9.9\r\n"
               "\"PT-25\",120,25,330,1700,130000,12.4\r\n"
               "\"PT-32\",120,32,400,2100,260000,15.9\r\n"
               "\"PT-10\",120,10,180,800,6000,4.9\r\n");
}

}  // namespace demo
