// The failure list's entries on the demo project: each kind opens its member
// (and only a member the tables hold), the plan follows the member, and the
// earthquake-stiffness reduction counts, flags and hands over only what it
// can.

#include <gtest/gtest.h>

#include "virmon/plan/plan_view.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "common/helpers/language_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/project/project_text.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/building/insufficient_list.h"
#include "virmon/commands/hand_over.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/pickers/insufficient_members.h"
#include "virmon/pickers/insufficient_members_window.h"
#include "virmon/startup/viewer_startup.h"
#include "virmon/view3d/result_sheet_services.h"
#include "support/environment.h"

using namespace model;

namespace virmon {
namespace {

using VM = VerticalMemberRecord;
using VR = VerticalRebarRecord;

class InsufficientDemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir));
        const std::string& base = Paths.ProjectBasePath;
        ResultFiles = ResultFileState{};
        OpenSlabAndLoadFiles(base);
        ASSERT_EQ(OpenBeamAndColumnFiles(base), ResultLengthStatus::Ok);
        OpenDesignFiles(base);
        OpenFoundationFiles(base);
        OpenSecondFoundationFile(base);
        OpenPanelFiles(base);
        LoadBarTables();
        MainState = MainWindowState{};
        Settings = ViewerSettings{};
        InsufficientList = InsufficientListState{};
        ResultSheetCalls = ResultSheetCallState{};
        common::Language = common::LanguageState{};
        Options.Value[22][3] = 6;
        w = std::make_unique<ZovMain>();
        Model.CurrentStorey = 1;
    }
    void TearDown() override {
        CloseInsufficientWindow();
        w.reset();
        rt::Files.CloseAll();
        InsufficientList = InsufficientListState{};
        Settings = ViewerSettings{};
    }

    // A wall panel whose beam and the beam's ".BEA" record name each other,
    // with a panel above it.
    struct PanelCase {
        int32_t panel = 0, beam = 0, above = 0, aboveBeam = 0;
    };
    PanelCase FindPanel() const {
        for (int32_t p = 1; p <= ResultFiles.PanelRecordCount; ++p) {
            VM swl;
            rt::Get(PanelFileNo, p, swl);
            const int32_t beam = swl.Get(VM::PanelLink), above = swl.Get(VM::MemberAbove);
            if (beam < 1 || above < 1) continue;
            BeamRecord b;
            rt::Get(BeamFileNo, beam, b);
            if (b.Get(BeamRecord::PanelRecord) != p) continue;
            VM up;
            rt::Get(PanelFileNo, above, up);
            return {p, beam, above, up.Get(VM::PanelLink)};
        }
        return {};
    }
    static void SetTransferFailure(int file, int32_t record, int value) {
        VR r;
        rt::Get(file, record, r);
        r.Set(VR::DiaphragmTransferFailure, static_cast<std::uint8_t>(value));
        rt::Put(file, record, r);
    }
    static void SetReachesWallHeight(int32_t column, int value) {
        VM r;
        rt::Get(ColumnFileNo, column, r);
        r.Set(VM::ReachesWallHeight, static_cast<std::int16_t>(value));
        rt::Put(ColumnFileNo, column, r);
    }
    // The first entry of the table holding a member of that number.
    static int32_t FirstBeamNumbered(int32_t number, int32_t from = 1) {
        for (int32_t i = from; i <= Model.BeamTotal; ++i)
            if (Model.BeamTable[i].Number == number) return i;
        return 0;
    }

    testing_support::TempFolder dir;
    std::unique_ptr<ZovMain> w;
};

