#include "virmon/seismic/element_lower_end.h"

#include <algorithm>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace virmon {

namespace {

using model::VerticalMemberRecord;

double RowLevel(long row) {
    return row >= 0 && row <= model::MaxDiaphragmRows ? model::SeismicResults.DiaphragmLevel[row] : 0.0;
}

// The row at the record's lower end: its own lower-end row, else the storey
// it starts at, 0 on the base.
int LowerRowOf(const VerticalMemberRecord& r) {
    int row = r.Get(VerticalMemberRecord::SecondDiaphragmRow);
    if (row == 0 && r.Get(VerticalMemberRecord::BottomStorey) > 0) row = r.Get(VerticalMemberRecord::BottomStorey);
    return std::clamp(row, 0, model::MaxDiaphragmRows);
}

}  // namespace

bool ElementLowerEnd(int e, int& lowerRow, double& lowerLevel) {
    const model::ProjectModel& m = model::Model;
    if (e <= 0 || e == 10000) return false;
    VerticalMemberRecord r;
    if (e < 10000) {
        if (!rt::Files.IsOpen(model::ColumnFileNo) || e > m.ColumnTotal) return false;
        rt::Get(model::ColumnFileNo, e, r);
        lowerRow = LowerRowOf(r);
        lowerLevel = RowLevel(lowerRow);
        if (lowerRow == 0) {
            // On the base: from the foundation of its position, but never
            // shorter than the member itself.
            const int divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 100;
            const int number = m.ColumnTable[e].Number;
            const int s = number / divisor, n = number - s * divisor;
            lowerLevel = n >= 1 && n <= 10001 ? m.NodeTable[n].V6 : 0.0f;
            const double top = RowLevel(s), height = r.Get(VerticalMemberRecord::Height);
            if (top - lowerLevel < height) lowerLevel = top - height;
        }
        return true;
    }
    const int p = e - 10000;
    if (p > 30001 || p > m.BeamTotal || !rt::Files.IsOpen(model::BeamFileNo) || !rt::Files.IsOpen(model::PanelFileNo)) return false;
    model::BeamRecord b;
    rt::Get(model::BeamFileNo, p, b);
    const int w = b.Get(model::BeamRecord::PanelRecord);
    if (w < 1 || w > model::ResultFiles.PanelRecordCount) return false;
    rt::Get(model::PanelFileNo, w, r);
    lowerRow = LowerRowOf(r);
    lowerLevel = RowLevel(lowerRow);
    if (lowerRow == 0) {
        const int divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 100;
        lowerLevel = RowLevel(m.BeamTable[p].Number / divisor) - m.BeamTable[p].Depth / 100.0;
    }
    return true;
}

}  // namespace virmon
