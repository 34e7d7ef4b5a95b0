// The column tie options dialog: what it shows of the stored values, the
// least end-zone bar, OK storing and the rebar selection's arrangement
// switch.

#include "virmon/columns/tie_options_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "common/helpers/language_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "virmon/design/design_services.h"
#include "virmon/rebar_options/rebar_selection_dialog.h"
#include "support/environment.h"

namespace virmon {
namespace {

// The dialogs, the settings and the bar tables are global state, so each test starts from fresh
// values and ends with both windows closed. The settings go to the test's own temporary folder,
// which lets a test tell a key it has written from one it has not.
class TieOptionsDialogTest : public testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        model::ResetProjectModel();
        model::Settings = model::ViewerSettings{};
        model::BarLibraries = model::BarLibraryState{};
        common::Language = common::LanguageState{};
        // Column bars 10, 12, 14, 16, 20 mm.
        const float bars[] = {10, 12, 14, 16, 20};
        // Row 3 holds the column bars and counts from 1 while the local array starts at 0: k = 4
        // puts bars[3] = 16 into entry 4. The group count below sets how many entries are in use.
        for (int k = 1; k <= 5; ++k) model::BarLibraries.BarTable[3][k] = bars[k - 1];
        model::BarLibraries.BarGroupCount[3] = 5;
    }
    void TearDown() override {
        CloseColumnTieOptions();
        CloseRebarOptionsDialog();
    }
    // A key that was never written reads back as "?", which cannot be mistaken for a stored
    // number.
    static std::string Stored(const char* key) { return rt::GetSetting(model::SettingsApp, "VIRMON", key, "?"); }
    testing_support::TempFolder dir;
};

// The value rounded up is spacing / 1.2: 9 / 1.2 = 7.5 becomes 8, doubled to 16. The function
// itself does not cut 20 down to 15, as 20 / 1.2 = 16.67 gives 17 and then 34; that limit belongs
// to the dialog's text box.
TEST_F(TieOptionsDialogTest, LeastEndZoneBarTable) {
    const struct {
        double spacing;
        int diameter;
    } cases[] = {
        {8, 14},   // 2 x RoundUp(6.67) = 14
        {9, 16},   // 2 x RoundUp(7.5) = 16
        {15, 26},  // the typed 20 limited to 15
        {20, 34},
        {3, 14},   // 2 x 3 = 6, raised to the least column bar of 14 mm and up
    };
    for (const auto& c : cases) EXPECT_EQ(LeastEndZoneBarDiameter(c.spacing), c.diameter) << c.spacing;
    // No column bar of 14 mm or more: the default column bar.
    model::BarLibraries.BarGroupCount[3] = 2;
    // Only 10 and 12 mm are still in use and neither reaches 14, so the 6 mm wanted for a spacing
    // of 3 ends at this entry.
    model::BarLibraries.ColumnDefaultBars[1] = 12;
    EXPECT_EQ(LeastEndZoneBarDiameter(3), 12);
}

TEST_F(TieOptionsDialogTest, LoadShowsTheStoredValues) {
    // PerUc6Q packs two controls: 100 for a ticked Check2 plus the spacing of Text1[2]. So 108
    // loads as a tick and 8, and 8 / 1.2 = 6.67 leads to the Ø14 of Label5.
    model::Settings.PerUc6Q = 108;
    model::Settings.KolSarEtrAra8 = 7;
    model::Settings.KolSarEtrAra10 = 12;  // outside 5..10: shown as 10
    model::Model.HighDuctility = 1.0f;
    ShowColumnTieOptions();
    Kol2etrFrm& w = *CurrentColumnTieOptions();
    EXPECT_EQ(w.Check2.Value(), gui::vbChecked);
    EXPECT_EQ(w.Text1[2].Text(), "8");
    EXPECT_EQ(w.Text1[0].Text(), "2");
    EXPECT_EQ(w.Text1[1].Text(), "1.25");
    EXPECT_EQ(w.Label5.Caption(), ">> min başlık çapı  =  Ø14");
    EXPECT_EQ(w.Label2.Caption(), "6 Ø koşulu hariç");
    EXPECT_EQ(w.minCom[0].Text(), " 7");
    EXPECT_EQ(w.minCom[1].Text(), " 10");
    // The six entries are 5 to 10, so list index 0 stands for 5.
    EXPECT_EQ(w.minCom[0].ListCount(), 6);
    // A typed spacing of 20 counts as 15 at the change.
    w.Text1[2].SetText("20");
    EXPECT_EQ(w.Label5.Caption(), ">> min başlık çapı  =  Ø26");
}

// HighDuctility keeps its reset value here, and the label names 8 Ø where the test above, with it
// set to 1, gets 6 Ø.
TEST_F(TieOptionsDialogTest, EnglishCaptionsAndTheEightBarCondition) {
    common::Language.EnglishFlag = 1;
    ShowColumnTieOptions();
    Kol2etrFrm& w = *CurrentColumnTieOptions();
    EXPECT_EQ(w.ZovForm1.Caption(), "COLUMN TIE OPTIONS");
    EXPECT_EQ(w.Check4.Caption(), "Use of welded wire in polygonal shearwall");
    EXPECT_EQ(w.Label2.Caption(), "Except for the 8 Ø condition");
    EXPECT_EQ(w.Label5.Caption(), ">> min zone rebar  =  Ø14");
}

