// The rebar selection dialog of command 1 on the demo project with its
// bar table, mesh library and company lists (zovdemo --rebar-options): what
// it shows, what OK writes (the bar table and its copy, the options), what
// the close button keeps, and the backup buttons' hand-over.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_write.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "virmon/columns/tie_options_dialog.h"
#include "platform/rt/settings.h"
#include "startup_fixture.h"
#include "support/golden_file.h"
#include "virmon/commands/command_services.h"
#include "virmon/commands/run_command.h"
#include "virmon/fea/fea_services.h"
#include "virmon/fea/fea_window.h"
#include "virmon/mainwindow/ogl_surface.h"
#include "virmon/rebar_options/bar_choice.h"
#include "virmon/rebar_options/foundation_minimum_dialog.h"
#include "virmon/rebar_options/mesh_selection.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "virmon/rebar_options/rebar_selection_dialog.h"
#include "virmon/rebar_options/slab_montage_dialog.h"
#include "virmon/rebar_options/storey_common_window.h"
#include "virmon/rebar_options/stirrup_option_dialog.h"

namespace virmon::test {
namespace {

class RebarSelectionOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.rebarOptions = true;
        return s;
    }
    void TearDown() override {
        CloseStirrupOptionDialog();
        CloseSlabMontageDialog();
        CloseFoundationMinimumDialog();
        CloseRebarOptionsDialog();
        StartupFixture::TearDown();
    }
    donsec& Open() {
        RunCommand(1);
        donsec* d = CurrentRebarOptionsDialog();
        EXPECT_NE(d, nullptr);
        return *d;
    }
    std::string Base() const { return data + "/DEMO"; }
    static std::string Golden(const std::string& name) {
        return std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/virmon/rebar_options/" + name;
    }
    void Snapshot(gui::Form& d, const char* name) {
        if (const char* dir = std::getenv("ZOV_TEST_PICTURES")) gui::WriteSnapshot(&d, std::string(dir) + "/" + name);
    }
};

TEST_F(RebarSelectionOnDemo, TheDialogShowsTheBarTableAndTheMeshSide) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    donsec& d = Open();
    ASSERT_TRUE(d.Visible());
    // The slab mesh is on: the dialog is wide, the mesh side filled.
    EXPECT_EQ(d.Width(), RebarDialogWideTwips);
    EXPECT_EQ(d.Check1[0].Value(), gui::vbChecked);
    EXPECT_EQ(d.Check1[1].Value(), gui::vbUnchecked);
    ASSERT_EQ(d.List1.ListCount(), 10);
    EXPECT_TRUE(d.List1.Selected(0));
    EXPECT_FALSE(d.List1.Selected(3));
    EXPECT_EQ(d.List1.List(9).substr(0, 8), "Q335-GEN");
    EXPECT_EQ(d.List1.List(8).substr(9, 5), "\xF8" "7.5d");
    // "GENEL", then the two company files by name.
    ASSERT_EQ(d.Combo1.ListCount(), 3);
    EXPECT_EQ(d.Combo1.List(1), "DEMMA");
    EXPECT_EQ(d.Combo1.List(2), "ORNEK");
    EXPECT_EQ(d.Combo2.ListIndex(), 3);
    // The slab's 11 shows as 12; table diameters 8..32.
    EXPECT_EQ(d.Command[3].Caption(), "14");
    EXPECT_TRUE(RebarSelection.On[1][3]);
    EXPECT_EQ(model::BarLibraries.BarTable[1][3], 12);
    EXPECT_FALSE(RebarSelection.On[1][6]);
    EXPECT_TRUE(RebarSelection.SaveFlag);
    EXPECT_TRUE(window->ButtonPressed(1));
    EXPECT_FALSE(window->Enabled());
    // No backup yet: the restore is off.
    EXPECT_FALSE(d.komut[3].Enabled());
    Snapshot(d, "donsec.png");
}

