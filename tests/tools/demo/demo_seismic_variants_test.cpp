// The seismic variants of the demo project: the code written into the
// project's options with its parameters, read back as the programs read them.

#include "tools/demo/demo_seismic_variants.h"

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_project.h"

namespace demo {
namespace {

using namespace model;

class DemoSeismicVariantsTest : public ::testing::Test {
protected:
    void TearDown() override { rt::CloseAll(); }

    // The project of `spec` written and its options and text read back.
    void GenerateAndRead(const BuildingSpec& spec) {
        ASSERT_TRUE(WriteProgramFolder(dir.File("prog"), dir.File("data"), DefaultDataSource()).ok);
        const DemoResult r = WriteDemoProject(dir.File("data"), spec, "DEMO.ZO4", dir.File("prog/ZOVCARD.OPS"));
        ASSERT_TRUE(r.ok) << r.message;
        Paths = ProjectPaths{};
        Paths.ProgramFolder = dir.File("prog");
        Paths.DataFolder = dir.File("data");
        Paths.ProjectName = "DEMO.ZO4";
        FormProjectPaths();
        Options = OptionsState{};
        ReadOptionsFile();
        ResetProjectModel();
        ReadProjectText(Paths.ProjectPath);
    }

    testing_support::TempFolder dir;
};

TEST(SeismicCodeNames, IndexesOfTheOptionsCodeTable) {
    struct Case {
        const char* name;
        int index;
    };
    for (const Case& c : {Case{"TDY75", 0}, Case{"TDY97", 1}, Case{"eurocode", 2}, Case{"UBC97", 3}, Case{"SNIP", 4},
                          Case{"TDY2007", 5}, Case{"tbdy2018", 6}, Case{"IRAN2018", 7}, Case{"IBC2015", 8},
                          Case{"ASCE7", 9}, Case{"TBDY", -1}, Case{"", -1}, Case{"IBC2015 ", -1}})
        EXPECT_EQ(SeismicCodeByName(c.name), c.index) << c.name;
}

TEST_F(DemoSeismicVariantsTest, TheCodeAndItsParametersReadBack) {
    struct Case {
        const char* name;
        int variant, spectrumType;
        bool groundMotion;
        double ca;
    };
    for (const Case& c : {Case{"TBDY2018", 5, 9, true, 0}, Case{"IBC2015", 5, 9, true, 0}, Case{"UBC97", 3, 3, false, 0.44},
                          Case{"TDY97", 5, 2, false, 0}, Case{"TDY2007", 5, 2, false, 0}, Case{"EUROCODE", 5, 2, false, 0}}) {
        BuildingSpec spec;
        spec.seismicCode = SeismicCodeByName(c.name);
        GenerateAndRead(spec);
        EXPECT_EQ(Options.OptionsFromProject, 1) << c.name;
        EXPECT_EQ(Options.SeismicCodeIndex(), spec.seismicCode) << c.name;
        EXPECT_EQ(Options.Value[7][1], c.variant) << c.name;
        EXPECT_EQ(Options.Value[7][2], c.spectrumType) << c.name;
        // The rest of the line stays.
        EXPECT_EQ(Options.DesignCodeIndex(), 0) << c.name;
        EXPECT_EQ(Options.Value[22][4], 1) << c.name;
        EXPECT_EQ(Model.Setting11_6Tens, c.groundMotion ? 2 : 0) << c.name;
        EXPECT_FLOAT_EQ(Model.SpectralAccelerationS, c.groundMotion ? 1.44f : 0.0f) << c.name;
        EXPECT_FLOAT_EQ(Model.SpectralAcceleration1, c.groundMotion ? 0.525f : 0.0f) << c.name;
        EXPECT_DOUBLE_EQ(Model.ZoneCoefficientCa, c.ca) << c.name;
        rt::CloseAll();
    }
}

TEST_F(DemoSeismicVariantsTest, WithoutACodeTheOptionsAreTheProgramFolders) {
    GenerateAndRead(BuildingSpec{});
    EXPECT_EQ(dir.Read("data/DEMO.OPS"), dir.Read("prog/ZOVCARD.OPS"));
    EXPECT_EQ(Options.SeismicCodeIndex(), 5);
}

}  // namespace
}  // namespace demo
