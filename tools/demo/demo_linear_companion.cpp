// A companion column for the linear assessment (BuildingSpec::
// linearCompanion, with the linear schedules): of the first storey's two
// inner columns (no wall panel ends on them) the second is a new column of
// the project's own concrete (material set 0) paired with the first, an
// existing one; ".COL" names each as the other's companion. The pair shares its axial load and bending by stiffness, and
// the existing column's concrete strength is raised to 0.9 times the new
// concrete's.

#include <algorithm>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VM = model::VerticalMemberRecord;

// The storey-1 column on the plan node of grid place (i, j); 0 when none.
int FirstStoreyColumnAt(const DemoBuilding& b, int i, int j) {
    const int node = b.NodeIndex(i, j);
    for (int k = 1; k <= b.ColumnCount(); ++k) {
        const Column& c = b.columns[static_cast<std::size_t>(k)];
        if (c.storey == 1 && c.node == node) return k;
    }
    return 0;
}

// The two inner columns of the first grid line inside the perimeter.
struct Pair {
    int existing = 0, companion = 0;
};
Pair CompanionPair(const DemoBuilding& b) {
    if (b.spec.baysX < 3 || b.spec.baysY < 2) return {};
    return {FirstStoreyColumnAt(b, 1, 1), FirstStoreyColumnAt(b, 2, 1)};
}

}  // namespace

void AddLinearCompanion(const DemoBuilding& b) {
    const Pair p = CompanionPair(b);
    if (p.existing == 0 || p.companion == 0) return;
    model::Model.ColumnTable[p.companion].MaterialNumber = 0;
}

void WriteLinearCompanionLinks(const DemoBuilding& b, const std::string& basePath) {
    const Pair p = CompanionPair(b);
    if (p.existing == 0 || p.companion == 0) return;
    RecordPatch<VM> columns(basePath + ".COL");
    if (columns.Count() < static_cast<std::size_t>(std::max(p.existing, p.companion))) return;
    columns[static_cast<std::size_t>(p.existing)].Set(VM::LinkedMember, static_cast<std::int16_t>(p.companion));
    columns[static_cast<std::size_t>(p.companion)].Set(VM::LinkedMember, static_cast<std::int16_t>(p.existing));
    columns.Write();
}

}  // namespace demo
