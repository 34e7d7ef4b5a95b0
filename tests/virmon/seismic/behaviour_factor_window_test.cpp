// The behaviour factor arrangement dialog: the typed R is refused before
// anything changes, the hand-over needs the analysis program, the stored
// factors are saved with the project, and the report list's button opens the
// dialog.

#include "virmon/seismic/behaviour_factor_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>

#include <QColor>
#include <QImage>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/language_state.h"
#include "model/passes/seismic_pass.h"
#include "model/project/base_behaviour_factors.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/project/project_text.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/commands/hand_over.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/report_lists.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_services.h"
#include "virmon/plan/plan_view.h"
#include "virmon/report/report_window.h"
#include "virmon/seismic/seismic_services.h"
#include "virmon/seismic/wall_share_totals.h"
#include "support/environment.h"

namespace virmon {
namespace {

using model::Model;

class BehaviourFactorWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        model::ResetProjectModel();
        model::SaveState = model::ProjectSaveState{};
        model::Paths = model::ProjectPaths{};
        model::Paths.ProgramFolder = dir.File("program");
        mkdir(model::Paths.ProgramFolder.c_str(), 0755);
        model::DiaphragmBlocks = model::DiaphragmBlockState{};
        BehaviourArrangement = BehaviourArrangementState{};
        MainEvents = MainEventState{};
        HandOvers.EndViewer = [this] { ++ended; };
        Model.BehaviourFactorX = Model.BehaviourFactorY = 4;
        model::DiaphragmBlocks.BlockCount = 1;
        BehaviourArrangement.Table[1] = {5, 4, 0, 3.5f};
    }
    void TearDown() override {
        HandOvers = HandOverHooks{};
        CloseBehaviourFactorWindow();
        rt::Files.CloseAll();
    }
    // A stand-in for the analysis program that only ends.
    void InstallAnalysisProgram() {
        const std::string program = model::Paths.ProgramFolder + "/VESKA1";
        {
            std::ofstream out(program);
            out << "#!/bin/sh\nexit 0\n";
        }
        chmod(program.c_str(), 0755);
    }
    testing_support::TempFolder dir;
    int ended = 0;
};

TEST_F(BehaviourFactorWindowTest, AnRThatIsNoBehaviourFactorIsRefusedAndChangesNothing) {
    InstallAnalysisProgram();
    Model.ColumnTotal = Model.ColumnCount = 1;
    Model.ColumnTable[1].Number = 101;
    Model.ColumnTable[1].BehaviourFactor = 4;
    for (const char* text : {"", "abc", "0", "-4", "25", "0.5", "R=6"}) {
        const ArrangementInputs in = ArrangementInputsOfProject();
        ArrangementDialogState d = OpenArrangement(in, BehaviourArrangement);
        d.RText = text;
        gui::DialogResponder answers;
        answers.AnswerMsgBox(gui::vbOK);
        EXPECT_EQ(ConfirmArrangement(d, in), ArrangementOutcome::Refused) << text;
        EXPECT_EQ(answers.Asked().size(), 1u) << text;  // the engineer is told
        EXPECT_FLOAT_EQ(Model.BehaviourFactorX, 4) << text;
        EXPECT_FLOAT_EQ(Model.ColumnTable[1].BehaviourFactor, 4) << text;
        EXPECT_EQ(ended, 0);
    }
}

// Without the analysis program the factors are still stored and the project
// saved, as before a start; then the engineer is told the program is not
// there and the viewer goes on. The demo's members have no result records,
// so no block: every member takes the building R 5.5.
TEST_F(BehaviourFactorWindowTest, WithoutTheAnalysisProgramTheFactorsAreStillSaved) {
    ASSERT_TRUE(testing_support::OpenDemoProject(dir));
    model::Paths.ProgramFolder = dir.File("program");
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
    model::DiaphragmBlocks = model::DiaphragmBlockState{};
    model::DiaphragmBlocks.BlockCount = 1;
    model::DiaphragmBlocks.BlockOf[0] = 1;
    const ArrangementInputs in = ArrangementInputsOfProject();
    ArrangementDialogState d = OpenArrangement(in, BehaviourArrangement);
    d.RText = "5,5";
    gui::DialogResponder answers;
    for (int i = 0; i < 5; ++i) answers.AnswerMsgBox(gui::vbOK);
    EXPECT_EQ(ConfirmArrangement(d, in), ArrangementOutcome::ProgramMissing);
    EXPECT_EQ(ended, 0);
    ASSERT_FALSE(answers.Asked().empty());  // the program is not available
    // The result files are open again.
    EXPECT_TRUE(rt::Files.IsOpen(model::ColumnFileNo));

    model::ResetProjectModel();
    model::ReadProjectText(model::Paths.ProjectPath);
    EXPECT_FLOAT_EQ(Model.BehaviourFactorX, 5.5f);
    EXPECT_FLOAT_EQ(Model.BeamTable[1].BehaviourFactor, 5.5f);
    EXPECT_FLOAT_EQ(Model.ColumnTable[1].BehaviourFactor, 5.5f);
}