TEST_F(RebarSelectionOnDemo, OkWritesTheBarTableItsCopyAndNothingElse) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::string options = testing_support::ReadFile(Base() + ".OPS");
    const int runs = DesignRuns.BuildingRuns;
    donsec& d = Open();
    d.Confirm();
    EXPECT_EQ(CurrentRebarOptionsDialog(), nullptr);
    const std::string bar = testing_support::ReadFile(Base() + ".BAR");
    testing_support::ExpectGoldenFile(Golden("demo_ok.BAR"), bar);
    EXPECT_EQ(testing_support::ReadFile(program + "/ZOV4.BAR"), bar);
    // Nothing was re-designed, the options file is as it was.
    EXPECT_EQ(DesignRuns.BuildingRuns, runs);
    EXPECT_EQ(testing_support::ReadFile(Base() + ".OPS"), options);
    EXPECT_TRUE(window->Enabled());
    EXPECT_FALSE(window->ButtonPressed(1));
    // The tables were read again from the written file.
    EXPECT_EQ(model::BarLibraries.BarTable[1][3], 12);
    EXPECT_EQ(rt::GetSetting(model::SettingsApp, "VIRMON", "UstKolAltAs", ""), "1");
}

TEST_F(RebarSelectionOnDemo, ChangedChoicesReachTheFilesAndTheirFamiliesAreRedesigned) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    donsec& d = Open();
    // The beam family loses 26 mm, the slab minimum straight bar becomes 10,
    // the wall mesh goes on with the company ORNEK, the montage slider moves.
    d.DiameterClick(13 + 9);
    d.minCom[0].SetListIndex(1);
    d.Check1[1].SetValue(gui::vbChecked);
    d.Combo1.SetListIndex(2);
    d.Xslider1.SetValue(400);
    d.SliderChange();
    EXPECT_EQ(RedesignMask(), 1 | 2 | 4);
    Snapshot(d, "donsec_changed.png");
    gui::DialogResponder responder;
    d.Confirm();
    testing_support::ExpectGoldenFile(Golden("demo_changed.BAR"), testing_support::ReadFile(Base() + ".BAR"));
    EXPECT_EQ(DesignRuns.LastBuildingMask, 7);
    // The options file holds the new minimum and montage ratio.
    const std::string ops = testing_support::ReadFile(Base() + ".OPS");
    testing_support::ExpectGoldenFile(Golden("demo_changed.OPS"), ops);
    EXPECT_EQ(model::OptionsWrite.OptionsChanged, 0);
}

TEST_F(RebarSelectionOnDemo, TheCloseButtonKeepsTheChoiceInMemoryAndWritesNoFile) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::string bar = testing_support::ReadFile(Base() + ".BAR");
    donsec& d = Open();
    d.DiameterClick(13 + 9);
    CloseRebarOptionsDialog();
    EXPECT_EQ(testing_support::ReadFile(Base() + ".BAR"), bar);
    EXPECT_EQ(model::BarLibraries.BarGroupCount[2], 8);
    EXPECT_TRUE(window->Enabled());
}

TEST_F(RebarSelectionOnDemo, TheBackupButtonsTakeTheBoxesAndStoreOnlyGetLowAs) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    donsec& d = Open();
    d.Check3[1].SetValue(gui::vbChecked);
    d.Check3[2].SetValue(gui::vbChecked);
    d.Check6.SetValue(gui::vbChecked);
    d.Check7[0].SetValue(gui::vbUnchecked);
    d.Check2[1].SetValue(gui::vbChecked);
    if (rt::FileExists(Base() + ".OLD")) rt::Kill(Base() + ".OLD");
    d.BackupClick(2);
    EXPECT_TRUE(rt::FileExists(Base() + ".OLD"));
    EXPECT_EQ(RebarOptions.BackupKindMask, 6);
    EXPECT_EQ(RebarOptions.BackupMaterialChoice, 2);
    EXPECT_EQ(rt::GetSetting(model::SettingsApp, "VIRMON", "GetLowAs", ""), "1");
    EXPECT_EQ(model::Settings.PolyBasOps, 3);
    EXPECT_EQ(rt::GetSetting(model::SettingsApp, "VIRMON", "PolyBasOps", "(none)"), "(none)");
    EXPECT_EQ(CurrentRebarOptionsDialog(), nullptr);
}

