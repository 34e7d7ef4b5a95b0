#pragma once
// The results of a ground-motion (time-history) analysis, read from the five
// files the analysis program leaves beside the project:
//   ".TH2d" (file 51, 8-byte records): record k (k = 1..20) holds in its first
//     four bytes the number B(k) of records before the data of load case k,
//     record 20 + k its step count; the value of degree of freedom j (1..3n)
//     at step s stands in record B(k) + (s - 1) x 3n + j as a 64-bit real.
//   ".TH2b", ".TH2c", ".TH2p", ".TH2f" (files 52..55, MemberForceRecord): the
//     forces of member m under a unit value of degree of freedom j in record
//     m + (j - 1) x M, M the record count of the member file.
// Degrees of freedom 1..n are the X translations of the rigid diaphragms,
// n+1..2n their Y translations, 2n+1..3n their rotations (n = DiaphragmCount).
//
// One load case is current; its ground acceleration, displacement history and
// base shear are held here. Tests reset the state with
// `TimeHistory = TimeHistoryState{}`.

#include <cstdint>
#include <string>
#include <vector>

#include "model/results/member_force_record.h"

namespace virmon {

inline constexpr int TimeHistoryDisplacementFileNo = 51;  // ".TH2d"
inline constexpr int TimeHistoryBeamFileNo = 52;          // ".TH2b"
inline constexpr int TimeHistoryColumnFileNo = 53;        // ".TH2c"
inline constexpr int TimeHistoryPanelFileNo = 54;         // ".TH2p"
inline constexpr int TimeHistoryFoundationFileNo = 55;    // ".TH2f"

// A series of values at a fixed time step: value i (1..ValueCount) is the
// value at time i x TimeStep; slot 0 stays 0.
struct GroundMotionSeries {
    std::int32_t ValueCount = 0;
    double TimeStep = 0;
    std::vector<float> Values;  // slots 0..ValueCount
    // Value i, 0 outside 1..ValueCount.
    float Value(std::int32_t i) const;
};

struct TimeHistoryState {
    double TimeStep = 0;                 // the analysis time step, s
    std::int32_t TimeHistoryCaseCount = 0;  // the largest load case of the entries
    std::int32_t TimeHistoryCase = 0;
    std::int32_t TimeHistoryStep = 0;
    std::int32_t TimeHistoryStepCount = 0;
    std::int32_t StoredStepCount = 0;    // the steps ".TH2d" holds for the case
    std::int32_t GroundMotionStepCount = 0;
    GroundMotionSeries GroundAccelerationX, GroundAccelerationY;
    // The index of the last non-zero value of each ground-motion record of
    // the project (slot r for record r; 0 when there is none).
    std::vector<std::int32_t> EffectiveLength;
    // Degrees of freedom 0..3n by steps 0..TimeHistoryStepCount, row-major
    // by step; degree 0 and step 0 stay 0.
    std::int32_t DofCount = 0;           // 3n
    std::vector<double> History;
    std::vector<double> BaseShearX, BaseShearY;  // steps 0..TimeHistoryStepCount
    std::int32_t BaseShearCase = 0;
    model::MemberForceRecord BeamStepForces, VerticalStepForces;
    bool DisplacementFilePresent = false;  // ".TH2d" was found at start-up

    // The history of degree of freedom j at step s; error 9 outside the table.
    double D(std::int32_t j, std::int32_t s) const;
    double& D(std::int32_t j, std::int32_t s);
};

extern TimeHistoryState TimeHistory;

// The start-up step: the entries' largest load case, the effective lengths,
// load case 1 with its ground acceleration and displacement history, and the
// member files opened; without ".TH2d" the time-history command of the main
// window is disabled and nothing is opened.
void OpenTimeHistoryFiles();

// Reads the displacement history of load case k from ".TH2d" (opened and
// closed here). Offsets and counts are taken only as far as the file holds
// them; steps the file does not hold for the case stay 0.
void LoadDisplacementHistory(std::int32_t loadCase);

// Adds the ground acceleration of load case k, sampled at `timeStep`, into
// the two series and sets GroundMotionStepCount. Clear the series first
// (ClearGroundAcceleration) when they may hold an earlier case.
void BuildGroundAcceleration(double timeStep, std::int32_t loadCase);
void ClearGroundAcceleration();

// The effective length of ground-motion record r of the project.
void ScanSeriesExtremes(std::int32_t record);
// The record of that name (letter case aside), 0 when there is none.
std::int32_t FindGroundMotionRecord(const std::string& name);
// The value of record r at time t (s), interpolated between its samples.
double GroundAccelerationAt(std::int32_t record, double t);

// The seven force components of member m (its record number in ".BEA",
// ".COL" or ".SWL") at the current step, into BeamStepForces (beams) or
// VerticalStepForces (columns and panels).
void BeamForcesAtStep(std::int32_t member);
void ColumnForcesAtStep(std::int32_t member);
void PanelForcesAtStep(std::int32_t member);

// The base shear in X and Y at every step of the current case, from the
// columns and wall panels that stand on the base.
void BuildBaseShearHistory();

}  // namespace virmon
