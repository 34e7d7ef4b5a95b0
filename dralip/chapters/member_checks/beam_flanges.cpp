/*
 * Copies values between the per-side flange pairs of the printed chapters and the flat flange
 * record of the shared engine, and picks the printed rules for each call. The flanges made by the
 * first function are the input of the second, which hands altered levels back in the same object.
 */
#include "dralip/chapters/member_checks/beam_flanges.h"

#include "engineering/capacity/beam_flanges.h"

namespace dralip::member_checks {

BeamFlanges BeamFlangeData(std::int32_t beam, std::int32_t direction, double span, std::int32_t slab1,
                           std::int32_t slab2, std::int32_t endCondition) {
    const engineering::BeamFlanges g =
        engineering::BeamEffectiveFlanges(beam, direction, span, slab1, slab2, endCondition, engineering::PrintedFlangeDataRules);
    BeamFlanges f;
    f.Side1 = {g.Overhang1, g.Thickness1, g.SlabLevel1};
    f.Side2 = {g.Overhang2, g.Thickness2, g.SlabLevel2};
    return f;
}

double TSectionInertia(std::int32_t beam, double h, double top, BeamFlanges& f, double& centroid) {
    engineering::BeamFlanges g;
    g.Overhang1 = f.Side1.Width, g.Thickness1 = f.Side1.Thickness, g.SlabLevel1 = f.Side1.Level;
    g.Overhang2 = f.Side2.Width, g.Thickness2 = f.Side2.Thickness, g.SlabLevel2 = f.Side2.Level;
    const engineering::TSection t = engineering::TSectionOf(beam, h, top, g, engineering::PrintedTSectionRules);
    // Only the levels return; widths and thicknesses stay as given. A caller that needs the
    // original levels again has to pass a copy.
    f.Side1.Level = g.SlabLevel1, f.Side2.Level = g.SlabLevel2;
    centroid = t.Centroid;
    return t.Inertia;
}

}  // namespace dralip::member_checks
