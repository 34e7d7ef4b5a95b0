#pragma once
// Fea3D: the floating window over the main window that shows the
// finite-element model of the building in its own viewport OglX, coloured
// by the chosen plate or frame component under the chosen load case or
// vibration mode; its diaphragm page shows the storey of the largest
// diaphragm spread from above; the middle mouse button picks a joint.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "common/controls/but_frm.h"
#include "common/controls/scr_label.h"
#include "common/controls/zov_form.h"
#include "common/ogl/ogl.h"
#include "platform/gui/controls_basic.h"
#include "platform/gui/controls_lists.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"

namespace virmon {

// The window's display state kept while other views use the shared one.
struct FeaSavedView {
    std::int32_t Component = 0, Mode = 0, LoadCase = 0;
    std::int32_t YazJoint = 0, YazMoment = 0, LogMoment = 0, Ribbed = 0, Unused = 0, Grid = 0, OnlyStory = 0;
};

// Window-wide values that the main window reads. Tests reset them with
// `FeaWindow = FeaWindowValues{}`.
struct FeaWindowValues {
    std::int32_t FeaWindowOpen = 0;    // 1 from the end of the first activation until unload
    std::int32_t FeaViewportLive = 0;  // 1 while OglX exists
    std::int16_t FeaFontList = 0;
    FeaSavedView FeaViewState;
};
extern FeaWindowValues FeaWindow;

class Fea3D : public gui::Form {
    Q_OBJECT
public:
    Fea3D();
    ~Fea3D() override;

    common::ZovForm ZovForm1;  // caption bar; its OK closes the window and restarts the 3D view
    gui::PictureBox SCR;
    common::ScrLabel ScrLabel;
    // The two frames that hang above the view with a strip showing and slide
    // down under the pointer: the drawing options (with the mouse help) and
    // the vibration modes.
    common::ButFrm ToolFrm1, ModFrm1;
    gui::PictureBox MousePic;
    gui::ComboBox Combo1, Combo2;
    std::array<std::unique_ptr<gui::CommandButton>, 3> Command1;
    std::array<std::unique_ptr<gui::CheckBox>, 7> Check1;
    gui::ListBox List1;
    gui::Timer Timer3;
    std::unique_ptr<common::Ogl> OglX;
    // The camera pictures' frame: their list, a preview and the key help.
    common::ButFrm CameraFrm1;
    gui::ListBox List2;
    gui::Image Image1;
    gui::Label Label1;

    std::int32_t InitState = 0;
    std::array<float, 3> ModelCentre{};
    float ModelRadius = 0;
    std::array<float, 3> EyeDirection{};
    std::int32_t ToolsOpen = 0, ModesOpen = 0;
    std::int32_t ButtonDown = 0;
    std::int32_t SavedComponent = 0, SavedCase = 0;
    std::int32_t Busy = 0;
    std::int32_t PickedJoint = 0;
    std::int16_t Picking = 0;
    std::int32_t CameraShown = 0;
    double CameraLeftAt = 0;
    std::string LastCameraPicture;  // the file the last camera picture went to ("" none)
    std::string LastOpenedPicture;  // the picture last handed to the desktop's program

    // The activation handler run from code (a window shown where no window
    // manager activates it).
    void Activate() { Form_Activate(); }
    void Deactivate() { Form_Deactivate(); }
    void SetupFeaViewport();
    void RedrawSequence();
    void DrawAllDetail(std::int32_t list);
    void FeaReDraw();
    void DiyaframFea3D();
    void DiyaframFea3DReturn();
    void PickFeaJoint(float x, float y);
    void TakeCameraPicture();
    void ShowCameraFiles();
    void PreviewCameraPicture();
    void OpenCameraPicture();
    // Deletes the selected picture, or all of them, after asking.
    void DeleteCameraPictures(bool all);
    // The camera frame hides 2 seconds after the pointer first left it.
    void CameraFrameTick(bool pointerOverFrame, double now);
    // One tick of the 10 ms panel timer: `under` is the widget under the
    // pointer, `pointerX` the pointer's x inside the window (pixels), `now`
    // the time of day (s). True when a frame shut in this tick and the view
    // was shown again.
    bool PanelTick(const QWidget* under, double pointerX, double now);
    // Shuts a sliding frame at once (its strip showing, its flag cleared).
    void ShutFrame(common::ButFrm& frame, std::int32_t& open);
    // The first activation's layout: the tools frame's place and the top
    // bar packed to the right of a narrow window.
    void LayoutTopBar();

    void CaptionConfirm();
    void Combo1_Click();
    void Combo2_Click();
    void List1_Click();
    void Check1_Click();
    void Command1_Click(int index);
    void SCR_MouseDown(int button, float x, float y);
    void SCR_MouseMove(int button, float x, float y);
    void SCR_Wheel(int amount);
    void Overlay();

    // The list index of component `component` and back.
    int ComponentIndex(std::int32_t component) const;
    std::int32_t ComponentOfIndex(int index) const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;

private:
    bool panelTicking_ = false;
    void PlaceControls();
    void InitialiseFeaWindow();
    void FillCameraList();
    std::string CameraEntryPath() const;
    void SaveState();
    void RestoreState();
    void FillLists();
    void ReadMode();
    bool SoilEntry() const;
};

class VIEW3D;

// Pauses the 3D view window (its input and its timer) while the
// finite-element window's context draws.
struct View3DPause {
    View3DPause();
    ~View3DPause();
    View3DPause(const View3DPause&) = delete;
    View3DPause& operator=(const View3DPause&) = delete;
    VIEW3D* view = nullptr;
    bool timer = false;
};

// Camera picture n (1..100) of the project, and the shutter sound of the
// program's data.
std::string CameraPicturePath(int n);
std::string CameraShutterPath();
// The shutter sound the program carries (a RIFF WAVE file), and writing it to
// the shutter path when that file is missing; false when it cannot be written.
std::string ShutterSoundBytes();
bool EnsureShutterSound();
// The legend strip and the caption line under a saved picture of the view.
void FeaGerPrint(QImage& image, const std::string& caseText, const std::string& componentText);

// The window, made when first asked for; nullptr when it is not made.
Fea3D& FeaWindowForm();
Fea3D* FeaWindowIfMade();
// Closes the window when it is open.
void UnloadFeaWindow();

// The order of a pick's candidates, nearest the ray first: positions into
// `distances` after pairwise exchanges (position i with every later k whose
// distance is smaller); equal distances keep the order the exchanges leave.
std::vector<std::size_t> PickCandidateOrder(const std::vector<double>& distances);

}  // namespace virmon
