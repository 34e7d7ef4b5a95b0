// The tie-beam screen on tool2: four boxes of one bar line each and the
// panel of the picked group.

#include <string>

#include "common/helpers/lang_text.h"
#include "platform/gui/picture.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/foundation_screen.h"
#include "virmon/rebar_edit/tie_beam_edit.h"
#include "virmon/rebar_options/edit_window.h"

namespace virmon {

namespace {
// The table's name as its five characters, blanks and all.
std::string FixedLengthName(const std::string& name) { return (name + "     ").substr(0, 5); }
}  // namespace

// The edit state is read first because the title takes TieBeamEdit.Name from it. Group 1 is picked
// and the old message cleared before anything is drawn, then the labels come before the panel,
// since DrawTieBeamMenu goes back to the item count that WriteTieBeamLabels stores.
void ModifyTieBeam(std::int32_t member) {
    MainState.CurrentMemberNumber = member;
    ReadTieBeamEdit(member);
    OpenFoundationScreen(FixedLengthName(TieBeamEdit.Name) +
                             common::LangText(" BAG KIRISI DONATI DEGISTIRILMESI", " MODIFY TIE BEAM REINFORCEMENT"),
                         590, 10, 590, 50);
    RebarScreen.SelectedGroupItem = 1;
    TieBeamEdit.Message.clear();
    WriteTieBeamLabels();
    AssignTieBeamBars();
}

void WriteTieBeamLabels() {
    RebarScreenState& r = RebarScreen;
    const TieBeamEditState& s = TieBeamEdit;
    // The list is rebuilt from its first slot on every call, so repeated clicks don't pile up
    // items.
    r.RebarItemCount = 0;
    ComputeTieBeamValues();
    struct Box {
        const char *tr, *en;
        double x, y, provided;
        float required;
    };
    const Box boxes[4] = {{"Ust DONATISI", "Top REBAR", 3, 3, s.TopArea, s.RequiredTop},
                          {"Alt DONATISI", "Bot REBAR", 185, 3, s.BottomArea, s.RequiredBottom},
                          {"GOVDE DONATISI", "WEB REBAR", 3, 120, s.WebArea, s.RequiredWeb},
                          {"ETRIYE DONATISI", "STIRRUPS", 185, 120, s.Fk, s.RequiredStirrup}};
    for (int k = 1; k <= 4; ++k) {
        const Box& b = boxes[k - 1];
        r.RebarItemList[r.RebarItemCount + 1].Text = TieBeamLineText(k);
        WriteRebarLabels(EditWindowScreen(), common::LangText(b.tr, b.en), b.x, b.y, 1, b.provided, b.required);
    }
    // Remembers where the four box lines end. DrawTieBeamMenu resets the count to this value, so a
    // redrawn panel doesn't build on items of an earlier one.
    r.PanelItemCount = r.RebarItemCount;
}

void AssignTieBeamBars() {
    TieBeamEdit.Menu = TieBeamMenu(RebarScreen.SelectedGroupItem);
    MenuToScreen(TieBeamEdit.Menu);
    DrawTieBeamMenu();
}

void DrawTieBeamMenu() {
    RebarScreenState& r = RebarScreen;
    // Works on a copy: the diameter and count now in the second choice slot go into the count of
    // choices, while TieBeamEdit.Menu stays as AssignTieBeamBars set it.
    EditorMenu m = TieBeamEdit.Menu;
    m.Diameter = r.ChoiceDiameters[2];
    m.Count = r.ChoiceCounts[2];
    ChoicesToScreen(CountChoices(m));
    r.RebarItemCount = r.PanelItemCount;
    DrawRebarScreen(EditWindowScreen(), r.ChoiceTitle, 367, 3);
    ClearEditWindowStrip(367, 130, 567, 150);
    if (!TieBeamEdit.Message.empty()) PrintToolNote(*EditWindowScreen().Surface, TieBeamEdit.Message, 377, 132, 4);
}

void TieBeamEditorClick() {
    // Cleared before the choice is applied, so a note drawn afterwards belongs to this click.
    TieBeamEdit.Message.clear();
    EditorChoices c = ChoicesFromScreen();
    ApplyTieBeamChoice(RebarScreen.SelectedGroupItem, ClickedCell(), c);
    ChoicesToScreen(c);
    WriteTieBeamLabels();
    AssignTieBeamBars();
}

std::int32_t SaveTieBeamEdit() {
    std::int16_t cancel = 0;
    // A save that SaveWithMessage reports as failed counts as cancelled (1); otherwise the result
    // is what SaveTieBeamBars left in cancel, 0 if untouched.
    return SaveWithMessage([&] { SaveTieBeamBars(cancel); }) ? cancel : 1;
}

}  // namespace virmon
