#pragma once
// Ogl: turns a picture box into an OpenGL viewport. The class owns the
// rendering context, the frame cycle, the camera and the conversions between
// window, OpenGL and model co-ordinates; the owner owns the scene, which it
// draws in the DrawWorld event (and 2D overlays in OglOrtho2D, 2D drawing on
// the picture box in Paint2D).
//
// Both modes render into an off-screen frame buffer with a depth buffer. In
// bitmap mode a frame is shown by copying it onto the picture box; window
// mode keeps the double-buffer bookkeeping of a window that swaps (a frame
// renders once for each of two buffers) and copies in the same way.
//
// Calling order: Init, the public fields, SetProjectEye, lights,
// DonmeMerkAyar, display lists after MakeCurrent, then Display; Resize on
// every size change; the navigation members on mouse and wheel input;
// Unload at the end.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/helpers/vec_types.h"
#include "common/ogl/ogl_matrix.h"

namespace gui {
class PictureBox;
}
namespace gl {
class OffscreenTarget;
}

namespace common {

class Ogl {
public:
    Ogl();
    ~Ogl();
    Ogl(const Ogl&) = delete;
    Ogl& operator=(const Ogl&) = delete;

    // ---- Public fields ----
    std::int32_t FontLstSa = 0;      // fonts built by FontNo
    float FontQuality = 0;           // chordal deviation of outline fonts
    std::int32_t EmptyList = 0;      // first free list number for font glyphs
    std::int32_t m_OGLListSA = 0;    // the owner's scene lists 1..m_OGLListSA
    bool Perspektive = false;        // perspective (true) or orthographic projection
    bool DrawUCS = false;            // frames draw the axis icon
    bool UsingOglOrtho2D = false;    // frames run the 2D overlay pass
    std::int32_t DepthWatchPntsNum = 0;
    std::int32_t m_ViewZdirops = 0;  // 0: Y is vertical; any other value: Z is vertical

    bool MelvoraCoordinates() const { return m_ViewZdirops == 0; }
    void SetMelvoraCoordinates(bool v) { m_ViewZdirops = v ? 0 : 1; }
    bool BitmapDraw() const;

    // ---- Events raised while a frame is drawn ----
    std::function<void()> DrawWorld;
    std::function<void()> OglOrtho2D;
    std::function<void()> Paint2D;

    // ---- Core ----
    void Init(gui::PictureBox& Object, bool ToBitmap);
    bool ReCreateDIB(std::int32_t W, std::int32_t H);
    void MakeCurrent();
    void Resize(std::int32_t& W, std::int32_t& H);
    void Unload();
    void Display(std::int16_t Flag);
    void Paint();
    void SetLightPos(std::int32_t LightNo, float X, float Y, float Z);
    void SetLightColor(std::int32_t LightNo, float Red, float Green, float Blue);
    void SetSpotLightPos(std::int32_t LightNo, float X, float Y, float Z, float Xhedef, float Yhedef,
                         float Zhedef);
    void SetLight_Model_Two_Side(std::int16_t m_LIGHT_MODEL_TWO_SIDE);

    // ---- Camera and navigation ----
    void SetProjectEye(float X, float Y, float Z, float XOrta, float YOrta, float ZOrta, double ModelYaricap);
    void SetTranslate(float X, float Y, float Z);
    void GetTranslate(float& X, float& Y, float& Z) const;
    void GetDonmeMerkez(float& X, float& Y, float& Z) const;
    void DonmeMerkAyar(float MerkX, float MerkY, float MerkZ);
    float ModelYaricap() const { return static_cast<float>(radius_); }
    void MatrixToGL(std::int16_t Flag);
    void AsgnMsDwnPnts(float X, float Y);
    void MouseMove(float X, float Y);
    void DisplayRotate(float X, float Y);
    void DisplayMove(float X, float Y, bool CallDisplay);
    void WheelZoom(float Direction);
    void ZoomWin(float VbX1, float VbY1, float VbX2, float VbY2);
    void ZoomAll(bool ResetRotate);
    void SetPerspective(bool Persp);

    // ---- Conversions ----
    void EyeOnOgl(float& EyePosX, float& EyePosY, float& EyePosZ) const;
    void Eye2Model(float& ModelX, float& ModelY, float& ModelZ) const;
    void Eye2ModOnModel(float& X, float& Y, float& Z) const;
    void OpenGL2Model(float OglX, float OglY, float OglZ, float& ModelX, float& ModelY, float& ModelZ) const;
    void Model2OpenGL(float ModelX, float ModelY, float ModelZ, float& OglX, float& OglY, float& OglZ) const;
    void GetOpenGLPointFromScreenPoint(float X, float Y, float& OglX, float& OglY, float& OglZ) const;
    void VB2Model(float Vbx, float Vby, float& ModelX, float& ModelY, float& ModelZ) const;
    void Model2VB(float ModelX, float ModelY, float ModelZ, float& Vbx, float& Vby, float& Debth) const;
    void Mouse2Model(float X, float Y, float& X1, float& Y1, float& Z1, float& X2, float& Y2, float& Z2) const;
    bool MouseOnPlane(float MouseX, float MouseY, float PlaneX, float PlaneY, float PlaneZ, float PlaneNorX,
                      float PlaneNorY, float PlaneNorZ, float& KesimX, float& KesimY, float& KesimZ) const;

