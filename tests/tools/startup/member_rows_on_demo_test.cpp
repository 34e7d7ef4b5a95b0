// Member commands of the main window on the demo through its real readers:
// the panel rebar table's strip, the size optimisations of beams and
// panels, the column size optimisation's rebar buffer, the plastic hinge
// sheets of beams and panels and the project options program's name.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filetable.h"
#include "startup_fixture.h"
#include "virmon/beam/size_cost_chart.h"
#include "virmon/commands/run_command.h"
#include "virmon/rebar_edit/column_size_window.h"
#include "virmon/rebar_options/size_window.h"

namespace virmon::test {
namespace {

class MemberRowsOnDemo : public StartupFixture {
protected:
    // The first beam-table entry that is (or is not) a wall panel with
    // panel results in its ".BEA" record.
    static std::int32_t FirstBeam(bool panel) {
        for (std::int32_t b = 1; b <= Model.BeamCount; ++b) {
            BeamRecord r;
            rt::Get(BeamFileNo, b, r);
            const bool isPanel = Model.BeamTable[b].V15 != 0 && r.Get(BeamRecord::PanelRecord) > 0;
            if (isPanel == panel) return b;
        }
        return 0;
    }
};

// Row 86 opens the panel list of the current panel's wall and takes the
// auto-hide off its strip, also on a 1280-pixel screen, where the window
// (5790 twips, 386 pixels: 386 + 1024 > 1280) keeps it itself.
TEST_F(MemberRowsOnDemo, ThePanelRebarTableCommandKeepsTheWindowInPlace) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    MainState.ScreenWidthPx = 1280;
    ColumnSizeWindow* kold = nullptr;
    for (std::int32_t b = 1; b <= Model.BeamCount && !kold; ++b) {
        if (Model.BeamTable[b].V15 == 0) continue;
        CloseColumnSizeWindow();
        ToolWindows.Kold = 0;
        MainState.CurrentMemberKind = 2;
        MainState.CurrentMemberNumber = b;
        RunCommand(86);
        if (ToolWindows.Kold == 2) kold = CurrentColumnSizeWindow();
    }
    ASSERT_NE(kold, nullptr);
    EXPECT_TRUE(kold->Visible());
    EXPECT_FALSE(kold->LeftForm1.RightMoveOps());
}

// Row 73 draws the panel hinge sheet for a wall panel with panel results
// and the beam hinge sheet for a beam, by the beam's ".BEA" record.
TEST_F(MemberRowsOnDemo, TheHingeSheetOfTheBeamFrameFollowsThePanelRecord) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    for (const bool panel : {true, false}) {
        const std::int32_t b = FirstBeam(panel);
        ASSERT_GT(b, 0) << panel;
        MainState.CurrentMemberKind = 2;
        MainState.CurrentMemberNumber = b;
        gui::DrawRecorder rec;
        window->EKR[2].Surface().AttachRecorder(&rec);
        RunCommand(73);
        window->EKR[2].Surface().AttachRecorder(nullptr);
        bool panelTitle = false, beamTitle = false;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text)) {
            panelTitle |= r.text.find("PANELI PLASTIK MAFSAL") != std::string::npos;
            beamTitle |= r.text.find("KIRISI PLASTIK MAFSAL") != std::string::npos;
        }
        EXPECT_EQ(panelTitle, panel) << b;
        EXPECT_EQ(beamTitle, !panel) << b;
        RunCommand(63);
    }
}

// Row 22: the panel size optimisation for a wall panel entry, the beam size
// optimisation for a beam, each keeping the entry's two sizes to put back;
// nothing for a slab beam (above the beam count).
TEST_F(MemberRowsOnDemo, TheBeamFramesSizeChangeOptimisesTheBeamOrThePanel) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    std::int32_t panel = 0;
    for (std::int32_t b = 1; b <= Model.BeamCount && panel == 0; ++b)
        if (Model.BeamTable[b].V15 != 0) panel = b;
    std::int32_t beam = FirstBeam(false);
    ASSERT_GT(panel, 0);
    ASSERT_GT(beam, 0);
    for (const auto& [b, caption] : {std::pair{panel, "  PANELI BOYUT OPTIMIZASYONU"}, {beam, "  KIRIS BOYUT OPTIMIZASYONU"}}) {
        CloseSizeToolWindow();
        SizeTrials.RestoreWidth = SizeTrials.RestoreDepth = 0;
        MainState.CurrentMemberKind = 2;
        MainState.CurrentMemberNumber = b;
        RunCommand(22);
        ASSERT_NE(OpenSizeToolWindow(), nullptr) << b;
        const std::string shown = OpenSizeToolWindow()->Caption();
        EXPECT_NE(shown.find(caption), std::string::npos) << shown;
        EXPECT_EQ(SizeTrials.RestoreWidth, Model.BeamTable[b].Width) << b;
        EXPECT_EQ(SizeTrials.RestoreDepth, Model.BeamTable[b].Depth) << b;
    }
    CloseSizeToolWindow();
    MainState.CurrentMemberNumber = Model.BeamCount + 1;
    RunCommand(22);
    EXPECT_EQ(OpenSizeToolWindow(), nullptr);
}

// Row 37 opens the column size optimisation of the current column.
TEST_F(MemberRowsOnDemo, TheColumnFramesSizeChangeOptimisesTheColumn) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    MainState.CurrentMemberKind = 3;
    MainState.CurrentMemberNumber = 1;
    RunCommand(37);
    ASSERT_NE(OpenSizeToolWindow(), nullptr);
    EXPECT_EQ(OpenSizeToolWindow()->Caption(),
              "S" + std::to_string(Model.ColumnTable[1].Number) + "  KOLONU BOYUT OPTIMIZASYONU");
    CloseSizeToolWindow();
}

// Row 68 gives the options program the project name cut before its first
// ".ZO4" in any letter case; a name without it goes whole.
TEST_F(MemberRowsOnDemo, TheOptionsProgramGetsTheProjectNameWithoutItsExtension) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::string got = dir.File("zovops-argument");
    const std::string script = Paths.ProgramFolder + "/ZOVOPS";
    std::ofstream(script) << "#!/bin/sh\necho \"$1\" > \"" << got << "\"\n";
    chmod(script.c_str(), 0755);
    const std::string project = Paths.ProjectName;
    const struct {
        const char* name;
        const char* passed;
    } rows[] = {{"DEMO.ZO4", "DEMO"}, {"demo.zo4", "demo"}, {"Demo.Zo4.bak", "Demo"}, {"DEMO", "DEMO"}};
    for (const auto& r : rows) {
        std::remove(got.c_str());
        Paths.ProjectName = r.name;
        RunCommand(68);
        std::ifstream in(got);
        std::string line;
        std::getline(in, line);
        EXPECT_EQ(line, r.passed) << r.name;
        EXPECT_TRUE(window->Enabled()) << r.name;
    }
    Paths.ProjectName = project;
}

}  // namespace
}  // namespace virmon::test