TEST_F(InsufficientDemoTest, EveryKindOfEntryOpensItsMemberAndOnlyAMemberTheTablesHold) {
    // A slab beam with the number of beam 1: found after the beams proper only.
    const int32_t slabBeam = Model.BeamTotal + 1;
    Model.BeamTable[slabBeam] = Model.BeamTable[1];
    Model.BeamTotal = slabBeam;
    int32_t panelBeam = 0;
    for (int32_t i = 1; i <= Model.BeamTotal && panelBeam == 0; ++i)
        if (Model.BeamTable[i].V15 != 0) panelBeam = i;
    ASSERT_GT(panelBeam, 0);
    FoundationRecord f;
    rt::Get(FoundationFileNo, 1, f);
    const int32_t footing = f.Get(FoundationRecord::FoundationKind) * 1000 + f.Get(FoundationRecord::FoundationNumber);

    const struct {
        int32_t code;
        bool opened;
        int32_t kind, index;
        const char* sheet;
        const char* why;
    } cases[] = {
        {1000000 + Model.FloorTable[1].Number, true, 1, 1, "slab", "slab"},
        {2000000 + Model.BeamTable[2].Number, true, 2, 2, "beam", "beam"},
        {4000000 + Model.BeamTable[panelBeam].Number, true, 2,
         FirstBeamNumbered(Model.BeamTable[panelBeam].Number), "beam", "wall panel"},
        {5000000 + Model.BeamTable[1].Number, true, 2, slabBeam, "beam", "slab beam after the beams proper"},
        {3000000 + Model.ColumnTable[3].Number, true, 3, 3, "column", "column"},
        {footing, true, f.Get(FoundationRecord::FoundationKind) + 6, 1, "foundation", "foundation"},
        // A member the tables lack: its entry's kind is taken all the same.
        {3000000 + 99999, false, 3, 5, "", "no such column"},
        {1000000 + 99999, false, 1, 5, "", "no such slab"},
        {5000000 + 99999, false, 2, 5, "", "no such slab beam"},
        {2999, false, 7, 5, "", "no footing of that number"},
        {4999, false, 7, 5, "", "a raft has no foundation record"},
        {6000001, false, 7, 5, "", "no such kind"},
    };
    for (const auto& c : cases) {
        InsufficientList = InsufficientListState{};
        AddInsufficientEntry(c.code, 1);
        OpenInsufficientMembersWindow();
        MainState.CurrentMemberKind = 7;
        MainState.CurrentMemberNumber = 5;
        ResultSheetCalls = ResultSheetCallState{};
        EXPECT_EQ(OpenInsufficientEntry(1), c.opened) << c.why;
        EXPECT_EQ(MainState.CurrentMemberKind, c.kind) << c.why;
        EXPECT_EQ(MainState.CurrentMemberNumber, c.index) << c.why;
        EXPECT_EQ(ResultSheetCalls.LastSheet, c.sheet) << c.why;
        // A member opened closes the list; a miss leaves it open.
        EXPECT_EQ(OpenInsufficientWindow() == nullptr, c.opened) << c.why;
        EXPECT_EQ(w->Enabled(), c.opened) << c.why;
        CloseInsufficientWindow();
        Model.CurrentStorey = 1;
    }
    // Entries outside the list open nothing.
    InsufficientList = InsufficientListState{};
    AddInsufficientEntry(3000000 + Model.ColumnTable[3].Number, 1);
    MainState.CurrentMemberKind = 7;
    EXPECT_FALSE(OpenInsufficientEntry(0));
    EXPECT_FALSE(OpenInsufficientEntry(2));
    EXPECT_EQ(MainState.CurrentMemberKind, 7);
}

TEST_F(InsufficientDemoTest, AFootingShowsTheFoundationPlanAndABeamBringsTheStoreyPlanBack) {
    FoundationRecord f;
    rt::Get(FoundationFileNo, 1, f);
    AddInsufficientEntry(f.Get(FoundationRecord::FoundationKind) * 1000 + f.Get(FoundationRecord::FoundationNumber), 16);
    const int32_t beam = Model.BeamCount;  // a beam of the top storey
    const int32_t storey = Model.BeamTable[beam].Number / Model.BeamDivisor;
    ASSERT_GT(storey, 1);
    AddInsufficientEntry(2000000 + Model.BeamTable[beam].Number, 1);
    w->Frame[1].SetVisible(true);
    w->Frame[10].SetVisible(false);
    // The storey list follows the plan drawn (entry 0 the foundation plan).
    w->ListKAT.Clear();
    for (int s = 0; s <= Model.StoreyCount; ++s) w->ListKAT.AddItem(std::to_string(s));

    OpenInsufficientMembersWindow();
    ASSERT_TRUE(OpenInsufficientEntry(1));
    EXPECT_EQ(w->ListKAT.ListIndex(), 0);
    // The foundation plan is drawn, then the footing's sheet opens over it
    // with the member frames in place of the plan's.
    EXPECT_EQ(Model.CurrentStorey, -1);
    EXPECT_EQ(ResultSheetCalls.LastSheet, "foundation");
    EXPECT_FALSE(w->Frame[10].Visible());
    EXPECT_FALSE(w->Frame[1].Visible());
    EXPECT_TRUE(w->Frame[4].Visible());
    EXPECT_DOUBLE_EQ(w->Frame[4].Left(), w->Frame[0].Left());

    // "Auto Zoom" off: the sheet opens and the plan turns to the beam's storey.
    OpenInsufficientMembersWindow();
    ASSERT_TRUE(OpenInsufficientEntry(2));
    EXPECT_EQ(ResultSheetCalls.LastSheet, "beam");
    EXPECT_EQ(Model.CurrentStorey, storey);
    EXPECT_EQ(w->ListKAT.ListIndex(), storey);
    EXPECT_FALSE(w->Frame[10].Visible());
    EXPECT_TRUE(w->Frame[1].Visible());

    // "Auto Zoom" on: the plan is zoomed onto the beam first, the sheet half a second later.
    Model.CurrentStorey = 1;
    PlanView.StoreyListGuard = 1;
    w->ListKAT.SetListIndex(1);
    PlanView.StoreyListGuard = 0;
    Settings.GerAutoZoom = 1;
    OpenInsufficientMembersWindow();
    ResultSheetCalls = ResultSheetCallState{};
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(OpenInsufficientEntry(2));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(ResultSheetCalls.LastSheet, "beam");
    EXPECT_EQ(Model.CurrentStorey, storey);
    EXPECT_EQ(w->ListKAT.ListIndex(), storey);
}

