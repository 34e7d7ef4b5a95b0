#pragma once
// The stair groups of the project and their plate model, built once at
// start-up: the floor slabs of the two stair kinds grouped with the slabs
// they meet across edges without a supporting member, each group with its
// storey and kind, and the stair plate model taken from "<base>.Stair" (a
// stair analysis of its own) or from the building's finite-element model.
//
// The groups are kept beside the floor-slab table, never in it. Tests reset
// the state with `Stairs = StairModelState{}`.

#include <cstdint>
#include <string>
#include <vector>

#include "model/results/stair_mesh_file.h"
#include "platform/rt/table.h"

namespace dralip::fea {

inline constexpr std::int32_t MaxStairGroups = 1000;
inline constexpr std::size_t MaxGroupList = 1000;      // slabs in a group's work list
inline constexpr std::size_t MaxExpandedSlabs = 99;    // slabs whose edges a group follows
inline constexpr std::size_t MaxGroupedSlabs = 2000;   // grouped slabs the finite-element model gives meshes

struct StairModelState {
    std::int32_t StairGroupCount = 0;
    rt::Table<std::int32_t, 0, 1000> StairGroupStorey;
    // Per floor slab 0..slab count: its stair group (0 none) and the group's kind.
    std::vector<std::int16_t> SlabGroup;
    std::vector<std::uint8_t> SlabGroupKind;
    // The plate model: KoorMer joints 1..StairJointCount, MeshMer meshes 1..StairMeshCount.
    model::StairMeshTables Plate;
    std::string LastMessage;  // the read error shown last

    std::int16_t GroupOf(std::int32_t slab) const {
        return slab >= 0 && static_cast<std::size_t>(slab) < SlabGroup.size() ? SlabGroup[static_cast<std::size_t>(slab)] : 0;
    }
};
extern StairModelState Stairs;

// The start-up's call: groups the stair slabs, then reads the plate model
// from ".Stair" (when the analysis did not use the finite-element model) or
// builds it from the finite-element model (when it did); without either the
// project has no stair group.
void LoadStairModel();

// The grouping alone, over the slabs 1..slabCount of the project. More
// groups, or more slabs in one group's work list, than the limits above
// raise error 9 (subscript out of range) to the start-up's error report.
void GroupStairSlabs();

// The plate model from the loaded finite-element model alone, over the
// grouped slabs (more than MaxGroupedSlabs of them raise error 9).
void BuildStairModelFromFea();

}  // namespace dralip::fea
