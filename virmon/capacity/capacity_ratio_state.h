#pragma once
// The state of the capacity ratio run: the storey drift damage codes, the
// per-storey tallies of the member tables (kept until the next run, the
// later sections and the storey plan read them), the run's counters and the
// building-wide damage shares the performance decision reads.
// Tests reset the state with `CapacityRatios = CapacityRatioState{}`.

#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace virmon {

using RatioRowCounts = rt::Table<std::int16_t, 0, 1111>;
using RatioRowShears = rt::Table<float, 0, 1111>;

struct CapacityRatioState {
    // ---- per storey row, kept between runs ----
    // Row 0 the columns and walls of the storey row; 1..4 those whose case
    // lies in zone 3 or 4; 5, 6 the brittle ordinary columns in cases 1 and
    // 3; 7, 8 the ordinary columns in zone 3 or 4 in cases 1 and 3; row 10,
    // storey row 0, the columns that reach zone 4 in any case.
    rt::Table<RatioRowCounts, 0, 10> StoreyZoneCounts;
    // [slot][case 0..4][row]: slot 0 all members' |V|, 1..4 those of zone
    // 1..4, 5 and 6 the members of shear class 1 and 2, 7 the columns of
    // shear class 2 in zone 4.
    rt::Table<rt::Table<RatioRowShears, 0, 4>, 0, 8> StoreyShearByZone;
    // Rows 1, 2 the existing walls of X and Y (the closing checks), 3, 4
    // the brittle ones.
    rt::Table<RatioRowCounts, 0, 4> WallBrittleCounts;
    // The beam chains by zone [case 0..4][row], case 0 the row's largest count.
    rt::Table<RatioRowCounts, 0, 4> BeamZoneCountIO, BeamZoneCountLS, BeamZoneCountCP, BeamZoneCountCC;
    rt::Table<RatioRowCounts, 1, 2> BeamDirectionCount;

    // ---- one run ----
    rt::Table<std::int16_t, 0, 100> StoreyDriftCodeX, StoreyDriftCodeY;
    std::string DuctileCode, BrittleCode;
    std::int32_t RatioMemberCount = 0;
    double RatioSumOfMaxima = 0;
    std::int32_t BrittleCaseCount = 0;
    std::int32_t NewMaterialMemberFlag = 0;
    // The mode the run was called with; true for the nonlinear capacity run.
    std::int32_t Mode = 0;
    bool NonlinearRun = false;

    // ---- the damage shares (largest over rows and cases) and their cases ----
    double BeamShareIO = 0, BeamShareLS = 0, BeamShareCP = 0, BeamShareCC = 0;
    int BeamShareCase[4] = {};
    double ColumnShearShareIO = 0, ColumnShearShareLS = 0, ColumnShearShareCP = 0, ColumnShearShareCC = 0;
    int ColumnShearShareCase[4] = {};
    double TopColumnShearShareCP = 0, TopColumnShearShareCC = 0;
    double ElasticColumnShearShare = 0, PlasticColumnShearShare = 0, PlasticColumnShearShareCC = 0;
    int ElasticShareCase = 0, PlasticShareCase = 0;
    double BuildingCapacityRatio = 0;
    std::string BuildingCapacityRatioText;
    // The level decided (1..4) and the performance code recorded (the level
    // plus 100, or 200 in the nonlinear run, with an existing building). The
    // level's name goes to the viewer's one building performance text
    // (PlanView.BuildingPerformanceText), which the plan legend shows.
    int PerformanceLevel = 0;
    std::int32_t PerformanceCode = 0;
    std::int32_t Runs = 0;
};

extern CapacityRatioState CapacityRatios;

}  // namespace virmon
