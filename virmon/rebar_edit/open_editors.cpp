/*
 * Opens the right reinforcement editor for the selected member and places its window. Slabs and
 * foundations go by MainState.CurrentMemberKind to a screen on tool2. Beams go by their number,
 * their table entry and the tool mode to the beam tool, the slab-beam screen or the panel editor.
 * Positions are worked out in pixels and handed to ShowEditWindow in twips.
 */
#include "virmon/rebar_edit/open_editors.h"

#include <chrono>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/application.h"
#include "platform/rt/filetable.h"
#include "virmon/commands/command_services.h"
#include "virmon/commands/command_state.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/rebar_edit/beam_screen.h"
#include "virmon/rebar_edit/column_editor.h"
#include "virmon/rebar_edit/continuous_footing_edit.h"
#include "virmon/rebar_edit/raft_edit.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_edit/single_footing_edit.h"
#include "virmon/rebar_edit/slab_edit.h"
#include "virmon/rebar_edit/tie_beam_edit.h"
#include "virmon/rebar_options/edit_window.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/toolwindows/beam_tool_window.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {

namespace {

double MainTopTwips() {
    ZovMain* w = MainWindow();
    return w ? w->Top() : 0;
}

void ReadBeamRecord(std::int32_t beam) {
    // Cleared first, so that a closed file or a failed read cannot leave the previous beam's panel
    // number in the shared buffer.
    model::WorkBuffers.Beam[0] = model::BeamRecord{};
    if (!rt::Files.IsOpen(model::BeamFileNo)) return;
    try {
        rt::Get(model::BeamFileNo, beam, model::WorkBuffers.Beam[0]);
    } catch (const rt::VbError&) {
        model::WorkBuffers.Beam[0] = model::BeamRecord{};
    }
}

}  // namespace

double SlabEditorTopPx(std::int32_t kind) {
    const double width = MainState.ScreenWidthPx, height = MainState.ScreenHeightPx;
    switch (kind) {
        case 1:
        case 10:
            // On a 1024 x 768 screen the window starts at 768 - 330 = 438; a width of 800 gives
            // 250, and 790 or less gives 0.
            if (width > 980) return height - 330;
            if (width > 790) return 250;
            return 0;
        case 7: return MainState.PlanHeight - 210;
        case 8: return MainState.PlanHeight - 100;
        case 9: return MainState.PlanHeight - 160;
        default: return -1;
    }
}

void OpenSlabRebarEditor(std::int32_t member) {
    const std::int32_t kind = MainState.CurrentMemberKind;
    if (kind == 1) {
        const SlabTableValues v = SlabValues(member);
        // Returns before tool2 is shown, so for such a slab a window already open stays as it was.
        if (v.SlabKind == 2 && v.CatalogueCode / 100 == 3) return;
    }
    const double top = SlabEditorTopPx(kind);
    // The -1 must be passed on as it is: with the main window's top added it would become a real
    // position.
    ShowEditWindow(top < 0 ? -1 : MainTopTwips() + gui::PixelsToTwips(top));
    switch (kind) {
        case 1: ModifySlab(member); break;
        case 7: ModifyContinuousFooting(member); break;
        case 8: ModifySingleFooting(member); break;
        case 9: ModifyTieBeam(member); break;
        case 10: ModifyRaft(member); break;
        default: break;
    }
}

void OpenSlabEditorBelowSheet(std::int32_t slab) {
    // The sheet's own opening is no edit command's: stepping to another
    // member unloads the editor unless an edit command opened it before.
    const std::uint8_t editMode = Commands.Tool2EditMode;
    ShowEditWindow(MainTopTwips() + gui::PixelsToTwips(MainState.ScreenHeightPx - 330));
    Commands.Tool2EditMode = editMode;
    // SlabEditorShown relies on this mark to tell a slab's screen from another one on tool2.
    RebarScreen.ShowsSlab = true;
    ModifySlab(slab);
}

bool SlabEditorShown() { return ToolWindows.Tool2 == 2 && RebarScreen.ShowsSlab; }

void OpenBeamRebarEditor(std::int32_t member) {
    if (member == 0) return;
    // Read before a case is chosen, because the panel test at the end takes its panel number from
    // this buffer.
    ReadBeamRecord(member);
    const model::ProjectModel& m = model::Model;
    // The range test comes first since a slab beam's number may lie outside the beam table.
    const bool panelEntry = m.BeamTable.InRange(member) && m.BeamTable[member].V15 != 0;
    if (!panelEntry && member <= m.BeamCount && Commands.BeamToolMode == 1) {
        ShowBeamTool(member);
        return;
    }
    // Numbers past the plain beams are slab beams: with 40 beams, member 41 is the first.
    if (member > m.BeamCount) {
        double top = 0;
        if (MainState.ScreenWidthPx < 981) {
            top = MainTopTwips() + (MainState.ScreenWidthPx < 791 ? 0 : gui::PixelsToTwips(250));
        } else {
            top = gui::PixelsToTwips(MainState.ScreenHeightPx - 320);
            if (SheetHost.ScreenScale > 1) top -= 200;
        }
        ShowEditWindow(top);
        ModifySlabBeam(member);
        Commands.ModifyToolRequest = 2;
        return;
    }
    if (ToolWindows.Force > 0) HideToolWindow(ToolWindowId::Force);
    // A beam without a wall panel has nothing to open here. Such a beam gets this far when the
    // beam tool mode is not 1.
    if (model::WorkBuffers.Beam[0].Get(model::BeamRecord::PanelRecord) <= 0) return;
    Commands.Tool2CEditMode = 2;
    OpenPanelEditor(member);
}

}  // namespace virmon
