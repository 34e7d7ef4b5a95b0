/*
 * Shows the analysed building's finite-element results in a window of their own: stress or
 * frame-force pictures, vibration modes and a diaphragm page, with picking of joints. Activation
 * drives the set-up: InitState goes from 0 (not set up, list and box answers ignored) to 1
 * (picture built) to 2 (view saved on leaving and restored on return). A list, box or mode choice
 * writes the shared FeaDisplay and model::Settings, and RedrawSequence then builds the OpenGL
 * lists from them. The camera belongs to the viewport, so a plain redraw keeps it while a new
 * viewport starts from the first eye position. Points reach OpenGL as (X, Z, Y), so height is its
 * second axis.
 */
#include "virmon/fea/fea_window.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include <GL/gl.h>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/ui/form_captions.h"
#include "model/results/fea_mode_vector_file.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/fea_model_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/gui/desktop.h"
#include "platform/rt/clock.h"
#include "platform/rt/convert.h"
#include "platform/rt/filesys.h"
#include "model/results/result_files.h"
#include "model/results/result_bytes.h"
#include "virmon/fea/masonry_building.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/mainwindow/zov_main.h"
#include <cstring>
#include "virmon/fea/band_fill.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_legend.h"
#include "virmon/fea/plate_joint_value.h"
#include "virmon/view3d/fea_view_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/view3d_window.h"

