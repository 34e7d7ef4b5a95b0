// Tool2C, the column and panel reinforcement tool window.

#include "virmon/toolwindows/tool2c_window.h"

#include <chrono>
#include <utility>

#include "common/helpers/lang_text.h"
#include "platform/gui/application.h"
#include "platform/gui/desktop.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/rebar_edit/column_editor_events.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/editor_surfaces.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/toolwindows/section_picture_input.h"
#include "virmon/toolwindows/tool2c_lists.h"
#include "virmon/toolwindows/tool2c_slide.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {

namespace {

// Made once by Tool2CWindow and still set after an unload, so a non-null pointer does not mean a
// loaded window; Tool2CLoaded tests both.
Tool2C* Window = nullptr;
bool SettingLockMove = false;  // the program sets LockMove: no save

// Form_Activate sets 2, while Form_Unload and CloseTool2C set 0. Handlers that test this ignore
// the events the controls raise while the editor is still filling them.
bool Ready() { return ColumnEditor.ToolEventsReady == 2; }

// A control inside one of the frames: a frame places its controls in
// twips, the window in pixels.
void InFrame(gui::Control& c, double left, double top, double width, double height) {
    c.Move(gui::PixelsToTwips(left), gui::PixelsToTwips(top), gui::PixelsToTwips(width), gui::PixelsToTwips(height));
}

}  // namespace

