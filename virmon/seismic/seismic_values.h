#pragma once
// The values of the seismic report, its summary and the assessments that no
// single project field holds: worked out from the member tables, the model
// passes and the start-up flags, or taken from the named settings, once the
// project is read (LoadSeismicValues) and again after the options are read
// anew. The report's inputs read them from here.

#include <cstdint>

namespace virmon {

struct SeismicValueState {
    // Columns on a seismic isolator (isolator code above 0) and the storey
    // most of them stand in; 0 and 0 without isolators.
    std::int32_t IsolatorCount = 0;
    std::int32_t IsolatorStorey = 0;
    // Named settings of the report (see model/settings/named_settings.cpp).
    float JointFactor = 1;
    float RequiredMassRatio = 0.9f;
    double TL = 6;
    float StandardEccentricity = 0.05f;
    float PeriodRule = 10;
    float PeriodCt = 0.07f;
    float PeriodExponent = 0.75f;
    float Hmax = 25;
    std::int32_t SquaredHeight = 0;
    std::int32_t HigherDriftLimit = 0;
    std::int32_t WallMomentBeamsOmitted = 0;
    std::int32_t SingleBaseOption = 0;
    std::int32_t FiniteElementBlocks = 0;
    std::int32_t ConfinedMasonry = 0;
    // The unit weight of the members of a library material (kind above 5), t/m3.
    double LibraryUnitWeight = 7.85;
    // The pushover report's performance method (0 by the seismic code,
    // 1 FEMA356, other ATC40) and the vertical-load plastic analysis mark.
    std::int32_t PerformanceMethod = 0;
    double VerticalPlasticResult = 0;
};
extern SeismicValueState SeismicValues;

}  // namespace virmon
