#pragma once
// The combined foundation chapters: the foundation design results (runs of
// continuous footings and tie beams with their pictures, single footings
// with theirs) and the foundation punching chapter.

#include <cstdint>
#include <functional>
#include <vector>

#include "model/results/soil_file.h"

namespace dralip::combined {

// Chapter index entries of the two chapters.
inline constexpr int FoundationDesignEntry = 46;
inline constexpr int FoundationPunchingEntry = 32;

// A run: consecutive ".THE" records of equal kind and section.
struct FoundationRun {
    int Kind = 0, Section = 0;
    std::int32_t First = 0, Last = 0;
};

// The whole records of ".THE" (0 when the file is not open).
std::int32_t FoundationRecordCount();
// The runs of ".THE", in one pass over its records.
std::vector<FoundationRun> FoundationRuns();

void PrintFoundationDesign();
// One run of continuous footings (kind 1) or tie beams (kind 3), with the
// soil records of the joints read by the caller or, without them, here.
void PrintContinuousFootingRun(std::int32_t first, std::int32_t last);
void PrintContinuousFootingRun(std::int32_t first, std::int32_t last, const model::SoilJointIndex& soil);
// The single footing of record `record`.
void PrintSingleFootingDesign(std::int32_t record);
void PrintFoundationPunching();

// What the punching chapter hands each single footing to: the punching
// block of the shear and punching chapters, which their registration sets
// (shear_punching_chapters.cpp); unset, the chapter prints no footing.
extern std::function<void(std::int16_t footing, std::int32_t record)> PrintFootingPunching;

}  // namespace dralip::combined
