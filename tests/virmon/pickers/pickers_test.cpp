#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include <QTimer>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/clock.h"
#include "platform/rt/filesys.h"
#include "virmon/mainwindow/stage_window.h"
#include "support/temp_folder.h"
#include "virmon/commands/command_services.h"
#include "virmon/commands/run_command.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/pickers/combination_picker.h"
#include "virmon/pickers/construction_stage_files.h"
#include "virmon/pickers/insufficient_members.h"
#include "virmon/pickers/storey_picker.h"
#include "virmon/pickers/mixed_combination.h"
#include "virmon/pickers/name_box.h"
#include "virmon/plan/plan_services.h"
#include "virmon/startup/viewer_startup.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/result_sheet_services.h"
#include "support/environment.h"

using namespace model;

namespace virmon {
namespace {

// ---- Mixed combinations --------------------------------------------------

TEST(MixedCombinationTest, EveryPositiveFactorIsATermANegativeOneIsOnlyListed) {
    MixedCombinationTable table;
    table.Count = 1;
    table.Factors[1][1] = 0.9f;   // G
    table.Factors[4][1] = -1.0f;  // E, the reversed direction
    table.Factors[2][1] = 0;      // Q not in it
    table.Factors[5][1] = 1.0f;   // W
    MixedTerms terms;
    EXPECT_EQ(CopyMixedCombination(table, 1, terms), 0);
    // Terms: G 0.9, then W 1 (the -1 E gives none); term 3 stays clear.
    EXPECT_EQ(terms[0][0], 1);
    EXPECT_EQ(terms[1][1], 1);
    EXPECT_FLOAT_EQ(terms[1][2], 0.9f);
    EXPECT_EQ(terms[2][1], 5);
    EXPECT_FLOAT_EQ(terms[2][2], 1.0f);
    EXPECT_EQ(terms[3][1], 0);
    EXPECT_EQ(terms[3][2], 0);
    // The list line still shows it: ".9" (no leading digit), " +", "-1", " E", " +", " W".
    EXPECT_EQ(MixedCombinationLine(table, 1), ".9 G +-1 E + W");
    // Five cases, one of them negative: the four positive ones fit.
    MixedCombinationTable five;
    for (int j = 1; j <= 5; ++j) five.Factors[j][1] = 1;
    five.Factors[3][1] = -0.5f;
    EXPECT_EQ(CopyMixedCombination(five, 1, terms), 0);
    EXPECT_EQ(terms[3][1], 4);
    EXPECT_EQ(terms[4][1], 5);
}

TEST(MixedCombinationTest, MoreThanFourCasesKeepFourAndCountTheRest) {
    MixedCombinationTable table;
    for (int j = 1; j <= 6; ++j) table.Factors[j][2] = 1;
    MixedTerms terms;
    EXPECT_EQ(CopyMixedCombination(table, 2, terms), 2);
    EXPECT_EQ(terms[4][1], 4);
    EXPECT_EQ(MixedCombinationLine(table, 2), " G + Q + S + E + W + T");
    // A new choice starts from a cleared table.
    MixedCombinationTable one;
    one.Factors[2][3] = 1.6f;
    EXPECT_EQ(CopyMixedCombination(one, 3, terms), 0);
    EXPECT_EQ(terms[1][1], 2);
    EXPECT_EQ(terms[2][1], 0);
    EXPECT_EQ(terms[4][2], 0);
}

// ---- Construction-stage files --------------------------------------------

class StageFilesTest : public ::testing::Test {
protected:
    void TearDown() override { CloseConstructionStageFiles(); }
    void Write(const char* ext, const std::vector<float>& values) {
        std::ofstream out(base + ext, std::ios::binary);
        out.write(reinterpret_cast<const char*>(values.data()), static_cast<std::streamsize>(values.size() * 4));
    }
    testing_support::TempFolder dir;
    std::string base = dir.File("DEMO");
};

TEST_F(StageFilesTest, MissingFilesAreNotMadeAndTheStageChoiceIsOff) {
    Write(".SQCd", {0, 0, -0.5f});
    EXPECT_FALSE(OpenConstructionStageFiles(base, 3, 3));
    for (const char* ext : {".SQCb", ".SQCc", ".SQCp", ".SQCf"}) EXPECT_FALSE(rt::FileExists(base + ext)) << ext;
    float v[7];
    EXPECT_FALSE(ReadStageRecord(StageFile::Beams, 1, v));
    EXPECT_EQ(v[0], 0);
}

// Reopening closes and reopens each file it opens; the panel file of a
// project without panels (and the foundation file without foundations) is
// left as it was.
TEST_F(StageFilesTest, ReopeningWithoutPanelsLeavesThePanelFileAsItWas) {
    for (const char* ext : {".SQCd", ".SQCb", ".SQCc", ".SQCp", ".SQCf"}) Write(ext, std::vector<float>(7, 2));
    ASSERT_TRUE(OpenConstructionStageFiles(base, 1, 1));
    EXPECT_TRUE(StageFiles.Open[3]);
    EXPECT_TRUE(StageFiles.Open[4]);
    ASSERT_TRUE(OpenConstructionStageFiles(base, 0, 1));
    EXPECT_TRUE(StageFiles.Open[3]);  // still open
    ASSERT_TRUE(OpenConstructionStageFiles(base, 0, 0));
    EXPECT_TRUE(StageFiles.Open[4]);
    float v[7];
    EXPECT_TRUE(ReadStageRecord(StageFile::Panels, 1, v));
    EXPECT_EQ(v[6], 2);
    CloseConstructionStageFiles();
    EXPECT_FALSE(StageFiles.Open[3]);
}

TEST_F(StageFilesTest, RecordsAreAddressedByStageAndReadWithoutWriting) {
    // Two stages, K = 6 records a stage (two joints), B = 2 beams.
    Write(".SQCd", {0, 0, -1, 0, 0, -2, 0, 0, -3, 0, 0, -4});
    std::vector<float> beams(2 * 2 * 7);
    for (size_t i = 0; i < beams.size(); ++i) beams[i] = static_cast<float>(i);
    Write(".SQCb", beams);
    Write(".SQCc", std::vector<float>(7, 5));
    const std::string before = [&] {
        std::ifstream in(base + ".SQCb", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    ASSERT_TRUE(OpenConstructionStageFiles(base, 0, 0));
    float v[7];
    ASSERT_TRUE(ReadStageRecord(StageFile::Joints, StageJointRecord(2, 6, 2), v));
    EXPECT_EQ(v[0], -4);
    ASSERT_TRUE(ReadStageRecord(StageFile::Beams, StageMemberRecord(2, 2, 1), v));
    EXPECT_EQ(v[0], 14);
    EXPECT_EQ(v[6], 20);
    EXPECT_EQ(StageMemberRecord(1, 2, 2), 2);  // stage 1: the table index
    EXPECT_FALSE(ReadStageRecord(StageFile::Beams, 5, v));  // beyond the end
    EXPECT_FALSE(ReadStageRecord(StageFile::Panels, 1, v));  // no panels: not opened
    CloseConstructionStageFiles();
    std::ifstream in(base + ".SQCb", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), before);
}

// ---- Name box -------------------------------------------------------------

class NameBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        MainState = MainWindowState{};
        ToolWindows = ToolWindowState{};
        ResultSheetCalls = ResultSheetCallState{};
        common::Language.EnglishFlag = 0;
        ResetProjectModel();
        Model.BeamTotal = 2;
        Model.BeamTable[1].Number = 104;
        Model.BeamTable[2].Number = 105;
        Model.ColumnTotal = 1;
        Model.ColumnTable[1].Number = 105;
        Model.XAxisCount = 4;
        Model.YAxisCount = 3;
    }
    void TearDown() override { common::Language.EnglishFlag = 0; }
    testing_support::TempFolder dir;
};

TEST_F(NameBoxTest, MemberNamesByLetterOrByTheCurrentKind) {
    std::string status;
    EXPECT_EQ(FindMemberByName("k105", status), 1);  // Turkish beam letter, upper-cased
    EXPECT_EQ(MainState.CurrentMemberKind, 2);
    EXPECT_EQ(MainState.CurrentMemberNumber, 2);
    EXPECT_EQ(ResultSheetCalls.LastSheet, "beam");
    EXPECT_EQ(FindMemberByName("S105", status), 1);  // Turkish column letter
    EXPECT_EQ(MainState.CurrentMemberKind, 3);
    EXPECT_EQ(MainState.CurrentMemberNumber, 1);
    EXPECT_EQ(FindMemberByName("105", status), 1);  // the current kind
    EXPECT_EQ(MainState.CurrentMemberKind, 3);
    EXPECT_EQ(FindMemberByName("K999", status), 0);
    EXPECT_EQ(status, "ELEMAN BULUNAMADI");
    EXPECT_EQ(MainState.CurrentMemberKind, 3);  // nothing changed
    common::Language.EnglishFlag = 1;
    EXPECT_EQ(FindMemberByName("k104", status), 0);  // English beams are B: columns searched
    EXPECT_EQ(FindMemberByName("B104", status), 1);
    EXPECT_EQ(MainState.CurrentMemberKind, 2);
}

TEST_F(NameBoxTest, AnyEntryWithAFamilyLetterNamesAnAxis) {
    // The number is read from the start of the text, whether or not the
    // project has that axis (4 X and 3 Y axes here): "X3" asks for axis 0.
    const struct {
        const char* entry;
        bool taken;
        int family, number;
    } cases[] = {
        {"3X", true, 1, 3}, {"4x", true, 1, 4}, {"3y", true, 2, 3}, {"4Y", true, 2, 4},
        {"9X", true, 1, 9}, {"X3", true, 1, 0}, {"3XY", true, 1, 3}, {"3", false, 0, 0}, {"", false, 0, 0},
    };
    for (const auto& c : cases) {
        int32_t family = -1, number = -1;
        EXPECT_EQ(ReadAxisEntry(c.entry, family, number), c.taken) << c.entry;
        EXPECT_EQ(family, c.family) << c.entry;
        EXPECT_EQ(number, c.number) << c.entry;
    }
}

TEST_F(NameBoxTest, PercentagesAreRoundedAndHeldWithin0To100) {
    const struct {
        const char* entry;
        int value;
    } cases[] = {{"2,5", 2}, {"2.5", 2}, {"3.5", 4}, {"150", 100}, {"-5", 0}, {"abc", 0}};
    for (const auto& c : cases) EXPECT_EQ(ReadPercentEntry(c.entry), c.value) << c.entry;
}

// Mode 4, asked by the beam design run: the proposed percentage, a typed
// answer held within 0..100, and the ten-second countdown that closes the
// box with no change.
TEST_F(NameBoxTest, ThePercentageBoxReturnsTheTypedValueOrNothingAfterTenSeconds) {
    auto w = std::make_unique<ZovMain>();
    std::string proposed;
    bool barShown = false, percentShown = false;
    QTimer::singleShot(0, [&] {
        NameBox* box = OpenNameBox();
        ASSERT_NE(box, nullptr);
        proposed = box->Text1.Text();
        barShown = box->ProgBar1.Visible();
        percentShown = box->Label1.Visible() && box->Label1.Caption() == "%";
        if (const char* png = std::getenv("ZOV_PERCENT_BOX_SNAPSHOT")) {
            EXPECT_TRUE(gui::WriteSnapshot(box, png));
        }
        box->Text1.SetText("150");
        box->Ok();
    });
    EXPECT_EQ(AskRebarIncrementPercent("DEFLECTION CHECK- 3BEAM", "ENTER", "15"), 100);
    EXPECT_EQ(proposed, "15");
    EXPECT_TRUE(barShown);
    EXPECT_TRUE(percentShown);
    EXPECT_TRUE(w->Enabled());

    // Untouched for more than ten seconds: the box closes and gives 0.
    double shown = -1;
    QTimer::singleShot(0, [&] {
        NameBox* box = OpenNameBox();
        ASSERT_NE(box, nullptr);
        box->EditTime -= 5;
        box->CountdownTick();
        shown = box->ProgBar1.Value();
        box->EditTime -= 6;
        box->CountdownTick();
    });
    EXPECT_EQ(AskRebarIncrementPercent("DEFLECTION CHECK- 3BEAM", "ENTER", "20"), 0);
    EXPECT_NEAR(shown, 0.5, 0.05);
    EXPECT_EQ(OpenNameBox(), nullptr);
    CloseNameBox();
}

// A headless run answers the percentage box at once with the countdown's
// answer (no increase): the box never opens, the window stays enabled.
TEST_F(NameBoxTest, AHeadlessRunGetsTheCountdownsAnswerAtOnce) {
    auto w = std::make_unique<ZovMain>();
    testing_support::SetEnvironment("ZOV_SNAPSHOT", "/nonexistent/never-written.png");
    bool opened = false;
    QTimer::singleShot(0, [&] {
        opened = OpenNameBox() != nullptr;
        if (NameBox* box = OpenNameBox()) box->Ok();
    });
    const double start = rt::Timer();
    const int32_t answer = AskRebarIncrementPercent("DEFLECTION CHECK- 3BEAM", "ENTER", "15");
    const double took = rt::Timer() - start;
    testing_support::ClearEnvironment("ZOV_SNAPSHOT");
    EXPECT_EQ(answer, 0);
    EXPECT_LT(took, 1.0);
    EXPECT_EQ(OpenNameBox(), nullptr);
    EXPECT_TRUE(w->Enabled());
    gui::DoEvents();
    EXPECT_FALSE(opened);
    CloseNameBox();
}

// The box is a client area of 5790 x 1320 twips (386 x 88 pixels) under
// the caption bar, which carries the caller's caption, stretches over the
// inner width and whose OK button runs the OK of the box.
TEST_F(NameBoxTest, TheCaptionBarCarriesTheCaptionAndTheOkButton) {
    auto w = std::make_unique<ZovMain>();
    RunCommand(50);
    NameBox* box = OpenNameBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ScaleWidth(), 386);
    EXPECT_EQ(box->ScaleHeight(), 88);
    EXPECT_EQ(box->ZovForm1.Caption(), "ELEMAN ISMINI GIRIN");
    EXPECT_EQ(box->ZovForm1.Left(), 0);
    EXPECT_EQ(box->ZovForm1.Top(), 0);
    EXPECT_EQ(box->ZovForm1.Width(), 386);
    EXPECT_TRUE(box->ZovForm1.ButtonOk());
    box->Text1.SetText("K105");
    box->ZovForm1.OnClick();
    EXPECT_EQ(OpenNameBox(), nullptr);
    EXPECT_EQ(MainState.CurrentMemberNumber, 2);
    EXPECT_TRUE(w->Enabled());
    w.reset();
    CloseViewerRun();
}

