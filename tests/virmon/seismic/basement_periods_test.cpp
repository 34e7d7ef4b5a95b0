#include "virmon/seismic/basement_periods.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"

namespace virmon {
namespace {

class BasementPeriodTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Language.EnglishFlag = 1;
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
    EXPECT_EQ(out.lines[11].first, "    NOT FOUND PERIOD ñ");
    out.Clear();
    BasementPeriodControl(out, modes, {1.12f, 1.0f, 0, 0});
    EXPECT_EQ(out.lines[10].first,
              "    Tx all=1.120s > 1.1 × Tx top(1.000s) =1.100s ñ   X DIRECTION BASEMENT STIFFNESS IS NOT SUFFICIENT");
}

TEST_F(BasementPeriodTest, NoModesNoSection) {
    modes.ModesRead = 0;
    BasementPeriodControl(out, modes, {1, 1, 1, 1});
    EXPECT_TRUE(out.lines.empty());
}

}  // namespace
}  // namespace virmon
