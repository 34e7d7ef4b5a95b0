#pragma once
// The work state of the printed risky-building check: the values its
// sections hand on to each other within one run, the globals other routines
// read while it runs (RiskReportMode, the force multipliers) and the guard
// that puts the chapter's temporary settings back however it ends.
// Tests reset it with `Risk = RiskChapterState{}`.

#include <array>
#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace risk {

// 2 while the risky-building check or the balanced-capacity column shear
// chapter runs, 0 otherwise; the capacity routines read it.
extern std::int32_t RiskReportMode;
// The seismic force multipliers of the member checks (eta R times the wall
// factor of the critical storey); left at their last values.
extern float RiskForceMultiplierX;
extern float RiskForceMultiplierY;

using StoreyDoubles = rt::Table<double, 0, 999>;

struct RiskChapterState {
    bool Rules2019 = false;
    float RiskForceDivisor = 2;
    // Report summary and structural-system shares of the shear walls.
    double CsX = 0, CsY = 0;
    rt::Table<float, 0, 1111> RowFloorArea;   // m2, entry 0 the total
    rt::Table<double, 0, 99> StoreyPlanArea;  // m2
    rt::Table<double, 0, 99> StoreyConsoleArea;
    rt::Table<double, 0, 99> WallAreaX, WallAreaY;
    rt::Table<std::int32_t, 0, 99> StoreyHasWalls;
    std::int32_t NX = 0, NY = 0;
    float EtaX = 1, EtaY = 1;
    std::int32_t CriticalStorey = 1;
    double WallFactorX = 1, WallFactorY = 1;
    // [s+100] X drift ratio, [s+200] Y.
    StoreyDoubles StoreyDriftRatios;
    // [s] member count, [s+100] stress sum then mean, [s+200] fc sum,
    // [s+300]/[s+400] storey shears, [s+600] Ct in %.
    StoreyDoubles StoreyStats;
    float ColumnBarAreaSum = 0, ColumnAreaSum = 0;
    float CriticalStoreyLimit = 0;
    std::int32_t LargestDriftStorey = 1;
    float LargestDriftRatio = 0;
    float LargestDriftLimit = 0;
    // Storey passes.
    std::int32_t PassIndex = 0;
    std::int32_t CheckedStorey = 0;
    std::int32_t StoreyRiskyFlag = 0;
    // The sum of 2^pass over the risky passes (up to 99 passes under the
    // 2019 rules: a double holds every such power exactly).
    double RiskyPassBits = 0;
    std::int32_t MomentExceedCount = 0, DriftExceedCount = 0;
    std::array<float, 5> StoreyShearTotal{}, ExceedingShearAny{}, ExceedingShearDrift{};  // 1..4: -X +X -Y +Y
    std::int32_t MissingRebarCount = 0;
    std::array<std::int32_t, 2> ConfinedColumnCounts{};
    bool CorrosionSeen = false;
    float LargestRatio = 0;
    std::int32_t LargestRatioMember = 0;
    std::int32_t LargestShareStorey = 0;
    float LargestShare = 0;
    std::int32_t MomentDirectionSet = 0, DriftDirectionSet = 0;
    rt::Table<std::int32_t, 0, 99> StoreyRiskyFlags;
    bool ChapterEnded = false;  // the 2013 conclusion ended the passes early
};

extern RiskChapterState Risk;

// Sets RiskReportMode to 2 (and the joint capacity routines' risk mark) and,
// with zeroRatios, zeroes the beam and column bar shortfall ratios of the
// project; puts all of them back when it goes out of scope, also on an error.
class RiskModeScope {
public:
    explicit RiskModeScope(bool zeroRatios = true);
    ~RiskModeScope();
    RiskModeScope(const RiskModeScope&) = delete;
    RiskModeScope& operator=(const RiskModeScope&) = delete;
    // Puts the bar shortfall ratios back now (the capacity pass has run).
    void RestoreRatios();

private:
    float beams_ = 0, columns_ = 0, walls_ = 0;
    bool ratiosOut_ = false;
};

}  // namespace risk
