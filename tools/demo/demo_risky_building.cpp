// The existing building assessed under the risky-building rules
// (BuildingSpec::riskyBuilding; with the infill walls of infillWalls): the
// project's assessment bits and its wall-effect switch, a data level factor,
// two walls of the wall table on the first storey above the base (a framed
// brick wall with a window and a 4 cm partition), a glass partition on an
// inner beam, the report summary line of the shear-wall ratios that the
// risky-building report reads from ".DRP", the columns' and wall panels'
// heights, and on every storey columns that take the other branches of the
// limit check (a moment over its limit, classes B and C).

#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

int FreeWall() {
    int free = 1;
    while (free <= decltype(model::Model.WallTable)::Upper && model::Model.WallTable[free].V6 != 0) ++free;
    return free;
}

int FreeWindow() {
    int free = 1;
    while (free <= decltype(model::Model.OpeningTable)::Upper && model::Model.OpeningTable[free].V1 != 0) ++free;
    return free;
}

}  // namespace

void AddRiskyBuilding(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    m.OptionBits = 3;      // an existing building, assessed under the risky-building rules
    m.Setting6_8 = 4;      // the wall effect control on; the 135 degree hooks are there
    m.Setting7_7 = 0.9f;   // the building data level factor
    const int s = b.basementStoreys + 1;
    if (s > b.spec.storeys || b.spec.baysY < 2) return;
    const int height = static_cast<int>((b.storeys[static_cast<std::size_t>(s)].level -
                                         b.storeys[static_cast<std::size_t>(s) - 1].level) * 100) - 60;
    // A brick wall under the inner beam of the first bay along X, its top
    // within 60 cm of the storey's top, with a window 120 cm wide and 150 cm high
    // over a sill of 90 cm.
    const Beam& inner = b.beams[static_cast<std::size_t>(b.XBeam(s, 0, 1))];
    int wall = FreeWall();
    if (wall <= decltype(m.WallTable)::Upper) {
        model::WallEntry& w = m.WallTable[wall];
        w = model::WallEntry{};
        w.V1 = static_cast<uint8_t>(s - 1);
        w.V3 = 60;
        w.V4 = 15;
        w.V5 = static_cast<int16_t>(height + 10);
        w.V6 = static_cast<int16_t>(inner.lineAxis);
        w.V7 = static_cast<int16_t>(inner.startAxis);
        w.V8 = static_cast<int16_t>(inner.endAxis);
        const int free = FreeWindow();
        if (free <= decltype(m.OpeningTable)::Upper) m.OpeningTable[free] = {static_cast<int16_t>(wall), 0, 80, 120, 90, 150, 1};
    }
    // A 4 cm partition under the next inner beam: the storey holds it, the table leaves it out.
    const Beam& next = b.beams[static_cast<std::size_t>(b.XBeam(s, b.spec.baysX > 1 ? 1 : 0, 1))];
    wall = FreeWall();
    if (wall <= decltype(m.WallTable)::Upper) {
        model::WallEntry& w = m.WallTable[wall];
        w = model::WallEntry{};
        w.V1 = static_cast<uint8_t>(s - 1);
        w.V3 = 10;
        w.V4 = 4;
        w.V5 = static_cast<int16_t>(10000 + height);
        w.V6 = static_cast<int16_t>(next.lineAxis);
        w.V7 = static_cast<int16_t>(next.startAxis);
        w.V8 = static_cast<int16_t>(next.endAxis);
    }
    // A glass partition of 10 cm (listed as brick) on an inner beam along Y
    // of the base storey, standing in the storey above it.
    if (b.spec.baysX >= 2) {
        const int k = b.YBeam(s, 1, 0);
        if (k >= 1 && k <= decltype(m.BeamTable)::Upper) {
            model::BeamEntry& e = m.BeamTable[k];
            e.V17 = 2000 + 10;
            e.V18 = static_cast<int16_t>(10000 + height);
        }
    }
}

