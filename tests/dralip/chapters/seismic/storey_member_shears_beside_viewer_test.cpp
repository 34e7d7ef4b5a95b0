// The storey-row shears of the members standing on the ground above the
// first storey, on the demo building on a slope: the printed seismic
// report's sums beside the viewer's (one routine, each program's turning
// rules), and the printer's panel pass worked by hand: a panel turned on its
// axis, the two negative shears of a steep panel taken positive, a steel or
// masonry panel and a panel on a lower storey left out.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/seismic/storey_member_shears.h"
#include "dralip/chapters/seismic/structural_system_checks.h"
#include "engineering/seismic/wall_shear_sums.h"
#include "model/project/project_model.h"
#include "model/results/buckling_records.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "seismic_fixture.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_project.h"
#include "virmon/seismic/column_base_check.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/wall_panel_base_check.h"
#include "virmon/seismic/wall_shear_share.h"

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;

class SteppedSiteShears : public SeismicFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.steppedSite = true;
        return s;
    }
    void SetUp() override {
        SeismicFixture::SetUp();
        if (HasFatalFailure()) return;
        members = demo::SteppedSiteMembersOf(demo::BuildDemoBuilding(Spec()));
        ASSERT_GT(members.Column, 0);
        ASSERT_GT(members.Panel, 0);
        rt::Get(model::PanelFileNo, members.Panel, panel);
        rt::Get(model::ColumnFileNo, members.Column, column);
        row = panel.Get(VM::DiaphragmRow);
        ASSERT_EQ(column.Get(VM::DiaphragmRow), row);
        beam = panel.Get(VM::PanelLink);
        axis = model::Model.BeamTable[beam].LineAxis;
        model::SeismicResults.EarValue1 = 1;
    }
    // The printer's sums of the row.
    static std::pair<double, double> Printed(long r) {
        seismic::StoreyMemberShearSums();
        return {seismic::SystemTables.MemberShearX[static_cast<std::size_t>(r)], seismic::SystemTables.MemberShearY[static_cast<std::size_t>(r)]};
    }
    // The viewer's sums of the row from its own gathering of the records.
    static std::pair<double, double> Viewer(long r) {
        const virmon::SeismicReportInputs in = virmon::SeismicReportInputsOfProject();
        const std::vector<virmon::BaseColumn> columns = virmon::BaseColumnsOfProject(in);
        const std::vector<virmon::BasePanel> panels = virmon::BasePanelsOfProject(in);
        const engineering::WallShearTotals t = engineering::StoreyWallShearSums(
            virmon::WallShearMembersOf(columns, panels, in.StoreyCount, model::SeismicResults.EarValue1));
        return {t.RowX[static_cast<int>(r)], t.RowY[static_cast<int>(r)]};
    }
    void SetSlope(double slope) {
        auto& table = axis > 2000 ? common::Axes.YAxisTable : common::Axes.XAxisTable;
        table[axis > 2000 ? axis - 2000 : axis - 1000].Coefficient1 = slope;
    }
    void PutPanelShears(float x1, float x2, float y1, float y2) {
        VM r = panel;
        r.Set(VM::ShearX, 9, x1), r.Set(VM::ShearY, 9, x2), r.Set(VM::ShearX, 11, y1), r.Set(VM::ShearY, 11, y2);
        rt::Put(model::PanelFileNo, members.Panel, r);
    }

    demo::SteppedSiteMembers members;
    VM panel, column;
    long row = 0, beam = 0;
    int axis = 0;
};

// On the plain grid nothing is turned: the column gives X 3, Y 2 (its first
// axis X shear, its second axis Y shear) and the panel X 4, Y 6; the row
// holds 3 + 4 = 7 and 2 + 6 = 8 in both programs. Every other member stands
// on another or on storey 1 and adds nothing.
TEST_F(SteppedSiteShears, BothProgramsSumTheMembersOnTheGround) {
    ASSERT_GT(row, 0);
    const auto p = Printed(row), v = Viewer(row);
    EXPECT_NEAR(p.first, 7, 1e-6);
    EXPECT_NEAR(p.second, 8, 1e-6);
    EXPECT_NEAR(v.first, p.first, 1e-6);
    EXPECT_NEAR(v.second, p.second, 1e-6);
    double others = 0;
    for (long r = 1; r < static_cast<long>(seismic::SystemTables.MemberShearX.size()); ++r)
        if (r != row) others += std::fabs(seismic::SystemTables.MemberShearX[static_cast<std::size_t>(r)]) + std::fabs(seismic::SystemTables.MemberShearY[static_cast<std::size_t>(r)]);
    EXPECT_EQ(others, 0);
}

