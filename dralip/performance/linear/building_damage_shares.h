#pragma once
// The building-level tables behind the capacity ratio tables: the relative
// storey drift check and the damage distributions of beams and column shear
// by storey level and seismic case, with the building's largest shares;
// then the building performance verdict they decide.

#include <array>
#include <cstdint>
#include <vector>

namespace dralip::linear {

// A largest share and the seismic case (1..4) where it occurred, 0 none.
struct LargestShare {
    double Value = 0;
    std::int32_t Case = 0;
    // Replaced, with its case, only by a strictly greater value.
    void Raise(double share, std::int32_t seismicCase) {
        if (share > Value) Value = share, Case = seismicCase;
    }
};

struct BuildingDamageShares {
    // Zones 1 MH .. 4 GB (index 0 unused).
    std::array<LargestShare, 5> Beam{}, Shear{};
    LargestShare TopShearIH, TopShearGB, OneEndShear, BothEndsShear, ShearCategory7;
};
extern BuildingDamageShares DamageShares;

// The drift check (linear performance kinds only), "BUILDING PERFORMANCE",
// the beam damage percentages and beam counts, the column shear force
// distribution and the shear of members beyond the minimum damage zone at
// both ends; leaves the largest shares in `DamageShares`.
void PrintDriftAndDamageDistributions();

}  // namespace dralip::linear

namespace dralip::linear {

enum class BuildingVerdict { ImmediateOccupancy, LifeSafety, CollapsePrevention, Collapse };

// The verdict from the largest shares; `tolerance` is the damage tolerance
// share (compared in single precision).
BuildingVerdict DecideBuildingVerdict(const BuildingDamageShares& f, float tolerance);

// The horizontal load capacity line (the storey of the smallest Vr/Ve), the
// verdict's reason, conclusion and sufficiency lines; the section's end.
void PrintBuildingPerformanceDecision();

}  // namespace dralip::linear

namespace dralip::linear {

// The shear walls of each storey level with a material of their own, and
// the building's total floor area, gathered by the average stress check.
struct BuildingCheckTables {
    std::vector<float> StoreyWallAreaX, StoreyWallAreaY;  // m2, by level
    double TotalFloorArea = 0;                            // m2; 0 without ".MASS"
    // The column shear check's joints: by level, slot 0 the ordinary
    // columns, 1 those an X beam ends at, 2 those a Y beam ends at.
    std::vector<std::array<std::int32_t, 3>> StoreyJointTally;
};
extern BuildingCheckTables BuildingChecks;

// The members outside life safety by level and direction; then, for an
// existing-building assessment with the building checks on, the average
// stress check and the column shear and shear-wall checks. False when the
// checks are off.
bool PrintLifeSafetyAndAverageStress();
void PrintColumnShearAndWallChecks();

// The end of the capacity ratio tables: a building with masonry walls goes
// on with the masonry report.
void CloseCapacityRatioTables(std::int32_t mode);

}  // namespace dralip::linear
