#pragma once
// The five design sections of a beam's reinforcement record (".KMX"): the
// fields of each section's required strength, tension steel and
// compression steel, and their design with the member classes in force.

#include <cstdint>

#include "model/results/records.h"

namespace virmon {

struct BeamSectionFields {
    model::R32 strength, steel, comp;
};

// 1 left support top, 2 left support bottom, 3 right support top, 4 right
// support bottom, 5 span; entry 0 is unused.
extern const BeamSectionFields BeamSections[6];

struct BeamSectionResult {
    double AsComp = 0, As = 0, f = 0;
};

// The section design (engineering::DesignFlexuralSection) with the current
// concrete and steel classes.
BeamSectionResult DesignBeamSection(std::int32_t beam, std::int32_t kind, double bw, double h, double bf, double hf,
                                    double M);
void StoreBeamSection(model::BeamRebarRecord& rec, int k, const BeamSectionResult& r);
// As at most 0.2·b·h and As' at most 0.1·b·h.
void CapBeamSection(model::BeamRebarRecord& rec, int k, double b, double h);

}  // namespace virmon
