// The member tool window docked beside the beam sheet.

#include "virmon/beam/beam_companion_windows.h"

#include <algorithm>
#include <string>

#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/gui/form.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "virmon/beam/beam_existing_lines.h"
#include "virmon/beam/beam_rebar_detail.h"
#include "virmon/beam/beam_steel_profile.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/fea_view_services.h"
#include "virmon/view3d/member_tool_window.h"

namespace virmon {

DockedToolPlace DockedToolPlaceOf(double S, double H, double fea, bool existingCase, bool leftLock) {
    double W = 0, h = 0, X = 0;
    if (S >= 1600) {
        W = 0.4 * S - 100;
        h = std::min(1.15 * W, 470.0);
    } else if (S >= 1400) {
        W = 384;
        h = 470;
    } else {
        W = 384;
        h = existingCase ? 410 : 435;
    }
    if (H < 770) h = 388;
    if (fea == 1.0) {
        X = S > 1900 ? 1100 : 770;
        W = S - X - 30;
    }
    if (W < 400) W = 400;
    if (fea == 0) {
        if (W + 1100 >= S) {
            X = 730;
            if (S - 730 > 400) W = S - 730;
        } else {
            X = 1120;
            W = S - 1120;
        }
    }
    if (fea == 1.0 && X + W >= S && W > 900) W = 900;
    if (W > 1900) W = 1900;
    DockedToolPlace p;
    p.Width = W + 30;
    p.Height = h;
    p.Left = S - (W + 30);
    if (p.Left > 1100 && !leftLock) p.Left = 1100;
    return p;
}

void OpenBeamToolWindow(std::int32_t member, std::int16_t mode) {
    const double S = MainState.ScreenWidthPx, H = MainState.ScreenHeightPx;
    const double fea = model::ResultFiles.FeaResultsFlag;
    if (!(S > 980 && H > 720) || mode != 0) return;
    if (member > model::Model.BeamCount && fea != 0) return;
    const ExistingSheetFlags f = ExistingSheetFlagsOfProject();
    const bool existing = (model::Model.BeamTable[member].MaterialNumber > 0 && f.RetrofitMode == 1) ||
                          (f.ExistingRebarFlag == 1.0 && f.PerformanceMode >= 1);
    const bool lock = (model::Settings.LftFrmLock & 4) != 0;
    const DockedToolPlace p = DockedToolPlaceOf(S, H, fea, existing, lock);
    tool1& t = MemberToolWindow();
    MemberTool.SelectedKind = 2;
    MemberTool.SelectedRow = member;
    ZovMain* w = MainWindow();
    const double tw = gui::TwipsPerPixelX(), th = gui::TwipsPerPixelY();
    const double left = (w ? w->Left() : 0) + p.Left * tw;
    const double top = (w ? w->Top() + w->SCR.Top() * th : 0);
    t.Move(left, top, p.Width * tw, p.Height * th);
    ShowToolWindow(ToolWindowId::Tool1);
    t.Show(gui::vbModeless, w);
    BeamAnalysisResults(member);
}

void DrawBeamLowerPicture(std::int32_t member) {
    if (!(MainState.ScreenWidthPx > 980 && MainState.ScreenHeightPx > 720)) return;
    if (!model::Model.BeamTable.InRange(member)) return;
    if (model::Model.BeamTable[member].ProfileNumber != 0) {
        DrawSteelBeamProfile(member);
        return;
    }
    ZovMain* w = MainWindow();
    if (!w) return;
    gui::PictureBox& upper = w->EKR[0];
    gui::PictureBox& lower = w->EKR[1];
    lower.Move(upper.Left(), 544, upper.Width(), upper.Top() + upper.Height() - 547);
    lower.SetVisible(true);
    lower.SetAutoRedraw(true);
    lower.Cls();
    SheetHost.ResultPictureIndex = 1;
    DrawBeamRebarDetail(member, 0);
    SheetHost.ResultPictureIndex = 0;
}

}  // namespace virmon
