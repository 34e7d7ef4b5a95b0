// New members of a retrofit project (BuildingSpec::newMembers, with the
// existing building): in the first storey above the basement the beams of
// the back X line, the two columns at its left end and the Y wall panel of
// the left line are new members of the project's concrete (material 0).
// They carry no survey, wrap or performance code of the existing building
// and keep the design records of a new building, so the design chapters of
// the retrofit project list them.

#include <algorithm>

#include "tools/demo/demo_building.h"

namespace demo {

namespace {

int NewMemberStorey(const DemoBuilding& b) { return std::min(b.basementStoreys + 1, b.spec.storeys); }

}  // namespace

bool NewBeam(const DemoBuilding& b, int beam) {
    if (!b.spec.existing || !b.spec.newMembers) return false;
    const int s = NewMemberStorey(b);
    if (beam == b.YBeam(s, 0, 0)) return b.beams[static_cast<std::size_t>(beam)].panel != 0;
    for (int i = 0; i < b.spec.baysX; ++i)
        if (beam == b.XBeam(s, i, b.spec.baysY)) return b.beams[static_cast<std::size_t>(beam)].panel == 0;
    return false;
}

bool NewColumn(const DemoBuilding& b, int column) {
    if (!b.spec.existing || !b.spec.newMembers) return false;
    const int s = NewMemberStorey(b);
    return column == b.ColumnIndex(s, b.NodeIndex(0, b.spec.baysY)) || column == b.ColumnIndex(s, b.NodeIndex(1, b.spec.baysY));
}

bool ExistingBeam(const DemoBuilding& b, int beam) { return b.spec.existing && !NewBeam(b, beam); }

bool ExistingColumn(const DemoBuilding& b, int column) { return b.spec.existing && !NewColumn(b, column); }

}  // namespace demo