// With a foundation member current (a single footing, kind 8) an entry
// without a member letter searches no table: the open tool windows close,
// no sheet opens and the box stays open with its message.
TEST_F(NameBoxTest, AnEntryWithoutALetterForAFoundationOnlyClosesTheToolWindows) {
    auto w = std::make_unique<ZovMain>();
    MainState.CurrentMemberKind = 8;
    MainState.CurrentMemberNumber = 1;
    RunCommand(50);
    NameBox* box = OpenNameBox();
    ASSERT_NE(box, nullptr);
    ToolWindows.Tool1 = 2;
    ToolWindows.Tool2 = 2;
    ResultSheetCalls = ResultSheetCallState{};
    box->Text1.SetText("105");
    EXPECT_FALSE(box->Ok());
    EXPECT_EQ(OpenNameBox(), box);
    EXPECT_EQ(box->StatusBar1.SimpleText(), "ELEMAN BULUNAMADI");
    EXPECT_EQ(ToolWindows.Tool1, 0);
    EXPECT_EQ(ToolWindows.Tool2, 0);
    EXPECT_EQ(ResultSheetCalls.Calls, 0);
    EXPECT_EQ(MainState.CurrentMemberKind, 8);
    EXPECT_EQ(MainState.CurrentMemberNumber, 1);
    box->Unload();
    w.reset();
    CloseViewerRun();
}