    // ---- Picking and depth watch points ----
    void DoPickFrustum(double m_MouseX, double m_MouseY, double m_PickSize);
    std::int32_t AddDepthWatchPnt(float X, float Y, float Z);
    bool DepthWatchPntVisable(std::int32_t No, float& X2d, float& Y2d, float& X3d, float& Y3d, float& Z3d) const;
    bool CheckVisible(double X3d, double Y3d, double Z3d, float& X2d, float& Y2d, std::int16_t& ReCalculate);
    // Element [x][y] (y from the top row) of the depth buffer.
    std::vector<std::vector<float>> DebthScreen(std::int16_t& ReCalculate);

    // ---- Fonts and text ----
    std::int32_t FontNo(std::string Name, bool Bold, std::int32_t Italic, std::int16_t& BitmapFontHeight);
    float glPrint2D(const std::string& YAZI, std::int32_t FontNum, float BOY, float X, float Y, float AciDERECE,
                    std::int16_t FindLenOnly);
    float glPrint3D(const std::string& YAZI, std::int32_t FontNum, const std::array<double, 16>& GLMultMatrx,
                    float X, float Y, float Z);
    std::array<double, 16> Text3DLocationMatrix(float InstPntX, float InstPntY, float InstPntZ, float DirX,
                                                float DirY, float DirZ, float UpX, float UpY, float UpZ,
                                                float DrawHght) const;
    std::array<double, 16> Text3DDirectionMatrix(float DirX, float DirY, float DirZ, float UpX, float UpY,
                                                 float UpZ, float DrawHght) const;

    // ---- Axis icon ----
    void DrawUcsIcon();

    // ---- State for the owner's checks ----
    const OglMatrix& ProjectionMatrix() const { return P_; }
    const OglMatrix& ModelViewMatrix() const { return M_; }
    double Zoom() const { return zoom_; }
    Vec3 Pan() const { return pan_; }
    Vec3 Eye() const { return eye_; }
    Vec3 Target() const { return target_; }
    Vec3 Up() const { return up_; }
    double NearPlane() const { return nearFactor_ * radius_; }
    double FarPlane() const { return farFactor_ * radius_; }
    float AngleA1() const { return a1_; }
    float AngleA2() const { return a2_; }
    std::int32_t FrameCounter() const { return frameCounter_; }
    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    std::int32_t HighestLight() const { return highestLight_; }
    // Number of whole frames rendered since Init.
    std::int32_t FramesRendered() const { return framesRendered_; }
    // Font table entry: list base, height, advance widths.
    struct FontEntry {
        std::string Name;
        std::int32_t ListBase = 0;
        std::array<float, 256> Widths{};
        std::int16_t Height = 0;
    };
    const std::vector<FontEntry>& Fonts() const { return fonts_; }
    // The time source of the animations (seconds, never wraps); tests replace it.
    std::function<double()> Clock;
    // Lets pending window events run during the animations.
    std::function<void()> PumpEvents;

private:
    struct WatchPoint {
        Vec3 Point;
        float ScreenX = 0, ScreenY = 0;
        bool Visible = false;
    };

    bool CreateBitmapTarget();
    void RenderFrame(int mode);
    void RenderOrtho2D();
    void SetCamera(std::int32_t w, std::int32_t h);
    void SetupProjection(std::int32_t w, std::int32_t h);
    void BuildViewMatrices();
    void ApplyRotation(float a1, float a2, const Vec3& axis);
    void PanFromPoints(float downX, float downY, float x, float y);
    void ZoomAtPoint(double factor, float sx, float sy, bool show);
    Vec3 ProjectToNdc(const Vec3& p) const;
    Vec3 GLToWindow(const OglMatrix& p, const Vec3& pt) const;
    Vec3 WindowToGL(const OglMatrix& p, float x, float y, float depth) const;
    void SetupIconLights();
    std::int16_t ResolveReCalculate(std::int16_t value) const;
    OglMatrix TextOrientationMatrix(const Vec3& dir, const Vec3& up, float h) const;

    gui::PictureBox* picture_ = nullptr;
    std::unique_ptr<gl::OffscreenTarget> target_gl_;
    bool bitmapMode_ = false;
    bool bound_ = false;
    std::int32_t width_ = 0, height_ = 0;
    std::array<std::int32_t, 4> viewport_{};
    std::int32_t highestLight_ = 0;
    bool busy_ = false;
    bool depthValid_ = false;
    std::int32_t frameCounter_ = 0;
    std::int32_t framesRendered_ = 0;

    // Camera.
    double radius_ = 0;
    Vec3 target_{}, eye_{}, up_{};
    float nearFactor_ = 3.4f, eyeFactor_ = 4.5f, farFactor_ = 5.6f;
    double zoom_ = 1.0;
    Vec3 pan_{};
    float a1_ = 0, a2_ = 0;
    OglMatrix R_{}, P0_{}, P_{}, M_{}, Pinv_{}, Minv_{};
    Vec3 rotationCentre_{};
    Vec3 translation_{};
    float downX_ = 0, downY_ = 0, mouseX_ = 0, mouseY_ = 0;
    Vec3 panAtDown_{};
    float a1AtDown_ = 0, a2AtDown_ = 0;
    Vec3 horizontalAxis_{};

    std::vector<WatchPoint> watch_;   // entries 0..; 1.. used
    std::vector<FontEntry> fonts_;    // entries 0..; 1.. used
    std::array<std::array<float, 6>, 3> iconLights_{};
    std::array<Point2D, 16> iconCircle_{};
};

}  // namespace common
