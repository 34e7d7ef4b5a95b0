#include "virmon/view3d/gl_calls.h"

#include <GL/gl.h>

#include "virmon/view3d/list_batches.h"

namespace virmon {

namespace {
RealGlCalls RealCalls;
GlCalls* Current = &RealCalls;
}  // namespace

GlCalls& Gl() { return *Current; }

GlCalls& RealGl() { return RealCalls; }

void SetGlCalls(GlCalls* calls) { Current = calls ? calls : &RealCalls; }

// Lists compiled in the view's context are also kept by the scene batches.
void RealGlCalls::NewList(std::uint32_t list, std::uint32_t mode) {
    glNewList(list, mode);
    SceneBatches().OpenList(list);
}
void RealGlCalls::EndList() {
    glEndList();
    SceneBatches().CloseList();
}
void RealGlCalls::CallList(std::uint32_t list) {
    glCallList(list);
    SceneBatches().Op(ListBatches::CallList, list);
}
void RealGlCalls::DeleteLists(std::uint32_t list, std::int32_t range) { glDeleteLists(list, range); }
void RealGlCalls::Begin(std::uint32_t mode) {
    glBegin(mode);
    SceneBatches().Op(ListBatches::Begin, mode);
}
void RealGlCalls::End() {
    glEnd();
    SceneBatches().Op(ListBatches::End);
}
void RealGlCalls::Vertex3f(float x, float y, float z) {
    glVertex3f(x, y, z);
    SceneBatches().OpF(ListBatches::Vertex, x, y, z, 0, 3);
}
void RealGlCalls::Vertex3d(double x, double y, double z) {
    glVertex3d(x, y, z);
    // GL keeps vertices as floats.
    SceneBatches().OpF(ListBatches::Vertex, static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 0, 3);
}
void RealGlCalls::Normal3f(float x, float y, float z) {
    glNormal3f(x, y, z);
    SceneBatches().OpF(ListBatches::Normal, x, y, z, 0, 3);
}
void RealGlCalls::Color3f(float r, float g, float b) {
    glColor3f(r, g, b);
    SceneBatches().OpF(ListBatches::Color3, r, g, b, 0, 3);
}
void RealGlCalls::Color4f(float r, float g, float b, float a) {
    glColor4f(r, g, b, a);
    SceneBatches().OpF(ListBatches::Color4, r, g, b, a, 4);
}
void RealGlCalls::LineWidth(float width) {
    glLineWidth(width);
    SceneBatches().OpF(ListBatches::LineWidth, width);
}
void RealGlCalls::PolygonMode(std::uint32_t face, std::uint32_t mode) {
    glPolygonMode(face, mode);
    SceneBatches().Op(ListBatches::PolygonMode, face, mode);
}
void RealGlCalls::Enable(std::uint32_t cap) {
    glEnable(cap);
    SceneBatches().Op(ListBatches::Enable, cap);
}
void RealGlCalls::Disable(std::uint32_t cap) {
    glDisable(cap);
    SceneBatches().Op(ListBatches::Disable, cap);
}
void RealGlCalls::BlendFunc(std::uint32_t src, std::uint32_t dst) {
    glBlendFunc(src, dst);
    SceneBatches().Op(ListBatches::BlendFunc, src, dst);
}
void RealGlCalls::CullFace(std::uint32_t face) {
    glCullFace(face);
    SceneBatches().Op(ListBatches::CullFace, face);
}
void RealGlCalls::PushMatrix() {
    glPushMatrix();
    SceneBatches().Op(ListBatches::PushMatrix);
}
void RealGlCalls::PopMatrix() {
    glPopMatrix();
    SceneBatches().Op(ListBatches::PopMatrix);
}
void RealGlCalls::Translatef(float x, float y, float z) {
    glTranslatef(x, y, z);
    SceneBatches().OpF(ListBatches::Translate, x, y, z, 0, 3);
}
void RealGlCalls::PushName(std::uint32_t name) {
    glPushName(name);
    SceneBatches().Op(ListBatches::PushName, name);
}
void RealGlCalls::LoadName(std::uint32_t name) {
    glLoadName(name);
    SceneBatches().Op(ListBatches::LoadName, name);
}

std::vector<GlCall> RecordingGlCalls::Named(const std::string& name) const {
    std::vector<GlCall> out;
    for (const GlCall& c : Calls)
        if (c.Name == name) out.push_back(c);
    return out;
}

std::vector<RecordingGlCalls::Block> RecordingGlCalls::Blocks() const {
    std::vector<Block> out;
    std::array<double, 4> colour{1, 1, 1, 1};
    bool open = false;
    for (const GlCall& c : Calls) {
        if (c.Name == "Color") {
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
