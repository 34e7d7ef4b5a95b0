#pragma once
// The reduction of the concrete strain limits by the shear stress of a
// member under the 2018-generation codes: the factor Cb of every beam end,
// column and shear-wall panel for the four earthquake cases, in tables of
// the report list with the rule above them. The performance reports apply
// the same factor themselves; this only shows it.

#include <cstdint>
#include <string>

namespace virmon {

class ReportLines;

struct ConcreteDamageInputs {
    std::int32_t SeismicCodeGroupFlag = 0;
    // Bit value 1 columns, 2 shear-wall panels, 4 beams: the groups whose
    // table is written.
    std::int32_t PerformanceCheckOptions = 0;
    std::int32_t RetrofitProject = 0, RiskyBuildingRules = 0;
    double LiveLoadFactor = 1, BehaviourFactorX = 1;
    std::int32_t BeamCount = 0, LineMemberCount = 0, PanelCount = 0, ColumnSetOffset = 0;
    std::int32_t BeamDivisor = 100, ColumnDivisor = 100;
};

// From the project model and the options' PerformanceCheckOptions.
ConcreteDamageInputs LoadConcreteDamageInputs();

// The factor for the shear stress ratio r (compared in single precision)
// and the marker the tables print after r.
double ConcreteDamageFactor(double r, std::string& marker);

// mode 0 the first result set's earthquake shears, any other mode the
// second set's. Outside the 2018-generation codes it writes nothing and
// clears the options' PerformanceCheckOptions.
void WriteConcreteDamageLimits(ReportLines& out, const ConcreteDamageInputs& in, std::int32_t mode);
void ReportConcreteDamageLimits(ReportLines& out, std::int32_t mode);

}  // namespace virmon