TEST_F(BehaviourFactorWindowTest, StoredFactorsComeBackFromTheSavedProject) {
    ASSERT_TRUE(testing_support::OpenDemoProject(dir));
    model::Paths.ProgramFolder = dir.File("program");
    InstallAnalysisProgram();
    // The result files are open, as in the viewer.
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
    ASSERT_GE(Model.BeamTotal, 1);
    ASSERT_GE(Model.ColumnTotal, 1);
    model::DiaphragmBlocks = model::DiaphragmBlockState{};
    model::DiaphragmBlocks.BlockCount = 1;
    model::DiaphragmBlocks.BlockOf[0] = 1;  // the reference storey
    const ArrangementInputs in = ArrangementInputsOfProject();
    ArrangementDialogState d = OpenArrangement(in, BehaviourArrangement);
    d.RText = "5,5";  // a decimal comma is taken
    gui::DialogResponder answers;
    for (int i = 0; i < 4; ++i) answers.AnswerMsgBox(gui::vbOK);
    EXPECT_EQ(ConfirmArrangement(d, in), ArrangementOutcome::HandedOver);
    EXPECT_EQ(ended, 1);

    // The members have no result records here, so no block: the building R.
    model::ResetProjectModel();
    model::ReadProjectText(model::Paths.ProjectPath);
    EXPECT_FLOAT_EQ(Model.BehaviourFactorX, 5.5f);
    EXPECT_FLOAT_EQ(Model.BeamTable[1].BehaviourFactor, 5.5f);
    EXPECT_FLOAT_EQ(Model.ColumnTable[1].BehaviourFactor, 5.5f);
    EXPECT_FLOAT_EQ(Model.ColumnTable[Model.ColumnCount].BehaviourFactor, 5.5f);
}

TEST_F(BehaviourFactorWindowTest, StoringSetsEveryMemberAndTheBaseFactors) {
    Model.BeamTotal = 2;
    Model.ColumnCount = 1;
    Model.ColumnTotal = 2;  // row 2 is polygon column 1
    ArrangementResult r;
    r.Rx = 6;
    r.Ry = 5;
    r.BaseRx = 8;
    r.BaseRy = 7;
    r.SystemClass = 4;
    std::vector<ArrangementTarget> targets(4);
    for (std::size_t i = 0; i < targets.size(); ++i) targets[i].R = 4.5f + static_cast<float>(i);
    StoreArrangement(r, targets, false);
    EXPECT_FLOAT_EQ(Model.BehaviourFactorX, 6);
    EXPECT_FLOAT_EQ(Model.BehaviourFactorY, 5);
    EXPECT_EQ(model::BaseBehaviourFactorX(Model), 8);
    EXPECT_EQ(model::BaseBehaviourFactorY(Model), 7);
    EXPECT_EQ(Model.Setting10_7, 4);
    EXPECT_FLOAT_EQ(Model.BeamTable[2].BehaviourFactor, 5.5f);
    EXPECT_FLOAT_EQ(Model.ColumnTable[1].BehaviourFactor, 6.5f);
    EXPECT_FLOAT_EQ(Model.ColumnTable[2].BehaviourFactor, 7.5f);
    EXPECT_FLOAT_EQ(Model.PolygonColumnTable[1].BehaviourFactor, 7.5f);
    EXPECT_EQ(model::SaveState.ProjectModified, 1);
}

// With the tie-beam arrangement ticked the coupling beams become tie beams
// of coupled walls; other flags of the beam stay, other beams are left.
TEST_F(BehaviourFactorWindowTest, TickedTieBeamsMarkTheCouplingBeams) {
    for (const bool ticked : {false, true}) {
        Model.BeamTotal = 3;
        Model.ColumnTotal = Model.ColumnCount = 0;
        for (int e = 1; e <= 3; ++e) Model.BeamTable[e].V25 = 0;
        Model.BeamTable[2].V25 = 1;
        std::vector<ArrangementTarget> targets(3);
        for (auto& t : targets) t.Beam = true;
        targets[1].CouplingBeam = true;
        targets[2].CouplingBeam = true;
        StoreArrangement(ArrangementResult{}, targets, ticked);
        EXPECT_EQ(Model.BeamTable[1].V25, 0) << ticked;
        EXPECT_EQ(Model.BeamTable[2].V25, ticked ? 3 : 1) << ticked;
        EXPECT_EQ(Model.BeamTable[3].V25, ticked ? 2 : 0) << ticked;
    }
}

