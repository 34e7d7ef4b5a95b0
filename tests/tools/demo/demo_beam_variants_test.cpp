// The beam variants of the demo project: the British Code in the project's
// options, a landing beam in the place of an inner top-storey beam with its
// own records, and a cantilever named after the wall panel after it; each
// flag changes only the files it is for.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"

namespace demo {
namespace {

namespace fs = std::filesystem;
using namespace model;
using BR = BeamRecord;
using K = BeamRebarRecord;

class DemoBeamVariants : public ::testing::Test {
protected:
    void TearDown() override { rt::CloseAll(); }
    // The project of `spec` in folder `sub`, read back with its beam files open.
    DemoResult Generate(const BuildingSpec& spec, const std::string& sub) {
        rt::CloseAll();
        const DemoResult r = WriteDemoProject(dir.File(sub), spec);
        EXPECT_TRUE(r.ok) << r.message;
        ResultFiles = ResultFileState{};
        ResetProjectModel();
        ReadProjectTextFile(r.projectPath);
        rt::CloseAll();
        rt::Open(BeamFileNo, r.basePath + ".BEA", rt::OpenMode::Random, BeamRecordLength);
        rt::Open(BeamRebarFileNo, r.basePath + ".KMX", rt::OpenMode::Random, 300);
        return r;
    }
    // The files of folder `a` that differ from those of `b` or are missing there.
    std::set<std::string> Changed(const std::string& a, const std::string& b) {
        std::set<std::string> changed;
        for (const auto& f : fs::directory_iterator(dir.File(a))) {
            const std::string name = f.path().filename().string();
            const std::string other = dir.File(b + "/" + name);
            if (!fs::exists(other) || testing_support::ReadFile(f.path()) != testing_support::ReadFile(other))
                changed.insert(name);
        }
        return changed;
    }
    testing_support::TempFolder dir;
};

TEST_F(DemoBeamVariants, TheBritishCodeIsTheConcreteCodeOfTheOptions) {
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--british-code"}));
    EXPECT_EQ(Options.DesignCodeIndex(), 5);
    EXPECT_EQ(Options.SeismicCodeIndex(), 5);  // the program folder's seismic code stays
    testing_support::TempFolder plain;
    ASSERT_TRUE(testing_support::OpenDemoProject(plain));
    EXPECT_EQ(Options.DesignCodeIndex(), 0);
}

TEST_F(DemoBeamVariants, TheLandingBeamStandsInThePlaceOfAnInnerBeamWithItsOwnRecords) {
    BuildingSpec spec;
    spec.matchingBeams = true;
    Generate(spec, "landing");
    const DemoBuilding b = BuildDemoBuilding(spec);
    const int original = b.XBeam(b.spec.storeys, 1, 1), landing = b.BeamCount() + 1;
    ASSERT_EQ(Model.BeamCount, landing);
    const BeamEntry &o = Model.BeamTable[original], &e = Model.BeamTable[landing];
    EXPECT_EQ(e.LineAxis, o.LineAxis);
    EXPECT_EQ(e.StartAxis, o.StartAxis);
    EXPECT_EQ(e.EndAxis, o.EndAxis);
    EXPECT_EQ(e.Number / 100, o.Number / 100);
    EXPECT_EQ(e.Number, Model.BeamTable[landing - 1].Number + 1);  // after the storey's last number
    EXPECT_EQ(e.StartLevel, -150);
    BR ro, rl;
    rt::Get(BeamFileNo, original, ro);
    rt::Get(BeamFileNo, landing, rl);
    EXPECT_EQ(rl.Get(BR::StartColumn), ro.Get(BR::StartColumn));
    EXPECT_EQ(rl.Get(BR::PreviousSpan), 0);
    EXPECT_EQ(rl.Get(BR::NextSpan), 0);
    EXPECT_FLOAT_EQ(rl.Get(BR::LeftMoment, 1), 0.4f * ro.Get(BR::LeftMoment, 1));
    EXPECT_NE(rl.Get(BR::LeftMoment, 1), 0.0f);
    K ko, kl;
    rt::Get(BeamRebarFileNo, original, ko);
    rt::Get(BeamRebarFileNo, landing, kl);
    EXPECT_EQ(kl.Get(K::StirrupDiameter), ko.Get(K::StirrupDiameter));
    EXPECT_GT(kl.Get(K::StirrupDiameter), 0);
    EXPECT_EQ(rt::LOF(BeamFileNo), static_cast<long>(landing) * BeamRecordLength);
}

TEST_F(DemoBeamVariants, TheMisnamedCantileverEndsWhereThePanelBegins) {
    BuildingSpec spec;
    spec.beamNameFault = true;
    const DemoResult r = Generate(spec, "fault");
    const DemoBuilding b = BuildDemoBuilding(spec);
    const int panel = b.YBeam(b.spec.storeys, 0, 0), row = b.BeamCount() + 1;
    ASSERT_EQ(Model.BeamCount, row);
    ASSERT_NE(Model.BeamTable[panel].V15, 0);
    const BeamEntry& e = Model.BeamTable[row];
    EXPECT_EQ(e.Number, Model.BeamTable[panel].Number);
    EXPECT_EQ(e.LineAxis, Model.BeamTable[panel].LineAxis);
    EXPECT_EQ(e.EndAxis, Model.BeamTable[panel].StartAxis);
    BR c;
    rt::Get(BeamFileNo, row, c);
    EXPECT_EQ(c.Get(BR::NextSpan), panel);
    EXPECT_EQ(c.Get(BR::EndCondition), 3);
    EXPECT_LT(c.Get(BR::RightMoment, 1), 0.0f);
    // The axis in front has its label after the plan's own.
    const std::string labels = testing_support::ReadFile(r.basePath + ".AKS");
    EXPECT_EQ(labels.substr(labels.size() - 3), "K\r\n");
}

TEST_F(DemoBeamVariants, EachFlagChangesOnlyItsOwnFiles) {
    Generate(BuildingSpec{}, "plain");
    BuildingSpec landing;
    landing.matchingBeams = true;
    Generate(landing, "landing");
    BuildingSpec fault;
    fault.beamNameFault = true;
    Generate(fault, "fault");
    rt::CloseAll();
    EXPECT_EQ(Changed("landing", "plain"), (std::set<std::string>{"DEMO.ZO4", "DEMO.BEA", "DEMO.KMX"}));
    EXPECT_EQ(Changed("fault", "plain"), (std::set<std::string>{"DEMO.ZO4", "DEMO.BEA", "DEMO.AKS"}));
}

}  // namespace
}  // namespace demo
