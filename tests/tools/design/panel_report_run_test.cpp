// The prestressed panel slab of the demo (--panel-slab): its formula sheet
// against a golden file (tests/fixtures/design/panel.report.txt, reviewed by
// hand once), the slab design run writing its strands and deflections into
// ".DMX", the panel choice list of command 20 and its apply button.

#include <cmath>
#include <sstream>
#include <string>

#include "common/helpers/materials_state.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/codepage.h"
#include "tools/design/golden_dump.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/commands/command_services.h"
#include "virmon/commands/run_command.h"
#include "virmon/design/design_services.h"
#include "virmon/design/panel_choice.h"
#include "virmon/design/panel_report.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_options/option_values.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/view3d/result_sheet_services.h"

namespace virmon::test {
namespace {

using D = model::SlabDesignRecord;

class PanelSlabRun : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.panelSlab = true;
        return s;
    }
};

// The lines as UTF-8, the colour code in front of coloured ones.
std::string ReportText(const ReportLineList& lines) {
    std::string text;
    for (const auto& [line, colour] : lines.lines)
        text += (colour != 0 ? "[" + std::to_string(colour) + "] " : std::string()) +
                rt::ToUtf8(line, rt::CodePage::Turkish) + "\n";
    return text;
}

TEST_F(PanelSlabRun, PanelReportMatchesItsGolden) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_TRUE(IsPrestressedPanelSlab(1));
    const PanelSlabInput input = PanelInputOfSlab(1, 0);
    ASSERT_TRUE(input.Found);
    engineering::PanelStrand strands[6];
    PanelStrands(strands);
    const engineering::PanelDesign design = engineering::DesignPanelStrands(input.Trial, input.FirstSize, strands);
    ReportLineList lines;
    WritePanelReport(lines, input, design);
    Compare("panel.report.txt", ReportText(lines));

    // The report window: the main window's report list over the plan, held
    // open, with the same lines.
    ShowPanelReport(1);
    EXPECT_TRUE(window->ZovList1.Visible());
    EXPECT_EQ(window->ZovList1.ListCount(), lines.Count());
    EXPECT_EQ(MainEvents.ReportListHeld, 1);
}

// The options may start the search at the sixth strand size: that size is
// the one trial, and the sheet names its 3/5" strand D10.
TEST_F(PanelSlabRun, TheSixthSizeIsTheOneTrialWhenTheOptionsStartThere) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    RebarOptionValues.StrandIndex = 6;
    const PanelSlabInput input = PanelInputOfSlab(1, 0);
    EXPECT_EQ(input.FirstSize, 6);
    engineering::PanelStrand strands[6];
    PanelStrands(strands);
    const engineering::PanelDesign design = engineering::DesignPanelStrands(input.Trial, input.FirstSize, strands);
    EXPECT_EQ(design.Trial.In.d, 1.524);
    ReportLineList lines;
    WritePanelReport(lines, input, design);
    ASSERT_GT(lines.Count(), 11);
    EXPECT_EQ(lines.lines[10].first.substr(0, 4), "D10 ");
}

TEST_F(PanelSlabRun, SlabRunWritesTheStrandsOfThePanel) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    D before;
    rt::Get(model::SlabDesignFileNo, 1, before);
    DesignRuns.RedesignMask = 1;
    DesignBuilding(0);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    D d;
    rt::Get(model::SlabDesignFileNo, 1, d);
    const PanelSlabInput input = PanelInputOfSlab(1, 1);
    engineering::PanelStrand strands[6];
    PanelStrands(strands);
    const engineering::PanelDesign design = engineering::DesignPanelStrands(input.Trial, input.FirstSize, strands);
    ASSERT_LE(design.Size, 6);
    EXPECT_EQ(d.Get(D::StrandSize), design.Size);
    EXPECT_EQ(d.Get(D::StrandCount), design.Trial.n);
    EXPECT_FLOAT_EQ(d.Get(D::PanelFinalDeflection), static_cast<float>(design.Checks.Deflection.Final * 10));
    // lnet = 5 - 0.15 m: 4.85 / 360 m is 134.7 tenths of a millimetre.
    EXPECT_EQ(d.Get(D::PanelDeflectionLimit), 135);
    // No reinforced-concrete design over the strands: the section fields stay.
    EXPECT_EQ(d.Get(D::AsxSpan), before.Get(D::AsxSpan));
    EXPECT_EQ(d.Get(D::MxSpan), before.Get(D::MxSpan));
}