// The demo's one-storey building with its circular and L-shaped polygon
// column, through the real readers: the block plan draws the polygon column,
// which the reader appends after the plain columns, with the column fill.
TEST_F(BehaviourFactorWindowTest, TheBlockPlanDrawsThePolygonColumnToo) {
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--storeys", "1", "--polygon-columns"}));
    ASSERT_EQ(Model.ColumnTotal, Model.ColumnCount + 1);
    ComputeBuildingExtents();
    model::DiaphragmBlocks.BlockOf[0] = 1;
    auto w = std::make_unique<ZovMain>();
    ShowBehaviourFactorWindow();
    Rduzen* d = CurrentBehaviourFactorWindow();
    ASSERT_NE(d, nullptr);
    // The plan's scale and origin: the building fitted with 10 pixels around.
    const PlanViewState& v = PlanView;
    const double W = d->SCR.ScaleWidth() - 20, H = d->SCR.ScaleHeight() - 20;
    const double dx = v.BuildingExtentMaxX - v.BuildingExtentMinX, dy = v.BuildingExtentMaxY - v.BuildingExtentMinY;
    const double k = W / dx * dy > H ? H / dy : W / dx;
    const QImage& image = d->SCR.Surface().Image();
    const auto colour = [&](const model::ColumnEntry& c, double cmX, double cmY) {
        const auto& n = Model.NodeTable[model::MemberInStorey(c.Number, Model.ColumnDivisor)];
        const double x = common::AxisCrossX(n.XAxisId, n.YAxisId) + cmX / 100, y = common::AxisCrossY(n.XAxisId, n.YAxisId) + cmY / 100;
        return image.pixelColor(static_cast<int>(std::lround(k * (x + 10 / k - v.BuildingExtentMinX))),
                                static_cast<int>(std::lround(k * (y + 10 / k - v.BuildingExtentMinY))));
    };
    const QColor columnFill = colour(Model.ColumnTable[Model.ColumnCount], 0, 0);  // the circular column
    EXPECT_EQ(colour(Model.ColumnTable[Model.ColumnTotal], -38, 0), columnFill) << "the L's leg along X";
    EXPECT_EQ(colour(Model.ColumnTable[Model.ColumnTotal], 0, -38), columnFill) << "the L's leg along Y";
}

// A later report that no longer proposes an arrangement takes the button
// down: it is hidden and a click no longer opens the dialog.
TEST_F(BehaviourFactorWindowTest, AReportWithoutProposalHidesTheButton) {
    auto w = std::make_unique<ZovMain>();
    BehaviourArrangement.ButtonVisible = true;
    BehaviourArrangement.ListButtonMode = 1;
    BehaviourArrangement.ButtonCaption = "R behavior factor arrangement";
    ShowArrangementButton(*w);
    ASSERT_TRUE(w->ZovListButton.Visible());
    ASSERT_EQ(MainEvents.ListButtonAction, 1);
    BehaviourArrangement.ButtonVisible = false;
    BehaviourArrangement.ListButtonMode = 0;
    ShowArrangementButton(*w);
    EXPECT_FALSE(w->ZovListButton.Visible());
    EXPECT_EQ(MainEvents.ListButtonAction, 0);
}

// The report's proposal shows the list button; its click opens the dialog
// with the proposal. With ZOV_SEISMIC_SNAPSHOT set to a folder the dialog is
// written there as a PNG to be looked at.
TEST_F(BehaviourFactorWindowTest, TheListButtonOpensTheDialog) {
    common::Language = common::LanguageState{};
    auto w = std::make_unique<ZovMain>();
    BehaviourArrangement.ButtonVisible = true;
    BehaviourArrangement.ListButtonMode = 1;
    BehaviourArrangement.ButtonCaption = "R davranis duzenlemesi";
    ShowArrangementButton(*w);
    EXPECT_EQ(MainEvents.ListButtonAction, 1);
    EXPECT_EQ(w->ZovListButton.Caption(), "R davranis duzenlemesi");

    Model.BehaviourFactorX = Model.BehaviourFactorY = 4;
    Model.HighDuctility = 0;
    model::Paths.ProjectBasePath = dir.File("P");  // the report summary is written there
    ReportListButtonClick(*w);
    Rduzen* d = CurrentBehaviourFactorWindow();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(w->ZovListButton.Visible());
    EXPECT_EQ(d->Text1.Text(), "3.5");  // the block's nominal-ductility proposal
    ASSERT_EQ(d->ListView1.ItemCount(), 1);
    EXPECT_EQ(d->ListView1.Item(1).SubItems(1), "4.0");
    EXPECT_EQ(d->ListView1.Item(1).SubItems(2), "3.5");
    EXPECT_TRUE(d->Option1[1].Value());
    EXPECT_FALSE(w->Enabled());
    // High ductility offers 7 and leaves the nominal proposal in the table.
    d->Option1[0].SetValue(true);
    EXPECT_EQ(d->Text1.Text(), "7");
    if (const char* folder = std::getenv("ZOV_SEISMIC_SNAPSHOT")) {
        EXPECT_TRUE(gui::WriteSnapshot(d, std::string(folder) + "/rduzen.png"));
    }
    CloseBehaviourFactorWindow();
    EXPECT_TRUE(w->Enabled());
    CloseReportWindow();
}

}  // namespace
}  // namespace virmon
