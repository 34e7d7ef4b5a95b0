// The members the linear plastic-hinge report treats apart
// (BuildingSpec::linearHingeBranches), on top of the grown displacements:
// a material set of steel class 7 (S420 steel) on a top-storey beam and a
// top-storey column, which the report passes over; in ".COL" the first
// column at a wall panel's end takes hinge-length flag 8 (its X hinges a
// third of its height long), and a storey-2 column (unwrapped) a dead load
// of 1.2 times its section's concrete strength, so that it stands past its
// squash load.

#include <cstdint>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VM = model::VerticalMemberRecord;

constexpr std::uint8_t EndColumnHingeFlag = 8;
constexpr float OverloadShare = 1.2f;

// The top storey's column of the second plan node and storey 2's of the
// third: neither at a wall panel's end in the demo's plan.
int SteelColumn(const DemoBuilding& b) { return b.ColumnIndex(b.spec.storeys, 2); }
int OverloadedColumn(const DemoBuilding& b) { return b.ColumnIndex(2, 3); }

}  // namespace

void AddLinearHingeBranches(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    if (m.MaterialCount >= 10) return;
    const int steelSet = ++m.MaterialCount;
    m.MaterialTable[steelSet] = {250, 7, 2000000, 0, 0, 7};
    if (const int beam = b.XBeam(b.spec.storeys, 0, 1); beam >= 1 && beam <= m.BeamCount &&
                                                        b.beams[static_cast<std::size_t>(beam)].panel == 0)
        m.BeamTable[beam].MaterialNumber = static_cast<std::uint8_t>(steelSet);
    if (const int c = SteelColumn(b); c >= 1 && c <= b.ColumnCount()) m.ColumnTable[c].MaterialNumber = steelSet;
}

void WriteLinearHingeBranches(const DemoBuilding& b, const std::string& base) {
    const model::ProjectModel& m = model::Model;
    RecordPatch<VM> col(base + ".COL");
    const std::size_t columns = static_cast<std::size_t>(b.ColumnCount());
    if (col.Count() < columns) return;
    for (std::size_t k = 1; k <= columns; ++k) {
        VM& r = col[k];
        if (r.Get(VM::PanelLink) > 0 && r.Get(VM::LinkedMember) == 0 && r.Get(VM::WallDirection) == 0) {
            r.Set(VM::HingeLengthFlags, EndColumnHingeFlag);
            break;
        }
    }
    if (const int c = OverloadedColumn(b); c >= 1 && static_cast<std::size_t>(c) <= columns) {
        const model::ColumnEntry& e = m.ColumnTable[c];
        const int set = e.MaterialNumber;
        const float fc = set >= 1 && set <= 10 ? m.MaterialTable[set].MaterialConcreteStrength : 0.0f;
        if (fc > 0) col[static_cast<std::size_t>(c)].Set(VM::AxialForce, 1, OverloadShare * fc * e.SizeX * e.SizeY / 1000);
    }
    col.Write();
}

}  // namespace demo