// Each control gets its container in the initializer list. C++ builds members in the order the
// class declares them, so a container such as SCR or Frame1 must stay declared before the controls
// inside it.
Tool2C::Tool2C()
    : Command(this, "Command"), LockMove(*this), SCR(*this), List1(*this), PopMenu1(SCR), Label1(SCR), Shape1(SCR), LineMOVE1(SCR), EditorNote(*this),
      Frame1(*this), LISTCAP(Frame1), LISTARA1(Frame1), LISTARA2(Frame1), Label2a(Frame1), Label2b(Frame1),
      LABETR0(Frame1), LABETR1(Frame1), Frame2(*this), Combo3(Frame2), Combo4(Frame2),
      Label2Wraps(Frame2), Label2Product(Frame2), Frame3(*this), Combo1(Frame3),
      Combo2(Frame3), Combo5(Frame3), Combo6(Frame3), KenYon(Frame3), KolEtrTipChk(Frame3) {
    SetName("Tool2C");
    SetBorderStyle(gui::vbFixedToolWindow);
    SetScaleMode(gui::vbPixels);
    SetBackColor(gui::RGB(0, 0, 64));
    SetAutoRedraw(true);
    const char* captions[6][2] = {{"UYGULA", "APPLY"},   {"KAPAT", "CLOSE"}, {"YENI BASLIK", "NEW END ZONE"},
                                  {"TUMU", "ZOOM ALL"}, {"<", "<"},         {">", ">"}};
    for (int i = 0; i < 6; ++i) {
        gui::CommandButton& b = Command[i];
        b.SetCaption(common::LangText(captions[i][0], captions[i][1]));
        b.SetFontName("Tahoma");
        b.SetFontSize(7);
        b.SetFontBold(true);
        // The buttons start at 20, 120, 220 and so on. The first two are 90 wide, which leaves a
        // gap of 10 before the next one.
        b.Move(20 + 100 * i, 5, i < 2 ? 90 : 40, 28);
    }
    Command[0].OnClick = [] {
        // A beam-table member without a panel record has nothing to write.
        if (ColumnEditor.CurrentMemberKind == 2 && ColumnEditor.PanelRecordNumber <= 0) {
            CloseTool2C();
            return;
        }
        EditorApplyClicked();
    };
    // The covered windows come back first, while CurrentMemberKind still names the member being
    // closed.
    Command[1].OnClick = [] {
        ReshowCoveredWindows(ColumnEditor.CurrentMemberKind);
        EditorCloseClicked();
    };
    Command[2].SetToolTipText(common::LangText("perde baslik olusturma", "form new end zone"));
    Command[3].SetToolTipText("zoom all");
    Command[4].SetToolTipText(common::LangText("kenar baslangici ek donati duzenleme", "edit edge starting point add rebar  "));
    Command[5].SetToolTipText(common::LangText("kenar sonu ek donati duzenleme", "edit edge ending point add rebar"));
    Command[2].OnClick = [] { EditorFormEndZones(); };
    Command[3].OnClick = [] { EditorZoomAll(); };
    // The numbers run against the button order: the starting-point button passes 2 and the
    // ending-point button passes 1.
    Command[4].OnClick = [] { EditorEdgeLineEnd(2); };
    Command[5].OnClick = [] { EditorEdgeLineEnd(1); };
    for (int i = 2; i <= 5; ++i) Command[i].SetVisible(false);
    LockMove.SetCaption(common::LangText("Kay", "Slide"));
    LockMove.Move(0, 175, 30, 18);
    LockMove.SetToolTipText(common::LangText("Form animasyon On/Off", "Form animation On/Off"));
    LockMove.OnClick = [this] {
        // ShowTool2C sets the box from the stored setting, and a click event raised by that must
        // not write the setting back.
        if (!SettingLockMove) Tool2CLockMoveClicked(LockMove.Value() == gui::vbChecked);
    };
    SetMouseIcon(gui::HandCursor().pixmap().toImage());
    SCR.SetAlign(gui::vbAlignBottom);
    SCR.SetScaleMode(gui::vbPixels);
    SCR.SetAutoRedraw(true);
    SCR.SetBackColor(gui::RGB(0, 0, 64));
    // The section code records what the press did in SectionPicture, and ShowSectionPictureState
    // then carries it over to the controls. The move, release and wheel handlers follow the same
    // two steps.
    SCR.OnMouseDown = [this](int& button, int&, float& x, float& y) {
        if (!Ready()) return;
        SectionMouseDown(button, x, y, SCR.ScaleHeight());
        // The flag is consumed here, so the panel area is painted over once for each time the
        // section code raises it, and only on a left press.
        if (SectionPicture.ChoicePanelCleared && button == 1) {
            // A mesh web line takes no single bars: the choice panel goes.
            Surface().Line(3, 50, 213, 145, gui::RGB(0, 0, 128), gui::BoxMode::Filled);
            SectionPicture.ChoicePanelCleared = false;
        }
        ShowSectionPictureState();
    };
    SCR.OnMouseMove = [](int& button, int&, float& x, float& y) {
        // The pointer's place is kept (for the wheel) even while the window fills.
        if (!Ready()) {
            SectionPicture.LastX = x, SectionPicture.LastY = y;
            return;
        }
        SectionMouseMove(button, x, y);
        ShowSectionPictureState();
    };
    SCR.OnMouseUp = [this](int& button, int&, float& x, float& y) {
        // Without a pan in progress a release has nothing to finish.
        if (!Ready() || SectionPicture.PanState == 0) return;
        SectionMouseUp(button, x, y);
        ShowSectionPictureState();
        Refresh();
    };
    SCR.OnMouseWheel = [this](int& delta, int&, float&, float&) {
        // SectionWheel reports whether it used the turn; if not, nothing is redrawn and the focus
        // stays where it was.
        if (!Ready() || !SectionWheel(delta)) return;
        ShowSectionPictureState();
        Refresh();
        SetFocus();
    };
    List1.SetVisible(false);
    List1.SetFontName("Courier ZOV");
    List1.OnClick = [this] {
        Tool2CMeshChosen(List1.ListIndex());
    };
    PopMenu1.InitProperties();
    PopMenu1.SetFontSize(8);
    PopMenu1.SetLineHeight(18);
    PopMenu1.SetVisible(false);
    PopMenu1.OnItemClick = [this](std::int16_t& position) {
        // Entries count from 1, so a position of 0 or less is no choice and leaves the menu open.
        const int entry = position;
        if (entry < 1) return;
        // The menu is hidden before the choice runs because ShowSectionPictureState refills only a
        // menu that is not visible. A choice that leads to another menu can therefore show its new
        // texts.
        PopMenu1.SetVisible(false);
        if (Ready()) SectionMenuChosen(entry);
        ShowSectionPictureState();
    };
    Label1.SetVisible(false);
    Label1.SetBackColor(gui::RGB(255, 255, 192));
    Label1.SetBorderStyle(1);
    Label1.SetAutoSize(true);
    Label1.SetFontName("Arial");
    Label1.SetFontSize(8.25);
    Shape1.SetVisible(false);
    Shape1.SetShape(gui::vbShapeCircle);
    Shape1.SetBorderColor(gui::RGB(255, 0, 0));
    Shape1.SetFillStyle(0);
    Shape1.SetFillColor(gui::RGB(255, 255, 255));
    Shape1.SetBackStyle(1);
    Shape1.SetBackColor(gui::RGB(255, 255, 255));
    LineMOVE1.SetVisible(false);
    LineMOVE1.SetBorderColor(gui::RGB(255, 255, 255));
    LineMOVE1.SetDrawMode(7);
    LineMOVE1.SetBorderWidth(3);
    EditorNote.SetVisible(false);
    EditorNote.SetForeColor(gui::QBColor(12));
    EditorNote.SetBackColor(gui::RGB(0, 0, 64));
    EditorNote.Move(250, 34, 300, 14);
    Frame1.SetVisible(false);
    Frame1.Move(240, 48, 330, 90);
    InFrame(LISTCAP, 8, 30, 70, 20);
    InFrame(LISTARA1, 90, 30, 60, 20);
    InFrame(LISTARA2, 160, 30, 60, 20);
    InFrame(Label2a, 90, 12, 70, 16);
    InFrame(Label2b, 160, 12, 70, 16);
    InFrame(LABETR0, 8, 56, 300, 14);
    InFrame(LABETR1, 8, 72, 300, 14);
    for (gui::ComboBox* c : {&LISTCAP, &LISTARA1, &LISTARA2})
        c->OnClick = [] {
            // The three lists share one handler that passes no index, so it does not tell the
            // editor which of them changed.
            if (Ready()) EditorPolygonStirrupsChanged();
        };
    Frame2.SetCaption(common::LangText("ZUR ILE GUCLENDIRME", "ZUR STRENGTHENING"));
    Frame2.SetVisible(false);
    Frame2.Move(600, 50, 250, 70);
    Label2Product.SetCaption(common::LangText("LIFLI POLIMER TIPI", "FIBER POLYMER TYPE"));
    Label2Wraps.SetCaption(common::LangText("SARILMA ADEDI", "NUMBER CONFINED"));
    for (gui::Label* l : {&Label2Product, &Label2Wraps}) {
        l->SetFontName("Tahoma");
        l->SetFontSize(7);
    }
    InFrame(Label2Product, 8, 16, 130, 14);
    InFrame(Label2Wraps, 145, 16, 100, 14);
    InFrame(Combo4, 8, 32, 130, 20);
    InFrame(Combo3, 145, 32, 75, 20);
    Combo3.OnClick = [this] {
        // Wrap count and product go to the editor together, each as a list row, so both lists must
        // be filled in the order the editor expects.
        if (Ready()) EditorZurChanged(Combo3.ListIndex(), Combo4.ListIndex());
    };
    Combo4.OnClick = [] { Tool2CZurProductChosen(); };
    Frame3.SetCaption(common::LangText("ADET", "ITEM"));
    Frame3.SetVisible(false);
    // Inner hoops over the edge-side button, tie bars over the stirrup-type
    // button: narrow enough to end left of the choice grid.
    Frame3.Move(550, 50, 135, 105);
    InFrame(Combo1, 6, 12, 58, 20);
    InFrame(Combo2, 70, 12, 58, 20);
    KenYon.SetCaption(common::LangText("Kenar yonu", "Edge side"));
    InFrame(KenYon, 6, 34, 125, 18);
    InFrame(Combo5, 6, 58, 58, 20);
    InFrame(Combo6, 70, 58, 58, 20);
    KolEtrTipChk.SetCaption(common::LangText("Etriye tipi", "Stirrup type"));
    InFrame(KolEtrTipChk, 6, 82, 125, 18);
    Combo1.OnClick = [] { Tool2CHoopCountChosen(1); };
    Combo2.OnClick = [] { Tool2CHoopCountChosen(2); };
    KolEtrTipChk.OnClick = [] { Tool2CStirrupTypeToggled(); };
    Combo5.OnClick = [this] {
        if (!Ready()) return;
        // The focus goes to the picture before the change, so later keys reach the picture instead
        // of stepping through the list. Combo6 does the same for direction 2.
        SCR.SetFocus();
        EditorTieBarsChanged(1, Combo5.ListIndex());
    };
    Combo6.OnClick = [this] {
        if (!Ready()) return;
        SCR.SetFocus();
        EditorTieBarsChanged(2, Combo6.ListIndex());
    };
    KenYon.OnClick = [this] {
        if (Ready()) EditorEdgeDirection(KenYon.Value() == gui::vbChecked);
    };
    // The sliders are held by pointer but made here and kept for the window's whole life, so they
    // can be used without a null test once the constructor is done.
    Xspace1 = std::make_unique<common::Xspace>(*this);
    Xspace2 = std::make_unique<common::Xspace>(*this);
    Xspace1->SetVisible(false);
    Xspace2->SetVisible(false);
    Xspace1->OnChange = [this] {
        if (Ready()) EditorSliderMoved(1, Xspace1->Value());
    };
    Xspace2->OnChange = [this] {
        if (Ready()) EditorSliderMoved(2, Xspace2->Value());
    };
}

