// The completion of the model on demo projects read as the start-up reads
// them: the existing building's rule-D switch with the column options it
// resets, the finite-element option that asks for the vertical earthquake
// of a finite-element analysis, the structural system of an assessment, the
// stage and P-delta values of a nonlinear analysis, and the spectrum scale.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"

namespace model {
namespace {

// The existing building with D = 6 in its options (12.11). Its rule-D
// switch (value 9 of header group 9) at 1 brings D to 5 and sets the column
// options of that rule: 12.11 to 5, 13.8 takes 13.10 (1), 13.4 takes 13.5
// (0.001), 33.6 becomes 0, 12.8 becomes 40. At 0 every option keeps the
// card's value (D above 5 asks for no change): 13.8 2, 13.4 0.002, 33.6 15,
// 12.8 25.
TEST(ModelCompletionDemo, TheRuleDSwitchOfAnExistingBuildingResetsTheColumnOptions) {
    struct Case {
        const char* header;
        double d, o13_8, o13_4, o33_6, o12_8;
    };
    for (const Case& c : {Case{"9.9=1", 5, 1, 0.001, 0, 40}, Case{"9.9=0", 6, 2, 0.002, 15, 25}}) {
        testing_support::TempFolder dir;
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--existing", "--option", "12.11=6", "--header", c.header}));
        ASSERT_EQ(Model.OptionBit1, 1) << c.header;
        EXPECT_EQ(Model.Setting9_9, c.header[4] - '0') << c.header;
        EXPECT_DOUBLE_EQ(Options.EffectiveD, c.d) << c.header;
        EXPECT_DOUBLE_EQ(Options.Value[12][11], c.d) << c.header;
        EXPECT_NEAR(Options.Value[13][8], c.o13_8, 1e-7) << c.header;
        EXPECT_NEAR(Options.Value[13][4], c.o13_4, 1e-7) << c.header;
        EXPECT_DOUBLE_EQ(Options.Value[33][6], c.o33_6) << c.header;
        EXPECT_DOUBLE_EQ(Options.Value[12][8], c.o12_8) << c.header;
        // The reset values are written back into the project's options file.
        Options = OptionsState{};
        ReadOptionsFile();
        EXPECT_DOUBLE_EQ(Options.Value[12][8], c.o12_8) << c.header;
    }
}

// The demo's finite-element analysis (value 4 of header group 10 above 0)
// without the infill walls' effect: the finite-element option (bit value 1
// of the analysis option word) sets the vertical earthquake mode 2; without
// it the mode stays as written (0).
TEST(ModelCompletionDemo, TheFiniteElementOptionAsksForTheVerticalEarthquake) {
    struct Case {
        std::vector<std::string> args;
        int option, mode;
    };
    for (const Case& c : {Case{{"--fea-blocks", "--fea-option"}, 1, 2}, Case{{"--fea-blocks"}, 0, 0}}) {
        testing_support::TempFolder dir;
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, c.args));
        ASSERT_GT(Model.Setting10_4, 0);
        ASSERT_EQ(Model.Setting8_10, 0);
        EXPECT_EQ(FeaAnalysisOption(Model), c.option) << c.args.size();
        EXPECT_EQ(Model.Setting10_9, c.mode) << c.args.size();
    }
}

// The demo project with the given header values (group.value=...) and
// options (line.value=...), read and completed as the start-up does.
bool OpenWith(testing_support::TempFolder& dir, const std::vector<std::string>& header,
              const std::vector<std::string>& options) {
    std::vector<std::string> args;
    for (const std::string& h : header) args.insert(args.end(), {"--header", h});
    for (const std::string& o : options) args.insert(args.end(), {"--option", o});
    return testing_support::OpenDemoProject(dir, args);
}

