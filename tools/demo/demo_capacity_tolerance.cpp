// The capacity run's column at significant damage (BuildingSpec::
// capacityTolerance, on top of capacityRun): a vertical-load moment at the
// end of the larger seismic moment of each direction of the top storey's
// first column puts that end's r between the immediate-occupancy and
// life-safety limits in every seismic case, its other end staying at
// minimum damage; its length is shortened so that its end capacities give
// it about 1.5 % of the storey's column shear, between the tolerances 0.01
// and 0.02 of the performance decision.

#include "tools/demo/demo_capacity_tolerance.h"

#include <algorithm>
#include <cmath>

#include "model/results/records.h"
#include "tools/demo/record_patch.h"

namespace demo {

using VM = model::VerticalMemberRecord;

int CapacityToleranceColumn(const DemoBuilding& b) {
    for (int k = 1; k <= b.ColumnCount(); ++k)
        if (b.columns[static_cast<std::size_t>(k)].storey == b.spec.storeys) return k;
    return 0;
}

void WriteCapacityTolerance(const DemoBuilding& b, const std::string& basePath) {
    const int k = CapacityToleranceColumn(b);
    RecordPatch<VM> columns(basePath + ".COL");
    if (k < 1 || static_cast<std::size_t>(k) > columns.Count()) return;
    VM& r = columns[static_cast<std::size_t>(k)];
    // Each direction's end of the larger seismic moment (cases 9 and 10 about
    // X, 11 and 12 about Y; the bottom where they are equal), the end the
    // ratio table judges, takes the vertical-load moment.
    const auto larger = [&r](rt::LoadCaseField f, int first) {
        return std::max(std::fabs(r.Get(f, first)), std::fabs(r.Get(f, first + 1)));
    };
    const struct {
        rt::LoadCaseField top, bottom;
        int first;
    } ends[2] = {{VM::TopMomentX, VM::BottomMomentX, 9}, {VM::TopMomentY, VM::BottomMomentY, 11}};
    for (const auto& e : ends)
        r.Set(larger(e.top, e.first) > larger(e.bottom, e.first) ? e.top : e.bottom, 1, CapacityToleranceGravityMoment);
    r.Set(VM::Height, CapacityToleranceColumnLength);
    columns.Write();
}

}  // namespace demo
