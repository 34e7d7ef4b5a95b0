// The order in which the dispatchers call the chapters, recorded through the
// chapter registry.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/dispatchers.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

using Calls = std::vector<std::string>;

class DispatchOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine = PrintEngineState{};
        Choices = ChapterChoices{};
        StartFlags = StartFlagState{};
        ClearChapterRegistry();
        Engine.OutputMode = OutputGraphicFile;
        ChapterCallObserver = [this](std::string_view name, double argument) {
            std::string call(name);
            if (argument != 0) call += "(" + std::to_string(static_cast<int>(argument)) + ")";
            calls.push_back(call);
        };
    }
    void TearDown() override {
        ChapterCallObserver = nullptr;
        ClearChapterRegistry();
    }
    Calls calls;
};

TEST_F(DispatchOrderTest, MemberTabRunsItsBoxesInTheFixedOrder) {
    for (int i = 0; i <= 26; ++i) Choices.Check2[i] = 1;
    StartFlags.HighDuctilityChecks = 1;
    StartFlags.WallShearFlags[2] = 1;
    PrintMemberChapters();
    const Calls expected = {
        "PrintMemberLoads", "PrintContinuousSlabs", "PrintSlabData", "PrintSlabAnalysis", "PrintSlabDesign",
        "PrintBeamProperties", "PrintBeamAnalysis", "PrintBeamDesign", "PrintColumnAnalysis", "PrintColumnDesign",
        "PrintPolygonColumns", "PrintPanelAnalysis", "PrintPanelDesign", "PrintPanelCapacity(1)", "PrintPanelSoilLoads",
        "PrintBeamDeflectionCrack", "PrintBucklingCheck", "PrintStrongColumnCheck", "PrintJointShearCheck",
        "PrintColumnConfinementCheck", "PrintColumnShearCheck", "PrintWallShearCheck", "PrintBeamShearTorsion",
        "HangerRebarShearChapter", "CouplingBeamShearChapter", "PrintBeamShearCheck", "PrintFoundationLoads",
        "PrintPanelReactions", "PrintFoundationAnalysis", "PrintFoundationDesign", "PrintFoundationPunching",
        "PrintRaftDesign"};
    EXPECT_EQ(calls, expected);
}

TEST_F(DispatchOrderTest, CombinedTabRunsItsBoxesInTheFixedOrder) {
    for (int i = 0; i <= 21; ++i) Choices.Check3[i] = 1;
    Choices.FirstMemberText = "12,5";
    StartFlags.HighDuctilityChecks = 1;
    StartFlags.WallShearFlags[1] = 1;
    StartFlags.TwoStageSeismicFlags[1] = StartFlags.TwoStageSeismicFlags[2] = 1;
    PrintCombinedChapters();
    const Calls expected = {
        "PrintContinuousSlabs", "PrintPolygonColumns", "PrintCompactSlabs(12)", "PrintCompactBeams(12)",
        "PrintCompactColumns(12)", "PrintCompactPanels", "PrintFirstStageSeismic", "PrintStrongColumnCheck",
        "PrintJointShearCheck", "PrintColumnConfinementCheck", "PrintColumnShearCheck", "PrintWallShearCheck",
        "PrintBeamShearTorsion", "HangerRebarShearChapter", "CouplingBeamShearChapter", "PrintBeamShearCheck",
        "PrintBeamDeflectionCrack", "PrintBucklingCheck", "PrintWallDiaphragmShear", "PrintFoundationLoads",
        "PrintPanelReactions", "PrintCompactFoundations", "PrintFoundationPunching", "PrintColumnPunching",
        "PrintStairsFea", "PrintIrregularityPages", "PrintPanelSoilLoads"};
    EXPECT_EQ(calls, expected);
}

TEST_F(DispatchOrderTest, StartingNumberWithADecimalCommaReadsAsAPoint) {
    double seen = 0;
    RegisterChapter("PrintCompactSlabs", [&](double first) { seen = first; });
    Choices.Check3[2] = 1;
    Choices.FirstMemberText = "7,5";
    PrintCombinedChapters();
    EXPECT_DOUBLE_EQ(seen, 7.5);
}

