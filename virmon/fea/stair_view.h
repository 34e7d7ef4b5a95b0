#pragma once
// The stair finite-element view in the main window's picture OglScr: one
// stair group of the stair model on its storey, drawn flat (with its tread
// and riser outlines) or deflected by the chosen case, with its free edges
// as bands, its marked joints as small spheres and every mesh element
// filled with the contour bands of the chosen plate moment.

#include <cstdint>

namespace virmon {

// Opens the view for the stair group of floor slab `slab`.
void ShowFeaSlab(std::int32_t slab);
// Measures the group's joints on the storey, makes the viewport OglEkr
// afresh and sets its camera, lights and font.
void SetupStairViewport(int storey, int group);
// Compiles and shows display list 1 of the view for slab `slab`.
void BuildStairFeaList(std::int32_t slab);

// The stair group of floor slab `slab` (0 none).
int SlabStairGroup(std::int32_t slab);

}  // namespace virmon