TEST_F(PanelSlabRun, ChoiceListDesignsEveryPanelAndAppliesTheChosenOne) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    MainState.CurrentMemberKind = 1;
    MainState.CurrentMemberNumber = 1;
    model::FloorEntry& e = model::Model.FloorTable[1];
    SlabOptimisationCommand(1);
    // The thickness is kept for the restore button.
    EXPECT_EQ(PanelChoice.KeptThickness, 20);
    ASSERT_EQ(PanelChoice.Lines.size(), 5u);
    // The 10 cm panel fails every strand size.
    EXPECT_EQ(PanelChoice.Lines[4], "PT-10          !!!!   KESIT YETERSIZ   !!!!");
    EXPECT_EQ(PanelChoice.Selected, 1);
    EXPECT_EQ(e.V30, 302);
    SizeToolWindow* w = OpenSizeToolWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->List1.ListCount(), 5);
    EXPECT_EQ(w->List1.ListIndex(), 1);
    EXPECT_TRUE(w->List1.Visible());
    for (const std::string& line : PanelChoice.Lines) EXPECT_EQ(line.size() > 15, true) << line;
    EXPECT_EQ(PanelChoice.Lines[1].substr(0, 15), "PT-20          ");

    // The 25 cm panel applied: its code, height and weight with the topping.
    w->List1.SetListIndex(2);
    SizeWindowApply();
    EXPECT_EQ(e.V30, 303);
    EXPECT_EQ(e.V2, 25);
    EXPECT_NEAR(e.V3, 0.330 + 5 * 2.05 / 100, 0.0005 + 1e-6);
    EXPECT_EQ(OpenSizeToolWindow(), nullptr);
    D d;
    rt::Get(model::SlabDesignFileNo, 1, d);
    EXPECT_GE(d.Get(D::StrandSize), 1);

    // Restore: the kept thickness goes back.
    SlabOptimisationCommand(1);
    e.V2 = 32;
    SizeWindowRestore();
    EXPECT_EQ(e.V2, 25);
}

// How the engineer reaches them: a click on the panel slab (its result
// sheet) opens the report, command 20 on it the choice list; another slab
// takes the thickness optimisation instead.
TEST_F(PanelSlabRun, SheetAndCommandTwentyReachTheReportAndTheList) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ShowSlabResults(2, 0);
    EXPECT_FALSE(window->ZovList1.Visible());
    ShowSlabResults(1, 0);
    EXPECT_TRUE(window->ZovList1.Visible());
    EXPECT_EQ(window->ZovList1.Caption(), "PANELTON ÖNGERİLME HESABI");
    EXPECT_GT(window->ZovList1.ListCount(), 100);

    MainState.CurrentMemberKind = 1;
    MainState.CurrentMemberNumber = 2;
    RunMemberRow(*window, 20);
    // Any other slab takes the thickness optimisation on the size window.
    EXPECT_NE(OpenSizeToolWindow(), nullptr);
    CloseSizeToolWindow();
    MainState.CurrentMemberNumber = 1;
    RunMemberRow(*window, 20);
    ASSERT_NE(OpenSizeToolWindow(), nullptr);
    EXPECT_EQ(OpenSizeToolWindow()->List1.ListCount(), 5);
    EXPECT_EQ(OpenSizeToolWindow()->Caption(), "D101  DOSEME BOYUT OPTIMIZASYONU");
}

// Command 20 goes by the slab type alone: a slab of type 2 gets its
// catalogue's entries listed even when the catalogue is not the prestressed
// kind; the apply button then takes the chosen entry as well.
TEST_F(PanelSlabRun, CommandTwentyListsTheCatalogueOfAnySlabOfTypeTwo) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    model::FloorEntry& e = model::Model.FloorTable[1];
    ASSERT_EQ(e.V25, 2);
    const std::int32_t c = e.V30 / 100;  // 302: catalogue 3, entry 2
    ASSERT_EQ(c, 3);
    const auto kind = model::LoadUse.SlabSystemLibraries[c].Kind;
    model::LoadUse.SlabSystemLibraries[c].Kind = 0;
    ASSERT_FALSE(IsPrestressedPanelSlab(1));
    MainState.CurrentMemberKind = 1;
    MainState.CurrentMemberNumber = 1;
    RunMemberRow(*window, 20);
    SizeToolWindow* w = OpenSizeToolWindow();
    ASSERT_NE(w, nullptr);
    // The catalogue's five entries, the slab's own (entry 2) selected.
    EXPECT_TRUE(w->List1.Visible());
    EXPECT_EQ(w->List1.ListCount(), 5);
    EXPECT_EQ(w->List1.ListIndex(), 1);
    EXPECT_EQ(PanelChoice.Catalogue, 3);
    // Entry 3 applied: code 3 x 100 + 3, the entry's 25 cm height.
    w->List1.SetListIndex(2);
    SizeWindowApply();
    EXPECT_EQ(e.V30, 303);
    EXPECT_EQ(e.V2, 25);
    model::LoadUse.SlabSystemLibraries[c].Kind = kind;
}

}  // namespace
}  // namespace virmon::test
