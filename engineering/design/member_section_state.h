#pragma once
// The section in work of the vertical member bar design: its bars, the
// part of the section polygon above the last cut, and the values the
// design leaves for the member sheets and the next call.
// Every design call overwrites them.
// Tests reset the state with `MemberSection = MemberSectionState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace engineering {

struct SectionBar {
    float X = 0, Y = 0;            // cm, in the turned section
    double SavedX = 0, SavedY = 0; // cm, as laid out
    float Diameter = 0;            // mm
    float Stress = 0;              // kgf/cm², compression positive
    float Lever = 0;               // Y less the section centroid, last search step
    float LeverSourceY = 0;        // Y as the last compression zone found it
    std::uint8_t Group = 0;        // 1 faces at x = ±b/2, 2 faces at y = ±h/2
};

inline constexpr std::int32_t MaxSectionBars = 10005;

struct MemberSectionState {
    rt::Table<SectionBar, 1, MaxSectionBars> SectionBars;
    std::int32_t SectionBarCount = 0;

    // Clipped polygon of the last compression zone (closed).
    rt::Table<float, 1, 10005> ZoneX;
    rt::Table<float, 1, 10005> ZoneY;
    double ZonePointCount = 0;
    double ZoneCentroidX = 0;

    double DesignConcreteStrength = 0;  // fcd of the member
    double DesignSteelStrength = 0;     // fyd
    std::int32_t DesignFailed = 0;      // a case could not be satisfied
    double WebLength = 0;               // cm, wall length less the end zones
    std::int32_t CriticalHeightRecordNo = 0;
    // cm², the concrete area the end forces of the member in work need
    // (the minimum steel may be taken on it); 0 takes the whole section.
    double RequiredSectionArea = 0;
};

extern MemberSectionState MemberSection;

}  // namespace engineering
