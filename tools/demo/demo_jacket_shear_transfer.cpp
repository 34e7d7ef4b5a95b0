// The jacket that takes a jacketed column's excess earthquake shear
// (BuildingSpec::jacketShearTransfer, with the capacity run and the column
// variety's polygonal jacket): value 2 of the project's assessment detailing
// word, and the jacketed column's earthquake shears of the nonlinear run's
// second record set (cases 9 to 12) set to JacketedShear t in their own
// sense, several times the shear resistance of its own section, so that the
// nonlinear shear ductility check hands the excess to the jacket.

#include <cmath>
#include <cstdint>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VM = model::VerticalMemberRecord;

constexpr float JacketedShear = 200.0f;  // t

float InItsSense(float v) { return v < 0 ? -JacketedShear : JacketedShear; }

}  // namespace

void SetJacketShearTransfer() {
    model::ProjectModel& m = model::Model;
    m.Setting6_8 = static_cast<double>(static_cast<std::int64_t>(std::trunc(m.Setting6_8)) | 2);
}

void WriteJacketShearTransfer(const DemoBuilding& b, const std::string& basePath) {
    const int c = ColumnVarietyJacketedColumn(b);
    if (c < 1) return;
    RecordPatch<VM> columns(basePath + ".COL");
    // The second record set follows the ordinary records, one per column.
    const std::size_t own = columns.Count() / 2, second = own + static_cast<std::size_t>(c);
    if (second > columns.Count()) return;
    VM& r = columns[second];
    for (int e = 9; e <= 12; ++e) {
        r.Set(VM::ShearX, e, InItsSense(r.Get(VM::ShearX, e)));
        r.Set(VM::ShearY, e, InItsSense(r.Get(VM::ShearY, e)));
    }
    columns.Write();
}

}  // namespace demo
