/*
 * Sends the scene's drawing calls one of three ways: into the list the scene batches hold open,
 * into their store of deferred calls, or straight to OpenGL. The real facade has no state of its
 * own; it asks the batches at every call, so the same call can go a different way once a list is
 * opened or deferring starts. An open list takes precedence over deferring. The last part works on
 * a recorder's calls instead, filtering them by name or regrouping them into drawn blocks with
 * their colours.
 */
#include "virmon/view3d/gl_calls.h"

#include <GL/gl.h>

#include "virmon/view3d/list_batches.h"

namespace virmon {

namespace gl_facade {
RealGlCalls Real;
// Initialised with a constant address, so the pointer is set before any start-up code can ask for
// the facade.
GlCalls* InForce = &Real;
}  // namespace gl_facade

// The pointer is borrowed: the caller keeps `calls` alive while it is in force. The facade
// replaced is not remembered, so nullptr leads back to the real one, not to an earlier recorder.
void SetGlCalls(GlCalls* calls) { gl_facade::InForce = calls ? calls : &gl_facade::Real; }

// Lists compiled in the view's context are kept by the scene batches, which
// hand them to GL when they are first called; the calls of such a list go to
// the batches alone. Other contexts get their lists at once.
// While the scene is built in slices (on the helper thread, which has no
// context) the calls made outside a list are kept as well and made later.
namespace {
ListBatches& B() { return SceneBatches(); }
bool Keep() { return B().ListOpen() || B().Deferring(); }
}  // namespace

void RealGlCalls::NewList(std::uint32_t list, std::uint32_t mode) {
    // When the batches take the list, `mode` goes unused and GL hears nothing of it.
    if (!B().OpenList(list)) glNewList(list, mode);
}
void RealGlCalls::EndList() {
    // Tested before deferring because a list can be open while calls are deferred, and it must
    // then still be closed.
    if (B().ListOpen())
        B().CloseList();
    else if (!B().Deferring())
        glEndList();
}
void RealGlCalls::CallList(std::uint32_t list) {
    if (Keep())
        B().Op(ListBatches::CallList, list);
    else
        B().CallSceneList(list);
}
void RealGlCalls::DeleteLists(std::uint32_t list, std::int32_t range) {
    // Not tied to an open list: GL carries out a deletion at once and never compiles it into a
    // list.
    if (!B().Deferring())
        glDeleteLists(list, range);
    else if (!B().ListOpen())
        B().Op(ListBatches::DeleteLists, list, static_cast<std::uint32_t>(range));
}
void RealGlCalls::Begin(std::uint32_t mode) {
    ListBatches& kept = B();
    // A true result means the open list has taken the call, so it must go nowhere else. The same
    // order of tests holds in the methods below that start this way.
    if (kept.KeepCallInList(ListBatches::Begin, mode)) return;
    if (kept.Deferring())
        kept.Op(ListBatches::Begin, mode);
    else
        glBegin(mode);
}
void RealGlCalls::End() {
    ListBatches& kept = B();
    if (kept.KeepCallInList(ListBatches::End)) return;
    if (kept.Deferring())
        kept.Op(ListBatches::End);
    else
        glEnd();
}
void RealGlCalls::Vertex3f(float x, float y, float z) {
    ListBatches& kept = B();
    if (kept.KeepInList(ListBatches::Vertex, x, y, z)) return;
    // The 0 only fills the unused fourth place; the 3 is the count of values that matter. Color4f
    // passes 4.
    if (kept.Deferring())
        kept.OpF(ListBatches::Vertex, x, y, z, 0, 3);
    else
        glVertex3f(x, y, z);
}
void RealGlCalls::Vertex3d(double x, double y, double z) {
    ListBatches& kept = B();
    // Kept vertices are single precision, while the direct GL call below gets the doubles. Above
    // 2^24 whole numbers start to merge: 16777217 is kept as 16777216.
    const float fx = static_cast<float>(x), fy = static_cast<float>(y), fz = static_cast<float>(z);
    if (kept.KeepInList(ListBatches::Vertex, fx, fy, fz)) return;
    if (kept.Deferring())
        kept.OpF(ListBatches::Vertex, fx, fy, fz, 0, 3);
    else
        glVertex3d(x, y, z);
}
void RealGlCalls::Normal3f(float x, float y, float z) {
    ListBatches& kept = B();
    if (kept.KeepInList(ListBatches::Normal, x, y, z)) return;
    if (kept.Deferring())
        kept.OpF(ListBatches::Normal, x, y, z, 0, 3);
    else
        glNormal3f(x, y, z);
}
void RealGlCalls::Color3f(float r, float g, float b) {
    ListBatches& kept = B();
    if (kept.KeepInList(ListBatches::Color3, r, g, b)) return;
    if (kept.Deferring())
        kept.OpF(ListBatches::Color3, r, g, b, 0, 3);
    else
        glColor3f(r, g, b);
}
void RealGlCalls::Color4f(float r, float g, float b, float a) {
    // One test serves both cases here, as the same OpF call is made for an open list and for
    // deferring.
    if (Keep())
        B().OpF(ListBatches::Color4, r, g, b, a, 4);
    else
        glColor4f(r, g, b, a);
}
void RealGlCalls::LineWidth(float width) {
    if (Keep())
        B().OpF(ListBatches::LineWidth, width);
    else
        glLineWidth(width);
}
void RealGlCalls::PolygonMode(std::uint32_t face, std::uint32_t mode) {
    ListBatches& kept = B();
    if (kept.KeepCallInList(ListBatches::PolygonMode, face, mode)) return;
    if (kept.Deferring())
        kept.Op(ListBatches::PolygonMode, face, mode);
    else
        glPolygonMode(face, mode);
}
void RealGlCalls::Enable(std::uint32_t cap) {
    ListBatches& kept = B();
    if (kept.KeepCallInList(ListBatches::Enable, cap)) return;
    if (kept.Deferring())
        kept.Op(ListBatches::Enable, cap);
    else
        glEnable(cap);
}
void RealGlCalls::Disable(std::uint32_t cap) {
    ListBatches& kept = B();
    if (kept.KeepCallInList(ListBatches::Disable, cap)) return;
    if (kept.Deferring())
        kept.Op(ListBatches::Disable, cap);
    else
        glDisable(cap);
}
void RealGlCalls::BlendFunc(std::uint32_t src, std::uint32_t dst) {
    ListBatches& kept = B();
    if (kept.KeepCallInList(ListBatches::BlendFunc, src, dst)) return;
    if (kept.Deferring())
        kept.Op(ListBatches::BlendFunc, src, dst);
    else
        glBlendFunc(src, dst);
}
// This and ClearColor are neither kept nor deferred: they reach GL at once, so they need a current
// context even while other calls are being stored.
void RealGlCalls::LightModelTwoSide(bool on) { glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, on ? 1 : 0); }
void RealGlCalls::ClearColor(float r, float g, float b, float a) { glClearColor(r, g, b, a); }
void RealGlCalls::CullFace(std::uint32_t face) {
    ListBatches& kept = B();
    if (kept.KeepCallInList(ListBatches::CullFace, face)) return;
    if (kept.Deferring())
        kept.Op(ListBatches::CullFace, face);
    else
        glCullFace(face);
}
void RealGlCalls::PushMatrix() {
    ListBatches& kept = B();
    if (kept.KeepCallInList(ListBatches::PushMatrix)) return;
    if (kept.Deferring())
        kept.Op(ListBatches::PushMatrix);
    else
        glPushMatrix();
}
void RealGlCalls::PopMatrix() {
    ListBatches& kept = B();
    if (kept.KeepCallInList(ListBatches::PopMatrix)) return;
    if (kept.Deferring())
        kept.Op(ListBatches::PopMatrix);
    else
        glPopMatrix();
}
void RealGlCalls::Translatef(float x, float y, float z) {
    ListBatches& kept = B();
    if (kept.KeepInList(ListBatches::Translate, x, y, z)) return;
    if (kept.Deferring())
        kept.OpF(ListBatches::Translate, x, y, z, 0, 3);
    else
        glTranslatef(x, y, z);
}
void RealGlCalls::PushName(std::uint32_t name) {
    ListBatches& kept = B();
    if (kept.KeepCallInList(ListBatches::PushName, name)) return;
    if (kept.Deferring())
        kept.Op(ListBatches::PushName, name);
    else
        glPushName(name);
}
// Replaces the top of GL's name stack, so a PushName must have come first; on an empty stack GL
// reports an error and changes nothing.
void RealGlCalls::LoadName(std::uint32_t name) {
    ListBatches& kept = B();
    if (kept.KeepCallInList(ListBatches::LoadName, name)) return;
    if (kept.Deferring())
        kept.Op(ListBatches::LoadName, name);
    else
        glLoadName(name);
}

