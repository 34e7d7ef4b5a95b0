#include "virmon/performance/balanced_capacity_columns.h"

#include <array>
#include <cstdint>
#include <vector>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/mainwindow/ductility_checks.h"
#include "virmon/risk/column_plastic_shear.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;

bool PassedOver(std::int32_t m) {
    if (m < 0 || m > 10) return false;
    const model::MaterialEntry& e = model::Model.MaterialTable[m];
    return e.SteelClass == 6 || e.SteelClass == 8 || e.V5 == 2;
}

}  // namespace

void MarkBalancedCapacityColumns(ReportLines& out) {
    model::ProjectModel& pm = model::Model;
    // The table's joint capacities take the axial forces of the risky-building
    // check, as the member checks did: the run switch is 2 while it is made.
    ColumnCapacities.RiskyBuildingRun = 2;
    struct RunSwitchBack {
        ~RunSwitchBack() { ColumnCapacities.RiskyBuildingRun = 0; }
    } back;
    BalancedTable.BalancedTableStarted = 0;
    const bool wallSides = model::NamedSettingValue("ElongatedColumnsAsWalls") == 1;
    // The columns the table lists, in member order; the table closes after
    // the last of them (a wall-like column at the end would leave it open).
    std::vector<std::int32_t> listed;
    VM rec;
    for (const std::int32_t c : MemberOrderOf(3)) {
        model::ColumnEntry& e = pm.ColumnTable[c];
        if (e.Number == 0) break;
        rt::Get(model::ColumnFileNo, c, rec);
        common::SetElementMaterial(e.MaterialNumber);
        if (common::Materials.CurrentSteelClass > 5 || rec.Get(VM::PanelLink) > 0 || PassedOver(e.MaterialNumber)) continue;
        std::int16_t& wall = model::PreparedMembers.Columns[c].WallDirection;
        if (wallSides && ColumnSectionKindOf(c) == 1) {
            if (e.SizeX >= 5 * e.SizeY) wall = 1;
            else if (e.SizeY >= 5 * e.SizeX) wall = 2;
        }
        if (wall <= 0) listed.push_back(c);
    }
    if (listed.empty()) return;
    BalancedTable.BalancedTableLastColumn = listed.back();
    for (const std::int32_t c : listed) {
        std::array<double, 5> ve{};
        double spare1 = 0, spare2 = 0;
        ReportColumnPlasticShear(c, ve, spare1, spare2, 1, &out);
    }
    // The title flag and the last column belong to this pass only.
    BalancedTable = BalancedTableState{};
}

}  // namespace virmon
