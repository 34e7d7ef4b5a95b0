// The single-footing screen on tool2: four boxes of one bar line each and
// the panel of the picked layer.

#include <string>

#include "common/helpers/lang_text.h"
#include "platform/gui/picture.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/foundation_screen.h"
#include "virmon/rebar_edit/single_footing_edit.h"
#include "virmon/rebar_options/edit_window.h"

namespace virmon {

namespace {
// The table's name as its five characters, blanks and all.
std::string FixedLengthName(const std::string& name) { return (name + "     ").substr(0, 5); }
}  // namespace

// The member number is set first because SaveSingleFootingBars writes to it. The labels come
// before the panel, since drawing the panel starts from the item count that the labels leave in
// PanelItemCount.
void ModifySingleFooting(std::int32_t member) {
    MainState.CurrentMemberNumber = member;
    ReadSingleFootingEdit(member);
    OpenFoundationScreen(FixedLengthName(SingleFootingEdit.Name) +
                             common::LangText(" TEKIL TEMELI DONATI DEGISTIRILMESI", " MODIFY SINGLE FOOTING REBAR"),
                         590, 10, 590, 50);
    RebarScreen.SelectedGroupItem = 1;
    WriteSingleFootingLabels();
    AssignFootingBars();
}

void WriteSingleFootingLabels() {
    RebarScreenState& r = RebarScreen;
    const SingleFootingEditState& s = SingleFootingEdit;
    r.RebarItemCount = 0;
    ComputeSingleFootingAreas();
    struct Box {
        const char *tr, *en;
        double x, y;
    };
    static const Box boxes[5] = {{"", "", 0, 0},
                                 {"X yonu alt DONATISI", "X dir. bottom REBAR", 3, 3},
                                 {"Y yonu alt DONATISI", "Y dir. bottom REBAR", 185, 3},
                                 {"X yonu ust DONATISI", "X dir. top REBAR", 3, 90},
                                 {"Y yonu ust DONATISI", "Y dir. top REBAR", 185, 90}};
    for (int k = 1; k <= 4; ++k) {
        // The text goes into the slot after the current count before the box is drawn. The loop
        // relies on WriteRebarLabels to move the count on, so the next layer gets the next slot.
        r.RebarItemList[r.RebarItemCount + 1].Text = SingleFootingLineText(k);
        WriteRebarLabels(EditWindowScreen(), common::LangText(boxes[k].tr, boxes[k].en), boxes[k].x, boxes[k].y, 1,
                         s.Areas[k], s.Required[k]);
    }
    // Remembers how many items are label lines, so the panel can be redrawn without piling up old
    // cells.
    r.PanelItemCount = r.RebarItemCount;
}

void AssignFootingBars() {
    SingleFootingEdit.Menu = SingleFootingMenu(RebarScreen.SelectedGroupItem);
    MenuToScreen(SingleFootingEdit.Menu);
    DrawSingleFootingMenu();
}

void DrawSingleFootingMenu() {
    RebarScreenState& r = RebarScreen;
    // Works on a copy: the middle choice on the screen replaces the diameter and count, while
    // title, requirement and minimums stay those of the picked layer.
    EditorMenu m = SingleFootingEdit.Menu;
    m.Diameter = r.ChoiceDiameters[2];
    m.Count = r.ChoiceCounts[2];
    ChoicesToScreen(CountChoices(m));
    // Drops the cells of an earlier panel before new ones are added.
    r.RebarItemCount = r.PanelItemCount;
    r.ChoiceMode = 0;
    DrawRebarScreen(EditWindowScreen(), r.ChoiceTitle, 367, 3);
    // Fills the strip with the colour of the pixel just outside its upper left corner, wiping what
    // was drawn there.
    if (gui::Picture* p = EditWindowScreen().Surface) p->Line(366, 130, 567, 150, p->Point(365, 129), gui::BoxMode::Filled);
}

// The choice must be applied before the labels are rewritten, because they recompute the areas,
// and the panel comes last because it reads the changed layer.
void FootingEditorClick() {
    EditorChoices c = ChoicesFromScreen();
    ApplySingleFootingChoice(RebarScreen.SelectedGroupItem, ClickedCell(), c);
    ChoicesToScreen(c);
    WriteSingleFootingLabels();
    AssignFootingBars();
}

std::int32_t SaveFootingEdit() {
    std::int16_t cancel = 0;
    // A save that SaveWithMessage reports as failed also counts as refused, whatever `cancel`
    // holds.
    return SaveWithMessage([&] { SaveSingleFootingBars(cancel); }) ? cancel : 1;
}

}  // namespace virmon
