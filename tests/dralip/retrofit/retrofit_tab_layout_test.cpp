// The two box layouts of the performance and retrofit tab, box 0's caption,
// the tab left unavailable, and the flags cleared when the performance
// results are missing; then the layout as the dialog shows it for the demo.

#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dralip/engine/print_state.h"
#include "dralip/engine/selection_dialog.h"
#include "dralip/office_export/risk_form_window.h"
#include "dralip/retrofit/retrofit_tab_layout.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/settings.h"
#include "retrofit_fixture.h"
#include "support/temp_folder.h"

namespace dralip::test {
namespace {

using retrofit::RetrofitLayoutKind;
using retrofit::RetrofitTabFlags;

RetrofitTabFlags Existing() {
    RetrofitTabFlags f;
    f.SeismicCodeIndex = 5;
    f.ExistingBuildingFlag = 1;
    f.ExistingRebarData = 1;
    f.ShearWallCount = 3;
    return f;
}

int Tick(const retrofit::RetrofitTabLayout& l, int box) { return l.Boxes[static_cast<std::size_t>(box)].Ticked; }
int Shown(const retrofit::RetrofitTabLayout& l, int box) { return retrofit::BoxSeen(l, box) ? 1 : 0; }
int Enabled(const retrofit::RetrofitTabLayout& l, int box) { return l.Boxes[static_cast<std::size_t>(box)].Enabled; }

TEST(RetrofitTabLayout, UnavailableTabUnticksBoxesZeroToFive) {
    RetrofitTabFlags f;  // a new linear building under TDY2007
    f.SeismicCodeIndex = 5;
    const auto l = retrofit::LayOutRetrofitTab(f);
    EXPECT_EQ(l.Kind, RetrofitLayoutKind::Unavailable);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(Tick(l, i), 0) << i;
    for (int i = 6; i <= 13; ++i) EXPECT_EQ(Tick(l, i), -1) << i;
    // The TBDY2018 DD-2 case of a new building keeps it available.
    f.SeismicCodeIndex = 6;
    f.GroundMotionLevel = 2;
    EXPECT_EQ(retrofit::LayOutRetrofitTab(f).Kind, RetrofitLayoutKind::Performance);
}

TEST(RetrofitTabLayout, PerformanceLayout) {
    RetrofitTabFlags f = Existing();
    f.JointCheckFlag = 1;
    auto l = retrofit::LayOutRetrofitTab(f);
    EXPECT_EQ(l.Kind, RetrofitLayoutKind::Performance);
    for (int i : {0, 2, 3, 5, 7}) EXPECT_EQ(Tick(l, i), 1) << i;
    EXPECT_EQ(Tick(l, 1), 0);
    EXPECT_EQ(Shown(l, 1), 0);
    EXPECT_EQ(Tick(l, 4), 0);   // no plastic-rotation evaluation: the nonlinear group hidden
    EXPECT_EQ(Shown(l, 4), 0);
    EXPECT_EQ(Tick(l, 10), 1);  // the joint check flag
    EXPECT_EQ(Shown(l, 12), 0);
    // No shear walls: the wall boxes unticked; TDY97 shows box 12.
    f.ShearWallCount = 0;
    f.SeismicCodeIndex = 1;
    f.JointCheckFlag = 0;
    l = retrofit::LayOutRetrofitTab(f);
    for (int i : {2, 3, 5, 7, 10}) EXPECT_EQ(Tick(l, i), 0) << i;
    EXPECT_EQ(Shown(l, 12), 1);
    EXPECT_TRUE(l.Box12InCaptionColour);
    // Plastic rotations: the nonlinear group shown, the risk group hidden.
    f.PerformanceKind = 3;
    f.NonlinearAnalysis = 1;
    l = retrofit::LayOutRetrofitTab(f);
    EXPECT_EQ(Tick(l, 4), 1);
    EXPECT_EQ(Shown(l, 4), 1);
    EXPECT_EQ(l.RiskGroupVisible, 0);
    EXPECT_EQ(l.NonlinearGroupVisible, 1);
    EXPECT_EQ(l.FormFormatVisible, 0);
}

// Box 4 is shown in its own right in the performance layout; the engineer
// sees it only with its group. The document format buttons go with box 8
// as the engineer sees it.
TEST(RetrofitTabLayout, GroupsAndTheFormatButtons) {
    struct Case {
        int risk, structure, kind;
        int riskGroup, nonlinearGroup, box4, box8, format;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 0, 1, 0, 0},  // performance: box 4 itself shown, its group hidden
        {0, 0, 3, 0, 1, 1, 0, 0},  // plastic rotations: the nonlinear group instead
        {1, 0, 0, 1, 0, 0, 1, 1},  // risk layout: box 8 and its buttons
        {1, 2, 0, 1, 0, 1, 1, 1},  // masonry under the risk assessment
    };
    for (const Case& c : cases) {
        RetrofitTabFlags f = Existing();
        f.RiskDetectionFlag = c.risk;
        f.StructureTypeFlags = c.structure;
        f.PerformanceKind = c.kind;
        const auto l = retrofit::LayOutRetrofitTab(f);
        EXPECT_EQ(l.RiskGroupVisible, c.riskGroup) << c.risk << c.structure << c.kind;
        EXPECT_EQ(l.NonlinearGroupVisible, c.nonlinearGroup) << c.risk << c.structure << c.kind;
        EXPECT_EQ(l.Boxes[4].Visible, c.box4) << c.risk << c.structure << c.kind;
        EXPECT_EQ(Shown(l, 8), c.box8) << c.risk << c.structure << c.kind;
        EXPECT_EQ(l.FormFormatVisible, c.format) << c.risk << c.structure << c.kind;
    }
}

TEST(RetrofitTabLayout, MasonryBuilding) {
    RetrofitTabFlags f = Existing();
    f.StructureTypeFlags = 2;
    f.RiskDetectionFlag = 1;
    const auto l = retrofit::LayOutRetrofitTab(f);
    EXPECT_EQ(l.Kind, RetrofitLayoutKind::Performance);
    for (int i : {2, 3, 5, 7, 10}) {
        EXPECT_EQ(Tick(l, i), 0) << i;
        EXPECT_EQ(Enabled(l, i), 0) << i;
    }
    EXPECT_EQ(Tick(l, 8), 1);
    EXPECT_EQ(Shown(l, 8), 1);
    EXPECT_EQ(l.NonlinearGroupVisible, 0);
}

TEST(RetrofitTabLayout, RiskLayout) {
    RetrofitTabFlags f = Existing();
    f.RiskDetectionFlag = 1;
    const auto l = retrofit::LayOutRetrofitTab(f);
    EXPECT_EQ(l.Kind, RetrofitLayoutKind::Risk);
    EXPECT_EQ(Tick(l, 0), 0);
    EXPECT_EQ(Shown(l, 0), 0);
    EXPECT_EQ(Enabled(l, 0), 0);
    for (int i : {2, 3, 4}) {
        EXPECT_EQ(Tick(l, i), 0) << i;
        EXPECT_EQ(Shown(l, i), 0) << i;
    }
    EXPECT_EQ(Tick(l, 1), 1);
    EXPECT_EQ(Shown(l, 6), 1);
    EXPECT_EQ(Tick(l, 6), 0);
    for (int i : {8, 13}) {
        EXPECT_EQ(Tick(l, i), 1) << i;
        EXPECT_EQ(Shown(l, i), 1) << i;
    }
    EXPECT_EQ(Shown(l, 10), 0);
    for (int i : {5, 7, 11, 12}) EXPECT_EQ(Tick(l, i), -1) << i;  // they keep their state
    EXPECT_EQ(l.Caption0English, "REGULATION OF RISKY BUILDING DETECTION PERFORMANCE REPORT");
}

TEST(RetrofitTabLayout, Box0Captions) {
    struct Case {
        int risk, nonlinear, perform, code;
        const char* turkish;
    };
    const Case cases[] = {
        {1, 0, 0, 5, "RISKLI YAPI TESBIT YONETMELIGI PERFORMANS  RAPORU"},
        {0, 1, 1, 6, "TDBY2018-ZovPerform YAPI PERFORMANS  RAPORU"},
        {0, 0, 0, 5, "TDY2007-YAPI PERFORMANS  RAPORU"},
        {0, 0, 0, 6, "TDBY2018-YAPI PERFORMANS  RAPORU"},
    };
    for (const Case& c : cases) {
        RetrofitTabFlags f = Existing();
        f.RiskDetectionFlag = c.risk;
        f.NonlinearAnalysis = c.nonlinear;
        f.PerformResults = c.perform;
        f.SeismicCodeIndex = c.code;
        std::string tr, en;
        retrofit::ChooseBox0Caption(f, tr, en);
        EXPECT_EQ(tr, c.turkish);
    }
}

TEST(RetrofitTabLayout, MissingPerformanceResultsClearTheFlags) {
    testing_support::TempFolder dir;
    const std::string base = dir.File("P");
    RetrofitTabFlags f = Existing();
    f.NonlinearAnalysis = f.PerformResults = 1;
    retrofit::ClearMissingPerformResults(f, base);
    EXPECT_EQ(f.NonlinearAnalysis, 0);
    EXPECT_EQ(f.PerformResults, 0);
    f.NonlinearAnalysis = f.PerformResults = 1;
    testing_support::WriteFile(base + "_DD3.PERF", "x");
    retrofit::ClearMissingPerformResults(f, base);
    EXPECT_EQ(f.NonlinearAnalysis, 1);
    EXPECT_EQ(f.PerformResults, 1);
}

// The demo's existing building read through the start-up: the tab is
// available in its performance layout, and the stored choices a job without
// the dialog takes are its ticks.
class RetrofitTabDemoTest : public RetrofitFixture {};

TEST_F(RetrofitTabDemoTest, TheDialogShowsThePerformanceLayout) {
    const RetrofitTabFlags& f = retrofit::RetrofitFlags();
    EXPECT_EQ(f.ExistingBuildingFlag, 1);
    EXPECT_EQ(f.ExistingRebarData, 1);
    SetDefaultChoices();
    EXPECT_EQ(Choices.Check4[0], 1);
    EXPECT_EQ(Choices.Check4[1], 0);
    ShowPrintSelection();
    PRNSEC& d = SelectionDialog();
    EXPECT_TRUE(d.SSTab1[4].Enabled());
    EXPECT_EQ(d.Check4[0].Value(), 1);
    EXPECT_FALSE(d.Check4[1].Visible());
    // The groups: boxes 1, 6, 8, 13 and the format buttons in the risk
    // group, shown; box 4 in the nonlinear group, hidden with it.
    for (int i : {1, 6, 8, 13}) EXPECT_EQ(d.Check4[i].ContainerOf(), &d.Frame5) << i;
    EXPECT_EQ(d.Option5[0].ContainerOf(), &d.Frame5);
    EXPECT_EQ(d.Check4[4].ContainerOf(), &d.Frame11);
    EXPECT_EQ(d.Check4[0].ContainerOf(), &d.TabPage[4]);
    EXPECT_TRUE(d.Frame5.Visible());
    EXPECT_FALSE(d.Frame11.Visible());
    EXPECT_TRUE(d.Check4[4].Visible());
    EXPECT_FALSE(d.Option5[0].Visible());  // box 8 is not shown
    d.Hide();
}

// The demo's risky building: the risk layout shows the risk group with box
// 8 and the format buttons, which show the stored format; a click keeps the
// other format for the risk forms and in the settings store. The tab is
// captured (ZOV_KEEP_PNG keeps the picture to look at).
class RiskyTabDemoTest : public RetrofitFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = RetrofitFixture::Spec();
        spec.riskyBuilding = true;
        return spec;
    }
};

