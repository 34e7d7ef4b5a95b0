#pragma once
// The seismic result tables: the diaphragm rows of the earthquake analysis
// (".EAR"), their displacements (".DIS"), storey masses (".MASS"), the modal
// results (".CQC", or the directional periods of ".VEK"), the pushover history
// (".HST") and the ground-motion record "ELCENTRO.ACC" of the program folder.
//
// ReadSeismicResults fills every table from the files on disk; the storey
// row numbers and their storeys are kept in common::NumberText
// (SeismicStoreyCount, SeismicRowStorey), as the number texts read them.
// Tests set the tables by hand.
//
// Reset with `SeismicResults = SeismicResultsState{}`.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt/table.h"

namespace model {

// Largest diaphragm row count, mode count and degree-of-freedom count per mode.
constexpr int MaxDiaphragmRows = 1111;
constexpr int MaxPushoverSteps = 1000;
constexpr int MaxGroundMotionSamples = 500;

using DiaphragmDoubles = rt::Table<double, 0, 1111>;

// One step of a pushover list (columns of the step line and the hinge counts).
struct PushoverStep {
    double C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0;  // C2 is the base shear
    double FirstHingeBeams = 0;
    double FirstHingeColumns = 0;
    double DamageLevel = 0;
    double C10 = 0, C11 = 0;
};

struct PushoverList {
    int32_t Count = 0;
    int32_t PerformanceStep = 0;  // the step with flag 0
    int32_t TargetStep = 0;       // the step with flag 2
    double BaseShearRatio = 1.0;  // value 3 of the target step over the design force total
    rt::Table<PushoverStep, 0, 1000> Steps;
};

struct SeismicResultsState {
    // 1 when ".EAR" is missing, or when neither ".CQC" nor ".VEK" exists.
    int32_t NoSeismicResults = 0;

    // ---- ".EAR": diaphragm rows 1..DiaphragmCount ----
    int32_t DiaphragmCount = 0;
    int32_t RowTableCount = 0;        // the rows of the row table (the first count of the file)
    double JointCount = 0;
    int16_t AnalysisStoreyCount = 0;  // the row count of the line after the rows
    int32_t JointRecords = 0;         // B: joint records of one load case in ".DIS"
    int32_t OtherRecords = 0;         // C
    int32_t CaseStride = 0;           // S = B + C
    DiaphragmDoubles WeightG;         // Wg, analysis force unit
    DiaphragmDoubles WeightQ;         // Wq
    DiaphragmDoubles DiaphragmLevel;  // H, m
    rt::Table<int32_t, 0, 1111> DiaphragmLinkA;  // the row below (fifth value), 0 on the base
    rt::Table<int32_t, 0, 1111> DiaphragmLinkB;  // the row above (fourth value; the drift compared with), 0 at the top
    rt::Table<int32_t, 0, 1111> DiaphragmStorey;  // storey number 0..99
    rt::Table<int32_t, 0, 1111> RowFlag;
    // Centre displacement (m) and rotation (rad) under the seismic
    // combinations 9, 10, 11, 12 (index 1..4).
    rt::Table<DiaphragmDoubles, 1, 4> SeismicDisp;
    rt::Table<DiaphragmDoubles, 1, 4> SeismicRot;
    rt::Table<DiaphragmDoubles, 1, 2> WindDisp;  // X wind (1), Y wind (2)
    rt::Table<DiaphragmDoubles, 1, 2> WindRot;
    DiaphragmDoubles MassCentreX;  // Xg
    DiaphragmDoubles CentreX;      // Xr, centre of rigidity
    DiaphragmDoubles MassCentreY;  // Yg
    DiaphragmDoubles CentreY;      // Yr
    double TopForceX = 0;
    double TopForceY = 0;
    std::string AnalysisProgramText;
    double NonlinearResult = 0;  // 0: the nonlinear analysis gave no result
    int32_t SeismicModeValue = 0;
    int32_t MasonryFlag = 0;
    int32_t EarValue1 = 0, EarValue3 = 0;
    rt::Table<float, 0, 4> BasementValues;
    rt::Table<float, 0, 8> BasementArrayA;
    rt::Table<float, 0, 8> BasementArrayB;

    // ---- ".DIS": per load case 1..16 and diaphragm row ----
    std::vector<DiaphragmDoubles> CaseDispX = std::vector<DiaphragmDoubles>(17);
    std::vector<DiaphragmDoubles> CaseDispY = std::vector<DiaphragmDoubles>(17);
    std::vector<DiaphragmDoubles> CaseRot = std::vector<DiaphragmDoubles>(17);
    // The infill-wall-effect cases 18..21 (index 1..4).
    rt::Table<DiaphragmDoubles, 1, 4> InfillDispX;
    rt::Table<DiaphragmDoubles, 1, 4> InfillDispY;
    rt::Table<DiaphragmDoubles, 1, 4> InfillRot;
    // Largest |X| of a storey under cases 9, 10 and |Y| under 11, 12.
    rt::Table<float, 0, 100> StoreyPeakX;
    rt::Table<float, 0, 100> StoreyPeakY;

    // ---- ".MASS" ----
    // Per diaphragm row the floor area of ".MASS" (its first value), m2; 0
    // where the file has no line for the row.
    rt::Table<float, 0, 1111> StoreyArea;

