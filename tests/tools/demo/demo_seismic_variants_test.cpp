// The seismic variants of the demo project: the code written into the
// project's options with its parameters, read back as the programs read them.

#include "tools/demo/demo_seismic_variants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/block_list_file.h"
#include "model/results/time_history_file.h"
#include "model/project/project_text.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_project.h"

namespace demo {
namespace {

using namespace model;

// The tests build a demo project from a BuildingSpec, load it back into the global Paths, Options
// and Model, and compare those with the spec or with numbers worked out by hand. GenerateAndRead
// carries nearly all of them: it writes the program folder first, then the project, then points
// Paths at both and reads options and text in that order. Because the state is global, it is reset
// before each read. Tests that look at result files find them through Paths.ProjectBasePath, so
// they too depend on that call.
class DemoSeismicVariantsTest : public ::testing::Test {
protected:
    void TearDown() override { rt::CloseAll(); }

    // The project of `spec` written and its options and text read back.
    void GenerateAndRead(const BuildingSpec& spec) {
        // The project takes its options from prog/ZOVCARD.OPS, so the program folder has to exist
        // first. The ASSERT_ macros return without a value, which is why this helper must stay
        // void; a failure ends the helper, not the calling test.
        ASSERT_TRUE(WriteProgramFolder(dir.File("prog"), dir.File("data"), DefaultDataSource()).ok);
        const DemoResult r = WriteDemoProject(dir.File("data"), spec, "DEMO.ZO4", dir.File("prog/ZOVCARD.OPS"));
        ASSERT_TRUE(r.ok) << r.message;
        // Only the folders and the name are set by hand, and they must be in place before
        // FormProjectPaths, which works from them.
        Paths = ProjectPaths{};
        Paths.ProgramFolder = dir.File("prog");
        Paths.DataFolder = dir.File("data");
        Paths.ProjectName = "DEMO.ZO4";
        FormProjectPaths();
        // Cleared so that a value left by an earlier round of a loop cannot pass for one read from
        // the file.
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
    // Names match in either case, as "eurocode" and "tbdy2018" show, but only as a whole: the
    // beginning "TBDY", the empty name and "IBC2015 " with its trailing blank all give -1.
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
    // The codes differ in what they carry: TBDY2018 and IBC2015 bring spectral accelerations,
    // UBC97 brings a Ca, and the other three bring neither, so their fields must read as zero.
    for (const Case& c : {Case{"TBDY2018", 6, 9, true, 0}, Case{"IBC2015", 8, 9, true, 0}, Case{"UBC97", 3, 3, false, 0.44},
                          Case{"TDY97", 1, 2, false, 0}, Case{"TDY2007", 5, 2, false, 0}, Case{"EUROCODE", 2, 4, false, 0}}) {
        BuildingSpec spec;
        spec.seismicCode = SeismicCodeByName(c.name);
        GenerateAndRead(spec);
        EXPECT_EQ(Options.OptionsFromProject, 1) << c.name;
        EXPECT_EQ(Options.SeismicCodeIndex(), spec.seismicCode) << c.name;
        // The expected index is written out in the table instead of taken from SeismicCodeByName,
        // so a wrong lookup shows here: "IBC2015" must arrive as 8.
        EXPECT_EQ(Options.Value[7][1], c.variant) << c.name;
        EXPECT_EQ(Options.Value[7][2], c.spectrumType) << c.name;
        // The rest of the line stays.
        EXPECT_EQ(Options.DesignCodeIndex(), 0) << c.name;
        EXPECT_EQ(Options.Value[22][4], 0) << c.name;
        EXPECT_EQ(Model.Setting11_6Tens, c.groundMotion ? 2 : 0) << c.name;
        EXPECT_FLOAT_EQ(Model.SpectralAccelerationS, c.groundMotion ? 1.44f : 0.0f) << c.name;
        EXPECT_FLOAT_EQ(Model.SpectralAcceleration1, c.groundMotion ? 0.525f : 0.0f) << c.name;
        EXPECT_DOUBLE_EQ(Model.ZoneCoefficientCa, c.ca) << c.name;
        // TearDown runs once, after the whole loop, while the next round writes the same file
        // names into the same folder.
        rt::CloseAll();
    }
}

TEST_F(DemoSeismicVariantsTest, WithoutACodeTheOptionsAreTheProgramFolders) {
    GenerateAndRead(BuildingSpec{});
    // With no code asked for, the project's options file is a byte-for-byte copy. Index 5 below is
    // TDY2007 in the name table above.
    EXPECT_EQ(dir.Read("data/DEMO.OPS"), dir.Read("prog/ZOVCARD.OPS"));
    EXPECT_EQ(Options.SeismicCodeIndex(), 5);
}

TEST(TwoBlockSpec, NeedsTwoStoreysAndTwoBaysInX) {
    BuildingSpec spec;
    spec.twoBlocks = true;
    // CheckSpec answers with an empty string when the spec can be built and with a message
    // otherwise.
    EXPECT_EQ(CheckSpec(spec), "");
    spec.storeys = 1;
    EXPECT_NE(CheckSpec(spec), "");
    // Put back to a permitted value, so that the single bay is the only reason left for a refusal.
    spec.storeys = 3;
    spec.baysX = 1;
    EXPECT_NE(CheckSpec(spec), "");
}

TEST_F(DemoSeismicVariantsTest, TimeHistoryRunReadsBackWithItsDisplacementHistories) {
    BuildingSpec spec;
    spec.analysisMethod = 2;
    spec.nonlinear = true;
    GenerateAndRead(spec);
    EXPECT_EQ(Model.AnalysisMethod, 2);
    EXPECT_EQ(Model.AnalysisVariant, 2);
    ASSERT_EQ(Model.TimeHistoryCount, 1);
    EXPECT_EQ(Model.TimeHistoryRecords[1].Name, "DEMO.ACC");
    EXPECT_EQ(Model.TimeHistoryRecords[1].SampleCount, TimeHistorySteps);
    EXPECT_FLOAT_EQ(Model.TimeHistoryRecords[1].Step, static_cast<float>(TimeHistoryStep));
    EXPECT_EQ(Model.TimeHistoryCaseCount, 2);
    EXPECT_EQ(Model.TimeHistoryCases[2].V1, 2);
    EXPECT_DOUBLE_EQ(Model.TimeHistoryCases[2].V2, 90);
    // The histories: the top row's values close each step's groups; X
    // follows the static displacement of the top storey.
    const DemoBuilding b = BuildDemoBuilding(spec);
    const TimeHistoryDisplacements d = ReadTimeHistoryFile(Paths.ProjectBasePath + ".TH2d", spec.storeys);
    ASSERT_TRUE(d.Present);
    ASSERT_EQ(d.Steps, TimeHistorySteps);
    double peak = 0;
    // Samples are numbered from 1 to Steps. The absolute value lets a swing to either side count
    // as the peak.
    for (long i = 1; i <= d.Steps; ++i) peak = std::max(peak, std::fabs(d.X[static_cast<std::size_t>(i)]));
    // For a static displacement of 10 the peak must lie above 15 and not exceed 25.
    EXPECT_GT(peak, 1.5 * b.storeys[3].dispX);
    EXPECT_LE(peak, 2.5 * b.storeys[3].dispX);
    EXPECT_EQ(d.Y[10], 0);  // the Y record starts one second later
    // Load case 2 follows case 1; the member force files hold a record per
    // member and degree of freedom.
    const long dofs = 3L * spec.storeys;
    const TimeHistoryCaseValues second = ReadTimeHistoryCase(51, Paths.ProjectBasePath + ".TH2d", 2, dofs);
    ASSERT_EQ(second.Steps, TimeHistorySteps);
    // Values counts from 0 and holds one group of dofs per step, the X values of all storeys
    // before the Y values. With three storeys dofs is 9, so step 200 starts at 9 * 199 = 1791; the
    // top storey's X is at 1793 and its Y, on the next line, at 1796.
    EXPECT_EQ(second.Values[static_cast<std::size_t>(dofs) * 199 + spec.storeys - 1], 0);  // no X motion
    EXPECT_NE(second.Values[static_cast<std::size_t>(dofs) * 199 + 2 * spec.storeys - 1], 0);
    const struct {
        const char* extension;
        long members;
    } files[] = {{".TH2b", b.BeamCount()}, {".TH2c", b.ColumnCount()}, {".TH2p", b.WallCount()}};
    // Each record takes 28 bytes: 10 members with 9 degrees of freedom would make 28 * 10 * 9 =
    // 2520 bytes.
    for (const auto& f : files)
        EXPECT_EQ(std::filesystem::file_size(Paths.ProjectBasePath + f.extension), static_cast<std::uintmax_t>(28 * f.members * dofs))
            << f.extension;
    EXPECT_TRUE(std::filesystem::exists(Paths.ProjectBasePath + ".TH2f"));
}

TEST_F(DemoSeismicVariantsTest, FiniteElementBlocksReportEveryBlock) {
    BuildingSpec spec;
    spec.twoBlocks = true;
    spec.feaBlocks = true;
    GenerateAndRead(spec);
    EXPECT_EQ(Model.Setting10_4, 1);
    bool found = false;
    const std::vector<std::string> lines = ReadBlockListFile(Paths.ProjectBasePath + ".FEABLK", found);
    ASSERT_TRUE(found);
    // Title; per block its title, two period lines, three head lines, three
    // storeys, the bottom rule and two empty lines.
    ASSERT_EQ(lines.size(), 1u + 2 * 12);
    EXPECT_EQ(lines[0], " SEISMIC LOADS OF BLOCKS");
    EXPECT_EQ(lines[1], " 1. BLOCK SEISMIC LOADS (t)");
    EXPECT_EQ(lines[13], " 2. BLOCK SEISMIC LOADS (t)");
    // Block 1 has its title at 1, periods at 2 and 3, head at 4 to 6 and storeys at 7 to 9. They
    // run from the top down, which puts storey 1 last, and it alone carries the note.
    EXPECT_NE(lines[9].find("  Bottom common block"), std::string::npos);  // storey 1, the basement
    EXPECT_EQ(lines[8].find("Bottom"), std::string::npos);
}

TEST_F(DemoSeismicVariantsTest, SeismicColumnLoadFollowsTheOtherOutsideLoads) {
    BuildingSpec spec;
    spec.seismicLoads = true;
    GenerateAndRead(spec);
    const long n = Model.ExternalLoadCount;
    ASSERT_GE(n, 1);
    // The table counts from 1, so the entry at the count is the last one, where the seismic load
    // is expected.
    const ExternalLoadEntry& e = Model.ExternalLoadTable[n];
    EXPECT_EQ(e.V3, 3);
    EXPECT_EQ(e.V8, 3);
    EXPECT_FLOAT_EQ(e.V4, 2.5f);
    EXPECT_FLOAT_EQ(e.V6, 1.5f);
    // Whole-number division leaves the storey: with a divisor of 1000, number 2005 would give 2.
    EXPECT_EQ(e.Number / Model.ColumnDivisor, 2);  // above the basement
}

}  // namespace
}  // namespace demo