Tool2C::~Tool2C() = default;

// A left press on a ready window is looked up first among the choice cells and then among the
// drawn buttons, and is shown pressed for a moment. A left press that hits neither ends here
// without reaching EditorMouseDown.
void Tool2C::Form_MouseDown(int& Button, int& Shift, float& X, float& Y) {
    (void)Shift;
    static bool pressing = false;  // one press at a time
    // Other buttons, a window that is not ready and a press arriving while another is being
    // handled go straight to the editor without the pressed look.
    if (Button != 1 || pressing || !Ready()) {
        EditorMouseDown(Button, X, Y);
        return;
    }
    pressing = true;
    gui::Picture& surface = Surface();
    const RebarScreenState& s = RebarScreen;
    // The press shows for a tenth of a second on the system timer; a cell
    // rises before its choice is taken, a button after its action.
    const auto waitTenth = [](std::chrono::steady_clock::time_point from) {
        while (std::chrono::steady_clock::now() - from < std::chrono::milliseconds(100)) {
        }
    };
    if (const std::int32_t cell = GridCellAt(X, Y); cell >= 1) {
        // The cell is copied, as is the button below, so the raised frame is drawn at the same
        // corners even if the list changes in between.
        const GridCell c = s.ChoiceGridCell[cell];
        DrawPressed(surface, c.Left, c.Top, c.Right, c.Bottom);
        waitTenth(std::chrono::steady_clock::now());
        DrawRaised(surface, c.Left, c.Top, c.Right, c.Bottom);
        EditorMouseDown(Button, X, Y);
    } else if (const std::int32_t item = RebarItemAt(X, Y); item >= 1) {
        const RebarItem b = s.RebarItemList[item];
        DrawPressed(surface, b.Left, b.Top, b.Right, b.Bottom);
        const auto pressed = std::chrono::steady_clock::now();
        EditorMouseDown(Button, X, Y);
        // The tenth is counted from the press, not from the end of the action: an action of 60 ms
        // leaves 40 ms to wait, and one of 100 ms or more leaves none.
        waitTenth(pressed);
        DrawRaised(surface, b.Left, b.Top, b.Right, b.Bottom);
    }
    pressing = false;
}