TEST_F(RiskyTabDemoTest, TheRiskGroupAndTheFormatButtons) {
    ASSERT_EQ(retrofit::RetrofitFlags().RiskDetectionFlag, 1);
    Engine.RiskFormFormat = 1;
    ShowPrintSelection();
    PRNSEC& d = SelectionDialog();
    d.SetTab(4);
    EXPECT_TRUE(d.Frame5.Visible());
    EXPECT_FALSE(d.Frame11.Visible());
    EXPECT_TRUE(d.Check4[8].Visible());
    EXPECT_EQ(d.Check4[8].Value(), 1);
    for (int i = 0; i <= 1; ++i) EXPECT_TRUE(d.Option5[i].Visible()) << i;
    EXPECT_TRUE(d.Option5[1].Value());
    EXPECT_FALSE(d.Option5[0].Value());
    const std::string png = dir.File("tab4.png");
    EXPECT_TRUE(gui::WriteSnapshot(&d, png));
    if (const char* keep = std::getenv("ZOV_KEEP_PNG")) std::filesystem::copy_file(png, keep, std::filesystem::copy_options::overwrite_existing);
    d.Option5[0].SetValue(true);
    EXPECT_EQ(Engine.RiskFormFormat, 0);
    EXPECT_EQ(rt::GetSetting(model::SettingsApp, "DRALIP", "RBTF_WordOps", "x"), "0");
    d.Option5[1].SetValue(true);
    EXPECT_EQ(Engine.RiskFormFormat, 1);
    EXPECT_EQ(rt::GetSetting(model::SettingsApp, "DRALIP", "RBTF_WordOps", "x"), "1");
    d.Hide();
}

