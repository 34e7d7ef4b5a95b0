#pragma once
// The reinforcement term of a face where a slab, a beam or a shear-wall
// panel touches a shear wall in the shear-wall to diaphragm transfer check:
// the bars of the touching member that cross the face, as a force at the
// design steel strength, and their area coded for the chapter's table.

#include <cstdint>
#include <vector>

namespace dralip::wall_effect {

// One contact face of a wall's outline.
struct ContactRecord {
    std::int32_t Edge = 0;          // outline edge the face lies on
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // end points (m)
    float Dist1 = 0, Dist2 = 0;     // from the edge's first vertex (m)
    std::int32_t Depth = 0;         // contact depth (cm)
    std::int32_t Member = 0;        // 1..10000 a slab; 10000 + a beam or panel
    std::int16_t BeamEnd = 0;       // 1: the beam's start end lies at the wall
    // The area the force was computed from: AreaForm 1, AreaCode = 100 × A;
    // AreaForm 2, AreaCode = 100 × √A (A above 300). Held in 32 bits, so a
    // large slab area never wraps.
    std::int32_t AreaCode = 0;
    std::int16_t AreaForm = 1;
};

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
