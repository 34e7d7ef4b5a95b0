/*
 * Maps a section number from 1 to 5 to its three fields in the rebar record, so one code path
 * serves the supports and the span. A section is designed first, its result is then stored under
 * its number, and capping works on the values already stored in the record.
 */
#include "virmon/design/beam_sections.h"

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/flexural_section.h"

namespace virmon {

using K = model::BeamRebarRecord;

const BeamSectionFields BeamSections[6] = {
    {},
    {K::ConcreteStressTopLeft, K::AsTopLeft, K::AsCompTopLeft},
    {K::ConcreteStressBottomLeft, K::AsBottomLeft, K::AsCompBottomLeft},
    {K::ConcreteStressTopRight, K::AsTopRight, K::AsCompTopRight},
    {K::ConcreteStressBottomRight, K::AsBottomRight, K::AsCompBottomRight},
    {K::ConcreteStressSpan, K::AsSpan, K::AsCompSpan},
};

BeamSectionResult DesignBeamSection(std::int32_t beam, std::int32_t kind, double bw, double h, double bf, double hf,
                                    double M) {
    BeamSectionResult r;
    // The classes are those in force at the call, so the beam's material has to be set beforehand.
    const auto& m = common::MaterialsInWork();
    engineering::DesignFlexuralSection(beam, kind, bw, h, bf, hf, M, r.AsComp, r.As, r.f, m.CurrentConcreteClass,
                                       m.CurrentSteelClass);
    return r;
}

void StoreBeamSection(K& rec, int k, const BeamSectionResult& r) {
    rec.Set(BeamSections[k].strength, static_cast<float>(r.f));
    rec.Set(BeamSections[k].steel, static_cast<float>(r.As));
    rec.Set(BeamSections[k].comp, static_cast<float>(r.AsComp));
}

void CapBeamSection(K& rec, int k, double b, double h) {
    // Values within the limits stay untouched, and so does the required strength.
    if (rec.Get(BeamSections[k].steel) > 0.2 * b * h) rec.Set(BeamSections[k].steel, static_cast<float>(0.2 * b * h));
    if (rec.Get(BeamSections[k].comp) > 0.1 * b * h) rec.Set(BeamSections[k].comp, static_cast<float>(0.1 * b * h));
}

}  // namespace virmon
