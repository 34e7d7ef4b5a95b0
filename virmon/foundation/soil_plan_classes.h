#pragma once
// The numbers behind the colours of the soil-stress plan: the eleven class
// limits built from the building's largest and the allowable soil stress,
// the stress of each mat, continuous-foundation segment and single footing,
// the stress at one joint from the soil-pressure records, and the class of a
// stress. Nothing is drawn or written here.

#include <array>
#include <cstdint>

#include "model/results/records.h"
#include "model/results/soil_file.h"
#include "platform/gui/colors.h"
#include "virmon/foundation/foundation_sheet_values.h"

namespace virmon {

// L(1)..L(11); index 0 unused.
struct SoilStressLimits {
    std::array<double, 12> L{};
};

SoilStressLimits SoilStressClassLimits(double maxSoilStress, double allowableSoilStress);

// The largest class c of 1..10 with L(c) < s; 1 when there is none.
std::int32_t SoilStressClass(const SoilStressLimits& limits, double s);

// The class colours C(0)..C(11); classes 1..10 are drawn.
gui::Color SoilClassColour(std::int32_t c);

// A mat's colour: black until a limit L(c) lies below its stress, then C(c)
// of the largest such c.
gui::Color MatSoilColour(const SoilStressLimits& limits, double s);

// The largest soil stress at joint `joint` for a member running in
// direction 1 or 2 with lever arm `lever` (m) from its axis: the end lookup
// of the continuous foundation sheet, starting from 0 for each call; 0 for a
// joint without its stress record.
double JointSoilStress(const model::SoilJointIndex& soil, std::int32_t joint, std::int32_t direction, double lever,
                       const FoundationSheetValues& v);

// A continuous-foundation segment (".THE" record of kind 1): the stresses
// at its start joint, at its end joint and the mean under it, with classes.
struct SegmentSoilStress {
    double Start = 0, End = 0, Mean = 0;
    std::int32_t StartClass = 1, EndClass = 1, MeanClass = 1;
};

SegmentSoilStress SegmentSoilStresses(const model::FoundationRecord& r, const model::SoilJointIndex& soil,
                                      const FoundationSheetValues& v, const SoilStressLimits& limits);

// A single footing's stress: the larger of the two stresses of its design
// record (the first only when strictly larger).
double FootingSoilStress(const model::FoundationDesignRecord& d);

}  // namespace virmon
