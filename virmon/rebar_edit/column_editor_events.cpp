// The column and panel tool window's events in the editor.

#include "virmon/rebar_edit/column_editor_events.h"

#include <algorithm>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/gui/picture.h"
#include "virmon/columns/cross_ties.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/rebar_edit/bar_drawing.h"
#include "virmon/rebar_edit/column_apply.h"
#include "virmon/rebar_edit/column_editor.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/editor_redraw.h"
#include "virmon/rebar_edit/editor_surfaces.h"
#include "virmon/rebar_edit/rebar_texts.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_edit/section_data.h"
#include "virmon/toolwindows/polygon_rebar_groups.h"
#include "virmon/toolwindows/tool2c_window.h"
#include "virmon/view3d/result_sheet_services.h"

namespace virmon {

namespace {

// Handlers that set this return at once when it is already set, so an event raised by the work
// they start cannot run them a second time inside itself. Each sets it only after its checks have
// passed and clears it as its last step.
bool Busy = false;  // a click still being handled

std::int32_t Member() { return ColumnEditor.CurrentMemberNumber; }

}  // namespace

// Member kind and number are taken from the editor state before the window closes, and the result
// sheet opens only afterwards.
void EditorApplyClicked() {
    ColumnEditorState& e = ColumnEditor;
    const ApplyOutcome o = ApplyColumnEditChecked();
    const std::int32_t member = Member();
    bool ownMaterial = false;
    // The range test comes before the table row is read. A number outside the table leaves
    // ownMaterial false, and then only a zero Result opens the sheet.
    if (e.CurrentMemberKind == 3 && model::Model.ColumnTable.InRange(member))
        ownMaterial = model::Model.ColumnTable[member].MaterialNumber != 0;
    if (e.CurrentMemberKind == 2 && model::Model.BeamTable.InRange(member))
        ownMaterial = model::Model.BeamTable[member].MaterialNumber != 0;
    // A refused apply wrote nothing: the window closes without the sheet
    // (the shortfall showed in the label texts and the menu's rule text).
    CloseTool2C();
    if (!o.Refused && (ownMaterial || o.Result == 0)) {
        if (e.CurrentMemberKind == 3) ColumnResults(member, 0);
        if (e.CurrentMemberKind == 2) BeamResults(member, 0);
    }
}

void EditorCloseClicked() { CloseTool2C(); }

void EditorZoomAll() {
    ColumnEditorState& e = ColumnEditor;
    // Slots 11 to 13 hold the views to return to; they are copied over the current views in slots
    // 1 to 3, so slot 12 goes to slot 2.
    for (int i = 1; i <= 3; ++i) e.SectionView[i] = e.SectionView[10 + i];
    RedrawColumnEditor(Member());
}

void EditorFormEndZones() {
    if (Busy || ColumnEditor.SectionKindNow != 3) return;
    Busy = true;
    // The choice menu shows the selected group as formed.
    if (FormEndZones()) AssignColumnBars();
    Busy = false;
}

void EditorEdgeLineEnd(int end) {
    const ColumnEditorState& e = ColumnEditor;
    const std::int32_t s = e.SelectedLine;
    // The test of s against 1 to 500 must stand before the flag lookup, which uses s as an index.
    // An end whose flag is already nonzero gets no further group.
    if (Busy || e.SectionKindNow != 3 || s < 1 || s > 500 || e.EdgeEndFlags[static_cast<std::size_t>(s)][static_cast<std::size_t>(end)] != 0)
        return;
    Busy = true;
    AddEndGroup(end);
    Busy = false;
}

void EditorEdgeDirection(bool down) {
    ColumnEditorState& e = ColumnEditor;
    e.EditDirection = down ? 1 : 2;
    // The direction is kept both in the editor state and in work record 0, so both must change
    // together and before the redraw.
    model::WorkBuffers.Rebar[0].Set(model::VerticalRebarRecord::LayoutSide, static_cast<std::uint8_t>(e.EditDirection));
    RedrawColumnEditor(-Member());
}

void EditorHoopsChanged() {
    ColumnEditorState& e = ColumnEditor;
    if (!Tool2CLoaded()) return;
    Tool2C& w = Tool2CWindow();
    // A list without a selection gives a negative index, which counts as 0.
    e.EditHoops1 = std::max(w.Combo1.ListIndex(), 0);
    e.EditHoops2 = std::max(w.Combo2.ListIndex(), 0);
    if (w.KolEtrTipChk.Value() == gui::vbChecked) {
        e.EditTieType = 3;
        e.EditHoops1 = e.EditHoops2 = 0;
    } else {
        // Indices 2 and 0 give type 2, while 0 and 0 give type 0. The check box overrides both
        // lists with type 3 and clears the counts.
        e.EditTieType = e.EditHoops1 + e.EditHoops2 > 0 ? 2 : 0;
    }
    ColumnSectionData(e.CurrentPlanPosition, Member());
    DrawColumnBars();
    DrawWallBars();
}

void EditorTieBarsChanged(int which, int count) {
    ColumnEditorState& e = ColumnEditor;
    // While the cross-tie layout sets the lists their clicks wait.
    if (count < 0 || CrossTies.ChoiceState == 2) return;
    if (which == 1) e.EditTieBarsX = count; else e.EditTieBarsY = count;
    (which == 1 ? CrossTies.ChosenX : CrossTies.ChosenY) = count;
    // State 1 marks a choice made by hand and lasts only while the column bars are drawn; it is
    // back at 0 before the wall bars follow.
    CrossTies.ChoiceState = 1;
    DrawColumnBars();
    CrossTies.ChoiceState = 0;
    DrawWallBars();
}

void EditorZurChanged(int wraps, int product) {
    ColumnEditorState& e = ColumnEditor;
    // A list without a selection counts as no wrap.
    e.ZurWraps = wraps < 0 || product < 0 ? 0 : wraps;
    e.ZurProduct = wraps < 0 || product < 0 ? 0 : product;
}

void EditorMeshListClicked(int row) {
    if (ColumnEditor.EditMenusReady != 0) MeshListClick(row);
}

void EditorSliderMoved(int which, int value) {
    if (Busy) return;
    Busy = true;
    RebarScreen.HotCell = 0;
    // A slider move is passed on as a click on an item past the panel items: with PanelItemCount
    // 20, slider 1 becomes item 27 and any other 28. HotCell is cleared first so that no earlier
    // grid cell stays hot.
    RebarScreen.HotItem = RebarScreen.PanelItemCount + (which == 1 ? 7 : 8);
    if (which == 1 && ColumnEditor.CurrentMemberKind == 3 && Tool2CLoaded() &&
        WallDirectionCode(model::WorkBuffers.Vertical[0]) == 0)
        Tool2CWindow().Xspace2->SetLargeValue(value);
    ColumnEditorClick();
    Busy = false;
}

void EditorPolygonStirrupsChanged() { ShowPolygonStirrupArea(); }

void EditorMouseMove(float x, float y) {
    if (gui::Picture* form = ColumnEditorSurfaces.Form) TrackRebarHover(*form, x, y);
}

void EditorMouseDown(int button, float x, float y) {
    if (button != 1 || Busy || ColumnEditor.ToolEventsReady != 2) return;
    const ColumnEditorState& e = ColumnEditor;
    if (!(e.CurrentMemberKind == 3 || (e.CurrentMemberKind == 2 && e.PanelRecordNumber > 0))) return;
    Busy = true;
    RebarScreenState& s = RebarScreen;
    const std::int32_t cell = GridCellAt(x, y);
    // Grid cells go first; a cell that TakeGridCell turns down still falls through to the item
    // test at the same point.
    if (cell >= 1 && TakeGridCell(cell)) {
        s.HotItem = 0;
        s.HotCell = cell;
        ColumnEditorClick();
    } else if (const std::int32_t item = RebarItemAt(x, y); item >= 1) {
        s.HotItem = item;
        s.HotCell = 0;
        // Items up to PanelItemCount select a group and open its assignment; higher ones are
        // handled as editor clicks. With a count of 20, item 20 selects and item 21 clicks.
        if (item > s.PanelItemCount) {
            ColumnEditorClick();
        } else {
            s.SelectedGroupItem = item;
            AssignColumnBars();
        }
    }
    Busy = false;
}

}  // namespace virmon
