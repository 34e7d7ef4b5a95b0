#pragma once
// The drawing step of the slab builder for composite slabs on a trapezoidal
// steel deck.

#include <vector>

#include "model/project/project_model.h"
#include "virmon/view3d/solid_faces.h"

namespace virmon {

struct DeckSlabInput {
    std::int32_t Slab = 0;            // its row of the slab table
    std::vector<SolidPoint> Outline;  // top outline, the last point repeating the first
    SolidPoint Stored[6];             // corners 1..4 at their stored levels
    GlColour Colour;
    bool Highlighted = false;
    bool Transparent = false;  // thin, transparent floor or ghost: strips only
};

// Deck strips across the ribs at full profile depth (catalogue entry of the
// slab, 0 read as 1), concrete over them and the top face. Nothing goes to
// the DXF.
void DrawDeckSlab(const model::FloorEntry& e, const DeckSlabInput& in);

}  // namespace virmon
