#pragma once
// The project values the foundation result sheets read: the soil, the
// load combinations of the soil stresses and the seismic cases. Taken from
// the project when a sheet is drawn.

#include <array>
#include <cstdint>

namespace virmon {

struct FoundationSheetValues {
    double SoilStressFactor = 0;       // the subgrade modulus: ".ZEM" values to t/m²
    double AllowableSoilStress = 0;    // t/m²
    double SeismicStressIncrease = 0;  // the allowable stress raised by this share under earthquake
    double WindStressIncrease = 0;     // and under wind (option 15.2)
    std::int32_t UseLoadCombinationTable = 0;  // not 0: the code table's combinations
    std::int32_t VerticalSeismicMode = 0;      // 0 none, 1 from the dead load, 2 its own load case 20
    double SpectralSds = 0;
    std::int32_t AnalysisCaseMode = 0;  // 2: load cases 21 and 22 are further earthquake cases
    // Combinations 1..CombinationCount: factors of dead, live, soil push,
    // earthquake and wind loads.
    std::int32_t CombinationCount = 0;
    std::array<std::array<double, 5>, 31> Combinations{};
};

FoundationSheetValues FoundationSheetValuesOfProject();

}  // namespace virmon
