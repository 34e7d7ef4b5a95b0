#pragma once
// The seismic report chapter: the heading with the code and analysis
// parameters, the storey mass, force, wind and displacement tables, the base
// shear checks, the block list and the irregularity checks, in their fixed
// order. The values of the project it reads are gathered once per run into
// `ReportValues`; the run's own results (periods, sums) live in
// `SeismicReportRun` for the sections that follow the one that makes them.

#include <string>
#include <vector>

#include "engineering/seismic/weak_storey.h"
#include "model/project/column_seismic_loads.h"

namespace dralip::seismic {

// Values of the project the model does not hold yet; each keeps the value a
// project without it has. The neighbouring subsystems set them.
struct SeismicReportInputs {
    int RetrofitStateFlags = 0;        // start-up flag word (bit value 2 tested)
    int CrackedSectionAnalysis = 0;    // member cracked-section analysis
    int CrackedPDeltaFlag = 0;         // P-delta analysis with cracked sections
    double ExistingMemberDataLoaded = 0;
    int WallEffectIndicator = 0;
    int DriftLimitOption = 0;          // not 0: the drift limit 0.016
    float Tdy75StructureFactor = 0;
    int BlockROption = 0;              // the block structure of the rows: 1 the blocks have their own bases
    float HeightSquaredFlag = 0;       // forces distributed by Wi·Hi²
    float TopForceHeightLimit = 25;    // m
    double CqcDampingRatio = 0.05;
    float DuctilityCoefficient = 0;
    float RbEquivalent = 0, RbModal = 0;
    int RbModalMode = 0;
    double SnipDampingFactor = 0, SnipSoilFactor = 0;
    // The empirical first-period rule (10..19 Ct·Hn^3/4, 40 and above
    // Ct·Hn^e, else 0.1 N; below 10 no check), its Ct and exponent, and the
    // required cumulative modal mass ratio.
    float PeriodRuleOption = 10;
    float EmpiricalCt = 0.07f, EmpiricalExponent = 0.75f;
    float RequiredMassRatio = 0.9f;
    int VerticalAnalysisSetting = 0;   // 2: the vertical modal periods follow
    int A4CorrectionOption = 0;        // bits: 1 beams, 2 columns, 128 all members
    int A4CorrectionFound = 0;         // some member was corrected for A4
    int ExcludeBeamMomentsOption = 0;  // 1: the beams' moments stay out of the wall moments
    int KeepBaseLevelOption = 0;       // 1: the blocks rise from the project's base level
    float WallSystemFlag = 0;          // 1: a system carried by walls alone (no mixed-system advice)
    int DuctilityClassOption = 1;      // 1 high, 0 normal ductility
    int FeaOption = 0;                 // the project's finite-element option
    int ProjectFlagsBit0 = 0;          // bit 0 of the flags value beside it
    // 1: under TBDY2018 each column's moments in the system checks are its
    // own bottom moments alone (0 is taken as 2).
    int SystemCheckOption = 2;
};
extern SeismicReportInputs ReportInputs;

// The project values of one run.
struct ReportValues {
    int Code = 0;              // seismic code index 0 TDY75 .. 9 ASCE7
    int DesignCode = 0;        // reinforced-concrete code index (5 British)
    int CodeVariant = 0;       // the options' code rule
    int SpectrumKind = 0;
    float EccentricityLimit = 0;
    float A0 = 0;              // zone coefficient (Cv under UBC97)
    double Ca = 0;
    float I = 1;               // importance factor of the analysis
    float ProjectI = 1;        // as entered
    float Rx = 0, Ry = 0, D = 0;
    int AnalysisMethod = 0;    // 0 equivalent, 1 modal, 2 time history
    int AnalysisOrder = 0;
    int Nonlinear = 0;
    int Retrofit = 0;
    double FeaModel = 0;
    int SpectrumCodeFlag = 0;  // codes 6, 8, 9
    double Eccentricity = 0;   // ratio
    double ModalMinimumRatio = 0;
    float BaseLevelX = 0, BaseLevelY = 0;
    int StoreyCount = 0;
    int TopStoreyForHeight = 0;
    std::vector<float> StoreyLevel = std::vector<float>(101);
    float LiveLoadFactor = 0;
    float ForceUnit = 1;
    std::string ForceUnitText = " (t)";
    int Level = 2, SoilClass = 0;
    float Latitude = 0, Longitude = 0, Ss = 0, S1 = 0;
    float Sds[5] = {0, 0, 0, 0, 0}, Sd1[5] = {0, 0, 0, 0, 0};
    int StructuralSystemClass = 0;
    int IsolatorStorey = 0, IsolatorCount = 0;
    int Rows = 0;              // analysis rows
    int PushoverStepsX = 0, PushoverStepsY = 0;
    // The level of the storey (0 outside 0..100).
    float Storey(long s) const { return s >= 0 && s <= 100 ? StoreyLevel[static_cast<std::size_t>(s)] : 0.0f; }
    float MaxBasementLevel() const { return BaseLevelX > BaseLevelY ? BaseLevelX : BaseLevelY; }
    float H() const { return Storey(StoreyCount); }
};
ReportValues ReportValuesOfProject();

// Results of the sections that later sections read.
struct SeismicReportRun {
    float FirstPeriodX = 0, FirstPeriodY = 0;
    float EquivalentPeriodX = 0, EquivalentPeriodY = 0;
    int BuildingHeightClass = 0;
    double TotalWeight = 0;                          // ΣWk of the mass table, t
    double ModalX = 0, CodeX = 0, DesignX = 0;       // force sums (output units)
    double ModalY = 0, CodeY = 0, DesignY = 0;
    double WeightX = 0, WeightY = 0;                 // seismic weights above the base, t
    double BasementWeightX = 0, BasementWeightY = 0;
    double BaseShearX = 0, BaseShearY = 0;           // of the structural-system checks
    double MdevOverMo = 0;
    int PeriodModeCount = 0;                         // mode rows of the period file
};
extern SeismicReportRun ReportRun;

inline constexpr const char* OkMark = " ò";
inline constexpr const char* FailMark = " ñ";

// The whole chapter.
void PrintSeismicReport();

// Its sections (each prints through the line writer).
void PrintSeismicHeading(const ReportValues& v, SeismicReportRun& run);
void PrintStoreyMassTable(const ReportValues& v, SeismicReportRun& run);
void PrintSeismicForceFormula(const ReportValues& v);
void PrintStoreyForcesTable(const ReportValues& v, SeismicReportRun& run);
void PrintBaseShearChecks(const ReportValues& v, const SeismicReportRun& run);
void PrintWindForces(const ReportValues& v);
// `room`: step down and test the room of the table first.
void PrintStoreyDisplacements(const ReportValues& v, bool room = true);
void PrintSeismicAmplitude(const ReportValues& v);
// The irregularity section; false when the report ends inside it (TDY75,
// or EUROCODE and SNIP outside retrofit), so no closing steps follow.
bool PrintIrregularityChecks(const ReportValues& v, const SeismicReportRun& run);
void PrintBlockList(const ReportValues& v);

// The verdict lines of the irregularity section from the drift tables'
// maxima and flags and the code's limits.
struct DriftVerdictInputs {
    double EtaMax = 0;
    int DriftFlags = 0, StiffnessFlags = 0;
    double MaxDriftX = 0, MaxDriftY = 0;
    float LimitX = 0, LimitY = 0;
    double ThetaX = 0, ThetaY = 0;
    float ThetaLimit = 0;
};
struct IrregularityVerdictLines {
    std::vector<std::string> Plain;   // the torsion title
    std::string Torsion;              // printed 15 mm in
    std::string Stiffness;
    std::string Drift;                // empty under the code rules 2 to 4
    std::vector<std::string> Theta;   // empty with Drift
};
IrregularityVerdictLines IrregularityVerdicts(const ReportValues& v, const DriftVerdictInputs& in);
// The capacity computation and the balanced-capacity section (mode 0, 1, 2).
void RunCapacityChapters(int mode);

// The lines of a base-shear rule, without printing (tests and the chapter).
std::vector<std::string> MinimumBaseShearLines(const ReportValues& v, const SeismicReportRun& run,
                                               float groundSds, float etaN, float hn);

// The rows of the storey seismic displacement table (index 1..n).
std::vector<std::string> DisplacementRows(long n);

// Row type of the storey forces table for one direction (8 characters).
std::string StoreyRowType(const ReportValues& v, long row, float baseLevel);

// The modal sections of the heading: periods or modal tables, the first
// period check (it sets the equivalent periods), the directional mass ratios
// and the torsional mass inertia table.
void PrintPeriodTables(const ReportValues& v);
void PrintFirstPeriodCheck(const ReportValues& v, SeismicReportRun& run);
void PrintDirectionalModeTables(const ReportValues& v);
void PrintTorsionalInertiaTable(const ReportValues& v);

// The first-period check of one direction: the period the equivalent
// method uses and the line that shows it (`rule` 1 Ct·Hn^3/4, 2 Ct·Hn^e,
// 3 the storey count).
struct PeriodCheckLine {
    double Used = 0;
    std::string Text;
};
PeriodCheckLine FirstPeriodCheckLine(const ReportValues& v, int rule, bool y, double t, double t1);

// Directional modal mass ratios: the effective weights, the ratios per mode
// (percent) and the rows' total weight, with the reference level search.
struct DirectionalMass {
    double Ex = 0, Ey = 0, Total = 0;
    std::vector<double> Rx, Ry;  // 1..m
};
DirectionalMass DirectionalMassRatios(const ReportValues& v);

// The design spectrum tables (the spectrum kind falls back to the TDY
// formula without a file).
void PrintSpectrumTables(ReportValues& v);
// A spectrum file value as the table shows it: converted between velocity
// and acceleration by the kind, then scaled by I (codes 6 to 9) or by
// 9.81·A·I; `defined` false for a velocity at period 0.
double ShownSpectrumValue(const ReportValues& v, int fileKind, int kind, double value, double period, bool& defined);

// The seismic external loads of the columns per storey (t), and the
// warnings and the retrofit shear share line that print them.
using ColumnSeismicLoads = model::ColumnSeismicLoads;
ColumnSeismicLoads GatherColumnSeismicLoads(const ReportValues& v);
void PrintExternalLoadWarnings(const ReportValues& v, const ColumnSeismicLoads& loads, float shearShareRatio);

// The basement factors of the equivalent method from the upper part's
// share of the base shear.
struct BasementFactors {
    double VtopX = 0, VtopY = 0, VbotX = 0, VbotY = 0, Vx = 0, Vy = 0;
    double DbotX = 0, DbotY = 0, RbotX = 0, RbotY = 0;
};
BasementFactors BasementFactorsOf(const ReportValues& v, const SeismicReportRun& run);
void PrintBasementFactors(const ReportValues& v, const SeismicReportRun& run);

// The weak-storey (B1) coefficients of the storeys from their effective
// shear areas (index 1..n): ncix, nciy, the explanation, and the smallest
// coefficient m above the basement.
using WeakStoreyRow = engineering::WeakStoreyRow;
using WeakStoreys = engineering::WeakStoreys;
// Adds the infill wall areas Akx, Aky of every storey (index 1..n): the
// full-height walls of the wall table and those standing on beams (in the
// storey above the beam), less their windows.
void InfillWallAreas(const ReportValues& v, std::vector<WeakStoreyRow>& rows);
WeakStoreys WeakStoreyCoefficients(const ReportValues& v, std::vector<WeakStoreyRow> rows);
// The behaviour-factor note lines of a smallest coefficient between 0.6 and 0.8.
std::vector<std::string> WeakStoreyNote(const ReportValues& v, double m, float systemRx, float systemRy, int fourFifths);
void PrintWeakStoreyTable(const ReportValues& v);
void PrintA4Notes(const ReportValues& v);
// False when the check does not apply. When it applies to a TBDY2018 tall
// building, the linear performance ratio chapter follows it (argument 1).
bool PrintWallCarriedLoadsCheck(const ReportValues& v, const SeismicReportRun& run);

// Registers the chapter and the non-structural members chapter.
void RegisterSeismicReport();

}  // namespace dralip::seismic