// From the first activation on, the handlers that test Ready act on events. CloseTool2C takes this
// back, so a window shown again needs a new activation.
void Tool2C::Form_Activate() { ColumnEditor.ToolEventsReady = 2; }

void Tool2C::Form_MouseMove(int& Button, int& Shift, float& X, float& Y) {
    (void)Button, (void)Shift;
    // The floating label belongs to a polygon column's section picture.
    if (!(ColumnEditor.SectionKindNow == 3 && ColumnEditor.CurrentMemberKind == 3)) Label1.SetVisible(false);
    EditorMouseMove(X, Y);
    // The hand over a drawn button or cell, the arrow elsewhere.
    const int pointer = RebarScreen.HotItem != 0 || RebarScreen.HotCell != 0 ? gui::vbCustom : gui::vbDefault;
    // The pointer is set only when it differs, since this runs on every mouse move.
    if (MousePointer() != pointer) SetMousePointer(pointer);
}

void Tool2C::Form_Unload(int& Cancel) {
    (void)Cancel;
    // Readiness goes first, so that events raised during the slide no longer reach the editors
    // through the handlers that test it.
    ColumnEditor.ToolEventsReady = 0;
    ToolWindows.Tool2C = 0;
    SlideTool2COut();
    // Both pointers lead into this window, so they are cleared to keep the editors from drawing on
    // it after the unload. CloseTool2C leaves them set, because there the window is only hidden.
    ColumnEditorSurfaces.Section = nullptr;
    ColumnEditorSurfaces.Form = nullptr;
}

// This makes the object but does not load the form; ShowTool2C does that.
Tool2C& Tool2CWindow() {
    if (!Window) Window = new Tool2C();
    return *Window;
}

