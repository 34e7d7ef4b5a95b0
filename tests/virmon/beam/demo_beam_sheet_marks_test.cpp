// The beam design sheet and beam detail of the demo project: the member's
// own behaviour factor ("Req="), the column-over-beam factor and the
// project's switch that takes it off, the refresh of the member in an open
// 3D view when its check state changed, and the columns that go on above a
// beam standing 0.1 m over its top in the detail; the line's shear and
// torsion table that the sheet leaves for the shear and torsion sheet.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../sheets/sheet_fixture.h"
#include "common/helpers/materials_state.h"
#include "common/ui/display_helpers.h"
#include "model/passes/member_preparation.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/beam/beam_companion_windows.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/commands/command_state.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/member_tool_window.h"
#include "model/settings/viewer_settings.h"
#include "virmon/beam/beam_rebar_detail.h"
#include "virmon/beam/beam_profile.h"
#include "virmon/beam/beam_results.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/design/beam_design.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/member_list_frame.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"

namespace {

using model::BeamRecord;

class DemoBeamSheetMarks : public sheettest::SheetTest {
protected:
    void Open(std::vector<std::string> variant) {
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, std::move(variant)));
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::PreparedMembers = model::PreparedMemberState{};
        model::PrepareElementRecords();
        result.Resize(1100, 480);
        sheettest::PreparePicture(result, 0);
        virmon::BeamSheet = virmon::BeamSheetState{};
        virmon::MainState = virmon::MainWindowState{};
        virmon::BeamDesign = virmon::BeamDesignState{};
        virmon::View3D = virmon::View3DState{};
        virmon::Scene = virmon::Scene3DState{};
        virmon::MemberListIds = virmon::MemberListIdTables{};
    }
    void TearDown() override {
        sheettest::SheetTest::TearDown();
        rt::CloseAll();
    }
    bool TextShown(const std::string& start) {
        for (const gui::DrawRecord& t : resultRec.OfKind(gui::DrawKind::Text))
            if (t.text.find(start) != std::string::npos) return true;
        return false;
    }
    // The first beam row (1..BeamCount) whose record the predicate picks.
    template <typename P>
    static int BeamWithRecord(P pick) {
        BeamRecord b;
        for (int k = 1; k <= model::Model.BeamCount; ++k) {
            rt::Get(model::BeamFileNo, k, b);
            if (pick(k, b)) return k;
        }
        return 0;
    }
    testing_support::TempFolder dir;
};

TEST_F(DemoBeamSheetMarks, TheMembersOwnBehaviourFactorIsShown) {
    Open({"--member-factors"});
    ASSERT_GT(common::Materials.MemberBehaviourMode, 0);
    const int row = BeamWithRecord([](int k, const BeamRecord&) { return model::Model.BeamTable[k].BehaviourFactor > 0; });
    ASSERT_GT(row, 0);
    virmon::beam::BeamResults(row, 0);
    EXPECT_TRUE(TextShown("Req=4.0"));
    // Another beam has none of its own: no text.
    resultRec.Clear();
    const int other = BeamWithRecord([row](int k, const BeamRecord& b) {
        return k != row && b.Get(BeamRecord::PanelRecord) == 0 && model::Model.BeamTable[k].V15 == 0;
    });
    ASSERT_GT(other, 0);
    virmon::beam::BeamResults(other, 0);
    EXPECT_FALSE(TextShown("Req="));
}

// The same project whose options give every member the project's factors
// (option 24.4 at 0): the beam's own 4 is not its factor, and not shown.
TEST_F(DemoBeamSheetMarks, AMembersOwnFactorIsNotShownWhereTheOptionsIgnoreIt) {
    Open({"--member-factors", "--option", "24.4=0"});
    ASSERT_EQ(common::Materials.MemberBehaviourMode, 0);
    const int row = BeamWithRecord([](int k, const BeamRecord&) { return model::Model.BeamTable[k].BehaviourFactor > 0; });
    ASSERT_EQ(row, 2 * 17 + 3 + 1 + 1);  // the top storey's inner X beam
    virmon::beam::BeamResults(row, 0);
    EXPECT_FALSE(TextShown("Req="));
}

