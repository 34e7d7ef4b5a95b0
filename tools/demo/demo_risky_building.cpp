// The existing building assessed under the risky-building rules
// (BuildingSpec::riskyBuilding; with the infill walls of infillWalls): the
// project's assessment bits and its wall-effect switch, a data level factor,
// two walls of the wall table on the first storey above the base (a framed
// brick wall with a window and a 4 cm partition), a glass partition on an
// inner beam, the report summary line of the shear-wall ratios that the
// risky-building report reads from ".DRP" and the columns' heights.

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
    // within 60 cm of the storey's top, with a window 120 cm wide and 150 cm high.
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
        if (free <= decltype(m.OpeningTable)::Upper) m.OpeningTable[free] = {static_cast<int16_t>(wall), 0, 80, 120, 90, 240, 1};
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
    // The columns' heights, over which the report takes their drift ratios.
    using VM = model::VerticalMemberRecord;
    RecordPatch<VM> col(basePath + ".COL");
    for (int k = 1; k <= b.ColumnCount() && static_cast<std::size_t>(k) <= col.Count(); ++k) {
        const int s = b.columns[static_cast<std::size_t>(k)].storey;
        col[static_cast<std::size_t>(k)].Set(VM::Height, static_cast<float>(b.storeys[static_cast<std::size_t>(s)].level -
                                                                          b.storeys[static_cast<std::size_t>(s) - 1].level));
    }
    col.Write();
}

}  // namespace demo
