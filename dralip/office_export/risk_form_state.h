#pragma once
// What the risk assessment forms are written from: the form field texts that
// the risk chapters fill, and the building values the form writers and the
// form's data window read. Both stay while the program runs; tests fill them
// directly, the start-up through LoadRiskFormInputs; the study storey is the
// selection dialog's (Choices.StudyStoreyText).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt/table.h"

namespace office_export {

// The program's own version, shown on the forms ("V14.1", "MELVORA V14.1").
inline constexpr int ProgramMajorVersion = 14;
inline constexpr int ProgramMinorVersion = 1;

// The form field texts, entries 0..100 with fixed meanings; empty at start.
extern rt::Table<std::string, 0, 100> RiskFormFields;
// The form number fields (0, 3, 5, 100, storey + 100, storey + 200).
extern rt::Table<float, 0, 300> RiskFormNumbers;

struct RiskFormInputs {
    std::string ProjectBasePath;
    std::int32_t SeismicCodeIndex = 0;        // 6: the 2019 rules
    std::int32_t StructureTypeFlags = 0;      // bit 1 mixed, 2 masonry
    std::int32_t StoreyCount = 0;
    rt::Table<float, 0, 99> StoreyLevels;     // top elevation of each storey, m
    rt::Table<float, 0, 1111> StoreyFloorArea;  // m2, entry 0 the building total
    float BasementTopLevel = 0;
    float SiteLatitude = 0;
    float SiteLongitude = 0;
    std::int32_t GroundMotionLevel = 0;       // n of DD-n
    std::int32_t SoilClassIndex = 0;          // 1..6 = ZA..ZF
    float SpectralSDS = 0;
    float SpectralSD1 = 0;
    float WallCrackStressRatio = 0;           // wall shear-crack stress / fem
    double MasonryWallStrength = 0;           // fem, kg/cm2
    double SoilAllowableStress = 0;           // t/m2
    // Columns and shear walls of each storey (0..99).
    rt::Table<std::int32_t, 0, 99> StoreyColumnCount;
    rt::Table<std::int32_t, 0, 99> StoreyWallCount;

    // Masonry buildings.
    std::int32_t ProjectMaterialCount = 0;
    rt::Table<float, 1, 5> MasonryWallKind;   // wall kind code of materials 1..5
    rt::Table<rt::Table<float, 0, 40>, 0, 99> MasonryAssessment;      // (storey, item)
    rt::Table<rt::Table<double, 0, 6>, 0, 99> MasonryStoreyShear;    // (storey, item)
};

extern RiskFormInputs FormInputs;

}  // namespace office_export
