#pragma once
// The sheet drawing's own project values: those that neither the project
// model, nor the start-up passes, nor the result files hold (model_fields.h
// says where every other value lives).
// - NodeFootingTop / NodeFootingTopMm: the level of the top of the single
//   footing under a node (or the raised foot of a steel column), and the same
//   rounded to whole millimetres; written by the footing outline routine
//   (footing_outline.h) when it records; the 3D views, which only measure,
//   take the same values from its FootingLevelsOf.
// - Floors[s].ShapeFlags and Floors[s].RibMarker: two floor-slab values that
//   the stair and rib drawing read and that no file gives the viewer; they
//   stay 0 (the stair's shading on its second side, the light rib outline
//   dropped on small scales) until a source for them exists.
// Every access goes through model_fields.h. Tests reset with
// `Supplement = ModelSupplement{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace model {

struct FloorSupplement {
    std::int32_t ShapeFlags = 0;  // bit 0: side of the step shading of a built stair
    std::int16_t RibMarker = 0;   // non-zero keeps the light rib outline on small scales
};

struct ModelSupplement {
    rt::Table<float, 0, 10001> NodeFootingTop;    // m
    rt::Table<float, 0, 10002> NodeFootingTopMm;  // m, to whole millimetres
    rt::Table<FloorSupplement, 0, 15001> Floors;
};

extern ModelSupplement Supplement;

}  // namespace model
