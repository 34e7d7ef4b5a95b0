// The raft screen on tool2: six boxes of the X and Y bar lines with the
// neighbour panels' bars and the spacing panel of the picked group.

#include "common/helpers/lang_text.h"
#include "platform/rt/strings.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/foundation_screen.h"
#include "virmon/rebar_edit/raft_edit.h"
#include "virmon/rebar_options/edit_window.h"

namespace virmon {

namespace {
// Both the window placement and the position of the choice panel follow this test, so they change
// together; a width of 790 is narrow, 791 is not.
bool Narrow() { return MainState.ScreenWidthPx < 791; }
}  // namespace

void ModifyRaft(std::int32_t member) {
    MainState.CurrentMemberNumber = member;
    RebarScreen.RebarItemCount = 0;
    ReadRaftEdit(member);
    if (Narrow()) OpenFoundationScreen("", 380, 290, 460, 290);
    else OpenFoundationScreen("", 550, 220, 650, 220);
    EditWindow().SetCaption(RaftEdit.Name + common::LangText(" RADYE DONATISI DEGISTIRILMESI", " MODIFY SLAB REBAR"));
    RebarScreen.SelectedGroupItem = 4;
    // The labels go first because they set PanelItemCount, which the menu drawing returns to.
    WriteRaftLabels();
    AssignRaftBars();
}

void WriteRaftLabels() {
    RebarScreenState& r = RebarScreen;
    const RaftEditState& s = RaftEdit;
    r.RebarItemCount = 0;
    ComputeRaftAreas();
    const auto& a = s.Areas;
    const auto& nb = s.Neighbours;
    struct Box {
        const char *tr, *en;
        double x, y;
        int first, lines;
        double provided;
        float required;
    };
    // Bent bars count in the span and at both supports, and a support also adds its neighbour's
    // area: additional 3.0, bent 2.0 and neighbour 1.5 give 6.5 cm²/m.
    const Box boxes[6] = {
        {"X SOL ALT DONATI", "X LFT BOT. REBAR", 3, 3, 1, 3, a[XLeftAdd] + a[XBent] + nb[0].Area, s.ReqXLeft},
        {"X ACIKLIK DONATISI", "Xdir SPAN REBAR   ", 185, 3, 4, 2, a[XBent] + a[XStraight], s.ReqXSpan},
        {"X SAG ALT DONATI", "X RGT BOT. REBAR", 367, 3, 6, 3, a[XRightAdd] + a[XBent] + nb[1].Area, s.ReqXRight},
        {"Y SOL ALT DONATI", "Y LFT BOT. REBAR", 3, 150, 9, 3, a[YLeftAdd] + a[YBent] + nb[2].Area, s.ReqYLeft},
        {"Y ACIKLIK DONATISI", "Y dir SPAN   REBAR", 185, 150, 12, 2, a[YBent] + a[YStraight], s.ReqYSpan},
        {"Y SAG ALT DONATI", "Y RGT BOT. REBAR", 367, 150, 14, 3, a[YRightAdd] + a[YBent] + nb[3].Area, s.ReqYRight},
    };
    for (const Box& b : boxes) {
        for (int i = 0; i < b.lines; ++i) r.RebarItemList[r.RebarItemCount + 1 + i].Text = RaftLineText(b.first + i);
        WriteRebarLabels(EditWindowScreen(), common::LangText(b.tr, b.en), b.x, b.y, b.lines, b.provided, b.required);
    }
    r.PanelItemCount = r.RebarItemCount;
}

void AssignRaftBars() {
    RaftEdit.Menu = RaftMenu(RebarScreen.SelectedGroupItem);
    MenuToScreen(RaftEdit.Menu);
    RebarScreen.MinDiameter = 0;
    DrawRaftMenu();
}

void DrawRaftMenu() {
    RebarScreenState& r = RebarScreen;
    EditorMenu m = RaftEdit.Menu;
    // Only the local copy takes the screen's diameter and count; RaftEdit.Menu stays as RaftMenu
    // built it.
    m.Diameter = r.ChoiceDiameters[2];
    m.Count = r.ChoiceCounts[2];
    ChoicesToScreen(SpacingChoices(m));
    // Going back to the label count keeps repeated draws from piling up items behind the labels.
    r.RebarItemCount = r.PanelItemCount;
    if (Narrow()) DrawRebarScreen(EditWindowScreen(), r.ChoiceTitle, 3, 310);
    else DrawRebarScreen(EditWindowScreen(), r.ChoiceTitle, 550, 3);
}

void RaftEditorClick() {
    RebarScreen.ChoiceNote.clear();
    EditorChoices c = ChoicesFromScreen();
    // On a neighbour line nothing changes, so the result is not needed and the redraw runs either
    // way.
    ApplyRaftChoice(RebarScreen.SelectedGroupItem, ClickedCell(), c);
    ChoicesToScreen(c);
    WriteRaftLabels();
    AssignRaftBars();
}

std::int32_t SaveRaftEdit() {
    std::int16_t cancel = 0;
    // The lambda fills cancel by reference, and it is read only once SaveWithMessage has returned
    // true; a false return counts as refused.
    return SaveWithMessage([&] { SaveRaftBars(cancel); }) ? cancel : 1;
}

}  // namespace virmon
