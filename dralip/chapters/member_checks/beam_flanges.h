#pragma once
// The slab flanges that act with a beam on its two sides (overhang, thickness
// and level by the T-section rules of TS500) and the gross moment of inertia
// of a web with two such flanges.

#include <cstdint>

namespace dralip::member_checks {

// One side's flange: overhang b from the web face, thickness t and the level
// d of its top against the beam's storey level (cm).
struct SideFlange {
    double Width = 0, Thickness = 0, Level = 0;
};

struct BeamFlanges {
    SideFlange Side1, Side2;
};

// The flanges of beam row `beam` on the sides of slabs slab1 and slab2 (rows
// of the floor table, 0 none), by the shared flange rule
// (engineering::BeamEffectiveFlanges) under the printed flange data's rules.
// direction 1 for a beam on a first-family axis, 2 for the second family
// (another value measures no slab width); span the clear span (m). `endCondition` is the beam record's support case
// (0..5), which sets the share of the span between zero-moment points.
BeamFlanges BeamFlangeData(std::int32_t beam, std::int32_t direction, double span, std::int32_t slab1,
                           std::int32_t slab2, std::int32_t endCondition);

// Gross moment of inertia (m⁴) of beam `beam`'s web of depth h (cm) with its
// top at level `top` (cm, on the flanges' scale) and the flanges f, by the
// shared T-section rule (engineering::TSectionOf) for the printed chapters:
// the flange levels come back clamped to the web (f changes); a wall panel
// row of flag 1 counts its web alone. `centroid` receives the centroid level (cm). A
// section of no area gives 0.
double TSectionInertia(std::int32_t beam, double h, double top, BeamFlanges& f, double& centroid);

}  // namespace dralip::member_checks
