/*
 * Checks the comparison of each direction's whole-building period with 1.1 times the period above
 * the basement. BasementPeriodFlags returns the outcome as a number and BasementPeriodControl
 * writes it below a table of the modes. FeaBasementPeriods, tested without the fixture, supplies
 * the periods from the modes.
 */
#include "virmon/seismic/basement_periods.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"

namespace virmon {
namespace {

class BasementPeriodTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Language.EnglishFlag = 1;
        // Modes are filled from index 1. Each holds a period, then the X and Y mass shares as
        // fractions: 0.30 is printed as 30.000 %.
        modes.ModesRead = modes.ModeCount = 2;
        modes.Modes[1] = {0.5f, 0.30f, 0.01f};
        modes.Modes[2] = {0.4f, 0.02f, 0.70f};
    }
    void TearDown() override { common::Language = common::LanguageState{}; }
    model::PeriodFileData modes;
    ReportLineList out;
};

TEST_F(BasementPeriodTest, ConditionPerDirection) {
    // 1.05 < 1.1 × 1.0 holds; 1.10 is not below 1.10; no Y period found.
    EXPECT_EQ(BasementPeriodFlags({1.05f, 1.0f, 1.1f, 1.0f}), 1);
    BasementPeriodControl(out, modes, {1.05f, 1.0f, 0, 0.5f});
    ASSERT_EQ(out.lines.size(), 13u);
    EXPECT_EQ(out.lines[5].first, "   ¡  T   ¡  0.5000 ¡  0.4000 ¡");
    EXPECT_EQ(out.lines[7].first, "   ¡Mxr%  ¡  30.000 ¡   2.000 ¡");
    EXPECT_EQ(out.lines[10].first, "    Tx all=1.050s < 1.1 × Tx top(1.000s) =1.100s ò");
    // The whole-building Y period is 0 here, which counts as not found although the top period is
    // 0.5.
    EXPECT_EQ(out.lines[11].first, "    NOT FOUND PERIOD ñ");
    // The indexes below count from the start of the list, so the first call's lines must go.
    out.Clear();
    BasementPeriodControl(out, modes, {1.12f, 1.0f, 0, 0});
    EXPECT_EQ(out.lines[10].first,
              "    Tx all=1.120s > 1.1 × Tx top(1.000s) =1.100s ñ   X DIRECTION BASEMENT STIFFNESS IS NOT SUFFICIENT");
}

TEST_F(BasementPeriodTest, NoModesNoSection) {
    // ModeCount stays 2, so ModesRead alone suppresses the section.
    modes.ModesRead = 0;
    BasementPeriodControl(out, modes, {1, 1, 1, 1});
    EXPECT_TRUE(out.lines.empty());
}

TEST(FeaBasementPeriods, TopPeriodFromTheWeightedModes) {
    model::PeriodFileData modes;
    modes.ModesRead = modes.ModeCount = 4;
    // X: 0.5^0.8 * 0.30 = 0.172 < 1.0 * 0.20; mode 3 is too small whatever its
    // weight. Y: only mode 4 carries Y mass.
    modes.Modes[1] = {0.5f, 0.30f, 0.0f};
    modes.Modes[2] = {1.0f, 0.20f, 0.0f};
    modes.Modes[3] = {3.0f, 0.05f, 0.0f};
    modes.Modes[4] = {0.2f, 0.0f, 0.60f};
    struct Case {
        int blocks;
        float txTop, tyTop;
    };
    // With several blocks only modes 1 to 3 count: Y finds no mode and keeps its period.
    for (const Case c : {Case{1, 1.0f, 0.2f}, Case{2, 1.0f, 0.9f}}) {
        // The starting values tell replaced periods from kept ones: 7.0 must give way in both
        // cases, 0.9 survives only with two blocks.
        BasementPeriods p{0, 7.0f, 0, 0.9f};
        FeaBasementPeriods(modes, c.blocks, 1.05f, 0.95f, p);
        EXPECT_FLOAT_EQ(p.TxTop, c.txTop) << c.blocks;
        EXPECT_FLOAT_EQ(p.TyTop, c.tyTop) << c.blocks;
        EXPECT_FLOAT_EQ(p.TxAll, 1.05f);
        EXPECT_FLOAT_EQ(p.TyAll, 0.95f);
    }
    BasementPeriods p;
    FeaBasementPeriods(modes, 1, 1.05f, 0.95f, p);
    EXPECT_EQ(BasementPeriodFlags(p), 1);  // 1.05 < 1.1; 0.95 > 1.1 * 0.2
}

}  // namespace
}  // namespace virmon
