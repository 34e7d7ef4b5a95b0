// The beam check commands on the demo project's beam variants (high
// ductility with a coupling beam, the British Code, a landing beam beside an
// inner beam, a beam named after its wall panel), started as the program
// starts: the pattern sheet (26), the shear and torsion list (27), the
// member static results (78), the second beam in the same place (80), the
// panel list (86) and the finite-beam name dialog of the pop-up menu.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "model/project/project_model.h"
#include "platform/gui/colors.h"
#include "model/project/project_save.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/snapshot.h"
#include "startup_fixture.h"
#include "support/golden_file.h"
#include "virmon/beam/beam_shear_torsion_sheet.h"
#include "virmon/beam/fea_name_dialog.h"
#include "virmon/beam/member_results.h"
#include "virmon/beam/panel_list.h"
#include "virmon/rebar_edit/column_size_window.h"
#include "virmon/columns/member_static_results.h"
#include "virmon/commands/command_state.h"
#include "virmon/commands/headless_commands.h"
#include "virmon/commands/run_command.h"
#include "virmon/report/report_window.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/view3d/member_tool_window.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "platform/gui/application.h"

namespace virmon::test {
namespace {

class BeamChecksOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.highDuctility = true;
        s.britishCode = true;
        s.matchingBeams = true;
        s.beamNameFault = true;
        s.structuralWalls = true;  // a wall modelled as a 150 cm column at the back right
        return s;
    }
    void TearDown() override {
        CloseMemberStaticWindow();
        CloseColumnSizeWindow();
        StartupFixture::TearDown();
    }
    // The sheet with its windows, without the start-up's report window over it.
    void Save(const std::string& name) {
        if (const char* d = std::getenv("ZOV_TEST_PICTURES")) {
            CloseReportWindow();
            gui::WriteAllWindowsSnapshot(std::string(d) + "/" + name + ".png");
        }
    }
    std::vector<std::string> ListLines() {
        std::vector<std::string> lines;
        for (std::int32_t i = 0; i < window->ZovList1.ListCount(); ++i) lines.push_back(window->ZovList1.List(i));
        return lines;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& text) {
        for (const std::string& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    demo::DemoBuilding Building() const { return demo::BuildDemoBuilding(Spec()); }
};

TEST_F(BeamChecksOnDemo, PatternSheetDrawsTheAxisInSixPanelsWithTheWallsItCuts) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = Building();
    // A Y beam of the left line: its axis runs through the shear wall.
    OpenMember(2, d.YBeam(2, 0, 1));
    gui::DrawRecorder rec;
    window->EKR[2].Surface().AttachRecorder(&rec);
    RunCommand(26);
    window->EKR[2].Surface().AttachRecorder(nullptr);
    const auto texts = rec.Texts();
    for (const char* label : {"1,2", " 3", " 7"})
        EXPECT_TRUE(std::find(texts.begin(), texts.end(), std::string(label)) != texts.end()) << label;
    // The wall panels of the line are beams of the axis; the columns are lines.
    int red = 0;
    const gui::Picture& p = window->EKR[2].Surface();
    for (int y = 0; y < p.PixelHeight(); ++y)
        for (int x = 0; x < p.PixelWidth(); ++x)
            if (p.GetPixel(x, y) == gui::QBColor(12)) ++red;
    EXPECT_GT(red, 100);
    Save("command26");
}

TEST_F(BeamChecksOnDemo, PatternSheetDrawsAWideColumnAsAWallBetweenItsFaces) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = Building();
    // The back line runs through the 150 cm column at its right end.
    OpenMember(2, d.XBeam(2, d.spec.baysX - 1, d.spec.baysY));
    gui::DrawRecorder rec;
    window->EKR[2].Surface().AttachRecorder(&rec);
    RunCommand(26);
    window->EKR[2].Surface().AttachRecorder(nullptr);
    // One blue box a storey in each of the six panels, as wide against a
    // 5 m span as 1.5 m is (the beams are boxes of no height).
    int boxes = 0;
    double wall = 0, span = 0;
    for (const auto& r : rec.Records()) {
        const double w = std::abs(r.coords.size() >= 4 ? r.coords[2] - r.coords[0] : 0);
        if (r.kind == gui::DrawKind::FilledBox && r.colour == gui::QBColor(1)) {
            ++boxes;
            wall = w;
        }
        if (r.kind == gui::DrawKind::Box && r.colour == gui::QBColor(15) && r.coords[1] == r.coords[3]) span = std::max(span, w);
    }
    EXPECT_EQ(boxes, 6 * d.spec.storeys);
    ASSERT_GT(span, 0);
    EXPECT_NEAR(wall / span, 1.5 / d.spec.spanX, 0.01);
    Save("command26_wall");
}

