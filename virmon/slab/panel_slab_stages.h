#pragma once
// The construction stages of a slab on precast lattice-girder panels
// (system codes 500 to 899) in the stages window: the panel alone during
// erection (buckling of the girder's top bar), the wet concrete on props
// and the moment it locks in, and the finished slab with the locked-in
// moments for three load patterns.

#include <cstdint>

#include "virmon/design/slab_panel_moment.h"

namespace virmon {

struct PanelStageValues {
    double Span = 0;            // m
    double BarDiameter = 0;     // mm, of the girder's top bar
    double H = 0;               // cm, girder height
    // Stage 1.
    double Q = 0, Ma = 0, Fb = 0, Sk = 0, fyd = 0, A = 0, Ikr = 0;
    double Lambda = 0, E = 0, Nu = 0, Mu = 0, Sigma = 0;
    // Stage 2: prop spans, spacing, wet load and the moments times Q2.
    std::int32_t Spans = 0;
    double a = 0, q2 = 0;
    PropSpanCoefficients M;     // F[1..n], S[1..n-1] times q2 a²
    double Locked = 0;
    // Stage 3: design load and the largest superposed span moment; the
    // slab's moment line at the props of each load pattern (1..3).
    double q3 = 0, Largest = 0, SpanMoment = 0;
    double Line[4][7] = {};
};

// The stage values of slab `slab` (its records in SlabDesign.Work).
PanelStageValues PanelSlabStageValues(std::int32_t slab);

// Shows the stages window filled for the slab.
void ShowPanelSlabStages(std::int32_t slab);

}  // namespace virmon
