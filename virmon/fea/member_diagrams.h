#pragma once
// Force diagrams of the frame members in the finite-element scene: for the
// frame component shown (8 Mx, 9 My, 10 Tx, 11 Ty, 12 N) a translucent band
// along each member, as wide at each end as its scaled end value, with its
// outline, the jumps between consecutive segments of one element and the
// end values as stroke-font labels.

namespace virmon {

// The drawing ordinates of two end values: the values themselves, or with
// logarithmic diagrams (Fea3DLogMoment 1) ln(1 + |v|) with the sign of v.
void DiagramEndOrdinates(float vI, float vJ, float& dI, float& dJ);

// Draws the diagrams into the open display list; `scale` the displacement
// magnification of the scene (joint positions are deformed by it).
void DrawFeaMemberDiagrams(float& scale);

}  // namespace virmon
