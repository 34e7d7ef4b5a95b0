// Columns of a class-7 material in the linear assessment
// (BuildingSpec::linearSteelColumns, with the linear schedules): a further
// material set, the existing material 1 with class 7, takes the second
// column (the one whose joint check fails under BuildingSpec::capacityCodes),
// and ".COL" names that column the companion of another existing column of
// the first storey. That one counts as a wall in X and takes an earthquake
// shear of 100 t in both X cases, beyond its ties and concrete, so that its
// X cases fail the shear test. With the member capacity files
// (BuildingSpec::capacityCodes) a further existing column of the first
// storey counts as a wall in X and its joint failed its check (".GKO" joint
// flag 1), so it stays brittle in every case.

#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VM = model::VerticalMemberRecord;

constexpr int SteelColumn = 2;
constexpr float SteelClassCode = 7;
constexpr float CompanionSeismicShear = 100.0f;  // t

// The existing column whose companion the steel column is.
int CompanionOfSteel(const DemoBuilding& b) { return b.ColumnIndex(1, 6); }

// The existing wall-like column whose joint failed its check.
int WallJointColumn(const DemoBuilding& b) { return b.ColumnIndex(1, 7); }

}  // namespace

void AddLinearSteelColumns(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    if (m.MaterialCount >= 10 || b.ColumnCount() < SteelColumn) return;
    const int set = ++m.MaterialCount;
    m.MaterialTable[set] = m.MaterialTable[1];
    m.MaterialTable[set].SteelClass = SteelClassCode;
    m.ColumnTable[SteelColumn].MaterialNumber = set;
}

void WriteLinearSteelCompanion(const DemoBuilding& b, const std::string& basePath) {
    const int c = CompanionOfSteel(b);
    if (c < 1 || c > b.ColumnCount() || c == SteelColumn) return;
    RecordPatch<VM> columns(basePath + ".COL");
    if (columns.Count() < static_cast<std::size_t>(c)) return;
    VM& r = columns[static_cast<std::size_t>(c)];
    r.Set(VM::LinkedMember, static_cast<std::int16_t>(SteelColumn));
    r.Set(VM::WallDirection, std::int16_t{1});
    for (int k = 9; k <= 10; ++k) r.Set(VM::ShearX, k, CompanionSeismicShear);
    columns.Write();
}

void WriteLinearWallJointColumn(const DemoBuilding& b, const std::string& basePath) {
    const int c = WallJointColumn(b);
    if (c < 1 || c > b.ColumnCount()) return;
    RecordPatch<VM> columns(basePath + ".COL");
    RecordPatch<model::MemberCapacityRecord> codes(basePath + ".GKO");
    const std::size_t n = static_cast<std::size_t>(c);
    if (columns.Count() < n || codes.Count() < n) return;
    columns[n].Set(VM::WallDirection, std::int16_t{1});
    codes[n].Set(model::MemberCapacityRecord::JointFlag, std::int8_t{1});
    columns.Write();
    codes.Write();
}

}  // namespace demo
