#include "virmon/fea/fea_view_lists.h"

#include <memory>

#include <QPointer>
#include <QWidget>

#include "common/ogl/ogl.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/gui/controls_lists.h"
#include "platform/rt/settings.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/member_view.h"
#include "virmon/fea/stair_view.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/ogl_surface.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/view3d/fea_view_services.h"

namespace virmon {

namespace {

struct ListHolder {
    QPointer<QWidget> Host;  // the picture the lists stand on
    std::unique_ptr<gui::ComboBox> Cases, Components;
    std::vector<std::string> CaseTexts, ComponentTexts;
};

// Kept to the end of the program: the lists go with their picture, never
// after the application.
ListHolder& Holder() {
    static ListHolder* h = new ListHolder;
    return *h;
}

void Fill(gui::ComboBox& list, const std::vector<std::string>& texts) {
    list.Clear();
    for (const std::string& t : texts) list.AddItem(t);
}

// Width of each list, pixels of OglScr: the animation box starts right of the two.
constexpr double ListWidth = 150;

void MakeLists() {
    ListHolder& h = Holder();
    ZovMain* w = MainWindow();
    if (!w) return;
    if (h.Host && h.Host == w->OglScr.Widget() && h.Cases) return;
    h.Cases.reset();
    h.Components.reset();
    h.Host = w->OglScr.Widget();
    h.Cases = std::make_unique<gui::ComboBox>(w->OglScr);
    h.Components = std::make_unique<gui::ComboBox>(w->OglScr);
    gui::ComboBox* lists[2] = {h.Cases.get(), h.Components.get()};
    for (int k = 0; k < 2; ++k) {
        gui::ComboBox& c = *lists[k];
        c.SetName(k == 0 ? "FeaCombo1" : "FeaCombo2");
        c.SetStyle(2);
        c.SetVisible(false);
        // The wheel over either list zooms the view as over the picture.
        c.OnMouseWheel = [w](int& delta, int&, float&, float&) { OglSurfaceWheel(*w, delta, true); };
    }
    // The lists stand on a picture in pixels.
    const double ux = w->OglScr.UnitsPerPixelX(), uy = w->OglScr.UnitsPerPixelY();
    h.Cases->Move(0, 0, ListWidth * ux, 21 * uy);
    h.Components->Move(ListWidth * ux, 0, ListWidth * ux, 21 * uy);
    Fill(*h.Cases, h.CaseTexts);
    Fill(*h.Components, h.ComponentTexts);
    h.Cases->OnClick = [] {
        if (gui::ComboBox* c = FeaCombo1()) FeaCaseListClick(c->ListIndex());
    };
    h.Components->OnClick = [] {
        if (gui::ComboBox* c = FeaCombo2()) FeaComponentListClick(c->ListIndex());
    };
    // The animation box belongs to the same picture.
    if (w->FeaSlabMovie.ContainerOf() != &w->OglScr) w->FeaSlabMovie.SetContainer(w->OglScr);
    w->FeaSlabMovie.OnClick = [] { FeaSlabMovieClick(); };
}

// The focus back to the picture, when it can take it.
void FocusPicture() {
    ZovMain* w = MainWindow();
    if (!w) return;
    const QWidget* p = w->OglScr.Widget();
    if (p && p->isVisible() && p->isEnabled()) w->OglScr.SetFocus();
}

// A list's choice: the view drawn again for the storey it belongs to, the
// current storey given back afterwards. A case picked on the first list is
// the combination the whole window shows (the joint read-out tests it) and
// the case the view draws.
void ListChoice(bool caseList, int item) {
    FeaDisplayState& d = FeaDisplay;
    if (d.FeaMainViewState < 100 || item < 0) return;
    const std::int32_t saved = model::Model.CurrentStorey;
    if (caseList) {
        MainState.CombinationCode = item + 1;
        d.FeaLoadCase = item + 1;
    } else {
        d.FeaComponent = item + 1;
    }
    model::Model.CurrentStorey = d.FeaViewStorey;
    if (common::Ogl* o = OglSurface.OglEkr.get()) {
        o->MakeCurrent();
        if (model::ResultFiles.FeaResultsFlag != 0) {
            std::int32_t n = 3;
            DrawFeaStressContours(n);
            o->m_OGLListSA = n;
            o->Display(0);
        } else {
            BuildStairFeaList(MainState.CurrentMemberNumber);
            o->m_OGLListSA = 1;
        }
    }
    gui::DoEvents();
    FocusPicture();
    model::Model.CurrentStorey = saved;
}

}  // namespace

gui::ComboBox* FeaCombo1() {
    MakeLists();
    return Holder().Cases.get();
}

gui::ComboBox* FeaCombo2() {
    MakeLists();
    return Holder().Components.get();
}

void SetFeaViewLists(const std::vector<std::string>& cases, const std::vector<std::string>& components) {
    ListHolder& h = Holder();
    h.CaseTexts = cases;
    h.ComponentTexts = components;
    if (h.Host && h.Cases) {
        Fill(*h.Cases, cases);
        Fill(*h.Components, components);
    }
}

void FeaCaseListClick(int item) { ListChoice(true, item); }

void FeaComponentListClick(int item) { ListChoice(false, item); }

void FeaSlabMovieClick() {
    ZovMain* w = MainWindow();
    if (!w) return;
    const FeaDisplayState& d = FeaDisplay;
    if (model::ResultFiles.FeaResultsFlag == 0 && d.FeaMainViewState == 100 && MainState.CurrentMemberNumber > 0) {
        if (OglSurface.OglEkr) OglSurface.OglEkr->MakeCurrent();
        BuildStairFeaList(MainState.CurrentMemberNumber);
        return;
    }
    const int value = w->FeaSlabMovie.Value() == gui::vbChecked ? 1 : 0;
    model::Settings.FeaSlabMovieOps = value;
    rt::SaveSetting(model::SettingsApp, "VIRMON", "FeaSlabMovieOps", std::to_string(value));
    if (value == 1 && model::ResultFiles.FeaResultsFlag == 1.0f && d.FeaMainViewState == 100 &&
        MainState.CurrentMemberKind == 2 && MainState.CurrentMemberNumber > model::Model.BeamCount)
        ShowMemberFeaView();
}

void ShowFeaList(gui::ComboBox* list, bool visible, int item) {
    if (!list) return;
    list->SetVisible(visible);
    if (visible && item >= 0 && item < list->ListCount()) list->SetListIndex(item);
}

void PlaceFeaSlabMovie(double left, bool visible, const std::string& caption, double width) {
    ZovMain* w = MainWindow();
    if (!w) return;
    MakeLists();
    gui::CheckBox& box = w->FeaSlabMovie;
    const double ux = w->OglScr.UnitsPerPixelX();
    if (left >= 0) box.SetLeft(left * ux);
    else if (box.Left() < 300 * ux) box.SetLeft(301 * ux);
    if (width >= 0) box.SetWidth(width * ux);
    if (!caption.empty()) box.SetCaption(caption);
    box.SetVisible(visible);
}

}  // namespace virmon
