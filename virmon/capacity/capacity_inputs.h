#pragma once
// The project values a capacity run reads, gathered at the start of each run
// from the project model, the options and the table of named settings, and
// the member records the run works on, read once per run: the ".COL",
// ".BEA", ".SWL" records, the columns' ".CAP" curves once they are written,
// and the columns grouped by storey and by plan position.
// Tests reset the state with `CapacityRun = CapacityRunState{}`.

#include <cstdint>
#include <vector>

#include "model/results/records.h"

namespace virmon {

struct CapacityInputs {
    std::int32_t ExistingBuildingOption = 0;  // the project's existing-building bit
    std::int32_t RiskyBuildingRule = 0;       // the risky-building detection bit
    double JointCheckInCapacity = 0;          // 1.0: the joint shear check is part of the report
    std::int32_t NonlinearAssessment = 0;
    double RetrofitProject = 0;               // 1.0: the runs of the existing bars (the analysis variant 3)
    std::int32_t NewSeismicCode = 0;          // TBDY2018, IBC2015, ASCE7
    std::int32_t SeismicCode = 0;
    double LiveLoadFactor = 0;                // taken for the gravity loads of the assessment
    double BeamGravityMomentFactor = 0;
    double LapLengthCapacityFactor = 0;
    double KnowledgeLevelFactor = 0;
    double BeamRebarLossPercent = 0;
    double RigidZoneBeamCheck = 0;
    std::int32_t RMethodOption = 0;
    std::int32_t AxialForceOption = 0;
    std::int32_t CapacityLoadOption = 0;      // 0 capacity load factors of 1.0 (the seismic code library's first value)
    double CapacityTransferOption = 0;
    double BehaviourFactorX = 1, BehaviourFactorY = 1;
    double BasementLevelX = 0, BasementLevelY = 0;       // basement storeys per direction
    double BasementTopLevelX = 0, BasementTopLevelY = 0; // m
    double ConcreteCover = 0;                           // cm, beams
    std::int32_t StoreyCount = 0;
    std::int32_t ColumnCount = 0;          // all columns, polygon columns last
    std::int32_t OrdinaryColumnCount = 0;
    std::int32_t BeamCount = 0;
    std::int32_t WallCount = 0;
    std::int32_t ColumnDivisor = 0, BeamDivisor = 0;
    std::int32_t PositionCount = 0;
};

struct CapacityRunState {
    CapacityInputs In;
    std::vector<model::VerticalMemberRecord> Columns;  // 1..ColumnCount
    std::vector<model::BeamRecord> Beams;              // 1..BeamCount
    std::vector<model::VerticalMemberRecord> Walls;    // 1..WallCount
    std::vector<model::ColumnCapacityRecord> Curves;   // 1..ColumnCount, after ".CAP" is written
    std::vector<std::int32_t> ColumnStorey, ColumnPosition;
    // Columns of storey s: StoreyColumns[StoreyStart[s] .. StoreyStart[s + 1] - 1].
    std::vector<std::int32_t> StoreyStart, StoreyColumns;
    // The largest joint number any record names: the bound of the joint tables.
    std::int32_t JointCount = 0;
};

extern CapacityRunState CapacityRun;

// Fills CapacityRun.In from the loaded project.
void LoadCapacityInputs();
// Reads the member records of the run and groups the columns (after
// LoadCapacityInputs); sizes the joint tables by the largest joint.
void ReadCapacityMembers();
// Reads the ".CAP" records of all columns into CapacityRun.Curves.
void ReadCapacityCurves();
// The moment capacity of column c's curve 1 or 2 at the axial force n (t),
// 0 outside the curve.
double CurveMoment(std::int32_t c, int curve, double n);
// The live-load share of the assessment's gravity loads.
double AssessmentLiveLoadShare();
// The column kind of column c (1 or less rectangular, 2 circular, else polygon)
// and its plan angle in degrees.
std::int32_t ColumnKindOf(std::int32_t c);
double ColumnAngleOf(std::int32_t c);

}  // namespace virmon
