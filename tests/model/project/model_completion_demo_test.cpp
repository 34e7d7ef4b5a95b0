// The completion of the model on demo projects read as the start-up reads
// them: the existing building's rule-D switch with the column options it
// resets, and the finite-element option that asks for the vertical
// earthquake of a finite-element analysis.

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

}  // namespace
}  // namespace model
