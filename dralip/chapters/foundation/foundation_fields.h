#pragma once
// The foundation tables as the printed foundation chapters read them: the
// project model keeps these entries by position (V<k>); the names below
// follow the order of the fields in the project file's sections.

#include <cstdint>
#include <string>

#include "model/project/project_model.h"

namespace dralip::foundation {

// ---- Continuous footings ----
// 0: the base centred on the footing axis; other values one-sided.
inline std::int16_t StripEccentricSide(const model::ContinuousFootingEntry& e) { return e.V1; }
inline std::int16_t StripBaseWidth(const model::ContinuousFootingEntry& e) { return e.V4; }  // cm

// ---- Single footings ----
inline std::int16_t FootingSizeX(const model::SingleFootingEntry& e) { return e.V2; }  // cm
inline std::int16_t FootingSizeY(const model::SingleFootingEntry& e) { return e.V3; }  // cm
// 0: the joint is centred in that direction; 1: the edge distances are the
// size less the first offset and the second offset; other values the first
// offset and the size less the second offset.
inline std::int16_t FootingOffsetModeX(const model::SingleFootingEntry& e) { return e.V4; }
inline std::int16_t FootingOffsetModeY(const model::SingleFootingEntry& e) { return e.V5; }

}  // namespace dralip::foundation
