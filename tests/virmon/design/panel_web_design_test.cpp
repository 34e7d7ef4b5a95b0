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

}  // namespace
}  // namespace virmon
