#pragma once
// The general check of the building's foundation model, run when the
// foundation level of the storey list is picked: the check window (TemRpr)
// lists the model's status, the columns standing on no foundation, the
// largest and the effective soil stress with advice and the sliding check
// of the foundations, and prepares the button of the mat analysis programs.
// It writes no result file; it keeps the column axes' foundation marks
// (column_foundation_marks.h) and the mat analysis flag.

#include <cstdint>
#include <string>

namespace virmon {

// No foundation of any kind: nothing happens.
void CheckFoundations();

// The advice after the effective soil stress Gzef against the allowable
// Gzem (compared as a single) and the largest Gzmax; `continuous` when the
// project has continuous footings. Empty when none is due.
std::string FoundationStressAdvice(double allowable, double effective, double largest, bool continuous);

// The sliding check of the foundations: base shears VX, VY, the weight Wgq
// and the passive resistances RpX, RpY. Made only when both resistances
// Wgq·0.5 + 0.3·Rp are above 0 and the building is not masonry; Y governs
// only with a strictly larger demand ratio.
struct FoundationSlidingCheck {
    bool Made = false;
    bool YGoverns = false;
    double V = 0, R = 0, Rp = 0;
    bool Sufficient = false;
    std::string Line1, Line2;
};
FoundationSlidingCheck SlidingCheckOfFoundations(double vx, double vy, double wgq, double rpx, double rpy,
                                                 std::int32_t masonry);

}  // namespace virmon
