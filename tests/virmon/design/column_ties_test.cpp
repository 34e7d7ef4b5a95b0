// The column run's tie routines on the column table: the confined spacing
// limit of a column and the cross-ties the cross-tie rule leaves.

#include <gtest/gtest.h>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"
#include "model/libraries/libraries.h"
#include "model/results/result_files.h"
#include "support/temp_folder.h"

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

TEST_F(ColumnTiesTest, ConfinedSpacingLimitOfAWallSectionIs10) {
    Size(30, 60, 1);
    ColumnRun.Ties.Cover = 3;
    ColumnRun.Ties.ConfinedSpacingSideDivisor = 4;  // 7 for the column
    ColumnRun.Ties.ModernSeismicCode = 0;
    EXPECT_FLOAT_EQ(static_cast<float>(ColumnTieSpacing(1, 14)), 7.0f);
    model::PreparedMembers.Columns[1].WallDirection = 2;
    EXPECT_FLOAT_EQ(static_cast<float>(ColumnTieSpacing(1, 14)), 10.0f);
    model::PreparedMembers.Columns[1].WallDirection = 0;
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

TEST_F(ColumnTiesTest, CrossTieRuleLeavesWallSectionsWithTheirHoop) {
    // A 40 x 40 section with four bars on each first face and two on each
    // second asks for cross-ties both ways, unless the member is a wall.
    Size(40, 40, 1);
    auto& v = model::Options.Value;
    v[12][1] = 3;
    v[12][8] = 25;
    v[22][1] = 25;
    for (const std::int16_t wall : {std::int16_t{0}, std::int16_t{1}}) {
        MemberBars = MemberBarsState{};
        MemberBars.Column.Set(model::VerticalMemberRecord::WallDirection, wall);
        VR& r = MemberBars.Rebar;
        r.Set(VR::TieDiameter, std::int16_t{8});
        r.Set(VR::TieSpacing, std::int16_t{20});
        r.Set(VR::MainBarCount, std::int16_t{4});
        r.Set(VR::WebBarCount, std::int16_t{2});
        r.Set(VR::MainBarDiameter, std::int16_t{16});
        r.Set(VR::WebBarCode, std::int16_t{16});
        ColumnBarCheck(1);
        EXPECT_EQ(r.Get(VR::TiePattern), wall == 0 ? 2 : 0) << wall;
        EXPECT_EQ(r.Get(VR::TieLegCode), wall == 0 ? 11 : 0) << wall;
    }
}

TEST_F(ColumnTiesTest, LinkedWallThicknessBoundsTheGoverningWidth) {
    // The column is the end zone of the panel of ".SWL" record 1, whose beam
    // (entry 3) is 20 cm thick: the governing width 40 comes back as 20.
    testing_support::TempFolder dir;
    rt::Open(model::PanelFileNo, dir.File("P.SWL"), rt::OpenMode::Random, model::VerticalMemberRecordLength);
    model::VerticalMemberRecord panel;
    panel.Set(model::VerticalMemberRecord::PanelLink, std::int16_t{3});
    rt::Put(model::PanelFileNo, 1, panel);
    Model.BeamCount = 3;
    Model.BeamTable[3].Width = 20;
    auto& lib = model::BarLibraries;
    lib.BarGroupCount[3] = 5;
    const float bars[] = {8, 10, 12, 14, 16};
    for (int k = 1; k <= 13; ++k) lib.BarTable[3][k] = bars[std::min(k, 5) - 1];
    lib.BarGroupFrom10[3] = 2;
    lib.BarGroupFrom12[3] = 3;
    lib.BarGroupFrom14[3] = 4;
    Size(40, 60, 1);
    for (const std::int16_t link : {std::int16_t{0}, std::int16_t{1}}) {
        MemberBars = MemberBarsState{};
        MemberBars.Column.Set(model::VerticalMemberRecord::PanelLink, link);
        engineering::TieDesign t;
        t.H = 3;
        t.dL = 16;
        t.bmin = 40;
        t.m = 60;
        ColumnDesignStep(1, t);
        EXPECT_TRUE(t.Written);
        EXPECT_EQ(t.bmin, link == 0 ? 40 : 20) << link;
    }
    rt::Close(model::PanelFileNo);
}

}  // namespace
}  // namespace virmon