TEST_F(DispatchOrderTest, ColumnShearConditionDiffersBetweenTheTwoTabs) {
    // Seismic code index 6 without the high-ductility flag: the member tab
    // prints the column shear check, the combined tab only the confinement.
    model::Options = model::OptionsState{};
    model::Options.Value[22][3] = 6;
    Choices.Check2[15] = 1;
    Choices.Check3[8] = 1;
    PrintMemberChapters();
    EXPECT_EQ(calls, (Calls{"PrintColumnConfinementCheck", "PrintColumnShearCheck"}));
    calls.clear();
    PrintCombinedChapters();
    EXPECT_EQ(calls, (Calls{"PrintColumnConfinementCheck"}));
    calls.clear();
    model::Options.Value[22][3] = 5;
    PrintMemberChapters();
    EXPECT_EQ(calls, (Calls{"PrintColumnConfinementCheck"}));
    model::Options = model::OptionsState{};
}

TEST_F(DispatchOrderTest, PanelReactionsOnlyWithTheFoundationLoads) {
    Choices.Check2[24] = 1;
    Choices.Check3[13] = 1;
    PrintMemberChapters();
    PrintCombinedChapters();
    EXPECT_TRUE(calls.empty());
}

TEST_F(DispatchOrderTest, FirstStageTableFollowsThePanelsWhicheverBoxAsksForIt) {
    StartFlags.TwoStageSeismicFlags[1] = StartFlags.TwoStageSeismicFlags[2] = 1;
    Choices.Check3[4] = 1;
    PrintCombinedChapters();
    EXPECT_EQ(calls, (Calls{"PrintCompactColumns", "PrintFirstStageSeismic"}));
    calls.clear();
    StartFlags.TwoStageSeismicFlags[2] = 0;
    PrintCombinedChapters();
    EXPECT_EQ(calls, (Calls{"PrintCompactColumns"}));
}

TEST_F(DispatchOrderTest, CombinedTabPrintsNothingToTheTextFile) {
    Engine.OutputMode = OutputTextFile;
    for (int i = 0; i <= 21; ++i) Choices.Check3[i] = 1;
    PrintCombinedChapters();
    EXPECT_TRUE(calls.empty());
}

TEST_F(DispatchOrderTest, GeneralTabCallsItsChaptersInBoxOrder) {
    // The heading and the options block are printed by the dispatcher itself
    // (left out here); the others are chapters of their modules.
    for (int i = 3; i <= 10; ++i) Choices.Check1[i] = 1;
    Choices.Check1[1] = 1;
    Engine.OutputMode = OutputTextFile;
    PrintGeneralChapters();
    EXPECT_EQ(calls, (Calls{"PrintSlabLoadAnalysis", "PrintGeneralBuildingData", "PrintSeismicReport",
                            "PrintJointDisplacements", "PrintBeamPlasticHinges", "PrintExistingBeamRebars",
                            "PrintSeismicTurnOver", "PrintQuantityTakeOff"}));
}

TEST_F(DispatchOrderTest, TabsThreeToFiveGoToTheirModules) {
    for (int tab = 0; tab <= 6; ++tab)
        if (tab >= 3) RunTabDispatcher(tab);
    EXPECT_EQ(calls, (Calls{"FeaReportChapters", "PrintRetrofitChapters", "PrintBuildingViews"}));
}

TEST_F(DispatchOrderTest, RegisteredChapterRunsWithItsArgument) {
    std::vector<double> args;
    RegisterChapter("PrintBeamAnalysis", [&](double a) { args.push_back(a); });
    RegisterChapter("PrintPanelCapacity", [&](double a) { args.push_back(a); });
    Choices.Check2[6] = 1;
    Choices.Check2[22] = 1;
    PrintMemberChapters();
    EXPECT_EQ(args, (std::vector<double>{0, 1}));
    EXPECT_FALSE(RunChapter("NoSuchChapter"));
}

}  // namespace
}  // namespace dralip::test
