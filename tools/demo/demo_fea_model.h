#pragma once
// The demo building as the analysis leaves a finite-element run of it
// (BuildingSpec::feaModel): the model with its static results ".Fea3D"
// (each bay of each floor meshed 2 x 2, the wall panels one shell each,
// beams in two segments, columns and base supports), its modes ".FeaMod",
// the mode vectors ".FeaVec", the block seismic loads ".FeaSeismic" and
// ".WrkRep"; and a stair slab meshed apart (BuildingSpec::stairModel,
// ".Stair"), on the first bay of the first storey.

#include <string>
#include <vector>

#include "model/results/fea_model_file.h"

#include "tools/demo/demo_building.h"

namespace demo {

// Plan grid of the finite-element joints: two points per bay and direction.
struct FeaGrid {
    int gx = 0, gy = 0;  // points in X and Y
    int PerStorey() const { return gx * gy; }
    // Joint at grid point (gi, gj) at the top of storey s (0 the base).
    int Joint(int s, int gi, int gj) const { return s * PerStorey() + gj * gx + gi + 1; }
};
FeaGrid FeaGridOf(const DemoBuilding& b);

// The meshes of the wall that models the first column of storey 1
// (BuildingSpec::feaWallColumn), appended to the model's meshes.
void AppendWallColumnMeshes(const DemoBuilding& b, const FeaGrid& g, std::vector<model::FeaMeshRecord>& meshes);

void WriteFeaModelFiles(const DemoBuilding& b, const std::string& basePath);
void WriteStairModelFile(const DemoBuilding& b, const std::string& basePath);

// The meshed stair slab made a straight flight (BuildingSpec::stairFlight).
void AddStairFlight(const DemoBuilding& b);

// The stair mesh: elements in X and Y over the bay.
inline constexpr int StairMeshX = 2, StairMeshY = 4;

}  // namespace demo