    // ---- ".CQC" (or ".VEK") ----
    int32_t HasModalFile = 0;
    int32_t ModeCount = 0;
    int32_t ModesPerDirection = 0;
    DiaphragmDoubles Period;
    rt::Table<int32_t, 0, 1111> DirFlags;  // 1 X, 2 Y, 4 torsion
    DiaphragmDoubles PartX, PartY, PartRot;  // percent (the period file's rows: fractions of 1)
    std::vector<std::vector<double>> Shape;  // [mode][k], k = 1..3N (index 0 unused)
    std::vector<double> DofMass;             // [k], k = 1..3N
    DiaphragmDoubles ModalForceX, CodeForceX, DesignForceX;
    DiaphragmDoubles ModalForceY, CodeForceY, DesignForceY;
    DiaphragmDoubles WindForceX, WindForceY, WindEccA, WindEccB;
    rt::Table<float, 0, 1111> DesignForceXSingle;
    rt::Table<float, 0, 1111> DesignForceYSingle;
    double DesignForceSumX = 0;
    double DesignForceSumY = 0;
    // Periods and shapes by direction: 0 X, 1 Y, 2 torsion.
    struct DirectionSet {
        int32_t Count = 0;
        std::vector<double> Periods;              // [1..Count]
        std::vector<std::vector<double>> Shapes;  // [mode][diaphragm]
    };
    DirectionSet Directions[3];

    // ---- ".HST" ----
    PushoverList PushoverX;
    PushoverList PushoverY;
    int32_t PushoverLastStepNumber = 0;
    int32_t PushoverLineCount = 0;

    // ---- "ELCENTRO.ACC" ----
    std::string GroundMotionName;
    double GroundMotionSampleCount = 0;
    rt::Table<float, 0, 500> GroundMotionTime;
    rt::Table<float, 0, 500> GroundMotionAcceleration;
    int32_t HalfCycleCount = 0;
    rt::Table<int16_t, 0, 500> HalfCyclePeak;

    // The text of the status bar's second panel.
    std::string AnalysisStatusText;

    // Storey rows 1..common::NumberText.SeismicStoreyCount, one per diaphragm
    // row: the diaphragm group (0..250), the level and the storey shears.
    rt::Table<int32_t, 0, 1111> SeismicRowGroup;
    DiaphragmDoubles SeismicRowLevel;   // m
    DiaphragmDoubles SeismicRowShearX;
    DiaphragmDoubles SeismicRowShearY;
    int32_t DiaphragmGroupCount = 0;    // groups 1..count (at most 250)
};

extern SeismicResultsState SeismicResults;

// What the reader needs of the project besides its files.
struct SeismicReadContext {
    std::string BasePath;       // project base path (".EAR" is BasePath + ".EAR")
    std::string ProgramFolder;  // where "ELCENTRO.ACC" lies
    int32_t SeismicCodeIndex = 0;
    int32_t DesignCodeIndex = 0;   // reinforced-concrete code
    int32_t Nonlinear = 0;
    int32_t NewCodeFlag = 0;
    int32_t FiniteElementMode = 0;
    int32_t FiniteElementBlocks = 0;
    double RigidBaseX = 0;         // rigid-base levels, m
    double RigidBaseY = 0;
    int32_t InfillCaseCount = 0;
    std::string TransferProgramName;
};

// The context of the loaded project (Paths, Model, Options).
SeismicReadContext SeismicReadContextOfProject();

// Reads the project's earthquake files into SeismicResults and the storey
// rows of common::NumberText. The pushover and ground-motion tables start
// empty on every read; the other tables keep the previous read's values
// where their file is missing (a missing ".EAR" also sets NoSeismicResults)
// or ends early, and a complete file replaces them. Counts beyond the table
// limits are cut to the limits. ".DIS" is read only when it exists: a
// missing file gives zero displacements and is never created.
void ReadSeismicResults(const SeismicReadContext& c);
// The same for the loaded project; a masonry building under a code before
// TBDY2018 takes Rx = Ry = 2 and the single-mode analysis into the model.
void ReadSeismicResults();

// Sorts the modes read from ".CQC" into SeismicResults.Directions.
void BuildDirectionSets(int finiteElementMode);
// The single-precision copies of the design storey forces, rows 1..the
// diaphragm count, taken again whenever the forces are replaced.
void KeepSingleDesignForces(SeismicResultsState& s);

// The hinge statistics of one pushover list: for every hinge ratio r of a
// member end (the base-shear ratio at which its hinge formed, > 0) the step
// whose ratio range (lower, upper] holds r counts one first hinge, and the
// step's damage level is raised to the end's level. The ranges come from the
// base shears C2 over the design force total; a total of 0 gives no ranges
// and leaves the counts alone. `beams` chooses the beam or the column count.
struct HingeEnd {
    double Ratio1 = 0, Ratio2 = 0;  // hinge ratios of the two ends (values / 100)
    double Damage1 = 0, Damage2 = 0;
};
void CountHinges(PushoverList& list, double forceTotal, const std::vector<HingeEnd>& ends, bool beams);

// The step of a pushover list at which the building reached its performance
// point: the last step the history marks 2; at ground-motion level 3 a list
// without one whose last of more than two steps has a displacement above a
// positive column-10 value takes its last step; 0 none.
int PushoverPerformanceStep(const PushoverList& list, int groundMotionLevel);

}  // namespace model
