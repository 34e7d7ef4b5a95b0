#pragma once
// The wall-based masonry analysis, run when the pier table is empty: whole
// walls (one wall panel each) with their shear rigidity centre, the seismic
// forces of the older rules and their distribution to the walls, the wall
// shear stress check and the shear capacity check of the masonry columns
// and walls.

namespace dralip::masonry {

void PrintMasonryRigidityCentre(int mode);

// Its sections, in their order (tests run them one by one).
void PrintWallRigidityCentre();
void PrintWallSeismicForces();
void PrintWallShearDistribution();
void PrintWallShearStressCheck(int mode);
void PrintWallShearCapacityCheck(int mode);

}  // namespace dralip::masonry