// Unticking the risk assessment unticks its guide tables and its form.
TEST_F(RiskyTabDemoTest, UntickingTheRiskCheckUnticksItsTablesAndForm) {
    ShowPrintSelection();
    PRNSEC& d = SelectionDialog();
    d.SetTab(4);
    d.Check4[6].SetValue(gui::vbChecked);
    ASSERT_EQ(d.Check4[1].Value(), 1);
    ASSERT_EQ(d.Check4[8].Value(), 1);
    d.Check4[1].SetValue(gui::vbUnchecked);
    EXPECT_EQ(d.Check4[6].Value(), 0);
    EXPECT_EQ(d.Check4[8].Value(), 0);
    EXPECT_EQ(d.Check4[13].Value(), 1);  // the balance tables keep their tick
    d.Hide();
}

// The dialog's select-all button on the tab ticks every enabled box, the
// hidden ones too: the whole existing-member report then prints; clear-all
// leaves nothing to print.
TEST_F(RetrofitTabDemoTest, SelectAllTicksTheHiddenBoxesAndTheMemberReportRuns) {
    ShowPrintSelection();
    PRNSEC& d = SelectionDialog();
    d.SetTab(4);
    ASSERT_FALSE(d.Check4[12].Visible());
    ASSERT_FALSE(d.Check4[13].Visible());
    ASSERT_EQ(d.Check4[12].Value(), 0);
    d.Command1[0].RaiseClick();
    for (int i = 0; i <= 13; ++i) {
        if (d.Check4[i].Enabled()) {
            EXPECT_EQ(d.Check4[i].Value(), 1) << i;
        }
    }
    EXPECT_FALSE(d.Check4[12].Visible());
    d.StoreChoices();
    EXPECT_EQ(Choices.Check4[12], 1);
    EXPECT_EQ(Choices.Check4[13], 1);
    for (int& box : Choices.Check1) box = 0;  // no general chapters of tab 0
    std::vector<std::string> calls;
    ClearChapterRegistry();
    ChapterCallObserver = [&](std::string_view name, double) { calls.emplace_back(name); };
    Engine.OutputMode = OutputGraphicFile;
    retrofit::PrintRetrofitChapters();
    const std::vector<std::string> report = {"PrintExistingColumnCapacity", "PrintBeamCapacityRatioTable", "PrintBeamBendingCheck",
                                             "PrintBeamStirrupCheck",       "PrintColumnWallBendingCheck", "PrintColumnWallShearCheck"};
    ASSERT_GE(calls.size(), report.size());
    EXPECT_EQ(std::vector<std::string>(calls.end() - static_cast<std::ptrdiff_t>(report.size()), calls.end()), report);
    // Box 0 is ticked too, so the risk assessment does not run.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "PrintRiskyBuildingCheck"), 0);
    d.Command1[1].RaiseClick();
    for (int i = 0; i <= 13; ++i) {
        if (d.Check4[i].Enabled()) {
            EXPECT_EQ(d.Check4[i].Value(), 0) << i;
        }
    }
    d.StoreChoices();
    calls.clear();
    retrofit::PrintRetrofitChapters();
    // Only a disabled box keeps its tick: the capacity curves' box, disabled
    // while the project has no ".CAP".
    std::vector<std::string> kept;
    if (!d.Check4[5].Enabled() && d.Check4[5].Value() == 1) kept.push_back("PrintColumnCapacityDiagram");
    EXPECT_EQ(calls, kept);
    ChapterCallObserver = nullptr;
    d.Hide();
}

}  // namespace
}  // namespace dralip::test

