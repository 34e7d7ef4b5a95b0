// A first-stage seismic analysis (BuildingSpec::firstStage): the structural
// system of a building whose walls carry the seismic load (system 2 of the
// project), and the first stage's X and Y results in load cases 16 and 17 of
// ".COL" and ".SWL". In the first stage the columns are hinged at both ends
// and the walls carry all seismic effects: an ordinary column gets no force
// in either case; a wall panel, and a column acting as a wall, gets its
// X and Y earthquake forces (cases 9 and 11) raised by a fifth, the share the
// frame no longer takes.

#include <algorithm>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VM = model::VerticalMemberRecord;

constexpr double WallShareFactor = 1.2;

void SetFirstStage(VM& r, bool wall) {
    for (const rt::LoadCaseField f : {VM::AxialForce, VM::ShearX, VM::ShearY, VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY,
                                      VM::BottomMomentY}) {
        r.Set(f, 16, wall ? static_cast<float>(r.Get(f, 9) * WallShareFactor) : 0.0f);
        r.Set(f, 17, wall ? static_cast<float>(r.Get(f, 11) * WallShareFactor) : 0.0f);
    }
}

}  // namespace

void AddFirstStageSystem(const DemoBuilding&) { model::Model.Setting10_7 = 2; }

void WriteFirstStageResults(const DemoBuilding& b, const std::string& basePath) {
    RecordPatch<VM> columns(basePath + ".COL");
    const std::size_t n = std::min(columns.Count(), static_cast<std::size_t>(b.ColumnCount()));
    for (std::size_t k = 1; k <= n; ++k) SetFirstStage(columns[k], columns[k].Get(VM::WallDirection) != 0);
    columns.Write();
    RecordPatch<VM> panels(basePath + ".SWL");
    for (std::size_t k = 1; k <= panels.Count(); ++k) SetFirstStage(panels[k], true);
    panels.Write();
}

}  // namespace demo
