#pragma once
// The bars of one slab direction on the slab reinforcement plan: the
// straight bars on the bar line, and beside it the bent bar and the
// additional bars over the two supports, with hooks for plain steel and a
// label of diameter and spacing each.

#include <cstdint>

namespace virmon {

struct SlabBarSymbolInput {
    std::int32_t Form = 0;        // 3 top-bar form, 4 return-leg form, else standard
    double Thickness = 0;         // m
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // the bar line, plan m
    double Straight = 0, StraightSpacing = 0;
    double Bent = 0, BentSpacing = 0;
    std::int32_t StartSpan = 0;   // whole metres of the slab beyond the start support
    double StartAdd = 0, StartAddSpacing = 0;
    std::int32_t EndSpan = 0;
    double EndAdd = 0, EndAddSpacing = 0;
    std::int32_t Deformed = 0;    // 1: no hooks
};

// `ribbed` picks the label form (count, sign, diameter).
void DrawSlabBarSymbols(SlabBarSymbolInput in, bool ribbed);

// One stroke (plan m): 3 pixels black, then 1 pixel RGB(239, 228, 176).
void DrawSlabBarStroke(double x1, double y1, double x2, double y2);

}  // namespace virmon