TEST_F(InsufficientDemoTest, PanelsNotYetReducedAndFlaggedColumnsAreOffered) {
    const PanelCase p = FindPanel();
    ASSERT_GT(p.panel, 0);
    EXPECT_EQ(CountReducibleWalls(), 0);
    SetTransferFailure(PanelRebarFileNo, p.panel, 1);
    EXPECT_EQ(CountReducibleWalls(), 1);
    Model.BeamTable[p.beam].V25 |= 1;  // the panel's beam already reduced
    EXPECT_EQ(CountReducibleWalls(), 0);

    // A failed column counts once its entry carries the reduced bit.
    SetTransferFailure(VerticalRebarFileNo, 3, 1);
    SetReachesWallHeight(3, 0);
    EXPECT_EQ(CountReducibleWalls(), 0);
    Model.ColumnTable[3].V15 |= 1;
    EXPECT_EQ(CountReducibleWalls(), 1);
    // The wall-height field is the reduction's test, not the count's: a
    // flagged failed column reaching the wall height counts as well.
    SetTransferFailure(VerticalRebarFileNo, 4, 1);
    SetReachesWallHeight(4, 1);
    EXPECT_EQ(CountReducibleWalls(), 1);
    Model.ColumnTable[4].V15 |= 1;
    EXPECT_EQ(CountReducibleWalls(), 2);

    // The window offers the reduction while the count is above 0.
    Model.ColumnTable[4].V15 = 0;
    OpenInsufficientMembersWindow();
    InsufficientMembersWindow* g = OpenInsufficientWindow();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->ReducibleWalls, 1);
    EXPECT_TRUE(g->Command1.Visible());
    EXPECT_EQ(g->Command1.Caption(), "PERDE DEPREM YUKU TRANSFERI                ");
    if (const char* png = std::getenv("ZOV_INSUFFICIENT_WALLS_SNAPSHOT")) {
        g->Unload();
        common::Language.EnglishFlag = 1;
        AddInsufficientEntry(4000000 + Model.BeamTable[p.beam].Number, 64 + 8);
        AddInsufficientEntry(3000000 + Model.ColumnTable[3].Number, 64 + 4 + 128);
        OpenInsufficientMembersWindow();
        EXPECT_TRUE(gui::WriteSnapshot(OpenInsufficientWindow(), png));
        common::Language = common::LanguageState{};
    }
}