TEST_F(NameBoxTest, TheFindCommandOpensTheBoxOverTheDisabledMainWindow) {
    auto w = std::make_unique<ZovMain>();
    RunCommand(50);
    NameBox* box = OpenNameBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(w->Enabled());
    EXPECT_EQ(box->ZovForm1.Caption(), "ELEMAN ISMINI GIRIN");
    box->Text1.SetText("K999");
    EXPECT_FALSE(box->Ok());
    EXPECT_EQ(box->StatusBar1.SimpleText(), "ELEMAN BULUNAMADI");
    if (const char* png = std::getenv("ZOV_NAME_BOX_SNAPSHOT")) {
        EXPECT_TRUE(gui::WriteSnapshot(box, png));
    }
    box->Text1.SetText("K105");
    EXPECT_TRUE(box->Ok());
    EXPECT_EQ(OpenNameBox(), nullptr);
    EXPECT_TRUE(w->Enabled());
    EXPECT_EQ(MainState.CurrentMemberNumber, 2);
    // The axis box: only an entry without X or Y keeps it open.
    RunCommand(53);
    box = OpenNameBox();
    ASSERT_NE(box, nullptr);
    // No family: the box stays, with no message.
    box->Text1.SetText("7Q");
    EXPECT_FALSE(box->Ok());
    EXPECT_EQ(box->StatusBar1.SimpleText(), "");
    // "X3" opens axis 0 of family 1 (the number is read from the start), and
    // the box closes; so does an axis number the project has none of.
    for (const char* entry : {"X3", "7X"}) {
        box->Text1.SetText(entry);
        FrameWindow = FrameWindowState{};
        EXPECT_TRUE(box->Ok()) << entry;
        EXPECT_EQ(OpenNameBox(), nullptr) << entry;
        EXPECT_EQ(FrameWindow.Kept.Direction, 1) << entry;
        EXPECT_EQ(FrameWindow.Kept.Axis, entry[0] == 'X' ? 0 : 7) << entry;
        EXPECT_TRUE(w->Enabled()) << entry;
        RunCommand(53);
        box = OpenNameBox();
        ASSERT_NE(box, nullptr);
    }
    box->Text1.SetText("2X");
    FrameWindow = FrameWindowState{};
    EXPECT_TRUE(box->Ok());
    // The frame of the typed axis opened and keeps its view.
    EXPECT_EQ(FrameWindow.Kept.Direction, 1);
    EXPECT_EQ(FrameWindow.Kept.Axis, 2);
    EXPECT_EQ(MainState.FrameDrawingOn, 1);
    EXPECT_TRUE(w->Enabled());
    w.reset();
    CloseViewerRun();
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// ---- Insufficient members ---------------------------------------------------

class InsufficientMembersTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainState = MainWindowState{};
        ResultSheetCalls = ResultSheetCallState{};
        Settings = ViewerSettings{};  // "Auto Zoom" off
        ResetProjectModel();
        Model.BeamCount = 2;
        Model.BeamTotal = 3;
        Model.BeamTable[1].Number = 101;
        Model.BeamTable[2].Number = 102;
        Model.BeamTable[3].Number = 101;  // a slab beam with the number of a beam proper
        Model.ColumnTotal = 1;
        Model.ColumnTable[1].Number = 101;
    }
};

