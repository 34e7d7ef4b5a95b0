/*
 * Runs a single reusable entry box whose meaning is set by MainState.BilgiMode. ShowNameBox and
 * AskRebarIncrementPercent set the mode before showing the box, because Form_Load and the event
 * handlers read it. Ok passes the text to the reader for that mode and unloads the box only when
 * the entry was accepted. In mode 4 the timer compares the clock with EditTime and unloads the box
 * when typing has stopped for too long.
 */
#include "virmon/pickers/name_box.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "platform/gui/application.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/clock.h"
#include "platform/rt/codepage.h"
#include "platform/rt/numtext.h"
#include "virmon/commands/command_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/result_sheet_services.h"

using namespace model;

namespace virmon {

namespace {

// Made on first use; destroyed by the main window's end, never by the
// program's exit (the window system is gone by then).
NameBox* Box = nullptr;

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values, which bytes above 127 become where char is signed.
std::string Upper(std::string_view text) {
    std::string s(text);
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The index of the entry of `kind` whose member number is `number`, 0 none.
int32_t FindInTable(int32_t kind, int32_t number) {
    switch (kind) {
        case 1:
            // Bounded by both the count and the table's upper bound, so a count larger than the
            // table cannot read past its end. With duplicate numbers the first entry wins.
            for (int32_t i = 1; i <= Model.FloorCount && i <= Model.FloorTable.UBound(); ++i)
                if (Model.FloorTable[i].Number == number) return i;
            break;
        case 2:
            for (int32_t i = 1; i <= Model.BeamTotal && i <= Model.BeamTable.UBound(); ++i)
                if (Model.BeamTable[i].Number == number) return i;
            break;
        case 3:
            for (int32_t i = 1; i <= Model.ColumnTotal && i <= Model.ColumnTable.UBound(); ++i)
                if (Model.ColumnTable[i].Number == number) return i;
            break;
        default: break;
    }
    return 0;
}

}  // namespace

// With K as the beam letter, "K105" selects kind 2, drops the letter and searches the beams for
// 105. A plain "105" keeps the current kind. The not-found text is set up front and cleared only
// on a hit.
int32_t FindMemberByName(std::string_view entry, std::string& status) {
    status = common::LangText("ELEMAN BULUNAMADI", "MEMBER NOT FOUND ");
    if (entry.empty()) return 0;
    const int32_t previousKind = MainState.CurrentMemberKind;
    int32_t kind = previousKind;
    const std::string first = Upper(entry.substr(0, 1));
    if (first == common::ElementLetter("D")) kind = 1;
    else if (first == common::ElementLetter("K")) kind = 2;
    else if (first == common::ElementLetter("S")) kind = 3;
    std::string_view rest = entry;
    // Codes above 64 begin at the letter A, so a leading letter is dropped even if it names no
    // kind, while digits (48 to 57) stay. The unsigned cast makes bytes above 127 count as letters
    // too.
    if (static_cast<unsigned char>(entry[0]) > 64) rest.remove_prefix(1);
    const int32_t number = static_cast<int32_t>(rt::Val(rest));
    int32_t result = 0;
    if (kind >= 1 && kind <= 3) {
        const int32_t index = FindInTable(kind, number);
        // A miss returns before the current member or any window has been changed.
        if (index == 0) return 0;
        // Stores the table index, not the typed number: if member 105 is at index 12, the result
        // functions below receive 12.
        MainState.CurrentMemberNumber = index;
        MainState.CurrentMemberKind = kind;
        result = 1;
        status.clear();
    }
    for (ToolWindowId id : {ToolWindowId::Tool1, ToolWindowId::Tool2, ToolWindowId::Tool3}) UnloadToolWindow(id);
    if (ZovMain* w = MainWindow()) {
        // Goes by the previous kind, because the panels to hide belong to the member shown until
        // now.
        switch (previousKind) {
            case 1:
                w->Frame[4].SetVisible(false);
                w->EKR[1].SetVisible(false);
                break;
            case 2:
                w->Frame[5].SetVisible(false);
                if (ToolWindows.Force > 0) UnloadToolWindow(ToolWindowId::Force);
                break;
            case 3:
                w->Frame[6].SetVisible(false);
                if (ToolWindows.Kold != 0) UnloadToolWindow(ToolWindowId::Kold);
                break;
            default: break;
        }
    }
    int32_t& m = MainState.CurrentMemberNumber;
    switch (MainState.CurrentMemberKind) {
        case 1: ShowSlabResults(m, 0); break;
        case 2: BeamResults(m, 0); break;
        case 3: ColumnResults(m, 0); break;
        default: break;
    }
    return result;
}

// Both outputs are zeroed first, so a false return never leaves old values behind. "12y" becomes
// "12Y" and gives family 2, number 12; an entry with both letters counts as X.
bool ReadAxisEntry(std::string_view entry, int32_t& family, int32_t& number) {
    family = 0;
    number = 0;
    if (entry.empty()) return false;
    const std::string upper = Upper(entry);
    if (upper.find('X') != std::string::npos) family = 1;
    else if (upper.find('Y') != std::string::npos) family = 2;
    else return false;
    // The number at the start of the text: "X3" reads 0, which the frame
    // diagram is asked for as it is.
    number = static_cast<int32_t>(common::ValDot(upper));
    return true;
}

// Halves go to the even neighbour in the default rounding mode: 12.5 gives 12 and 13.5 gives 14.
// The limits are applied before the cast, so a huge entry cannot overflow the integer.
int32_t ReadPercentEntry(std::string_view entry) {
    const double v = std::nearbyint(rt::Val(entry));
    if (v > 100) return 100;
    if (v < 0) return 0;
    return static_cast<int32_t>(v);
}

NameBox::NameBox()
    : ZovForm1(*this), Text1(*this), StatusBar1(*this), ProgBar1(*this), Label1(*this), Timer1(*this) {
    SetName("BILGI");
    SetBorderStyle(gui::vbFixedDialog);
    SetControlBox(false);
    SetShowInTaskbar(false);
    SetScaleMode(gui::vbPixels);
    // The client area: 5790 x 1320 twips, 386 x 88 pixels.
    SetClientSize(5790, 1320);
    ZovForm1.InitProperties();
    ZovForm1.SetButtonOk(true);
    ZovForm1.OnClick = [this] { Ok(); };
    ZovForm1.Move(0, 0, 386, 29);
    Text1.Move(8, 35, 292, 22);
    Text1.SetFontName("Arial");
    Text1.SetFontSize(9);
    Text1.SetFontBold(true);
    Text1.SetForeColor(gui::RGB(0, 0, 128));
    StatusBar1.SetAlign(gui::vbAlignBottom);
    StatusBar1.SetStyle(gui::sbrSimple);
    // Enter confirms only a member name; in the other modes the key does nothing here.
    Text1.OnKeyDown = [this](int& key, int&) {
        if (key == 13 && MainState.BilgiMode == 1) Ok();
    };
    // Each edit restarts the ten seconds, so the box does not close while someone is typing.
    Text1.OnChange = [this] { EditTime = rt::Timer(); };
    ProgBar1.Move(8, 60, 370, 6);
    ProgBar1.SetColorNo(1);
    ProgBar1.SetThinTyp(1);
    ProgBar1.SetVisible(false);
    Label1.Move(304, 38, 12, 18);
    Label1.SetCaption("%");
    Label1.SetVisible(false);
    Timer1.SetInterval(1000);
    Timer1.OnTimer = [this] { CountdownTick(); };
}

NameBox::~NameBox() = default;

// False leaves the box open for another try. In mode 1 the status text is shown before that
// return, so the user sees why.
bool NameBox::Ok() {
    const std::string entry = Text1.Text();
    switch (MainState.BilgiMode) {
        case 1: {
            std::string status;
            const int32_t found = FindMemberByName(entry, status);
            StatusBar1.SetSimpleText(status);
            if (found != 1) return false;
            break;
        }
        case 2: {
            int32_t family = 0, number = 0;
            // An entry naming no family leaves the box as it is.
            if (!ReadAxisEntry(entry, family, number)) return false;
            // The panel is written only when the bar has at least six of them.
            if (ZovMain* w = MainWindow(); w && w->StatusBar1.PanelCount() >= 6)
                w->StatusBar1.Panels(6).SetText(common::LangText("Esc: Menu end", "Esc: Menu end"));
            ShowFrameWindow(family, number, 0);
            break;
        }
        // Stored before the unload below, since AskRebarIncrementPercent reads it once the modal
        // box has closed.
        case 4: RebarIncrementPercent = ReadPercentEntry(entry); break;
        default: return false;
    }
    Unload();
    return true;
}

void NameBox::CountdownTick() {
    // The other modes have no time limit, so a tick must not close their box.
    if (MainState.BilgiMode != 4) return;
    const double elapsed = rt::Timer() - EditTime;
    // The bar takes a share from 0 to 1: 3 seconds since the last edit give 0.3.
    ProgBar1.SetValue(elapsed / 10);
    if (elapsed > 10) Unload();
}

void NameBox::Form_Load() {
    ZovForm1.Move(0, 0, ScaleWidth(), 29);
    const bool percent = MainState.BilgiMode == 4;
    ProgBar1.SetVisible(percent);
    Label1.SetVisible(percent);
    if (!percent) return;
    ProgBar1.SetValue(0);
    EditTime = rt::Timer();
}

// Enables the main window however the box was closed, by OK, by its close button or by the
// countdown.
void NameBox::Form_Unload(int&) {
    Timer1.SetEnabled(false);
    if (ZovMain* w = MainWindow()) w->SetEnabled(true);
}

void ShowNameBox(int32_t mode) {
    ZovMain* w = MainWindow();
    if (!Box) Box = new NameBox();
    NameBox& box = *Box;
    MainState.BilgiMode = mode;
    // Positions are in twips from the main window's corner, or from 0 when there is none.
    const double left = (w ? w->Left() : 0) + 1200;
    const double top = (w ? w->Top() : 0) + (mode == 1 ? 4000 : 1200);
    box.Move(left, top);
    box.ZovForm1.SetCaption(mode == 1 ? common::LangText("ELEMAN ISMINI GIRIN", "ENTER ELEMENT NAME ")
                                      : common::LangText("AKS ISMINI GIRIN", "ENTER AXIS NAME "));
    box.Text1.SetText("");
    box.StatusBar1.SetSimpleText("");
    box.Show(gui::vbModeless, w);
    // The box is modeless, so disabling the main window is what keeps input away from it;
    // Form_Unload undoes this.
    if (w) w->SetEnabled(false);
}

int32_t AskRebarIncrementPercent(const std::string& caption, const std::string& status, const std::string& proposed) {
    // A headless run has nobody at the box: it gets at once what the
    // countdown gives when nothing is typed (no increase), instead of
    // waiting the countdown out.
    if (gui::SnapshotRequested()) {
        std::fprintf(stderr, "headless run: the rebar increment box \"%s\" answered 0 without a window\n",
                     rt::ToUnicode(caption).c_str());
        return 0;
    }
    ZovMain* w = MainWindow();
    if (!Box) Box = new NameBox();
    NameBox& box = *Box;
    MainState.BilgiMode = 4;
    // The box is reused, so without this reset a closed or expired box would return the previous
    // answer.
    box.RebarIncrementPercent = 0;
    box.Move(1200, 1200);
    box.ZovForm1.SetCaption(caption);
    box.StatusBar1.SetSimpleText(status);
    box.Text1.SetText(proposed);
    // Loaded before it is shown, with the mode already set, so that the steps below act on a
    // loaded form.
    box.Load();
    box.ProgBar1.SetVisible(true);
    box.Label1.SetVisible(true);
    box.ProgBar1.SetValue(0);
    box.EditTime = rt::Timer();
    // Form_Unload switches the timer off, so each question has to switch it on again.
    box.Timer1.SetEnabled(true);
    box.Show(gui::vbModal, w);
    // Reading after the modal call works because unloading hides the box but does not destroy it.
    return box.RebarIncrementPercent;
}

void CloseNameBox() {
    delete Box;
    // Cleared so that a later request makes a new box instead of using the deleted one.
    Box = nullptr;
}

NameBox* OpenNameBox() { return Box && Box->Visible() ? Box : nullptr; }

}  // namespace virmon
