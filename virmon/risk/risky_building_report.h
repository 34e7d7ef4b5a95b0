#pragma once
// The risky-building report: the check of an existing building under the
// risky-building detection rules of 2013 (seismic codes below 6) or 2019,
// written into the main window's report list. One run rebuilds the whole
// report; its sections pass their values on through RiskyReport, and what
// outlives a run is in RiskyResults (the building result, the multipliers
// CeX and CeY, the storey risk table and the run flag).
//
// Tests reset the state with `RiskyReport = RiskyReportState{}` and
// `RiskyResults = RiskyResultState{}`.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engineering/risk/risk_limits.h"
#include "platform/rt/table.h"

namespace virmon {

class ReportLines;
class ZovMain;

inline constexpr int RiskStoreyRows = 100;  // storeys 0 to 99

// The project values the report reads, gathered once per run.
struct RiskyReportInputs {
    std::int32_t SeismicCode = 0;
    std::int32_t BuildingTypeClass = 0;  // bit value 1 mixed, 2 masonry
    std::int32_t StoreyCount = 0;
    std::int32_t RoofStorey = 0;         // the storey of the building height; 0 the top storey
    rt::Table<float, 0, 100> StoreyLevel;
    double BasementStoreysX = 0, BasementStoreysY = 0;
    float Rx = 1, Ry = 1;
    std::int32_t ModalAnalysis = 0;      // 1 modal, else equivalent seismic load
    float DataLevelFactor = 1;
    float LiveLoadFactor = 0;            // n of N = Ng + n Nq
    std::int32_t HookConditionMet = 0;   // 1: 135 degree stirrup hooks at both ends
    std::int32_t WallEffectOption = 0;   // 1: the wall effect control is on
    std::int32_t FiniteElementAnalysis = 0;
    std::int32_t WallsSolvedAsShells = 0;
    std::int32_t ExistingBuilding = 0;
    std::int32_t RiskyRules = 0;
    std::int32_t CriticalStoreyChoice = 0;  // 0 automatic
    float StressUnit = 1;
    std::string StressUnitText;
    float ForceUnit = 1;
    float MomentUnit = 1;
    std::string ForceUnitText;
    std::string BasePath;
    std::int32_t ScreenWidth = 1920;
};

RiskyReportInputs RiskyReportInputsOfProject();

struct RiskyReportState {
    std::int32_t RiskRuleYear = 2013;
    std::int32_t CriticalStorey = 1;
    std::int32_t StoreysAboveBasementX = 0, StoreysAboveBasementY = 0;
    float EtaX = 1, EtaY = 1;
    double WallParticipationX = 0, WallParticipationY = 0;
    // Per storey: plan area, the sums of Akn in X and in Y, the deducted
    // (cantilever) area, m2.
    std::vector<std::array<double, 4>> StoreyAreaTable = std::vector<std::array<double, 4>>(RiskStoreyRows);
    std::vector<std::int32_t> StoreyHasWalls = std::vector<std::int32_t>(RiskStoreyRows);
    // Per storey the largest drift ratio in X and in Y.
    std::vector<std::array<double, 2>> StoreyDriftRatio = std::vector<std::array<double, 2>>(RiskStoreyRows);
    // Per storey: members counted, the sum of N 1000 / Ac (the average after
    // the storey shear check), the sum of fcm, the storey shears Vx and Vy.
    std::vector<std::array<double, 5>> StoreyStressTable = std::vector<std::array<double, 5>>(RiskStoreyRows);
    float CtLimit = 0;
    float CriticalCt = 0;
    float LargestDrift = 0;
    std::int32_t LargestDriftStorey = 1;
    float LargestDriftCt = 0;
    double WallEffectFactorX = 1, WallEffectFactorY = 1;
    // The pass.
    std::int32_t RiskCheckPass = 0;
    std::int32_t CheckedStorey = 0;
    std::int32_t MembersOverMomentLimit = 0, MembersOverDriftLimit = 0;
    std::array<float, 5> ShearSumAll{}, ShearSumOverLimit{}, ShearSumOverDrift{};  // combinations 1..4
    std::int32_t ColumnsWithoutRebar = 0;
    // True once the member checks of the pass have judged its members; a
    // pass whose checks could not run states no verdict.
    bool MembersChecked = false;
    // Passes that stated no verdict; their storeys count as not risky in the
    // building's result.
    std::int32_t PassesWithoutVerdict = 0;
    std::int32_t StoreyRisky = 0;
    std::int32_t PassBits = 0;
    std::vector<std::int32_t> StoreyRiskFlags = std::vector<std::int32_t>(RiskStoreyRows);
    bool PerStoreyEnded = false;  // the 2013 conclusion ended the passes early
};

struct RiskyResultState {
    // 0 not determined, 1 not risky, 2 risky.
    std::int32_t BuildingRiskResult = 0;
    float CeX = 0, CeY = 0;
    rt::Table<rt::Table<float, 0, 99>, 0, 8> StoreyRiskTable;
    std::int32_t Runs = 0;
};

extern RiskyReportState RiskyReport;
extern RiskyResultState RiskyResults;

// The report into the main window's report list (the three callers: the
// start-up, the critical-storey box and the report window).
void ReportRiskyBuilding();

// The report into any list of lines. `window` (may be null) takes the
// storey box, the plan pictures and the printer-editor button.
void WriteRiskyBuildingReport(ReportLines& out, const RiskyReportInputs& in, ZovMain* window);

// ---- The sections (one file each) ----

// Building data and settings block, ".DRP", ".MASS", the storey forces
// under the 2019 rules, eta and the critical storey.
void WriteRiskBuildingData(ReportLines& out, const RiskyReportInputs& in, ZovMain* window);
// The shear-wall participation ratios of the last ".DRP" line that holds both.
bool ReadParticipationFromSummary(const std::string& path, double& x, double& y);

// Storey shear ratio limit Ct from the average axial stress over fcm.
float StoreyShearRatioLimit(double ratio);
void WriteStoreyShearCheck(ReportLines& out, const RiskyReportInputs& in);
void ComputeWallEffectFactors(const RiskyReportInputs& in);
void WriteWallEffectCheck(ReportLines& out, const RiskyReportInputs& in);
void WriteMultiplierLines(ReportLines& out);
void WriteStoreyRiskStatus(ReportLines& out, const RiskyReportInputs& in);
void WriteStoreyShearLimitTable(ReportLines& out);

// The results and conclusion of one pass.
void WritePassResults(ReportLines& out, const RiskyReportInputs& in);

// The column and panel axial stress table of a storey.
void WriteAxialStressTable(ReportLines& out, const RiskyReportInputs& in, std::int32_t storey);

// The infill-wall inventory of the critical storey and Akn of every storey;
// the width of the list (pixels, 0 unknown) and its font size place the
// explanatory figure.
void WriteInfillWallInventory(ReportLines& out, const RiskyReportInputs& in, double listWidth, float fontSize);
// "A  (3y)" ... the 8-character axis cell of the wall table.
std::string RiskAxisLabel(std::int32_t axisId);

// The storey values: drift ratios, axial stress sums, storey shears and the
// deducted cantilever areas.
void ComputeRiskStoreyValues(const RiskyReportInputs& in);
float FreeEdgeSlabArea(std::int32_t storey);

// The plan pictures beside the project ("<base>_RiskKat<n>.SGL").
std::string RiskPicturePath(const std::string& basePath, std::int32_t storey);
void CriticalStoreyWallPicture(ReportLines& out, const RiskyReportInputs& in, ZovMain* window);
void StoreyLayoutPicture(ReportLines& out, const RiskyReportInputs& in, ZovMain* window, std::int32_t storey);

// The fixed column classification table and the limit tables of the
// classes A, B and C (2013 rules).
void WriteColumnClassTable(ReportLines& out);
void WriteColumnLimitTables(ReportLines& out);

// Column and wall-like column classes and limits.
using RiskLimits = engineering::risk::RiskLimits;
std::int32_t DuctileDetailingFlag(double spacing, double endSpacing, double bx, double by, double cover,
                                  double ashX, double ashY, double fcm, double fywm, std::int32_t hookOption);
std::int32_t ColumnRiskClass(double veOverVr, std::int32_t ductile);
std::int32_t WallLikeRiskClass(double hwOverLw, double veOverVr);
RiskLimits ColumnRiskLimits(std::int32_t riskClass, double axialRatio, double confinementRatio);
void WallLimitsLowAxial(double tau, std::int32_t flag, double& momentLimit, double& driftLimit);
void WallLimitsHighAxial(double tau, std::int32_t flag, double& momentLimit, double& driftLimit);
RiskLimits WallLikeRiskLimits(std::int32_t riskClass, double axialRatio, double tau, std::int32_t boundaryZone);
// A wall panel's plan sizes (cm) from its thickness (cm), its axis length
// and the lengths added at its ends (m): across a first-family axis (ids up
// to 2000) it runs along Y (orientation 2), else along X (1).
void PanelPlanSize(std::int32_t axisId, double thickness, double axisLength, double e1, double e2, double& bx, double& by,
                   std::int32_t& orientation);
// The earthquake factor of a wall panel's shear demand: Ce, at most R / 2
// (compared in single precision).
double WallShearFactor(float ce, double r);
// The height (m) of a wall panel's end column for a wall without its own
// height: its top level less its bottom level, 1.0 below 0.2 m and for a
// missing column.
double PanelEndColumnHeight(std::int32_t column);

}  // namespace virmon
