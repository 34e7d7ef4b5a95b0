#pragma once
// The column design run: design forces of each column, its longitudinal
// bars and ties, the cross-tie layout and the insufficiency flags, written
// back to its ".SMX" record column by column.

#include <cstdint>
#include <string>

#include "engineering/design/column_design_forces.h"
#include "engineering/design/column_ties.h"
#include "model/results/records.h"
#include "platform/rt/table.h"

namespace virmon {

// Options of the column run that the option and project files do not
// place; named settings with their defaults.
struct ColumnRunOptions {
    engineering::TieOptions Ties;
    engineering::CrossTieOptions CrossTies;
    engineering::SeismicCaseSettings Seismic;
    engineering::EnvelopeSettings Envelope{
        {{1.4, 1.6, 0, 0, 0, 0}, {1.0, 1.0, 0, 1.0, 0, 0}, {0.9, 0, 0, 1.0, 0, 0}}, {1, 1, 1, 1, 1, 1, 1, 1}};
    double DuctilityMomentFactor = 1.0;
    std::int32_t VerticalSeismicOption = 0;
    double ConcreteTensionRuleOption = 0;    // minimum eccentricity 15 mm + 0.03 h
    std::int32_t CriticalHeightRuleOption = 0;
    std::int32_t ColumnPairOptions = 0;      // value 2: force sharing with the linked member
    std::int32_t ForceShareMode = 0;
    double DesignDeadLoadFactor = 1.4, DesignLiveLoadFactor = 1.6;
    double SpectralAccelerationSds = 0;
    std::int32_t AxialLimitOption = 0;
};

extern ColumnRunOptions ColumnRun;

// What the run leaves besides the records.
struct ColumnRunState {
    std::int32_t StrongColumnRedesign = 0;
    std::int32_t PmxRecordCounter = 0;
    double SeismicMinAxialForceX = 0, SeismicMinAxialForceY = 0;
    double SeismicTensionFlag = 0;
    double SectionArea = 0;               // cm², gross area of the last section
    double WorkBarDiameter = 0;           // mm
    double ColumnMomentFactor = 1;
    std::int32_t ColumnInWork = 0;
    std::int32_t DesignedColumns = 0;     // designs made in the last run
    rt::Table<std::uint8_t, 0, 15001> Insufficient;  // per column table entry
};

extern ColumnRunState ColumnRunWork;

// Values of the design flags word.
inline constexpr std::int32_t FlagInsufficient = 0x10;
inline constexpr std::int32_t FlagBarLimit = 0x40;

// The whole column run (mode 1: the re-run after the strong-column pass).
void DesignColumns(std::int32_t mode);

// The least-axial seismic force pair of each direction of the member whose
// ".COL" record is in MemberBars.Column; codes in status1 and status2.
void SectionCapacityXY(std::int32_t& status1, std::int32_t& status2, double& N1, double& M1, double& N2,
                       double& M2);

// Design forces of column `column` from its ".COL" record into its ".SMX"
// record (written at once).
void RecomputeColumnDesignForces(std::int32_t column);

// The load-case forces of a member record.
engineering::ColumnCaseForces CaseForcesOf(const model::VerticalMemberRecord& rec);

// Tie design of column `column` (see engineering::TieDesign); the column's
// records are in MemberBars.
void ColumnDesignStep(std::int32_t column, engineering::TieDesign& t);

// Cross-tie layout of the rectangular column in MemberBars.
void ColumnBarCheck(std::int32_t column);

}  // namespace virmon
