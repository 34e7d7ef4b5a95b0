// The precast panel groups of BuildingSpec::precastPanels, beside the panel
// slab of storey 1 (BuildingSpec::panelSlab): the second slab of its row is
// the same panel, load, span and topping, so it joins the first slab's
// group; the third is built of the 10 cm PT-10 panel of the catalogue
// under a live load of 0.5 t/m², which no strand kind makes sufficient over
// 5 m, so its group is printed with the failure marks of the largest kind.

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

int PanelSlab(const DemoBuilding& b, int i) { return b.FloorIndex(1, i, 0); }

}  // namespace

void AddPrecastPanelGroups(const DemoBuilding& b) {
    auto& floors = model::Model.FloorTable;
    const model::FloorEntry& first = floors[PanelSlab(b, 0)];
    for (int i : {1, 2}) {
        model::FloorEntry& e = floors[PanelSlab(b, i)];
        e.V2 = i == 1 ? first.V2 : 10;
        e.V3 = first.V3;
        e.V4 = i == 1 ? first.V4 : 0.5f;  // the thin panel under a heavier live load
        e.V5 = first.V5;
        e.V7 = first.V7;
        e.V8 = first.V8;
        e.V13 = first.V13;
        e.V25 = first.V25;
        e.V30 = i == 1 ? first.V30 : 305;  // PANELTON, entry 5: PT-10
    }
}

void WritePrecastPanelGroupFiles(const DemoBuilding& b, const std::string& basePath) {
    using R = model::SlabResultRecord;
    RecordPatch<R> flo(basePath + ".FLO");
    const auto k0 = static_cast<std::size_t>(PanelSlab(b, 0));
    if (k0 < 1 || k0 > flo.Count()) return;
    // The same supports as the first panel slab: beams of 40 cm between the
    // slabs of the row, 25 cm along the Y edges.
    for (int i : {1, 2}) {
        const auto k = static_cast<std::size_t>(PanelSlab(b, i));
        if (k < 1 || k > flo.Count()) continue;
        R& r = flo[k];
        r.Set(R::EdgeHalfWidthX1Start, 0.20f);
        r.Set(R::EdgeValue(1), 0.20f);
        r.Set(R::EdgeValue(2), 0.20f);
        r.Set(R::EdgeHalfWidthX2End, 0.20f);
        r.Set(R::EdgeHalfWidthY1Start, 0.125f);
        r.Set(R::EdgeValue(3), 0.125f);
        r.Set(R::EdgeValue(4), 0.125f);
        r.Set(R::EdgeHalfWidthY2End, 0.125f);
        r.Set(R::SpanX, flo[k0].Get(R::SpanX));
        r.Set(R::SpanY, flo[k0].Get(R::SpanY));
    }
    flo.Write();
}

}  // namespace demo
