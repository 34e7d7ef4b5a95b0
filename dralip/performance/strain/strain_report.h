#pragma once
// The linear-analysis plastic hinge strain performance report: its opening
// (the displacement file, the chapter's work tables, the member capacity
// tables), the title, the building-data block and the behaviour factor note,
// then its sections in their fixed order.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/results/displacement_file.h"

namespace dralip::strain {

// The chapter's work state, cleared at every opening.
struct StrainReportState {
    // ".DIS", opened read-only: a missing file reads as zeros and is never created.
    std::unique_ptr<model::DisplacementFile> Displacements;
    // By analysis storey row 0..1111: beams along X [0] and Y [1].
    std::vector<std::array<std::int32_t, 2>> StoreyBeamCount;
    // [direction 0..3] by storey row: beams whose worse end is in zone 1..4.
    std::array<std::vector<std::array<std::int32_t, 5>>, 4> BeamZoneCount;
    // By storey row, seismic direction 1..4 and kind: 0 the shear of all
    // columns and panels, 1..4 the part whose worse end is in that zone, 5
    // members with an end of the direction below CP, 6 both ends in CP or CC.
    std::vector<std::array<std::array<float, 9>, 5>> ZoneShearSum;
    double BrittleMemberCount = 0;
    std::int32_t WorstMemberZone = 0;
    std::int32_t WorstMember = 0;
    std::int32_t ZurColumnCount = 0;
    std::int32_t ZurConfinedColumnCount = 0;
    // The largest shares (fractions) the building tables keep for the
    // results: beams and column shear by zone 1..4, the top storey's CP
    // and CC shear, the shear of members beyond CP at both ends.
    std::array<double, 5> BeamZoneShareMax{}, ColumnZoneShareMax{};
    double TopStoreyShareMax[2] = {0, 0};
    double PlasticColumnShareMax = 0;
};
extern StrainReportState StrainReport;

inline constexpr int StrainStoreyRows = 1112;  // analysis storey rows 0..1111

// The opening: the displacement file, the cleared work tables, the member
// capacity tables rebuilt when they are missing or short, the first page
// with its chapter index entry, the title and the performance method.
void OpenStrainReport();
// The building-data block of an existing building's assessment.
void PrintStrainReportBuildingData();
// The mass participation chapter and the behaviour factor note.
void PrintStrainReportBehaviourNote();
// "R=1", or "R=" and the behaviour factor for a masonry building under the
// new code family.
std::string BehaviourNoteText(std::int32_t buildingKind, std::int32_t newCodeFamily, float behaviourFactor);

// The ratio control of a reinforced-concrete or mixed building assessed
// without the risky-building rules, then, with masonry, the masonry heading
// and chapters, which receive `mode`.
void PrintStrainClosingChapters(std::int16_t mode);

// The whole chapter; `mode` goes on to the masonry chapters.
void PrintStrainPerformanceReport(std::int16_t mode);

}  // namespace dralip::strain