TEST_F(InsufficientDemoTest, TheReductionFlagsTheFailedPanelsTheirEndColumnsAndTheFailedColumns) {
    const PanelCase p = FindPanel();
    ASSERT_GT(p.panel, 0);
    ASSERT_GT(p.aboveBeam, 0);
    BeamRecord b;
    rt::Get(BeamFileNo, p.beam, b);
    const int32_t start = b.Get(BeamRecord::StartColumn), end = b.Get(BeamRecord::EndColumn);
    ASSERT_GT(start, 0);
    ASSERT_GT(end, 0);
    Model.ColumnTable[end].V20 = 105;  // on an isolator: keeps its stiffness
    SetTransferFailure(PanelRebarFileNo, p.panel, 1);
    int32_t failed = 0, wall = 0;
    for (int32_t c = 1; c <= Model.ColumnCount && (failed == 0 || wall == 0); ++c) {
        if (c == start || c == end) continue;
        if (failed == 0) failed = c;
        else wall = c;
    }
    SetTransferFailure(VerticalRebarFileNo, failed, 1);
    SetReachesWallHeight(failed, 0);
    SetTransferFailure(VerticalRebarFileNo, wall, 1);
    SetReachesWallHeight(wall, 1);

    EXPECT_EQ(MarkReducedWallStiffness(), 4);
    EXPECT_TRUE(BeamStiffnessReduced(p.beam));
    EXPECT_TRUE(BeamStiffnessReduced(p.aboveBeam));
    EXPECT_TRUE(ColumnStiffnessReduced(start));
    EXPECT_FALSE(ColumnStiffnessReduced(end));
    EXPECT_TRUE(ColumnStiffnessReduced(failed));
    EXPECT_FALSE(ColumnStiffnessReduced(wall));
    EXPECT_EQ(Model.BeamTable[p.beam].V25 & 2, 0);  // the other bits stay
    EXPECT_EQ(MarkReducedWallStiffness(), 0);      // a second run changes nothing
    // Left in the count: the failed column, now flagged (the panel's beam is
    // reduced, the wall is failed but not flagged).
    EXPECT_EQ(CountReducibleWalls(), 1);
}

TEST_F(InsufficientDemoTest, TheReductionChangesNothingWithoutTheAnalysisProgram) {
    const PanelCase p = FindPanel();
    ASSERT_GT(p.panel, 0);
    SetTransferFailure(PanelRebarFileNo, p.panel, 1);
    int ended = 0;
    HandOvers.EndViewer = [&] { ++ended; };
    OpenInsufficientMembersWindow();
    InsufficientMembersWindow* g = OpenInsufficientWindow();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->ReducibleWalls, 1);
    {
        gui::DialogResponder answers;
        answers.AnswerMsgBox(gui::vbCancel);
        EXPECT_FALSE(g->ReduceWallStiffness());
        EXPECT_EQ(answers.Asked().size(), 1u);
    }
    {
        gui::DialogResponder answers;
        answers.AnswerMsgBox(gui::vbOK).AnswerMsgBox(gui::vbOK);
        EXPECT_FALSE(g->ReduceWallStiffness());
        ASSERT_EQ(answers.Asked().size(), 2u);  // the question, then the missing program named
        EXPECT_EQ(answers.Asked()[0].title, "PERDE RIJITLIK DUZENLEMESI");
    }
    EXPECT_FALSE(BeamStiffnessReduced(p.beam));
    EXPECT_EQ(SaveState.ProjectModified, 0);
    EXPECT_EQ(ended, 0);
    EXPECT_NE(OpenInsufficientWindow(), nullptr);
    EXPECT_FALSE(w->Enabled());
}

TEST_F(InsufficientDemoTest, TheReductionIsSavedWithTheProjectBeforeTheAnalysisProgramTakesOver) {
    const PanelCase p = FindPanel();
    ASSERT_GT(p.panel, 0);
    SetTransferFailure(PanelRebarFileNo, p.panel, 1);
    const std::string program = Paths.ProgramFolder + "/VESKA1";
    {
        std::ofstream out(program);
        out << "#!/bin/sh\nexit 0\n";
    }
    chmod(program.c_str(), 0755);
    int ended = 0;
    HandOvers.EndViewer = [&] { ++ended; };
    OpenInsufficientMembersWindow();
    InsufficientMembersWindow* g = OpenInsufficientWindow();
    ASSERT_NE(g, nullptr);
    gui::DialogResponder answers;
    for (int i = 0; i < 4; ++i) answers.AnswerMsgBox(gui::vbOK);
    EXPECT_TRUE(g->ReduceWallStiffness());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(OpenInsufficientWindow(), nullptr);
    // The project text holds the flag.
    const int32_t beam = p.beam;
    ResetProjectModel();
    ReadProjectText(Paths.ProjectPath);
    EXPECT_EQ(Model.BeamTable[beam].V25 & 1, 1);
}

}  // namespace
}  // namespace virmon