TEST_F(InsufficientMembersTest, EntriesOpenTheirMemberAndAMissOpensNothing) {
    const struct {
        int32_t code;
        bool opened;
        int32_t kind, index;
        const char* sheet;
    } cases[] = {
        {2000102, true, 2, 2, "beam"},
        {5000101, true, 2, 3, "beam"},  // slab beams follow the beams proper
        {3000101, true, 3, 1, "column"},
        {4000101, true, 2, 1, "beam"},
        // Not in the table: nothing opens, the kind is the entry's already.
        {3000999, false, 3, 5, ""},
        {1000101, false, 1, 5, ""},
    };
    for (const auto& c : cases) {
        MainState.CurrentMemberKind = 7;
        MainState.CurrentMemberNumber = 5;
        ResultSheetCalls = ResultSheetCallState{};
        EXPECT_EQ(OpenInsufficientMember(c.code), c.opened) << c.code;
        EXPECT_EQ(MainState.CurrentMemberKind, c.kind) << c.code;
        EXPECT_EQ(MainState.CurrentMemberNumber, c.index) << c.code;
        EXPECT_EQ(ResultSheetCalls.LastSheet, c.sheet) << c.code;
    }
}

TEST_F(InsufficientMembersTest, PanelsCountWhileNotYetReducedColumnsOnceFlagged) {
    // Panels: failed and not reduced (the first) count; columns: failed and
    // already flagged (the first) count.
    const std::vector<TransferFailure> panels = {{true, false}, {true, true}, {false, false}};
    const std::vector<TransferFailure> columns = {{true, true}, {true, false}, {false, true}};
    EXPECT_EQ(CountReducibleWalls(panels, columns), 1 + 1);
    EXPECT_EQ(CountReducibleWalls({}, {{true, true}}), 1);
    EXPECT_EQ(CountReducibleWalls({}, {{true, false}}), 0);
    EXPECT_EQ(CountReducibleWalls({{true, true}}, {}), 0);
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// ---- Storey picker ----------------------------------------------------------

class StoreyPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        MainState = MainWindowState{};
        ResetProjectModel();
        w = std::make_unique<ZovMain>();
    }
    void TearDown() override {
        w.reset();
        CloseViewerRun();
    }
    testing_support::TempFolder dir;
    std::unique_ptr<ZovMain> w;
};

