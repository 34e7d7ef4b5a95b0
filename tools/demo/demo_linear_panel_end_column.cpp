// A panel's end column that fails its shear test in the linear assessment
// (BuildingSpec::linearSteelColumns, with the linear schedules): the
// existing column at the inner end of the ground storey's front shear wall
// is the end zone of that wall panel (".COL" names its ".SWL" record) and
// counts as no wall. A high window of 60 cm under the panel's beam, 50 cm
// from the column, leaves it free over the window's height alone: a short
// column. The survey (".MED") found it heavily reinforced with light ties
// far apart: 3 ø22 on each face and ø6 ties at 30 cm, two legs each way,
// 10 % corrosion. Its earthquake shear in X is 2 t in both cases, with the
// end moments that go with it over the storey. Its end
// capacities over so short a free length exceed its shear capacity, as does
// its earthquake demand.

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VM = model::VerticalMemberRecord;
using model::MedRecord;

constexpr double SeismicShearX = 2.0;  // t
// The window in the panel (cm): its start from the panel beam's start, its
// width, sill and height; it ends 50 cm short of the column's axis.
constexpr std::int16_t WindowStart = 250, WindowWidth = 200, WindowSill = 190, WindowHeight = 60;
// The survey's column record: bar diameter and bars a face, no web bars,
// 10 x tie-leg code + layout side, tie diameter, 100 x corrosion + spacing;
// its part the second (confined zones') spacing.
constexpr std::int16_t SurveyedBars[7] = {22, 3, 0, 0, 10, 6, 10 * 100 + 30};
constexpr std::int16_t SurveyedPart = 30;

// The column of node 2 (the front line's second) of the second storey, and
// the shear wall panel on the front line's first bay, whose beam ends there.
int PanelEndColumn(const DemoBuilding& b) { return b.ColumnIndex(2, b.NodeIndex(1, 0)); }
int PanelBeside(const DemoBuilding& b) {
    const int beam = b.XBeam(2, 0, 0);
    const Beam& e = b.beams.at(static_cast<std::size_t>(beam));
    return e.endColumn == PanelEndColumn(b) ? e.panel : 0;
}
bool Taken(const DemoBuilding& b) {
    const int c = PanelEndColumn(b);
    return b.spec.shearWalls && b.spec.storeys >= 2 && c <= b.ColumnCount() && PanelBeside(b) > 0 && ExistingColumn(b, c);
}

}  // namespace

void AddLinearPanelEndWindow(const DemoBuilding& b) {
    if (!Taken(b)) return;
    model::ProjectModel& m = model::Model;
    int free = 1;
    while (free <= 20000 && m.OpeningTable[free].V1 != 0) ++free;
    if (free > 20000) return;
    // Kind 2: an opening in a wall panel, keyed by the panel's beam.
    m.OpeningTable[free] = {static_cast<std::int16_t>(b.XBeam(2, 0, 0)), 2, WindowStart, WindowWidth, WindowSill, WindowHeight, 1};
}

void WriteLinearPanelEndColumn(const DemoBuilding& b, const std::string& basePath) {
    if (!Taken(b)) return;
    const int c = PanelEndColumn(b);
    RecordPatch<VM> columns(basePath + ".COL");
    const std::size_t n = static_cast<std::size_t>(c);
    if (columns.Count() < n || columns[n].Get(VM::WallDirection) != 0) return;
    columns[n].Set(VM::PanelLink, static_cast<std::int16_t>(PanelBeside(b)));
    // The end moments go with the shear over the storey, as the analysis
    // gives them to every column.
    const double h = b.StoreyHeight(2);
    for (int k = 9; k <= 10; ++k) {
        columns[n].Set(VM::ShearX, k, static_cast<float>(SeismicShearX));
        columns[n].Set(VM::BottomMomentX, k, static_cast<float>(SeismicShearX * h / 2));
        columns[n].Set(VM::TopMomentX, k, static_cast<float>(-SeismicShearX * h / 2));
    }
    columns.Write();
    RecordPatch<MedRecord> med(basePath + ".MED");
    for (std::size_t r = 1; r <= med.Count(); ++r) {
        if (med[r].Get(MedRecord::MemberKey) != 10000 + c) continue;  // kind 1: a column
        med[r].Set(MedRecord::PartNo, SurveyedPart);
        for (int v = 1; v <= 7; ++v) med[r].Set(MedRecord::Data(v), SurveyedBars[v - 1]);
    }
    med.Write();
}

}  // namespace demo
