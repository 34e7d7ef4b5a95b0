#pragma once
// Sketches of the detail picture store for the assessment sheets and reports.

namespace gui {
class Picture;
}

namespace virmon {

// A column between two floors bent in double curvature, a plastic hinge
// (red) at each end with its length Lpl, the plastic moment Mpl and the
// plastic rotation; on black.
void DrawPlasticHingeColumn(gui::Picture& p);

// An infill wall of length L and height H with two openings Bi x Di, its
// diagonal Rd, its thickness B at the end, the conditions Rd/B < 40 and
// Ab/Aw < 0.05 and the areas Aw, Ab and Akn; on white, without a frame, so
// the report can take its background colour.
void DrawInfillWallEffect(gui::Picture& p);

}  // namespace virmon
