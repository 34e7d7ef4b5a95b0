// The bars of a circular column with the project's values: the column run's
// least-axial tension raises the least ratio, the sheets' redesign does not
// take the run's leftover member, and an existing member carries its actual
// strengths with its bar areas reduced.

#include <gtest/gtest.h>

#include "engineering/design/section_design_fixture.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/result_files.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"

namespace virmon {
namespace {

class CircularColumnBarsTest : public SectionDesignTest {
protected:
    void SetUp() override {
        SectionDesignTest::SetUp();
        MemberBars = MemberBarsState{};
        ColumnRunWork = ColumnRunState{};
        ColumnRun = ColumnRunOptions{};
        MemberBars.Options.TotalMinSteelRatio = 0.01;
        MemberBars.Options.BarCover = 4;
        ColumnRun.Ties.MinBarDiameter = 14;
        auto& lib = model::BarLibraries;
        const float bars[] = {12, 14, 16, 18, 20, 22, 25, 28};
        for (int i = 0; i < 8; ++i) lib.BarTable[3][i + 1] = bars[i];
        lib.BarGroupCount[3] = 8;
        model::Model.ColumnTable[1].Number = 1001;
    }
    // The steel area (cm²) of the bars found for 50 t and 5 t·m on a 50 cm circle.
    static double Steel(bool run, std::int32_t assessment = 0) {
        double n = 0, d = 14;
        if (run) CircularColumnBars(1, 25, 0, 50, 5, n, d, assessment);
        else CircularColumnBars(25, 0, 50, 5, n, d);
        return n * d * d / 127.38;
    }
};

TEST_F(CircularColumnBarsTest, TheRunsLeastAxialTensionRaisesTheRatio) {
    const double plain = Steel(true);
    EXPECT_GE(plain, 0.01 * 3.14 * 625);
    // 100 t of tension under the least-axial pair: at least 100 000 / fyd.
    ColumnRunWork.SeismicTensionFlag = 1.0;
    ColumnRunWork.SeismicMinAxialForceX = -100;
    ColumnRunWork.SeismicMinAxialForceY = 20;
    EXPECT_GE(Steel(true), 100000 / (4200 / 1.15));
    EXPECT_GT(Steel(true), plain);
    // The sheets' redesign does not take the run's member in work.
    EXPECT_DOUBLE_EQ(Steel(false), plain);
}

TEST_F(CircularColumnBarsTest, TheLeastRatioIsHalvedAndTheOwnMaterialsRatioTaken) {
    const double plain = Steel(true);
    ColumnRun.Bars.ColumnMinRatioHalving = 1.0;
    EXPECT_LT(Steel(true), plain);
    EXPECT_GE(Steel(true), 0.005 * 3.14 * 625);
    ColumnRun.Bars.ColumnMinRatioHalving = 0;
    ColumnRun.Bars.OwnMaterialMinSteelRatio = 0.02;
    EXPECT_DOUBLE_EQ(Steel(true), plain);  // not for a class up to 5
    common::Materials.ConcreteClassStrength[6] = 250;
    common::Materials.CurrentConcreteClass = 6;
    EXPECT_GE(Steel(true), 0.02 * 3.14 * 625);
}

TEST_F(CircularColumnBarsTest, AnExistingMemberCarriesItsActualStrengthsLessTheCorrosion) {
    // Without material factors the same forces need no more steel.
    const double design = Steel(true);
    EXPECT_LE(Steel(true, 1), design);
    // Corrosion of an own-material member in the existing-bar mode: each bar
    // carries 0.9 of its area, so at least as many bars are needed.
    model::ExistingRebar.CorrosionPercent = 10;
    model::ResultFiles.ExistingRebarMode = 1;
    model::Model.ColumnTable[1].MaterialNumber = 1;
    double n = 0, d = 14, n0 = 0, d0 = 14;
    CircularColumnBars(1, 25, 0, 50, 5, n, d, 1);
    model::ExistingRebar.CorrosionPercent = 0;
    CircularColumnBars(1, 25, 0, 50, 5, n0, d0, 1);
    EXPECT_GE(n * d * d * 0.9, n0 * d0 * d0 - 1e-9);
    EXPECT_GT(n * d * d, n0 * d0 * d0);
    model::ResultFiles.ExistingRebarMode = 0;
}

}  // namespace
}  // namespace virmon