TEST_F(RebarSelectionOnDemo, TheOptionDialogsHoldTheDialogAndSwitchTheirFamilyOn) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    donsec& d = Open();
    // Beam stirrups: the dialog waits while it is open; a changed spacing
    // switches the beams' rearrangement on.
    d.Button3.RaiseClick();
    Kir2etrFrm* k = CurrentStirrupOptionDialog();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->Visible());
    EXPECT_FALSE(d.Enabled());
    EXPECT_EQ(k->Text1[2].Text(), "10");
    EXPECT_EQ(k->Check1[2].Value(), gui::vbChecked);
    // Ticking 8 ticks 10 (and 12).
    k->Check1[0].SetValue(gui::vbChecked);
    EXPECT_EQ(k->Check1[1].Value(), gui::vbChecked);
    Snapshot(*k, "kir2etrfrm.png");
    k->Text1[0].SetText("12");
    k->Confirm();
    EXPECT_EQ(CurrentStirrupOptionDialog(), nullptr);
    EXPECT_TRUE(d.Enabled());
    EXPECT_TRUE(d.DonDuzChk[1].Value());
    EXPECT_EQ(model::Settings.Kir2EtrQ8, 12);
    EXPECT_EQ(model::Settings.Kir2EtrOpsQ8, 1);
    // Slab options.
    d.Button4.RaiseClick();
    Plak2Don* s = CurrentSlabMontageDialog();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(d.Enabled());
    EXPECT_EQ(s->minCom[0].ListIndex(), MontageDiameterIndex());
    s->Check1.SetValue(gui::vbChecked);
    EXPECT_EQ(s->Check2.Value(), gui::vbChecked);
    Snapshot(*s, "plak2don.png");
    s->Confirm();
    EXPECT_TRUE(d.Enabled());
    EXPECT_TRUE(d.DonDuzChk[0].Value());
    EXPECT_EQ(model::Settings.PlakMonOps, 1);
    // Foundation minimums.
    d.Button5.RaiseClick();
    Tem2Don* t = CurrentFoundationMinimumDialog();
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(d.Enabled());
    EXPECT_EQ(t->minCom[0].ListCount(), 13);
    Snapshot(*t, "tem2don.png");
    t->Text1.SetText("40");
    t->Confirm();
    EXPECT_TRUE(d.Enabled());
    EXPECT_TRUE(d.DonDuzChk[3].Value());
    EXPECT_EQ(RedesignMask(), 1 | 2 | 8);
    // The column tie options: their dialog holds this one too.
    d.Button1.RaiseClick();
    ASSERT_NE(CurrentColumnTieOptions(), nullptr);
    EXPECT_TRUE(CurrentColumnTieOptions()->Visible());
    EXPECT_FALSE(d.Enabled());
    CloseColumnTieOptions();
    EXPECT_TRUE(d.Enabled());
}

TEST_F(RebarSelectionOnDemo, TheMeshLibraryIsReadAgainAfterItsEditor) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    donsec& d = Open();
    // The editor is another program of the package; here it is not there:
    // the engineer is told, and the library is read again as it now is.
    const std::string library = testing_support::ReadFile(program + "/HASIR.LIB");
    testing_support::WriteFile(program + "/HASIR.LIB", library.substr(0, library.find("\"Q257\"")));
    gui::DialogResponder responder;
    responder.AnswerMsgBox(gui::vbOK);
    d.MeshEditorClick();
    EXPECT_EQ(responder.Asked().size(), 1u);
    EXPECT_EQ(model::BarLibraries.MeshCount, 3);
    EXPECT_EQ(d.List1.ListCount(), 3);
    EXPECT_TRUE(d.Enabled());
    d.Confirm();
    // The selected-flag lines follow the new list.
    const std::string bar = testing_support::ReadFile(Base() + ".BAR");
    EXPECT_NE(bar.find("DEMMA\r\n 1 \r\n 1 \r\n 1 \r\n"), std::string::npos);
    EXPECT_EQ(bar.size(), bar.find("DEMMA\r\n") + 7 + 3 * 5);
}

TEST_F(RebarSelectionOnDemo, ABarTableThatCannotBeWrittenIsReportedAndNothingIsRedesigned) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    // A folder where the file should be: the new file cannot replace it.
    std::filesystem::remove(Base() + ".BAR");
    std::filesystem::create_directory(Base() + ".BAR");
    donsec& d = Open();
    d.DiameterClick(13 + 9);
    const int runs = DesignRuns.BuildingRuns;
    gui::DialogResponder responder;
    responder.AnswerMsgBox(gui::vbOK);
    d.Confirm();
    ASSERT_EQ(responder.Asked().size(), 1u);
    EXPECT_NE(responder.Asked()[0].prompt.find("DEMO.BAR"), std::string::npos);
    // The dialog stays with the choice; nothing was re-designed or copied.
    EXPECT_EQ(CurrentRebarOptionsDialog(), &d);
    EXPECT_EQ(DesignRuns.BuildingRuns, runs);
    EXPECT_TRUE(std::filesystem::is_directory(Base() + ".BAR"));
}

