#pragma once
// Shared values of the section and bar design routines: the options they
// read and the working values they leave for their callers.
//
// Filled by the design run before its passes (copies of option values kept
// elsewhere; refill after an options read). The material classes, the
// design method (ultimate or working stress), the concrete code, the steel
// material factor and the strength reduction factors are those of
// common::Materials.
// Tests reset the state with `SectionDesign = SectionDesignState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace engineering {

struct SectionDesignState {
    // Options.
    double SlabCover = 2;          // cm, cover to the bar centroid
    double BeamCover = 3;          // cm
    std::int32_t Ts500Rules = 0;   // 1: the TS500 minimum steel rules
    std::int32_t MaxRatioRule = 1; // 1 deflection ratio, 2 0.6 ρb, 3 0.85 ρb
    double SlabMinRatio = 0.002;
    double SlabMinRatioPlain = 0.003;
    double MinBarDiameter = 12;    // mm
    std::int32_t MinDiameterOptionA = 0;
    std::int32_t MinDiameterOptionB = 0;
    double ReducedAreaOption = 0;  // above 0: minimum column steel on the needed area
    double RetrofitFactor = 0;
    double FoundationCover = 5;    // cm, sections deeper than 20 cm
    double FoundationMinRatio = 0.002;

    // Working values shared with the design passes.
    double MemberWorkFactor = 1;        // every moment is multiplied by it
    double WorkingMaxSteelRatio = 0.04; // cap on As / (b d)
    std::int32_t DesignPassKind = 0;    // 1 slab pass, 2 beam pass
    float AnchoredBarLimit = 0;         // largest usable row of the beam bar list
    float WorkConcreteStrength = 0;     // fc of the last designed section
    float WorkSteelStrength = 0;        // fy of the last designed section
    float DesignConcreteStrength = 0;   // fcd
    float DesignSteelStrength = 0;      // fyd
    double SteelRatioFactor = 1;        // bar steel strength / mesh steel strength
};

extern SectionDesignState SectionDesign;

// The section state the section design reads and writes on this thread:
// SectionDesign, or the copy of a thread that designs members ahead of the
// design walk (set there for the time of its work).
extern thread_local SectionDesignState* SectionDesignOfThread;
inline SectionDesignState& SectionDesignInWork() {
    return SectionDesignOfThread ? *SectionDesignOfThread : SectionDesign;
}

// Slab values the section design reads for the slab rules (member kind 2):
// the span mode (0 two-way, 1 and 2 one-way, 3 and above shells) and the
// rib width and spacing (cm).
struct SlabSectionValues {
    std::int32_t SpanMode = 0;
    std::int32_t RibWidth = 0;
    std::int32_t RibSpacing = 0;
};

// The slab's values from the project's slab table; 0 for a number outside it.
SlabSectionValues SlabValuesOf(std::int32_t slab);

}  // namespace engineering