TEST_F(DemoBeamSheetMarks, TheSheetChecksTheLinesShearAndTorsionFirst) {
    Open({"--beam-torsion"});
    // The inner X beam of the top storey's middle line: weak stirrups under
    // a torsion (tools/demo/demo_beam_torsion.cpp).
    const int row = 2 * 17 + 3 + 1 + 1;
    model::BeamRebarRecord before;
    rt::Get(model::BeamRebarFileNo, row, before);
    ASSERT_EQ(before.Get(model::BeamRebarRecord::StirrupDiameter), 8);
    common::PendingReportLines = common::PendingLineState{};
    virmon::beam::BeamResults(row, 0);
    const common::PendingLineState& p = common::PendingReportLines;
    ASSERT_GT(p.PendingLineCount, 12);
    EXPECT_EQ(p.PendingLineText[12], "KESME ve BURULMA KOMBINASYONU");
    // The redesign rewrote the record, and the sheet reads it as written.
    model::BeamRebarRecord after;
    rt::Get(model::BeamRebarFileNo, row, after);
    EXPECT_FALSE(after == before);
    EXPECT_TRUE(virmon::BeamSheet.Rebar == after);
}

TEST_F(DemoBeamSheetMarks, TheColumnOverBeamFactorAndTheSwitchThatTakesItOff) {
    // The factor 1.3 of the demo's options is taken off only when the
    // project's seismic code takes its spectrum from Sds (TBDY2018, IBC2015,
    // ASCE7) and the vertical seismic analysis was done (option 1 or more);
    // under TDY2007 the option changes nothing.
    struct Case {
        const char* code;
        double sw;
        bool shown;
    };
    for (const Case c : {Case{"TBDY2018", 0, true}, Case{"TBDY2018", 1, false}, Case{"TDY2007", 0, true},
                         Case{"TDY2007", 1, true}}) {
        SCOPED_TRACE(std::string(c.code) + " switch " + std::to_string(c.sw));
        rt::CloseAll();
        Open({"--column-on-beam", "--code", c.code, "--header", "10.9=" + std::to_string(static_cast<int>(c.sw))});
        const int row = BeamWithRecord([](int, const BeamRecord& b) { return b.Get(BeamRecord::ColumnOnBeam) == 2; });
        ASSERT_GT(row, 0);
        ASSERT_EQ(model::Model.Setting10_9, static_cast<int>(c.sw));  // read from the project text
        resultRec.Clear();
        virmon::beam::BeamResults(row, 0);
        // The factor is a single, written as one.
        EXPECT_EQ(TextShown("KIRIS USTU KOLON, TESIR CARPANI= 1.3"), c.shown);
        EXPECT_NEAR(virmon::BeamSheet.ColumnOverBeamFactor, c.shown ? 1.3 : 1.0, 1e-6);
    }
}

TEST_F(DemoBeamSheetMarks, AChangedCheckStateRebuildsTheMemberInTheOpen3DView) {
    Open({});
    // A frame beam (not a wall panel's line, not of steel).
    const int row = BeamWithRecord([](int k, const BeamRecord& b) {
        return b.Get(BeamRecord::PanelRecord) == 0 && model::Model.BeamTable[k].V15 == 0 &&
               model::Model.BeamTable[k].ProfileNumber == 0;
    });
    ASSERT_GT(row, 0);
    virmon::View3D.View3DOpened = 1;
    virmon::View3D.InsufficientMode = true;
    virmon::MemberListIds.Beam.assign(static_cast<std::size_t>(model::Model.BeamTotal) + 1, 0);
    virmon::MemberListIds.Beam[static_cast<std::size_t>(row)] = 7;
    virmon::ListAt(7).Kind = virmon::PickKind::Beam;
    virmon::ListAt(7).Row = row;
    // The sheet last found other flags for this beam.
    virmon::BeamSheet.StateFlags.assign(30002, 0);
    virmon::BeamSheet.StateFlags[static_cast<std::size_t>(row)] = 99;
    virmon::ScopedGlRecorder rec;
    const std::int32_t redraws = virmon::View3D.RedrawRequests;
    virmon::beam::BeamResults(row, 0);
    ASSERT_TRUE(virmon::BeamSheet.FlagsChanged);
    const auto lists = rec.Recorder.Named("NewList");
    ASSERT_FALSE(lists.empty());
    EXPECT_EQ(lists[0].Ints[0], 7);
    EXPECT_EQ(virmon::View3D.RedrawRequests, redraws + 1);
    model::BeamRebarRecord k;
    rt::Get(model::BeamRebarFileNo, row, k);
    EXPECT_EQ(virmon::ListRecordOf(7).Insufficient, k.Get(model::BeamRebarRecord::DesignWarnings) != 0);
    // Drawn again with the same flags: nothing is rebuilt.
    rec.Recorder.Calls.clear();
    virmon::beam::BeamResults(row, 0);
    EXPECT_TRUE(rec.Recorder.Named("NewList").empty());
}