// The existing building: the existing reinforcement button, and under a
// performance assessment every member's reinforcement counts as applied.
class RebarSelectionOnExistingBuilding : public StartupFixture, public testing::WithParamInterface<bool> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.nonlinear = GetParam();
        return s;
    }
    void TearDown() override {
        CloseRebarOptionsDialog();
        StartupFixture::TearDown();
    }
};

TEST_P(RebarSelectionOnExistingBuilding, TheExistingRebarButtonNamesTheMembersItTakes) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const bool assessment = GetParam();
    model::ResultFiles.ThirdBuildingValue = 0;
    RunCommand(1);
    donsec* d = CurrentRebarOptionsDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->E2Bar.Visible());
    EXPECT_EQ(d->E2Bar.Caption(), assessment ? "E1-E9 Mevcut donatilari" : "E2-E9 Mevcut donatilari");
    EXPECT_EQ(model::ResultFiles.ThirdBuildingValue, assessment ? 1 : 0);
    // The button puts the surveyed bars (12 mm, ties at 20 cm) into the
    // columns' records and closes the dialog; the bar table is not written.
    const std::string bar = testing_support::ReadFile(data + "/DEMO.BAR");
    model::VerticalRebarRecord before;
    rt::Get(model::VerticalRebarFileNo, 11, before);
    ASSERT_NE(before.Get(model::VerticalRebarRecord::CheckFlags) & 2, 0);
    d->E2Bar.RaiseClick();
    EXPECT_EQ(CurrentRebarOptionsDialog(), nullptr);
    EXPECT_EQ(testing_support::ReadFile(data + "/DEMO.BAR"), bar);
    model::VerticalRebarRecord r;
    rt::Get(model::VerticalRebarFileNo, 1, r);
    EXPECT_EQ(r.Get(model::VerticalRebarRecord::MainBarDiameter), 12);
    EXPECT_EQ(r.Get(model::VerticalRebarRecord::TieSpacing), 20);
    EXPECT_EQ(model::ResultFiles.ThirdBuildingValue, 1);
    if (!assessment) {
        rt::Get(model::VerticalRebarFileNo, 3, r);
        EXPECT_EQ(r.Get(model::VerticalRebarRecord::BuildingValue), 1);
    }
    // The project has no joint check: the joint flags go.
    ASSERT_EQ(model::Model.OptionBit16, 0);
    rt::Get(model::VerticalRebarFileNo, 11, r);
    EXPECT_EQ(r.Get(model::VerticalRebarRecord::CheckFlags) & 2, 0);
}

INSTANTIATE_TEST_SUITE_P(Assessment, RebarSelectionOnExistingBuilding, testing::Bool());

// The existing building with the L-shaped polygon column: the button puts
// the column's surveyed bar lines (12 mm where the design has 16) into its
// own ".PMX" records.
class RebarSelectionOnExistingPolygonColumn : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.polygonColumns = true;
        return s;
    }
    void TearDown() override {
        CloseRebarOptionsDialog();
        StartupFixture::TearDown();
    }
};

TEST_F(RebarSelectionOnExistingPolygonColumn, TheSurveyedLinesReplaceTheDesignedOnes) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t poly = model::Model.ColumnTotal;
    ASSERT_GT(poly, model::Model.ColumnCount);
    const std::vector<std::int32_t> before = model::PmxRecordsOf(poly);
    ASSERT_EQ(before.size(), 6u);
    const long long records = rt::LOF(model::PmxFileNo) / model::PmxRecord::Size;
    RunCommand(1);
    donsec* d = CurrentRebarOptionsDialog();
    ASSERT_NE(d, nullptr);
    d->E2Bar.RaiseClick();
    EXPECT_EQ(model::PmxRecordsOf(poly), before);
    EXPECT_EQ(rt::LOF(model::PmxFileNo) / model::PmxRecord::Size, records);
    model::PmxRecord first;
    rt::Get(model::PmxFileNo, before[0], first);
    EXPECT_EQ(first.Get(model::PmxRecord::Diameter), 12);
    EXPECT_EQ(first.Get(model::PmxRecord::BarCount), 4);
    EXPECT_EQ(first.Get(model::PmxRecord::LineCode), 1);
    // The first edge's bars from the corner (11, 11) towards (-41, 11): the
    // fourth of four bars at 11 - 3/4 x 52 = -28.
    EXPECT_FLOAT_EQ(first.Get(model::PmxRecord::BX), 11);
    EXPECT_FLOAT_EQ(first.Get(model::PmxRecord::AX), -28);
    EXPECT_FLOAT_EQ(first.Get(model::PmxRecord::AY), 11);
}