TEST_F(BeamChecksOnDemo, ShearListOfTheCouplingBeamAndAnInnerBeamUnderTheBritishCode) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = Building();
    // The coupling beam: the front line's span after the wall panel, storey 2.
    OpenMember(2, d.XBeam(2, 1, 0));
    RunCommand(27);
    auto lines = ListLines();
    EXPECT_TRUE(Has(lines, "BAG KIRIS KESME HESABI"));
    EXPECT_TRUE(Has(lines, "Capraz donati :3"));
    EXPECT_TRUE(Has(lines, "BS8110"));
    Save("command27_coupling");
    // An inner beam of an upper storey: the safety check, then BS 8110.
    OpenMember(2, d.XBeam(3, 1, 1));
    RunCommand(27);
    lines = ListLines();
    EXPECT_TRUE(Has(lines, "KESME GUVENLIK KONTROLU"));
    EXPECT_TRUE(Has(lines, "Vc=0.79"));
    Save("command27");
}

// The report list as text: a picture line as "[picture]", the colour code
// of a coloured line before it.
std::string ListText(common::ZovList& list) {
    std::string t = list.Caption() + "\r\n";
    for (std::int32_t i = 0; i < list.ListCount(); ++i) {
        const std::string line = list.List(i);
        t += line.rfind("/ClipboardPicture/", 0) == 0 ? std::string("[picture]") : line;
        t += "\r\n";
    }
    return t;
}

std::string Golden(const std::string& name) { return std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/beam/" + name; }

TEST_F(BeamChecksOnDemo, ShearListsOfTheDemoInBothLanguages) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = Building();
    for (int english : {0, 1}) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        const std::string language = english ? "en" : "tr";
        OpenMember(2, d.XBeam(2, 1, 0));
        RunCommand(27);
        testing_support::ExpectGoldenFile(Golden("demo_shear_coupling_" + language + ".txt"), ListText(window->ZovList1));
        OpenMember(2, d.XBeam(3, 1, 1));
        RunCommand(27);
        testing_support::ExpectGoldenFile(Golden("demo_shear_inner_" + language + ".txt"), ListText(window->ZovList1));
    }
}

TEST_F(BeamChecksOnDemo, StaticResultsListOfTheDemoInBothLanguages) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = Building();
    for (int english : {0, 1}) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        OpenMember(2, d.XBeam(d.spec.storeys, 1, 1));
        RunCommand(78);
        MemberStaticWindow* w = CurrentMemberStaticWindow();
        ASSERT_NE(w, nullptr);
        std::string t = w->ZovForm1.Caption() + "\r\n";
        for (int c = 1; c <= w->ListView1.ColumnCount(); ++c) t += w->ListView1.Column(c).Text() + "|";
        t += "\r\n";
        for (int r = 1; r <= w->ListView1.ItemCount(); ++r) {
            gui::ListItem& item = w->ListView1.Item(r);
            t += item.Text() + "|";
            for (int c = 1; c <= 4; ++c) t += item.SubItems(c) + "|";
            t += "\r\n";
        }
        testing_support::ExpectGoldenFile(Golden(english ? "demo_static_results_en.txt" : "demo_static_results_tr.txt"), t);
        CloseMemberStaticWindow();
    }
}

TEST_F(BeamChecksOnDemo, StaticResultsOfABeamAndTheSecondBeamInItsPlace) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = Building();
    const int inner = d.XBeam(d.spec.storeys, 1, 1), landing = d.BeamCount() + 1;
    OpenMember(2, inner);
    EXPECT_EQ(Commands.MatchingBeam, landing);
    RunCommand(78);
    MemberStaticWindow* w = CurrentMemberStaticWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ListView1.ItemCount(), 16);
    EXPECT_NE(w->ZovForm1.Caption().find("ELEMANI STATIK SONUCLARI"), std::string::npos);
    Save("command78");
    CloseMemberStaticWindow();
    RunCommand(80);
    EXPECT_EQ(MainState.CurrentMemberNumber, landing);
    Save("command80");
}

