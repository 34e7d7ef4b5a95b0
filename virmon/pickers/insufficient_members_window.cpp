/*
 * Shows the members that fail a check as a grid, follows the pointer over its cells and can start
 * a stiffness reduction of shear walls. The constructor lays out the controls once; Form_Load
 * refreshes what depends on settings and project, and Form_Unload gives the other windows back. A
 * pointer move turns its position into a list entry through InsufficientCellAt and keeps it in
 * Hover, and a press then acts on Hover, not on its own coordinates. Scrolling changes the list
 * offset that the hit test reads, so it also clears Hover.
 */
#include "virmon/pickers/insufficient_members_window.h"

#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/main_window_port.h"
#include "common/ui/form_captions.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/gui/colors.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/numtext.h"
#include "platform/rt/process.h"
#include "platform/rt/settings.h"
#include "platform/rt/strings.h"
#include "virmon/building/insufficient_list.h"
#include "virmon/fea/fea_window.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/commands/hand_over.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/pickers/insufficient_members.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"

using namespace model;

namespace virmon {

namespace {

SingleWindow<InsufficientMembersWindow> Window;

constexpr int WindowWidthPx = 526;   // 7890 twips
constexpr int WindowHeightPx = 465;  // 6975 twips
constexpr int GridTop = 30, GridWidth = 506, GridHeight = 346;
constexpr int LegendTop = GridTop + GridHeight + 6, LegendRow = 13;

// The legend: the shape, its colour, and the label that explains it.
struct LegendEntry {
    // Index into Label1, which differs from the row's position in the table: position 1 uses label
    // 2 and position 9 uses label 10. Index 4 does not occur because that label holds the retrofit
    // note.
    int label;
    gui::Color colour;
    const char* turkish;
    const char* english;
};

// Row k colours Shape1(k). The first five rows fill the left column of the legend, the last five
// the right one, so reordering rows moves them on screen and shifts TransferShape.
constexpr LegendEntry Legend[10] = {
    {0, 0x1040FF, "KESITI  YETERSIZ", "INCREASE SIZE   "},
    {2, 0xFF8080, "SUNEKLILIK  ALANI  YETERSIZ  ", "INSUFFICIENT DUCTILITY AREA. "},
    {1, 0x00DD00, "KOLON-KIRIS BIRLESIM KESMESI YETERSIZ  ", "COLUM-BEAM CONNECTION SHEAR CHECK NOT OK."},
    {3, 0x00FFFF, "KESME  GUVENLIGI  YETERSIZ  ", "SEISMIC SHEAR CHECK FAILURE "},
    {5, 0xFF80FF, "ZEMIN GERILMESI YETERSIZ", "ALLOWABLE BEARING PRESSURE FAILURE"},
    {6, 0xDDDD00, "ZIMBALAMA  YETERSIZ", "PUNCHING SHEAR FAILURE"},
    {9, 0xA0A0A0, "SEHIM  YETERSIZ", "DEFLECTION INCREASE"},
    {8, 0x80C0FF, "GUCLU KOLON YETERSIZ", "STRONG COLUMN FAILURE"},
    {7, 0x808000, "PERDE DEPREM YUKU TRANSFERI", "SWALL SEISMIC FORCE TRANSFER"},
    {10, 0xFF4040, "PLAK YUKSEKLIGI YETERSIZ", "SALB HEIGHT INCREASE"},
};

// The shear-wall transfer row of the legend (and its shape).
constexpr int TransferShape = 8, TransferLabel = 7;

// The codes before TBDY2018 have no shear-wall force transfer check.
constexpr int32_t FirstTransferCode = 6;

void SetMainButton9(bool pressed) {
    if (common::MainWindowPort* w = MainWindow()) w->SetButtonPressed(9, pressed);
}

// The 3D view and the finite-element window wait while the list is open.
void EnableViewWindows(bool enabled) {
    // View3D.Enabled is set even when no window pointer comes back, so the flag and the window are
    // handled separately.
    if (View3D.View3DOpened > 0) {
        View3D.Enabled = enabled;
        if (VIEW3D* v = View3DWindow()) v->SetEnabled(enabled);
    }
    if (ToolWindows.Fea3DShown > 0)
        if (Fea3D* f = FeaWindowIfMade()) f->SetEnabled(enabled);
}

}  // namespace

// Scans column by column, top to bottom, as the entries are numbered. With 22 rows and offset 0,
// the point (100, 20) lies in column 1 (90 to 168) and row 1 (10 to 25), which is entry 0 + 22 + 1
// = 23; with offset 44 the same point gives 67.
InsufficientCell InsufficientCellAt(float x, float y, int32_t offset, int32_t count) {
    for (int i = 0; i < InsufficientGridColumns; ++i) {
        for (int j = 1; j <= InsufficientGridRows; ++j) {
            // Computed in 64 bits so that a large offset cannot overflow the sum.
            const int64_t entry = int64_t(offset) + i * InsufficientGridRows + j;
            // Entries only rise along the scan, so the first one past the count means that no
            // later cell is filled either.
            if (entry > count) return {};
            // Strict comparisons leave the borders out: y = 25 separates rows 1 and 2 and belongs
            // to neither. An offset below zero can yield an entry under 1, which counts as no
            // cell.
            if (x > 80 * i + 10 && x < 80 * i + 88 && y > 15 * j - 5 && y < 15 * j + 10)
                return entry >= 1 ? InsufficientCell{i, j, static_cast<int32_t>(entry)} : InsufficientCell{};
        }
    }
    return {};
}

// Captions hold the Turkish text and tags the English one; no language is chosen here, since
// TranslateFormCaptions runs at each load.
InsufficientMembersWindow::InsufficientMembersWindow()
    : ZovForm1(*this), PCR(*this), Vscroll1(*this), Check1(*this), Command1(*this), Frame1(*this),
      Shape1(this, "Shape1"), Label1(this, "Label1") {
    SetUpSmallWindow(*this, "GERKONT", WindowWidthPx, WindowHeightPx);
    SetControlBox(false);
    SetShowInTaskbar(false);
    ZovForm1.InitProperties();
    ZovForm1.SetCaption("YETERSIZ    ELEMAN    LISTESI");
    ZovForm1.SetTag("INSUFFICIENT MEMBER LIST     ");

    PCR.Move(0, GridTop, GridWidth, GridHeight);
    PCR.SetBorderStyle(0);
    // The hit test and the cell frames calculate in pixels, so the picture has to report and draw
    // in pixels too.
    PCR.SetScaleMode(gui::vbPixels);
    PCR.SetAutoRedraw(true);
    PCR.SetBackColor(gui::vbButtonFace);
    PCR.OnMouseMove = [this](int&, int&, float& x, float& y) { GridMouseMove(x, y); };
    PCR.OnMouseDown = [this](int& button, int&, float& x, float& y) { GridMouseDown(button, x, y); };
    PCR.OnMouseUp = [this](int& button, int&, float&, float&) { GridMouseUp(button); };

    Vscroll1.InitProperties();
    Vscroll1.Move(GridWidth + 1, GridTop, 16, GridHeight);
    Vscroll1.SetMin(0);
    Vscroll1.SetMax(32767);
    Vscroll1.SetLargeValue(100);
    Vscroll1.OnScroll = [this] { ScrollChanged(); };

    Frame1.Move(4, LegendTop - 4, WindowWidthPx - 8, 2);
    // Eleven labels for ten legend rows: the extra one is the note at index 4. They are set up
    // before the next loop, which looks them up by the table's label index.
    for (int k = 0; k <= 10; ++k) {
        gui::Label& l = Label1.At(k, *this);
        l.SetFontName("Arial");
        l.SetFontSize(7);
        l.SetBackStyle(0);
    }
    for (int k = 0; k < 10; ++k) {
        const LegendEntry& e = Legend[k];
        // Five rows per column: k = 7 gives x = 270 and row 2, so y = 382 + 13 * 2 = 408.
        const int x = k < 5 ? 6 : 270, y = LegendTop + LegendRow * (k % 5);
        gui::Shape& s = Shape1.At(k, *this);
        s.Move(x, y + 2, 10, 8);
        s.SetFillStyle(0);
        s.SetFillColor(e.colour);
        gui::Label& l = Label1[e.label];
        l.Move(x + 14, y, k < 5 ? 248 : 238, LegendRow);
        l.SetCaption(e.turkish);
        l.SetTag(e.english);
    }
    // Clicking the legend text does the same as Command1, so it needs the same condition that
    // makes the button visible.
    Label1[TransferLabel].OnClick = [this] {
        if (ReducibleWalls > 0) ReduceWallStiffness();
    };
    gui::Label& note = Label1[4];
    note.Move(6, LegendTop + 5 * LegendRow + 20, WindowWidthPx - 12, 15);
    note.SetForeColor(gui::RGB(128, 0, 0));
    note.SetFontBold(true);
    note.SetCaption("GUCLENDIRME PROJESI :  MEVCUT KOLON DONATILARINA GORE KONTROL EDILMISTIR.");
    note.SetTag("RETROFIT PROJECT  :  CHECKED WITH EXISTING COLUMN REINFORCEMENT.         ");
    note.SetVisible(false);

    Check1.Move(6, LegendTop + 5 * LegendRow + 2, 90, 16);
    Check1.SetCaption("Auto Zoom");
    Check1.SetFontSize(7);
    Check1.OnClick = [this] { AutoZoomClick(); };
    Command1.Move(270, LegendTop + 5 * LegendRow + 1, 250, 18);
    Command1.SetFontSize(7);
    Command1.SetVisible(false);
    Command1.OnClick = [this] { ReduceWallStiffness(); };
}

// The accessors below read the pointer held in Window, so the holder has to be told when the
// window goes away.
InsufficientMembersWindow::~InsufficientMembersWindow() { Window.Forget(this); }

// Runs at each load of a window that may be reused, so everything that can differ between two
// openings is set again here.
void InsufficientMembersWindow::Form_Load() {
    ZovForm1.Move(0, 0, ScaleWidth(), 29);
    // Setting the value can raise the check box's click event; loading_ keeps AutoZoomClick from
    // writing the setting straight back.
    loading_ = true;
    Check1.SetValue(Settings.GerAutoZoom == 1 ? gui::vbChecked : gui::vbUnchecked);
    loading_ = false;
    common::TranslateFormCaptions(*this);
    SetMainButton9(true);
    EnableViewWindows(false);
    // The mark and its text are hidden together, since one without the other would make the legend
    // misleading.
    const bool transferCheck = Options.SeismicCodeIndex() >= FirstTransferCode;
    Shape1[TransferShape].SetVisible(transferCheck);
    Label1[TransferLabel].SetVisible(transferCheck);
    Hover = InsufficientCell{};
    // Counted before the button is shown; the legend click also relies on this number until the
    // next load.
    ReducibleWalls = CountReducibleWalls();
    Command1.SetVisible(ReducibleWalls > 0);
    if (ReducibleWalls > 0) {
        Command1.SetCaption(
            common::LangText("PERDE DEPREM YUKU TRANSFERI                ", "SHEARWALL SEISMIC FORCE TRANSFER    "));
        Command1.SetToolTipText(common::LangText("Perde rijitliklerinin duzenlemesi", "ShearWall rigidty reduction"));
    }
}

// Reverses the disabling and the pressed button of Form_Load on every unload, whether it comes
// from a right click or from ReduceWallStiffness. It also enables the main window, which Form_Load
// does not disable itself.
void InsufficientMembersWindow::Form_Unload(int&) {
    EnableViewWindows(true);
    if (ZovMain* w = MainWindow()) w->SetEnabled(true);
    SetMainButton9(false);
    Hover = InsufficientCell{};
}

// Gives the area around the grid the same right-click closing as the grid.
void InsufficientMembersWindow::Form_MouseUp(int& Button, int&, float&, float&) { GridMouseUp(Button); }

// A light top left with a dark bottom right looks raised; swapping the two looks pressed.
void InsufficientMembersWindow::DrawCellFrame(const InsufficientCell& cell, bool sunken) {
    gui::Picture& p = PCR.Surface();
    // Column 1, row 2 gives the corners (90, 25) and (168, 40). The same constants appear in
    // InsufficientCellAt and GridMouseMove, so all three must change together.
    const int x1 = 80 * cell.Column + 10, y1 = 15 * cell.Row - 5;
    const int x2 = 80 * cell.Column + 88, y2 = 15 * cell.Row + 10;
    const gui::Color light = gui::RGB(255, 255, 255), dark = gui::QBColor(8);
    const gui::Color topLeft = sunken ? dark : light, bottomRight = sunken ? light : dark;
    p.Line(x1, y1, x2, y1, topLeft);
    p.Line(x1, y1, x1, y2, topLeft);
    p.Line(x1, y2, x2 + 1, y2, bottomRight);
    p.Line(x2, y1, x2, y2, bottomRight);
}

// Erases the old frame, then looks for the new cell. Hover is emptied in between, so a pointer
// that leaves the cells leaves nothing to click.
void InsufficientMembersWindow::GridMouseMove(float x, float y) {
    if (Hover.Entry != 0) {
        const int x1 = 80 * Hover.Column + 10, y1 = 15 * Hover.Row - 5;
        // An outline in the picture's background colour wipes the frame without touching the name
        // inside; 78 and 15 are the width and height used by DrawCellFrame.
        PCR.Surface().Line(x1, y1, x1 + 78, y1 + 15, gui::vbButtonFace, gui::BoxMode::Box);
    }
    Hover = InsufficientCell{};
    const InsufficientCell cell =
        InsufficientCellAt(x, y, InsufficientList.ListScrollOffset, InsufficientList.InsufficientCount);
    if (cell.Entry == 0) return;
    DrawCellFrame(cell, false);
    Hover = cell;
}

// The coordinates are ignored: the cell is the one found by the last move. After a scroll a press
// does nothing until the pointer moves again.
void InsufficientMembersWindow::GridMouseDown(int button, float, float) {
    if (button != gui::vbLeftButton || Hover.Entry == 0) return;
    DrawCellFrame(Hover, true);
    OpenInsufficientEntry(Hover.Entry);
}

// Closes on release of the right button. The member kind is set to 0, which stands outside the
// kinds 1 to 3 that the name box handles.
void InsufficientMembersWindow::GridMouseUp(int button) {
    if (button != gui::vbRightButton) return;
    MainState.CurrentMemberKind = 0;
    Unload();
}

// The offset must be stored before the list is redrawn. Clearing Hover afterwards matters because
// its cell now shows another entry, and a press would open the one that scrolled away.
void InsufficientMembersWindow::ScrollChanged() {
    InsufficientList.ListScrollOffset = Vscroll1.Value();
    ListInsufficientSections();
    Hover = InsufficientCell{};
}

void InsufficientMembersWindow::AutoZoomClick() {
    if (loading_) return;
    Settings.GerAutoZoom = Check1.Value() == gui::vbChecked ? 1 : 0;
    // Str puts a space in front of a number that is not negative, so 1 becomes " 1" and LTrim
    // stores "1".
    rt::SaveSetting(SettingsApp, "VIRMON", "GerAutoZoom", rt::LTrim(rt::Str(Settings.GerAutoZoom)));
}

// Cancelling or a missing program returns false with nothing marked. Once the walls are marked,
// false means only that the program did not start; the marks and the modified state stay.
bool InsufficientMembersWindow::ReduceWallStiffness() {
    const std::string prompt =
        common::LangText("Diyaframa bağlı olmayan yetersiz perdelerin,",
                         "Confirm the earthquake stiffness reduction") +
        "\n" +
        common::LangText("deprem rijitliği azaltılmasını onaylayın.",
                         "of the insufficient shear walls not tied to the diaphragm.");
    if (gui::MsgBox(prompt, gui::vbOKCancel, common::LangText("PERDE RIJITLIK DUZENLEMESI", "WARNING")) != gui::vbOK)
        return false;
    // The flags are set only when the analysis program can take them over.
    if (rt::FindProgram("VESKA1.EXE", Paths.ProgramFolder).empty()) {
        HandOver("VESKA1.EXE", {"1"}, 0);  // names the missing program; nothing changes
        return false;
    }
    MarkReducedWallStiffness();
    // Set before the hand-over, so the project already counts as changed when control passes on.
    SaveState.ProjectModified = 1;
    // Closing first enables the main window and the view windows again. No member of this object
    // is used after this point.
    Unload();
    return HandOver("VESKA1.EXE", {"1"}, 0) == HandOverResult::Started;
}

InsufficientMembersWindow* OpenInsufficientWindow() {
    // An unloaded window still exists, so a pointer alone does not mean that it is open.
    return Window.window && Window.window->Loaded() ? Window.window : nullptr;
}

InsufficientMembersWindow& InsufficientWindow() { return Window.Make(); }

void UnloadInsufficientWindow() {
    // Does nothing when the window was never made, and does not make one just to close it.
    if (Window.window) Window.window->Unload();
}

void CloseInsufficientWindow() { Window.Close(); }

}  // namespace virmon
