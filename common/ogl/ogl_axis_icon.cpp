// The axis icon in the bottom-left corner of a frame: a grey ball with three
// lit arrows that turn with the model and stroke letters at their tips.

#include <array>

#include <GL/gl.h>
#include <GL/glu.h>

#include "common/helpers/vectors.h"
#include "common/ogl/ogl.h"

namespace common {

namespace {

// Draws a small set of axes over the finished scene. DrawUcsIcon swaps a temporary camera into P_
// and M_, has SetupIconLights replace the scene's lights, draws one arrow per row of kArrows and
// notes where its tip lands, then lets Letter stroke the names there in a flat projection.
// Matrices, lights and viewport are borrowed from the scene, so they are saved on entry and put
// back at the end.
struct Arrow {
    float ax, ay, az;
    float shaft[3];
    float cone[3];
    char letter;
    char letterYVertical;
};

// Shaft and cone are built along +z and aimed by a 90 degree turn about (ax, ay, az): about (0, 1,
// 0) +z goes to +x, about (-1, 0, 0) to +y, about (0, 0, 1) it stays.
constexpr std::array<Arrow, 3> kArrows{{
    {0, 1, 0, {0.7f, 0.1f, 0.1f}, {0.8f, 0.2f, 0.2f}, 'X', 'X'},
    {-1, 0, 0, {0.1f, 0.1f, 0.7f}, {0.2f, 0.2f, 0.8f}, 'Y', 'Z'},
    {0, 0, 1, {0.1f, 0.7f, 0.1f}, {0.2f, 0.8f, 0.2f}, 'Z', 'Y'},
}};

// Emits vertex pairs only, so glBegin(GL_LINES) must be open. X and Z rise from y0 but Y hangs
// below it: with s = 16, X spans y0 to y0 + 16 and Y spans y0 - 16 to y0.
void Letter(char c, float x0, float y0, float s) {
    auto seg = [](float x1, float y1, float x2, float y2) {
        glVertex2f(x1, y1);
        glVertex2f(x2, y2);
    };
    switch (c) {
        case 'X':
            seg(x0, y0, x0 + 0.8f * s, y0 + s);
            seg(x0 + 0.8f * s, y0, x0, y0 + s);
            break;
        case 'Y':
            seg(x0 + 0.5f * s, y0 - 0.5f * s, x0, y0);
            seg(x0 + 0.5f * s, y0 - 0.5f * s, x0 + s, y0);
            seg(x0 + 0.5f * s, y0 - 0.5f * s, x0 + 0.5f * s, y0 - s);
            break;
        default:
            seg(x0, y0, x0 + 0.8f * s, y0);
            seg(x0, y0, x0 + 0.8f * s, y0 + 0.8f * s);
            seg(x0, y0 + 0.8f * s, x0 + 0.8f * s, y0 + 0.8f * s);
            break;
    }
}

}  // namespace

void Ogl::SetupIconLights() {
    const int n = static_cast<int>(iconLights_.size()) - 1;
    if (n < 1) {
        for (int i = 0; i < 8; ++i) glDisable(static_cast<GLenum>(GL_LIGHT0 + i));
        glDisable(GL_LIGHTING);
        glDisable(GL_COLOR_MATERIAL);
        return;
    }
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    const GLfloat emission[4] = {0, 0, 0, 1};
    glMaterialfv(GL_FRONT, GL_EMISSION, emission);
    glMaterialf(GL_FRONT, GL_SHININESS, 0.2f);
    glEnable(GL_LIGHTING);
    for (int i = 1; i <= n; ++i) {
        const auto& e = iconLights_[static_cast<std::size_t>(i)];
        const GLenum light = static_cast<GLenum>(GL_LIGHT0 + i - 1);
        // A w of 0 makes this a direction. OpenGL turns it by the model-view matrix loaded at this
        // moment, so MatrixToGL must run first.
        const GLfloat pos[4] = {e[0], e[1], e[2], 0};
        const GLfloat diffuse[4] = {e[3], e[4], e[5], 0};
        glLightfv(light, GL_POSITION, pos);
        glLightfv(light, GL_DIFFUSE, diffuse);
        glEnable(light);
    }
    // Entry i feeds light i - 1, so the first spare light is n: with n = 2 and highestLight_ = 3,
    // lights 2 and 3 go off.
    for (int i = n; i <= highestLight_; ++i) glDisable(static_cast<GLenum>(GL_LIGHT0 + i));
}

void Ogl::DrawUcsIcon() {
    if (!bound_) return;
    glPushAttrib(0xFFFFF);
    const OglMatrix p = P_, m = M_, pi = Pinv_, mi = Minv_;
    Vec3 d = Vec3Sub(eye_, target_);
    Vec3Normalize(d);
    const Vec3 iconEye = Vec3AddScaled(target_, d, 20);
    M_ = MatMultiply(MatTranslate(target_.x, target_.y, target_.z), M_);
    // A fixed distance of 20 and no zoom_ or pan_ keep the icon the same size whatever the scene's
    // camera does.
    P_ = MatMultiply(MatLookAt(iconEye, target_, up_), MatFrustum(-0.6, 0.6, -0.6, 0.6, 10, 40));
    Pinv_ = MatInverse(P_);
    Minv_ = MatInverse(M_);
    MatrixToGL(0);
    glViewport(0, 0, 80, 80);
    // The clear ignores the viewport and wipes the whole depth buffer, so the scene's depths are
    // gone from here on.
    glClear(GL_DEPTH_BUFFER_BIT);
    depthValid_ = false;
    glEnable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    SetupIconLights();
    glMatrixMode(GL_MODELVIEW);

    glColor3f(0.4f, 0.4f, 0.4f);
    GLUquadric* q = gluNewQuadric();
    gluSphere(q, 0.15, 8, 8);
    std::array<Vec3, 3> tips{};
    for (std::size_t i = 0; i < kArrows.size(); ++i) {
        const Arrow& a = kArrows[i];
        const OglMatrix kept = M_;
        M_ = MatMultiply(MatRotate(90, a.ax, a.ay, a.az), M_);
        MatrixToGL(0);
        glColor3f(a.shaft[0], a.shaft[1], a.shaft[2]);
        gluCylinder(q, 0.07, 0.07, 0.7, 10, 1);
        glColor3f(a.cone[0], a.cone[1], a.cone[2]);
        M_ = MatMultiply(MatTranslate(0, 0, 1), M_);
        MatrixToGL(0);
        glBegin(GL_TRIANGLE_FAN);
        glVertex3f(0, 0, 0);
        for (const Point2D& c : iconCircle_) {
            glNormal3f(-c.x, -c.y, 0);
            glVertex3f(c.x, c.y, -0.3f);
        }
        glVertex3f(iconCircle_[0].x, iconCircle_[0].y, -0.3f);
        glEnd();
        // M_ still has its origin at the cone's tip here; restoring it first would project the
        // ball's centre instead.
        tips[i] = ProjectToNdc(Vec3{0, 0, 0});
        M_ = kept;
    }
    gluDeleteQuadric(q);
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glViewport(0, 0, 88, 88);
    // 220 units over 88 pixels put unit 0 at pixel 40 and unit 100 at pixel 80, the centre and
    // edge of the 80 pixel icon, so 100 * NDC lands on the tip.
    glOrtho(-100, 120, -100, 120, -10, 10);
    glColor3f(0, 0, 0);
    glLineWidth(2);
    glBegin(GL_LINES);
    const float s = 16;
    for (std::size_t i = 0; i < kArrows.size(); ++i) {
        const char c = MelvoraCoordinates() ? kArrows[i].letterYVertical : kArrows[i].letter;
        Letter(c, 100 * tips[i].x + s / 2, 100 * tips[i].y + s / 2, s);
    }
    glEnd();
    glLineWidth(1);
    glPopAttrib();
    // glPopAttrib does not bring matrices back, hence the copies and the reload.
    P_ = p;
    M_ = m;
    Pinv_ = pi;
    Minv_ = mi;
    MatrixToGL(0);
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
}

}  // namespace common
