/*
 * Runs the window of the 3D view and the functions through which the viewer opens, places,
 * rebuilds and closes it. The GL host's events go through the handlers set in WireHost to the
 * current view driver. The window is made once and kept, while Restart replaces its driver
 * whenever the scene has to be built anew. Window and functions share View3D, whose ViewState and
 * remembered size outlast a closed view. Scene extents are brought up to date before a restart
 * that depends on them, and loadingButtons_ is held while code sets a button, so that this does
 * not count as a click.
 */
#include "virmon/view3d/view3d_window.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/main_window_port.h"
#include "common/ui/form_captions.h"
#include "model/project/project_model.h"
#include "model/settings/viewer_settings.h"
#include "platform/gl/host_view.h"
#include "platform/gui/application.h"
#include "platform/gui/snapshot.h"
#include "platform/gui/turkish_font.h"
#include "platform/rt/settings.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_view.h"
#include "virmon/view3d/scene_extents.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view_colours.h"
#include "virmon/view3d/view_driver.h"
#include "virmon/view3d/view_options_window.h"
#include "virmon/view3d/picture_output.h"

using namespace model;

namespace virmon {

View3DState View3D;

namespace {

// Made once and kept for the run: a window must not outlive the application
// object, as a static one would at exit.
VIEW3D* Window = nullptr;

// Functions that need a window call this; the others test Window, so that closing, hiding or
// labelling a view never opened does not create one.
VIEW3D& EnsureWindow() {
    if (!Window) Window = new VIEW3D();
    return *Window;
}

// Screen scale against 15 twips per pixel: 1 at 15 and 1.25 at 12, where the 59 pixel header
// becomes 73 after truncation.
double PixelFactor() { return 15.0 / gui::TwipsPerPixelX(); }

}  // namespace

// Null until the first EnsureWindow call.
VIEW3D* View3DWindow() { return Window; }

// Null before the first Restart and after the window is unloaded. The handlers in this class use
// driver_ directly, so that a mouse move does not force a scene still being built in slices to
// completion.
CXXX* VIEW3D::Driver() const {
    // Whoever asks for the driver gets it with its scene complete.
    FinishView3DScene();
    return driver_.get();
}

VIEW3D::VIEW3D()
    : ZovForm1(*this), Frame1(*this), Command1(&Frame1, "Command1"), Button1(Frame1), LightTone(*this),
      LightShp(LightTone), Label1(*this) {
    SetName("VIEW3D");
    SetCaption("3D VIEW");
    SetControlBox(false);
    SetShowInTaskbar(false);
    SetScaleMode(3);
    SetClientSize(9000, 7000);

    // The window measures in pixels; controls inside the frame in twips.
    ZovForm1.SetCaption("3D VIEW");
    ZovForm1.SetBackColor(gui::Color(0x00804000));
    ZovForm1.SetForeColor(gui::Color(0x00FFFFFF));
    ZovForm1.Move(0, 0, 600, 20);

    Frame1.SetBorderStyle(0);
    Frame1.Move(-2, 28, 604, 30);
    struct ButtonText {
        int index;
        const char* tip;
        const char* tag;
        int left;
    };
    // Rows stand in screen order, but captions are looked up by index: the third row has index 3
    // and reads "FOTO". The gap at 1740 is taken by Button1.
    const ButtonText buttons[] = {{1, "", "", 60},
                                  {0, "VIEW3D opsiyonu", "VIEW3D options ", 480},
                                  {3, "VIEW3D image", "", 900},
                                  {2, "eleman secimi", "select member", 1320},
                                  {4, "duvar cizimi", "wall drawing", 2160},
                                  {5, "zoom all", "", 2580}};
    const char* captions[] = {"OPS", "KAT", "SEC", "FOTO", "DUVAR", "ALL"};
    for (const ButtonText& b : buttons) {
        gui::CheckBox& c = Command1[b.index];
        c.SetCaption(captions[b.index]);
        c.SetToolTipText(b.tip);
        c.SetTag(b.tag);
        c.Move(b.left, 30, 405, 360);
        // Copied because the handler runs long after the loop variable `b` is gone.
        const int index = b.index;
        c.OnClick = [this, index] { Command1_Click(index); };
    }
    Button1.SetCaption("YTR");
    Button1.SetToolTipText("Yetersiz elemanlar");
    Button1.SetTag("Insufficient members");
    Button1.Move(1740, 30, 405, 360);
    Button1.OnClick = [this] { Button1_Click(); };

    LightTone.SetScaleMode(3);
    LightTone.SetAutoRedraw(true);
    LightTone.SetBackColor(gui::Color(0x00E0E0E0));
    LightTone.Move(0, 12, 82, 13);
    LightTone.OnMouseMove = [this](int& button, int&, float& x, float&) { LightTone_MouseMove(button, x); };
    LightShp.SetShape(3);
    LightShp.SetFillStyle(0);
    LightShp.SetFillColor(gui::Color(0x00FFFF80));
    LightShp.SetBorderColor(gui::Color(0x00808000));
    LightShp.Move(0, 0, 9, 9);

    Label1.SetVisible(false);
    Label1.SetBorderStyle(1);
    Label1.SetAlignment(2);
    Label1.SetFont(gui::TurkishFont("Arial", 9.75, true));
    Label1.SetBackColor(gui::Color(0x00FFFFFF));
    Label1.Move(4, 62, 100, 20);

    Timer1.SetInterval(10);
    // Ticks reach the driver only while the view is open; Form_Load replaces the interval with 1
    // or 800.
    Timer1.OnTimer = [this] { Timer1_Timer(); };

    glxCtl1 = new gl::HostView(this);
    // The pick label stands over the view, not behind it.
    Label1.ZOrder(0);
    WireHost();
}

VIEW3D::~VIEW3D() {
    // The timer stops before the driver goes, and the driver goes while the host it was made with
    // still stands.
    Timer1.SetEnabled(false);
    driver_.reset();
}

// The handlers look up driver_ at the moment of the event instead of keeping a pointer, so they
// are set once and stay valid over every Restart. Without a driver they skip the call.
void VIEW3D::WireHost() {
    gl::HostView& h = *glxCtl1;
    h.OnInit = [this] {
        if (driver_) driver_->Init();
    };
    h.OnInitGL = [this] {
        if (driver_) driver_->InitGL();
    };
    h.OnDraw = [this] {
        if (!driver_) return;
        driver_->Draw();
        // The first picture after a re-initialised view ends the state left by a pick; setting the
        // flag to 0 makes this happen once.
        if (View3D.PickOpenFlag == -1) {
            View3D.PickOpenFlag = 0;
            SetPickLabel(View3D.PickLabel, false);
            glxCtl1->SetCursorShape(0);
            driver_->SetInteractionMode(0);
        }
    };
    h.OnFrameWanted = [] { FinishView3DScene(); };
    // A pending PickOpenFlag of -1 must not be skipped as an unchanged frame, since OnDraw is
    // where it is cleared.
    h.OnSameFrame = [this] { return driver_ && View3D.PickOpenFlag != -1 && driver_->SameFrame(); };
    h.OnReshape = [this](int w, int hgt) { return driver_ ? driver_->Reshape(w, hgt) : true; };
    h.OnKeyDown = [this](int& key, int& shift) {
        if (driver_) driver_->KeyDown(key, shift);
    };
    h.OnMouseDown = [this](int button, int shift, int x, int y) {
        // Button 4 is kept from the driver because Wheel uses that number to announce a wheel step
        // through MouseMove.
        if (driver_ && button != 4) driver_->MouseDown(button, shift, x, y);
    };
    h.OnMouseMove = [this](int button, int shift, int x, int y) {
        // While the main window animates or draws in 3D, a mouse move over the view puts the view
        // aside instead of reaching the driver.
        if (View3D.AnimationBusy > 0 || View3D.Drawing3DBusy > 0) {
            Hide();
            gui::DoEvents();
            return;
        }
        if (Visible() && View3D.ViewState > 0) glxCtl1->SetFocus();
        View3D.WheelX = static_cast<float>(x);
        View3D.WheelY = static_cast<float>(y);
        // The wheel's notches come to the view from now on.
        if (MainState.ActiveSurface > 0 && MainState.ActiveSurface != 3) {
            MainState.ActiveSurface = 3;
            glxCtl1->SetFocus();
        }
        if (button != 4 && driver_) {
            driver_->MouseMove(button, shift, x, y);
            // Cursor 14 marks member selection and stays until the right button; any other special
            // cursor falls back once no button is held.
            const int cursor = glxCtl1->CursorShape();
            if (cursor != 14) {
                if (cursor > 0 && button == 0) glxCtl1->SetCursorShape(0);
            } else if (button == 2) {
                glxCtl1->SetCursorShape(0);
            }
        }
    };
    h.OnMouseUp = [this](int button, int shift, int x, int y) {
        if (!driver_) return;
        // The right button ends member selection. The mode is reset before the driver sees the
        // release, so MouseUp below already runs in mode 0. The pick is kept while insufficient
        // members are shown.
        if (button == 2 && View3D.ViewState == 3) {
            View3D.ViewState = 2;
            SetPickLabel(View3D.PickLabel, false);
            driver_->SetInteractionMode(0);
            if (!View3D.InsufficientMode) driver_->ClearPick();
        }
        driver_->MouseUp(button, shift, x, y);
        const int cursor = glxCtl1->CursorShape();
        if (cursor != 14) {
            if (cursor > 0 && button == 0) glxCtl1->SetCursorShape(0);
        } else if (button == 2) {
            glxCtl1->SetCursorShape(0);
            // No loadingButtons_ guard is needed here: the unchecked branch of Command1_Click
            // repeats the reset made above.
            Command1[2].SetValue(gui::vbUnchecked);
        }
    };
    h.OnRepaint = [this] {
        glxCtl1->SelectContext();
        glxCtl1->RequestRedraw();
    };
    h.OnKeyPress = [this](int& key) {
        if (driver_) driver_->KeyPress(key);
    };
    h.OnDblClick = [this] {
        if (driver_) driver_->DblClick();
    };
    // 0 means that no surface claims the wheel.
    h.LostFocus = [] { MainState.ActiveSurface = 0; };
    h.OnWheel = [this](int amount, int keyState, int, int) { Wheel(amount, keyState); };
}

// The old driver is destroyed before the new one is made, so two never share the host. driver_ has
// to be set before ResetContext, because the init handlers do nothing without it. The slice flag
// covers this one reset and is cleared at once, so that it does not carry over to a later one.
void VIEW3D::Restart(bool inSlices) {
    driver_.reset();
    driver_ = std::make_unique<CXXX>(*glxCtl1);
    SetView3DSceneInSlices(inSlices);
    glxCtl1->ResetContext();
    SetView3DSceneInSlices(false);
    glxCtl1->SetFocus();
}

// The strip is 82 pixels wide at 15 twips per pixel. Its knob travels over inner - 10 = 72 pixels,
// so a light angle of 60 puts it at 72 * 60 / 90 = 48. LightTone_MouseMove turns this round and
// must keep the same travel.
void VIEW3D::PlaceLightStrip() {
    const double stripWidth = 1230.0 / gui::TwipsPerPixelX();
    LightTone.Move(std::max(0.0, ScaleWidth() - stripWidth - 15), 180.0 / gui::TwipsPerPixelY(), stripWidth,
                   195.0 / gui::TwipsPerPixelY());
    const double inner = LightTone.ScaleWidth();
    LightShp.Move((inner - 10) * View3D.LightAngle / 90, 0, 9, 9);
}

void VIEW3D::Form_Load() {
    MainEvents.PanStartX = MainEvents.PanStartY = 0;
    View3D.PickOpenFlag = 0;
    PlaceLightStrip();
    // Without this guard, setting button 4 below would flip the brick option and restart the view.
    loadingButtons_ = true;
    // Member selection starts off in a view opened anew.
    Command1[2].SetValue(gui::vbUnchecked);
    // The button is pressed for the whole building and released for the view up to the current
    // storey.
    Command1[1].SetValue(View3D.StoreyLimitedView == 0 ? gui::vbChecked : gui::vbUnchecked);
    Timer1.SetInterval(1);
    Timer1.SetEnabled((Scene.View3DOptions & OptAutoAnimation) != 0);
    // Blinking takes precedence over the automatic animation: it slows the timer to 800 and runs
    // it even with that option off.
    if (View3D.InsufficientMode) {
        Timer1.SetInterval(800);
        Timer1.SetEnabled(true);
    }
    Button1.SetValue(View3D.InsufficientMode ? gui::vbChecked : gui::vbUnchecked);
    Command1[4].SetValue((Scene.View3DOptions & OptBrickDrawing) ? gui::vbChecked : gui::vbUnchecked);
    loadingButtons_ = false;
    View3D.TimerEnabled = Timer1.Enabled();
    common::TranslateFormCaptions(*this);
    // The main window's 3D button shows that the view is open.
    ShowMainButtonPressed(true);
}

void VIEW3D::Form_Resize() {
    // Set while code moves or sizes the window, so that a half-set size is neither laid out nor
    // remembered.
    if (SuppressResize) return;
    if (Width() < 6000) {
        SetWidth(6000);
        gui::DoEvents();
    }
    ZovForm1.Move(0, 0, ScaleWidth(), 20);
    PlaceLightStrip();
    const double f = PixelFactor();
    int w = static_cast<int>(ScaleWidth());
    int h = static_cast<int>(ScaleHeight() - 59 * f);
    // A client area too small to use, as in a window hardly laid out yet, falls back to the outer
    // size so that the GL host never gets a tiny or negative one.
    if (w < 10) w = static_cast<int>(Width() / gui::TwipsPerPixelX());
    if (h < 10) h = static_cast<int>(Height() / gui::TwipsPerPixelY() * f);
    glxCtl1->Move(0, static_cast<int>(59 * f), w, h);
    glxCtl1->RequestRedraw();
    Frame1.Move(-2, 28, ScaleWidth() + 4, 30);
    ZovForm1.Refresh();
    const double planWidthPx = MainState.PlanWidth + 5;  // SCR in pixels
    // A width is remembered only after placement has ended and from half the plan's width up: with
    // a PlanWidth of 1000 the limit is 502.5 pixels, so 503 is kept and 502 is not.
    if (View3D.View3DReady == -1 && Width() / gui::TwipsPerPixelX() >= planWidthPx / 2)
        View3D.SizeWidth = static_cast<float>(Width());
}

void VIEW3D::Form_Unload(int&) {
    View3D.ViewState = 0;
    View3D.Visible = false;
    PlanView.ToolDockState = 0;
    Timer1.SetEnabled(false);
    const double sw = MainState.ScreenWidthPx > 0 ? MainState.ScreenWidthPx : gui::Application::ScreenWidthTwips() / 15;
    const double sh =
        MainState.ScreenHeightPx > 0 ? MainState.ScreenHeightPx : gui::Application::ScreenHeightTwips() / 15;
    // A view that covered nearly the whole screen leaves the remembered size.
    if (Width() / gui::TwipsPerPixelX() <= 0.8 * sw || Height() / gui::TwipsPerPixelY() <= 0.8 * sh) {
        // Either side at or below 80 percent is enough: on a 1920 x 1080 screen the limits are
        // 1536 and 864, so 1600 x 800 is remembered and 1600 x 900 is not.
        View3D.SizeWidth = static_cast<float>(Width());
        View3D.SizeHeight = static_cast<float>(Height());
    }
    // The 3D button shows the view closed, whatever size the view had.
    ShowMainButtonPressed(false);
    // The window object stays for the next OpenView3D, whose Restart makes a new driver.
    driver_.reset();
}

void VIEW3D::ShowMainButtonPressed(bool pressed) {
    if (ZovMain* main = MainWindow()) static_cast<common::MainWindowPort&>(*main).SetButtonPressed(8, pressed);
}

void VIEW3D::Form_Activate() {
    // While the plan is disabled (a design run, a reload) the view stands aside.
    ZovMain* main = MainWindow();
    if (main && !main->SCR.Enabled()) {
        // Only the window goes away; ViewState and the driver stay, so the view still counts as
        // open.
        Hide();
        View3D.Visible = false;
    }
    ZovForm1.Refresh();
}

// Any button but the selection button first ends a running member selection, so that no other
// action starts in mode 3.
void VIEW3D::Command1_Click(int Index) {
    if (loadingButtons_) return;
    SetPickLabel(View3D.PickLabel, false);
    if (glxCtl1->CursorShape() > 0) glxCtl1->SetCursorShape(0);
    if (Index != 2 && Command1[2].Value() == gui::vbChecked) {
        loadingButtons_ = true;
        Command1[2].SetValue(gui::vbUnchecked);
        loadingButtons_ = false;
        View3D.ViewState = 2;
        if (driver_) driver_->SetInteractionMode(0);
    }
    switch (Index) {
        case 1:
            View3D.StoreyLimitedView = 1 - View3D.StoreyLimitedView;
            // The order matters: the extents follow the storey switch, the saved camera takes its
            // grid level from the new extents, and only then does Restart make the driver that
            // takes over.
            UpdateSceneExtents();
            View3D.SavedView3D.GridLevel = Scene.SceneOffset[1];
            Restart();
            break;
        case 0:
            // Buttons 0, 3 and 5 act as push buttons: their check mark is taken back at once,
            // under the guard so that this does not trigger them again.
            loadingButtons_ = true;
            Command1[0].SetValue(gui::vbUnchecked);
            loadingButtons_ = false;
            OpenViewOptionsWindow();
            break;
        case 3:
            loadingButtons_ = true;
            Command1[3].SetValue(gui::vbUnchecked);
            loadingButtons_ = false;
            OpenPictureWindow();
            break;
        case 2:
            if (Command1[2].Value() == gui::vbChecked) {
                if (driver_) driver_->SetInteractionMode(3);
                View3D.ViewState = 3;
                glxCtl1->SetCursorShape(14);
            } else {
                View3D.ViewState = 2;
                SetPickLabel(View3D.PickLabel, false);
                if (driver_) {
                    driver_->SetInteractionMode(0);
                    if (!View3D.InsufficientMode) driver_->ClearPick();
                }
            }
            break;
        case 4:
            // Flips the one option bit; the other options stay as they are.
            Scene.View3DOptions ^= OptBrickDrawing;
            if (driver_) driver_->SetInteractionMode(0);
            Restart();
            break;
        case 5:
            loadingButtons_ = true;
            Command1[5].SetValue(gui::vbUnchecked);
            loadingButtons_ = false;
            if (driver_) driver_->OpenGlZoomAll();
            break;
        default: break;
    }
}

// The switch is written to View3D, to Settings and to the settings store. LoadViewColours copies
// Settings back into View3D, so leaving Settings out would undo the click at the next load.
void VIEW3D::Button1_Click() {
    if (loadingButtons_) return;
    View3D.InsufficientMode = Button1.Value() == gui::vbChecked;
    model::Settings.OpenGlGerOps = View3D.InsufficientMode;
    if (View3D.InsufficientMode) {
        Timer1.SetInterval(800);
        Timer1.SetEnabled(true);
    } else {
        Timer1.SetInterval(1);
        Timer1.SetEnabled((Scene.View3DOptions & OptAutoAnimation) != 0);
    }
    rt::SaveSetting(SettingsApp, "VIRMON", "OpenGlGerOps", View3D.InsufficientMode ? "1" : "0");
    Restart();
}

// During the drag only the knob and the angle change. The scene is rebuilt once, on the first move
// after the button is up, which dragFlag_ tells apart from plain hovering.
void VIEW3D::LightTone_MouseMove(int Button, float X) {
    if (Button == 1) {
        dragFlag_ = 1;
        const double b = std::nearbyint(LightTone.ScaleWidth() - 2);
        // The inner max keeps the upper bound from falling below the lower one on a very narrow
        // strip, which std::clamp does not allow.
        const double c = std::clamp(static_cast<double>(X), 4.0, std::max(4.0, b - 4));
        LightShp.Move(c - 4, 0, 9, 9);
        // With a strip of 82, b is 80 and c lies between 4 and 76; X = 40 gives 36 / 72 * 90 = 45
        // degrees.
        View3D.LightAngle = b > 8 ? (c - 4) / (b - 8) * 90 : 0;
    } else if (Button == 0 && dragFlag_ == 1) {
        dragFlag_ = 0;
        // The option word only: colours changed in the options window and not
        // saved there stay unsaved.
        SaveViewOptionWord();
        // The word is stored and remembered before floors are switched off and bricks on for this
        // one build, so the change reaches neither the settings nor later scenes. Restart runs
        // without slices here because the old word returns right after it.
        const std::int32_t saved = Scene.View3DOptions;
        if (View3D.StoreyLimitedView == 1 && Model.CurrentStorey <= 0)
            Scene.View3DOptions = (Scene.View3DOptions & ~OptFloorDrawing) | OptBrickDrawing;
        SetPickLabel(View3D.PickLabel, false);
        glxCtl1->SetCursorShape(0);
        Restart();
        Scene.View3DOptions = saved;
    }
}

void VIEW3D::Timer1_Timer() {
    if (View3D.ViewState != 0 && View3D.AnimationBusy <= 0 && View3D.Drawing3DBusy <= 0 &&
        View3D.FeaDrawingBusy <= 0 && driver_)
        driver_->Animation();
}

void VIEW3D::Wheel(int amount, int keyState) {
    // Key state 4 makes the steps five times larger: an amount of 120 gives 60 instead of 12.
    const double divisor = keyState == 4 ? 2 : 10;
    if (SheetMouse.WheelSign < 0) amount = -amount;
    View3D.WheelNotch = amount / divisor;
    glxCtl1->SelectContext();
    // The step itself travels in View3D.WheelNotch; button 4 with zero coordinates only tells the
    // driver to fetch it.
    if (driver_) driver_->MouseMove(4, 0, 0, 0);
}

// Callers hide the label by passing View3D.PickLabel itself with false, which keeps the text. The
// state is updated even when there is no window.
void SetPickLabel(const std::string& text, bool visible) {
    View3D.PickLabel = text;
    View3D.PickLabelVisible = visible;
    if (!Window) return;
    Window->Label1.SetCaption(text);
    Window->Label1.SetVisible(visible);
}

void SelectView3DContext() {
    if (Window) Window->glxCtl1->SelectContext();
}

void OpenView3D() {
    VIEW3D& w = EnsureWindow();
    if (!w.Visible()) {
        w.SuppressResize = true;
        // A remembered size of 0 means none yet, and the window keeps the size it has.
        if (View3D.SizeWidth > 0) w.SetWidth(View3D.SizeWidth);
        if (View3D.SizeHeight > 0) w.SetHeight(View3D.SizeHeight + 90);
        w.SuppressResize = false;
    }
    PrepareShellFrames();
    UpdateSceneExtents();
    View3D.ViewState = 1;
    ZovMain* main = MainWindow();
    const double screenWidth = MainState.ScreenWidthPx * gui::TwipsPerPixelX();
    // Sets the view against the right edge of the screen: 1920 pixels at 15 twips are 28800, so a
    // width of 9000 gives 19800 plus the main window's left.
    const double left = screenWidth - w.Width() + (main ? main->Left() : 0);
    const double top = MainState.PlanScreenTop - 15;
    w.Move(std::max(0.0, left), std::max(0.0, top));
    w.Show(gui::vbModeless, main);
    View3D.Visible = true;
    // The view now stands docked beside the plan, which refreshes it after
    // each redraw.
    PlanView.ToolDockState = 1;
    PlanView.ToolDockWidth = static_cast<float>(w.Width());
    w.Restart();
    View3D.View3DOpened = 1;
}

namespace {
// A view on screen beside the plan builds a new scene between the window's
// events, so that the plan and the view answer meanwhile (a snapshot waits
// for the whole picture).
bool NewSceneInSlices() {
    return Window && Window->Visible() && View3D.Visible && PlanView.ToolDockState > 0 && !gui::SnapshotRequested();
}
}  // namespace

// A hidden view is left alone; OpenView3D restarts it anyway when it is opened again.
void RestartView3D() {
    if (Window && Window->Visible()) Window->Restart(NewSceneInSlices());
}

void CloseView3D() {
    if (Window && Window->Loaded()) Window->Unload();
    // Repeats what Form_Unload does, for a window that was never loaded and so gets no unload
    // event.
    View3D.ViewState = 0;
    View3D.Visible = false;
    PlanView.ToolDockState = 0;
}

// Goes by ViewState, not by visibility: a view that was merely hidden still counts as open and is
// closed by the first press.
void Command8Press() {
    if (View3D.ViewState != 0)
        CloseView3D();
    else
        OpenView3D();
}

// ---- The view as the start-up and the view changes drive it ----

void LoadViewColours() {
    LoadGlColours();
    // The switch as the start-up read it ("2" is on, "0.0" off); the view's
    // button changes it from here on.
    View3D.InsufficientMode = model::Settings.OpenGlGerOps;
}

void RebuildSceneLists() {
    UpdateSceneExtents();
    RestartView3D();
}

// View3D keeps the position as asked, while the window is held on the screen's positive side: a
// left of -300 is stored as -300 and placed at 0.
void PlaceView3D(double left, double top, double width, double height) {
    View3D.Left = left;
    View3D.Top = top;
    View3D.Width = width;
    View3D.Height = height;
    VIEW3D& w = EnsureWindow();
    w.SuppressResize = true;
    w.Move(std::max(0.0, left), std::max(0.0, top), width, height);
    w.SuppressResize = false;
}

void AttachView3DDriver() {
    VIEW3D& w = EnsureWindow();
    // The timer and the focus handling ignore a view in state 0; a state already reached is not
    // set back.
    if (View3D.ViewState == 0) View3D.ViewState = 1;
    w.Restart(NewSceneInSlices());
}

void ShowView3D() {
    VIEW3D& w = EnsureWindow();
    // The scene the start-up holds is the window's first picture.
    if (View3DSceneHeld()) HoldView3DPainting(w);
    w.Show(gui::vbModeless, MainWindow());
    View3D.Visible = true;
}

// The driver and ViewState survive, so ShowView3D brings the same scene back.
void HideView3D() {
    if (Window) Window->Hide();
    View3D.Visible = false;
}

void RequestView3DRedraw() {
    // Counted even without a window, where nothing is drawn.
    ++View3D.RedrawRequests;
    if (Window) Window->glxCtl1->RequestRedraw();
}

}  // namespace virmon