#include "model/project/project_model.h"
#include "model/results/masonry_fields.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

// Under the 2018 rules the risk group shows the survey storey: the storey
// above the basement, or the critical storey the masonry report stored; the
// print takes the box's text.
class RiskySurveyStoreyTest : public RiskyTabDemoTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = RiskyTabDemoTest::Spec();
        spec.seismicCode = 6;
        return spec;
    }
    void SetUp() override {
        RiskyTabDemoTest::SetUp();
        if (SelectionDialog().Loaded()) SelectionDialog().Unload();
    }
    void TearDown() override {
        if (SelectionDialog().Loaded()) SelectionDialog().Unload();
        RiskyTabDemoTest::TearDown();
    }
};

TEST_F(RiskySurveyStoreyTest, TheBoxHoldsTheStoreyAboveTheBasement) {
    ShowPrintSelection();
    PRNSEC& d = SelectionDialog();
    d.SetTab(4);
    EXPECT_TRUE(d.Label13.Visible());
    EXPECT_TRUE(d.RBTY1.Visible());
    EXPECT_EQ(d.Label13.Caption(), "INCELEME KATI ");
    // The demo's storey 1 is a basement below the seismic load level.
    const model::ProjectModel& m = model::Model;
    ASSERT_LT(m.StoreyTable[1].Level, m.SeismicLoadLevel + 0.5f);
    ASSERT_GE(m.StoreyTable[2].Level, m.SeismicLoadLevel + 0.5f);
    EXPECT_EQ(d.RBTY1.Text(), "2");
    const std::string png = dir.File("survey.png");
    EXPECT_TRUE(gui::WriteSnapshot(&d, png));
    if (const char* keep = std::getenv("ZOV_KEEP_PNG")) std::filesystem::copy_file(png, keep, std::filesystem::copy_options::overwrite_existing);
    d.RBTY1.SetText("3,0");
    d.StoreChoices();
    EXPECT_EQ(Choices.StudyStoreyText, "3,0");
    // The label opens the form's data window beside the dialog, modeless.
    d.Label13.RaiseClick();
    office_export::RiskFormWindow* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<office_export::RiskFormWindow*>(w); f && f->isVisible()) window = f;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "RBTY 2019 ");
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->parentWidget(), &d);
    window->close();
    d.Hide();
}