TEST_F(BeamChecksOnDemo, PanelListOfTheShearWallOverTheStoreys) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = Building();
    OpenMember(2, d.XBeam(2, 0, 0));
    RunCommand(86);
    ASSERT_TRUE(PanelList.Shown);
    EXPECT_EQ(PanelList.PanelRowCount, d.spec.storeys);
    EXPECT_EQ(PanelList.Visible[0].Button.substr(1), std::to_string(Model.BeamTable[d.XBeam(d.spec.storeys, 0, 0)].Number));
    EXPECT_FALSE(PanelList.Visible[0].Bars.empty());
    // Three rows: the header runs (3 x 24 + 30) x 1.0 = 102 down beside
    // them, no scroll bar; the window's top at the tool windows' top.
    ColumnSizeWindow* k = CurrentColumnSizeWindow();
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(SheetHost.ScreenScale, 1.0f);
    EXPECT_DOUBLE_EQ(k->LABEL[6].Height(), 102);
    EXPECT_FALSE(k->VScroll1.Visible());
    EXPECT_DOUBLE_EQ(k->Top(), MemberTool.ToolWindowTop);
    Save("command86");
    // Stored low: its bottom at the screen's bottom, ScreenHeight twips
    // below the main window's top.
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "ToolWindowsLow", "1");
    model::LoadNamedSettingsFromStore();
    CloseColumnSizeWindow();
    RunCommand(86);
    k = CurrentColumnSizeWindow();
    ASSERT_NE(k, nullptr);
    EXPECT_DOUBLE_EQ(k->Top() + k->Height(), gui::PixelsToTwips(MainState.ScreenHeightPx) + window->Top());
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
}

TEST_F(BeamChecksOnDemo, NameCheckListsTheBeamNamedAfterItsPanel) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = Building();
    const int row = d.BeamCount() + 2;  // after the landing beam
    const std::string number = std::to_string(Model.BeamTable[row].Number);
    const std::string text = testing_support::ReadFile(Paths.ProjectPath);
    std::string label, shown;
    bool ticked = false;
    // Once the dialog is up: its texts, then a click on the zoom icon and OK.
    QTimer::singleShot(200, [&] {
        auto* dialog = dynamic_cast<KirFeaFrm*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        label = dialog->Label1.Caption();
        shown = dialog->List1.List(0);
        ticked = dialog->List1.Selected(0);
        dialog->ImageClick();
        Save("fea_names");
        dialog->Ok();
    });
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK);
    CheckFiniteBeamNames();
    // The analysis program that would take the renamed beams is not here:
    // the viewer says so and goes on.
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_NE(answers.Asked()[0].prompt.find("VESKA1"), std::string::npos);
    EXPECT_EQ(label, "1 ADET SONLU KIRIS ISIM HATASI BULUNMUSTUR.");
    EXPECT_EQ(shown.substr(0, shown.find(" >> ")), "K" + number + "-P" + number);
    EXPECT_TRUE(ticked);
    ASSERT_EQ(FeaNameDialog.Rows.size(), 1u);
    EXPECT_EQ(FeaNameDialog.Rows[0].Beam, row);
    EXPECT_EQ(FeaNameDialog.RenameConfirmed, 1);
    EXPECT_EQ(FeaNameDialog.RowTicks, std::vector<std::int16_t>{-1});
    // The cantilever carries the free number the row names; the beam rows
    // are in number order again.
    const std::size_t to = shown.find(" >> K") + 5;
    const std::int32_t renamed = std::stoi(shown.substr(to, shown.find("-P", to) - to));
    EXPECT_NE(std::to_string(renamed), number);
    int carrying = 0;
    for (std::int32_t r = 1; r <= Model.BeamCount; ++r) {
        if (Model.BeamTable[r].Number == renamed) ++carrying;
        if (r > 1) {
            EXPECT_LE(Model.BeamTable[r - 1].Number, Model.BeamTable[r].Number) << r;
        }
    }
    EXPECT_EQ(carrying, 1);
    // The old project text is the backup; the new one was written whole.
    EXPECT_EQ(testing_support::ReadFile(model::BackupPath(Paths.ProjectPath)), text);
    EXPECT_NE(testing_support::ReadFile(Paths.ProjectPath), text);
    // The result files are open again.
    EXPECT_TRUE(rt::Files.IsOpen(model::BeamFileNo));
}

}  // namespace
}  // namespace virmon::test
