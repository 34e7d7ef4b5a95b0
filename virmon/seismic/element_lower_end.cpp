/*
 * Finds where a column or wall panel ends below and how far its two end joints move relative to
 * each other under a seismic case. Both element functions split the number alike: below 10000 it
 * indexes the column records, above it a beam-table entry whose record leads to the panel record.
 * Index and open-file checks precede each record read, so an element that fails them gives false
 * or zero drift. Levels come from the storey table, displacements from the finite-element results
 * through the joint map.
 */
#include "virmon/seismic/element_lower_end.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "virmon/displacements/fea_joint_match.h"

namespace virmon {

namespace {

using model::VerticalMemberRecord;

// Row 0 and row MaxDiaphragmRows are both valid; a row outside that range gives level 0.0, which a
// caller cannot tell from a real level of 0.
double RowLevel(long row) {
    return row >= 0 && row <= model::MaxDiaphragmRows ? model::SeismicResults.DiaphragmLevel[row] : 0.0;
}

// The row at the record's lower end: its own lower-end row, else the storey
// it starts at, 0 on the base.
int LowerRowOf(const VerticalMemberRecord& r) {
    int row = r.Get(VerticalMemberRecord::SecondDiaphragmRow);
    if (row == 0 && r.Get(VerticalMemberRecord::BottomStorey) > 0) row = r.Get(VerticalMemberRecord::BottomStorey);
    // The clamp keeps the row inside the range RowLevel accepts, and a negative row counts as the
    // base.
    return std::clamp(row, 0, model::MaxDiaphragmRows);
}

}  // namespace

// Returns the raw field, without the fallback to the starting storey or the clamp of LowerRowOf.
// With a field of 0 and a bottom storey of 2 this gives 0, while ElementLowerEnd reports row 2.
int ColumnLowerRowField(int c) {
    if (c < 1 || c > model::Model.ColumnTotal || !rt::Files.IsOpen(model::ColumnFileNo)) return 0;
    VerticalMemberRecord r;
    rt::Get(model::ColumnFileNo, c, r);
    return r.Get(VerticalMemberRecord::SecondDiaphragmRow);
}

double ColumnOwnHeight(int c) {
    if (c < 1 || c > model::Model.ColumnTotal || !rt::Files.IsOpen(model::ColumnFileNo)) return 0;
    VerticalMemberRecord r;
    rt::Get(model::ColumnFileNo, c, r);
    return r.Get(VerticalMemberRecord::Height);
}

namespace {

// The X and Y displacements of joint j at entry `entry` (0..20) of the
// finite-element joint results; 0 for a joint without results. A frame
// joint number reaches its finite-element joint through the joint map built
// when the model was read.
void JointDisplacement(int j, int entry, double& x, double& y) {
    // Cleared first, so that each early return below leaves zeros; the caller reads a pair of
    // zeros as a joint without results.
    x = y = 0;
    const auto& map = FeaJointMatch.FeaJointMap;
    if (j < 1 || static_cast<std::size_t>(j) >= map.size()) return;
    const std::int32_t g = map[static_cast<std::size_t>(j)];
    const auto& results = model::FeaModel.FeaGdep;
    // The mapped number is checked against the joint count and the size of the result vector, as
    // the two are held separately.
    if (g < 1 || g > model::FeaModel.FeaJointCount || static_cast<std::size_t>(g) >= results.size()) return;
    const model::FeaJointResultRecord& r = results[static_cast<std::size_t>(g)];
    x = r.Disp(entry, 1);
    y = r.Disp(entry, 2);
}

}  // namespace

EndDisplacements ElementCaseDisplacements(int e, int k, double f) {
    EndDisplacements d;
    if (e <= 0 || e == 10000) return d;
    VerticalMemberRecord r;
    int first = 0, second = 0;
    const bool panel = e > 10000;
    if (panel) {
        const int p = e - 10000;
        if (p > model::Model.BeamTotal || !rt::Files.IsOpen(model::BeamFileNo) || !rt::Files.IsOpen(model::PanelFileNo))
            return d;
        model::BeamRecord b;
        rt::Get(model::BeamFileNo, p, b);
        const int w = b.Get(model::BeamRecord::PanelRecord);
        if (w < 1 || w > model::ResultFiles.PanelRecordCount) return d;
        rt::Get(model::PanelFileNo, w, r);
        // The wall joints are held as floats; a value of 0 or less leaves the joint at 0, meaning
        // none.
        const float j1 = r.Get(VerticalMemberRecord::WallFirstJoint), j2 = r.Get(VerticalMemberRecord::WallSecondJoint);
        if (j1 > 0) first = static_cast<int>(j1);
        if (j2 > 0) second = static_cast<int>(j2);
    } else {
        if (e > model::Model.ColumnTotal || !rt::Files.IsOpen(model::ColumnFileNo)) return d;
        rt::Get(model::ColumnFileNo, e, r);
        first = std::max<int>(r.Get(VerticalMemberRecord::TopJoint), 0);
        second = std::max<int>(r.Get(VerticalMemberRecord::BottomJoint), 0);
    }
    // Cases 1 to 4 read entries 9 to 12.
    const int entry = k + 8;
    double a = 0, dd = 0, c = 0, b = 0;
    if (first >= 1) JointDisplacement(first, entry, a, dd);
    if (second >= 1) JointDisplacement(second, entry, c, b);
    // A first joint without results takes over the second joint's movement, so the difference
    // becomes 0. Otherwise a second joint at 0.012 would show its whole displacement as drift.
    if (second >= 1 && a == 0 && dd == 0) {
        a = c;
        dd = b;
    }
    // Without a second result, a panel standing on another member would show the first joint's
    // full movement as its own drift, so that is cleared. A panel with no member below keeps it,
    // measured against a base at rest.
    if (panel && c == 0 && b == 0 && r.Get(VerticalMemberRecord::BottomStorey) >= 1 &&
        r.Get(VerticalMemberRecord::MemberBelow) >= 1)
        a = dd = 0;
    d.X = std::fabs(a - c) * f;
    d.Y = std::fabs(dd - b) * f;
    return d;
}

bool ElementLowerEnd(int e, std::string& label, int& lowerRow, double& lowerLevel) {
    const model::ProjectModel& m = model::Model;
    if (e <= 0 || e == 10000) return false;
    VerticalMemberRecord r;
    if (e < 10000) {
        const int divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 100;
        // The label is set before the record checks, so an element that returns false below can
        // still be named by the caller.
        if (e <= 15001) label = common::ElementLetter("S") + common::ElementName(m.ColumnTable[e].Number, divisor);
        if (!rt::Files.IsOpen(model::ColumnFileNo) || e > m.ColumnTotal) return false;
        rt::Get(model::ColumnFileNo, e, r);
        lowerRow = LowerRowOf(r);
        lowerLevel = RowLevel(lowerRow);
        if (lowerRow == 0) {
            // On the base: from the foundation of its position, but never
            // shorter than the member itself.
            const int number = m.ColumnTable[e].Number;
            // The member number packs storey and position: 305 with divisor 100 gives storey 3 and
            // position 5.
            const int s = number / divisor, n = number - s * divisor;
            lowerLevel = n >= 1 && n <= 10001 ? m.NodeTable[n].V6 : 0.0f;
            const double top = RowLevel(s), height = r.Get(VerticalMemberRecord::Height);
            // With the top at 3.0, the foundation at -1.0 and a height of 4.5, the gap of 4.0 is
            // too short, so the lower level becomes -1.5.
            if (top - lowerLevel < height) lowerLevel = top - height;
        }
        return true;
    }
    const int p = e - 10000;
    const int divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 100;
    if (p <= 30001) label = common::ElementLetter("P") + common::ElementName(m.BeamTable[p].Number, divisor);
    if (p > 30001 || p > m.BeamTotal || !rt::Files.IsOpen(model::BeamFileNo) || !rt::Files.IsOpen(model::PanelFileNo)) return false;
    model::BeamRecord b;
    rt::Get(model::BeamFileNo, p, b);
    const int w = b.Get(model::BeamRecord::PanelRecord);
    if (w < 1 || w > model::ResultFiles.PanelRecordCount) return false;
    rt::Get(model::PanelFileNo, w, r);
    lowerRow = LowerRowOf(r);
    lowerLevel = RowLevel(lowerRow);
    // A panel on the base has no row below to take a level from, so its depth, divided by 100, is
    // taken off its storey level: number 205 with divisor 100, storey level 6.0 and depth 300
    // gives 3.0.
    if (lowerRow == 0) {
        lowerLevel = RowLevel(m.BeamTable[p].Number / divisor) - m.BeamTable[p].Depth / 100.0;
    }
    return true;
}

}  // namespace virmon
