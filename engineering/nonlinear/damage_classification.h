#pragma once
// The damage zone of a plastic-hinge section, as the printing program's
// hinge tables judge it: 1 "MH", 2 "BH", 3 "IH", 4 "GB" (the code printed
// through DamageCodeText). Under the new codes (HingeSectionInputs'
// NewCodeFlag 1) the limits follow the steel class and the confinement;
// otherwise they are fixed. rangeText is the zone's fixed label followed by
// codeText. A strain equal to a limit falls in the lower zone.
//
// The viewer's own classifiers (virmon/performance/damage_zones.h) take the
// ultimate steel strain the other way round (0.12 above 3000 kg/cm²) and
// print the computed limits; these take 0.08 above 3000 and fixed labels.

#include <cstdint>
#include <string>

namespace engineering {

// The tension-steel strain; reads the strength of the steel class in force
// (SetElementMaterial first): εsu 0.08 when it is above 3000, else 0.12.
std::int16_t ClassifyBeamDamage(double& strain, std::string& rangeText, std::string& codeText);

// The extreme-fibre concrete strain; confinement the confinement term ke,
// ratioBase not used, limitFactor (1 or a shear-stress reduction) scaling
// the new-code limits.
std::int16_t ClassifyColumnDamage(double strain, double confinement, double ratioBase, std::string& rangeText,
                                  std::string& codeText, float& limitFactor);

}  // namespace engineering
