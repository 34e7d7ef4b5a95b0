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
//    and a plain top-storey column flagged without a panel link, which keeps
//    the hinge lengths of its section;
//  - axial forces beyond the concrete's strength: a plain top-storey column
//    under the second push, whose rotation there takes its section past its
//    squash load (crushed: marked and listed for its axial capacity), a
//    plain ground-storey column under the first push, whose ZUR wrap keeps
//    it off the list though its rows are marked, and the column inside the
//    jacket under the first push, which the jacket keeps from crushing;
//  - push shears far beyond the shear strengths of a plain top-storey
//    column and of the third wall panel: both are brittle in shear (the
//    column listed with its check code and no axial flag, the panel listed
//    and counted for retrofitting);
//  - a structural steel set (steel class 7) for one top-storey column and
//    one top-storey beam, which the hinge tables leave out, and the
//    project's own materials (set 0) for another top-storey column and a
//    wall panel, which count as members to retrofit;
//  - the second wall panel names the library's first ZUR product with no
//    layer (the name shows, the panel is not counted as wrapped);
//  - with 2: no column keeps a ZUR wrap (project text and ".SMX"), so the
//    wraps lie on the panels only;
//  - with 3: every plastic rotation of the second record sets (".BEA",
//    ".COL", ".SW2") a twentieth of the assessment's, a building with light
//    damage;
//  - with 4: as 3, and the top-storey column is not pushed past its squash
//    load, so that no column leaves the first damage zone (slight damage).

#include <algorithm>
#include <cstdint>
#include <initializer_list>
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
// Push axial forces (t) past the concrete of a plain and of a wrapped column.
constexpr float CrushingForce = 1000, WrappedCrushingForce = 3000;
// A push shear (t) past a column's shear strength.
constexpr float BrittleShear = 100, BrittlePanelShear = 5000;
constexpr std::size_t BrittlePanel = 3;

bool JacketPresent(const DemoBuilding& b) {
    return b.spec.columnVariety && !b.spec.polygonColumns && PolygonColumnsFit(b) && b.ColumnCount() >= 3;
}

bool PanelsOnly(const DemoBuilding& b) { return b.spec.nonlinearMembers == 2; }
bool LightDamage(const DemoBuilding& b) { return b.spec.nonlinearMembers == 3 || b.spec.nonlinearMembers == 4; }
bool SlightDamage(const DemoBuilding& b) { return b.spec.nonlinearMembers == 4; }
constexpr float LightDamageShare = 1.0f / 20;

// The rotations of push d (elements 12 + d) of the groups of one record.
template <typename R>
void ScaleRotations(R& record, std::initializer_list<model::CaseArray> groups) {
    for (const model::CaseArray g : groups)
        for (int d = 1; d <= 4; ++d) record.Set(g, 12 + d, record.Get(g, 12 + d) * LightDamageShare);
}

bool PanelEnd(const DemoBuilding& b, int column) {
    for (int t = 1; t <= b.WallCount(); ++t) {
        const Beam& e = b.beams[static_cast<std::size_t>(b.walls[static_cast<std::size_t>(t)].beam)];
        if (e.startColumn == column || e.endColumn == column) return true;
    }
    return false;
}

// Plain columns of a storey (no panel end, not the jacket or the column it
// encloses, not the variety's wall-like and hollow columns), in order.
std::vector<int> PlainColumns(const DemoBuilding& b, int storey) {
    std::vector<int> plain;
    const int jacketed = JacketPresent(b) ? b.ColumnCount() - 1 : 0;
    for (int k = 1; k <= b.ColumnCount(); ++k) {
        if (b.columns[static_cast<std::size_t>(k)].storey != storey || PanelEnd(b, k)) continue;
        if (jacketed != 0 && k >= jacketed) continue;
        if (b.spec.columnVariety && k <= 2) continue;
        plain.push_back(k);
    }
    return plain;
}

// The top storey's plain columns by role.
enum TopRole { FlaggedColumn, CrushedColumn, SteelColumn, ProjectMaterialColumn, BrittleColumn };

int TopColumn(const DemoBuilding& b, TopRole role) {
    const std::vector<int> plain = PlainColumns(b, b.spec.storeys);
    return static_cast<std::size_t>(role) < plain.size() ? plain[static_cast<std::size_t>(role)] : 0;
}

}  // namespace

