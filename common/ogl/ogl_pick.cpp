// Picking through a narrowed projection, and the depth watch points that
// tell the owner which model points lie in front of the drawn scene.

#include <cmath>

#include <GL/gl.h>
#include <GL/glu.h>

#include "common/ogl/ogl.h"
#include "platform/gl/read_back.h"

namespace common {

void Ogl::DoPickFrustum(double m_MouseX, double m_MouseY, double m_PickSize) {
    if (!bound_) return;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    GLint vp[4] = {viewport_[0], viewport_[1], viewport_[2], viewport_[3]};
    gluPickMatrix(m_MouseX, viewport_[3] - m_MouseY, m_PickSize, m_PickSize, vp);
    MatrixToGL(1);
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(translation_.x, translation_.y, translation_.z);
}

std::int32_t Ogl::AddDepthWatchPnt(float X, float Y, float Z) {
    const std::int32_t n = DepthWatchPntsNum + 1;
    DepthWatchPntsNum = n;
    if (static_cast<std::int32_t>(watch_.size()) <= n) watch_.resize(static_cast<std::size_t>(2 * n + 1));
    watch_[static_cast<std::size_t>(n)].Point = Vec3{X, Y, Z};
    return n;
}

bool Ogl::DepthWatchPntVisable(std::int32_t No, float& X2d, float& Y2d, float& X3d, float& Y3d, float& Z3d) const {
    if (No < 1 || No > DepthWatchPntsNum) return false;
    const WatchPoint& w = watch_[static_cast<std::size_t>(No)];
    X2d = w.ScreenX;
    Y2d = w.ScreenY;
    X3d = w.Point.x;
    Y3d = w.Point.y;
    Z3d = w.Point.z;
    return w.Visible;
}

std::int16_t Ogl::ResolveReCalculate(std::int16_t value) const {
    if (busy_) return 0;
    if (value == 0 || value == 1) return value;
    return depthValid_ ? 0 : 1;
}

bool Ogl::CheckVisible(double X3d, double Y3d, double Z3d, float& X2d, float& Y2d, std::int16_t& ReCalculate) {
    float depth = 0;
    Model2VB(static_cast<float>(X3d), static_cast<float>(Y3d), static_cast<float>(Z3d), X2d, Y2d, depth);
    ReCalculate = ResolveReCalculate(ReCalculate);
    if (ReCalculate == 1) RenderFrame(1);
    const int px = static_cast<int>(std::nearbyint(X2d));
    const int py = static_cast<int>(std::nearbyint(height_ - Y2d));
    // A point outside the picture counts as not visible.
    bool visible = false;
    if (bound_ && px >= 0 && px < width_ && py >= 0 && py < height_) {
        if (!busy_) MakeCurrent();
        visible = gl::ReadDepth(px, py) > depth;
    }
    if (ReCalculate == 1) RenderFrame(2);
    return visible;
}

std::vector<std::vector<float>> Ogl::DebthScreen(std::int16_t& ReCalculate) {
    ReCalculate = ResolveReCalculate(ReCalculate);
    if (ReCalculate == 1) RenderFrame(1);
    std::vector<float> buffer;
    if (bound_) {
        if (!busy_) MakeCurrent();
        buffer = gl::ReadDepthBlock(0, 0, width_, height_);
    }
    if (ReCalculate == 1) RenderFrame(2);
    std::vector<std::vector<float>> result(static_cast<std::size_t>(width_),
                                           std::vector<float>(static_cast<std::size_t>(height_), 1.0f));
    if (buffer.size() == static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_))
        for (int x = 0; x < width_; ++x)
            for (int y = 0; y < height_; ++y)
                result[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                    buffer[static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) +
                           static_cast<std::size_t>(x)];
    return result;
}

}  // namespace common
