#pragma once
// The reinforcement term of a face where a slab, a beam or a shear-wall
// panel touches a shear wall in the shear-wall to diaphragm transfer check:
// the bars of the touching member that cross the face, as a force at the
// design steel strength, and their area coded for the chapter's table.

#include <cstdint>
#include <vector>

#include "engineering/walls/diaphragm_transfer_core.h"

namespace dralip::wall_effect {

// One contact face of a wall's outline (see engineering::TransferFace): its
// end points (X1, Y1), (X2, Y2), their distances R1, R2 from the edge's first
// vertex, the contact depth, the member, the beam end and the stored area.
using ContactRecord = engineering::TransferFace;

// The bar area (cm²/m) of a bar code (a diameter in mm, or group × 10000 +
// count × 1000 + diameter × 10) at spacing s (cm), or with w not 0, of s
// bars over a width of w cm; 0 for a zero code or spacing.
float RebarAreaPerMetre(double code, double s, double w);

// The recorded area (cm² or cm²/m) of a face coded as the table reads it.
double ContactArea(const ContactRecord& c);

// Face i (0-based) of `list`: fx, fy the forces (t) of the crossing bars in
// X and Y (a slab face both, a beam or panel face the one across its axis);
// slabEdge the slab edge (1..4) nearest the face, 0 when none (slab faces
// only). The recorded area goes into the face.
void ContactTransferCapacity(std::size_t i, std::vector<ContactRecord>& list, float& fx, float& fy,
                             std::int32_t& slabEdge);

}  // namespace dralip::wall_effect
