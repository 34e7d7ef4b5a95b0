#pragma once
// The design span moment of a slab built on precast lattice-girder panels
// (slab system codes 501 to 899): the slab's span moment from the analysis,
// or more where the moments locked in while the topping was cast on props
// add to the finished slab's moment line.

#include <cstdint>

namespace virmon {

// The span moments (magnitudes, times q2·a²) of a continuous beam of n equal
// prop spans (n = 1..5) under the wet concrete, and its support moments
// S[1..n-1] (S[0] = S[n] = 0).
struct PropSpanCoefficients {
    double F[6] = {0, 0, 0, 0, 0, 0};
    double S[6] = {0, 0, 0, 0, 0, 0};
};
PropSpanCoefficients PropSpanMoments(std::int32_t spans);

// The wet-concrete load q2 (t/m²) of slab `slab` while it stands on props:
// its ribs, topping and filler over the rib spacing.
double PanelCastingLoad(std::int32_t slab);

// Stages 2 and 3 of slab `slab` along its main direction (the X span for
// direction kind 1, else Y; the slab's result record is the one in
// SlabDesign.Work.Result): the prop spans under the wet concrete with their
// moments, and the finished slab's moment line at the props under each load
// pattern with the largest span moment of it superposed on them.
struct PanelCastingMoments {
    double Span = 0;             // m
    std::int32_t Spans = 0;      // prop spans n, at most 5
    double a = 0, q2 = 0;        // prop spacing (m) and wet load (t/m²)
    PropSpanCoefficients M;      // F[1..n], S[1..n-1] times q2 a²
    double Locked = 0;           // the moment locked in when the props go
    double q3 = 0;               // design load (t/m²)
    double SpanMoment = 0;       // the analysis span moment
    double Largest = 0;          // largest superposed span moment, from 0
    double Line[4][7] = {};      // pattern 1..3: moment line at props 0..n
};
PanelCastingMoments PanelPropMoments(std::int32_t slab);

// The design span moment (t·m per m) of the main direction of slab `slab`
// (the X span for direction kind 1, else Y); the slab's result record is
// the one in SlabDesign.Work.Result.
void PanelSlabDesignMoment(std::int32_t slab, double& moment);

}  // namespace virmon
