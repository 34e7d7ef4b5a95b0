// The hoop, stirrup-type, ZUR and mesh lists of the column and panel tool window.

#include "virmon/toolwindows/tool2c_lists.h"

#include <algorithm>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/numtext.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/bar_drawing.h"
#include "virmon/rebar_edit/column_editor.h"
#include "virmon/rebar_edit/column_editor_events.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/rebar_texts.h"
#include "virmon/rebar_edit/section_data.h"
#include "virmon/rebar_edit/slab_edit.h"
#include "virmon/toolwindows/tool2c_window.h"

namespace virmon {

namespace {

using VR = model::VerticalRebarRecord;

void Select(gui::ComboBox& c, int index) {
    if (index >= 0 && index < c.ListCount()) c.SetListIndex(index);
}

// The column's two dimensions (0 when the member is not a column).
void ColumnSize(double& b, double& h) {
    b = h = 0;
    const std::int32_t m = ColumnEditor.CurrentMemberNumber;
    if (!model::Model.ColumnTable.InRange(m)) return;
    b = model::Model.ColumnTable[m].SizeX;
    h = model::Model.ColumnTable[m].SizeY;
}

// The record in work takes the window's type and, by the orientation rule,
// its hoop counts.
void StoreStirrups() {
    const ColumnEditorState& e = ColumnEditor;
    VR& r = model::WorkBuffers.Rebar[0];
    double b = 0, h = 0;
    ColumnSize(b, h);
    r.Set(VR::TieLegCode, static_cast<std::int16_t>(
                              StirrupCountCode(b, h, e.EditDirection, e.EditHoops1, e.EditHoops2, r.Get(VR::TieLegCode))));
    r.Set(VR::TiePattern, static_cast<std::int16_t>(e.EditTieType));
}

// The hoop lists show the editor's counts; their clicks wait meanwhile.
void ShowHoopCounts(Tool2C& w) {
    ColumnEditorState& e = ColumnEditor;
    e.ToolEventsReady = 0;
    Select(w.Combo1, e.EditHoops1);
    Select(w.Combo2, e.EditHoops2);
    e.ToolEventsReady = 2;
}

void RedrawSection() {
    const ColumnEditorState& e = ColumnEditor;
    ColumnSectionData(e.CurrentPlanPosition, e.CurrentMemberNumber);
    DrawColumnBars();
    DrawWallBars();
}

}  // namespace

std::int32_t StirrupCountCode(double b, double h, std::int32_t direction, std::int32_t x, std::int32_t y,
                              std::int32_t unchanged) {
    if (b < h || direction == 2) return y + 10 * x;
    if (h < b || direction == 1) return x + 10 * y;
    return unchanged;
}

std::int32_t CrossTiesAfterHoopChange(std::int32_t ties, std::int32_t oldCount, std::int32_t newCount) {
    return std::max(ties + (oldCount - newCount) * 2, 0);
}

void Tool2CHoopCountChosen(int which) {
    ColumnEditorState& e = ColumnEditor;
    if (e.ToolEventsReady != 2 || !Tool2CLoaded()) return;
    Tool2C& w = Tool2CWindow();
    gui::ComboBox& list = which == 1 ? w.Combo1 : w.Combo2;
    if (list.ListIndex() < 0) return;
    const std::int32_t chosen = static_cast<std::int32_t>(rt::Val(list.List(list.ListIndex())));
    std::int32_t& own = which == 1 ? e.EditHoops1 : e.EditHoops2;
    std::int32_t& otherTies = which == 1 ? e.EditTieBarsY : e.EditTieBarsX;
    otherTies = CrossTiesAfterHoopChange(otherTies, own, chosen);
    own = chosen;
    e.EditTieType = 2;
    StoreStirrups();
    ShowHoopCounts(w);
    RedrawSection();
}

void Tool2CStirrupTypeToggled() {
    ColumnEditorState& e = ColumnEditor;
    if (e.ToolEventsReady != 2 || !Tool2CLoaded()) return;
    Tool2C& w = Tool2CWindow();
    e.ToolEventsReady = 0;
    if (w.KolEtrTipChk.Value() == gui::vbChecked) {
        e.EditTieType = 3;
        e.EditHoops1 = e.EditHoops2 = 0;
    } else if (e.EditWebCount > 3 || e.EditMainCount > 3) {
        e.EditTieType = 2;
    } else {
        e.EditTieType = 0;
        e.EditHoops1 = e.EditHoops2 = 0;
    }
    Select(w.Combo1, e.EditHoops1);
    Select(w.Combo2, e.EditHoops2);
    e.ToolEventsReady = 2;
    StoreStirrups();
    RedrawSection();
}

void Tool2CZurProductChosen() {
    ColumnEditorState& e = ColumnEditor;
    if (e.ToolEventsReady == 0 || !Tool2CLoaded()) return;
    Tool2C& w = Tool2CWindow();
    const int product = w.Combo4.ListIndex();
    int wraps = w.Combo3.ListIndex();
    if (product > 0 && wraps == 0) wraps = 1;
    if (product == 0 && wraps > 0) wraps = 0;
    // The wrap list shows the count; its own click only takes it.
    const std::uint8_t ready = e.ToolEventsReady;
    e.ToolEventsReady = 0;
    Select(w.Combo3, wraps);
    e.ToolEventsReady = ready;
    EditorZurChanged(w.Combo3.ListIndex(), product);
}

void Tool2CMeshChosen(int index) {
    if (index < 0 || ColumnEditor.EditMenusReady == 0) return;
    const std::int32_t kind = MainState.CurrentMemberKind;
    if (kind == 1) ApplyMeshChoice(index);
    else if (kind == 2 || kind == 3) MeshListClick(index);
}

}  // namespace virmon
