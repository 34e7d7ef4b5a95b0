/*
 * Turns plan points and levels into GL calls and, alongside them, into DXF faces. SolidQuad only
 * sends vertices, so the caller must already have opened a block of quads; geometry meant for a
 * list goes between OpenSolidList and CloseSolidList. The storey tests read shared view and model
 * state and change nothing.
 */
#include "virmon/view3d/solid_faces.h"

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "virmon/view3d/dxf_export.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/view3d_services.h"

namespace virmon {

FoundationViewState FoundationView;

// The level goes second because height runs along the GL y axis; the DXF calls below use the same
// order.
void SolidVertex(const SolidPoint& p) {
    Gl().Vertex3f(static_cast<float>(p.x), static_cast<float>(p.z), static_cast<float>(p.y));
}

void SolidColour(double k, const GlColour& c) {
    Gl().Color3f(static_cast<float>(k * c.Red), static_cast<float>(k * c.Green), static_cast<float>(k * c.Blue));
}

void SolidQuad(std::int32_t layer, const SolidPoint& a, const SolidPoint& b, const SolidPoint& c,
               const SolidPoint& d) {
    SolidVertex(a);
    SolidVertex(b);
    SolidVertex(c);
    SolidVertex(d);
    if (layer > 0 && Scene.DxfExportOn == 1)
        WriteDxf3dFace(layer, a.x, a.z, a.y, b.x, b.z, b.y, c.x, c.z, c.y, d.x, d.z, d.y);
}

void SolidQuadDxfOnly(std::int32_t layer, const SolidPoint& a, const SolidPoint& b, const SolidPoint& c,
                      const SolidPoint& d) {
    if (layer > 0 && Scene.DxfExportOn == 1)
        WriteDxf3dFace(layer, a.x, a.z, a.y, b.x, b.z, b.y, c.x, c.z, c.y, d.x, d.z, d.y);
}

void OpenSolidList(std::int32_t id) {
    Gl().NewList(static_cast<std::uint32_t>(id), glc::Compile);
    // The push comes before the move, so that the pop in CloseSolidList takes the scene offset
    // away again.
    Gl().PushMatrix();
    Gl().Translatef(static_cast<float>(Scene.SceneOffset[0]), static_cast<float>(Scene.SceneOffset[1]),
                    static_cast<float>(Scene.SceneOffset[2]));
}

void CloseSolidList() {
    Gl().PopMatrix();
    Gl().EndList();
}

bool FoundationsTranslucent() {
    return View3D.StoreyLimitedView == 1 && Scene.OnlySelectedStorey == 1 && model::Model.CurrentStorey == 1;
}

void EnterTranslucentLook(std::uint32_t face) {
    Gl().Enable(glc::CullFace);
    Gl().CullFace(face);
    Gl().BlendFunc(glc::SrcAlpha, glc::SrcColor);
    Gl().Enable(glc::Blend);
}

// Only the two switches go off. The culled face and the blend function set on entry stay in GL, so
// later code that enables either must set its own.
void LeaveTranslucentLook() {
    Gl().Disable(glc::Blend);
    Gl().Disable(glc::CullFace);
}

bool StoreyShown(std::int32_t storey) {
    if (View3D.StoreyLimitedView != 1) return true;
    // With BuildStorey 3, storey 2 is hidden here but passes the limit below.
    if (Scene.OnlySelectedStorey == 1) return storey == Scene.BuildStorey;
    return storey <= Scene.BuildStorey;
}

SolidPoint AxisCrossing(std::int32_t a, std::int32_t b) {
    if (a < 1 || a > 3000 || b < 1 || b > 3000) return SolidPoint{};
    return SolidPoint{common::AxisCrossX(a, b), common::AxisCrossY(a, b), 0};
}

GlColour ItemColour(int item) { return Scene.GlColourTable[item]; }

// A counter at 7 becomes 8 when number is 0; with another number it stays 7.
std::int32_t NextListId(std::int32_t& counter, std::int32_t number) {
    if (number == 0) ++counter;
    return counter;
}

}  // namespace virmon
