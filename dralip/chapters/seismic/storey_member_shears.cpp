#include "dralip/chapters/seismic/storey_member_shears.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/seismic/structural_system_checks.h"
#include "model/geometry/model_fields.h"
#include "model/project/project_model.h"
#include "model/results/buckling_records.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace dralip::seismic {

namespace {

using VM = model::VerticalMemberRecord;

bool NoSteel() {
    const int k = common::Materials.CurrentSteelClass;
    return k < 6 || k > 10;
}

// Adds the record's turned shears to its row when it stands on no other
// vertical member, lies above the first storey and its row is one of the
// analysis rows.
void AddToRow(const VM& r, long storey, double vx, double vy, long rows) {
    const long row = r.Get(VM::DiaphragmRow);
    if (row < 1 || row > rows) return;
    if (r.Get(VM::BottomStorey) != 0 || r.Get(VM::MemberBelow) != 0 || storey <= 1) return;
    SystemTables.MemberShearX[static_cast<std::size_t>(row)] += vx;
    SystemTables.MemberShearY[static_cast<std::size_t>(row)] += vy;
}

// The sine of a member angle; the analysis program's sense value (the first
// value of its masonry line) at 0 turns it round.
double TurnedSine(double a) { return model::SeismicResults.EarValue1 == 0 ? -std::sin(a) : std::sin(a); }

}  // namespace

void StoreyMemberShearSums() {
    const model::ProjectModel& m = model::Model;
    const long rows = std::clamp<long>(model::SeismicResults.DiaphragmCount, 0, model::MaxDiaphragmRows);
    const std::size_t size = std::max<std::size_t>(static_cast<std::size_t>(rows) + 1, 1112);
    SystemTables.MemberShearX.assign(size, 0.0);
    SystemTables.MemberShearY.assign(size, 0.0);
    const long beamDivisor = m.BeamDivisor > 0 ? m.BeamDivisor : 100;
    const long columnDivisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 100;
    VM r;
    if (rt::Files.IsOpen(model::PanelFileNo)) {
        for (long p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) {
            rt::Get(model::PanelFileNo, p, r);
            const long b = r.Get(VM::PanelLink);
            if (b < 1 || b > m.BeamTotal) continue;
            const model::BeamEntry& e = m.BeamTable[b];
            common::SetElementMaterial(e.MaterialNumber);
            if (!NoSteel()) continue;
            const long storey = e.Number / beamDivisor;
            const double slope = common::AxisLine(e.LineAxis).Slope;
            const double a = e.LineAxis > 2000 ? -std::atan(slope) : std::atan(slope);
            const double c = std::cos(a), s = TurnedSine(a);
            double vx = c * r.Get(VM::ShearX, 9) - s * r.Get(VM::ShearY, 9);
            double vy = s * r.Get(VM::ShearX, 11) + c * r.Get(VM::ShearY, 11);
            if (vx < 0 && vy < 0 && std::fabs(s) > 0.7) vx = -vx, vy = -vy;
            AddToRow(r, storey, vx, vy, rows);
        }
    }
    const long columns = std::min<long>(model::ColumnRecordCount(), m.ColumnTotal);
    for (long n = 1; n <= columns; ++n) {
        rt::Get(model::ColumnFileNo, n, r);
        const model::ColumnEntry& e = m.ColumnTable[n];
        common::SetElementMaterial(e.MaterialNumber);
        if (!NoSteel()) continue;
        const long storey = e.Number / columnDivisor;
        const long local = e.Number - storey * columnDivisor;
        double a = 0;
        if (local >= 1 && local <= m.NodeCount && model::sheetfields::NodeKind(static_cast<std::int32_t>(local)) == 1)
            a = model::sheetfields::NodeAngle(static_cast<std::int32_t>(local)) / 57.295;
        const double c = std::cos(a), s = TurnedSine(a);
        AddToRow(r, storey, c * r.Get(VM::ShearX, 9) - s * r.Get(VM::ShearY, 9), s * r.Get(VM::ShearX, 11) + c * r.Get(VM::ShearY, 11), rows);
    }
    common::SetElementMaterial(0);
}

}  // namespace dralip::seismic
