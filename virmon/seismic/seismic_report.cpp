#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/performance_mode.h"

#include "virmon/seismic/behaviour_factor_window.h"

#include "virmon/seismic/basement_periods.h"
#include "virmon/seismic/coupled_walls.h"
#include "virmon/seismic/infill_wall_weights.h"
#include "virmon/seismic/modal_vectors.h"
#include "virmon/seismic/report_tables.h"
#include "virmon/seismic/storey_drift_table.h"
#include "virmon/seismic/torsional_radius_report.h"
#include "virmon/seismic/storey_seismic_forces.h"
#include "engineering/seismic/cracked_displacement_factor.h"
#include "engineering/seismic/seismic_classes.h"
#include "engineering/seismic/seismic_joint_factor.h"
#include "virmon/seismic/seismic_values.h"
#include "virmon/foundation/foundation_services.h"
#include "virmon/fea/fea_services.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/capacity/joint_moment_report.h"
#include "virmon/capacity/member_capacity_run.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/project/base_behaviour_factors.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/project/working_folder.h"
#include "model/settings/named_settings.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/results/finite_element_results.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/results/tp_period_file.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

using namespace model;

namespace virmon {

SeismicReportRun ReportRun;

std::string ReportPeriodFilePath(const SeismicReportInputs& in) {
    return model::PeriodFilePath(in.BasePath, model::FiniteElementResults() == 1);
}

// The values the spectrum section may change (the spectrum type in the
// options; the corner periods, Ca and R the code table keeps in the model):
// the report takes them at its start and again after that section.
void TakeSpectrumState(SeismicReportInputs& in) {
    in.SpectrumType = static_cast<float>(Options.Value[7][2]);
    in.TA = Model.SpectrumPeriodA;
    in.TB = static_cast<float>(Model.SpectrumPeriodB);
    in.Ca = Model.ZoneCoefficientCa;
    in.Rx = Model.BehaviourFactorX;
    in.Ry = Model.BehaviourFactorY != 0 ? Model.BehaviourFactorY : Model.BehaviourFactorX;
    in.Ductility = Model.BehaviourFactorX;
}

SeismicReportInputs SeismicReportInputsOfProject() {
    SeismicReportInputs in;
    in.SeismicCode = Options.SeismicCodeIndex();
    in.BucklingFileNumber = model::BucklingFileNo;  // ".PDE", open when it exists
    in.SeismicCodeValue = static_cast<float>(in.SeismicCode);
    in.DesignCode = Options.DesignCodeIndex();
    in.NewCodeFlag = (in.SeismicCode == 6 || in.SeismicCode == 8 || in.SeismicCode == 9) ? 1 : 0;
    in.FiniteElementMode = model::FiniteElementResults();
    in.AnalysisKind = Model.AnalysisMethod;
    in.Nonlinear = Model.Nonlinear;
    in.OutsidePerformance = model::OutsidePerformanceAnalysis(Model);
    in.VerticalSeismicOption = Model.Setting10_9;
    in.ExistingBuilding = RetrofitProject(Model);
    in.RiskyBuildingCheck = RiskyBuildingAssessment(Model);
    in.RetrofitMarker = RiskyBuildingRules(Model);
    in.A = Model.ZoneCoefficient;
    // The factor the spectrum takes and the report shows (1.0 for the
    // strengthening design of an existing building), and the project's, from
    // which the use class comes.
    in.I = engineering::SpectrumImportanceFactor(Model);
    in.UseImportance = Model.ImportanceFactor;
    in.D = Model.Setting11_1;
    in.Level = Model.Setting11_6Tens;
    in.SoilClass = Model.Setting11_6Units;
    in.Latitude = Model.Setting11_7;
    in.Longitude = Model.Setting11_8;
    in.Ss = Model.Setting11_4;
    in.S1 = Model.Setting11_5;
    const GroundMotionSpectra levels = GroundMotionSpectraOf(Model);
    for (int k = 1; k <= 4; ++k) {
        in.Sds[k] = levels.Sds[k];
        in.Sd1[k] = levels.Sd1[k];
    }
    in.Ko = Model.Setting8_1;
    in.Kw = Model.Setting8_2;
    in.ModalMinimumRatio = Model.ModalMinimumRatio;
    in.Eccentricity = Model.Eccentricity / 100.0;
    in.SpectrumOption = static_cast<float>(Options.Value[7][1]);
    in.MemberBehaviourSwitch = Options.MemberBehaviourMode();
    in.SpectrumScale = Model.Setting2_7;
    in.SpectrumFileName = Model.SpectrumFileName;
    TakeSpectrumState(in);
    in.StructuralSystem = Model.Setting10_7;
    in.StructuralSystemSubtype = model::NamedSettingWhole("StructuralSystemSubtype");
    in.BasementModalMinimumRatio = model::NamedSettingValue("BasementModalMinimumRatio");
    in.RigidBaseX = Model.SeismicLoadLevel;
    in.RigidBaseY = Model.Setting7_6;
    in.StoreyCount = Model.StoreyCount;
    in.TopStoreyLimit = Model.Setting4_7;
    for (int s = 0; s <= 99; ++s) in.StoreyLevel[s] = Model.StoreyTable[s].Level;
    in.LiveLoadFactor = Model.LiveLoadFactor;
    in.ForceUnit = Options.ForceUnitFactor;
    if (!Options.ForceUnitText.empty()) in.ForceUnitText = Options.ForceUnitText;
    in.MomentUnit = common::NumberText.MomentUnitFactor;
    if (in.ForceUnit != 1) in.StiffnessUnitText = "(kN/m)";
    in.ColumnDivisor = Model.ColumnDivisor > 0 ? Model.ColumnDivisor : 100;
    if (!Options.MomentUnitText.empty()) in.MomentUnitText = Options.MomentUnitText;
    in.StressUnit = Options.StressUnitFactor;
    if (!Options.StressUnitText.empty()) in.StressUnitText = Options.StressUnitText;
    in.HighDuctility = Model.HighDuctility;
    in.BaseRx = model::BaseBehaviourFactorX(Model);
    in.MasonryShare = BuildingClass.MasonryShare;
    in.BaseRy = model::BaseBehaviourFactorY(Model);
    in.A4Marker = BuildingClass.SkewFlag;
    in.PerformanceMode = PerformanceModeOf(Model);
    // The building's classes of the member preparation pass and the start-up.
    in.FloorSystemFlags = static_cast<int32_t>(BuildingClass.SystemBits);
    in.SystemDirectionFlags = BuildingClass.WallDirections;
    in.MasonryKind = BuildingClass.MasonryClass;
    in.SystemVariantFlag = StructuralSystem.TwoStageSeismicFlag > 0.25 ? 1 : 0;
    in.BasementRbEquivalent = static_cast<float>(Options.Option29_9Rest);
    in.BasementRbModal = static_cast<float>(Options.Option29_10Rest);
    in.BasementRbModalSwitch = Options.Option29_10Thousands;
    const SeismicValueState& v = SeismicValues;
    in.IsolatorCount = v.IsolatorCount;
    in.IsolatorStorey = v.IsolatorStorey;
    in.JointFactor = v.JointFactor;
    in.RequiredMassRatio = v.RequiredMassRatio;
    in.TL = v.TL;
    in.StandardEccentricity = v.StandardEccentricity;
    in.PeriodRule = v.PeriodRule;
    in.PeriodCt = v.PeriodCt;
    in.PeriodExponent = v.PeriodExponent;
    in.Hmax = v.Hmax;
    in.SquaredHeight = v.SquaredHeight;
    in.HigherDriftLimit = v.HigherDriftLimit;
    in.WallMomentBeamsOmitted = v.WallMomentBeamsOmitted;
    in.SingleBaseOption = v.SingleBaseOption;
    in.BlockMode = static_cast<float>(model::BlockModeOfRows());
    in.FiniteElementBlocks = v.FiniteElementBlocks;
    in.ConfinedMasonry = v.ConfinedMasonry;
    in.OrthogonalOptions = static_cast<int32_t>(Options.Value[25][7]);
    in.ConcreteClass = Model.BeamColumnConcreteClass;
    in.BasePath = Paths.ProjectBasePath;
    in.ProgramFolder = Paths.ProgramFolder;
    in.DataFolder = Paths.DataFolder;
    // The building height class (BYS) of the whole building, as its
    // performance targets classify it.
    const int top = in.TopStoreyLimit >= 1 && in.TopStoreyLimit < in.StoreyCount ? in.TopStoreyLimit : in.StoreyCount;
    const double hn = in.StoreyLevel[std::clamp(top, 0, 100)] - in.RigidBaseX;
    const engineering::SeismicClasses classes = engineering::ClassifyBuilding(in.Sds[2], in.UseImportance, hn);
    in.HeightClass = classes.Height;
    in.AlphaN = classes.TallBuilding;
    return in;
}

std::string PlainReportSymbols(std::string_view text) {
    std::string t;
    for (char ch : text) {
        switch (ch) {
            case 'à': t += "C"; break;
            case 'é': t += "d"; break;
            case 'Ë': t += "<="; break;
            case 'È': t += "=>"; break;
            case 'ò': t += " Ok"; break;
            case 'ñ': t += "  !"; break;
            case 'ã': t += "ii"; break;
            default: t += ch;
        }
    }
    return rt::LTrim(t);
}

void SummaryText(std::string_view text) {
    if (ReportRun.SummaryMode == 1 && rt::Files.IsOpen(SummaryFileNumber)) rt::Print(SummaryFileNumber, text);
}

void SummaryLine(std::string_view text) { SummaryText(rt::LTrim(text)); }

namespace {

// In summary mode: storeys without weight in any of their rows. A storey
// whose rows all lack weight makes the report stop.
int StoreysWithoutData(const SeismicReportInputs& in) {
    const SeismicResultsState& s = SeismicResults;
    int missing = 0;
    for (int storey = 1; storey <= in.StoreyCount; ++storey) {
        bool data = false;
        for (int d = 1; d <= s.DiaphragmCount && !data; ++d) {
            if (s.DiaphragmStorey[d] != storey) continue;
            if (std::fabs(s.WeightQ[d]) + std::fabs(s.WeightG[d]) > 0) data = true;
            if (d == 1 && in.IsolatorCount >= 1) data = true;
        }
        if (!data) ++missing;
    }
    return missing;
}

void TitleBox(ReportLines& out) {
    out.AddItem(std::string(20, ' ') + "Ú" + std::string(54, 'Ä') + "¿", 1);
    out.AddItem(common::LangText("                    ¡                    DEPREM RAPORU                     ¡",
                                 "                    ¡                   SEISMIC REPORT                     ¡"),
                1);
    out.AddItem(std::string(20, ' ') + "À" + std::string(54, 'Ä') + "Ù", 1);
    out.AddItem("");
}

}  // namespace

void WriteSeismicReport(ReportLines& out, const SeismicReportInputs& given, int summaryMode) {
    // A copy of its own: the spectrum section may change the spectrum type.
    SeismicReportInputs in = given;
    ReportRun = SeismicReportRun{};
    SeismicReportRun& r = ReportRun;
    r.SummaryMode = summaryMode;
    out.SetCaption(common::LangText("DEPREM RAPORU", "SEISMIC REPORT"));
    out.Clear();
    if (summaryMode == 1) {
        r.PassMark = " Ok";
        r.FailMark = "  !";
        if (in.Nonlinear != 0 && SeismicResults.NonlinearResult == 0 && in.OutsidePerformance == 0)
            SummaryLine(common::LangText("Nonlineer analiz yapılamamıştır, Daha az deprem yükü ile deneyin.",
                                         "Nonlinear analysis not computed, try with less seismic force."));
        const int missing = StoreysWithoutData(in);
        if (missing >= 1 && in.FiniteElementMode * in.FiniteElementBlocks == 0) {
            // The count keeps its leading blank: this line is not trimmed.
            if (rt::Files.IsOpen(SummaryFileNumber))
                rt::Print(SummaryFileNumber,
                          rt::Str(missing) + common::LangText(" Kat bilgisi verilmemiş, yapı kat sayısını kontrol edin.",
                                                              " story data not found, checking building story number."));
            rt::Close(SummaryFileNumber);
            r.Stopped = true;
            return;
        }
    }
    ReadSeismicResults();
    // The analysis and its program name the second panel of the status bar
    // after every reading.
    if (ZovMain* w = MainWindow(); w != nullptr && !SeismicResults.AnalysisStatusText.empty())
        w->StatusBar1.Panels(2).SetText(SeismicResults.AnalysisStatusText);
    // The reader has just reset the storey force tables; in the
    // finite-element analysis the block seismic loads fill them (and the
    // block periods) before any section reads them.
    if (in.FiniteElementMode == 1) ReportBlockSeismicLoads();
    engineering::CrackedDisplacementInputs cracked;
    cracked.CrackedSectionOption = model::CrackedSectionAnalysis(Model);
    cracked.Retrofit = in.ExistingBuilding;
    cracked.CrackedPDeltaOption = Model.Setting9_8 != 0 ? 1 : 0;
    cracked.AnalysisOrder = Model.AnalysisVariant;
    cracked.Nonlinear = in.Nonlinear;
    cracked.NewCodeFlag = in.NewCodeFlag;
    r.DisplacementFactor = engineering::CrackedDisplacementFactor(cracked);

    TitleBox(out);
    ReportHeader(out, in);
    const bool headerRows = !(in.FiniteElementMode == 1 && in.FiniteElementBlocks == 1);
    const bool skipToLoads = headerRows && in.SeismicCode == 0 && (in.SpectrumType > 1 || in.AnalysisKind == 0);
    if (!skipToLoads) {
        ReportSpectrum(out, in);
        // The section may have set the spectrum type to 2 and kept the code
        // table's defaults in the model; the later ones take them as they
        // now stand.
        TakeSpectrumState(in);
        SeismicIsolatorTable(out, in, IsolatedColumnsOfModel());
        ReportModes(out, in);
        if (in.PeriodRule >= 10 && in.SeismicCode != 0 && ReportRun.PeriodFileRead) ReportFirstPeriod(out, in);
        out.AddItem("");
        if (in.AnalysisKind != 0 && SeismicResults.HasModalFile != 1) ModalVectorsReport(out, in);
        if (in.AnalysisKind != 0 && in.FiniteElementMode == 0) TorsionalInertiaTable(out, in);
    }
    if (in.A != 0 || in.DesignCode == 5) {
        ReportStoreyMasses(out, in);
        ReportStoreyForces(out, in);
        ReportBaseShear(out, in);
        ReportLoadBlockNotes(out, in);
    }
    WindForceTable(out, in);
    if (in.FiniteElementMode == 0) ReportDisplacements(out, in);
    // The storey force tables; their base shears decide whether the checks follow.
    StoreySeismicForces(out, in, ReportRun.StoreyForces, 0);
    if (in.SeismicCode == 0) {
        // TDY75 closes with the capacity run and its joint moment check, on
        // the existing bars when the project has them.
        const std::int32_t capacity = Model.AnalysisVariantFlag != 0 ? 1 : 0;
        WriteCapacityFiles(capacity);
        ReportJointMomentCapacity(capacity, 0);
        out.Finish();
        return;
    }
    const StoreyForceResults& forces = ReportRun.StoreyForces;
    if (in.RetrofitMarker == 0 && forces.BaseShearX + forces.BaseShearY == 0) {
        out.Finish();
        return;
    }
    // The coupled-wall check and the infill wall weight rule.
    if (in.RetrofitMarker == 0) {
        CoupledWallBaseMomentCheck(out, in);
        InfillWallWeightRule(out, in);
    }
    const DriftTableSource driftSource = DriftSourceOfStoreyForces();
    if (in.SeismicCode == 2) {
        // The second-order table takes the drifts at the first plan edge,
        // which the drift table works out: computed first, written below.
        StoreyDriftReport(out, in, driftSource, engineering::DriftLimits{}, 1);
        TorsionalRadiusReport(out, in);
    }
    const engineering::DriftLimits limits = ReportDriftLimits(out, in);
    StoreyDriftReport(out, in, driftSource, limits, 0);
    if (in.ExistingBuilding != 1 && (in.SeismicCode == 2 || in.SeismicCode == 4)) {
        out.Finish();
        return;
    }
    // The verdicts need the governing values of the storey drift table.
    if (ReportRun.DriftTableWritten && in.ExistingBuilding != 1) {
        ReportIrregularityVerdicts(out, in);
        ReportSecondOrder(out, in);
    }
    ReportClosingChecks(out, in);
    out.Finish();
}

}  // namespace virmon
