// The column run's tie routines on the column table: the confined spacing
// limit of a column and the cross-ties the cross-tie rule leaves.

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"

namespace virmon {
namespace {

using model::Model;
using VR = model::VerticalRebarRecord;

class ColumnTiesTest : public testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        model::ResetProjectModel();
        model::Options = model::OptionsState{};
        ColumnRun = ColumnRunOptions{};
        MemberBars = MemberBarsState{};
        Model.ColumnDivisor = 100;
        Model.ColumnCount = 1;
        Model.ColumnTable[1].Number = 101;
    }
    static void Size(int b, int h, int kind) {
        Model.ColumnTable[1].SizeX = static_cast<std::int16_t>(b);
        Model.ColumnTable[1].SizeY = static_cast<std::int16_t>(h);
        Model.NodeTable[1].Kind = kind;
    }
};

TEST_F(ColumnTiesTest, ConfinedSpacingLimit) {
    const struct {
        int b, h, kind;
        double cover, circularOption, highDuctility, bar;
        std::int32_t modern;
        double expected;
    } cases[] = {
        {30, 60, 1, 3, 0, 0, 14, 0, 10},    // Int(30 / 3 + 0.1)
        {30, 60, 1, 3, 0, 0, 14, 1, 10},    // Int(14 x 0.8) = 11 does not lower 10
        {30, 60, 1, 3, 0, 1, 14, 1, 8},     // Int(14 x 0.6)
        {30, 60, 1, 3, 0, 1, 8, 1, 5},      // Int(8 x 0.6) = 4 is raised to 5
        {15, 40, 1, 3, 0, 0, 14, 0, 6},     // a side below 20 counts as 20
        {60, 0, 2, 5, 1, 0, 14, 0, 8},      // circle: 55 / 5 = 11, at most 8
        {60, 0, 2, 5, 0, 0, 14, 0, 10},     // 55 / 3, at most 10
        {37 + 5, 0, 2, 5, 1, 0, 14, 0, 7.4},  // 37 / 5
    };
    for (const auto& c : cases) {
        Size(c.b, c.h, c.kind);
        ColumnRun.Ties.Cover = c.cover;
        ColumnRun.Ties.CircularTieOption = c.circularOption;
        ColumnRun.Ties.HighDuctility = c.highDuctility;
        ColumnRun.Ties.ModernSeismicCode = c.modern;
        ColumnRun.Ties.ConfinedSpacingSideDivisor = 3;
        EXPECT_FLOAT_EQ(static_cast<float>(ColumnTieSpacing(1, c.bar)), static_cast<float>(c.expected))
            << c.b << " x " << c.h << " kind " << c.kind;
    }
}

TEST_F(ColumnTiesTest, CrossTieRuleKeepsTheCrossTiesOfTheTieRequirement) {
    // 40 x 60 with four bars on the faces of the first group and three on
    // the others: the faces of 60 need cross-ties, which the rule leaves in
    // the record instead of clearing them.
    Size(40, 60, 1);
    auto& v = model::Options.Value;
    v[12][1] = 3;
    v[12][8] = 31.25;  // largest distance 25 with the 8 mm tie
    v[22][1] = 25;
    VR& r = MemberBars.Rebar;
    r.Set(VR::TieDiameter, std::int16_t{8});
    r.Set(VR::TieSpacingConfined, std::int16_t{10});
    r.Set(VR::TieSpacing, std::int16_t{20});
    r.Set(VR::MainBarCount, std::int16_t{4});
    r.Set(VR::WebBarCount, std::int16_t{3});
    r.Set(VR::MainBarDiameter, std::int16_t{16});
    r.Set(VR::WebBarCode, std::int16_t{16});
    ColumnBarCheck(1);
    EXPECT_EQ(r.Get(VR::TiePattern), 2);  // 40 / 60 within 1/2 .. 2 and three bars on a face
    EXPECT_EQ(r.Get(VR::TieLegCode), 1);
    VR check = r;
    const TieRequirement need = ColumnTieRequirement(1, 0, MemberBars.Column, check, 0);
    EXPECT_GT(need.CrossTiesFirst + need.CrossTiesSecond, 0);
    EXPECT_EQ(r.Get(VR::ExtraLegsX), need.CrossTiesFirst);
    EXPECT_EQ(r.Get(VR::ExtraLegsY), need.CrossTiesSecond);
}

}  // namespace
}  // namespace virmon