// Matches the recorded name exactly, which is not always the method's: Vertex3f and Vertex3d are
// both "Vertex", Color3f and Color4f both "Color". The result holds copies, empty when nothing
// matches.
std::vector<GlCall> RecordingGlCalls::Named(const std::string& name) const {
    std::vector<GlCall> out;
    for (const GlCall& c : Calls)
        if (c.Name == name) out.push_back(c);
    return out;
}

std::vector<RecordingGlCalls::Block> RecordingGlCalls::Blocks() const {
    std::vector<Block> out;
    // White and opaque is GL's own initial colour, used for vertices that come before any colour
    // call.
    std::array<double, 4> colour{1, 1, 1, 1};
    bool open = false;
    for (const GlCall& c : Calls) {
        if (c.Name == "Color") {
            // Color3f is recorded with an alpha of 1, so four values are present either way. The
            // colour outlasts End: red set in one block still colours the next until changed.
            colour = {c.Reals[0], c.Reals[1], c.Reals[2], c.Reals[3]};
        } else if (c.Name == "Begin") {
            out.push_back(Block{static_cast<std::uint32_t>(c.Ints[0]), {}, {}});
            open = true;
        } else if (c.Name == "End") {
            open = false;
        } else if (c.Name == "Vertex" && open) {
            out.back().Vertices.push_back({c.Reals[0], c.Reals[1], c.Reals[2]});
            out.back().Colours.push_back(colour);
        }
    }
    return out;
}

}  // namespace virmon
