// The continuous-footing screen on tool2: seven boxes of seventeen bar
// lines, the neighbours' bent bars, the bent bars' share of the shear, the
// least spacing of the longitudinal bars and the stirrups' shear check.

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "platform/gui/colors.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/continuous_footing_edit.h"
#include "virmon/rebar_edit/foundation_screen.h"
#include "virmon/rebar_options/edit_window.h"

namespace virmon {

namespace {

// Shows the span held in ContinuousFootingEdit through the shared RebarScreen state and feeds
// clicks back into it. Opening reads the span, sets up the screen, then runs the label pass and
// the menu pass; a click changes the working copy and runs the same two passes again. The label
// pass has to come first, because it computes the derived values and stores the item count the
// menu pass draws with. SaveContinuousFootingEdit hands the copy to the save routine and turns the
// outcome into one code.
bool Wide() { return MainState.ScreenWidthPx > 790; }

constexpr gui::Color LineBlue = gui::RGB(0, 0, 128);

void WriteScreenTexts() {
    const ContinuousFootingEditState& s = ContinuousFootingEdit;
    using common::FieldNum;
    using common::FormatNum;
    using common::LangText;
    if (s.LeftBent.Count > 0 && s.LeftBent.Diameter > 0)
        PrintOnEditWindow(LangText("Komsu Pilye", "Side bent bar") + rt::Str(s.LeftBent.Count) + "ø" + rt::Str(s.LeftBent.Diameter), 20,
                          245, LineBlue);
    if (s.RightBent.Count > 0 && s.RightBent.Diameter > 0)
        PrintOnEditWindow(LangText("Komsu Pilye", "Side bent bar") + rt::Str(s.RightBent.Count) + "ø" +
                              rt::Str(s.RightBent.Diameter),
                          384, 245, LineBlue);
    PrintOnEditWindow(LangText("Pilye   Fk=", "Bend    Fk=") + FieldNum(s.Vb, 6, 2), 200, 189, LineBlue);
    PrintOnEditWindow(LangText("min. duz ve mon.", "min strt and mon."), 200, 222, LineBlue);
    PrintOnEditWindow(LangText("donati araligi:", "rebar spacing :") +
                          rt::Str(static_cast<float>(FoundationEditRules.MaxLongitudinalSpacing)) + " cm",
                      190, 232, LineBlue);
    // Both shear lines, at y 246 and 262, change with the bars, so their strip is emptied first
    // and a shorter new text leaves no old digits behind.
    ClearEditWindowStrip(190, 245, 360, 280);
    const StirrupShearCheck c = ContinuousFootingShearCheck();
    const gui::Color ok = gui::RGB(3, 97, 141);
    PrintOnEditWindow("0.3×fctd×bw/fywd=" + FormatNum(c.Minimum, "##0.##"), 190, 246, ok);
    // The sign allows 0.01 for rounding: 10.00 provided against a minimum of 10.005 still prints
    // ">". The closing mark and the colour follow Satisfied instead.
    PrintOnEditWindow("Asw/s=" + FormatNum(c.Provided, "##0.##") + (c.Provided + 0.01 > c.Minimum ? ">" : "<") +
                          FormatNum(c.Minimum, "##0.##") + (c.Satisfied ? "ò" : "ñ"),
                      190, 262, c.Satisfied ? ok : gui::RGB(64, 64, 255));
}

}  // namespace

void ModifyContinuousFooting(std::int32_t member) {
    MainState.CurrentMemberNumber = member;
    RebarScreen.ChoiceMode = 0;
    ReadContinuousFootingEdit(member);
    const std::string caption = common::LangText(" MUTEMADI TEMELI DONATI DEGISTIRILMESI", " MODIFY COUNTINUOUS FOOTING REBAR") +
                                rt::RTrim(ContinuousFootingEdit.Name);
    if (Wide()) OpenFoundationScreen(caption, 570, 105, 680, 105);
    else OpenFoundationScreen(caption, 380, 190, 460, 190);
    // The menu pass builds its menu from the selected line, so a line has to be chosen before it
    // runs.
    RebarScreen.SelectedGroupItem = 1;
    WriteContinuousFootingLabels();
    AssignContinuousFootingBars();
}

void WriteContinuousFootingLabels() {
    RebarScreenState& r = RebarScreen;
    const ContinuousFootingEditState& s = ContinuousFootingEdit;
    r.RebarItemCount = 0;
    // The boxes below copy the areas by value, so these must be up to date before the array is
    // built.
    ComputeContinuousFootingValues();
    struct Box {
        const char *tr, *en;
        double x, y;
        int first, lines;
        double provided;
        double required;
    };
    // Bent bars count at the bottom of both supports and again in the span, straight bars in the
    // span and at both support tops. With montage 4, bent 3, additional 2 and the left neighbour's
    // bent bars 3 cm², the left bottom box shows 12 cm² provided.
    const Box boxes[7] = {
        {"SOL ALT DONATI", "LEFT BOT.REBAR", 3, 140, 1, 3,
         s.MontageArea + s.BentArea + s.LeftBottomAddArea + s.LeftBentArea, s.ReqLeftBottom},
        {"SOL UST DONATI", "LEFT TOP REBAR", 3, 3, 4, 2, s.LeftTopAddArea + s.StraightArea, s.ReqLeftTop},
        {"ACIKLIK DONATISI", "SPAN REBAR", 185, 3, 6, 2, s.BentArea + s.StraightArea, s.ReqSpan},
        {"SAG ALT DONATI", "RGHT BOT REBAR", 367, 140, 8, 3,
         s.BentArea + s.MontageArea + s.RightBottomAddArea + s.RightBentArea, s.ReqRightBottom},
        {"SAG UST DONATI", "RGHT TOP REBAR", 367, 3, 11, 2, s.RightTopAddArea + s.StraightArea, s.ReqRightTop},
        {"ETRIYE DONATISI", "STIRRUPS ", 185, 140, 13, 1, s.Fk + s.Vb, s.ReqStirrup},
        // Three lines passed: the frame adds the footing line to this box.
        {"GOVDE/HATIL", "WEB/TIE", 567, 140, 14, 3, s.WebArea, s.ReqWeb},
    };
    for (const Box& b : boxes) {
        const int texts = b.first == 14 ? 4 : b.lines;
        for (int i = 0; i < texts; ++i) r.RebarItemList[r.RebarItemCount + 1 + i].Text = ContinuousFootingLineText(b.first + i);
        WriteRebarLabels(EditWindowScreen(), common::LangText(b.tr, b.en), b.x, b.y, b.lines, b.provided, b.required);
    }
    // Kept because RebarItemCount is shared; DrawContinuousFootingMenu puts this value back before
    // it draws.
    r.PanelItemCount = r.RebarItemCount;
    WriteScreenTexts();
}

void AssignContinuousFootingBars() {
    ContinuousFootingEdit.Menu = ContinuousFootingMenu(RebarScreen.SelectedGroupItem);
    MenuToScreen(ContinuousFootingEdit.Menu);
    DrawContinuousFootingMenu();
}

void DrawContinuousFootingMenu() {
    RebarScreenState& r = RebarScreen;
    // A copy, so the current diameter and count from slot 2 of the screen shape the choices
    // without altering the stored menu.
    EditorMenu m = ContinuousFootingEdit.Menu;
    m.Diameter = r.ChoiceDiameters[2];
    m.Count = r.ChoiceCounts[2];
    ChoicesToScreen(ContinuousFootingChoices(m, r.SelectedGroupItem));
    r.RebarItemCount = r.PanelItemCount;
    if (Wide()) DrawRebarScreen(EditWindowScreen(), r.ChoiceTitle, 550, 3);
    else DrawRebarScreen(EditWindowScreen(), r.ChoiceTitle, 3, 310);
}

void ContinuousFootingEditorClick() {
    // Cleared ahead of the apply, so a note from an earlier click goes while one set during this
    // click survives.
    RebarScreen.ChoiceNote.clear();
    EditorChoices c = ChoicesFromScreen();
    ApplyContinuousFootingChoice(RebarScreen.SelectedGroupItem, ClickedCell(), c);
    ChoicesToScreen(c);
    WriteContinuousFootingLabels();
    AssignContinuousFootingBars();
}

std::int32_t SaveContinuousFootingEdit() {
    std::int32_t cancel = 0;
    // The condition runs the save before cancel is read, so a refusal inside it comes through; a
    // save that SaveWithMessage reports as failed gives 1 whatever cancel holds.
    return SaveWithMessage([&] { SaveContinuousFootingBars(cancel); }) ? cancel : 1;
}

}  // namespace virmon
