/*
 * Responds to clicks on the main window's status bar, stress buttons, master joints box and sheet
 * colour label. A handler first checks whether the click applies, then writes the shared model or
 * display state, and redraws last so that the drawing code runs after the new values are stored.
 * The ductility click has the longest path: the model's class, the panel text, the column design
 * values and the beam rebar file are brought into line in that order.
 */
#include "virmon/mainwindow/status_handlers.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/ui/result_surface.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/commands/command_services.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_services.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_services.h"
#include "virmon/startup/project_values.h"

using namespace model;

namespace virmon {

namespace {

constexpr gui::Color Black = gui::RGB(0, 0, 0);
constexpr gui::Color White = gui::RGB(255, 255, 255);

// The members keep their own behaviour factors (option 24.4 above 0).
bool VariableBehaviourFactor() { return Options.MemberBehaviourMode() > 0; }

}  // namespace

// The class is open to choice when the behaviour factors fall on both sides of the code's limit,
// either between X and Y or, with member factors in use, among the columns. A factor equal to the
// limit counts as not above it. With code 1, X = 7 and Y = 5 allow the toggle; X = 5 and Y = 5
// allow it only if the columns span 6, say 8 and 4.
bool DuctilityClassMayToggle() {
    if (Model.ZoneCoefficient == 0) return false;
    double limit = 0;
    switch (Options.SeismicCodeIndex()) {
        case 1:
        case 3:
        case 5: limit = 6; break;
        case 2: limit = 5; break;
        default: return false;
    }
    const bool xAbove = Model.BehaviourFactorX > limit, yAbove = Model.BehaviourFactorY > limit;
    if (xAbove != yAbove) return true;
    if (!VariableBehaviourFactor()) return false;
    // With no columns these starting values stay, and the final test gives false.
    float smallest = 10, largest = 0;
    for (int32_t c = 1; c <= Model.ColumnTotal; ++c) {
        smallest = std::min(smallest, Model.ColumnTable[c].BehaviourFactor);
        largest = std::max(largest, Model.ColumnTable[c].BehaviourFactor);
    }
    return largest > 6 && smallest <= 6;
}

void DuctilityPanelClick(ZovMain& w, int panel) {
    if (panel != 4 || Model.ZoneCoefficient == 0) return;
    const int32_t code = Options.SeismicCodeIndex();
    if (code != 1 && code != 2 && code != 3 && code != 5) return;
    // Kept so that the reload and the file write below run only on a real change; the panel text
    // is set again either way.
    const auto before = static_cast<int32_t>(rt::RoundEven(Model.HighDuctility));
    if (DuctilityClassMayToggle()) Model.HighDuctility = Model.HighDuctility == 1 ? 0.0f : 1.0f;
    if (w.StatusBar1.PanelCount() >= 4)
        w.StatusBar1.Panels(4).SetText(Model.HighDuctility == 1
                                           ? common::LangText("YUKSEK SUNEK YAPI", "HIGH DUCTILITY CLASS")
                                           : common::LangText("NORMAL SUNEK YAPI", "MEDIUM DUCTILITY CLASS"));
    const auto after = static_cast<int32_t>(rt::RoundEven(Model.HighDuctility));
    // The column and wall design take the ductility class from here on.
    if (after != before) LoadColumnDesignValues();
    if (after != before && Model.BeamCount > 0 && rt::Files.IsOpen(BeamRebarFileNo)) {
        // Read, change one field and write back, so the rest of record 1 survives. The field is
        // the class plus one: 1 for normal, 2 for high.
        BeamRebarRecord r;
        rt::Get(BeamRebarFileNo, 1, r);
        r.Set(BeamRebarRecord::DuctilitySelection, after + 1);
        rt::Put(BeamRebarFileNo, 1, r);
    }
}

void StressButtonClick(ZovMain& w, int index) {
    // A button that is not pressed leaves the stored component alone, so there is no state without
    // a selection from here.
    if (index < 0 || index > 2 || w.StresD[index].Value() == 0) return;
    MainEvents.StressComponent = index;
    FeaDisplay.DiaphragmForceMode = index;
    for (int k = 0; k <= 2; ++k)
        if (k != index) w.StresD[k].SetValue(0);
    FeaReDraw();
}

void MasterJointsClick(ZovMain& w) {
    MainEvents.ShowMasterJoints = w.RIJITchk.Value();
    // The choice is stored even when no storey is current; only the redraw needs one.
    if (Model.CurrentStorey >= 1) DrawStoreyPlan(Model.CurrentStorey);
}

void SheetColourLabelClick(ZovMain& w) {
    // Must be read before the call below, which changes this same colour.
    const int32_t white = w.SCRCOL.BackColor() == Black ? 1 : 0;
    SetSheetBackground(w, white);
    // The print copy of a light sheet keeps its colours.
    common::ResultSurfaces.LightBackground = white;
}

void SetSheetBackground(ZovMain& w, int32_t white) {
    const bool toWhite = white == 1;
    // The label's back colour is the only record of the current state, so label and sheets must
    // change together.
    if (toWhite == (w.SCRCOL.BackColor() == White)) return;
    w.SCRCOL.SetBackColor(toWhite ? White : Black);
    w.SCRCOL.SetForeColor(toWhite ? Black : White);
    for (int i = 0; i <= 4; ++i) {
        w.EKR[i].SetBackColor(toWhite ? White : Black);
        w.EKR[i].SetForeColor(toWhite ? Black : White);
    }
}

}  // namespace virmon