// The panel's axis at slope 1: a = atan 1 = 45°, negated on an axis of the
// second family; c = 0.70711, s = ±0.70711 (sense 1 keeps the sign).
//   first family  (a = +45°): vx = c·4 − s·0.5 = 0.70711·3.5 = 2.47487,
//                             vy = s·1 + c·6 = 0.70711·7 = 4.94975;
//   second family (a = −45°): vx = c·4 + c·0.5 = 3.18198, vy = −c + 6c = 3.53553.
// Two turned shears that are both negative, with |s| = 0.70711 > 0.7, are
// taken positive (worked per family below). Each program adds the column's
// 3 and 2 to the panel's.
TEST_F(SteppedSiteShears, APanelIsTurnedByItsAxisAndASteepNegativePairTakenPositive) {
    const double c = std::cos(std::atan(1.0));
    const bool second = axis > 2000;
    SetSlope(1);
    // Shears (4, 0.5) and (1, 6).
    const double vx = second ? 4.5 * c : 3.5 * c, vy = second ? 5 * c : 7 * c;
    auto p = Printed(row);
    EXPECT_NEAR(p.first, 3 + vx, 1e-6) << "axis " << axis;
    EXPECT_NEAR(p.second, 2 + vy, 1e-6) << "axis " << axis;
    auto v = Viewer(row);
    EXPECT_NEAR(v.first, p.first, 1e-6);
    EXPECT_NEAR(v.second, p.second, 1e-6);
    // Shears chosen so that both turned values come out negative:
    //   second family: (−4, −0.5) and (1, −6): vx = c·(−4) + c·(−0.5) = −4.5c,
    //                  vy = −c·1 + c·(−6) = −7c;
    //   first family:  (−4, 0.5) and (−1, −6): vx = −4c − 0.5c = −4.5c,
    //                  vy = −c + (−6c) = −7c;
    // both negated: 4.5c = 3.18198 and 7c = 4.94975.
    if (second) PutPanelShears(-4, -0.5f, 1, -6);
    else PutPanelShears(-4, 0.5f, -1, -6);
    p = Printed(row);
    EXPECT_NEAR(p.first, 3 + 4.5 * c, 1e-6) << "axis " << axis;
    EXPECT_NEAR(p.second, 2 + 7 * c, 1e-6) << "axis " << axis;
    v = Viewer(row);
    EXPECT_NEAR(v.first, p.first, 1e-5);
    EXPECT_NEAR(v.second, p.second, 1e-5);
}

// Left out of the row: a panel of masonry (steel class 9), and a panel that
// stands on a lower storey; the column's 3 and 2 stay.
TEST_F(SteppedSiteShears, AMasonryPanelAndAPanelOnALowerStoreyAddNothing) {
    const struct {
        const char* what;
        bool masonry;
        std::int16_t lowerStorey;
    } cases[] = {{"masonry", true, 0}, {"on storey 1", false, 1}};
    for (const auto& k : cases) {
        VM r = panel;
        r.Set(VM::BottomStorey, k.lowerStorey);
        rt::Put(model::PanelFileNo, members.Panel, r);
        const auto keepMaterial = model::Model.BeamTable[beam].MaterialNumber;
        const auto keepEntry = common::Materials.MaterialTable[1];
        if (k.masonry) {
            common::Materials.MaterialTable[1].V5 = 4;
            model::Model.BeamTable[beam].MaterialNumber = 1;
        }
        const auto p = Printed(row);
        EXPECT_NEAR(p.first, 3, 1e-6) << k.what;
        EXPECT_NEAR(p.second, 2, 1e-6) << k.what;
        model::Model.BeamTable[beam].MaterialNumber = keepMaterial;
        common::Materials.MaterialTable[1] = keepEntry;
        rt::Put(model::PanelFileNo, members.Panel, panel);
    }
}

}  // namespace
}  // namespace dralip::test