// The rebar selection has to be open first: the tie dialog disables it while shown, and OK enables
// it again and ticks its arrangement switch.
TEST_F(TieOptionsDialogTest, OkStoresTheNineValues) {
    ShowRebarOptionsDialog();
    ShowColumnTieOptions();
    Kol2etrFrm& w = *CurrentColumnTieOptions();
    EXPECT_FALSE(CurrentRebarOptionsDialog()->Enabled());
    w.Text1[0].SetText("2.5");
    w.Text1[2].SetText("9");
    w.Check2.SetValue(gui::vbChecked);
    w.minCom[1].SetListIndex(0);
    w.OkClick();
    EXPECT_EQ(Stored("Kol2EtrDB1"), "2.5");
    // Controls left alone are written too, with the values they were loaded with.
    EXPECT_EQ(Stored("Kol2EtrDB2"), "1.25");
    EXPECT_EQ(Stored("Kol2EtrOps"), "1");
    EXPECT_EQ(Stored("PerUc6Q"), "109");
    EXPECT_EQ(Stored("KolSarEtrAra8"), "8");
    EXPECT_EQ(Stored("KolSarEtrAra10"), "5");
    EXPECT_EQ(Stored("MinKolOrtaSarBoy"), "50");
    EXPECT_EQ(Stored("PolyWeldedWire"), "1");
    EXPECT_EQ(Stored("KolOrtaEtrOps"), "0");
    EXPECT_FLOAT_EQ(model::Settings.Kol2EtrDB1, 2.5f);
    EXPECT_EQ(model::Settings.KolSarEtrAra10, 5);
    // A changed limit or spacing asks for the bars to be arranged again.
    EXPECT_EQ(CurrentRebarOptionsDialog()->DonDuzChk[2].Value(), gui::vbChecked);
    EXPECT_TRUE(CurrentRebarOptionsDialog()->Enabled());
    EXPECT_FALSE(CurrentColumnTieOptions()->Visible());
}

// The spacing stays at 8, so the tick stores 100 + 8 = 108. Neither the tick nor the new Text1[3]
// value sets the arrangement switch.
TEST_F(TieOptionsDialogTest, WallConditionAloneLeavesTheArrangement) {
    ShowRebarOptionsDialog();
    ShowColumnTieOptions();
    Kol2etrFrm& w = *CurrentColumnTieOptions();
    w.Check2.SetValue(gui::vbChecked);
    w.Text1[3].SetText("60");
    w.OkClick();
    EXPECT_EQ(Stored("PerUc6Q"), "108");
    EXPECT_EQ(Stored("MinKolOrtaSarBoy"), "60");
    EXPECT_EQ(CurrentRebarOptionsDialog()->DonDuzChk[2].Value(), gui::vbUnchecked);
}

TEST_F(TieOptionsDialogTest, DefaultThenCloseStoresNothing) {
    model::Settings.Kol2EtrDB1 = 3;
    model::Settings.Kol2EtrOps = 0;
    ShowColumnTieOptions();
    Kol2etrFrm& w = *CurrentColumnTieOptions();
    EXPECT_EQ(w.Text1[0].Text(), "3");
    w.DefaultClick();
    EXPECT_EQ(w.Text1[0].Text(), "2");
    EXPECT_EQ(w.Check1.Value(), gui::vbChecked);
    // The defaults went into the controls only; closing without OK leaves the stored keys and
    // model::Settings as they were.
    w.Unload();
    EXPECT_EQ(Stored("Kol2EtrDB1"), "?");
    EXPECT_FLOAT_EQ(model::Settings.Kol2EtrDB1, 3.f);
    // Opened again it shows the stored values, not the dropped ones.
    ShowColumnTieOptions();
    EXPECT_EQ(CurrentColumnTieOptions()->Text1[0].Text(), "3");
}

// OK does not refuse such text; it stores 0 and closes no other way than for a number.
TEST_F(TieOptionsDialogTest, TextThatIsNoNumberCountsAsZero) {
    ShowColumnTieOptions();
    Kol2etrFrm& w = *CurrentColumnTieOptions();
    w.Text1[3].SetText("abc");
    w.OkClick();
    EXPECT_EQ(Stored("MinKolOrtaSarBoy"), "0");
}

TEST_F(TieOptionsDialogTest, RebarSelectionButtonOpensTheDialog) {
    ShowRebarOptionsDialog();
    CurrentRebarOptionsDialog()->Button1.RaiseClick();
    ASSERT_NE(CurrentColumnTieOptions(), nullptr);
    EXPECT_TRUE(CurrentColumnTieOptions()->Visible());
    // ZOV_TIE_OPTIONS_SNAPSHOT=<file.png> keeps the dialog to look at.
    if (const char* file = std::getenv("ZOV_TIE_OPTIONS_SNAPSHOT")) {
        EXPECT_TRUE(gui::WriteSnapshot(CurrentColumnTieOptions(), file));
    }
}

}  // namespace
}  // namespace virmon