TEST_F(StoreyPickerTest, AModelWithoutStoreysGetsOneAndTheFoundationEntryIsSelected) {
    Model.StoreyCount = 0;
    Model.CurrentStorey = 0;
    RunCommand(55);
    StoreyPicker* p = OpenStoreyPicker();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Model.StoreyCount, 1);
    ASSERT_EQ(p->ListKAT.ListCount(), 2);
    EXPECT_EQ(p->ListKAT.List(0), "\xC1\xC1");
    EXPECT_EQ(p->ListKAT.List(1), "1");
    EXPECT_EQ(p->ListKAT.ListIndex(), 0);
    EXPECT_EQ(Model.CurrentStorey, 0);  // opening selects without drawing
    EXPECT_FALSE(w->Enabled());
    p->Unload();
    EXPECT_TRUE(w->Enabled());
}

TEST_F(StoreyPickerTest, APickDrawsThatStoreyKeepsTheMainListInStepAndCloses) {
    Model.StoreyCount = 3;
    Model.CurrentStorey = 1;
    for (const char* entry : {"\xC1\xC1", "1", "2", "3"}) w->ListKAT.AddItem(entry);
    RunCommand(55);
    StoreyPicker* p = OpenStoreyPicker();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->ListKAT.ListIndex(), 1);
    const int drawn = PlanView.DrawCount;
    p->ListKAT.SetListIndex(3);
    EXPECT_EQ(Model.CurrentStorey, 3);
    EXPECT_EQ(PlanView.DrawCount, drawn + 1);  // drawn once: the main list skipped its redraw
    EXPECT_EQ(w->ListKAT.ListIndex(), 3);
    EXPECT_EQ(OpenStoreyPicker(), nullptr);
    EXPECT_TRUE(w->Enabled());
    // The foundation entry leaves the foundation frame hidden.
    RunCommand(55);
    w->Frame[10].SetVisible(true);
    OpenStoreyPicker()->ListKAT.SetListIndex(0);
    EXPECT_EQ(Model.CurrentStorey, -1);
    EXPECT_FALSE(w->Frame[10].Visible());
}

