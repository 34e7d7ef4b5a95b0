#pragma once
// The word of ".SMX" record 1 (VerticalRebarRecord::BuildingValue) holds one
// of two things: from 100 on, the assessment value 100 x method + level that
// the capacity and performance reports store for an assessed building (100
// itself is the linear moment-capacity method without a level); otherwise
// the design flags, at most 15 (bit values 1 infill-wall effect taken, 2
// web-ratio relief condition, 4 re-designed with the reduced web ratio,
// 8 friction web bars). ReadProjectFlags and WriteProjectFlags
// (result_files.h) go through these.

#include <cstdint>

namespace model {

inline bool IsAssessmentValue(std::int32_t word) { return word >= 100; }
inline std::int32_t DesignFlagsOf(std::int32_t word) { return IsAssessmentValue(word) ? 0 : word; }      // 0 for an assessment value
inline std::int32_t AssessmentValueOf(std::int32_t word) { return IsAssessmentValue(word) ? word : 0; }  // 0 for design flags

// Bit value 2 of the design flags, which the seismic report sets when the
// web-ratio relief condition holds: the shear-wall checks of both programs
// then take the least dynamic magnification of walls in place of 1.5.
inline bool WebRatioReliefHolds(std::int32_t word) { return (DesignFlagsOf(word) & 2) != 0; }

}  // namespace model