TEST_F(DemoBeamSheetMarks, TheDeflectionSheetRebuildsTheBeamInTheOpen3DViewWhenItsFlagsChange) {
    Open({});
    const int row = BeamWithRecord([](int k, const BeamRecord& b) {
        return b.Get(BeamRecord::PanelRecord) == 0 && model::Model.BeamTable[k].V15 == 0 &&
               model::Model.BeamTable[k].ProfileNumber == 0;
    });
    ASSERT_GT(row, 0);
    // The view open and shown.
    virmon::View3D.View3DOpened = 1;
    virmon::View3D.Visible = true;
    virmon::View3D.InsufficientMode = true;
    virmon::MemberListIds.Beam.assign(static_cast<std::size_t>(model::Model.BeamTotal) + 1, 0);
    virmon::MemberListIds.Beam[static_cast<std::size_t>(row)] = 7;
    virmon::ListAt(7).Kind = virmon::PickKind::Beam;
    virmon::ListAt(7).Row = row;
    virmon::BeamSheet.StateFlags.assign(30002, 0);
    virmon::BeamSheet.StateFlags[static_cast<std::size_t>(row)] = 99;
    virmon::ScopedGlRecorder rec;
    const std::int32_t redraws = virmon::View3D.RedrawRequests;
    virmon::DrawBeamDetail(row, 0);
    ASSERT_TRUE(virmon::DeflectionCheck.FlagsChanged);
    const auto lists = rec.Recorder.Named("NewList");
    ASSERT_FALSE(lists.empty());
    EXPECT_EQ(lists[0].Ints[0], 7);
    EXPECT_EQ(virmon::View3D.RedrawRequests, redraws + 1);
    // The check mode draws nothing and leaves the view alone; a second show
    // with the same flags rebuilds nothing.
    rec.Recorder.Calls.clear();
    virmon::BeamSheet.StateFlags[static_cast<std::size_t>(row)] = 99;
    virmon::DrawBeamDetail(row, 1);
    EXPECT_TRUE(rec.Recorder.Named("NewList").empty());
    virmon::DrawBeamDetail(row, 0);
    rec.Recorder.Calls.clear();
    virmon::DrawBeamDetail(row, 0);
    EXPECT_TRUE(rec.Recorder.Named("NewList").empty());
}

TEST_F(DemoBeamSheetMarks, AColumnGoingOnAboveTheBeamStandsATenthOfAMetreOverItsTop) {
    Open({});
    // A first-storey beam between columns that go on above, and a top-storey
    // one whose columns end under it.
    auto between = [](bool above) {
        return [above](int, const BeamRecord& b) {
            const int s = b.Get(BeamRecord::StartColumn), e = b.Get(BeamRecord::EndColumn);
            if (s < 1 || e < 1) return false;
            const auto& c = model::PreparedMembers.Columns;
            return (c[s].MemberAbove != 0) == above && (c[e].MemberAbove != 0) == above;
        };
    };
    const int lower = BeamWithRecord(between(true)), upper = BeamWithRecord(between(false));
    ASSERT_GT(lower, 0);
    ASSERT_GT(upper, 0);
    // Pixels from the beam's top to the top of its columns.
    auto rise = [this](int beam) {
        resultRec.Clear();
        virmon::MainState.CurrentMemberNumber = beam;
        virmon::DrawBeamRebarDetail(beam, 0);
        int concrete = 100000, column = 100000;
        for (const auto& p : resultRec.OfKind(gui::DrawKind::Polygon)) {
            const int top = static_cast<int>(std::min(p.coords[1], p.coords[3]));
            if (p.colour == gui::QBColor(15)) concrete = std::min(concrete, top);
            if (p.colour == gui::QBColor(12)) column = std::min(column, top);
        }
        return concrete - column;
    };
    const int high = rise(lower), low = rise(upper);
    EXPECT_EQ(low, 2);
    EXPECT_NEAR(high, virmon::BeamDetail.Scale * 0.1, 1.0);
    EXPECT_GT(high, 2);
}

