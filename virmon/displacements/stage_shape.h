#pragma once
// The construction-stage displaced shape: the building as built up to a
// stage (every line of the line model whose two ends lie on diaphragms up to
// that stage), each end lowered by its vertical displacement at that stage
// from the stage displacement file, in the oblique view of the displaced
// shapes, on the animation picture in work.

#include <cstdint>

namespace gui {
class Picture;
}

namespace virmon {

// Draws stage `stage` (1 the first) on `picture` (cleared first) of the usable
// size planWidth x planHeight pixels.
void DrawConstructionStagePicture(gui::Picture& picture, std::int32_t stage, int planWidth, int planHeight);

// The stage on the main window's animation picture in work, then shown.
void DrawConstructionStageShape(std::int32_t stage);

}  // namespace virmon
