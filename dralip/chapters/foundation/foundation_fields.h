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
inline std::int16_t StripDepth(const model::ContinuousFootingEntry& e) { return e.V2; }      // cm
inline std::int16_t StripWebWidth(const model::ContinuousFootingEntry& e) { return e.V3; }   // cm, Bo
inline std::int16_t StripBaseWidth(const model::ContinuousFootingEntry& e) { return e.V4; }  // cm
inline std::int16_t StripAxis(const model::ContinuousFootingEntry& e) { return e.V5; }       // 0 ends the table
inline std::int16_t StripStartAxis(const model::ContinuousFootingEntry& e) { return e.V6; }
inline std::int16_t StripEndAxis(const model::ContinuousFootingEntry& e) { return e.V7; }
// cm beyond the start and end crossings
inline std::int16_t StripStartExtension(const model::ContinuousFootingEntry& e) { return e.V8; }
inline std::int16_t StripEndExtension(const model::ContinuousFootingEntry& e) { return e.V9; }
inline float StripBottomLevel(const model::ContinuousFootingEntry& e) { return e.V11; }       // m
// The beam on the footing, cm (0 none).
inline std::int16_t StripBeamWidth(const model::ContinuousFootingEntry& e) { return e.V12; }
inline std::int16_t StripBeamDepth(const model::ContinuousFootingEntry& e) { return e.V13; }
// The base slab (the plate under the web), cm; 0 not given.
inline std::int16_t StripPlateDepth(const model::ContinuousFootingEntry& e) { return e.V17; }
// The fill load on the footing, hundredths of t/m.
inline float StripFillLoad(const model::ContinuousFootingEntry& e) { return e.V21; }
inline std::uint8_t StripMaterial(const model::ContinuousFootingEntry& e) { return e.V20; }  // 0-based

// ---- Single footings ----
inline std::int16_t FootingSizeX(const model::SingleFootingEntry& e) { return e.V2; }  // cm
inline std::int16_t FootingSizeY(const model::SingleFootingEntry& e) { return e.V3; }  // cm
// 0: the joint is centred in that direction; 1: the edge distances are the
// size less the first offset and the second offset; other values the first
// offset and the size less the second offset.
inline std::int16_t FootingOffsetModeX(const model::SingleFootingEntry& e) { return e.V4; }
inline std::int16_t FootingOffsetModeY(const model::SingleFootingEntry& e) { return e.V5; }
inline std::int16_t FootingThickness(const model::SingleFootingEntry& e) { return e.V6; }  // cm
inline float FootingBottomLevel(const model::SingleFootingEntry& e) { return e.V7; }       // m
inline std::uint8_t FootingMaterial(const model::SingleFootingEntry& e) { return e.V12; }  // 0-based

// ---- Tie beams ----
inline std::int16_t TieWidth(const model::TieBeamEntry& e) { return e.V1; }   // cm
inline std::int16_t TieDepth(const model::TieBeamEntry& e) { return e.V2; }   // cm
inline std::int16_t TieAxis(const model::TieBeamEntry& e) { return e.V3; }    // 0 ends the table
// Above 0: the tie beam's analysis results are reported.
inline std::int16_t TieResultFlag(const model::TieBeamEntry& e) { return e.V8; }

// ---- Mats ----
inline std::int16_t MatThickness(const model::SlabFoundationEntry& e) { return e.V1; }  // cm
// The bounding axes: 1, 2 of one family (axis 1 0 ends the table), 3, 4 of the other.
inline std::int16_t MatAxis1(const model::SlabFoundationEntry& e) { return e.V2; }
inline std::int16_t MatAxis2(const model::SlabFoundationEntry& e) { return e.V3; }
inline std::int16_t MatAxis3(const model::SlabFoundationEntry& e) { return e.V4; }
inline std::int16_t MatAxis4(const model::SlabFoundationEntry& e) { return e.V5; }
inline float MatBottomLevel(const model::SlabFoundationEntry& e) { return e.V6; }         // m
inline std::int16_t MatAreaLoad(const model::SlabFoundationEntry& e) { return e.V7; }     // hundredths of t/m²
inline std::uint8_t MatMaterial(const model::SlabFoundationEntry& e) { return e.V16; }    // 0-based

// ---- Piles ----
inline float PileDiameter(const model::PileEntry& e) { return e.PileValue; }           // cm; 0 ends the table
inline float PileCapacityLongTerm(const model::PileEntry& e) { return e.V6; }          // t, Nr of G+Q
inline float PileCapacityShortTerm(const model::PileEntry& e) { return e.V7; }         // t, Nr of G+Q+E
inline std::uint8_t PileType(const model::PileEntry& e) { return e.V9; }               // 0-based row of the pile materials
// The pile materials: row type + 1 of the materials section's third table.
inline float PileTypeModulus(int row) { return model::Model.FactorTable2[row][1]; }    // E
inline float PileTypeTipRatio(int row) { return model::Model.FactorTable2[row][2]; }   // Qp/Qu

}  // namespace dralip::foundation
