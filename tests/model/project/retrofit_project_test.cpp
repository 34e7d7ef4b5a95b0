// The retrofit flag of a project by the option bits of its project text.

#include "model/project/retrofit_project.h"

#include <gtest/gtest.h>

#include "model/project/model_completion.h"
#include "model/project/project_model.h"
#include "model/project/structural_system_flags.h"

namespace model {
namespace {

TEST(RetrofitProjectTest, TheBitOfValueOneMakesTheProjectARetrofit) {
    struct Case {
        float bits;
        int retrofit, risky, strengthening;
    } cases[] = {
        {0, 0, 0, 0},
        {1, 1, 0, 1},    // an existing building strengthened
        {2, 0, 0, 0},    // the risky-building bit alone is no existing building
        {3, 1, 1, 0},    // a risky-building assessment of the existing building
        {4, 0, 0, 0},
        {17, 1, 0, 1},
        {30, 0, 0, 0},
        {31, 1, 1, 0},
        {0.6f, 1, 0, 1},  // the whole number of the real, rounded
        {1.5f, 0, 0, 0},  // 2, half to even
        {2.5f, 0, 0, 0},
        {3.4f, 1, 1, 0},
    };
    for (const Case& c : cases) {
        ResetProjectModel();
        Model.OptionBits = c.bits;
        DecodeOptionBits();
        EXPECT_EQ(RetrofitProject(Model), c.retrofit) << c.bits;
        EXPECT_EQ(RiskyBuildingAssessment(Model), c.risky) << c.bits;
        EXPECT_EQ(StrengtheningDesign(Model), c.strengthening) << c.bits;
        // A wall system over beamless slabs is analysed in two stages
        // only outside a retrofit project.
        Model.Setting10_7 = 2;
        Model.FloorCount = 4;
        EXPECT_EQ(StructuralSystemFlags(Model).TwoStageSeismic, 1 - c.retrofit) << c.bits;
    }
    ResetProjectModel();
}

}  // namespace
}  // namespace model
