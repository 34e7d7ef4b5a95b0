#pragma once
// The values the steps of the one-beam redesign share.

#include <cstdint>

#include "model/results/records.h"
#include "virmon/design/beam_line.h"

namespace virmon {

struct RedesignWork {
    std::int32_t Beam = 0;
    bool Strip = false;             // a slab strip (number above the beam count)
    double b = 0, h = 0, d = 0;     // cm
    double hL = 0, hR = 0, dL = 0, dR = 0;
    BeamLineValues Line;
    double L = 0, x0 = 0;           // clear span and position of the span moment, m
    double Lc = 0;                  // clear span of the line after the support bars, m
    double Mspan = 0;               // span moment after its factor, t·m
    std::int32_t First = 0, Last = 0;
    std::int32_t Fixity = 0;
    bool Wall = false;              // inside a shear wall
    std::int32_t WebCount = 0;
    double WebDiameter = 0;
    double LeftShear = 0;           // left design shear after the critical section
    double NeighbourTopL = 0, NeighbourTopR = 0;  // top extras of the neighbours at the joints
    double NeighbourBotL = 0, NeighbourBotR = 0;
};

// Steps of the redesign in their own files.
void RedesignStirrups(RedesignWork& w, model::BeamRecord& beam, model::BeamRebarRecord& rec);
void RedesignDeepSpanWebBars(RedesignWork& w, const model::BeamRecord& beam, model::BeamRebarRecord& rec);
void RedesignSupportBars(RedesignWork& w, const model::BeamRecord& beam, model::BeamRebarRecord& rec);

// Area of n bars of diameter d (mm): 0.00785·n·d².
inline double Bars(double n, double d) { return 0.00785 * n * d * d; }

}  // namespace virmon
