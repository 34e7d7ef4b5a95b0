// The structural-system checks of a building without shear walls: the demo
// frame without walls, basement walls or wall columns.

#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/chapters/seismic/structural_system_checks.h"
#include "dralip/chapters/seismic/system_check_run.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

class NoWallChecksTest : public SeismicFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.basement = false;
        s.shearWalls = s.structuralWalls = s.specialMembers = s.beamDetails = false;
        return s;
    }
    void SetUp() override {
        SeismicFixture::SetUp();
        if (HasFatalFailure()) return;
        seismic::ReportInputs = seismic::SeismicReportInputs{};
        seismic::SystemTables = seismic::StructuralSystemTables{};
        common::Language.EnglishFlag = 1;
    }
    void TearDown() override {
        seismic::ReportInputs = seismic::SeismicReportInputs{};
        seismic::SystemTables = seismic::StructuralSystemTables{};
        SeismicFixture::TearDown();
    }
    std::string Checks(int mode) {
        return PrintText([mode] { seismic::StructuralSystemChecks(mode); });
    }
};

// No ".COL" record has a wall direction and no panel stands on the base,
// so the start-up finds no shear wall. Under TBDY2018 the chapter prints the
// no-wall line and no storey moment table, runs its passes, and goes on with
// the lines that follow the share ratios, with zero sums: no ratio lines
// (ΣMx + ΣMy = 0) and no Sds line (Sds = 1.44 is not below 0.5), then
// Mdev/Mo = FFW(0, 5, 2). Class 2 (A12): the top storey 3 at 9 m over
// base levels of 0 (below 0.2: the short height line), Hn = 9 m, DTS 1
// (Sds ≥ 0.75), and 9 m is above the 7 m bound of class 7: BYS = 7. The
// lowest BYS of class 2 is 2, so P = "BYS=7 È 2   "; Mdev/Mo < 0.4 and
// BYS ≥ 2 + 1 give the first verdict of the remaining cases.
TEST_F(NoWallChecksTest, TheSharesFollowTheNoWallLineUnderTbdy2018) {
    SetCode(6, 5, 1);
    model::Model.Setting10_7 = 2;
    namespace sc = seismic::syscheck;
    sc::Run r;
    sc::StartRun(r, 0);
    ASSERT_FALSE(r.WallsExist);
    const std::string text = Checks(0);
    const std::string lines = "    ShearWall not found in building. \r\n"
                              "    Seismic shearWall bottom turn over ratio  Mdev/Mo= 0.00\r\n"
                              "    Structure System Selection :The ductility level is High structure system.\r\n"
                              "    Hn= 9.0m   >>   BYS=7\r\n"
                              "    TBDY2018 4.3.4.5 BYS=7 È 2      Mdev/Mo = 0.00 < 0.4 due to condition,    BYS=7 È 2 + 1  ò\r\n";
    EXPECT_EQ(text.find(lines), 0u) << text;
    EXPECT_EQ(text.find("Story seismic moment"), std::string::npos);
    // The column pass ran: the storeys' column areas are filled.
    for (int row = 1; row <= 3; ++row) EXPECT_GT(seismic::SystemTables.ColumnArea[static_cast<std::size_t>(row)], 0) << row;
}

// Under TDY2007 the shear ratio lines follow with ΣV = 0 over the base
// shear Vt = ΣF of the rows above the base (all three rows, 0.5 m above 0);
// under TDY75 the storey moment table is printed even without walls.
TEST_F(NoWallChecksTest, ShearRatiosUnderTdy2007AndTheMomentTableUnderTdy75) {
    SetCode(5, 5, 1);
    const model::SeismicResultsState& s = model::SeismicResults;
    double vx = 0, vy = 0;
    for (int row = 1; row <= 3; ++row) vx += s.DesignForceX[row], vy += s.DesignForceY[row];
    std::string text = Checks(0);
    EXPECT_NE(text.find("    ShearWall not found in building. \r\n    ShearWall bottom shear force ratio :\r\n"
                        "    X dir.  às =0 / " + common::FormatNum(vx, "########.##") + " = 0.00\r\n"
                        "    Y dir.  às =0 / " + common::FormatNum(vy, "########.##") + " = 0.00\r\n"),
              std::string::npos)
        << text;
    SetCode(0, 5, 1);
    text = Checks(0);
    EXPECT_EQ(text.find("ShearWall not found"), std::string::npos);
    EXPECT_NE(text.find("    Story seismic moment (tm)"), std::string::npos);
    EXPECT_NE(text.find(common::FieldNum(vx, 13, 2)), std::string::npos);  // the total of Fx under the table
}

}  // namespace
}  // namespace dralip::test
