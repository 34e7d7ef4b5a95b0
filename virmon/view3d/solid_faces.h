#pragma once
// What the slab, foundation, wall and pile builders share: points in plan
// and level, quadrilaterals sent to the GL facade (plan x, level, plan y)
// and, while the DXF export runs, to the export as 3DFACEs; the list frame
// (new list, matrix, scene offset); the storey-1 look of the foundations;
// and the excavation level that the foundation builders lower and the
// ground reads.

#include <cstdint>

#include "virmon/view3d/scene_state.h"

namespace virmon {

// A point: plan x, plan y, level (m).
struct SolidPoint {
    double x = 0, y = 0, z = 0;
};

// Level of the excavation pit bottom: 0 at the start of the continuous
// footing build, lowered by each foundation to its lowest bottom.
struct FoundationViewState {
    double ExcavationLevel = 0;
};
extern FoundationViewState FoundationView;

// Sends the point as a vertex (plan x, level, plan y).
void SolidVertex(const SolidPoint& p);
// The colour k * c.
void SolidColour(double k, const GlColour& c);
// Four vertices of a quad block in the given order; while the DXF export
// runs, also a 3DFACE on `layer` (0: not exported).
void SolidQuad(std::int32_t layer, const SolidPoint& a, const SolidPoint& b, const SolidPoint& c,
               const SolidPoint& d);

// The 3DFACE alone, while the DXF export runs.
void SolidQuadDxfOnly(std::int32_t layer, const SolidPoint& a, const SolidPoint& b, const SolidPoint& c,
                      const SolidPoint& d);

// Opens list `id` for compiling, pushes the matrix and moves by the scene
// offset; CloseSolidList pops and ends it.
void OpenSolidList(std::int32_t id);
void CloseSolidList();

// True while the view shows storey 1 alone: the foundations are drawn
// translucent.
bool FoundationsTranslucent();
// The translucent look: culling of `face`, blending (source alpha, source
// colour).
void EnterTranslucentLook(std::uint32_t face);
void LeaveTranslucentLook();

// True when a member of storey `storey` passes the storey filter.
bool StoreyShown(std::int32_t storey);

// The crossing of the axes a and b (AxisCrossX/Y); (0, 0) when an id lies
// outside 1..3000, as a damaged project may hold.
SolidPoint AxisCrossing(std::int32_t a, std::int32_t b);

// The colour of a model colour item.
GlColour ItemColour(int item);

// The list id a builder uses: a full build (number 0) takes the next one
// from the counter; a rebuild the id passed in `counter`.
std::int32_t NextListId(std::int32_t& counter, std::int32_t number);

}  // namespace virmon
