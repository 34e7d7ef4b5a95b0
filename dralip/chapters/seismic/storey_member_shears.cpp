/*
 * Sums the seismic shears of wall panels and columns per analysis row and stores the X and Y
 * results in SystemTables. StoreyMemberShearSums reads the panel records and then the column
 * records, passing each through MemberOf, which turns its shears into X and Y, and Keep, which
 * drops those that do not count. MemberOf takes the steel class from the global material state, so
 * SetElementMaterial has to be called for a member before its record is converted. The collected
 * list is summed in one call at the end.
 */
#include "dralip/chapters/seismic/storey_member_shears.h"

#include <algorithm>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/seismic/structural_system_checks.h"
#include "engineering/seismic/wall_shear_sums.h"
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

// The member of one record for the storey sums: its storey, row, steel
// class and whether it stands on the foundation (no lower storey, no member
// below), with its shears turned into X and Y.
engineering::WallShearMember MemberOf(const VM& r, bool panel, long storey, double theta) {
    engineering::WallShearMember m;
    m.Panel = panel;
    m.Storey = static_cast<std::int32_t>(storey);
    m.Row = r.Get(VM::DiaphragmRow);
    m.SteelClass = common::Materials.CurrentSteelClass;
    m.OnFoundation = r.Get(VM::BottomStorey) == 0 && r.Get(VM::MemberBelow) == 0;
    const engineering::GlobalShears g = engineering::TurnedShears(r.Get(VM::ShearX, 9), r.Get(VM::ShearY, 9), r.Get(VM::ShearX, 11), r.Get(VM::ShearY, 11),
                                                                  theta, panel, model::SeismicResults.EarValue1, engineering::PrinterShearTurn);
    m.Vx = g.Vx;
    m.Vy = g.Vy;
    return m;
}

// Steel and masonry members (steel classes 6 to 10) take no part; a record
// whose row is not one of the analysis rows, or whose storey is past the
// storey table, has no row to add to.
void Keep(std::vector<engineering::WallShearMember>& members, const engineering::WallShearMember& m, long rows) {
    const int k = m.SteelClass;
    if (k >= 6 && k <= 10) return;
    if (m.Row < 1 || m.Row > rows || m.Storey < 0 || m.Storey > 100) return;
    members.push_back(m);
}

}  // namespace

void StoreyMemberShearSums() {
    const model::ProjectModel& m = model::Model;
    const long rows = std::clamp<long>(model::SeismicResults.DiaphragmCount, 0, model::MaxDiaphragmRows);
    const long beamDivisor = m.BeamDivisor > 0 ? m.BeamDivisor : 100;
    const long columnDivisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 100;
    std::vector<engineering::WallShearMember> members;
    VM r;
    // Without an open panel file the sums come from the columns alone.
    if (rt::Files.IsOpen(model::PanelFileNo)) {
        for (long p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) {
            rt::Get(model::PanelFileNo, p, r);
            // The link leads to the beam entry that supplies the panel's number, material and
            // axis, so a record whose link lies outside the beam table is skipped.
            const long b = r.Get(VM::PanelLink);
            if (b < 1 || b > m.BeamTotal) continue;
            const model::BeamEntry& e = m.BeamTable[b];
            common::SetElementMaterial(e.MaterialNumber);
            const double a = engineering::PanelShearAngle(e.LineAxis, common::AxisLine(e.LineAxis).Slope);
            Keep(members, MemberOf(r, true, e.Number / beamDivisor, a), rows);
        }
    }
    // The smaller count keeps the loop inside both the column file and the column table.
    const long columns = std::min<long>(model::ColumnRecordCount(), m.ColumnTotal);
    for (long n = 1; n <= columns; ++n) {
        rt::Get(model::ColumnFileNo, n, r);
        const model::ColumnEntry& e = m.ColumnTable[n];
        common::SetElementMaterial(e.MaterialNumber);
        // The member number holds storey and node together: with a divisor of 100, number 312 is
        // storey 3 and node 12.
        const long storey = e.Number / columnDivisor;
        const long local = e.Number - storey * columnDivisor;
        // A local number outside the node range gets kind 0 and angle 0 instead of a lookup with
        // an invalid node.
        const bool node = local >= 1 && local <= m.NodeCount;
        const int kind = node ? model::sheetfields::NodeKind(static_cast<std::int32_t>(local)) : 0;
        const double degrees = node ? model::sheetfields::NodeAngle(static_cast<std::int32_t>(local)) : 0.0;
        Keep(members, MemberOf(r, false, storey, engineering::ColumnShearAngle(kind, degrees, engineering::PrinterShearTurn)), rows);
    }
    // Leaves no member's material set as the current one for the code that runs next.
    common::SetElementMaterial(0);
    const engineering::WallShearTotals sums = engineering::StoreyWallShearSums(members);
    // At least 1112 entries, so rows 0 to 1111 can be indexed even when the analysis has fewer;
    // the surplus stays 0.
    const std::size_t size = std::max<std::size_t>(static_cast<std::size_t>(rows) + 1, 1112);
    SystemTables.MemberShearX.assign(size, 0.0);
    SystemTables.MemberShearY.assign(size, 0.0);
    for (long row = 1; row <= rows; ++row) {
        SystemTables.MemberShearX[static_cast<std::size_t>(row)] = sums.RowX[row];
        SystemTables.MemberShearY[static_cast<std::size_t>(row)] = sums.RowY[row];
    }
}

}  // namespace dralip::seismic