namespace virmon {

FeaWindowValues FeaWindow;

namespace {

// The window in use, or nullptr before the first FeaWindowForm call. Unloading keeps the object,
// so later calls get the same one; the destructor clears the pointer.
Fea3D* Window = nullptr;

// One text in both languages, in the order LangText takes them: Turkish first, English second.
struct TextPair {
    const char* Turkish;
    const char* English;
};

// The row number is the component number kept in FeaDisplay.FeaComponent. Row 7, the soil stress,
// is left out of the list for some support models, so a list position must pass through
// ComponentOfIndex before it is used as a component.
constexpr TextPair kComponents[13] = {
    {"Gerilmesiz", "Unstresses"},
    {"M11 Plate moment", "M11 Plate moment"},
    {"M22 Plate moment", "M22 Plate moment"},
    {"Q12 Plate kesme gerilmesi", "Q12 Plate shear stress"},
    {"N11 Plate duzlem gerilmesi", "N11 Plate plane stress"},
    {"N22 Plate duzlem gerilmesi", "N22 Plate plane stress"},
    {"M12 Plate moment", "M12 Plate moment"},
    {"Gz Zemin gerilmesi", "Gs Soil stress"},
    {"Mx Frame moment", "Mx Frame moment"},
    {"My Frame moment", "My Frame moment"},
    {"Tx Frame kesme kuvvet", "Tx Frame shear force"},
    {"Ty Frame kesme kuvvet", "Ty Frame shear force"},
    {"N  Frame eksenel kuvvet", "N  Frame axial force"},
};

// A load case is the row number plus 1: row 8 (X-Seismic+%5) is case 9 and row 10 (Y-Seismic+%5)
// is case 11, the two cases the diaphragm page compares. FillLists adds the thermal case after
// these as case 15.
constexpr TextPair kCases[14] = {
    {"1.(G+G+G+G)", "1.(G+G+G+G)"}, {"2.(Q+Q+Q+Q)", "2.(Q+Q+Q+Q)"}, {"3.(o+Q+o+Q)", "3.(o+Q+o+Q)"},
    {"4.(Q+o+Q+o)", "4.(Q+o+Q+o)"}, {"5.(Q+Q+o+Q)", "5.(Q+Q+o+Q)"}, {"6.(o+Q+Q+o)", "6.(o+Q+Q+o)"},
    {"7.(o+o+Q+Q)", "7.(o+o+Q+Q)"}, {"Zemin itkisi", "Soil"},       {"X-Deprem+%5", "X-Seismic+%5"},
    {"X-Deprem-%5", "X-Seismic-%5"}, {"Y-Deprem+%5", "Y-Seismic+%5"}, {"Y-Deprem-%5", "Y-Seismic-%5"},
    {"X-Ruzgar", "X-Wind"},         {"Y-Ruzgar", "Y-Wind"},
};

// The order is that of the check boxes and must match the value arrays in InitialiseFeaWindow and
// Check1_Click. DiyaframFea3DReturn also relies on it, reading box 0 for the joint numbers and box
// 5 for the single storey.
constexpr TextPair kOptions[7] = {
    {"Nokta yaz\xFDm\xFD", "Joint writing"},
    {"Statik de\xF0" "er yaz\xFDm\xFD", "Static value writing"},
    {"Logaritmik Statik cizim", "Static logarithmic drawing"},
    {"Nervur moment cizimi", "Ribbed moment drawing"},
    {"Mesh grid cizimi", "Draw mesh grid"},
    {"Se\xE7ili kat\xFDn \xE7izilmesi", "Only selected story"},
    {"Deplasmanli cizim", "Dispilacement drawing"},
};

int Rounded(double v) { return static_cast<int>(rt::RoundEven(v)); }

std::string WindowCaption(bool diaphragm) {
    return diaphragm ? common::LangText("DIYAFRAM DUZENSIZLIGI", "DIAPHRAGM IRREGULARITY")
                     : common::LangText("FEA ANALIZ GERILME SONUCLARI", "FEA ANALYSIS STRESS RESULTS");
}

// Page 3 is set by DiyaframFea3D and left by DiyaframFea3DReturn or by unloading the window.
bool DiaphragmPage() { return FeaDisplay.TopBarPage == 3; }

model::ViewerSettings& Options() { return model::Settings; }

// The sliding frames (pixels) and the mode list designed for 15 rows (twips).
constexpr int kToolFrameHeight = 150;
// 15 rows of 195 twips and 30 for the border: 15 * 195 + 30 = 2955. InitialiseFeaWindow works the
// row height back out of this number.
constexpr int kModeListHeight = 2955;
// 2955 twips at 15 to the pixel are 197 pixels, and 16 more for the frame's strip make 213.
constexpr int kModeFrameHeight = kModeListHeight / 15 + 16;

// True for the control's own widget and for whatever lies inside it, so a pointer over a check box
// counts as over its frame. With no widget under the pointer the answer is false.
bool Inside(const QWidget* under, const gui::Control& c) {
    const QWidget* w = c.Widget();
    return under && w && (under == w || w->isAncestorOf(under));
}

// The mouse help of the tools frame: what each button does in the view.
void DrawMouseHelp(gui::PictureBox& p) {
    p.SetAutoRedraw(true);
    p.SetBackColor(gui::Color(0x00FFFFFF));
    const TextPair lines[4] = {{"Sol tus: dondurme", "Left button: rotate"},
                               {"Sag tus: kaydirma", "Right button: pan"},
                               {"Orta tus: nokta secimi", "Middle button: pick a joint"},
                               {"Tekerlek: yakinlastirma", "Wheel: zoom"}};
    // Printed once, from the constructor, in the language in force at that moment.
    for (const TextPair& l : lines) p.Surface().Print(" " + common::LangText(l.Turkish, l.English));
}

}  // namespace

Fea3D& FeaWindowForm() {
    if (!Window) Window = new Fea3D();
    return *Window;
}
Fea3D* FeaWindowIfMade() { return Window; }
// Unloads without deleting: Form_Unload puts InitState back to 0, so the next activation sets the
// same object up again.
void UnloadFeaWindow() {
    if (Window && Window->Loaded()) Window->Unload();
}

// Builds and wires the controls without reading any results; those are read at the first
// activation. Handlers may therefore fire before a viewport exists, which is why they test
// InitState or OglX first.
Fea3D::Fea3D()
    : ZovForm1(*this), SCR(*this), ScrLabel(SCR), ToolFrm1(*this), ModFrm1(*this), MousePic(ToolFrm1), Combo1(*this),
      Combo2(*this), List1(ModFrm1), CameraFrm1(*this),
      List2(CameraFrm1), Image1(CameraFrm1), Label1(CameraFrm1) {
    SetName("Fea3D");
    SetCaption("FEA");
    SetShowInTaskbar(false);
    SetScaleMode(3);
    SetClientSize(9000, 7000);
    ZovForm1.InitProperties();
    ZovForm1.SetButtonOk(true);
    ZovForm1.SetButtonMax(true);
    ZovForm1.OnClick = [this] { CaptionConfirm(); };
    ZovForm1.Move(0, 0, 190, 28);
    SCR.SetScaleMode(3);
    SCR.SetAutoRedraw(true);
    SCR.SetBackColor(gui::Color(0x00FFF2CC));
    SCR.Move(0, 29, 600, 440);
    ScrLabel.SetVisible(false);
    ScrLabel.Move(0, 0, 140, 70);
    Combo1.OnClick = [this] { Combo1_Click(); };
    Combo2.OnClick = [this] { Combo2_Click(); };
    const char* tips[3] = {"zoom all", "Camera", "Kamera dosyalari"};
    for (int i = 0; i < 3; ++i) {
        Command1[static_cast<std::size_t>(i)] = std::make_unique<gui::CommandButton>(*this);
        gui::CommandButton& b = *Command1[static_cast<std::size_t>(i)];
        b.SetToolTipText(tips[i]);
        b.OnClick = [this, i] { Command1_Click(i); };
    }
    Command1[2]->SetTag("Camera files");
    // Stays off until InitialiseFeaWindow finds camera pictures of the project.
    Command1[2]->SetEnabled(false);
    // The frames' inner places are in twips.
    ToolFrm1.SetBorderType(1);
    ToolFrm1.SetMenuDir(3);
    ToolFrm1.SetCaption("TOOLS");
    ToolFrm1.SetMenuEnabled(true);
    // Only marks the frame as touched. The sliding itself is done by PanelTick, which opens a
    // frame when this mark is set and the pointer is still over it.
    ToolFrm1.OnMouseMove = [this](int&, int&, float&, float&) { ToolsOpen = 1; };
    // The help covers the check boxes, having the same place and size as their block, so this
    // click switches between the two. PanelTick hides it again once the frame is shut.
    ToolFrm1.OnMenuClick = [this] {
        MousePic.SetLeft(60);
        MousePic.SetVisible(!MousePic.Visible());
        MousePic.ZOrder(0);
    };
    for (int i = 0; i < 7; ++i) {
        Check1[static_cast<std::size_t>(i)] = std::make_unique<gui::CheckBox>(ToolFrm1);
        gui::CheckBox& c = *Check1[static_cast<std::size_t>(i)];
        c.SetCaption(kOptions[i].Turkish);
        c.SetTag(kOptions[i].English);
        // Seven rows of 270 twips: the last starts at 90 + 6 * 270 = 1710 and ends at 1965, where
        // the mouse help (90 + 1875) ends too.
        c.Move(60, 90 + 270.0 * i, 2790, 255);
        // One answer serves all seven boxes, since Check1_Click reads every box again.
        c.OnClick = [this] { Check1_Click(); };
    }
    MousePic.Move(60, 90, 2790, 1875);
    MousePic.SetVisible(false);
    DrawMouseHelp(MousePic);
    ModFrm1.SetBorderType(1);
    ModFrm1.SetMenuDir(3);
    ModFrm1.SetCaption("MODAL MODE");
    ModFrm1.SetMenuEnabled(true);
    ModFrm1.SetVisible(false);
    ModFrm1.OnMouseMove = [this](int&, int&, float&, float&) { ModesOpen = 1; };
    List1.OnClick = [this] { List1_Click(); };
    CameraFrm1.SetBorderType(1);
    CameraFrm1.SetCaption("Kamera dosyalari");
    CameraFrm1.SetTag("Camera files");
    CameraFrm1.SetVisible(false);
    List2.Move(60, 240, 1890, 2400);
    List2.OnClick = [this] { PreviewCameraPicture(); };
    // The list takes the focus as soon as the pointer is over it, so that the Delete key reaches
    // OnKeyDown below.
    List2.OnMouseMove = [this](int&, int&, float&, float&) { List2.SetFocus(); };
    List2.OnMouseUp = [this](int& b, int&, float&, float&) {
        if (b == 2) DeleteCameraPictures(false);
    };
    List2.OnKeyDown = [this](int& key, int& shift) {
        // Delete removes the chosen picture; with a modifier key held the argument is true and all
        // are removed, as the label under the list says.
        if (key == 46) DeleteCameraPictures(shift != 0);
    };
    Image1.SetStretch(true);
    Image1.SetToolTipText("Dosyay\xFD g\xF6ster");
    Image1.SetTag("Get file v\xFD" "ew");
    Image1.Move(2010, 240, 3090, 2400);
    Image1.OnClick = [this] { OpenCameraPicture(); };
    Label1.SetCaption(" Del: Silme, Shift+Del:Tumunu silme           ^ PaintBrush^");
    Label1.SetTag(" Del: Delete, Shift+Del:All delete                    ^ PaintBrush^");
    Label1.Move(60, 2700, 5040, 240);
    // Off until Form_Activate has laid out the bar; from then on it moves the two frames.
    Timer3.SetInterval(10);
    Timer3.SetEnabled(false);
    Timer3.OnTimer = [this] {
        // A tick processes pending events: the next tick waits for it.
        if (panelTicking_) return;
        // Set before PanelTick, whose DoEvents calls can deliver the next tick while this one is
        // still running.
        panelTicking_ = true;
        const QPoint at = gui::CursorPosPx();
        // The cursor is in screen pixels and Left() in twips, so the difference is the pointer's x
        // inside the window, the measure in which the frames' places are kept.
        PanelTick(gui::WidgetAtPx(at), at.x() - Left() / gui::TwipsPerPixelX(), rt::Timer());
        panelTicking_ = false;
    };
    PlaceControls();
    // From the back: the view, the two frames hanging behind the caption bar
    // (their strips show under it), the caption bar, the top bar, the camera frame.
    ToolFrm1.ZOrder(0);
    ModFrm1.ZOrder(0);
    ZovForm1.ZOrder(0);
    Combo1.ZOrder(0);
    Combo2.ZOrder(0);
    for (auto& b : Command1) b->ZOrder(0);
    CameraFrm1.ZOrder(0);
    SCR.OnMouseDown = [this](int& b, int&, float& x, float& y) { SCR_MouseDown(b, x, y); };
    SCR.OnMouseMove = [this](int& b, int&, float& x, float& y) { SCR_MouseMove(b, x, y); };
    SCR.OnMouseWheel = [this](int& delta, int&, float&, float&) { SCR_Wheel(delta); };
}

// The viewport is unloaded here, in the body, while the picture SCR it draws on still exists;
// members go after the body.
Fea3D::~Fea3D() {
    if (OglX) OglX->Unload();
    if (Window == this) Window = nullptr;
}

// Support model 1 has no soil stress row in the component list; the others have it.
bool Fea3D::SoilEntry() const { return model::Model.SupportModel != 1; }

// List position of a component. Without the soil row the frame components move up by one:
// component 9 (My) stands at position 8. Plate components up to 6 keep their number either way.
int Fea3D::ComponentIndex(std::int32_t component) const {
    if (!SoilEntry() && component > 7) return component - 1;
    return component;
}
// The way back from ComponentIndex: without the soil row position 8 gives component 9, while
// position 6 stays 6. The two must change together with FillLists.
std::int32_t Fea3D::ComponentOfIndex(int index) const {
    if (!SoilEntry() && index > 6) return index + 1;
    return index;
}

// The places and sizes of the design, which a narrow window and the modes
// change: every load starts from them.
void Fea3D::PlaceControls() {
    ZovForm1.SetCaption(WindowCaption(false));
    // A window closed on the diaphragm page opens again off it.
    Combo1.SetVisible(true);
    ModFrm1.SetEnabled(true);
    Combo1.Move(200, 2, 193, 22);
    Combo2.Move(396, 2, 117, 22);
    for (int i = 0; i < 3; ++i) Command1[static_cast<std::size_t>(i)]->Move(516 + 24.0 * i, 2, i == 2 ? 14 : 21, 20);
    // The top is negative: 14 - 150 = -136, so the frame hangs with its lower edge at pixel 14,
    // behind the 28-pixel caption bar.
    ToolFrm1.Move(73, 14 - kToolFrameHeight, 200, kToolFrameHeight);
    ModFrm1.Move(280, 44 - kModeFrameHeight, 176, kModeFrameHeight);
    List1.Move(60, 30, 2400, kModeListHeight);
    CameraFrm1.Move(200, 32, 346, 200);
}

// InitState 0 makes the following activation run the whole set-up, also for a window that was
// unloaded and is loaded again.
void Fea3D::Form_Load() {
    InitState = 0;
    PlaceControls();
    common::TranslateFormCaptions(*this);
}

// Measures the building, replaces the viewport by a new one and sets its camera, lights and font.
// It draws nothing itself: the display lists went with the old viewport, so callers follow it with
// RedrawSequence.
void Fea3D::SetupFeaViewport() {
    const model::FeaModelTables& t = model::FeaModel;
    // The limits start inverted, so the first joint sets both ends. Joint records are numbered
    // from 1.
    std::array<float, 3> lo{10000, 10000, 10000}, hi{-10000, -10000, -10000};
    for (int j = 1; j <= t.FeaJointCount; ++j) {
        const model::FeaJointRecord& k = t.KoorG[static_cast<std::size_t>(j)];
        const float p[3] = {k.Get(model::FeaJointRecord::X), k.Get(model::FeaJointRecord::Y), k.Get(model::FeaJointRecord::Z)};
        for (int a = 0; a < 3; ++a) lo[a] = std::min(lo[a], p[a]), hi[a] = std::max(hi[a], p[a]);
    }
    const float rX = hi[0] - lo[0], rY = hi[1] - lo[1], rZ = hi[2] - lo[2];
    float R = rX > rY ? rX : rY;
    if (rZ > R) R = rZ;
    FeaDisplay.FeaViewBox = {lo[0], lo[1], lo[2], hi[0], hi[1], hi[2], rX, rY, rZ};
    // The old viewport is let go before another is started on the same picture.
    if (OglX) {
        OglX->Unload();
        OglX.reset();
    }
    OglX = std::make_unique<common::Ogl>();
    OglX->Init(SCR, true);
    OglX->Perspektive = true;
    OglX->DrawUCS = true;
    OglX->SetMelvoraCoordinates(true);
    OglX->UsingOglOrtho2D = true;
    // Plays the lists from 1 up to the count DrawAllDetail sets. OpenGL ignores a call of a list
    // number that was not defined, so gaps in the range do no harm.
    OglX->DrawWorld = [this] {
        OglX->MakeCurrent();
        for (int i = 1; i <= OglX->m_OGLListSA; ++i) Gl().CallList(static_cast<std::uint32_t>(i));
    };
    OglX->OglOrtho2D = [this] { Overlay(); };
    // The centre of the building's box in the drawing's axis order (X, Z, Y); the eye and the
    // lights below use the same order.
    ModelCentre = {rX / 2 + lo[0], rZ / 2 + lo[2], rY / 2 + lo[1]};
    OglX->MakeCurrent();
    // Half the longest side plus 2, or half the box diagonal when that is larger. A building of 30
    // x 10 x 9 gets 17, as its half diagonal is about 16.4; one of 20 x 20 x 15 gets about 16, as
    // 20 / 2 + 2 is just 12.
    ModelRadius = R / 2 + 2;
    const float half = std::sqrt(rX * rX + rY * rY + rZ * rZ) / 2;
    if (half > ModelRadius) ModelRadius = half;
    // The level of the top storey; the clamp keeps the index within 0 to 99. Equal height and
    // depth in the eye vector give a look down at 45 degrees.
    const float H = model::Model.StoreyTable[std::clamp<int>(model::Model.StoreyCount, 0, 99)].Level;
    EyeDirection = {0, H, H};
    OglX->SetProjectEye(0, H, H, ModelCentre[0], ModelCentre[1], ModelCentre[2], ModelRadius);
    // The diaphragm page looks at the plan from almost straight above, about 6 degrees off the
    // vertical, with a radius of 0.7 to bring the storey closer.
    if (DiaphragmPage())
        OglX->SetProjectEye(0, 0.995f, 0.1f, ModelCentre[0], ModelCentre[1], ModelCentre[2], 0.7 * ModelRadius);
    OglX->SetLightPos(0, ModelCentre[0], 40 * hi[2], ModelCentre[2]);
    OglX->SetLightColor(0, 1, 1, 1);
    // This light stands beyond the largest Y by half the building's depth, at roof height. Lights
    // 3 and 4 stand in the same way half a width outside the left and right ends.
    OglX->SetLightPos(1, ModelCentre[0], hi[2], hi[1] + rY / 2);
    OglX->SetLightColor(1, 0.5f, 0.5f, 0.5f);
    OglX->SetLightPos(2, 0, 2 * H, 5 * H);
    OglX->SetLightColor(2, 1, 1, 1);
    OglX->SetLightPos(3, lo[0] - rX / 2, ModelCentre[1], ModelCentre[2]);
    OglX->SetLightColor(3, 0.3f, 0.3f, 0.3f);
    OglX->SetLightPos(4, hi[0] + rX / 2, ModelCentre[1], ModelCentre[2]);
    OglX->SetLightColor(4, 0.2f, 0.2f, 0.2f);
    OglX->EmptyList = 1000000;
    std::int16_t height = 13;
    // The number is fetched again for each new viewport. Overlay prints no text while it is below
    // 1.
    FeaWindow.FeaFontList = static_cast<std::int16_t>(OglX->FontNo("Tahoma", false, 0, height));
}

// `list` is the last list number of the scene. It is noted for PickFeaJoint, which puts its
// spheres in the numbers right after it; the 30 extra lists played here leave room for the 20
// spheres a pick may make.
void Fea3D::DrawAllDetail(std::int32_t list) {
    FeaDisplay.FeaSceneLastList = list;
    if (!OglX) return;
    OglX->m_OGLListSA = list + 30;
    OglX->MakeCurrent();
    OglX->Display(0);
}

// Holds the 3D view still for as long as the object lives, so that its timer does not draw in
// between. The timer's state is noted first, because the timer may have been stopped already.
View3DPause::View3DPause() : view(View3DWindow()) {
    if (view) {
        timer = view->Timer1.Enabled();
        view->SetEnabled(false);
        view->Timer1.SetEnabled(false);
    }
}

// Gives the view back on every way out of the scope. The timer restarts only if it ran before;
// otherwise a redraw would wake a view that InitialiseFeaWindow had put to rest.
View3DPause::~View3DPause() {
    if (view) {
        view->SetEnabled(true);
        if (timer) view->Timer1.SetEnabled(true);
    }
}

// Rebuilds the scene from FeaDisplay and the settings inside the present viewport, so the user's
// rotation and zoom stay. Without a viewport it does nothing. Callers must have set mode,
// component and load case before.
void Fea3D::RedrawSequence() {
    if (!OglX) return;
    View3DPause pause;
    OglX->MakeCurrent();
    std::int32_t counter = 1;
    Gl().Disable(glc::Lighting);
    // Faces are pushed slightly back in depth, so that lines drawn at the same place, such as mesh
    // edges, are not swallowed by them.
    glPolygonOffset(1, 1);
    Gl().Enable(glc::PolygonOffsetFill);
    // Lit faces keep the colours the scene gives them, on both sides.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    // Points go in as (X, Z, Y): the swap of two axes turns a polygon that
    // runs anticlockwise seen from above into a clockwise one, so clockwise
    // faces are the front ones for two-sided lighting.
    glFrontFace(GL_CW);
    // List 1 is replaced by an empty one before the scene is built, so nothing of the former
    // drawing remains in it.
    Gl().NewList(1, 0x1301);
    Gl().EndList();
    OglX->SetTranslate(0, 0, 0);
    // The counter runs on through the scene's lists, and its final value tells DrawAllDetail how
    // many to play.
    DrawFeaStressContours(counter);
    DrawAllDetail(counter);
}

// Unlike RedrawSequence this makes a new viewport, so the camera returns to its first position.
// Page numbers above 1 are kept, which leaves the diaphragm page in force.
void Fea3D::FeaReDraw() {
    if (ScrLabel.Visible()) ScrLabel.SetVisible(false);
    FeaDisplay.TopBarPage = std::max(FeaDisplay.TopBarPage, 1);
    SetupFeaViewport();
    RedrawSequence();
}

// Fills both lists in the current language. Filling can lose or move a selection, so
// InitialiseFeaWindow selects again afterwards.
void Fea3D::FillLists() {
    Combo1.Clear();
    for (int c = 0; c <= 12; ++c)
        if (c != 7 || SoilEntry()) Combo1.AddItem(common::LangText(kComponents[c].Turkish, kComponents[c].English));
    Combo2.Clear();
    for (const TextPair& p : kCases) Combo2.AddItem(common::LangText(p.Turkish, p.English));
    Combo2.AddItem(common::LangText("Isi etkisi", "Thermal") + " (" + common::StrDot(model::Model.Setting7_2) +
                   "\xB0" + "C)");
}

// The one-time set-up after loading: mode list, options, lists, viewport, first picture. The
// display state is written directly, because the lists' answers are ignored while InitState is 0.
void Fea3D::InitialiseFeaWindow() {
    const model::FeaModelTables& t = model::FeaModel;
    // Stays stopped while this window is open; Form_Unload starts it again.
    if (VIEW3D* view = View3DWindow()) view->Timer1.SetEnabled(false);
    ToolFrm1.Move(73, 14 - ToolFrm1.Height());
    List1.Clear();
    if (t.FeaModeCount > 0) {
        // The list is designed for 15 rows; fewer modes shorten list and frame.
        // The rows of the designed height: the window may be set up again
        // after an earlier set-up has shortened the list.
        const double row = rt::RoundEven((kModeListHeight - 30) / 15.0);
        if (t.FeaModeCount < 15) {
            // With 5 modes the list is 5 * 195 + 30 = 1005 twips; at 15 twips to the pixel the
            // frame becomes 67 + 16 = 83 pixels high and its top goes to 44 - 83 = -39.
            List1.SetHeight(t.FeaModeCount * row + 30);
            ModFrm1.SetHeight(List1.Height() / gui::TwipsPerPixelY() + 16);
            ModFrm1.SetTop(44 - ModFrm1.Height());
        }
        for (int m = 1; m <= t.FeaModeCount; ++m) {
            // A period table shorter than the mode count gives a period of 0 in the text instead
            // of a read past its end.
            const double period = m < static_cast<int>(t.FeaModePeriod.size()) ? t.FeaModePeriod[static_cast<std::size_t>(m)] : 0;
            List1.AddItem(" " + std::to_string(m) + common::LangText(". mod T=", ". mode T=") +
                          common::FormatNum(period, "###0.000") + " s.");
        }
        ModFrm1.SetVisible(true);
    }
    gui::DoEvents();
    model::LoadFea3DSettings();
    const model::ViewerSettings& o = Options();
    const std::int32_t values[7] = {o.Fea3DYazJoint, o.Fea3DYazMoment, o.Fea3DLogMoment, o.FeaRibbedDraw,
                                    o.FeaGridDraw,   o.Fea3DOnlyStory, o.FeaDisplacement};
    InitState = 0;  // the boxes' clicks do nothing while they are set
    for (int i = 0; i < 7; ++i)
        Check1[static_cast<std::size_t>(i)]->SetValue(values[i] >= 1 ? gui::vbChecked : gui::vbUnchecked);
    // A mode concerns the whole building, so the mode frame is off while a single storey is shown.
    ModFrm1.SetEnabled(o.Fea3DOnlyStory != 1);
    FillLists();
    Combo1.SetListIndex(1);
    Combo2.SetListIndex(0);
    SetupFeaViewport();
    FeaDisplay.FeaComponent = 1;
    // For this flag value the window opens on component 5 (N22 plane stress) instead of the plate
    // moment M11. Position and component agree here, as the soil row comes later in the list.
    if (FeaMasonryBuildingFlags() == 2) {
        FeaDisplay.FeaComponent = 5;
        Combo1.SetListIndex(5);
    }
    FeaDisplay.FeaLoadCase = 1;
    FeaDisplay.FeaMode = 0;
    FeaWindow.FeaViewportLive = 1;
    RedrawSequence();
    // From here the lists and boxes answer. Form_Activate, the caller, goes on with state 1 in the
    // same call.
    InitState = 1;
    if (ZovMain* main = MainWindow()) static_cast<common::MainWindowPort&>(*main).SetButtonPressed(7, true);
    FeaWindow.FeaWindowOpen = 1;
    Command1[2]->SetEnabled(!rt::Dir(model::Paths.ProjectBasePath + "_CAM*.BMP").empty());
    gui::DoEvents();
}

// Takes the view out of the shared display state and settings, which other views can change while
// this window is in the background. The values go in by position, so their order must stay that of
// FeaSavedView. The displacement option is not part of it.
void Fea3D::SaveState() {
    const model::ViewerSettings& o = Options();
    FeaWindow.FeaViewState = {FeaDisplay.FeaComponent, FeaDisplay.FeaMode, FeaDisplay.FeaLoadCase, o.Fea3DYazJoint,
                              o.Fea3DYazMoment,        o.Fea3DLogMoment,   o.FeaRibbedDraw,         0,
                              o.FeaGridDraw,           o.Fea3DOnlyStory};
}

// Puts the values back without redrawing: the picture still shows them.
void Fea3D::RestoreState() {
    model::ViewerSettings& o = Options();
    const FeaSavedView& v = FeaWindow.FeaViewState;
    FeaDisplay.FeaComponent = v.Component;
    FeaDisplay.FeaMode = v.Mode;
    FeaDisplay.FeaLoadCase = v.LoadCase;
    o.Fea3DYazJoint = v.YazJoint;
    o.Fea3DYazMoment = v.YazMoment;
    o.Fea3DLogMoment = v.LogMoment;
    o.FeaRibbedDraw = v.Ribbed;
    o.FeaGridDraw = v.Grid;
    o.Fea3DOnlyStory = v.OnlyStory;
}

// A first activation runs through states 0, 1 and 2 in one call. Later ones restore the view saved
// by Form_Deactivate.
void Fea3D::Form_Activate() {
    if (InitState == 0) InitialiseFeaWindow();
    if (InitState == 1) {
        LayoutTopBar();
        Timer3.SetEnabled(true);
        SaveState();
        InitState = 2;
    } else if (InitState == 2) {
        RestoreState();
    }
}

void Fea3D::Form_Deactivate() {
    if (InitState == 2) SaveState();
}

void Fea3D::Form_Resize() {
    ZovForm1.SetWidth(ScaleWidth());
    // The least width is 6000 twips; Move sets it and keeps the place and height.
    if (Width() < 6000) Move(Left(), Top(), 6000, Height());
    // The picture starts under the caption bar. The lower bound of 1 keeps width and height
    // positive when the window is made very small.
    SCR.Move(0, 29, std::max(1.0, ScaleWidth() - 1), std::max(1.0, ScaleHeight() - 29));
    if (InitState != 0 && OglX) {
        std::int32_t w = static_cast<std::int32_t>(SCR.ScaleWidth()), h = static_cast<std::int32_t>(SCR.ScaleHeight());
        OglX->Resize(w, h);
    }
}

// Undoes the set-up in order: viewport first, then the main window, the timer, the 3D view and its
// context.
void Fea3D::Form_Unload(int&) {
    // Each step on its own: an error of one leaves the others to run.
    auto step = [](auto&& f) {
        try {
            f();
        } catch (const std::exception&) {
        }
    };
    step([&] {
        if (FeaWindow.FeaViewportLive > 0 && OglX) {
            FeaWindow.FeaViewportLive = 0;
            OglX->Unload();
        }
    });
    step([&] { OglX.reset(); });
    // Cleared again outside the steps, for the case that the first step did not reach it.
    FeaWindow.FeaViewportLive = 0;
    step([] {
        if (ZovMain* main = MainWindow()) {
            main->SetEnabled(true);
            static_cast<common::MainWindowPort&>(*main).SetButtonPressed(7, false);
        }
    });
    FeaWindow.FeaWindowOpen = 0;
    step([&] { Timer3.SetEnabled(false); });
    step([] {
        if (VIEW3D* view = View3DWindow(); view && view->Loaded()) {
            view->Timer1.SetEnabled(true);
            view->Show();
            SelectView3DContext();
        }
    });
    // Makes the answers idle again and the next activation a full set-up.
    InitState = 0;
    if (FeaDisplay.TopBarPage == 3) FeaDisplay.TopBarPage = 1;
    // The main window's top bar leaves the diaphragm page with the window.
    step([] {
        if (ZovMain* main = MainWindow(); main && main->ZovTopBar1.TabPage() == 3) main->ZovTopBar1.SetTabPage(1);
    });
}

// The caption bar's OK: the window goes and the 3D view starts again with a
// new controller, as the 3D view command starts it.
void Fea3D::CaptionConfirm() {
    Unload();
    RestartView3D();
}

// Choosing a component leaves the mode display. Both the component and the case are read from the
// lists, since List1_Click has overwritten them with 0 and 20 if a mode was shown.
void Fea3D::Combo1_Click() {
    if (InitState == 0) return;
    List1.SetListIndex(-1);
    FeaDisplay.FeaMode = 0;
    FeaDisplay.FeaComponent = ComponentOfIndex(Combo1.ListIndex());
    FeaDisplay.FeaLoadCase = Combo2.ListIndex() + 1;
    RedrawSequence();
}

void Fea3D::Combo2_Click() {
    if (InitState == 0) return;
    List1.SetListIndex(-1);
    FeaDisplay.FeaMode = 0;
    FeaDisplay.FeaComponent = ComponentOfIndex(Combo1.ListIndex());
    FeaDisplay.FeaLoadCase = Combo2.ListIndex() + 1;
    if (DiaphragmPage()) ZovForm1.SetCaption(WindowCaption(true));
    RedrawSequence();
}

// Loads the vectors of mode FeaMode into result slot 20 of each joint, where the drawing and the
// picking find them as load case 20. If the file can't be read, slot 20 and the largest
// displacement stay as they were.
void Fea3D::ReadMode() {
    model::FeaModelTables& t = model::FeaModel;
    const std::string path = model::Paths.ProjectBasePath + ".FeaVec";
    // The mode vectors of every joint, through the reader both programs use.
    model::FeaModeVectorTable vectors;
    if (model::ReadFeaModeVectorFile(path, t.FeaJointCount, t.FeaModeCount, vectors) != model::FeaVectorRead::Read) return;
    for (int j = 1; j <= t.FeaJointCount; ++j)
        for (int dof = 1; dof <= 6; ++dof) t.FeaGdep[static_cast<std::size_t>(j)].SetDisp(20, dof, vectors.At(j, dof, FeaDisplay.FeaMode));
    // A joint above the ground whose six values are all exactly 0 takes over those of the joint at
    // the other end of the first member of Kind 0 that meets it. Otherwise it would stand still
    // while its neighbours move. Storeys below 1 are left alone.
    for (int j = 1; j <= t.FeaJointCount; ++j) {
        if (t.KoorG[static_cast<std::size_t>(j)].Get(model::FeaJointRecord::Storey) < 1) continue;
        model::FeaJointResultRecord& r = t.FeaGdep[static_cast<std::size_t>(j)];
        float sum = 0;
        for (int dof = 1; dof <= 6; ++dof) sum += std::fabs(r.Disp(20, dof));
        if (sum != 0) continue;
        for (int e = 1; e <= t.FeaMemberCount; ++e) {
            const model::FeaMemberRecord& m = t.FeaMember[static_cast<std::size_t>(e)];
            if (m.Get(model::FeaMemberRecord::Kind) != 0) continue;
            const std::int32_t I = m.Get(model::FeaMemberRecord::I), J = m.Get(model::FeaMemberRecord::J);
            if (I != j && J != j) continue;
            const std::int32_t other = I == j ? J : I;
            // Member ends outside 1 to FeaJointCount name no joint; the search goes on with the
            // next member.
            if (other <= 0 || other > t.FeaJointCount) continue;
            for (int dof = 1; dof <= 6; ++dof) r.SetDisp(20, dof, t.FeaGdep[static_cast<std::size_t>(other)].Disp(20, dof));
            break;
        }
    }
    FeaDisplay.FeaModeDispMax = 0;
    for (int j = 1; j <= t.FeaJointCount; ++j) {
        // Storey 0 counts as 1, which keeps the division below from dividing by 0.
        int s = t.KoorG[static_cast<std::size_t>(j)].Get(model::FeaJointRecord::Storey);
        if (s == 0) s = 1;
        // Lower storeys weigh more, up to double. In a building of 6 storeys a joint on storey 6
        // counts 1, on storey 4 counts 1.5, and on storey 1 counts 2 instead of 6.
        const float k = std::min(2.0f, static_cast<float>(model::Model.StoreyCount) / static_cast<float>(s));
        const model::FeaJointResultRecord& r = t.FeaGdep[static_cast<std::size_t>(j)];
        const float v = k * std::sqrt(r.Disp(20, 1) * r.Disp(20, 1) + r.Disp(20, 2) * r.Disp(20, 2) +
                                      r.Disp(20, 3) * r.Disp(20, 3));
        if (std::fabs(v) > FeaDisplay.FeaModeDispMax) FeaDisplay.FeaModeDispMax = v;
    }
}

// Shows the picked mode. Setting the list to -1, as the other choices do to clear it, gives mode 0
// and ends here without a redraw.
void Fea3D::List1_Click() {
    if (InitState == 0) return;
    FeaDisplay.FeaMode = List1.ListIndex() + 1;
    if (FeaDisplay.FeaMode == 0) return;
    // Case 20 is the slot ReadMode fills; component 0 is the unstressed picture, so the mode shows
    // as a shape alone.
    FeaDisplay.FeaLoadCase = 20;
    FeaDisplay.FeaComponent = 0;
    // From the second mode on the frame shuts at once to free the view; after the first it stays
    // until the pointer leaves.
    if (FeaDisplay.FeaMode >= 2) ShutFrame(ModFrm1, ModesOpen);
    if (rt::FileExists(model::Paths.ProjectBasePath + ".FeaVec") && model::FeaModel.FeaModeCount != 0) {
        ReadMode();
        RedrawSequence();
    }
}

// Copies all seven boxes to the settings, saves them and redraws. During the set-up this must not
// run: the boxes are set one after another, and a half-set row would be saved as the user's
// choice.
void Fea3D::Check1_Click() {
    if (InitState == 0) return;
    model::ViewerSettings& o = Options();
    std::int32_t* options[7] = {&o.Fea3DYazJoint, &o.Fea3DYazMoment, &o.Fea3DLogMoment, &o.FeaRibbedDraw,
                                &o.FeaGridDraw,   &o.Fea3DOnlyStory, &o.FeaDisplacement};
    for (int i = 0; i < 7; ++i) *options[i] = Check1[static_cast<std::size_t>(i)]->Value() == gui::vbChecked ? 1 : 0;
    model::SaveFea3DSettings();
    // A single storey and a mode shape exclude each other, so the mode is dropped and the
    // component comes back from its list.
    if (o.Fea3DOnlyStory == 1) {
        List1.SetListIndex(-1);
        FeaDisplay.FeaMode = 0;
        FeaDisplay.FeaComponent = ComponentOfIndex(Combo1.ListIndex());
    }
    ModFrm1.SetEnabled(o.Fea3DOnlyStory != 1);
    RedrawSequence();
}

// Busy keeps a second click out while a zoom is running.
void Fea3D::Command1_Click(int index) {
    if (Busy == 1 || !OglX) return;
    if (index == 1) TakeCameraPicture();
    if (index == 2) ShowCameraFiles();
    if (index == 0) {
        Busy = 1;
        VIEW3D* view = View3DWindow();
        if (view) view->SetEnabled(false);
        SCR.SetEnabled(false);
        OglX->ZoomAll(true);
        if (view) view->SetEnabled(true);
        SCR.SetEnabled(true);
        // Clicks that piled up during the zoom are handled here, while Busy is still 1, so they
        // are dropped rather than starting another zoom.
        gui::DoEvents();
        Busy = 0;
    }
}

// Shuts a frame at once, without the sliding of PanelTick: its lower edge goes to pixel 43 and the
// strip below the caption bar remains.
void Fea3D::ShutFrame(common::ButFrm& frame, std::int32_t& open) {
    frame.SetTop(43 - frame.Height());
    open = 0;
    gui::DoEvents();
}

// One step of the sliding frames. Returns true when a frame became shut in this step and the view
// was drawn again.
bool Fea3D::PanelTick(const QWidget* under, double pointerX, double now) {
    const std::int32_t toolsWere = ToolsOpen, modesWere = ModesOpen;
    if (ToolsOpen == 0) MousePic.SetVisible(false);
    const auto overFrame = [&](const common::ButFrm& f) {
        // The frames hang behind the caption bar, so the bar counts as part of a frame along that
        // frame's width.
        return Inside(under, f) || (Inside(under, ZovForm1) && pointerX > f.Left() && pointerX < f.Left() + f.Width());
    };
    // Opens by 20 pixels a tick as far as pixel 29, where the picture begins, and shuts by 10. The
    // 150-pixel tools frame goes from -107 to 29 in 7 ticks and back in 14, the last step being
    // cut to end exactly at -107.
    const auto slide = [](common::ButFrm& f, std::int32_t& open, bool over) {
        if (open > 0 && over) {
            f.SetTop(std::min(f.Top() + 20, 29.0));
            open = 1;
            return;
        }
        const double shut = 43 - f.Height();
        if (f.Top() - 10 < shut) {
            f.SetTop(shut);
            open = 0;
        } else {
            f.SetTop(f.Top() - 10);
        }
    };
    slide(ToolFrm1, ToolsOpen, overFrame(ToolFrm1));
    gui::DoEvents();
    slide(ModFrm1, ModesOpen, overFrame(ModFrm1));
    gui::DoEvents();
    bool shown = false;
    // Compared with the states at the start of the tick, so the view is drawn once, when the frame
    // that covered it has gone.
    if ((toolsWere == 1 && ToolsOpen == 0) || (modesWere == 1 && ModesOpen == 0)) {
        if (OglX) {
            OglX->MakeCurrent();
            OglX->Display(0);
        }
        shown = true;
    }
    CameraFrameTick(Inside(under, CameraFrm1) || Inside(under, List2), now);
    return shown;
}

// Keeps the designed places while the window is wide enough, else moves the lists and buttons left
// so they end before the right edge. With the designed widths c is 21 + 193 + 3 + 117 + 3 = 337,
// so the limit is 200 + 337 + 53 = 590 pixels.
void Fea3D::LayoutTopBar() {
    ToolFrm1.Move(73, 14 - ToolFrm1.Height());
    gui::CommandButton& zoom = *Command1[0];
    gui::CommandButton& camera = *Command1[1];
    gui::CommandButton& files = *Command1[2];
    const double a = ScaleWidth() - 53;
    const double c = zoom.Width() + Combo1.Width() + 3 + Combo2.Width() + 3;
    if (a >= Combo1.Left() + c) return;
    // Each control is placed from the one set before it, so the order of these lines matters. At
    // 500 pixels the first list goes to 447 - 337 = 110, the files button to 95 and the camera
    // button to 74.
    Combo1.SetLeft(a - c);
    Combo2.SetLeft(Combo1.Left() + Combo1.Width() + 3);
    zoom.SetLeft(Combo2.Left() + Combo2.Width() + 3);
    files.SetLeft(Combo1.Left() - files.Width() - 1);
    camera.SetLeft(files.Left() - camera.Width());
    if (a - c < 250) {
        ZovForm1.SetCaption("FEA");
        CameraFrm1.SetLeft(ToolFrm1.Left());
    }
}

void Fea3D::SCR_MouseDown(int button, float x, float y) {
    ButtonDown = button;
    if (!OglX) return;
    // On the diaphragm page the camera stays fixed: the middle button still picks a joint, but no
    // drag is started.
    if (DiaphragmPage()) {
        if (button == 4) PickFeaJoint(x, y);
        return;
    }
    OglX->AsgnMsDwnPnts(x, y);
    // A joint label would no longer lie beside its joint once the view is turned or moved.
    if (button >= 1 && button <= 3 && ScrLabel.Visible()) ScrLabel.SetVisible(false);
    if (button == 4) PickFeaJoint(x, y);
}

void Fea3D::SCR_MouseMove(int button, float x, float y) {
    if (InitState == 0 || !OglX) return;
    if (DiaphragmPage() && button != 0) return;
    if (button != 0) {
        if (ToolsOpen != 0) ShutFrame(ToolFrm1, ToolsOpen);
        if (ModesOpen != 0) ShutFrame(ModFrm1, ModesOpen);
    }
    // The drawing surface takes the focus, so the wheel zooms it.
    if (SCR.Visible() && SCR.Enabled()) SCR.SetFocus();
    OglX->MakeCurrent();
    OglX->MouseMove(x, y);
    if (button == 0) {
        ButtonDown = 0;
        return;
    }
    // A drag whose press did not arrive here starts at this point, so the view does not jump from
    // an older start.
    if (ButtonDown == 0) {
        ButtonDown = button;
        OglX->AsgnMsDwnPnts(x, y);
    }
    if (button == 1) OglX->DisplayRotate(x, y);
    else if (button == 2) OglX->DisplayMove(x, y, true);
}

// Turns the wheel into a zoom, reversed when the sheet's wheel sign is negative. The joint label
// goes, as the zoom moves the joint away from it.
void Fea3D::SCR_Wheel(int amount) {
    if (!OglX) return;
    if (SheetMouse.WheelSign < 0) amount = -amount;
    OglX->MakeCurrent();
    OglX->WheelZoom(static_cast<float>(amount));
    ScrLabel.SetVisible(false);
    if (ToolsOpen != 0) ShutFrame(ToolFrm1, ToolsOpen);
}

// Draws the texts and the colour scale over the finished scene, in picture coordinates; the
// viewport calls it through OglOrtho2D. The unstressed picture without a mode gets none.
void Fea3D::Overlay() {
    const FeaDisplayState& d = FeaDisplay;
    if (d.FeaMode + d.FeaComponent == 0) return;
    const int font = FeaWindow.FeaFontList;
    const double b = SCR.ScaleWidth() - 50;
    glColor3f(0, 0, 0);
    if (d.FeaMode >= 1) {
        const model::FeaModelTables& t = model::FeaModel;
        const double period = d.FeaMode < static_cast<int>(t.FeaModePeriod.size()) ? t.FeaModePeriod[static_cast<std::size_t>(d.FeaMode)] : 0;
        if (font >= 1)
            OglX->glPrint2D(" " + std::to_string(d.FeaMode) + common::LangText(". mod T=", ". mode T=") +
                                common::FormatNum(period, "###0.000") + "s",
                            font, 0, 60, 6, 0, 0);
        // A mode shows its number and period alone; the stress scale has no meaning for it.
        return;
    }
    float f = 1;
    // The legend's unit rule; its stair-model and masonry-tool cases do not
    // arise here (this window shows the whole building, and the camera turns
    // the overlay off while it draws).
    const std::string unit = FeaLegendUnit(d.FeaComponent, f);
    // Frame forces get the unit but no coloured bands.
    if (d.FeaComponent >= 8) {
        if (font >= 1) OglX->glPrint2D(unit, font, 0, static_cast<float>(b + 30), 6, 0, 0);
        return;
    }
    for (int i = 1; i <= 10; ++i) {
        // Ten boxes with gaps of 5 pixels. For b = 550 the first runs from 5 to 55 and the second
        // from 60 to 110.
        const int xi = Rounded(b * (i - 1) / 10 + 5), xe = Rounded(b / 10 + xi - 5);
        // Component 5 takes its colours one place further on, from 1 to 10 instead of 0 to 9.
        const auto& c = d.FeaBandColour[d.FeaComponent == 5 ? i : i - 1];
        glColor3f(c[0] / 256.0f, c[1] / 256.0f, c[2] / 256.0f);
        glBegin(GL_QUADS);
        glVertex2f(static_cast<float>(xi), 1);
        glVertex2f(static_cast<float>(xe), 1);
        glVertex2f(static_cast<float>(xe), 19);
        glVertex2f(static_cast<float>(xi), 19);
        glEnd();
        glColor3f(0.5f, 0.5f, 0.5f);
        glBegin(GL_LINE_LOOP);
        glVertex2f(static_cast<float>(xi), 1);
        glVertex2f(static_cast<float>(xe), 1);
        glVertex2f(static_cast<float>(xe), 19);
        glVertex2f(static_cast<float>(xi), 19);
        glEnd();
        glColor3f(0, 0, 0);
        if (font >= 1)
            OglX->glPrint2D(common::FormatNum(f * d.FeaLevels[i], "####0.0##"), font, 0,
                            static_cast<float>(xi + b / 20 - 15), 6, 0, 0);
    }
    if (font >= 1) {
        const std::string scale = common::FormatNum(d.FeaDispScale, "#####0.0") + " x d";
        // The start moves left by 5 pixels for each character, so a longer scale text still ends
        // near the right edge.
        OglX->glPrint2D(scale, font, 0, static_cast<float>(b + 40 - 5.0 * scale.size()), 23, 0, 0);
        OglX->glPrint2D(unit, font, 0, static_cast<float>(b + 10), 6, 0, 0);
        if (DiaphragmPage())
            OglX->glPrint2D("Gmin=" + common::FormatNum(d.FeaGmin, "#####0.000") + "  Gmax=" +
                                common::FormatNum(d.FeaGmax, "#####0.000"),
                            font, 0, 150, 26, 0, 0);
    }
}

// Opens the diaphragm page on the storey where the plane stress N11 spreads most between its
// joints, under seismic case 9 or 11. The earlier component and case are kept for
// DiyaframFea3DReturn.
void Fea3D::DiyaframFea3D() {
    if (InitState == 0) return;
    model::FeaModelTables& t = model::FeaModel;
    FeaDisplayState& d = FeaDisplay;
    List1.SetListIndex(-1);
    d.FeaMode = 0;
    SavedComponent = d.FeaComponent;
    SavedCase = d.FeaLoadCase;
    d.TopBarPage = 3;
    // Changed in the settings alone: the check boxes keep the user's choice and nothing is saved,
    // so the way back can read the options from the boxes.
    Options().Fea3DYazJoint = 0;
    d.DiaphragmForceMode = 0;
    d.FeaComponent = 4;
    Options().Fea3DOnlyStory = 1;
    const int storeys = std::clamp<int>(model::Model.StoreyCount, 0, model::FeaMaxStorey);
    // Least and greatest value under case 9, then under case 11, for each storey. A storey without
    // joints keeps a spread of -10000 - 10000 = -20000 and can't win against the starting best of
    // 0.
    std::vector<std::array<double, 4>> spread(static_cast<std::size_t>(model::FeaMaxStorey) + 1,
                                              std::array<double, 4>{10000, -10000, 10000, -10000});
    for (int j = 1; j <= t.FeaJointCount; ++j) {
        const int s = std::clamp<int>(t.KoorG[static_cast<std::size_t>(j)].Get(model::FeaJointRecord::Storey), 0,
                                      model::FeaMaxStorey);
        std::array<double, 4>& r = spread[static_cast<std::size_t>(s)];
        // FeaJointValue is not handed the load case, so the shared display state must name it
        // before each call.
        d.FeaLoadCase = 9;
        const double vx = FeaJointValue(j, 0);
        r[0] = std::min(r[0], vx), r[1] = std::max(r[1], vx);
        d.FeaLoadCase = 11;
        const double vy = FeaJointValue(j, 0);
        r[2] = std::min(r[2], vy), r[3] = std::max(r[3], vy);
    }
    double best = 0;
    int chosen = std::clamp<int>(model::Model.CurrentStorey, 1, std::max(1, storeys));
    // Without a storey of positive spread the current storey stays, shown
    // under the case the collection ended on (11).
    d.FeaLoadCase = 11;
    // Storey 0 does not take part. If storey 3 runs from -40 to 60 under case 9 and from -30 to 90
    // under case 11, its spreads are 100 and 120, so it enters with 120 and case 11. Equal spreads
    // within a storey go to case 11, and equal storeys to the lower one.
    for (int i = 1; i <= storeys; ++i) {
        const std::array<double, 4>& r = spread[static_cast<std::size_t>(i)];
        const double sx = r[1] - r[0], sy = r[3] - r[2];
        const bool y = sy >= sx;
        const double v = y ? sy : sx;
        if (v > best) {
            best = v;
            d.FeaLoadCase = y ? 11 : 9;
            chosen = i;
        }
    }
    model::Model.CurrentStorey = chosen;
    // The lists are set to match the state without raising a redraw for each of them.
    InitState = 0;
    Combo2.SetListIndex(d.FeaLoadCase - 1);
    Combo1.SetListIndex(4);
    // State 1 and not 2, so the next activation saves this view instead of restoring the one saved
    // before.
    InitState = 1;
    Combo1.SetVisible(false);
    ModFrm1.SetEnabled(false);
    ZovForm1.SetCaption(WindowCaption(true));
    // The main window's storey list is set to the chosen storey: its click
    // draws that plan and, this window showing only that storey, this picture.
    ZovMain* main = MainWindow();
    if (main && chosen < main->ListKAT.ListCount() && main->ListKAT.ListIndex() != chosen) {
        main->ListKAT.SetListIndex(chosen);
        return;
    }
    // The storey list gave no redraw, either missing or already on this storey, so it is done
    // here. The new viewport brings the view from above.
    OglX->MakeCurrent();
    SetupFeaViewport();
    RedrawSequence();
}

// Leaves the diaphragm page with the component and case shown before it. The page number must be
// set back before SetupFeaViewport, which chooses the camera by it.
void Fea3D::DiyaframFea3DReturn() {
    if (InitState == 0) return;
    FeaDisplayState& d = FeaDisplay;
    List1.SetListIndex(-1);
    d.FeaMode = 0;
    d.FeaComponent = SavedComponent;
    d.FeaLoadCase = SavedCase;
    d.TopBarPage = 1;
    Options().Fea3DOnlyStory = Check1[5]->Value() == gui::vbChecked ? 1 : 0;
    Options().Fea3DYazJoint = Check1[0]->Value() == gui::vbChecked ? 1 : 0;
    InitState = 0;
    // A view that showed a mode was saved with case 20, which has no place in the list of 15; the
    // list then stays where it is.
    if (d.FeaLoadCase >= 1 && d.FeaLoadCase <= Combo2.ListCount()) Combo2.SetListIndex(d.FeaLoadCase - 1);
    Combo1.SetListIndex(ComponentIndex(d.FeaComponent));
    InitState = 1;
    Combo1.SetVisible(true);
    ModFrm1.SetEnabled(true);
    ZovForm1.SetCaption(WindowCaption(false));
    SetupFeaViewport();
    RedrawSequence();
}

// Indexes of the distances from the nearest to the farthest. The exchange sort does not keep the
// order of equal values: {3, 3, 1} gives 2, 1, 0. An empty input gives an empty result.
std::vector<std::size_t> PickCandidateOrder(const std::vector<double>& distances) {
    std::vector<std::size_t> order(distances.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        for (std::size_t k = i + 1; k < order.size(); ++k)
            if (distances[order[i]] > distances[order[k]]) std::swap(order[i], order[k]);
    return order;
}

// Finds the joint under the pointer in two steps: first by its distance from the line of sight,
// then by letting OpenGL tell which small sphere at those joints is hit in front. The scene must
// have been drawn, since the spheres use the list numbers after it. A miss clears the earlier pick
// and its label.
void Fea3D::PickFeaJoint(float x, float y) {
    if (Picking == -1 || !OglX) return;
    Picking = -1;
    const model::FeaModelTables& t = model::FeaModel;
    const FeaDisplayState& d = FeaDisplay;
    OglX->MakeCurrent();
    float ex = 0, ey = 0, ez = 0, px = 0, py = 0, pz = 0;
    OglX->Mouse2Model(x, y, ex, ey, ez, px, py, pz);
    // Unit direction of the line of sight through the two points Mouse2Model returns.
    double u[3] = {ex - px, ey - py, ez - pz};
    const double len = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    if (len > 0)
        for (double& v : u) v /= len;
    const double d0 = px * u[0] + py * u[1] + pz * u[2];
    struct Candidate {
        std::int32_t Joint;
        double Along, Distance;
        std::array<float, 3> At;
    };
    std::vector<Candidate> cand;
    const int c = std::clamp(d.FeaLoadCase, 0, 20);
    const float s = d.FeaDispScale;
    for (int j = 1; j <= t.FeaJointCount && cand.size() < 200; ++j) {
        // Joints the last picture left out, such as those of other storeys, can't be picked.
        if (j >= static_cast<int>(d.FeaJointDrawn.size()) || d.FeaJointDrawn[static_cast<std::size_t>(j)] == 0) continue;
        const model::FeaJointRecord& k = t.KoorG[static_cast<std::size_t>(j)];
        const model::FeaJointResultRecord& r = t.FeaGdep[static_cast<std::size_t>(j)];
        // The joint's drawn place, with the scaled displacement of the current case added and in
        // the axis order X, Z, Y. The undisplaced place would miss what the user sees.
        const std::array<float, 3> J{k.Get(model::FeaJointRecord::X) + s * r.Disp(c, 1),
                                     k.Get(model::FeaJointRecord::Z) + s * r.Disp(c, 3),
                                     k.Get(model::FeaJointRecord::Y) + s * r.Disp(c, 2)};
        const double along = J[0] * u[0] + J[1] * u[1] + J[2] * u[2] - d0;
        const double dx = J[0] - px, dy = J[1] - py, dz = J[2] - pz;
        // Squared distance from the line by Pythagoras. For an offset (3, 0.4, 0) and a line along
        // X this is 9.16 - 9 = 0.16, so the distance is 0.4 and the joint is taken. Rounding can
        // bring the value just below 0, which then counts as 0.
        const double q = dx * dx + dy * dy + dz * dz - along * along;
        const double dist = q > 0 ? std::sqrt(q) : 0;
        if (dist < 0.5) cand.push_back({j, along, dist, J});
    }
    if (cand.empty()) {
        ScrLabel.SetVisible(false);
        PickedJoint = 0;
        Picking = 0;
        return;
    }
    {
        std::vector<double> distances;
        for (const Candidate& e : cand) distances.push_back(e.Distance);
        std::vector<Candidate> ordered;
        for (const std::size_t i : PickCandidateOrder(distances)) ordered.push_back(cand[i]);
        cand.swap(ordered);
    }
    // The nearest 20 are enough, and they fit into the 30 spare lists DrawAllDetail plays.
    if (cand.size() > 20) cand.resize(20);
    const std::uint32_t last = static_cast<std::uint32_t>(d.FeaSceneLastList);
    for (std::size_t k = 0; k < cand.size(); ++k) {
        Gl().NewList(last + 1 + static_cast<std::uint32_t>(k), 0x1301);
        Gl().Color3f(0.5f, 0.5f, 0);
        Gl().PushMatrix();
        Gl().Enable(glc::Lighting);
        Gl().Translatef(cand[k].At[0], cand[k].At[1], cand[k].At[2]);
        DrawSphere(0.2f, 16, 16);
        Gl().Disable(glc::Lighting);
        Gl().PopMatrix();
        Gl().EndList();
    }
    std::vector<GLuint> buffer(1024);
    // OpenGL needs the buffer before selection mode is entered.
    glSelectBuffer(1024, buffer.data());
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(0);
    OglX->DoPickFrustum(x, y, 10);
    // The whole scene is played with the spheres, each list under its own number as name. A scene
    // part in front of a sphere then wins the hit, so a joint hidden behind a wall is not picked.
    for (int j = 1; j <= OglX->m_OGLListSA; ++j) {
        glLoadName(static_cast<GLuint>(j));
        Gl().CallList(static_cast<std::uint32_t>(j));
    }
    OglX->MatrixToGL(0);
    // The number of hit records; negative if the buffer overflowed, in which case the loop below
    // does not run and nothing is picked.
    const GLint hits = glRenderMode(GL_RENDER);
    std::int64_t sphere = 0;
    GLuint nearest = 0xFFFFFFFFu;
    bool any = false;
    std::size_t at = 0;
    // A record is the count of names, the least depth, the greatest depth and then the names. The
    // record with the least depth is the one in front.
    for (GLint h = 0; h < hits && at + 3 <= buffer.size(); ++h) {
        const GLuint names = buffer[at];
        const GLuint least = buffer[at + 1];
        if (names >= 1 && at + 3 < buffer.size() && (!any || least < nearest)) {
            nearest = least;
            any = true;
            // The list number less the scene's last one gives the sphere, from 1: with 40 scene
            // lists name 43 is sphere 3, candidate 2 from 0. A hit on the scene itself gives 0 or
            // less.
            sphere = static_cast<std::int64_t>(buffer[at + 3]) - static_cast<std::int64_t>(last);
        }
        at += 3 + names;
    }
    // The spheres served the test only; their lists are emptied before the view is shown again, or
    // they would appear in it.
    for (std::size_t k = 0; k < cand.size(); ++k) {
        Gl().NewList(last + 1 + static_cast<std::uint32_t>(k), glc::Compile);
        Gl().EndList();
    }
    OglX->Display(0);
    if (sphere < 1 || sphere > static_cast<std::int64_t>(cand.size())) {
        ScrLabel.SetVisible(false);
        PickedJoint = 0;
        Picking = 0;
        return;
    }
    const std::int32_t j = cand[static_cast<std::size_t>(sphere - 1)].Joint;
    PickedJoint = j;
    const model::FeaJointResultRecord& r = t.FeaGdep[static_cast<std::size_t>(j)];
    std::string text = " I= " + std::to_string(j);
    if (!DiaphragmPage()) {
        const char* names[3] = {" dx=", " dy=", " dz="};
        // Displacements are held in metres and shown in millimetres: 0.0125 becomes 12.5 mm.
        for (int a = 0; a < 3; ++a)
            text += "\r" + std::string(names[a]) + common::FormatNum(1000 * r.Disp(c, a + 1), "####0.#######") + " mm";
    } else {
        text += "\r Gx=" + common::FormatNum(r.Stress(c, 1), "####0.000");
        text += "\r Gy=" + common::FormatNum(r.Stress(c, 2), "####0.000");
    }
    ScrLabel.SetCaption(text);
    // Placed 30 pixels further along y than the pointer, so it does not cover the joint.
    ScrLabel.Move(x, y + 30);
    ScrLabel.SetVisible(true);
    Picking = 0;
}

}  // namespace virmon
