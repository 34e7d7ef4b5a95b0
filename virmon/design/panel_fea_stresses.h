#pragma once
// The stresses of a masonry or timber panel from the finite-element model
// of the walls (kg/cm²), into its reinforcement record: the gravity normal
// stress into the first concrete values, the gravity shear stress into the
// first steel areas, the seismic normal stresses of X and Y into the second
// concrete values and the masonry stiffness share into the third.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/results/records.h"

namespace virmon {

struct PanelFeaValues {
    double MasonryShare = 1;              // of the panel beside its shotcrete layers
    double Thickness = 0;                 // panel and shotcrete, cm
    double BehaviourX = 0, BehaviourY = 0;
    std::int32_t ModernSeismicCode = 0;   // 1: the seismic stresses enter unscaled
};

// The wall shells (kind 2) of the finite-element model by their owner, each
// a list of entries of its mesh table: built once for a run over the panels.
using FeaWallMeshes = std::unordered_map<std::int32_t, std::vector<std::size_t>>;
FeaWallMeshes FeaWallMeshesOfModel();

// `owner` is the shell elements' member number of the panel.
void FeaWallStresses(model::VerticalRebarRecord& rec, std::int32_t owner, const PanelFeaValues& p,
                     const FeaWallMeshes& meshes);

}  // namespace virmon
