#pragma once
// The wall of one run of the wall-diaphragm transfer check and the faces
// where its plan outline touches the slabs and beams of its floor: the
// contact points of each member, the faces built from them, and the
// resolution of faces that overlap on one outline edge.

#include <array>
#include <cstdint>
#include <vector>

#include "engineering/walls/diaphragm_transfer_core.h"
#include "model/results/records.h"

namespace virmon {

// One contact face (see engineering::TransferFace).
using TransferFace = engineering::TransferFace;

inline constexpr std::size_t MaxTransferFaces = engineering::MostTransferFaces;

// What the viewer's check does its own way (see engineering::TransferRules).
extern const engineering::TransferRules ViewerTransferRules;

// The slabs and beam-table entries of each storey, built once per run over
// all walls.
struct StoreyMemberLists {
    std::vector<std::vector<std::int32_t>> Slabs, Beams;  // by storey 0..100
    // Per beam-table entry the end columns and continuation members of its
    // ".BEA" record (first end column, first-end continuation, second end
    // column, second-end continuation), read once.
    std::vector<std::array<std::int32_t, 4>> BeamEnds;
    bool Built = false;
};

// The wall in work and what its face search found.
struct TransferWall {
    std::int32_t Kind = 0;          // 0 column-type wall, 1 wall panel
    std::int32_t Silent = 1;
    std::int32_t Member = 0;        // column number or beam-table number
    std::int32_t Storey = 0;
    float TopLevel = 0, BottomLevel = 0;
    float MaxX = 0, MaxY = 0, MinX = 0, MinY = 0;
    std::int32_t SlabAreaCode = 0;
    std::int32_t FirstEndColumn = 0, SecondEndColumn = 0;
    std::int32_t FirstContinuation = 0, SecondContinuation = 0;
    std::vector<float> X, Y;        // outline points 1..Count (index 0 unused), closed, m
    std::int32_t Count = 0;
    std::vector<TransferFace> Faces;
    std::int32_t SlabContactCount = 0;
    std::int32_t FillingSlabSeen = 0;
    bool Overflow = false;          // more faces or points than the tables hold
};

// Draws a member's quadrilateral (P1..P5) or the wall in report mode; set by
// the report (null in silent mode).
struct TransferDrawHooks {
    void (*Slab)(const float* x, const float* y) = nullptr;
    void (*Beam)(const float* x, const float* y) = nullptr;
};

// Slab faces, beam faces and the overlap resolution for the wall (its
// outline, storey, levels and extents set). False when a table bound was
// passed (Overflow set).
bool FindTransferFaces(TransferWall& wall, const StoreyMemberLists& lists, const TransferDrawHooks& draw);

// The lists of the storeys' slabs and beams.
void BuildStoreyMemberLists(StoreyMemberLists& lists);

// Sorts the points of one member by key and builds its faces.
struct ContactPoint {
    float Key = 0;
    std::int32_t Vertex = 0;
    float X = 0, Y = 0;
};
bool BuildFaces(TransferWall& wall, std::vector<ContactPoint> points, std::int32_t depth, std::int32_t member);

// Cuts every edge at its faces' ends, gives each piece to the thickest face
// that covers it and joins neighbouring pieces of one member.
void ResolveOverlappingFaces(TransferWall& wall);

}  // namespace virmon