// The beam tools of the sheet: the wall seismic effect (82) only for a beam
// carrying an infill wall of the wall analysis, and the second beam (80)
// beside button 29 only where another beam lies in the same place.
TEST_F(DemoBeamSheetMarks, InfillWallAndSecondBeamButtons) {
    Open({"--infill-walls", "--infill-wall-analysis"});
    ASSERT_GE(model::ResultFiles.WallMemberRecordCount, 1);
    auto w = std::make_unique<virmon::ZovMain>();
    int carrying = 0, plain = 0;
    for (int k = 1; k <= model::Model.BeamCount && (carrying == 0 || plain == 0); ++k) {
        if (virmon::InfillWallMemberOfBeam(k) >= 1) {
            if (carrying == 0) carrying = k;
        } else if (plain == 0) {
            plain = k;
        }
    }
    ASSERT_GT(carrying, 0);
    ASSERT_GT(plain, 0);
    common::Materials.CurrentSteelClass = 3;
    virmon::MainState.CurrentMemberNumber = carrying;
    virmon::beam::BeamResults(carrying, 0);
    EXPECT_TRUE(w->Command[82].Enabled());
    EXPECT_FALSE(w->Command[80].Visible());
    virmon::MainState.CurrentMemberNumber = plain;
    virmon::beam::BeamResults(plain, 0);
    EXPECT_FALSE(w->Command[82].Enabled());

    // A second beam put in the place of the first.
    model::BeamEntry& other = model::Model.BeamTable[carrying];
    const model::BeamEntry& e = model::Model.BeamTable[plain];
    other.Number = e.Number / model::Model.BeamDivisor * model::Model.BeamDivisor + 99;
    other.LineAxis = e.LineAxis;
    other.StartAxis = e.StartAxis;
    other.EndAxis = e.EndAxis;
    virmon::beam::BeamResults(plain, 0);
    EXPECT_TRUE(w->Command[80].Visible());
    EXPECT_EQ(w->Command[80].Top(), w->Command[29].Top());
}

// The member tool window beside the sheet of a beam on a 1920 × 1080
// screen: with bit value 4 of "LftFrmLock" its left caption strip is locked,
// without it not.
TEST_F(DemoBeamSheetMarks, MemberToolWindowLocksItsStripByTheViewerSetting) {
    Open({});
    const int row = BeamWithRecord([](int k, const BeamRecord& b) {
        return b.Get(BeamRecord::PanelRecord) == 0 && model::Model.BeamTable[k].V15 == 0;
    });
    ASSERT_GT(row, 0);
    virmon::MainState.ScreenWidthPx = 1920;
    virmon::MainState.ScreenHeightPx = 1080;
    const std::int32_t kept = model::Settings.LftFrmLock;
    for (const int flags : {4, 0}) {
        model::Settings.LftFrmLock = flags;
        virmon::MemberToolWindow().LeftForm1.SetMoveLockOps(false);
        virmon::OpenBeamToolWindow(row, 0);
        EXPECT_EQ(virmon::MemberToolWindow().LeftForm1.MoveLockOps(), flags == 4) << flags;
    }
    model::Settings.LftFrmLock = kept;
    virmon::HideMemberToolWindow();
}

// While the engineer browses the beams (a beam tool request pending) the
// beam's reinforcement window is still docked under the sheet.
TEST_F(DemoBeamSheetMarks, ReinforcementWindowDocksWhileBrowsing) {
    Open({});
    const int row = BeamWithRecord([](int k, const BeamRecord& b) {
        return b.Get(BeamRecord::PanelRecord) == 0 && model::Model.BeamTable[k].V15 == 0;
    });
    ASSERT_GT(row, 0);
    virmon::MainState.ScreenWidthPx = 1920;
    virmon::MainState.ScreenHeightPx = 1080;
    virmon::Commands.BeamToolMode = 1;
    for (const double request : {0.0, 1.0}) {
        virmon::UnloadToolWindow(virmon::ToolWindowId::ToolKir);
        virmon::ToolWindows.ToolKir = 0;
        virmon::MainEvents.BeamToolRequestTime = request;
        virmon::OpenReinforcementTools(row, 0);
        EXPECT_EQ(virmon::ToolWindows.ToolKir, 2) << request;
    }
    virmon::MainEvents = virmon::MainEventState{};
    virmon::UnloadToolWindow(virmon::ToolWindowId::ToolKir);
    virmon::ToolWindows.ToolKir = 0;
}

}  // namespace