// An assessment (bit value 1 of the option bits, header 6.4) under a code
// of the newer family (22.3 = 6, 8 or 9: the rule flag k is 1) whose
// structural system (header 10.7) is 0 takes system 20; another system, no
// assessment, or an older code (k is then the spectrum code flag, 0) keep
// the value read.
TEST(ModelCompletionDemo, AnAssessmentWithoutAStructuralSystemTakesSystem20) {
    struct Case {
        const char* optionBits;
        const char* system;
        const char* code;
        int expected;
    };
    const Case cases[] = {
        {"6.4=1", "10.7=0", "22.3=6", 20},
        {"6.4=1", "10.7=0", "22.3=9", 20},
        {"6.4=1", "10.7=4", "22.3=6", 4},
        {"6.4=0", "10.7=0", "22.3=6", 0},
        {"6.4=1", "10.7=0", "22.3=1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.optionBits) + " " + c.system + " " + c.code);
        testing_support::TempFolder dir;
        ASSERT_TRUE(OpenWith(dir, {c.optionBits, c.system}, {c.code}));
        EXPECT_EQ(Model.Setting10_7, c.expected);
    }
}

// Nonlinear is 1 when the zone coefficient read (header 1.3) is above 0
// and the analysis variant (5.4) above 1, taken before the code's rules
// change the coefficient. Then the stage case count is 3 (nonlinear) or 1;
// the P-delta value (9.8) becomes 0 unless the variant is 1, and 1 when
// nonlinear; the stage flag is 1.0 when nonlinear and bit value 2 of the
// second option flags (10.8) is clear.
//
//  variant 1, P-delta 1: not nonlinear: 1 case, P-delta kept 1, flag 0;
//  variant 1, P-delta 0: kept 0;
//  variant 0, P-delta 1: 0 (variant not 1);
//  variant 2, zone 0.4, P-delta 0, flags 0: nonlinear: 3 cases, P-delta 0
//    then 1, flag 1.0; flags 1 (bit value 1 only): the same; flags 2: flag 0;
//  variant 3, zone 0: not nonlinear: 1 case, P-delta 0, flag 0;
//  variant 2, zone 0.4 under code 6 with SDS (11.2) 0: the code's rule
//    sets the coefficient to 0 only after nonlinear was taken: 3 cases,
//    P-delta 1, flag 1.0.
TEST(ModelCompletionDemo, StageCasesPDeltaAndStageFlagOfANonlinearAnalysis) {
    struct Case {
        std::vector<std::string> header;
        std::vector<std::string> options;
        int nonlinear, stageCases, pDelta;
        double stageFlag;
    };
    const std::vector<std::string> older = {"22.3=1"};
    const Case cases[] = {
        {{"1.3=0.4", "5.4=1", "9.8=1", "10.8=0"}, older, 0, 1, 1, 0.0},
        {{"1.3=0.4", "5.4=1", "9.8=0", "10.8=0"}, older, 0, 1, 0, 0.0},
        {{"1.3=0.4", "5.4=0", "9.8=1", "10.8=0"}, older, 0, 1, 0, 0.0},
        {{"1.3=0.4", "5.4=2", "9.8=0", "10.8=0"}, older, 1, 3, 1, 1.0},
        {{"1.3=0.4", "5.4=2", "9.8=0", "10.8=1"}, older, 1, 3, 1, 1.0},
        {{"1.3=0.4", "5.4=2", "9.8=0", "10.8=2"}, older, 1, 3, 1, 0.0},
        {{"1.3=0", "5.4=3", "9.8=1", "10.8=0"}, older, 0, 1, 0, 0.0},
        {{"1.3=0.4", "5.4=2", "9.8=0", "10.8=0", "11.1=2.5", "11.2=0", "11.3=0.4"}, {"22.3=6"}, 1, 3, 1, 1.0},
    };
    for (const Case& c : cases) {
        std::string name;
        for (const std::string& h : c.header) name += h + " ";
        SCOPED_TRACE(name + c.options.front());
        testing_support::TempFolder dir;
        ASSERT_TRUE(OpenWith(dir, c.header, c.options));
        EXPECT_EQ(Model.Nonlinear, c.nonlinear);
        EXPECT_EQ(Model.StageCaseCount, c.stageCases);
        EXPECT_EQ(Model.Setting9_8, c.pDelta);
        EXPECT_DOUBLE_EQ(Model.NonlinearStageFlag, c.stageFlag);
    }
}

// The spectrum scale (header 2.7) becomes 1.0 when it is below 1, or when
// option 7.2 times the spectrum code flag (1 under codes 6, 8 and 9, else
// 0) is above 1.
//
//  0.8 under code 1: 1.0;  1.5 under code 1 with 7.2 = 2: 0 × 2 = 0, kept;
//  1.5 under code 6 with 7.2 = 2: 1 × 2 = 2 > 1: 1.0;
//  1.5 under code 6 with 7.2 = 1: 1 × 1 = 1, not above 1: kept;
//  1.0 under code 6 with 7.2 = 0: kept.
TEST(ModelCompletionDemo, TheSpectrumScaleIsHeldToOne) {
    struct Case {
        const char* scale;
        const char* code;
        const char* option7_2;
        float expected;
    };
    const Case cases[] = {
        {"2.7=0.8", "22.3=1", "7.2=0", 1.0f}, {"2.7=1.5", "22.3=1", "7.2=2", 1.5f},
        {"2.7=1.5", "22.3=6", "7.2=2", 1.0f}, {"2.7=1.5", "22.3=6", "7.2=1", 1.5f},
        {"2.7=1", "22.3=6", "7.2=0", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scale) + " " + c.code + " " + c.option7_2);
        testing_support::TempFolder dir;
        ASSERT_TRUE(OpenWith(dir, {c.scale}, {c.code, c.option7_2}));
        EXPECT_FLOAT_EQ(Model.Setting2_7, c.expected);
    }
}

}  // namespace
}  // namespace model
