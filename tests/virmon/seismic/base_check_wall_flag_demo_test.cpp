// Which members count in the wall sums of the shear-wall base check, on the
// demo project as the start-up leaves it: the record's wall-height mark, for
// columns as the start-up's wall-height pass writes it into ".COL" and for
// panels as the analysis wrote it into ".SWL".

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/seismic/column_base_check.h"
#include "virmon/seismic/demo_report_fixture.h"
#include "virmon/seismic/storey_seismic_forces.h"
#include "virmon/seismic/wall_panel_base_check.h"

namespace virmon {
namespace {

using model::Model;
using VM = model::VerticalMemberRecord;

class BaseCheckWallFlag : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testing_report::OpenDemoForReport(dir)); }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }
    testing_support::TempFolder dir;
};

// The demo's line of wall columns rises to the roof, so the start-up marks
// every column of it as reaching the wall height (its chain's top, the roof,
// is above H = (roof - base) * 0.49 + base). A wall column standing on the
// one below, its foot above the rigid base, thus counts: its X shear V1(9)
// (an unturned rectangle: force angle 0, Vx = V1(9)) goes into the counted
// wall shear RowWallShear[r][1] of its own row. The demo gives its columns
// field 660 = storey - 1, so it does not add to row 1 as well.
TEST_F(BaseCheckWallFlag, AnUpperStoreyWallColumnCountsByItsRecordsFlag) {
    const SeismicReportInputs in = SeismicReportInputsOfProject();
    std::vector<BaseColumn> columns = BaseColumnsOfProject(in);
    const double base = std::max(in.RigidBaseX, in.RigidBaseY) + 0.5;
    std::size_t upper = columns.size();
    for (std::size_t k = 0; k < columns.size() && upper == columns.size(); ++k) {
        const BaseColumn& c = columns[k];
        VM rec;
        rt::Get(model::ColumnFileNo, c.Index, rec);
        if (c.WallKind == 1 && c.BottomStorey >= 1 && c.Angle == 0 && c.NodeKind == 1 &&
            Model.StoreyTable[c.BottomStorey].Level > base && rec.Get(VM::ReachesWallHeight) == 1 &&
            rec.Get(VM::SecondDiaphragmRow) != 0 && rec.Get(VM::ShearX, 9) > 0)
            upper = k;
    }
    ASSERT_LT(upper, columns.size()) << "no upper-storey wall column marked by the start-up";
    EXPECT_EQ(columns[upper].ReachesBase, 1);
    VM rec;
    rt::Get(model::ColumnFileNo, columns[upper].Index, rec);
    const double vx = rec.Get(VM::ShearX, 9);
    const int row = columns[upper].Row;

    const BaseCheckInputs check = BaseCheckInputsOfProject(in);
    auto counted = [&](std::vector<BaseColumn> cs) {
        ReportLineList out;
        StoreyForceResults result;
        StoreyForceSource source{{}, &cs, &check};
        StoreySeismicForces(out, in, source, result, 2);
        return StoreyForces.RowWallShear[static_cast<std::size_t>(row)][1];
    };
    const double with = counted(columns);
    std::vector<BaseColumn> without = columns;
    without[upper].ReachesBase = 0;
    EXPECT_NEAR(with - counted(without), vx, 1e-4);
}

// A panel's flag is its own record's, and its chain takes the flag of the
// chain's last record. The demo's basement ring walls stop below the roof
// (flag 0, whatever their foot); the panels of the shear walls rising to the
// roof, the basement ones under them included, carry 1.
TEST_F(BaseCheckWallFlag, PanelsAndTheirChainsReadTheRecordsFlag) {
    const SeismicReportInputs in = SeismicReportInputsOfProject();
    const std::vector<BasePanel> panels = BasePanelsOfProject(in);
    ASSERT_FALSE(panels.empty());
    int zero = 0, one = 0;
    for (const BasePanel& p : panels) {
        VM own, last;
        rt::Get(model::PanelFileNo, p.Record, own);
        EXPECT_EQ(p.ReachesBase, own.Get(VM::ReachesWallHeight)) << p.Record;
        long k = p.Record;
        for (std::size_t s = 0; s <= p.Chain.size(); ++s) {
            rt::Get(model::PanelFileNo, k, last);
            k = last.Get(VM::MemberAbove);
        }
        EXPECT_EQ(p.ChainReachesBase, last.Get(VM::ReachesWallHeight)) << p.Record;
        (p.ReachesBase == 0 ? zero : one) += 1;
    }
    EXPECT_GT(zero, 0);
    EXPECT_GT(one, 0);
}

// The member in work (column 7 of the demo) is no longer in work after the
// check has run over the demo's columns and panels.
TEST_F(BaseCheckWallFlag, TheCheckOnTheDemoLeavesNoMemberInWork) {
    const SeismicReportInputs in = SeismicReportInputsOfProject();
    std::vector<BaseColumn> columns = BaseColumnsOfProject(in);
    const std::vector<BasePanel> panels = BasePanelsOfProject(in);
    ASSERT_GE(columns.size(), 7u);
    const BaseCheckInputs check = BaseCheckInputsOfProject(in);
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = 7;
    ReportLineList out;
    StoreyForceResults result;
    StoreyForceSource source{{}, &columns, &check, &panels};
    StoreySeismicForces(out, in, source, result, 0);
    EXPECT_EQ(MainState.CurrentMemberNumber, 0);
}

}  // namespace
}  // namespace virmon
