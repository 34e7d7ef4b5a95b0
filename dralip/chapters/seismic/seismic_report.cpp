/*
 * Runs the seismic report from start to end: it takes a snapshot of the project into ReportValues,
 * resets ReportRun, then calls the sections in a fixed order. Sections that receive ReportRun by
 * plain reference can fill it for the later ones, which read it as const, so moving a section can
 * leave a later one with zeros. The zone coefficient, the code and the analysis type decide which
 * sections are left out and where the report ends. Other chapters are reached by name through the
 * chapter registry, where this chapter registers itself too.
 */
#include "dralip/chapters/seismic/seismic_report.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "dralip/chapters/general/analysis_options.h"
#include "dralip/chapters/seismic/basement_period.h"
#include "dralip/chapters/seismic/design_spectrum.h"
#include "dralip/chapters/seismic/non_structural.h"
#include "dralip/chapters/seismic/non_structural_dialog.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/storey_drift.h"
#include "dralip/chapters/seismic/storey_member_shears.h"
#include "dralip/chapters/seismic/structural_system_checks.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "engineering/seismic/cracked_displacement_factor.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/finite_element_results.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"

namespace dralip::seismic {

SeismicReportInputs ReportInputs;
// Outlives the run, so PrintSeismicReport clears it at the start; otherwise periods and sums of an
// earlier run would remain.
SeismicReportRun ReportRun;

namespace {
// The chapter index entry of the seismic report.
constexpr int SeismicReportChapter = 6;
}  // namespace

// Builds a fresh snapshot at each call from the model, the options, ChapterInputs and the result
// tables; later changes to those do not reach a snapshot already taken.
ReportValues ReportValuesOfProject() {
    using model::Model;
    using model::Options;
    ReportValues v;
    v.Code = Options.SeismicCodeIndex();
    v.DesignCode = Options.DesignCodeIndex();
    v.CodeVariant = static_cast<int>(Options.Value[SpectrumOptionsLine][1]);
    v.SpectrumKind = static_cast<int>(Options.Value[SpectrumOptionsLine][2]);
    v.EccentricityLimit = static_cast<float>(Options.Value[SpectrumOptionsLine][5]);
    v.A0 = Model.ZoneCoefficient;
    v.Ca = Model.ZoneCoefficientCa;
    v.ProjectI = Model.ImportanceFactor != 0 ? Model.ImportanceFactor : 1.0f;
    v.I = Model.EffectiveImportance > 0 ? Model.EffectiveImportance : v.ProjectI;
    v.Rx = Model.BehaviourFactorX;
    // A zero Y factor means that X holds for both directions.
    v.Ry = Model.BehaviourFactorY != 0 ? Model.BehaviourFactorY : Model.BehaviourFactorX;
    v.D = Model.Setting11_1;
    v.AnalysisMethod = Model.AnalysisMethod;
    v.AnalysisOrder = Model.AnalysisVariant;
    v.Nonlinear = Model.Nonlinear;
    v.Retrofit = AnalysisInputs.ExistingBuilding != 0 ? 1 : 0;
    v.FeaModel = model::FiniteElementResults();
    v.SpectrumCodeFlag = (v.Code == 6 || v.Code == 8 || v.Code == 9) ? 1 : 0;
    // Entered in percent: 5 becomes 0.05.
    v.Eccentricity = Model.Eccentricity / 100.0;
    v.ModalMinimumRatio = Model.ModalMinimumRatio;
    v.BaseLevelX = Model.SeismicLoadLevel;
    v.BaseLevelY = Model.Setting7_6;
    v.StoreyCount = Model.StoreyCount;
    v.TopStoreyForHeight = Model.Setting4_7;
    // StoreyLevel has 101 places; the last one, index 100, stays 0.
    for (int s = 0; s <= 99; ++s) v.StoreyLevel[static_cast<std::size_t>(s)] = Model.StoreyTable[s].Level;
    v.LiveLoadFactor = Model.LiveLoadFactor;
    v.ForceUnit = Options.ForceUnitFactor;
    if (!Options.ForceUnitText.empty()) v.ForceUnitText = Options.ForceUnitText;
    v.Level = Model.Setting11_6Tens;
    v.SoilClass = Model.Setting11_6Units;
    v.Latitude = Model.Setting11_7;
    v.Longitude = Model.Setting11_8;
    v.Ss = Model.Setting11_4;
    v.S1 = Model.Setting11_5;
    const model::GroundMotionSpectra levels = model::GroundMotionSpectraOf(Model);
    // Levels count from 1, so index 0 of both arrays stays 0.
    for (int k = 1; k <= 4; ++k) {
        v.Sds[k] = levels.Sds[k];
        v.Sd1[k] = levels.Sd1[k];
    }
    v.StructuralSystemClass = Model.Setting10_7;
    v.IsolatorStorey = ChapterInputs.IsolationStorey;
    v.IsolatorCount = ChapterInputs.IsolatorColumnCount;
    v.PushoverStepsX = model::SeismicResults.PushoverX.Count;
    v.PushoverStepsY = model::SeismicResults.PushoverY.Count;
    // Keeps the row count within the size of the diaphragm tables, whatever the results hold.
    v.Rows = std::clamp(model::SeismicResults.DiaphragmCount, 0, model::MaxDiaphragmRows);
    return v;
}

namespace {

// Clears the repeat lines so that the headings of this report's tables are not carried into what
// prints next.
void ClosingSteps() {
    for (long k = 1; k <= 4; ++k) Engine.TableRepeatLines[k].clear();
    WriteTextLine("");
    if (ReportInputs.WallEffectIndicator > 0) RunChapter("PrintWallEffectSeismicReport");
}

// The capacity runs of the existing-building assessment (their chapters
// print the balanced-capacity section).
void CapacityRuns(int mode) {
    RunChapter("ComputeMemberCapacities", mode);
    RunChapter("BuildingMomentCapacityPerformance", mode);
}

}  // namespace

void PrintSeismicReport() {
    const ReportValues v = ReportValuesOfProject();
    ReportRun = SeismicReportRun{};
    // The current page is used only while LineY is above 1 and at most 18, that is, near its top.
    // The start page is stored after this, so the index gets the page the report really begins on.
    if (Engine.LineY <= 1 || Engine.LineY > 18) PrintPageHeader(2);
    StoreStartPage(SeismicReportChapter);
    for (long k = 1; k <= 4; ++k) Engine.TableRepeatLines[k].clear();

    engineering::CrackedDisplacementInputs cracked;
    cracked.CrackedSectionOption = ReportInputs.CrackedSectionAnalysis;
    cracked.Retrofit = v.Retrofit;
    cracked.CrackedPDeltaOption = ReportInputs.CrackedPDeltaFlag;
    cracked.AnalysisOrder = v.AnalysisOrder;
    cracked.Nonlinear = v.Nonlinear;
    cracked.NewCodeFlag = v.SpectrumCodeFlag;
    // Set before the first section, since it is shared state and not part of the values passed
    // along.
    DisplacementFactor = engineering::CrackedDisplacementFactor(cracked);

    PrintSeismicHeading(v, ReportRun);
    PrintStoreyMassTable(v, ReportRun);
    PrintSeismicForceFormula(v);
    const ColumnSeismicLoads externalLoads = GatherColumnSeismicLoads(v);
    // Design code 5 prints the force sections even with a zero zone coefficient, but the report
    // still ends at the later A0 test, after wind and displacements.
    if (v.A0 != 0 || v.DesignCode == 5) {
        PrintStoreyForcesTable(v, ReportRun);
        PrintBaseShearChecks(v, ReportRun);
        PrintExternalLoadWarnings(v, externalLoads, model::BuildingClass.MasonryShare);
        // Applies only to codes 6, 8 and 9 with a base level above 0, and to neither retrofit nor
        // nonlinear projects.
        if (v.Retrofit + v.Nonlinear == 0 && v.BaseLevelX + v.BaseLevelY > 0.2f && v.SpectrumCodeFlag == 1) {
            BasementPeriodControl();
            // Room grows by 3 for each mode row: 12 modes need 61 units, otherwise a new page
            // starts.
            if (Engine.UsablePageHeight - (3.0 * ReportRun.PeriodModeCount + 25) >= Engine.LineY) Engine.LineY += 6;
            else PrintPageHeader(1);
            PrintBasementFactors(v, ReportRun);
        }
        PrintBlockList(v);
        // The product is 0 for a linear analysis, and also for a nonlinear one that lacks pushover
        // steps in either direction: 40 steps in X and 0 in Y still run the capacities, 40 and 35
        // do not.
        if (v.A0 > 0 && ReportInputs.ExistingMemberDataLoaded > 0 && v.Code > 0 && v.Retrofit == 1 &&
            v.Nonlinear * v.PushoverStepsX * v.PushoverStepsY == 0)
            CapacityRuns(2);
    }
    PrintWindForces(v);
    if (v.FeaModel == 0) PrintStoreyDisplacements(v);
    if (v.A0 == 0) return;
    PrintSeismicAmplitude(v);
    // Must come before the irregularity section, which gets the run as const and could not fill in
    // these base shears and the moment ratio itself.
    const StructuralSystemResults checks = StructuralSystemChecks(0);
    ReportRun.BaseShearX = checks.BaseShearX;
    ReportRun.BaseShearY = checks.BaseShearY;
    ReportRun.MdevOverMo = checks.MdevOverMo;
    StoreyMemberShearSums();
    if (!PrintIrregularityChecks(v, ReportRun)) return;
    ClosingSteps();
}

// Gives other files access to the two runs, which are local to this one.
void RunCapacityChapters(int mode) { CapacityRuns(mode); }

// The names are the keys RunChapter is called with, so renaming one here means changing its
// callers. The lambdas adapt each function to the registry's single double argument, and
// StructuralSystemChecks called this way drops its results, leaving ReportRun to the direct call
// above.
void RegisterSeismicReport() {
    RegisterChapterTitle(SeismicReportChapter, "DEPREM RAPORU", "SEISMIC REPORT");
    RegisterChapter("PrintSeismicReport", [](double) { PrintSeismicReport(); });
    RegisterChapter("PrintNonStructuralChapter", [](double) { PrintNonStructuralChapter(); });
    // The risky-building report (mode 1, under the TDY2007 rules) and the
    // nonlinear performance chapter (mode 2) run the checks by name.
    RegisterChapter("StructuralSystemChecks", [](double mode) { StructuralSystemChecks(static_cast<int>(mode)); });
    RegisterSeismicDialogs();
}

}  // namespace dralip::seismic