TEST_F(RiskySurveyStoreyTest, TheStoredCriticalStoreyWins) {
    ASSERT_GE(model::ResultFiles.PanelRecordCount, 1);
    ASSERT_TRUE(rt::Files.IsOpen(model::PanelRebarFileNo));
    model::VerticalRebarRecord r;
    rt::Get(model::PanelRebarFileNo, 1, r);
    r.Set(model::masonry_fields::RiskCriticalStorey, static_cast<std::uint8_t>(3));
    rt::Put(model::PanelRebarFileNo, 1, r);
    ShowPrintSelection();
    PRNSEC& d = SelectionDialog();
    EXPECT_EQ(d.RBTY1.Text(), "3");
    d.Hide();
}

// A job without the dialog takes the storey the box would hold.
TEST_F(RiskySurveyStoreyTest, AJobWithoutTheDialogTakesTheBoxsStorey) {
    Choices.StudyStoreyText = "7";
    SetDefaultChoices();
    EXPECT_EQ(Choices.StudyStoreyText, "2");
    model::VerticalRebarRecord r;
    rt::Get(model::PanelRebarFileNo, 1, r);
    r.Set(model::masonry_fields::RiskCriticalStorey, static_cast<std::uint8_t>(3));
    rt::Put(model::PanelRebarFileNo, 1, r);
    SetDefaultChoices();
    EXPECT_EQ(Choices.StudyStoreyText, "3");
}

TEST_F(RiskyTabDemoTest, NoSurveyStoreyBeforeTheNewRules) {
    if (SelectionDialog().Loaded()) SelectionDialog().Unload();
    ShowPrintSelection();
    PRNSEC& d = SelectionDialog();
    d.SetTab(4);
    EXPECT_FALSE(d.Label13.Visible());
    EXPECT_FALSE(d.RBTY1.Visible());
    d.Unload();
}

}  // namespace
}  // namespace dralip::test
