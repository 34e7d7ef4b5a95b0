#pragma once
// The stair finite-element model "<base>.Stair" of the analysis: three
// 32-bit counts (joints NJ, mesh elements NM, one not used), then the joint
// records 1..NJ (KoorMer) and the mesh records 1..NM (MeshMer),
// little-endian and packed; the file has no record 0. Both programs read it:
// the viewer's stair view and the printing program's stair chapters.
//
// A short block names its table ("KoorMer", "MeshMer"; both when both are
// short) and the reader goes on with what arrived: the missing records stay
// zero and the slabs still take their stair groups. A negative count reads
// nothing, and a count above the file's length in bytes is cut to it. A
// corner above the joint count names no joint of the file: it is read as 0
// (no joint; a fourth corner of 0 makes a triangle) and the mesh table is
// named damaged once; the element keeps its slab, group and storey, and the
// other elements and the joints stand.
//
// Tests reset the tables with `StairMesh = StairMeshTables{}`.

#include <cstdint>
#include <string>
#include <vector>

#include "model/results/records.h"

namespace model {

// One stair joint: plan point and level (m), flags (4: drawn as a small
// sphere), its storey and stair group, plate moments and deflection (m) for
// case 1 (G) and case 2 (Q).
struct StairJointRecord : rt::Record<52> {
    static constexpr R32 X{0};
    static constexpr R32 Y{4};
    static constexpr R32 Z{8};
    static constexpr I16 Flags{12};
    static constexpr I16 Storey{14};
    static constexpr I16 SlabNumber{16};  // the floor slab of the joint
    static constexpr I16 StairGroup{18};
    static constexpr R32 Moment11G{20}, Moment11Q{24};
    static constexpr R32 Moment22G{28}, Moment22Q{32};
    static constexpr R32 Moment12G{36}, Moment12Q{40};
    static constexpr R32 DeflectionG{44}, DeflectionQ{48};
    // Component 1 M11, 2 M22, 3 M12; case 1 G, 2 Q.
    float Moment(int component, int loadCase) const {
        return Load<float>(20 + 8 * static_cast<std::size_t>(component - 1) + 4 * static_cast<std::size_t>(loadCase - 1));
    }
    float Deflection(int loadCase) const { return Load<float>(44 + 4 * static_cast<std::size_t>(loadCase - 1)); }
};

// One stair mesh element: corners (Corner4 below 1 makes a triangle), its
// floor slab, free outline edges (bit 2^l: edge l from corner l to the next)
// and its stair group and storey.
struct StairMeshRecord : rt::Record<28> {
    static constexpr R32 Thickness{0};  // m
    static constexpr I32 Corner1{4}, Corner2{8}, Corner3{12}, Corner4{16};
    static constexpr I16 SlabIndex{20};
    static constexpr I8 FreeEdgeBits{22};
    static constexpr I16 StairGroup{24};
    static constexpr I16 Storey{26};
    std::int32_t Corner(int k) const { return Int32(4 * static_cast<std::size_t>(k)); }  // k = 1..4
    void SetCorner(int k, std::int32_t joint) { SetInt32(4 * static_cast<std::size_t>(k), joint); }
};

struct StairMeshTables {
    std::int32_t StairJointCount = 0, StairMeshCount = 0;
    std::vector<StairJointRecord> KoorMer;  // 0..NJ, entry 0 empty
    std::vector<StairMeshRecord> MeshMer;   // 0..NM, entry 0 empty
    // The stair group of each floor slab 1..slab count (0 none) and the
    // largest group of the file. Kept beside the slab table, never in it.
    std::vector<std::int16_t> SlabStairGroup;
    std::int32_t MaxStairGroup = 0;
    bool Loaded() const { return !KoorMer.empty(); }
};

extern StairMeshTables StairMesh;

struct StairReadOutcome {
    enum Kind { Read, Missing, Damaged, Unopenable } Result = Missing;
    std::string Table;                // the first damaged table when Damaged
    std::vector<std::string> Tables;  // every damaged table once, in file order
};

// Reads the file at `path` into `t` and gives the slabs 1..slabCount their
// stair groups (the first element of a slab decides). A missing file
// changes nothing; one that exists but cannot be opened leaves `t` empty
// (Unopenable, no short table).
StairReadOutcome ReadStairMeshFile(const std::string& path, std::int32_t slabCount, StairMeshTables& t);

}  // namespace model