TEST_F(StoreyPickerTest, AMoveWithTheRightButtonHeldClosesIt) {
    Model.StoreyCount = 2;
    RunCommand(55);
    StoreyPicker* p = OpenStoreyPicker();
    ASSERT_NE(p, nullptr);
    int button = gui::vbLeftButton, shift = 0;
    float x = 5, y = 5;
    p->ListKAT.OnMouseMove(button, shift, x, y);
    EXPECT_NE(OpenStoreyPicker(), nullptr);
    button = gui::vbRightButton;
    p->ListKAT.OnMouseMove(button, shift, x, y);
    EXPECT_EQ(OpenStoreyPicker(), nullptr);
    EXPECT_TRUE(w->Enabled());
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// ---- Combination picker -----------------------------------------------------

class CombinationPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainState = MainWindowState{};
        CombinationInputs = CombinationPickerInputs{};
        CombinationPicker = CombinationPickerState{};
    }
    void TearDown() override { CloseConstructionStageFiles(); }
    testing_support::TempFolder dir;
};

TEST_F(CombinationPickerTest, TheStageOptionNeedsItsFiles) {
    const std::string base = dir.File("DEMO");
    CombinationInputs.ConstructionStages = 2;
    LoadCombinationPicker(base);
    EXPECT_FALSE(CombinationPicker.StageOptionShown);
    EXPECT_FALSE(rt::FileExists(base + ".SQCd"));  // nothing made
    ChooseCombination(16);
    EXPECT_EQ(MainState.CombinationCode, 0);  // not offered, not taken
    for (const char* ext : {".SQCd", ".SQCb", ".SQCc"}) std::ofstream(base + ext, std::ios::binary) << "1234";
    LoadCombinationPicker(base);
    EXPECT_TRUE(CombinationPicker.StageOptionShown);
    ChooseCombination(16);
    EXPECT_EQ(MainState.CombinationCode, 16);
    ApplyCombinationChoice();
    EXPECT_NE(CurrentStageWindow(), nullptr);
    CloseStageWindow();
    EXPECT_EQ(MainState.CombinationCode, 1);  // closing the stage window goes back to combination 1
    MainState.CombinationCode = 16;
    CombinationInputs.FeaResultsActive = 1;  // finite-element results: no stages
    LoadCombinationPicker(base);
    EXPECT_FALSE(CombinationPicker.StageOptionShown);
}

