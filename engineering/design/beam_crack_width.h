#pragma once
// The characteristic crack width of a beam's tension face under the design
// steel stress: the crack spacing and mean steel strain form (TS500) or the
// bar-spacing form with the cube root of the concrete around each bar
// (Gergely and Lutz). The beam deflection sheet of the viewer and the
// printed deflection and crack chapter work it alike; where they differ, the
// difference is a rule of BeamCrackRules.

#include <cstdint>

#include "model/results/records.h"

namespace engineering {

// A tension bar group: the bar count (for a slab beam the spacing, cm) and
// the diameter (mm).
struct CrackBars {
    double Count = 0, Diameter = 0;
};

// How a beam run is held, as the crack width picks its tension face: 3 free
// at the start and held at the end, 4 held at the start and free at the end;
// every other case has the tension in the span's bottom.
constexpr std::int32_t kCrackHeldAtEnd = 3, kCrackHeldAtStart = 4;

// The three tension groups of the beam's record `own`: in the span the
// straight, the bent and the second bent bottom bars; at the held end of a
// cantilever run the montage bars, the top extras of that end and the
// second bent bars, where the neighbour across the held support (null when
// there is none) gives its bent bars and, when it has both a count and a
// diameter of at least 1, its top extras at that support.
void CrackTensionGroups(const model::BeamRebarRecord& own, const model::BeamRebarRecord* neighbour,
                        std::int32_t supportCase, CrackBars (&groups)[3]);

struct BeamCrackInput {
    CrackBars Groups[3];
    bool SlabBeam = false;          // the counts are spacings and the areas per metre
    double Width = 0;               // b, cm
    double Cover = 0;               // to the bar centres, cm
    double fyk = 0, fck = 0;        // kgf/cm²
    double SteelFactor = 1;         // fyd = fyk / SteelFactor (fyk when 0)
    bool UserBars = false;          // the project's own bar material of steel class 5: Es 550000
    double SpanRequiredArea = 0;    // cm², the design run's span area that the bar-spacing form compares with
    std::int32_t Method = 0;        // 0 crack spacing, any other value bar spacing
};

struct BeamCrackRules {
    // A slab beam's third group counts in its steel (else only the first two).
    bool SlabBeamThirdGroup = true;
    // The effective ratio taken when there is no tension steel; 0 gives no
    // crack width.
    double RatioWithoutSteel = 0;
    // The effective tension area is held in single precision.
    bool SingleTensionArea = true;
};

struct BeamCrackResult {
    bool Given = false;       // false: no concrete around the bars (or no steel, see the rules)
    double Width = 0;         // wk, mm
    double TensionArea = 0;   // Aef, cm²
    double Steel = 0;         // As of the tension groups, cm² (per metre for a slab beam)
    std::int32_t Layers = 1;
};

BeamCrackResult BeamCrackWidth(const BeamCrackInput& in, const BeamCrackRules& rules);

}  // namespace engineering
