// The shear demand of a column's plastic-hinge check
// (BuildingSpec::hingeShearDemand), on top of the plastic-hinge results: the
// first ground-storey column gets round gravity shears in ".COL" (dead load
// 2 t, live load 1 t in X and in Y) and seismic shears of its second-set
// record that put the shear ratio of the first X direction and of the last
// Y direction between the two bounds of the concrete limit reduction (the
// latter by a negative shear), that of the second X direction below them and
// that of the first Y direction past them.

#include <cstddef>
#include <string>

#include "model/results/records.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

void WriteHingeShearDemand(const DemoBuilding& b, const std::string& base) {
    RecordPatch<model::VerticalMemberRecord> columns(base + ".COL");
    using VM = model::VerticalMemberRecord;
    const std::size_t n = columns.Count() / 2;
    const std::size_t c = static_cast<std::size_t>(b.ColumnIndex(1, 1));
    if (c < 1 || c > n) return;
    VM& own = columns[c];
    VM& second = columns[n + c];
    for (const auto& field : {VM::ShearX, VM::ShearY}) {
        own.Set(field, 1, 2.0f);
        own.Set(field, 2, 1.0f);
    }
    for (int k = 1; k <= 4; ++k) {
        second.Set(VM::ShearX, 8 + k, static_cast<float>(HingeShearDemandX(k)));
        second.Set(VM::ShearY, 8 + k, static_cast<float>(HingeShearDemandY(k)));
    }
    columns.Write();
}

}  // namespace demo
