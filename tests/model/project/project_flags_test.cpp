// The project's option flags by the words of its project text: the
// existing-building option word (decoded as it is read), the assessment
// detailing word by its whole part and the analysis option word.

#include "model/project/project_flags.h"

#include <gtest/gtest.h>

#include "model/project/model_completion.h"
#include "model/project/project_model.h"
#include "model/project/structural_system_flags.h"

namespace model {
namespace {

TEST(ProjectFlagsTest, TheExistingBuildingWordByItsBits) {
    struct Case {
        float bits;
        int retrofit, rules, risky, strengthening, cracked, joints;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0},
        {1, 1, 0, 0, 1, 0, 0},    // an existing building strengthened
        {2, 0, 1, 0, 0, 0, 0},    // the risky-building bit alone is no existing building
        {3, 1, 1, 1, 0, 0, 0},    // a risky-building assessment of the existing building
        {4, 0, 0, 0, 0, 1, 0},
        {17, 1, 0, 0, 1, 0, 1},   // the capacity run with its joint check
        {21, 1, 0, 0, 1, 1, 1},
        {30, 0, 1, 0, 0, 1, 1},
        {31, 1, 1, 1, 0, 1, 1},
        {0.6f, 1, 0, 0, 1, 0, 0},  // the whole number of the real, rounded
        {1.5f, 0, 1, 0, 0, 0, 0},  // 2, half to even
        {2.5f, 0, 1, 0, 0, 0, 0},
        {3.4f, 1, 1, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ResetProjectModel();
        Model.OptionBits = c.bits;
        DecodeOptionBits();
        EXPECT_EQ(RetrofitProject(Model), c.retrofit) << c.bits;
        EXPECT_EQ(RiskyBuildingRules(Model), c.rules) << c.bits;
        EXPECT_EQ(RiskyBuildingAssessment(Model), c.risky) << c.bits;
        EXPECT_EQ(StrengtheningDesign(Model), c.strengthening) << c.bits;
        EXPECT_EQ(CrackedSectionAnalysis(Model), c.cracked) << c.bits;
        EXPECT_EQ(JointShearCheck(Model), c.joints) << c.bits;
        EXPECT_EQ(ExistingJointAssessment(Model), c.joints * c.retrofit) << c.bits;
        // No bit of the existing-building word is one of the detailing word.
        EXPECT_EQ(StirrupHooks90(Model), 0) << c.bits;
        EXPECT_EQ(JacketShearTransfer(Model), 0) << c.bits;
        // A wall system over beamless slabs is analysed in two stages
        // only outside a retrofit project.
        Model.Setting10_7 = 2;
        Model.FloorCount = 4;
        EXPECT_EQ(StructuralSystemFlags(Model).TwoStageSeismic, 1 - c.retrofit) << c.bits;
    }
    ResetProjectModel();
}

TEST(ProjectFlagsTest, TheDetailingWordByTheBitsOfItsWholePart) {
    struct Case {
        double word;
        int jacket, wallEffect, hooks90;
    } cases[] = {
        {0, 0, 0, 0},     {2, 1, 0, 0},      {4, 0, 1, 0},    {16, 0, 0, 1},  {22, 1, 1, 1},
        {16.7, 0, 0, 1},  {15.9, 1, 1, 0},   // the whole part: 16 and 15
        {1e30, 0, 0, 0},  // no whole number of 64 bits: no bit
    };
    for (const Case& c : cases) {
        ResetProjectModel();
        Model.OptionBits = 31;
        DecodeOptionBits();
        Model.Setting6_8 = c.word;
        EXPECT_EQ(JacketShearTransfer(Model), c.jacket) << c.word;
        EXPECT_EQ(CriticalStoreyWallEffect(Model), c.wallEffect) << c.word;
        EXPECT_EQ(StirrupHooks90(Model), c.hooks90) << c.word;
    }
    ResetProjectModel();
}

// Every value above 0 marks the finite-element analysis, not only 1 (and
// not only the odd ones).
TEST(ProjectFlagsTest, TheFiniteElementValueCountsAboveZero) {
    const struct {
        std::int32_t value;
        int fea;
    } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 1}};
    for (const auto& c : cases) {
        ResetProjectModel();
        Model.Setting10_4 = c.value;
        EXPECT_EQ(FiniteElementAnalysis(Model), c.fea) << c.value;
    }
    ResetProjectModel();
}

TEST(ProjectFlagsTest, TheAnalysisOptionWordAndTheHookCondition) {
    for (const int word : {0, 1, 2, 3}) {
        ResetProjectModel();
        Model.OptionFlags2 = word;
        DecodeOptionFlags2();
        EXPECT_EQ(FeaAnalysisOption(Model), word & 1) << word;
        EXPECT_EQ(OutsidePerformanceAnalysis(Model), (word & 2) != 0 ? 1 : 0) << word;
        // The shell walls of the risky-building report are the same bit.
        EXPECT_EQ(ShearWallsSolvedAsShells(Model), (word & 2) != 0 ? 1 : 0) << word;
    }
    ResetProjectModel();
    Model.OptionBit6_8 = 1;
    EXPECT_EQ(StirrupHooks135BothEnds(Model), 1);
    Model.OptionBit6_8 = 0;
    EXPECT_EQ(StirrupHooks135BothEnds(Model), 0);
    ResetProjectModel();
}

}  // namespace
}  // namespace model
