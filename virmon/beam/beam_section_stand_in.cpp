/*
 * Reads a beam's stored flange sizes from its rebar record and computes area, inertia and torsion
 * constant from the web alone.
 */
#include "virmon/beam/beam_section_stand_in.h"

#include <algorithm>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace virmon {

// Negative stored values become 0, and both slab levels are returned as 0.
void BeamEffectiveFlanges(std::int32_t beam, std::int32_t, double, std::int32_t, std::int32_t, double& B1, double& H1,
                          double& B2, double& H2, double& L1, double& L2) {
    using K = model::BeamRebarRecord;
    K r;
    rt::Get(model::BeamRebarFileNo, beam, r);
    B1 = std::max<double>(r.Get(K::FlangeB1), 0);
    H1 = std::max<double>(r.Get(K::FlangeD1), 0);
    B2 = std::max<double>(r.Get(K::FlangeB2), 0);
    H2 = std::max<double>(r.Get(K::FlangeD2), 0);
    L1 = L2 = 0;
}

void BeamSectionProperties(double, double, double, double, double, double, double bw, double D, double& Ac, double& Ix,
                           double& Ib) {
    Ac = bw * D;
    Ix = bw * D * D * D / 12;
    const double a = std::max(bw, D), b = std::min(bw, D);
    // The longer side is a. A 30 by 60 web gives a factor of about 0.229 and a constant near
    // 370800; a section without size gives 0 instead of a division by zero.
    Ib = a > 0 ? a * b * b * b * (1.0 / 3 - 0.21 * b / a * (1 - b * b * b * b / (12 * a * a * a * a))) : 0;
}

}  // namespace virmon
