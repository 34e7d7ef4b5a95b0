#include "virmon/foundation/foundation_result_entry.h"

#include <cmath>

#include "common/helpers/materials.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/application.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "virmon/commands/command_state.h"
#include "virmon/design/foundation_design.h"
#include "virmon/foundation/continuous_foundation_sheet.h"
#include "virmon/foundation/mat_sheet_drawing.h"
#include "virmon/foundation/single_footing_sheet.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/rebar_edit/continuous_footing_edit.h"
#include "virmon/rebar_edit/raft_edit.h"
#include "virmon/rebar_edit/single_footing_edit.h"
#include "virmon/rebar_edit/tie_beam_edit.h"
#include "virmon/rebar_options/edit_window.h"
#include "virmon/startup/view_reset.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/result_sheet_services.h"

namespace virmon {

namespace {

using FR = model::FoundationRecord;

// The previous-member command: a placeholder is stepped over backwards.
constexpr std::int32_t PreviousMemberCommand = 16;

// Chooses and draws the sheet of the record; false when the record is
// outside the file (nothing more is done then).
bool DrawSheet(std::int32_t& record) {
    std::int32_t& kind = MainState.CurrentMemberKind;
    if (kind == 10) {
        DrawMatFoundationSheet(record);
        return true;
    }
    const std::int32_t count = model::ResultFiles.FoundationRecordCount;
    if (count < 1) return false;
    // Set once a backward walk has turned forward at record 1, so that the
    // walk goes on forward and always ends.
    bool forward = Commands.LastCommand != PreviousMemberCommand;
    for (;;) {
        if (record < 1 || record > count) return false;
        FR& r = model::WorkBuffers.Foundation[0];
        rt::Get(model::FoundationFileNo, record, r);
        rt::Get(model::FoundationDesignFileNo, record, FoundationDesign.Design[0]);
        const std::int32_t k = r.Get(FR::FoundationKind);
        if (k == model::ContinuousFootingKind || k == model::TieBeamKind) {
            const float dx = r.Get(FR::X2) - r.Get(FR::X1), dy = r.Get(FR::Y2) - r.Get(FR::Y1);
            const float length = std::sqrt(dx * dx + dy * dy);
            if (length <= 0.02f) {
                if (!forward && record > 1) {
                    --record;
                    continue;
                }
                if (record < count) {
                    forward = true;
                    ++record;
                    continue;
                }
            }
            kind = k == model::ContinuousFootingKind ? 7 : 9;
            DrawContinuousFoundationSheet(record);
        } else if (k == model::SingleFootingKind) {
            kind = 8;
            DrawSingleFootingSheet(record);
        }
        return true;
    }
}

}  // namespace

void ShowFoundationResultPanel(std::int32_t& record) {
    NoteResultSheetCall("foundation", record);
    ZovMain* w = MainWindow();
    // 1. The button frames of a foundation member.
    if (w) {
        w->Frame[4].Move(w->Frame[0].Left(), w->Frame[0].Top());
        w->Frame[4].SetVisible(true);
        w->Frame[3].Move(w->Frame[1].Left(), w->Frame[1].Top());
        w->Frame[3].SetVisible(true);
    }
    // 2, 3. The tool views of other members; the project's material factors.
    CloseToolViews(0);
    common::MaterialState& mat = common::Materials;
    mat.CurrentConcreteFactor = mat.ConcreteMaterialFactor;
    mat.CurrentSteelFactor = mat.SteelMaterialFactor;
    // 4. The sheet.
    if (!DrawSheet(record)) return;
    // 5. Small screens get the sheet only.
    if (MainState.ScreenHeightPx <= 860) return;
    // 6. tool2 along the bottom of the screen.
    const std::int32_t kind = MainState.CurrentMemberKind;
    double top = MainState.ScreenHeightPx - 328;
    if (kind == 7) top = MainState.PlanHeight - 210;
    else if (kind == 8) top = MainState.PlanHeight - 100;
    else if (kind == 9) top = MainState.PlanHeight - 160;
    RebarEditWindow& tool2 = EditWindow();
    tool2.SetBackColor(gui::vbButtonFace);
    tool2.List1.SetVisible(false);
    const double ty = gui::TwipsPerPixelY(), tx = gui::TwipsPerPixelX();
    tool2.Move(0, top * ty, MainState.ScreenWidthPx * tx, (MainState.ScreenHeightPx - top) * ty);
    // 7. Shown modeless over the main window, or made visible again.
    if (ToolWindows.Tool2 == 0) {
        tool2.Show(gui::vbModeless, w);
        ToolWindows.Tool2 = 2;
    } else if (ToolWindows.Tool2 == 1) {
        tool2.SetVisible(true);
        ToolWindows.Tool2 = 2;
    }
    // 8. The editors' hosts re-show tool2 after redraws.
    MainState.Tool2Shown = 1.0;
    // 9. The editor of the kind; the punching window stays only beside a single footing.
    if (kind != 8 && ToolWindows.Tool6 != 0) UnloadToolWindow(ToolWindowId::Tool6);
    switch (kind) {
        case 7: ModifyContinuousFooting(record); break;
        case 8: ModifySingleFooting(record); break;
        case 9: ModifyTieBeam(record); break;
        case 10: ModifyRaft(record); break;
        default: break;
    }
}

}  // namespace virmon
