/*
 * Bends the loaded columns under gravity by adding dead and live end moments to the case values
 * already in their result records.
 */
#include "tools/demo/demo_frame_columns.h"

#include "model/results/records.h"
#include "tools/demo/demo_loaded_columns.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VM = model::VerticalMemberRecord;

// The gravity parts g and q added to a force whose other parts stay.
void AddGravity(VM& r, rt::LoadCaseField f, double sign) {
    const double g = sign * FrameColumnDeadMoment, q = sign * FrameColumnLiveMoment;
    for (int c = 1; c <= CaseCount; ++c) {
        const Base parts{g, q, 0, 0};
        // Adds to the stored value, so a second run on the same file would count gravity twice.
        r.Set(f, c, static_cast<float>(r.Get(f, c) + parts.Case(c)));
    }
}

}  // namespace

void WriteFrameColumnGravity(const DemoBuilding& b, const std::string& basePath) {
    RecordPatch<VM> col(basePath + ".COL");
    for (const int k : LoadedColumns(b)) {
        const auto n = static_cast<std::size_t>(k);
        // Column numbers past the last record are skipped.
        if (n > col.Count()) continue;
        VM& r = col[n];
        AddGravity(r, VM::TopMomentX, 1);
        // The sign flips at the foot: dead load adds 1.5 t·m at the top and -1.5 here.
        AddGravity(r, VM::BottomMomentX, -1);
        AddGravity(r, VM::TopMomentY, 1);
        AddGravity(r, VM::BottomMomentY, -1);
    }
    col.Write();
}

}  // namespace demo
