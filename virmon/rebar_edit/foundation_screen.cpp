/*
 * Carries a panel's data between the editors' own structures and the shared state RebarScreen, and
 * draws on the tool2 surface. An editor opens the screen, passes its menu with MenuToScreen and
 * the stepped choices with ChoicesToScreen, and after a click reads them back with
 * ChoicesFromScreen and the cell with ClickedCell. The printing calls do nothing while the edit
 * window has no surface.
 */
#include "virmon/rebar_edit/foundation_screen.h"

#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/picture.h"
#include "platform/rt/errors.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_options/edit_window.h"

namespace virmon {

void OpenFoundationScreen(std::string_view caption, int applyX, int applyY, int discardX, int discardY) {
    RebarScreen.GroupBoxExtra = 0;
    ClearEditWindow(caption);
    RebarEditWindow& w = EditWindow();
    w.Command[0].Move(gui::PixelsToTwips(applyX), gui::PixelsToTwips(applyY));
    w.Command[1].Move(gui::PixelsToTwips(discardX), gui::PixelsToTwips(discardY));
}

void MenuToScreen(const EditorMenu& menu) {
    RebarScreenState& s = RebarScreen;
    s.RebarItemCount = s.PanelItemCount;
    s.ChoiceNote.clear();
    s.ChoiceTitle = menu.Title;
    s.ChoiceNeed = menu.Required;
    // Index 2 is the current choice; indexes 1 and 3 keep their former values until
    // ChoicesToScreen fills them.
    s.ChoiceDiameters[2] = menu.Diameter;
    s.ChoiceCounts[2] = menu.Count;
    s.MinBarCount = menu.MinCount;
    s.MinDiameter = menu.MinDiameter;
    s.ChoiceSpacing = menu.MidSpacing;
    s.ChoiceEndSpacing = menu.DenseSpacing;
    s.ChoiceMode = menu.AreaMode;
    s.MaxChoiceSpacing = menu.MaxSpacing;
}

void ChoicesToScreen(const EditorChoices& c) {
    RebarScreenState& s = RebarScreen;
    for (int i = 1; i <= 3; ++i) {
        s.ChoiceDiameters[i] = c.Diameters[i];
        s.ChoiceCounts[i] = c.Counts[i];
    }
    s.ChoiceAreas[2] = c.Area;
}

EditorChoices ChoicesFromScreen() {
    const RebarScreenState& s = RebarScreen;
    EditorChoices c;
    for (int i = 1; i <= 3; ++i) {
        c.Diameters[i] = s.ChoiceDiameters[i];
        c.Counts[i] = s.ChoiceCounts[i];
    }
    c.Area = s.ChoiceAreas[2];
    return c;
}

// Items numbered past PanelItemCount are the panel's cells: with 12 panel items, HotItem 14 is
// cell 2. A click on neither a cell nor a grid item gives -1, which PickOfCell treats as the
// current choice.
int ClickedCell() {
    const RebarScreenState& s = RebarScreen;
    if (s.HotItem == 0 && s.HotCell > 0) return 0;
    return s.HotItem > s.PanelItemCount ? s.HotItem - s.PanelItemCount : -1;
}

void PrintOnEditWindow(std::string_view text, double x, double y, gui::Color colour) {
    gui::Picture* p = EditWindowScreen().Surface;
    if (!p) return;
    p->SetFontName("Courier ZOV");
    p->SetFontSize(MainState.PixelScale == 1.0f ? 10 : 8);
    p->SetFontBold(true);
    p->SetFontTransparent(true);
    p->SetForeColor(colour);
    p->SetCurrentX(x);
    p->SetCurrentY(y);
    p->Print(text);
}

void ClearEditWindowStrip(double left, double top, double right, double bottom) {
    gui::Picture* p = EditWindowScreen().Surface;
    if (!p) return;
    p->Line(left, top, right, bottom, gui::vbButtonFace, gui::BoxMode::Filled);
}

// Only rt::VbError becomes a message; another exception passes on to the caller.
bool SaveWithMessage(const std::function<void()>& save) {
    try {
        save();
        return true;
    } catch (const rt::VbError& e) {
        gui::MsgBox(e.what());
        return false;
    }
}

}  // namespace virmon
