/*
 * Connects the shared ductility run to the viewer: the run asks a port for project values and
 * calls back through it for checks, progress display and redrawing. ViewerChecks answers from the
 * global model, options and view state and holds no data of its own, so one instance serves the
 * whole program. MemberOrderOf uses the same port to sort members outside a run.
 */
#include "virmon/mainwindow/ductility_checks.h"

#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/gl/host_view.h"
#include "platform/rt/filetable.h"
#include "virmon/building/building_services.h"
#include "virmon/design/check_passes.h"
#include "virmon/design/design_passes.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_services.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"

namespace virmon {

namespace {

class ViewerChecks final : public common::DuctilityPort {
public:
    float HighDuctility() const override { return model::Model.HighDuctility; }
    float ZoneCoefficient() const override { return model::Model.ZoneCoefficient; }
    double Option8_8() const override { return model::Options.Value[8][8]; }
    std::int32_t SeismicCodeFactor() const override { return model::Options.SeismicCodeFactor; }
    std::uint8_t DuctilityRecheckFlag() const override { return model::SaveState.DuctilityRecheckFlag; }
    void SetDuctilityRecheckFlag(std::uint8_t flag) override { model::SaveState.DuctilityRecheckFlag = flag; }
    std::int32_t CurrentStorey() const override { return model::Model.CurrentStorey; }
    // Both conditions are needed: the 3D view has been opened and it is in its insufficient-member
    // mode.
    bool Redraw3DWanted() const override { return View3D.View3DOpened > 0 && View3D.InsufficientMode; }

    std::int32_t FloorCount() const override { return model::Model.FloorCount; }
    std::int32_t BeamTotal() const override { return model::Model.BeamTotal; }
    std::int32_t ColumnTotal() const override { return model::Model.ColumnTotal; }
    std::int32_t PanelRecordCount() const override { return model::ResultFiles.PanelRecordCount; }
    // A panel record naming no beam of the table sorts as number 0.
    std::int32_t BeamNumber(std::int32_t beam) const override {
        return beam >= 1 && beam <= model::Model.BeamTotal ? model::Model.BeamTable[beam].Number : 0;
    }
    std::int32_t ColumnNumber(std::int32_t column) const override { return model::Model.ColumnTable[column].Number; }
    // The link is read from the panel file on each call, so that file must be open while panel
    // records are sorted.
    std::int32_t PanelBeam(std::int32_t record) override {
        model::VerticalMemberRecord r;
        rt::Get(model::PanelFileNo, record, r);
        return r.Get(model::VerticalMemberRecord::PanelLink);
    }

    // Without a main window the call does nothing, so a sort or check can run before the window
    // exists. The labels are moved only when they are about to be shown.
    void ShowCheckProgress(bool on, const std::string& text) override {
        ZovMain* w = MainWindow();
        if (!w) return;
        if (on) {
            w->Label1.Move(40, 30);
            w->SCRLabel1.Move(40, 50);
        }
        w->Label1.SetVisible(on);
        w->SCRLabel1.SetVisible(on);
        if (w->StatusBar1.PanelCount() >= 6) w->StatusBar1.Panels(6).SetText(on ? text : "");
    }
    // The namespace prefix matters in these forwarding methods: the bare name would find the
    // method itself and recurse without end.
    void CheckBeamShear(std::int16_t mode) override { virmon::CheckBeamShear(mode); }
    void CheckJointShear() override { virmon::CheckJointShear(); }
    void CheckColumnShear(std::int16_t mode) override { virmon::CheckColumnShear(mode); }
    void CheckPanelShear(std::int16_t mode) override { virmon::CheckPanelShear(mode); }
    void CheckAllMemberSections(std::int16_t mode) override { virmon::CheckAllMemberSections(mode); }
    void DrawStoreyPlan(std::int32_t storey) override {
        // The drawing is handed the current storey itself: a storey above the
        // count that it turns into storey 1 becomes the current storey.
        model::Model.CurrentStorey = storey;
        virmon::DrawStoreyPlan(model::Model.CurrentStorey);
    }
    void Redraw3DView() override {
        if (!View3D.Visible) ShowView3D();
        AttachView3DDriver();
        RequestView3DRedraw();
        // The window pointer and its control are both tested, since focus can be set only when the
        // view really exists.
        if (VIEW3D* v = View3DWindow(); v && v->glxCtl1) v->glxCtl1->SetFocus();
    }
};

}  // namespace

// The instance is created on first use and keeps its address until the program ends, so the
// pointer handed to the port setter stays valid.
common::DuctilityPort& ViewerDuctilityChecks() {
    static ViewerChecks checks;
    return checks;
}

// Borrows the viewer's port when none is registered and removes it again afterwards; a port that
// was already registered is left in place.
std::vector<std::int32_t> MemberOrderOf(std::int32_t mode) {
    common::DuctilityPort* registered = common::CurrentDuctilityPort();
    if (!registered) common::SetDuctilityPort(&ViewerDuctilityChecks());
    try {
        common::SortByMode(mode);
    } catch (...) {
        // The temporary port has to go on this path too, or a failed sort would leave it
        // registered.
        if (!registered) common::SetDuctilityPort(nullptr);
        throw;
    }
    if (!registered) common::SetDuctilityPort(nullptr);
    std::vector<std::int32_t> order;
    const auto& list = common::DuctilityRun.MemberOrder;
    // The bound is tested before the entry is read, so a completely filled list ends without
    // reading past Upper. Entries 3, 1, 2, 0 give the vector 3, 1, 2.
    for (std::int32_t i = 1; i <= decltype(common::DuctilityRun.MemberOrder)::Upper && list[i] != 0; ++i)
        order.push_back(list[i]);
    return order;
}

}  // namespace virmon
