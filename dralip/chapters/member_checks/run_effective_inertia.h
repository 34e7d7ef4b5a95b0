#pragma once
// The effective moments of inertia of a beam run at its left support, its
// span and its right support by Branson's cubic rule, from the bars the
// reinforcement records provide there and the service moments.

#include <cstdint>

namespace dralip::member_checks {

struct RunInertiaInput {
    std::int32_t First = 0, Last = 0;  // the run's first and last segment
    std::int32_t Section = 0;          // the segment whose section is taken
    std::int16_t SupportCase = 0;      // 0..5 (BeamRunSupportCase)
    double SpanMoment = 0;             // service moment of the span, t·m
    double ConcreteModulus = 0;        // Ec, kgf/cm²
};

struct RunInertia {
    double TopLeft = 0, TopRight = 0, Span = 0;   // provided bar areas, cm² (per metre for a slab beam)
    double Compression = 0;                       // the compression steel of the long-term factor
    double Left = 0, Middle = 0, Right = 0;       // effective inertias, m⁴
    double Width = 0, HaunchHeight = 0;           // of the section, cm
    double fcd = 0, fyd = 0;                      // design strengths, kgf/cm²
    double fct = 0;                               // tensile strength of the cracking moment, kgf/cm²
};

// Reads ".BEA" and ".KMX" of the run's ends and their neighbours in line;
// sets the materials of the section's segment.
RunInertia RunEffectiveInertia(const RunInertiaInput& in);

// Area (cm²) of a bar group of record `beam`: n·d²/127.3, or for a slab
// beam (a spacing s in the count) d²/127.3·100/s per metre; 0 below 1.
double GroupArea(std::int32_t beam, double count, double diameter);

}  // namespace dralip::member_checks
