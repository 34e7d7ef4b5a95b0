// The slab sheet's full mode: the slab editor below the sheet and the
// second picture (the slab's plan, its finite-element view or the stages
// window of a lattice-panel slab).

#include <cmath>

#include "model/results/result_files.h"
#include "virmon/commands/command_services.h"
#include "virmon/design/construction_stages_window.h"
#include "virmon/slab/panel_slab_stages.h"
#include "virmon/fea/fea_services.h"
#include "virmon/fea/stair_view.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/rebar_edit/open_editors.h"
#include "virmon/rebar_edit/slab_edit.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/slab/slab_sheet_parts.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/slab/slab_plan.h"
#include "virmon/slab/slab_results_state.h"
#include "virmon/slab/slab_sheet.h"
#include "platform/gui/application.h"

namespace virmon {

void SlabSheetEditor(std::int32_t slab, const model::FloorEntry& e) {
    if (MainState.ScreenHeightPx >= 861 && SlabResults.EditorAutoOpen != 0 && e.V25 != 2) {
        // The first opening loads the editor: it is timed, and a slow one
        // keeps the next sheets from opening it by themselves.
        const bool first = ToolWindows.Tool2 == 0;
        const double started = first ? SlabSheet.Clock() : 0;
        OpenSlabEditorBelowSheet(slab);
        gui::DoEvents();
        if (first && SlabSheet.Clock() - started > 1.5) {
            SlabResults.EditorAutoOpen = 0;
            SlabSheet.SlowOpen = true;
        }
    } else if (SlabEditorShown()) {
        // An open slab editor follows the sheet.
        ModifySlab(slab);
    }
}

void SlabSheetSecondPicture(std::int32_t slab, const model::FloorEntry& e) {
    SheetHost.ResultPictureIndex = 1;
    if (e.V13 >= 500 && e.V13 != 900) {
        if (e.V13 < 900) ShowPanelSlabStages(slab);
        SheetHost.ResultPictureIndex = 0;
        return;
    }
    if (ZovMain* w = MainWindow()) {
        gui::PictureBox& second = w->EKR[1];
        const gui::PictureBox& first = w->EKR[0];
        if (!second.Visible() || SlabSheet.SlowOpen) {
            int left = 650, top = 400, h = first.Top() + first.Height() - 400;
            if (MainState.ScreenWidthPx >= 1201) {
                left = 700;
                top = w->SCR.Top();
                if (SlabEditorShown()) h = first.Top() + first.Height() - 380;
            }
            second.Move(left, top, first.Left() + first.Width() - left, h);
        }
        if (e.V25 == 2) second.SetHeight(SheetHost.DrawAreaHeight - 270);
        second.SetVisible(true);
        second.SetAutoRedraw(true);
    }
    if (model::ResultFiles.FeaResultsFlag > 0) {
        // The finite-element picture takes the second picture's place (down
        // to the sheet's bottom while the slab editor is docked).
        if (ZovMain* w = MainWindow()) {
            gui::PictureBox& second = w->EKR[1];
            const gui::PictureBox& high = w->EKR[SlabEditorShown() ? 1 : 0];
            const double left = std::round(second.Left()), top = std::round(second.Top()), width = std::round(second.Width()),
                         height = std::round(high.Height());
            gui::PictureBox& fea = w->OglScr;
            if (!fea.Visible() || fea.Left() != left || fea.Top() != top || fea.Width() != width || fea.Height() != height) {
                fea.Move(left, top, width, height);
                w->FeaSlabMovie.SetVisible(true);
                fea.SetVisible(true);
                second.SetVisible(false);
                gui::DoEvents();
            }
        }
        AnimateFeaDeformedShape();
        gui::DoEvents();
    } else if (SlabStairGroup(slab) > 0) {
        // A slab of the stair model: its finite-element view takes the place
        // of the second picture.
        if (ZovMain* w = MainWindow()) {
            gui::PictureBox& second = w->EKR[1];
            const gui::PictureBox& high = w->EKR[SlabEditorShown() ? 1 : 0];
            w->OglScr.Move(second.Left(), second.Top(), second.Width(), high.Height());
            w->FeaSlabMovie.SetVisible(true);
            w->OglScr.SetVisible(true);
            second.SetVisible(false);
            gui::DoEvents();
        }
        ShowFeaSlab(slab);
    } else {
        // A finite-element view left from the slab before gives the plan back.
        if (ZovMain* w = MainWindow(); w != nullptr && w->OglScr.Visible()) w->OglScr.SetVisible(false);
        ShowSlab(slab);
    }
    if (ToolWindows.Tool5 == 2) HideToolWindow(ToolWindowId::Tool5);
    SheetHost.ResultPictureIndex = 0;
}

}  // namespace virmon