bool Tool2CLoaded() { return Window && Window->Loaded(); }

// The order counts: the form is loaded before it is sized, LockMove is set under its guard, and
// the drawing surfaces are handed out last, once the window is shown.
void ShowTool2C() {
    Tool2C& w = Tool2CWindow();
    if (!w.Loaded()) w.Load();
    const int width = ColumnEditorSurfaces.ScreenWidth, height = ColumnEditorSurfaces.ScreenHeight;
    // Just off the right edge; it slides in once shown.
    if (ZovMain* main = MainWindow())
        w.Move(main->Left() + static_cast<double>(MainState.ScreenWidthPx) * 15.0 + 30, main->Top());
    // The screen size is kept in pixels and the form is sized in twips: 1000 pixels become 15000.
    w.SetWidth(width * 15.0);
    w.SetHeight(height * 15.0);
    SettingLockMove = true;
    w.LockMove.SetValue(Tool2CAnimation() == 1 ? gui::vbChecked : gui::vbUnchecked);
    SettingLockMove = false;
    w.Show(gui::vbModeless, MainWindow());
    // The editor draws through these pointers, so it can fill the window only after this call.
    ColumnEditorSurfaces.Form = &w.Surface();
    ColumnEditorSurfaces.Section = &w.SCR.Surface();
}

// Copies the SectionPicture record to the controls. Except for the drop line and the opening of
// the menu, each call sets the same result again, so the mouse handlers may call it after every
// event.
void ShowSectionPictureState() {
    if (!Tool2CLoaded()) return;
    Tool2C& w = *Window;
    const SectionPictureState& s = SectionPicture;
    if (s.MarkerShown) {
        const double side = s.MarkerSide;
        // The marker is centred on its point: at X 100 with a side of 8 it covers 96 to 104.
        w.Shape1.Move(s.MarkerX - side / 2, s.MarkerY - side / 2, side, side);
        w.Shape1.SetBorderWidth(s.MarkerBorder);
    }
    w.Shape1.SetVisible(s.MarkerShown);
    if (s.LabelShown) {
        w.Label1.SetCaption(s.LabelText);
        w.Label1.Move(s.LabelX, s.LabelY);
        w.Label1.ZOrder(0);
    }
    w.Label1.SetVisible(s.LabelShown);
    if (s.PanLineShown) w.LineMOVE1.SetPoints(s.PressX, s.PressY, s.PanX2, s.PanY2);
    w.LineMOVE1.SetVisible(s.PanLineShown);
    w.SetMousePointer(s.PanPointer ? gui::vbSizeAll : gui::vbDefault);
    if (s.DropLineShown) {
        w.SCR.Surface().Line(s.DropX1, s.DropY1, s.DropX2, s.DropY2, gui::QBColor(15));
        // The line is painted on the picture itself, not shown by a control, so the request is
        // dropped once drawn and later calls do not paint it again.
        SectionPicture.DropLineShown = false;
    }
    // The menu is filled only on the change from hidden to shown; otherwise each mouse move would
    // rebuild it under the pointer. The height follows the entries: three texts give 60 pixels.
    if (s.MenuShown && !w.PopMenu1.Visible()) {
        w.PopMenu1.Clear();
        for (const std::string& text : s.MenuTexts) w.PopMenu1.AddItem(text);
        w.PopMenu1.Move(s.MenuLeft, s.MenuTop, 260, 20 * static_cast<double>(s.MenuTexts.size()));
        w.PopMenu1.Refresh();
        w.PopMenu1.SetVisible(true);
        w.PopMenu1.ZOrder(0);
    } else if (!s.MenuShown) {
        w.PopMenu1.SetVisible(false);
    }
}

// The note stays up until other code hides it; a new text replaces the old one.
void ShowTool2CNote(const std::string& text) {
    if (!Tool2CLoaded()) return;
    Window->EditorNote.SetCaption(text);
    Window->EditorNote.SetVisible(true);
}

// Hides the window but keeps it loaded, so the next ShowTool2C reuses it with its controls. A
// second call finds it hidden and only resets the two states again.
void CloseTool2C() {
    ColumnEditor.ToolEventsReady = 0;
    ToolWindows.Tool2C = 0;
    if (Window && Window->Loaded() && Window->Visible()) {
        // The slide must come before Hide, or there would be nothing to see moving.
        SlideTool2COut();
        Window->Hide();
    }
}

}  // namespace virmon
