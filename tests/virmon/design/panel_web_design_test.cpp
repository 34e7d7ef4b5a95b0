// The wall and column bar layout's interface: the sides come back exchanged
// when the first is the longer, the smallest bar used comes back, and wall
// mode clears the uniform flag.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "platform/rt/filetable.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"

namespace virmon {
namespace {

TEST(PanelWebDesign, SidesSmallestBarAndUniformFlagComeBack) {
    rt::Files.CloseAll();
    model::ResetProjectModel();
    MemberBars = MemberBarsState{};
    common::Materials = common::MaterialState{};
    auto& mat = common::Materials;
    mat.CurrentConcreteClass = 3;
    mat.CurrentSteelClass = 3;
    mat.ConcreteClassStrength[3] = 250;
    mat.SteelClassStrength[3] = 4200;
    mat.CurrentConcreteFactor = 1.5;
    mat.SteelMaterialFactor = 1.15;
    auto& lib = model::BarLibraries;
    lib.BarGroupCount[3] = 5;
    const float bars[] = {10, 12, 14, 16, 20};
    for (int k = 1; k <= 13; ++k) lib.BarTable[3][k] = bars[std::min(k, 5) - 1];
    lib.BarGroupFrom8[3] = 1;
    MemberBars.Options.BarCover = 3;
    struct Row {
        const char* name;
        double b, h;
        std::int32_t wall, uniform;
        double expectedB, expectedH;
        std::int32_t expectedUniform;
    };
    const Row rows[] = {
        // A 300 x 25 wall is laid out as 25 x 300; wall mode clears the flag.
        {"wall given long side first", 300, 25, 1, 1, 25, 300, 0},
        {"wall given short side first", 25, 300, 1, 1, 25, 300, 0},
        // A 40 x 30 column in column mode keeps its uniform flag.
        {"column given long side first", 40, 30, -1, 1, 30, 40, 1},
    };
    for (const Row& r : rows) {
        std::string text;
        double b = r.b, h = r.h, dL = -1;
        std::int32_t nE = 0, kE = 0, nW = 0, kW = 0, uniform = r.uniform;
        PanelWebDesign(text, b, h, 2, 2, nE, kE, nW, kW, dL, r.wall, uniform, r.wall == 1 ? 3 : 1);
        EXPECT_EQ(b, r.expectedB) << r.name;
        EXPECT_EQ(h, r.expectedH) << r.name;
        EXPECT_EQ(uniform, r.expectedUniform) << r.name;
        ASSERT_GE(kE, 1) << r.name;
        // The smallest of the bars laid: the end bars' and, when there are
        // any, the web bars'.
        double smallest = lib.BarTable[3][kE];
        if (nW > 0 && kW >= 1) smallest = std::min<double>(smallest, lib.BarTable[3][kW]);
        EXPECT_EQ(dL, smallest) << r.name;
    }
}

// The member's record carries the tie area per cm of core the shear step
// asked for, and the layout of the member in work takes it from there.
TEST(PanelWebDesign, TheMembersTieAreaDemandReachesTheLayout) {
    rt::Files.CloseAll();
    model::ResetProjectModel();
    MemberBars = MemberBarsState{};
    ColumnRun = ColumnRunOptions{};
    ColumnRunWork = ColumnRunState{};
    common::Materials = common::MaterialState{};
    common::Materials.CurrentSteelClass = 3;
    auto& lib = model::BarLibraries;
    lib.BarGroupCount[3] = 5;
    const float bars[] = {10, 12, 14, 16, 20};
    for (int k = 1; k <= 13; ++k) lib.BarTable[3][k] = bars[std::min(k, 5) - 1];
    lib.BarGroupFrom8[3] = 1;
    MemberBars.Options.BarCover = 3;
    MemberBars.Options.WallAspectLimit = 7;
    ColumnRun.Ties.MinBarDiameter = 14;
    ColumnRun.Ties.MinTieDiameter = 8;
    ColumnRun.Ties.TieLegSpacingFactor = 25;
    ColumnRun.Bars.ColumnMinSteelRatio = 0.01;
    MemberBars.Rebar.Set(model::VerticalRebarRecord::TieDiameter, std::int16_t{8});
    using C = model::VerticalMemberRecord;
    // A 50 x 60 column with 2 cm² on each face and 14 mm bars (a = 1.53967),
    // ties 8 mm x 25 / 10 = 20 cm, least ratio 0.01 (30 cm²). With 0.01 cm²
    // per cm the spacing is 0.15 / 0.01 = 15: corners Int(50 / 15) + 1 = 4,
    // middle bars round(54 / 15) - 1 = 3, topped up to 6 and 4 (24.63 cm²,
    // then 6 corner bars). Without it S = 20: 3 corners, 2 middle bars,
    // topped up to 5 and 5.
    const struct {
        float demand;
        const char* text;
    } rows[] = {
        {0.01f, " 6\xF8" "14+ 4\xF8" "14 (web) "},
        {0.0f, " 5\xF8" "14+ 5\xF8" "14 (web) "},
    };
    for (const auto& r : rows) {
        MemberBars.Column.Set(C::TieAreaDemand, r.demand);
        EXPECT_EQ(LayoutMemberOfMemberInWork(50, 60).TieAreaDemand, static_cast<double>(r.demand));
        EXPECT_EQ(LayOutMemberBars(50, 60, 2, 2, 250, -1, 0, 1).Text, r.text) << r.demand;
    }
}

}  // namespace
}  // namespace virmon
