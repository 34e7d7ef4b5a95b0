// The beam check data of the demo: pattern positions and stirrup demands of
// every beam; the high-ductility variant's stored selection and its coupling
// beam with diagonal bars.

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_project.h"

namespace demo {
namespace {

using namespace model;

// Each test writes a demo project into a temporary folder, loads its text into the global Model
// and then compares Model entries with records read from the beam files. Generate has to run
// first, because it fills Model and opens the two files that the rt::Get calls read by beam index.
class DemoBeamChecks : public ::testing::Test {
protected:
    void SetUp() override { ResultFiles = ResultFileState{}; }
    // Runs before dir is destroyed, and frees the fixed file numbers for the next test.
    void TearDown() override { rt::CloseAll(); }
    DemoResult Generate(bool highDuctility, const std::string& sub) {
        BuildingSpec spec;
        spec.highDuctility = highDuctility;
        DemoResult r = WriteDemoProject(dir.File(sub), spec);
        EXPECT_TRUE(r.ok) << r.message;
        // Model is global, so it is cleared before the new project is read into it.
        ResetProjectModel();
        ReadProjectTextFile(r.projectPath);
        rt::Open(BeamFileNo, r.basePath + ".BEA", rt::OpenMode::Random, BeamRecordLength);
        rt::Open(BeamRebarFileNo, r.basePath + ".KMX", rt::OpenMode::Random, 300);
        return r;
    }
    testing_support::TempFolder dir;
};

TEST_F(DemoBeamChecks, HighDuctilityVariantHasACouplingBeamWithDiagonalBars) {
    Generate(true, "hd");
    BeamRebarRecord first;
    rt::Get(BeamRebarFileNo, 1, first);
    EXPECT_EQ(first.Get(BeamRebarRecord::DuctilitySelection), 2);
    int coupling = 0;
    // A second match turns the index into -1, which stays, so the assertion below demands exactly
    // one such beam.
    for (int k = 1; k <= Model.BeamCount; ++k)
        if ((Model.BeamTable[k].V25 & 2) != 0 && Model.BeamTable[k].V15 == 0) coupling = coupling ? -1 : k;
    ASSERT_GT(coupling, 0);
    BeamRebarRecord r;
    rt::Get(BeamRebarFileNo, coupling, r);
    EXPECT_GT(r.Get(BeamRebarRecord::DiagonalMarker), 0.0f);
    EXPECT_GT(r.Get(BeamRebarRecord::DiagonalCount), 0);
    // Every beam carries a stirrup demand, and neighbouring spans of a line
    // alternate in the patterns.
    bool alternate = false;
    // Stops one short of BeamCount because each pass also reads record k + 1.
    for (int k = 1; k < Model.BeamCount; ++k) {
        BeamRecord a, b;
        rt::Get(BeamFileNo, k, a);
        rt::Get(BeamFileNo, k + 1, b);
        EXPECT_GT(a.Get(BeamRecord::StirrupCheckValue), 0.0f) << k;
        // An odd sum means one index is even and the other odd, as in 1 + 2 = 3; one linked pair
        // is enough.
        if (a.Get(BeamRecord::NextSpan) == k + 1 &&
            (a.Get(BeamRecord::PatternIndex) + b.Get(BeamRecord::PatternIndex)) % 2 == 1)
            alternate = true;
    }
    EXPECT_TRUE(alternate);
}

TEST_F(DemoBeamChecks, TheUsualDemoHasNoCouplingBeam) {
    Generate(false, "plain");
    for (int k = 1; k <= Model.BeamCount; ++k) {
        // Entries with a nonzero V15 or a profile number are left out of the bit test.
        if (Model.BeamTable[k].V15 == 0 && Model.BeamTable[k].ProfileNumber == 0) {
            EXPECT_EQ(Model.BeamTable[k].V25 & 2, 0) << k;
        }
    }
    BeamRebarRecord first;
    rt::Get(BeamRebarFileNo, 1, first);
    EXPECT_EQ(first.Get(BeamRebarRecord::DuctilitySelection), 0);
}

}  // namespace
}  // namespace demo
