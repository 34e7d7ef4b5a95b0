#pragma once
// The seismic report: a long fixed-pitch text of the earthquake analysis
// results and checks of the chosen seismic code, written line by line into a
// report list. In summary mode the sections also print their check lines to
// the report summary file (".DRP", open on SummaryFileNumber).
//
// WriteSeismicReport writes the sections in their fixed order from the
// seismic tables (model::SeismicResults) and the project values gathered in
// SeismicReportInputs. The state of one run lives in SeismicReportRun; each
// run starts from a fresh one.

#include <cstdint>
#include <string>
#include <vector>

#include "engineering/seismic/drift_checks.h"
#include "engineering/seismic/seismic_formulas.h"
#include "engineering/seismic/spectrum_table.h"
#include "engineering/seismic/wall_shear_sums.h"
#include "model/results/tp_period_file.h"
#include "platform/rt/table.h"
#include "virmon/seismic/report_lines.h"

namespace common { struct SpectrumPlotInputs; }

namespace virmon {

// The five results of the storey force tables the report keeps.
struct StoreyForceResults {
    double BaseShearX = 0;         // t, the sum of the row forces above the basement
    double BaseShearY = 0;
    double BasementWallAreaX = 0;  // m2
    double BasementWallAreaY = 0;
    double WallShare = 0;          // the smaller wall share of the two directions
};

// The project values the report reads.
struct SeismicReportInputs {
    int32_t SeismicCode = 0;      // 0 TDY75 .. 9 ASCE7
    float SeismicCodeValue = 0;   // the options' seismic code number (4 marks SNIP)
    int32_t DesignCode = 0;       // reinforced-concrete code index
    int32_t NewCodeFlag = 0;      // seismic codes 6, 8, 9
    int32_t FiniteElementMode = 0;
    int32_t FiniteElementBlocks = 0;
    int32_t AnalysisKind = 0;     // 0 single-mode equivalent, 1 modal, 2 time history
    int32_t PerformanceMode = 0;  // 1: a performance assessment
    int32_t VerticalSeismicOption = 0;  // 2: the vertical modes are analysed and reported
    int32_t Nonlinear = 0;
    int32_t OutsidePerformance = 0;  // 1 while the outside performance program does the nonlinear analysis
    float A = 0;                  // zone coefficient
    float I = 0;                  // importance factor
    float UseImportance = 0;      // the factor the use class comes from
    float Rx = 0, Ry = 0;
    float D = 0;                  // overstrength factor
    float Ductility = 0;          // TDY75 ductility coefficient
    int32_t Level = 2;            // ground-motion level 1..4
    int32_t SoilClass = 0;        // 1 = A
    float Latitude = 0, Longitude = 0;
    float Ss = 0, S1 = 0;
    rt::Table<float, 0, 4> Sds;
    rt::Table<float, 0, 4> Sd1;
    double Ca = 0;
    double Ko = 0, Kw = 0;
    double ModalMinimumRatio = 0;  // β
    double Eccentricity = 0;       // ratio (0.05)
    float StandardEccentricity = 0.05f;  // the options' standard eccentricity
    float RequiredMassRatio = 0.9f;
    float SpectrumType = 2;
    // The per-member behaviour factor switch of the options (above 0: the
    // rows' own factors of the start-up's block pass hold).
    float MemberBehaviourSwitch = 0;
    float SpectrumOption = 1;     // the spectrum family of the options (the value before the type)
    float SpectrumScale = 1;
    std::string SpectrumFileName;
    double TA = 0;
    float TB = 0;
    double TL = 6;
    float PeriodRule = 10;
    float PeriodCt = 0.07f;       // period coefficient and exponent of the height rule
    float PeriodExponent = 0.75f;
    int32_t StructuralSystem = 0;  // structural system class 1..14, 20
    // The subtype that names the system of a project whose class is 0:
    // 1 the class 2, 3 the class 4.
    int32_t StructuralSystemSubtype = 0;
    int32_t SystemDirectionFlags = 0;  // bit 0 X, bit 1 Y
    int32_t ConfinedMasonry = 0;
    // The project's option bits (model::RetrofitProject and
    // model::RiskyBuildingAssessment): an existing building under assessment
    // or strengthening, and its assessment by the risky-building rules.
    int32_t ExistingBuilding = 0;
    int32_t RiskyBuildingCheck = 0;
    // Bit value 2 of the retrofit flag byte (model::RiskyBuildingRules): the
    // storey-force tables then go straight on to the irregularity checks.
    int32_t RetrofitMarker = 0;
    int32_t MasonryKind = 0;        // 2: a masonry building
    // Bit 1 walls in X above the basement, 2 in Y, 4 joist floors, 8 slabs
    // without beams.
    int32_t FloorSystemFlags = 0;
    int32_t SystemVariantFlag = 0;  // 1 for the system classes 2, 3, 11 of a new building
    // The basement behaviour factors of TDY2007 (options 29.9 and 29.10):
    // the equivalent-analysis Rb, the modal Rb and its switch (1 or more:
    // the modal Rb is used).
    float BasementRbEquivalent = 0, BasementRbModal = 0;
    double BasementModalMinimumRatio = 0;  // β of the basement storeys; 0 no line
    int32_t BasementRbModalSwitch = 0;
    double BaseRx = 0;              // R of the system before any arrangement, 0 until the first
    float RigidBaseX = 0, RigidBaseY = 0;
    int32_t StoreyCount = 0;
    int32_t TopStoreyLimit = 0;    // 0: the storey count
    rt::Table<float, 0, 100> StoreyLevel;
    float LiveLoadFactor = 0;
    float ForceUnit = 1;
    std::string ForceUnitText = " (t)";
    std::string StiffnessUnitText = " (t/m)";
    int32_t ColumnDivisor = 100;
    float StressUnit = 1;          // from kg/cm2
    std::string StressUnitText = "(kg/cm²)";
    float MomentUnit = 1;
    std::string MomentUnitText = " (tm)";
    // The shear-wall base moment check without the connected-beam moment columns.
    int32_t WallMomentBeamsOmitted = 0;
    int32_t SingleBaseOption = 0;  // nonzero: the rigid basement level is the base of every block
    float BlockMode = -1;          // 0, 1 or 2 by the block structure of the rows; -1 not loaded yet: 0 for one block, 1 for several
    float Hmax = 25;               // top-force limit height, m
    int32_t SquaredHeight = 0;
    int32_t IsolatorStorey = 0;
    int32_t IsolatorCount = 0;
    float AlphaN = 1;              // tall-building αn
    int32_t HeightClass = 8;
    float HighDuctility = 0;       // 1 high ductility class, 0 normal
    int32_t HigherDriftLimit = 0;  // 1: the higher TBDY drift limit 0.016
    float JointFactor = 1;         // TBDY2018 joint factor of the seismic-joint rule
    int BucklingFileNumber = 18;   // ".PDE", open when it exists
    // The share of the storey shear carried by masonry walls (start-up).
    float MasonryShare = 0;
    double BaseRy = 0;              // with BaseRx: R before any arrangement, 0 none
    int32_t A4Marker = 0;           // the start-up found members for the orthogonal combination
    int32_t OrthogonalOptions = 0;  // bits: 1 beams, 2 columns, 128 all members
    int32_t ConcreteClass = 0;      // of beams and columns
    std::string BasePath;
    std::string ProgramFolder;
    std::string DataFolder;
};

// The inputs of the loaded project.
SeismicReportInputs SeismicReportInputsOfProject();
// The spectrum type, corner periods, Ca and R as the project holds them now.
void TakeSpectrumState(SeismicReportInputs& in);

// The period file the report reads and marks: ".TP2" while the viewer shows
// finite-element results (not merely when the project asks for that
// analysis) and the file exists, else ".TP1".
std::string ReportPeriodFilePath(const SeismicReportInputs& in);

// What one run computes and later sections use.
struct SeismicReportRun {
    int32_t SummaryMode = 0;
    std::string PassMark = " ò";
    std::string FailMark = " ñ";
    double DisplacementFactor = 1;
    // Period file (".TP1"/".TP2").
    bool PeriodFileRead = false;
    // The file's values; the report's periods TX and TY start from its Tx
    // and Ty and are taken from the finite-element blocks when those hold them.
    model::PeriodFileData PeriodFile;
    double TX = 0, TY = 0;
    double Tx1 = 0, Ty1 = 0;
    double Rax = 0, Ray = 0;
    // Storey sums (force unit applied to forces).
    double SumW = 0;
    double ModalX = 0, CodeX = 0, DesignX = 0, ModalY = 0, CodeY = 0, DesignY = 0;
    double WxAbove = 0, WyAbove = 0;
    // The rows at or below the rigid-base level of each direction: their
    // weight and design force sums (t), 0 without basement rows.
    double BasementWeightX = 0, BasementWeightY = 0;
    double BasementDesignX = 0, BasementDesignY = 0;
    bool Stopped = false;
    // The governing values of the storey drift table (set by the table).
    bool DriftTableWritten = false;
    int32_t DriftExcess = 0;  // bit 1 X, bit 2 Y
    double EtaBi = 0;         // largest torsional irregularity coefficient
    double EtaKi = 0;         // largest adjacent-storey stiffness coefficient
    int32_t StiffnessIrregular = 0;  // bit 1 X, bit 2 Y
    float DriftMaxX = 0, DriftMaxY = 0;
    double ThetaX = 0, ThetaY = 0;
    // The storey drift at the first plan edge of each row under cases 1..4.
    std::vector<double> EdgeDrift[5];
    engineering::DriftLimits Limits;
    // The results of the storey force tables.
    StoreyForceResults StoreyForces;
    // A re-design the report asks for (mask 4: with the magnified forces);
    // its caller runs it after the report, never inside it.
    int32_t RedesignMask = 0;
    // The second-order check's re-design puts an open 3D view away after it
    // (the wall-carried load check's leaves the view as it is).
    bool RedesignHidesView3D = false;
    // The storey and row shear sums of the columns and wall panels (the
    // wall-carried load check; the basement rigidity check reads them).
    engineering::WallShearTotals WallShears;
    // The rigid-basement search of the basement rigidity check.
    engineering::BasementSearch Basement;
};

extern SeismicReportRun ReportRun;

// The file number of the report summary file while a summary is written.
constexpr int SummaryFileNumber = 27;

// Writes the whole report into `out`. In summary mode (`summaryMode` 1) the
// summary lines go to the file open on SummaryFileNumber.
void WriteSeismicReport(ReportLines& out, const SeismicReportInputs& in, int summaryMode);

// The report font's symbols as plain text: "à" C, "é" d, "Ë" <=, "È" =>,
// "ò" " Ok", "ñ" "  !", "ã" ii; then left-trimmed.
std::string PlainReportSymbols(std::string_view text);

// Sections, in report order (each writes its lines into `out`).
void ReportHeader(ReportLines& out, const SeismicReportInputs& in);
void ReportSpectrum(ReportLines& out, SeismicReportInputs in);
// In the finite-element analysis: TX and TY of the report become the X and Y
// periods of the first block of the block seismic loads.
void TakeFeaBlockPeriods(const SeismicReportInputs& in);
// The spectrum picture's fundamental period: the first-mode periods of the
// three modal tables and, under finite-element results, the first period of
// the finite-element modal table (".FeaMod") when the model is loaded.
void FundamentalPeriodInputs(common::SpectrumPlotInputs& p);

// The code-formula spectrum inputs of the project (all but T1, which each
// caller takes from the periods it shows).
engineering::SpectrumInputs SpectrumInputsOf(const SeismicReportInputs& in);
// The corner periods and the defaults a code table set (TA, TB, Ca, Rx),
// those that differ from the inputs it was `given`, kept in the project
// model for the rest of the run.
void KeepSpectrumDefaults(const engineering::SpectrumInputs& given, const engineering::SpectrumInputs& s);
void ReportModes(ReportLines& out, const SeismicReportInputs& in);
void ReportFirstPeriod(ReportLines& out, const SeismicReportInputs& in);
void ReportStoreyMasses(ReportLines& out, const SeismicReportInputs& in);
void ReportStoreyForces(ReportLines& out, const SeismicReportInputs& in);
void ReportBaseShear(ReportLines& out, const SeismicReportInputs& in);
// The closing lines of the equivalent-load block: the concrete and masonry
// shear shares, the column seismic loads per storey, the basement period
// control with its warning and the basement factors, the block list.
void ReportLoadBlockNotes(ReportLines& out, const SeismicReportInputs& in);
// TBDY 2018: the behaviour and overstrength factors of the basement storeys.
void ReportBasementFactors(ReportLines& out, const SeismicReportInputs& in);
// The sections after the irregularity verdicts: the weak-storey (B1) table
// with its behaviour-factor advice, the A4 note and the shear walls on
// beams; the wall-carried load, basement rigidity and basement shear-wall
// checks.
void ReportClosingChecks(ReportLines& out, const SeismicReportInputs& in);
void ReportVerticalIrregularity(ReportLines& out, const SeismicReportInputs& in);
// The behaviour factor the weak-storey check last proposed (kept in the
// arrangement table), so that a later report does not reduce it again.
struct WeakStoreyAdviceState {
    float LastProposal = 0;
};
extern WeakStoreyAdviceState WeakStoreyAdvice;
void ReportBasementShearWalls(ReportLines& out, const SeismicReportInputs& in);
// Summary mode: the irregularity advice; then under TDY97 and TDY2007 the
// rigid-basement search and its lines (after the wall-carried load check,
// whose wall shear sums it reads).
void ReportBasementRigidity(ReportLines& out, const SeismicReportInputs& in);
// The lines of the check for the search's result `b`.
void BasementRigidityLines(ReportLines& out, const SeismicReportInputs& in, const engineering::BasementSearch& b);
// The search's inputs of the loaded seismic tables and storey forces.
engineering::BasementSearchInputs BasementSearchInputsOf(const SeismicReportInputs& in);
// The design spectrum of the project at its ground-motion level.
engineering::SpectrumModel DesignSpectrumModel(const SeismicReportInputs& in);
// The design spectrum at a period: the project's spectrum file where the
// settings name one and it covers the period, else the formula of `m`.
double ReportDesignSpectrum(double period, engineering::SpectrumModel& m);
void ReportDisplacements(ReportLines& out, const SeismicReportInputs& in);
engineering::DriftLimits ReportDriftLimits(ReportLines& out, const SeismicReportInputs& in);
void ReportSeismicJoints(ReportLines& out, const SeismicReportInputs& in);
void ReportSecondOrder(ReportLines& out, const SeismicReportInputs& in);
// The torsional (A1) and adjacent-storey stiffness (B2) irregularity verdicts.
void ReportIrregularityVerdicts(ReportLines& out, const SeismicReportInputs& in);
// Summary mode only: advice lines for the summary file from the governing
// irregularity coefficients and the modal and code force totals.
void IrregularityAdvice(const SeismicReportInputs& in, double etaBi, double etaKi, double modalX, double modalY,
                        double codeX, double codeY);

// The storey of a basement whose walls are stiff in both directions: the
// first storey k (up to top - 2) with a wall area above five times that of
// storey k + 1 in `x`, and the same in `y`, the smaller of the two; 0 when
// either direction has none. Areas by storey (index 1..).
int StiffBasementStorey(const std::vector<double>& x, const std::vector<double>& y, int top);
// A summary line: left-trimmed, to the summary file in summary mode.
void SummaryLine(std::string_view text);
// A summary line as it stands (the advice notes), in summary mode.
void SummaryText(std::string_view text);
// The three summary lines that ask to check the seismic base level when the
// basement walls up to storey k (level in m) are stiff in both directions.
std::vector<std::string> StiffBasementWarning(int k, float level);

}  // namespace virmon