TEST_F(CombinationPickerTest, AMixedChoiceCopiesItsTermsAndANumberedChoiceClearsThem) {
    CombinationInputs.Mixed.Count = 2;
    CombinationInputs.Mixed.Factors[1][2] = 1;
    CombinationInputs.Mixed.Factors[4][2] = -1;
    MainState.CombinationCode = 9;
    ChooseMixedCombination(1);  // before the load: ignored
    EXPECT_EQ(MainState.CombinationCode, 9);
    LoadCombinationPicker(dir.File("DEMO"));
    ASSERT_EQ(CombinationPicker.MixedLines.size(), 2u);
    EXPECT_EQ(CombinationPicker.MixedLines[1], " G +-1 E");
    ChooseMixedCombination(1);
    EXPECT_EQ(MainState.CombinationCode, 1);
    EXPECT_EQ(CombinationPicker.LastBasicCombination, 9);
    EXPECT_EQ(MixedCombinationTerms[0][0], 1);
    // G is term 1; the -1 E is listed but gives no term.
    EXPECT_EQ(MixedCombinationTerms[1][1], 1);
    EXPECT_FLOAT_EQ(MixedCombinationTerms[1][2], 1);
    EXPECT_EQ(MixedCombinationTerms[2][1], 0);
    EXPECT_EQ(MixedCombinationTerms[2][2], 0);
    ChooseCombination(12);
    EXPECT_EQ(MainState.CombinationCode, 12);
    EXPECT_EQ(MixedCombinationTerms[0][0], 0);
    EXPECT_EQ(MixedCombinationTerms[1][2], 0);
}

}  // namespace
}  // namespace virmon