void AddNonlinearMembers(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    if (m.MaterialCount >= 9) return;
    const int jacketSet = ++m.MaterialCount;
    m.MaterialTable[jacketSet] = {300, 2, 320000, 0, 2, 2};
    const int steelSet = ++m.MaterialCount;
    m.MaterialTable[steelSet] = {250, 7, 2000000, 0, 0, 7};
    if (JacketPresent(b)) {
        const int jacket = b.ColumnCount();
        m.ColumnTable[jacket].MaterialNumber = jacketSet;
        m.PolygonColumnTable[1].V3 = jacketSet;
    }
    const int top = b.spec.storeys;
    const auto ordinary = [&](int beam) {
        return beam >= 1 && beam <= m.BeamCount && b.beams[static_cast<std::size_t>(beam)].panel == 0;
    };
    if (const int beam = b.XBeam(top, b.spec.baysX >= 2 ? 1 : 0, 0); ordinary(beam)) m.BeamTable[beam].MaterialNumber = jacketSet;
    if (const int beam = b.XBeam(top, 0, 1); b.spec.baysY >= 2 && ordinary(beam)) m.BeamTable[beam].MaterialNumber = steelSet;
    if (b.WallCount() >= 1) {
        const int panelBeam = b.walls[static_cast<std::size_t>(b.WallCount())].beam;
        if (panelBeam >= 1 && panelBeam <= m.BeamCount) m.BeamTable[panelBeam].MaterialNumber = jacketSet;
    }
    if (b.WallCount() >= 3) {
        const int panelBeam = b.walls[static_cast<std::size_t>(b.WallCount() - 1)].beam;
        if (panelBeam >= 1 && panelBeam <= m.BeamCount) m.BeamTable[panelBeam].MaterialNumber = 0;
    }
    if (const int k = TopColumn(b, SteelColumn); k > 0) m.ColumnTable[k].MaterialNumber = steelSet;
    if (const int k = TopColumn(b, ProjectMaterialColumn); k > 0) m.ColumnTable[k].MaterialNumber = 0;
    if (PanelsOnly(b))
        for (int k = 1; k <= m.ColumnTotal; ++k) m.ColumnTable[k].PerformanceCode = 0;
}

void WriteNonlinearMembers(const DemoBuilding& b, const std::string& basePath) {
    {
        RecordPatch<VM> col(basePath + ".COL");
        const std::size_t columns = static_cast<std::size_t>(b.ColumnCount());
        if (col.Count() >= 2 * columns) {
            std::size_t flagged = 0;
            for (std::size_t k = 1; k <= columns && flagged < std::size(EndColumnFlags); ++k) {
                VM& r = col[k];
                if (r.Get(VM::PanelLink) > 0 && r.Get(VM::LinkedMember) == 0 && r.Get(VM::WallDirection) == 0)
                    r.Set(VM::HingeLengthFlags, EndColumnFlags[flagged++]);
            }
            if (const int k = TopColumn(b, FlaggedColumn); k > 0) col[static_cast<std::size_t>(k)].Set(VM::HingeLengthFlags, PlainColumnFlags);
            // The push records follow the columns' own.
            // Element 8 + k of the axial group: push k.
            if (const int k = TopColumn(b, CrushedColumn); k > 0 && !SlightDamage(b))
                col[static_cast<std::size_t>(k) + columns].Set(VM::AxialForce, 10, CrushingForce);
            if (const std::vector<int> ground = PlainColumns(b, 1); !ground.empty())
                col[static_cast<std::size_t>(ground.front()) + columns].Set(VM::AxialForce, 9, WrappedCrushingForce);
            if (JacketPresent(b)) col[columns - 1 + columns].Set(VM::AxialForce, 9, CrushingForce);
            if (const int k = TopColumn(b, BrittleColumn); k > 0)
                col[static_cast<std::size_t>(k) + columns].Set(VM::ShearX, 10, BrittleShear);
            if (LightDamage(b))
                for (std::size_t k = columns + 1; k <= 2 * columns; ++k)
                    ScaleRotations(col[k], {VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY});
            col.Write();
        }
    }
    {
        RecordPatch<VR> swx(basePath + ".SWX");
        if (swx.Count() >= 2) {
            swx[2].Set(VR::ZurProduct, std::uint8_t{1});
            swx[2].Set(VR::ZurLayers, std::uint8_t{0});
            swx.Write();
        }
    }
    {
        RecordPatch<VM> pushes(basePath + ".SW2");
        if (pushes.Count() >= BrittlePanel) {
            pushes[BrittlePanel].Set(VM::ShearX, 10, BrittlePanelShear);
            pushes.Write();
        }
    }
    if (LightDamage(b)) {
        RecordPatch<model::BeamRecord> beams(basePath + ".BEA");
        for (std::size_t k = beams.Count() / 2 + 1; k <= beams.Count(); ++k)
            ScaleRotations(beams[k], {model::BeamRecord::LeftMoment, model::BeamRecord::RightMoment});
        beams.Write();
        RecordPatch<VM> panels(basePath + ".SW2");
        for (std::size_t k = 1; k <= panels.Count(); ++k)
            ScaleRotations(panels[k], {VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY});
        if (panels.Count() > 0) panels.Write();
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