// The demo without a mesh library.
class RebarSelectionOnPlainDemo : public StartupFixture {
protected:
    void TearDown() override {
        CloseRebarOptionsDialog();
        StartupFixture::TearDown();
    }
};

TEST_F(RebarSelectionOnPlainDemo, OkWithoutChangesWritesNoFileAndAColumnOptionRedesignsTheColumns) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::string bar = testing_support::ReadFile(data + "/DEMO.BAR");
    ASSERT_FALSE(bar.empty());
    RunCommand(1);
    donsec* d = CurrentRebarOptionsDialog();
    ASSERT_NE(d, nullptr);
    // No mesh library: the mesh boxes are off, the dialog narrow.
    EXPECT_EQ(d->Width(), RebarDialogNarrowTwips);
    EXPECT_FALSE(d->Check1[0].Enabled());
    const int runs = DesignRuns.BuildingRuns;
    d->Confirm();
    EXPECT_EQ(testing_support::ReadFile(data + "/DEMO.BAR"), bar);
    EXPECT_EQ(DesignRuns.BuildingRuns, runs);
    EXPECT_EQ(rt::GetSetting(model::SettingsApp, "VIRMON", "GetLowAs", "(none)"), "(none)");
    // A column's bars passing up is a column option: the columns and walls
    // are re-designed although no diameter changed.
    RunCommand(1);
    d = CurrentRebarOptionsDialog();
    ASSERT_NE(d, nullptr);
    d->Check5.SetValue(gui::vbUnchecked);
    gui::DialogResponder responder;
    d->Confirm();
    EXPECT_EQ(DesignRuns.LastBuildingMask, 4);
    EXPECT_EQ(rt::GetSetting(model::SettingsApp, "VIRMON", "UstKolAltAs", ""), "0");
    EXPECT_EQ(testing_support::ReadFile(data + "/DEMO.BAR"), bar);
}

// The demo with a finite-element model: its 3D window is held while a
// reinforcement dialog (command 1 the rebar selection, command 4 the storey
// common reinforcement) is open, as the main window is.
class ReinforcementDialogOverFeaWindow : public StartupFixture, public testing::WithParamInterface<int> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.feaModel = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        // The window is made once per program: one unloaded while an earlier
        // test's report or dialog held it keeps that disabling; the test
        // starts from a window as a fresh program makes it.
        if (Fea3D* fea = FeaWindowIfMade()) fea->SetEnabled(true);
    }
    void TearDown() override {
        CloseRebarOptionsDialog();
        CloseStoreyCommonWindow();
        UnloadFeaWindow();
        FeaWindow = FeaWindowValues{};
        ReleaseFeaViewport();
        OglSurface.OglEkr.reset();
        StartupFixture::TearDown();
    }
    bool DialogOpen() const {
        return GetParam() == 1 ? CurrentRebarOptionsDialog() != nullptr : CurrentStoreyCommonWindow() != nullptr;
    }
    void CloseDialog() const {
        if (GetParam() == 1) CloseRebarOptionsDialog();
        else CloseStoreyCommonWindow();
    }
};

TEST_P(ReinforcementDialogOverFeaWindow, TheOpenFiniteElementWindowIsDisabledUntilTheDialogCloses) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ShowFeaWindow();
    gui::DoEvents();
    FeaWindowForm().Activate();
    gui::DoEvents();
    ASSERT_EQ(FeaWindow.FeaWindowOpen, 1);
    Fea3D* fea = FeaWindowIfMade();
    ASSERT_NE(fea, nullptr);
    ASSERT_TRUE(fea->Enabled());
    RunCommand(GetParam());
    ASSERT_TRUE(DialogOpen());
    EXPECT_FALSE(fea->Enabled());
    CloseDialog();
    gui::DoEvents();
    EXPECT_TRUE(fea->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Commands, ReinforcementDialogOverFeaWindow, testing::Values(1, 4));

}  // namespace
}  // namespace virmon::test
