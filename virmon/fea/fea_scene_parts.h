#pragma once
// What the passes of the finite-element scene share: joint positions
// undeformed and deformed by the shown case, points in the library's axis
// order (X, Z, Y), the storey filter and the unit factor of written values.

#include <cstdint>

#include "virmon/fea/column_deflected_line.h"

namespace virmon::feascene {

// Storey level s (0..99) of the project.
float StoreyLevel(int s);
// Joint j of KoorG as it stands, and moved by `scale` times its
// displacement under FeaLoadCase; a joint outside the table is the origin.
FeaPoint Undeformed(std::int32_t j);
FeaPoint Deformed(std::int32_t j, float scale);
// A point to the library as (X, Z, Y).
void Vertex(const FeaPoint& p);
// One line segment between two points.
void Line(const FeaPoint& a, const FeaPoint& b);
// Marks joint j in FeaJointDrawn (outside the table: nothing).
void Mark(std::int32_t j);
// An item of storey `storey` is drawn unless only the shown storey s is.
bool StoreyShown(int storey, int s);
// The normal of the face a, b, c (model points), reversed, in library order.
void ReversedNormal(const FeaPoint& a, const FeaPoint& b, const FeaPoint& c);
// A point moved up (dz > 0) or down.
FeaPoint Raised(FeaPoint p, float dz);
// The factor of written values of `component`: the kN factor when the
// options show moments (components 1, 2, 6, 8, 9) or forces (the others)
// in kN, else 1.
float ValueUnitFactor(int component);

// The passes drawn after the result (column outlines, piles) and the
// labels of the joints and of the current slab; `s` the shown storey, `k`
// the displacement magnification, `c` the load case.
void DrawFeaJointLabels(int s);
void DrawFeaColumnOutlines(int s, float k);
void DrawFeaPiles(int s, float k, int c);
// The axial force of pile `pile` under case c from its stiffness and the
// vertical displacement of its joint (t).
float PileAxialForce(std::int32_t pile, int c);

}  // namespace virmon::feascene
