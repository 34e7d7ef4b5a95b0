// The viewer's column punching sheet and the printed column punching check
// gather the case forces through one rule: on the demo's flat-slab project,
// for every finite-element flag (0, 1 and a stray 2), the printer's case
// sums of a column with a column above, combined with the viewer's own
// factors, give the viewer's fourteen rows.

#include <cmath>
#include <cstddef>
#include <span>

#include <gtest/gtest.h>

#include "dralip/chapters/shear_punching/column_punching_check.h"
#include "engineering/punching/punching_case_forces.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/punching/column_check.h"
#include "virmon/startup/project_values.h"

namespace {

using VM = model::VerticalMemberRecord;

class ColumnPunchingTwinTest : public testing::Test {
protected:
    testing_support::TempFolder dir;
    void SetUp() override {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--flat-slab-punching"}));
        model::ResultFiles = model::ResultFileState{};
        ASSERT_EQ(model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath), model::ResultLengthStatus::Ok);
        model::OpenDesignFiles(model::Paths.ProjectBasePath);
        model::PrepareElementRecords();
        virmon::LoadProjectValues();
        virmon::LoadPunchingOptions();
    }
    void TearDown() override {
        model::ResultFiles.FeaResultsFlag = 0;
        rt::Files.CloseAll();
    }
};

TEST_F(ColumnPunchingTwinTest, ViewerAndPrinterTakeTheSameCaseForces) {
    const model::ProjectModel& m = model::Model;
    // The flat-slab storey's columns have nothing above them: give each
    // checked one the first column of the building as the column above, in
    // its ".COL" record, so that the upper column's read is taken too.
    VM up;
    rt::Get(model::ColumnFileNo, 1, up);
    int compared = 0;
    for (std::int32_t c = 2; c <= m.ColumnCount; ++c) {
        model::ResultFiles.FeaResultsFlag = 0;
        std::int32_t mode = 1;
        virmon::ColumnPunchingCheck(c, mode);
        if (!virmon::ColumnPunching.Checked) continue;
        VM col;
        rt::Get(model::ColumnFileNo, c, col);
        col.Set(VM::MemberAbove, 1);
        rt::Put(model::ColumnFileNo, c, col);
        for (const float flag : {1.0f, 2.0f}) {
            model::ResultFiles.FeaResultsFlag = flag;
            mode = 1;
            virmon::ColumnPunchingCheck(c, mode);
            const virmon::ColumnPunchingState& st = virmon::ColumnPunching;
            ASSERT_TRUE(st.Checked) << c;
            // With no framing members given the printer takes the column
            // records whenever the flag selects them.
            const engineering::PunchingCaseForces sums =
                dralip::shear_punching::PunchingCaseSums(flag, col, &up, std::span<const dralip::shear_punching::FramingEnds>{});
            const auto rows = engineering::PunchingCombinations(sums, st.Factors, st.Section.Angle);
            for (std::size_t r = 0; r < rows.size(); ++r) {
                EXPECT_DOUBLE_EQ(st.Rows[r].Vd, rows[r].Vd) << "column " << c << " flag " << flag << " row " << r;
                EXPECT_DOUBLE_EQ(st.Rows[r].Mx, rows[r].Mx) << "column " << c << " flag " << flag << " row " << r;
            }
            // Row 7 is case 9 "+": r F(2) + F(1) + D F(9), each F the
            // column's axial force less the one above, whose seismic force
            // first takes this column's sign: F(9) = N(9) - sign N(9) |Nu(9)|.
            auto N = [&](const VM& v, int k) { return static_cast<double>(v.Get(VM::AxialForce, k)); };
            const double nu9 = std::fabs(N(up, 9)), f9 = N(col, 9) - (N(col, 9) < 0 ? -nu9 : nu9);
            const double f1 = N(col, 1) - N(up, 1), f2 = N(col, 2) - N(up, 2);
            const double vd7 = st.Factors.LiveReduction * f2 + f1 + st.Factors.SeismicMultiplier * f9;
            EXPECT_NEAR(st.Rows[6].Vd, vd7, 1e-4) << "column " << c << " flag " << flag;
            EXPECT_EQ(st.Rows[6].Case, 9);
            ++compared;
        }
    }
    EXPECT_GE(compared, 2);
}

}  // namespace
