// The column shear strength table and the confinement-zone check of the
// member chapters tab on the demo project, to the text file and the graphic
// page file, checked against golden files reviewed by hand.

#include <algorithm>
#include <string>
#include <vector>

#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/joints/confinement_check.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/dispatchers.h"
#include "dralip/engine/print_paths.h"
#include "joints_fixture.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

class GoldenConfinementTest : public JointsFixture {
protected:
    void SetUp() override {
        JointsFixture::SetUp();
        if (HasFatalFailure()) return;
        // This chapter alone in the job.
        ClearChapterRegistry();
        RegisterChapter("PrintColumnConfinementCheck", [](double) { joints::PrintColumnConfinementCheck(); });
        // Every rule in force, polygon columns checked as rectangles.
        joints::JointSettings.ConfinementOptions = 31;
        for (int i = 0; i <= 26; ++i) Choices.Check2[i] = i == 15 ? 1 : 0;
    }
    std::string Print(const std::string& name) { return PrintMemberTab(dir, name); }
};

TEST_F(GoldenConfinementTest, TurkishTextFile) { ExpectGolden(Print("CONF.PRN"), "confinement_tr.PRN"); }

TEST_F(GoldenConfinementTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Print("CONF.PRN"), "confinement_en.PRN");
}

TEST_F(GoldenConfinementTest, KilonewtonTextFile) {
    common::Language.EnglishFlag = 1;
    model::Options.Value[3][1] = 1;
    model::Options.ForceUnitFactor = 10;
    model::Options.StressUnitFactor = 0.1f;
    model::Options.StressUnitText = " (N/mm²)";
    ExpectGolden(Print("CONF.PRN"), "confinement_kn_en.PRN");
}

TEST_F(GoldenConfinementTest, GraphicPageFile) {
    ExpectGolden(Print("CONF.GPR"), "confinement_tr.GPR");
}

TEST_F(GoldenConfinementTest, EnglishGraphicPageFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Print("CONF.GPR"), "confinement_en.GPR");
}

// TBDY2018 with a limited-ductility building: the code notes, the friction
// strength with its concrete term and the halved tie areas.
TEST_F(GoldenConfinementTest, LimitedDuctilityUnderTheNewCode) {
    common::Language.EnglishFlag = 1;
    model::Options.Value[22][3] = 6;
    common::Materials.SeismicCodeIndex = 6;
    StartFlags.HighDuctilityChecks = 0;
    ExpectGolden(Print("TBDY.PRN"), "confinement_tbdy_en.PRN");
}

// Without any rule in force only the shear strength table is printed.
TEST_F(GoldenConfinementTest, NoRuleLeavesOnlyTheShearTable) {
    joints::JointSettings.ConfinementOptions = 0;
    const std::string text = testing_support::ReadFile(Print("NONE.PRN"));
    EXPECT_NE(text.find("KOLONLARIN KESME DAYANIM KONTROLU"), std::string::npos);
    EXPECT_EQ(text.find("KOLON SARILMA"), std::string::npos);
}

// The chapter counts the columns whose material (the project's own for
// material 0) is of a steel class other than 6 and 8; a building whose every
// material is of those classes prints nothing, not even the shear table.
TEST_F(GoldenConfinementTest, NoColumnOfAReinforcedMaterialLeavesTheChapterOut) {
    auto& materials = common::Materials.MaterialTable;
    const auto saved = materials;
    for (int k = 0; k <= 10; ++k) materials[k].SteelClass = k % 2 == 0 ? 6.0f : 8.0f;
    const std::string text = testing_support::ReadFile(Print("STEEL.PRN"));
    materials = saved;
    EXPECT_EQ(text.find("KOLONLARIN KESME DAYANIM KONTROLU"), std::string::npos);
    EXPECT_EQ(text.find("KOLON SARILMA"), std::string::npos);
    EXPECT_NE(testing_support::ReadFile(Print("CONCRETE.PRN")).find("KOLONLARIN KESME DAYANIM KONTROLU"), std::string::npos);
}

// The member chapters tab reaches the chapter itself.
TEST_F(GoldenConfinementTest, TheDispatcherReachesTheChapter) {
    Print("DISPATCH.PRN");
    // The combined chapters tab (graphic pages only) reaches it too, and
    // keeps its start page in its own index entry.
    std::vector<std::string> calls;
    ChapterCallObserver = [&](std::string_view name, double) { calls.emplace_back(name); };
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(dir.File("out/COMBINED.GPR"), 2, message)) << message;
    ChapterCallObserver = nullptr;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "PrintColumnConfinementCheck"), calls.end());
    EXPECT_GT(ChapterIndexList[43].StartPage, 0);
}

// The start-up registers the chapter under the name the dispatchers call.
TEST_F(SlabBeamFixture, StartUpRegistersTheConfinementChapter) {
    EXPECT_TRUE(ChapterRegistered("PrintColumnConfinementCheck"));
}

}  // namespace
}  // namespace dralip::test
