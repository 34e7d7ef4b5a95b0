// Members the printed nonlinear report's hinge tables treat apart, on top of
// the plastic-rotation assessment (BuildingSpec::nonlinearMembers, with the
// column variety's polygonal jacket and the panels' end columns):
//
//  - a material set of new concrete (C30, S420, set kind 2) for the jacket,
//    so that the column it encloses takes the jacket's hoop spacing of 1 cm
//    while the jacket itself, linked back to the old S220 column (kind 0),
//    takes 10 cm; neither takes the plain-bar strain increase (the jacketed
//    column by its jacket, the jacket by its S420 steel);
//  - the same set for one ordinary beam of the top storey and the last wall
//    panel: an S420 beam and panel beside the S220 members;
//  - hinge-length flags: the first end column of a panel held in X (bit
//    value 2), the second in both directions (8 and 4), the third in Y (1),
//    and a plain column flagged without a panel link, which keeps the
//    hinge lengths of its section;
//  - the second wall panel names the library's first ZUR product with no
//    layer (the name shows, the panel is not counted as wrapped);
//  - with 2: no column keeps a ZUR wrap (project text and ".SMX"), so the
//    wraps lie on the panels only.

#include <cstdint>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_polygon_columns.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// The hinge-length flags of the first three panel end columns.
constexpr std::uint8_t EndColumnFlags[] = {2, 8 | 4, 1};
constexpr std::uint8_t PlainColumnFlags = 2;

bool JacketPresent(const DemoBuilding& b) {
    return b.spec.columnVariety && !b.spec.polygonColumns && PolygonColumnsFit(b) && b.ColumnCount() >= 3;
}

bool PanelsOnly(const DemoBuilding& b) { return b.spec.nonlinearMembers == 2; }

}  // namespace

void AddNonlinearMembers(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    if (m.MaterialCount >= 10) return;
    const int set = ++m.MaterialCount;
    m.MaterialTable[set] = {300, 2, 320000, 0, 2, 2};
    if (JacketPresent(b)) {
        const int jacket = b.ColumnCount();
        m.ColumnTable[jacket].MaterialNumber = set;
        m.PolygonColumnTable[1].V3 = set;
    }
    const int beam = b.XBeam(b.spec.storeys, b.spec.baysX >= 2 ? 1 : 0, 0);
    if (beam >= 1 && beam <= m.BeamCount && b.beams[static_cast<std::size_t>(beam)].panel == 0)
        m.BeamTable[beam].MaterialNumber = set;
    if (b.WallCount() >= 1) {
        const int panelBeam = b.walls[static_cast<std::size_t>(b.WallCount())].beam;
        if (panelBeam >= 1 && panelBeam <= m.BeamCount) m.BeamTable[panelBeam].MaterialNumber = set;
    }
    if (PanelsOnly(b))
        for (int k = 1; k <= m.ColumnTotal; ++k) m.ColumnTable[k].PerformanceCode = 0;
}

void WriteNonlinearMembers(const DemoBuilding& b, const std::string& basePath) {
    {
        RecordPatch<VM> col(basePath + ".COL");
        const std::size_t columns = std::min(col.Count(), static_cast<std::size_t>(b.ColumnCount()));
        std::size_t flagged = 0;
        bool plain = false;
        for (std::size_t k = 1; k <= columns; ++k) {
            VM& r = col[k];
            if (r.Get(VM::LinkedMember) != 0 || r.Get(VM::WallDirection) != 0) continue;
            if (r.Get(VM::PanelLink) > 0 && flagged < std::size(EndColumnFlags)) {
                r.Set(VM::HingeLengthFlags, EndColumnFlags[flagged++]);
            } else if (r.Get(VM::PanelLink) == 0 && !plain && b.columns[k].storey == b.spec.storeys) {
                r.Set(VM::HingeLengthFlags, PlainColumnFlags);
                plain = true;
            }
        }
        col.Write();
    }
    {
        RecordPatch<VR> swx(basePath + ".SWX");
        if (swx.Count() >= 2) {
            swx[2].Set(VR::ZurProduct, std::uint8_t{1});
            swx[2].Set(VR::ZurLayers, std::uint8_t{0});
            swx.Write();
        }
    }
    if (PanelsOnly(b)) {
        RecordPatch<VR> smx(basePath + ".SMX");
        for (std::size_t k = 1; k <= smx.Count(); ++k) {
            smx[k].Set(VR::ZurProduct, std::uint8_t{0});
            smx[k].Set(VR::ZurLayers, std::uint8_t{0});
        }
        smx.Write();
    }
}

}  // namespace demo
