#pragma once
// The characteristic crack width of a beam from its tension bars: by TS500
// (crack spacing times the mean steel strain) or by Gergely and Lutz, as the
// options choose.

#include <cstdint>

namespace dralip::member_checks {

struct CrackWidthResult {
    double Width = 0;          // wk, mm
    double TensionArea = 0;    // Aef, cm²
    double Steel = 0;          // As of the tension groups, cm² (per metre for a slab beam)
    int Layers = 1;
};

// The crack width of beam row `beam` in a run from `first` to `last` held by
// support case `supportCase` (the span's bottom bars, or the top bars at the
// held end of a cantilever run with its neighbour's), over section width b
// (cm). method 0 takes the TS500 form, another value Gergely and Lutz (the
// caller reads the project's choice). A section of no width has no tension
// area: width 0.
CrackWidthResult BeamCrackWidth(std::int32_t beam, std::int16_t supportCase, std::int32_t first, std::int32_t last, double b,
                                std::int32_t method);

}  // namespace dralip::member_checks
