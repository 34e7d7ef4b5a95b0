// The shell slabs of the shell result sheet (BuildingSpec::shellSheets): the
// first four slabs of the top storey as a dome rising 50 %, a cone rising
// 40 %, a vault curving across edges 1-2 rising 30 % and one curving across
// edges 2-3 rising 150 % (the rise where the viewer reads it and where the
// printed chapters read it), and the steel and bars the shell design stored
// for each in ".DMX".

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

struct ShellSlab {
    std::int16_t kind, rise;
    float asx, asy;
    std::int16_t dx, sx, dy, sy;
};
constexpr ShellSlab Shells[4] = {{3, 50, 3.35f, 4.2f, 10, 15, 12, 20},
                                 {4, 40, 2.5f, 3.0f, 8, 20, 10, 25},
                                 {5, 30, 4.71f, 5.65f, 12, 24, 12, 20},
                                 {6, 150, 2.0f, 2.4f, 8, 25, 8, 20}};

int FirstTopSlab(const DemoBuilding& b) { return (b.spec.storeys - 1) * b.floorsPerStorey + 1; }

}  // namespace

void AddShellSheetSlabs(const DemoBuilding& b) {
    const int first = FirstTopSlab(b);
    for (int i = 0; i < 4 && first + i <= b.FloorCount(); ++i) {
        model::FloorEntry& e = model::Model.FloorTable[first + i];
        e.V5 = Shells[i].kind;
        e.V8 = Shells[i].rise;
        e.V15 = Shells[i].rise;
    }
}

void WriteShellSheetDesigns(const DemoBuilding& b, const std::string& base) {
    RecordPatch<model::SlabDesignRecord> dmx(base + ".DMX");
    using D = model::SlabDesignRecord;
    const int first = FirstTopSlab(b);
    for (int i = 0; i < 4 && static_cast<std::size_t>(first + i) <= dmx.Count(); ++i) {
        D& d = dmx[static_cast<std::size_t>(first + i)];
        const ShellSlab& s = Shells[i];
        d.Set(D::AsxSpan, s.asx);
        d.Set(D::AsySpan, s.asy);
        d.Set(D::XStraightCode, s.dx);
        d.Set(D::XStraightSpacing, s.sx);
        d.Set(D::YStraightCode, s.dy);
        d.Set(D::YStraightSpacing, s.sy);
    }
    dmx.Write();
}

}  // namespace demo
