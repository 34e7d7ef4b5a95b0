#pragma once
// The construction stages of a slab on precast lattice-girder panels
// (system codes 500 to 899) in the stages window: the panel alone during
// erection (buckling of the girder's top bar), the wet concrete on props
// and the moment it locks in, and the finished slab with the locked-in
// moments for three load patterns.

#include <cstdint>

#include "virmon/design/slab_panel_moment.h"

namespace virmon {

// The stages 2 and 3 shared with the design run, and stage 1.
struct PanelStageValues : PanelCastingMoments {
    double BarDiameter = 0;     // mm, of the girder's top bar
    double H = 0;               // cm, girder height
    // Stage 1.
    double Q = 0, Ma = 0, Fb = 0, Sk = 0, fyd = 0, A = 0, Ikr = 0;
    double Lambda = 0, E = 0, Nu = 0, Mu = 0, Sigma = 0;
};

// The stage values of slab `slab` (its records in SlabDesign.Work).
PanelStageValues PanelSlabStageValues(std::int32_t slab);

// Shows the stages window filled for the slab.
void ShowPanelSlabStages(std::int32_t slab);

}  // namespace virmon