void WriteRiskyBuildingFiles(const DemoBuilding& b, const std::string& basePath) {
    // The report summary's line of the shear-wall base shear ratios.
    WriteBytes(basePath + ".DRP", std::string("Shear wall base shear ratio Csx=0.45  Csy=0.52\r\n"));
    using VM = model::VerticalMemberRecord;
    using VR = model::VerticalRebarRecord;
    // On every storey three columns that the limit check judges otherwise
    // than the rest: the second plan node's with ten times its earthquake
    // end moments and 5 t·m more (over its moment limit), the same for the
    // fourth node's on the first storey (which carries most of the storey's
    // shear, so that storey is risky), and the bars of the third and fourth
    // below.
    RecordPatch<VM> col(basePath + ".COL");
    for (int k = 1; k <= b.ColumnCount() && static_cast<std::size_t>(k) <= col.Count(); ++k) {
        const Column& c = b.columns[static_cast<std::size_t>(k)];
        VM& r = col[static_cast<std::size_t>(k)];
        if (c.node == 2 || (c.node == 4 && c.storey == 1)) {
            for (const rt::LoadCaseField& a : {VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY})
                for (int e = 9; e <= 12; ++e) r.Set(a, e, r.Get(a, e) * 10 + (e % 2 == 0 ? 5.0f : -5.0f));
        }
        if (c.node == 4) {
            // Earthquake shears that the balanced plastic shear is not capped below.
            for (const rt::LoadCaseField& a : {VM::ShearX, VM::ShearY})
                for (int e = 9; e <= 12; ++e) r.Set(a, e, 20.0f);
        }
    }
    col.Write();
    // The third node's columns: no confined end zones, so not ductile (class
    // B). The fourth's: heavy bars, thin sparse ties and no end zone, so that
    // their capacity shear passes their shear capacity (class C).
    RecordPatch<VR> bars(basePath + ".SMX");
    for (int k = 1; k <= b.ColumnCount() && static_cast<std::size_t>(k) <= bars.Count(); ++k) {
        const Column& c = b.columns[static_cast<std::size_t>(k)];
        VR& r = bars[static_cast<std::size_t>(k)];
        if (c.node == 3) r.Set(VR::TieSpacingConfined, std::int16_t{0});
        if (c.node == 4) {
            r.Set(VR::TieDiameter, std::int16_t{6});
            r.Set(VR::TieSpacing, std::int16_t{45});
            r.Set(VR::TieSpacingConfined, std::int16_t{0});
            r.Set(VR::MainBarCount, std::int16_t{5});
            r.Set(VR::MainBarDiameter, std::int16_t{26});
        }
    }
    bars.Write();
    // The wall panels' heights, over which the report takes their drift
    // ratios; the first panel of the first storey with twenty times its
    // earthquake shears and moments, and 400 t·m more of the latter: its
    // shear demand passes its capacity
    // (so the participation rule does not lift its moment limit), its moment
    // ratio passes its limit and it carries most of the storey's shear, so
    // that the first storey is risky.
    RecordPatch<VM> panels(basePath + ".SWL");
    bool raised = false;
    for (std::size_t k = 1; k <= panels.Count(); ++k) {
        VM& r = panels[k];
        const int s = r.Get(VM::BottomStorey) + 1;
        if (s >= 1 && s <= b.spec.storeys) r.Set(VM::Height, static_cast<float>(b.StoreyHeight(s)));
        if (s == 1 && !raised) {
            raised = true;
            for (const rt::LoadCaseField& a : {VM::ShearX, VM::ShearY})
                for (int e = 9; e <= 12; ++e) r.Set(a, e, r.Get(a, e) * 20);
            for (const rt::LoadCaseField& a : {VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY})
                for (int e = 9; e <= 12; ++e) r.Set(a, e, r.Get(a, e) * 20 + (e % 2 == 0 ? 400.0f : -400.0f));
        }
    }
    panels.Write();
}

}  // namespace demo
