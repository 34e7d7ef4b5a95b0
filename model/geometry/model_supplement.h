#pragma once
// The sheet drawing's own project values: those that neither the project
// model, nor the start-up passes, nor the result files hold (model_fields.h
// says where every other value lives).
// - NodeFootingTop / NodeFootingTopMm: the level of the top of the single
//   footing under a node (or the raised foot of a steel column), and the same
//   rounded to whole millimetres; written by the footing outline routine
//   (footing_outline.h) when it records; the 3D views, which only measure,
//   take the same values from its FootingLevelsOf.
// Every access goes through model_fields.h. Tests reset with
// `Supplement = ModelSupplement{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace model {

struct ModelSupplement {
    rt::Table<float, 0, 10001> NodeFootingTop;    // m
    rt::Table<float, 0, 10002> NodeFootingTopMm;  // m, to whole millimetres
};

extern ModelSupplement Supplement;

}  // namespace model
