#include <cmath>

#include "common/helpers/member_labels_state.h"
#include "model/results/result_files.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/plan/plan_overlays.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/plan/plan_services.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/plan/plan_view.h"

using namespace model;

namespace virmon {

using namespace planfields;

FoundationPlanHooks FoundationPlan;

namespace {

// The storey list shows the storey drawn (entry 0 the foundation plan); its
// click handler is kept out while the selection is set here.
void SyncStoreyList(std::int32_t storey) {
    ZovMain* w = MainWindow();
    if (!w || PlanView.StoreyListGuard != 0) return;  // a caller is setting the list itself
    const int wanted = storey < 0 ? 0 : storey;
    if (wanted >= w->ListKAT.ListCount() || w->ListKAT.ListIndex() == wanted) return;
    PlanView.StoreyListGuard = 1;
    w->ListKAT.SetListIndex(wanted);
    PlanView.StoreyListGuard = 0;
}

// A docked 3D view that follows the storey shown gets a new driver and draws
// again; for the foundation plan it does so without slabs and with brick
// walls, whatever its options say, which it keeps.
void RefreshDockedView3D(bool foundation) {
    if (!PlanDrawingRefreshesView3D()) return;
    const std::int32_t options = Scene.View3DOptions;
    if (foundation) {
        Scene.View3DOptions = (options & ~OptFloorDrawing) | OptBrickDrawing;
    } else if (View3D.PickOpenFlag == 1) {
        View3D.PickOpenFlag = -1;
    }
    AttachView3DDriver();
    RequestView3DRedraw();
    Scene.View3DOptions = options;
}

bool CentresWanted() {
    ZovMain* w = MainWindow();
    return ResultFiles.FeaResultsFlag == 0 && w && w->RIJITchk.Value() == 1;
}

}  // namespace

bool PlanDrawingRefreshesView3D() {
    return PlanView.ToolDockState > 0 && View3D.StoreyLimitedView == 1 && PlanView.WheelRedrawing == 0 && View3D.Visible;
}

void DrawStoreyPlan(std::int32_t& storey) {
    ClearDeferredLabels();
    gui::Picture* p = PlanPicture();
    if (!p) return;
    p->SetDrawMode(13);
    // Every drawing starts from a one-pixel solid pen, whatever the last one
    // left (a thick mark line, the edge lines), so that a view drawn again
    // shows the same pixels.
    p->SetDrawWidth(1);
    p->SetDrawStyle(0);
    p->Cls();
    ++PlanView.DrawCount;
    if (PlanScale() == 0) return;
    if (Model.CurrentStorey < 0) {
        PlanView.FoundationViewByte = 1;
        if (FoundationPlan.Draw) FoundationPlan.Draw();
        if (PlanView.PlanDrawMode == 0) DrawPerformanceLegend();
        SyncStoreyList(-1);
        RefreshDockedView3D(true);
        return;
    }
    PlanView.FoundationViewByte = 0;
    bool outOfRange = false;
    if (storey > Model.StoreyCount) {
        storey = 1;
        outOfRange = true;
    }
    PlanView.LabelHeight = PlanLabelHeight(PlanScale());
    PlanView.SymbolHeight = std::min(PlanScale() / 5, 10000.0);

    if (storey != 0) {
        DrawPlanSlabs(storey);
        for (std::int32_t c = 1; c <= 15001; ++c) PlanMembers.Columns[c].BeamFraming = 0;
        BuildBeamList(storey);
        DrawPlanBeams();
        DrawPlanWalls(storey);
        DrawPlanColumns(storey);
        if (!outOfRange) DrawBeamAxisLines(storey);
        DrawPlanTrusses(storey);
        DrawPlanCovers(storey);
        p->SetDrawStyle(0);
        p->SetFillStyle(1);
        const common::MemberLabelState& e = common::MemberLabels;
        if (e.EdgeWallMode == 1 && e.EdgeWallStorey == Model.CurrentStorey && PlanView.HighlightLineCount > 0)
            DrawEdgeLines();
    }

    if (storey != 0 && PlanView.PlanDrawMode == 0 && !outOfRange && PlanScale() > 10) DrawMemberMarks(storey);
    if (PlanView.PlanDrawMode == 0 && !outOfRange) DrawPerformanceLegend();
    if (!outOfRange && CentresWanted()) DrawMassAndRigidityCentres();
    RefreshDockedView3D(false);
    SyncStoreyList(Model.CurrentStorey);
}

}  // namespace virmon
