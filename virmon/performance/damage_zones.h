#pragma once
// The damage zone of a member end by its strains: 1 "MH", 2 "BH", 3 "IH",
// 4 "GB", under the TBDY2018 limits when PerformanceInputs'
// SeismicCodeGroupFlag is 1, else the fixed TDY2007 limits. limitText is the
// limit the strain passes or stays below (per mille) followed by the zone
// code as DamageCodeText shows it; codeText the code alone. A strain equal
// to a limit falls in the lower zone.

#include <cstdint>
#include <string>

namespace virmon {

// The strain of the tension bars; reads the yield strength of the steel
// class in force (SetElementMaterial first).
std::uint8_t ClassifySteelStrainDamage(double& strain, std::string& limitText, std::string& codeText);

// The concrete strain at the compression face; conf the effective
// confinement index, confReq not used, cb the reduction of the limits
// (1 none).
std::uint8_t ClassifyConcreteStrainDamage(double strain, double conf, double confReq, std::string& limitText,
                                          std::string& codeText, double& cb);

}  // namespace virmon
