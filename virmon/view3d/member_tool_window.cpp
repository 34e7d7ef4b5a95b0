/*
 * Drives the side window that shows a selected beam's or column's result pictures, with one OpenGL
 * viewport at a time on top of the picture SCR. Result sheets and handlers share the global
 * MemberTool: SelectedKind and SelectedRow say what is drawn, and ToolViewKind says whether a
 * viewport exists and of which kind, so mouse handlers test it before touching OglTool1.
 * NewViewport makes the viewport, and DrawWorld replays its display lists on a redraw. List
 * choices go through ListChanged, which redraws the stress contours, while MaxBut places the
 * window, has the sheet redrawn and then shows it. A middle-button drag in the interaction view
 * hands rotation over to Timer1.
 */
#include "virmon/view3d/member_tool_window.h"

#include <algorithm>
#include <cmath>

#include <GL/gl.h>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/ui/form_captions.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/rt/convert.h"
#include "platform/rt/settings.h"
#include "virmon/columns/interaction_surface.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/fea_view_services.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"

using namespace model;

namespace virmon {

MemberToolState MemberTool;

namespace {

// Made once and kept for the run (see the 3D view window).
tool1* Window = nullptr;

// Callers that halve or scale a pixel size all round through this one helper, so sizes that must
// agree come out of the same rule.
int Rounded(double v) { return static_cast<int>(rt::RoundEven(v)); }

struct TextPair {
    const char* turkish;
    const char* english;
};

// The order is fixed: a load case's number is its position here plus 1, so X-Deprem+%5 at position
// 8 is case 9 and Y-Deprem+%5 at position 10 is case 11. Form_Load appends the thermal entry after
// these 14, which makes it case 15.
constexpr TextPair kLoadCases[14] = {
    {"1.(G+G+G+G)", "1.(G+G+G+G)"}, {"2.(Q+Q+Q+Q)", "2.(Q+Q+Q+Q)"}, {"3.(o+Q+o+Q)", "3.(o+Q+o+Q)"},
    {"4.(Q+o+Q+o)", "4.(Q+o+Q+o)"}, {"5.(Q+Q+o+Q)", "5.(Q+Q+o+Q)"}, {"6.(o+Q+Q+o)", "6.(o+Q+Q+o)"},
    {"7.(o+o+Q+Q)", "7.(o+o+Q+Q)"}, {"Zemin itkisi", "Soil"},      {"X-Deprem+%5", "X-Seismic+%5"},
    {"X-Deprem-%5", "X-Seismic-%5"}, {"Y-Deprem+%5", "Y-Seismic+%5"}, {"Y-Deprem-%5", "Y-Seismic-%5"},
    {"X-Ruzgar", "X-Wind"},         {"Y-Ruzgar", "Y-Wind"},
};

// Positions 0 to 6 are also the component codes, but from position 7 on the code is one higher
// (see FeaComponentCode). Inserting or moving an entry shifts the codes sent to the contour
// drawing.
constexpr TextPair kComponents[12] = {
    {"Gerilmesiz", "Unstresses"},
    {"M11 Plate moment", "M11 Plate moment"},
    {"M22 Plate moment", "M22 Plate moment"},
    {"Q12 Plate kesme gerilmesi", "Q12 Plate shear stress"},
    {"N11 Plate duzlem gerilmesi", "N11 Plate plane stress"},
    {"N22 Plate duzlem gerilmesi", "N22 Plate plane stress"},
    {"M12 Plate moment", "M12 Plate moment"},
    {"Mx Frame moment", "Mx Frame moment"},
    {"My Frame moment", "My Frame moment"},
    {"Tx Frame kesme kuvvet", "Tx Frame shear force"},
    {"Ty Frame kesme kuvvet", "Ty Frame shear force"},
    {"N  Frame eksenel kuvvet", "N  Frame axial force"},
};

// A width above 0 in MainState takes precedence; otherwise the screen's twips are divided by the
// twips of one pixel.
double ScreenWidthPx() {
    return MainState.ScreenWidthPx > 0 ? MainState.ScreenWidthPx
                                       : gui::Application::ScreenWidthTwips() / gui::TwipsPerPixelX();
}
double ScreenHeightPx() {
    return MainState.ScreenHeightPx > 0 ? MainState.ScreenHeightPx
                                        : gui::Application::ScreenHeightTwips() / gui::TwipsPerPixelY();
}

}  // namespace

ToolWindowPlace ColumnViewPlace(double sw, double sh, double twips, double mainLeft, double mainTop) {
    // 384 x 440 pixels standing 438 pixels above the screen's foot; wider
    // screens take a width in pixels and 1.15 times it, rounded to whole
    // twips, as the height.
    ToolWindowPlace p;
    // The plain size reaches 2 pixels below the foot of the screen, being 440 high from a top 438
    // above it.
    p.Width = 384 * twips;
    p.Height = 440 * twips;
    p.Top = mainTop + (sh - 438) * twips;
    if (sw > 1200) {
        // The width is the smaller of half the screen less 200 and what the height allows. For
        // 1280 x 1024 at 15 twips that is min(440, 577) = 440 pixels, so Width is 6600, Height
        // 7590 and Top is mainTop + 15360 - 7590 = mainTop + 7770; the window's foot then stands
        // exactly at the screen's foot.
        double w = Rounded(0.5 * sw - 200);
        w = std::min<double>(w, Rounded((sh - 360) / 1.15));
        p.Width = w * twips;
        p.Height = Rounded(1.15 * p.Width);
        p.Top = mainTop + sh * twips - p.Height;
    }
    p.Left = mainLeft + sw * twips - p.Width;
    return p;
}

// Code 7 is skipped: position 6 gives 6, position 7 gives 8 and position 11 gives 12.
std::int32_t FeaComponentCode(int position) { return position + (position >= 7 ? 1 : 0); }

tool1& MemberToolWindow() {
    if (!Window) Window = new tool1();
    return *Window;
}

// Tests the pointer instead of calling MemberToolWindow, which would build the window only to hide
// it.
void HideMemberToolWindow() {
    if (Window) Window->Hide();
}

tool1::tool1()
    : LeftForm1(*this), LightBut(*this), Button1(*this), SCR(*this), Combo1(SCR), Combo2(SCR),
      Command1(SCR) {
    SetName("tool1");
    SetBorderStyle(gui::vbFixedDialog);
    SetControlBox(false);
    SetShowInTaskbar(false);
    // Scale mode 3 is pixels, so the strip and button positions below are pixels, while the client
    // size is in twips: at 15 twips per pixel 6915 x 5670 is 461 x 378, the height given to the
    // strip and to SCR.
    SetScaleMode(3);
    SetClientSize(6915, 5670);
    LeftForm1.InitProperties();
    LeftForm1.SetRightMoveOps(false);
    LeftForm1.SetButtonMax(true);
    LeftForm1.Move(0, 0, 29, 378);
    LeftForm1.OnMaxBut = [this](std::int32_t& state) { MaxBut(state); };
    LightBut.SetToolTipText("gunduz / gece isigi");
    LightBut.SetTag("daytime / night ligth");
    LightBut.Move(2, 64, 26, 25);
    LightBut.OnClick = [this] { LightBut_Click(); };
    Button1.SetToolTipText("Mr 3d / 2d");
    Button1.Move(3, 90, 25, 27);
    Button1.SetVisible(false);
    Button1.OnClick = [this] { Button1_Click(); };
    // A tick comes every 50 ms, and only while a spin needs it; the timer starts disabled.
    Timer1.SetInterval(50);
    Timer1.SetEnabled(false);
    Timer1.OnTimer = [this] { Timer1_Timer(); };
    SCR.SetScaleMode(3);
    SCR.SetAutoRedraw(true);
    SCR.SetBackColor(gui::Color(0x00200000));
    SCR.Move(32, 0, 430, 378);
    Combo1.Move(15, 0, 1635, 300);
    Combo1.SetVisible(false);
    Combo1.OnClick = [this] { Combo1_Click(); };
    Combo2.Move(1650, 0, 2835, 300);
    Combo2.SetVisible(false);
    Combo2.OnClick = [this] { Combo2_Click(); };
    Command1.SetCaption("E1");
    Command1.SetToolTipText("yeni/eski donati");
    Command1.SetTag("new/old rebar   ");
    Command1.Move(4575, 30, 390, 315);
    Command1.SetVisible(false);
    Command1.OnClick = [this] { Command1_Click(); };
    SCR.OnMouseDown = [this](int& b, int&, float& x, float& y) { SCR_MouseDown(b, x, y); };
    SCR.OnMouseMove = [this](int& b, int&, float& x, float& y) { SCR_MouseMove(b, x, y); };
    SCR.OnMouseUp = [this](int& b, int&, float& x, float& y) { SCR_MouseUp(b, x, y); };
    SCR.OnMouseWheel = [this](int& delta, int&, float&, float&) { SCR_Wheel(delta); };
}

// Releasing also sets ToolViewKind to 0, so the global state does not go on claiming a viewport
// after the window is gone.
tool1::~tool1() { ReleaseViewport(); }

// The returned reference is good only until the next NewViewport or ReleaseViewport, since
// OglTool1 owns the object. The old viewport goes first so that two are never bound to SCR
// together.
common::Ogl& tool1::NewViewport(std::int32_t viewKind) {
    ReleaseViewport();
    OglTool1 = std::make_unique<common::Ogl>();
    OglTool1->Init(SCR, true);
    OglTool1->DrawWorld = [this] {
        // glCallList acts on the current context, and the 3D view has its own, so this one is made
        // current before its lists 1 to m_OGLListSA are called.
        OglTool1->MakeCurrent();
        for (int i = 1; i <= OglTool1->m_OGLListSA; ++i) glCallList(static_cast<GLuint>(i));
    };
    OglTool1->OglOrtho2D = [this] { DrawFeaUnitsAndLegend(SCR, *OglTool1); };
    // Set last, because the ReleaseViewport at the top has just cleared it to 0.
    MemberTool.ToolViewKind = viewKind;
    return *OglTool1;
}

// May be called with no viewport; it then only clears ToolViewKind, which turns the mouse and
// wheel handlers off.
void tool1::ReleaseViewport() {
    if (OglTool1) {
        OglTool1->Unload();
        OglTool1.reset();
    }
    MemberTool.ToolViewKind = 0;
}

void tool1::Form_Load() {
    // While loading_ is set ListChanged returns at once, so filling the lists and choosing their
    // entries here cannot start a redraw or overwrite the load case being set up.
    loading_ = true;
    common::TranslateFormCaptions(*this);
    MemberTool.SpinState = 0;
    Combo1.SetVisible(false);
    Combo2.SetVisible(false);
    // The load-case list is offered for beams with finite-element results; the component list only
    // if the row is also a panel, meaning V15 above 0. The row is checked against 1 to 30001
    // before the table is read.
    if (ResultFiles.FeaResultsFlag == 1 && MemberTool.SelectedKind == 2) {
        Combo1.Clear();
        for (const TextPair& t : kLoadCases) Combo1.AddItem(common::LangText(t.turkish, t.english));
        Combo1.AddItem(common::LangText("Isi etkisi", "Thermal") + " (" + common::StrDot(model::Model.Setting7_2) +
                       "\xB0" + "C)");
        Combo1.SetListIndex(0);
        Combo1.SetVisible(true);
        const int row = MemberTool.SelectedRow;
        if (row >= 1 && row <= 30001 && Model.BeamTable[row].V15 > 0) {
            Combo2.Clear();
            for (const TextPair& t : kComponents) Combo2.AddItem(common::LangText(t.turkish, t.english));
            // Component 5 is both the code and the list position, as the two agree below 7.
            MemberTool.FeaComponent = 5;
            // A panel on an axis below 2001 opens with case 11 (Y-Deprem+%5), any other with case
            // 9 (X-Deprem+%5). The list index is one less than the case.
            MemberTool.FeaLoadCase = Model.BeamTable[row].LineAxis < 2001 ? 11 : 9;
            if (Combo1.ListCount() < MemberTool.FeaLoadCase) MemberTool.FeaLoadCase = 1;
            Combo1.SetListIndex(MemberTool.FeaLoadCase - 1);
            Combo2.SetListIndex(5);
            Combo2.SetVisible(true);
            Timer1.SetEnabled(true);
        }
    }
    loading_ = false;
    MemberTool.ToolWindowReady = 2;
}

// The light button is offered only for a column that has a viewport, and it takes its check mark
// from the stored ToolLight[0].
void tool1::Form_Activate() {
    MemberTool.ToolWindowReady = 2;
    const bool light = MemberTool.SelectedKind == 3 && MemberTool.ToolViewKind > 0;
    LightBut.SetVisible(light);
    if (light) LightBut.SetValue(MemberTool.ToolLight[0] ? gui::vbChecked : gui::vbUnchecked);
}

namespace {

// Whether the caption strip slides the window to the right screen edge:
// only a window that does not stand at the screen's left, and only when it
// would cover the main window's pictures.
bool ToolStripMovesRight(double windowLeftTwips, double windowWidthPx) {
    // A window within 100 twips of the left edge, such as the full-screen size on a main window at
    // 0, never slides.
    if (windowLeftTwips < 100) return false;
    const double sw = ScreenWidthPx();
    const std::int32_t row = MemberTool.SelectedRow;
    const bool beam = MemberTool.SelectedKind == 2;
    const bool panel = beam && row >= 1 && row <= 30001 && Model.BeamTable[row].V15 > 0;
    if (panel) {
        // The stress view beside the main window's load-case strip.
        ZovMain* main = MainWindow();
        const double strip = main ? main->ResPrn1.Left() + main->ResPrn1.Width() + main->EKR[0].Left() + 9 : 0;
        return windowWidthPx + strip >= sw;
    }
    // With finite-element results a beam's window stays put on any screen wider than 1690 pixels.
    // On a 1920 screen a window 880 wide slides without those results, as 880 + 1070 = 1950
    // reaches 1920, but not with them.
    if (beam && ResultFiles.FeaResultsFlag == 1) return !(sw > 1690 || windowWidthPx + 1070 < sw);
    return windowWidthPx + 1070 >= sw;
}

}  // namespace

void tool1::Form_Resize() {
    LeftForm1.Move(0, 0, 29, ScaleHeight());
    // The picture is kept at least 1 pixel wide and high, so a window narrower than the strip
    // never yields a zero or negative size.
    SCR.Move(31, 0, std::max(1.0, ScaleWidth() - 31), std::max(1.0, ScaleHeight()));
    // The strip's auto-hide follows the window's place on a resize of the
    // shown window (and where the placement runs Resize after showing it);
    // the size a hidden window takes on being shown changes nothing.
    if (Visible()) LeftForm1.SetRightMoveOps(ToolStripMovesRight(Left(), Width() / gui::TwipsPerPixelX()));
    // The viewport's frame buffer follows the picture's new size, then the
    // view is drawn again (Resize ends with Display(0)).
    if (MemberTool.ToolViewKind > 0 && OglTool1) {
        std::int32_t w = static_cast<std::int32_t>(SCR.ScaleWidth()), h = static_cast<std::int32_t>(SCR.ScaleHeight());
        OglTool1->Resize(w, h);
    }
}

// Redraws the stress view after a choice in either list. The load case and component are kept as a
// pair in FeaViewCalls: the list that changed writes its half, and the other half is taken from
// the pair.
void tool1::ListChanged(bool components) {
    // Ignores choices made before the window is loaded, after it is unloaded, or while Form_Load
    // fills the lists.
    if (MemberTool.ToolWindowReady == 0 || loading_) return;
    VIEW3D* view = View3DWindow();
    const bool timerWasOn = view && view->Visible() && view->Timer1.Enabled();
    // The 3D view's timer is stopped while CurrentMember holds this window's row; the view's own
    // member is put back below.
    if (timerWasOn) view->Timer1.SetEnabled(false);
    const std::int32_t saved = FeaViewCalls.CurrentMember;
    FeaViewCalls.CurrentMember = MemberTool.SelectedRow;
    FeaViewCalls.RedrawSwitches = true;
    std::int32_t code = 0;
    if (!components) {
        MemberTool.FeaLoadCase = static_cast<std::int16_t>(Combo1.ListIndex() + 1);
        code = FeaViewCalls.PairComponent;
        FeaViewCalls.PairLoadCase = MemberTool.FeaLoadCase;
    } else {
        code = FeaComponentCode(Combo2.ListIndex());
        MemberTool.FeaComponent = code;
        FeaViewCalls.PairComponent = code;
        MemberTool.FeaLoadCase = static_cast<std::int16_t>(FeaViewCalls.PairLoadCase);
    }
    if (OglTool1) {
        OglTool1->MakeCurrent();
        // DrawWorld calls lists 1 to m_OGLListSA, so the count must be set from n before Display.
        // With n left at 2, lists 1 to 3 are called.
        std::int32_t n = 2;
        DrawFeaStressContours(n);
        OglTool1->m_OGLListSA = n + 1;
        OglTool1->Display(0);
    }
    FeaViewCalls.CurrentMember = saved;
    if (components) FeaViewCalls.LastComponent = code;
    if (view && view->Visible() && !view->Timer1.Enabled()) view->Timer1.SetEnabled(true);
}

void tool1::Combo1_Click() { ListChanged(false); }
void tool1::Combo2_Click() { ListChanged(true); }

// Steps the spin states of the interaction view. Any button stops a running spin (3 to 1), and a
// middle press then goes on to open a new gesture (1 to 2) in the same call. A middle press that
// finds a gesture still open cancels it.
void tool1::SCR_MouseDown(int Button, float X, float Y) {
    if (MemberTool.ToolViewKind == 0 || !OglTool1) return;
    OglTool1->AsgnMsDwnPnts(X, Y);
    if (MemberTool.ToolViewKind != 2) return;
    if (MemberTool.SpinState == 3) {
        MemberTool.SpinState = 1;
        Timer1.SetEnabled(false);
    }
    if (Button == 4) {
        if (MemberTool.SpinState < 2) {
            MemberTool.SpinState = 2;
            // Until the button is released SpinSpeed holds the X where the drag began; SCR_MouseUp
            // turns it into the speed. SpinRowY stays as the fixed Y of the whole spin.
            MemberTool.SpinSpeed = Rounded(X);
            MemberTool.SpinRowY = Rounded(Y);
        } else if (MemberTool.SpinState == 2) {
            MemberTool.SpinState = 1;
            Timer1.SetEnabled(false);
        }
    }
}

void tool1::SCR_MouseMove(int Button, float X, float Y) {
    SCR.SetFocus();
    if (MemberTool.ToolViewKind == 0 || !OglTool1) return;
    // During a spin the timer alone turns the view; a drag would feed DisplayRotate a second,
    // conflicting position.
    if (MemberTool.ToolViewKind == 2 && MemberTool.SpinState == 3) return;
    OglTool1->MakeCurrent();
    OglTool1->MouseMove(X, Y);
    if (Button == 1) OglTool1->DisplayRotate(X, Y);
    if (Button == 2) OglTool1->DisplayMove(X, Y, true);
}

void tool1::SCR_MouseUp(int, float X, float) {
    if (MemberTool.ToolViewKind != 2 || MemberTool.SpinState != 2) return;
    // One fiftieth of the drag length is the step per tick: pressed at 100 and released at 350
    // gives 250 / 50 = 5, about 100 units a second at 50 ms. A drag of 20 gives 0.4, which rounds
    // to 0; the state still becomes 3, but the view stands still.
    MemberTool.SpinSpeed = Rounded((X - MemberTool.SpinSpeed) / 50.0);
    MemberTool.SpinState = 3;
    Timer1.SetEnabled(true);
}

void tool1::Timer1_Timer() {
    if (MemberTool.SpinState != 3 || !OglTool1) return;
    // Imitates a horizontal mouse drag that never ends: the X grows by the speed at each tick and
    // the Y stays put. The position runs on from the last spin instead of starting at 0.
    MemberTool.SpinPosition += MemberTool.SpinSpeed;
    OglTool1->MakeCurrent();
    OglTool1->DisplayRotate(static_cast<float>(MemberTool.SpinPosition), static_cast<float>(MemberTool.SpinRowY));
}

void tool1::SCR_Wheel(int Delta) {
    if (MemberTool.ToolViewKind == 0 || !OglTool1) return;
    // No zoom while a spin runs or its gesture is open.
    if (MemberTool.ToolViewKind == 2 && MemberTool.SpinState > 1) return;
    if (SheetMouse.WheelSign < 0) Delta = -Delta;
    OglTool1->MakeCurrent();
    OglTool1->WheelZoom(static_cast<float>(Delta));
}

void tool1::LightBut_Click() {
    // ToolLight[0] must hold the new choice before the drawing call, which is handed only the row.
    MemberTool.ToolLight[0] = LightBut.Value() == gui::vbChecked;
    ColumnInteraction3D(MemberTool.SelectedRow);
    rt::SaveSetting(SettingsApp, "VIRMON", "ToolLightOps", MemberTool.ToolLight[0] ? "1" : "0");
}

void tool1::Button1_Click() {
    if (Button1.Value() == gui::vbChecked) {
        MemberTool.ToolLight[1] = true;
    } else {
        MemberTool.ToolLight[1] = false;
        MemberTool.SpinState = 0;
        Timer1.SetEnabled(false);
        // Leaving 3D drops the viewport before the diagram is drawn again, so the picture is no
        // longer covered by it; the spin is stopped first because its ticks work on that viewport.
        if (MemberTool.ToolViewKind > 0) ReleaseViewport();
    }
    ColumnInteractionDiagram(MemberTool.SelectedRow);
}

void tool1::Command1_Click() {
    // The row's sign carries the choice: a button reading E1 sends the negative row, any other
    // caption the positive one. MaxBut likewise sends the negative row while a visible button
    // reads E2.
    ColumnInteractionDiagram(Command1.Caption() == "E1" ? -MemberTool.SelectedRow : MemberTool.SelectedRow);
}

// Case 1 asks for full screen, any other value for the normal size; ToolWindowState ends as 0 or 1
// accordingly. Position comes before drawing and drawing before Show, so the sheet draws into a
// picture of the final size.
void tool1::MaxBut(int Case) {
    const double tw = gui::TwipsPerPixelX();
    const double sw = ScreenWidthPx(), sh = ScreenHeightPx();
    ZovMain* main = MainWindow();
    const double mainLeft = main ? main->Left() : 0, mainTop = main ? main->Top() : 0;
    MemberTool.ToolWindowState = Case;
    if (MemberTool.SelectedKind == 2) {
        if (Case == 1) {
            Hide();
            Move(mainLeft, mainTop, sw * tw, sh * tw);
            MemberTool.ToolWindowState = 0;
        } else {
            // On screens narrower than 981 pixels a beam's window keeps its present place.
            if (sw < 981) return;
            const bool panel = MemberTool.SelectedRow >= 1 && MemberTool.SelectedRow <= 30001 &&
                               Model.BeamTable[MemberTool.SelectedRow].V15 > 0;
            // d and e are the width and height in pixels; they become twips only in the Move call.
            double d, e;
            const bool fea = ResultFiles.FeaResultsFlag == 1;
            if (panel) {
                // Beside the load-case strip when the finite-element results are shown.
                double f = 1024;
                if (fea && main) f = main->ResPrn1.Left() + main->ResPrn1.Width() + main->EKR[0].Left() + 10;
                d = std::max(450.0, sw - f);
                e = 440;
            } else {
                // On a 1920 pixel screen without finite-element results d starts as 668; 668 +
                // 1100 is below 1920, so it becomes 1920 - 1120 = 800, and 830 after the final 30.
                // With those results it is 1920 - 800 + 30 = 1150.
                if (sw >= 1600) {
                    d = Rounded(0.4 * sw - 100);
                    e = std::min<double>(Rounded(1.15 * d), 470);
                } else if (sw >= 1400) {
                    d = 500, e = 470;
                } else {
                    d = 384, e = 435;
                }
                if (fea) d = sw - 800;
                d = std::max(d, 400.0);
                if (!fea) {
                    if (d + 1100 < sw)
                        d = sw - 1120;
                    else if (sw - 730 > 400)
                        d = sw - 730;
                }
                if (fea && d + 770 >= sw && d > 900) d = 900;
                d += 30;
            }
            if (sh <= 769) e = 388;
            // The left edge is worked back from the width, so the right edge always meets the
            // right side of the screen.
            Move(sw * tw + mainLeft - d * tw, MemberTool.ToolWindowTop, d * tw, e * tw);
            MemberTool.ToolWindowState = 1;
        }
        BeamAnalysisResults(MemberTool.SelectedRow);
        Show(gui::vbModeless, MainWindow());
        // Called again after Show because the strip's auto-hide is worked out only for a visible
        // window.
        Form_Resize();
        return;
    }
    if (MemberTool.SelectedKind == 3) {
        // Read before anything is redrawn, so that the diagram asked for after the move follows
        // the button's present caption.
        const int row = Command1.Visible() && Command1.Caption() == "E2" ? -MemberTool.SelectedRow : MemberTool.SelectedRow;
        Hide();
        if (Case == 1) {
            Move(mainLeft, mainTop, sw * tw, sh * tw);
            MemberTool.ToolWindowState = 0;
            ColumnInteractionDiagram(row);
            Show(gui::vbModeless, MainWindow());
            Form_Resize();
        } else if (sw >= 981) {
            const ToolWindowPlace p = ColumnViewPlace(sw, sh, tw, mainLeft, mainTop);
            Move(p.Left, p.Top, p.Width, p.Height);
            MemberTool.ToolWindowState = 1;
            ColumnInteractionDiagram(row);
            Show(gui::vbModeless, MainWindow());
        }
    }
}

// Closes the window's state but not the object, which MemberToolWindow goes on returning. The
// timer stops before the viewport goes, and ToolWindowReady 0 makes ListChanged ignore the lists.
void tool1::Form_Unload(int&) {
    MemberTool.SpinState = 0;
    Timer1.SetEnabled(false);
    if (MemberTool.ToolViewKind > 0) ReleaseViewport();
    MemberTool.ToolWindowReady = 0;
    ToolWindows.Tool1 = 0;
    ToolWindows.Tool1Mode = 0;
    ToolWindows.Tool1RightMove = false;
    Command1.SetVisible(false);
    // The strip's lock is kept per member kind (bit 2 ^ kind).
    if (LeftForm1.RightMoveOps())
        common::SetFlagBit(1LL << std::clamp(MemberTool.SelectedKind, 0, 30), StripLockFlags(), LeftForm1.MoveLockOps());
}

}  // namespace virmon
