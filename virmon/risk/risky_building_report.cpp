/*
 * Runs the risky-building check from start to end: it gathers the project values, prepares the
 * capacity records and member index, then calls the report's sections in a fixed order. The
 * sections return almost nothing; they hand values on through RiskyReport, so the order of the
 * calls is part of the logic. The building data come first because they settle the critical
 * storey, then the storey values and shear check, then the member checks storey by storey, and the
 * closing tables last. Under the 2013 rules at most two storeys are checked, under the 2019 rules
 * each storey from 1 up to the storey count.
 */
#include "virmon/risk/risky_building_report.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "platform/gui/application.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_view.h"
#include "virmon/capacity/column_capacity_records.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/risk/column_plastic_shear.h"
#include "virmon/risk/risky_building_checks.h"
#include "virmon/risk/risky_building_members.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/startup/startup_state.h"

namespace virmon {

RiskyReportState RiskyReport;
RiskyResultState RiskyResults;

RiskyReportInputs RiskyReportInputsOfProject() {
    using model::Model;
    RiskyReportInputs in;
    in.SeismicCode = model::Options.SeismicCodeIndex();
    in.BuildingTypeClass = model::BuildingClass.MasonryClass;
    // Held to 99 so that the storey number stays within the per-storey tables, which have rows 0
    // to 99.
    in.StoreyCount = std::clamp<std::int32_t>(Model.StoreyCount, 0, 99);
    in.RoofStorey = Model.Setting4_7;
    for (int s = 0; s <= 99; ++s) in.StoreyLevel[s] = Model.StoreyTable[s].Level;
    in.BasementStoreysX = model::BuildingClass.BasementStoreysX;
    in.BasementStoreysY = model::BuildingClass.BasementStoreysY;
    // A factor of 0 counts as not given: X then becomes 1, and Y takes the X value already
    // settled. With 0 and 0 both are 1; with 4 and 0 both are 4. Rx must therefore be set before
    // Ry.
    in.Rx = Model.BehaviourFactorX != 0 ? Model.BehaviourFactorX : 1.0f;
    in.Ry = Model.BehaviourFactorY != 0 ? Model.BehaviourFactorY : in.Rx;
    in.ModalAnalysis = Model.AnalysisMethod == 1 ? 1 : 0;
    in.DataLevelFactor = model::KnowledgeLevelFactor(Model);
    in.LiveLoadFactor = Model.LiveLoadFactor;
    in.HookConditionMet = model::StirrupHooks135BothEnds(Model);
    in.WallEffectOption = model::CriticalStoreyWallEffect(Model);
    in.FiniteElementAnalysis = model::FiniteElementAnalysis(Model);
    in.WallsSolvedAsShells = model::ShearWallsSolvedAsShells(Model);
    in.ExistingBuilding = model::RetrofitProject(Model);
    in.RiskyRules = model::RiskyBuildingRules(Model);
    in.CriticalStoreyChoice = Model.Setting7_4;
    in.StressUnit = model::Options.StressUnitFactor;
    in.StressUnitText = model::Options.StressUnitText.empty() ? "(kg/cm²)" : model::Options.StressUnitText;
    in.ForceUnit = model::Options.ForceUnitFactor;
    in.MomentUnit = common::NumberText.MomentUnitFactor;
    in.ForceUnitText = model::Options.ForceUnitText.empty() ? " (t)" : model::Options.ForceUnitText;
    in.BasePath = model::Paths.ProjectBasePath;
    in.ScreenWidth = gui::Application::ScreenWidthPx();
    return in;
}

namespace {

// True when the storey's count in row 1 is zero and its count in row 2 is not: 0 and 12 give true,
// 4 and 12 give false. A storey number outside 1 to 100 gives false before the table is read.
bool MasonryOnlyStorey(std::int32_t s) {
    return s >= 1 && s <= 100 && model::BuildingClass.StoreyMemberCounts[1][s] == 0 &&
           model::BuildingClass.StoreyMemberCounts[2][s] > 0;
}
// Counts both rows together, so a storey with 0 and 12 passes here too. RunPass therefore has to
// ask MasonryOnlyStorey first.
bool StoreyHasMembers(std::int32_t s) {
    return s >= 1 && s <= 100 &&
           model::BuildingClass.StoreyMemberCounts[1][s] + model::BuildingClass.StoreyMemberCounts[2][s] > 0;
}

// The member capacity work tables of the capacity run, empty, one entry per
// column, beam and wall; then the ".CAP" records of the report's call.
void PrepareCapacityTables() {
    PrepareColumnCapacityRecords();
    // The report judges the members with their bars as found: the
    // shortfalls of the column, shear-wall and beam reinforcement are left
    // out of its capacity records. The column and wall shares are read from
    // the project member by member; the beam share is the one the capacity
    // inputs took from the project above, so it is set aside there.
    model::ProjectModel& m = model::Model;
    // A reference, not a copy: setting it to 0 changes the value held in CapacityRun itself, which
    // is why the old value is kept in beamsTaken and put back after the records are written.
    double& beamLoss = CapacityRun.In.BeamRebarLossPercent;
    const float columns = m.Setting6_6, walls = m.Setting12_7;
    const double beamsTaken = beamLoss;
    m.Setting6_6 = m.Setting12_7 = 0;
    beamLoss = 0;
    WriteColumnCapacityRecords(2);
    m.Setting6_6 = columns;
    m.Setting12_7 = walls;
    beamLoss = beamsTaken;
}

// Checks one storey. The caller sets RiskCheckPass and CheckedStorey beforehand, as the sections
// called here read the state and not a parameter.
void RunPass(ReportLines& out, const RiskyReportInputs& in, ZovMain* window) {
    RiskyReportState& r = RiskyReport;
    const std::int32_t t = r.CheckedStorey;
    // The counts and shear sums belong to a single pass; without this the second storey would
    // start with the totals of the first.
    r.MembersOverMomentLimit = r.MembersOverDriftLimit = 0;
    r.ShearSumAll = {};
    r.ShearSumOverLimit = {};
    r.ShearSumOverDrift = {};
    r.MembersChecked = false;
    if (r.RiskRuleYear == 2019) {
        // Under the 2019 rules each storey gets its own verdict. Under the 2013 rules the value is
        // cleared once before the loop and carries over from the first pass to the second.
        r.StoreyRisky = 0;
        StoreyLayoutPicture(out, in, window, t);
    }
    // A masonry storey leaves here, before the column and wall checks and before WritePassResults.
    // Under the 2019 rules its masonry text is written once after all storeys instead.
    if (MasonryOnlyStorey(t)) {
        if (r.RiskRuleYear == 2013) WriteMasonryPerformance(out);
        return;
    }
    if (StoreyHasMembers(t)) {
        CheckColumnRiskLimits(out, in);
        CheckShearWallRiskLimits(out, in);
    } else {
        r.MembersChecked = true;  // nothing to judge: both counts are 0
    }
    WritePassResults(out, in);
}

}  // namespace

void WriteRiskyBuildingReport(ReportLines& out, const RiskyReportInputs& in, ZovMain* window) {
    // Assigned in place, so no value of the previous run reaches this one. RiskyResults is not
    // reset as a whole: its run count goes on, and only the storey risk table is emptied here.
    RiskyReport = RiskyReportState{};
    RiskyReportState& r = RiskyReport;
    RiskyResultState& g = RiskyResults;
    ++g.Runs;
    // Code 5 gives the 2013 rules, code 6 the 2019 rules.
    r.RiskRuleYear = in.SeismicCode >= 6 ? 2019 : 2013;
    r.LargestDriftStorey = 0;  // none until the storey shear check finds one
    // The capacity routine takes the risky-building check's axial forces from
    // here until the per-storey part ends.
    ColumnCapacities.RiskyBuildingRun = 2;
    g.StoreyRiskTable = {};
    PrepareCapacityTables();
    IndexRiskMembers();
    // Ties the switch to the scope: the destructor turns it off again at the end of the function,
    // also when a section throws.
    struct KeptCapacitiesOfRun {
        KeptCapacitiesOfRun() { KeepBalancedCapacities(true); }
        ~KeptCapacitiesOfRun() { KeepBalancedCapacities(false); }
    } kept;

    out.Clear();
    // The trailing space serves the Turkish caption, where the year stands first; in the English
    // one it ends the text.
    const std::string year = r.RiskRuleYear == 2019 ? "2019 " : "2013 ";
    out.SetCaption(common::LangText(year + "RİSKLİ BİNALARIN TESBİTİ YÖNETMELİĞİNE GÖRE YAPININ KONTROLU",
                                    "BUILDING CHECK ACCORDING TO RISKY BUILDING DETECTION GUIDE " + year));
    if (window != nullptr) {
        window->ZovList1.Move(window->SCR.Left() + 2, window->SCR.Top(), window->SCR.Width(), window->SCR.Height() - 2);
        window->ZovList1.SetFontSize(in.ScreenWidth < 1000 ? 8 : 11);
        window->ZovList1.SetVisible(true);
        window->Command[5].SetEnabled(true);
    }

    WriteRiskBuildingData(out, in, window);

    // Read only now, since WriteRiskBuildingData determines the critical storey; before that call
    // it holds just the default 1.
    const std::int32_t c = r.CriticalStorey;
    const bool masonryCritical = r.RiskRuleYear == 2013 && MasonryOnlyStorey(c);
    if (!masonryCritical) {
        // The font size follows the same 1000 pixel limit as the list's own above, because the
        // section places its figure by it. Change both together. Without a window the width is 0,
        // meaning unknown.
        WriteInfillWallInventory(out, in, window != nullptr ? window->SCR.Width() : 0, in.ScreenWidth < 1000 ? 8.0f : 11.0f);
        CriticalStoreyWallPicture(out, in, window);
        // Fills the drift ratios, stress sums and storey shears that the shear check below works
        // on, so it has to run first.
        ComputeRiskStoreyValues(in);
        ComputeWallEffectFactors(in);
        WriteStoreyShearCheck(out, in);
        WriteWallEffectCheck(out, in);
        WriteMultiplierLines(out);
    }

    r.StoreyRisky = 0;
    if (r.RiskRuleYear == 2013) {
        // PerStoreyEnded is tested before each pass, so a conclusion reached in the first pass
        // drops the second.
        for (std::int32_t pass = 1; pass <= 2 && !r.PerStoreyEnded; ++pass) {
            r.RiskCheckPass = pass;
            if (pass == 2 && r.LargestDriftStorey == 0) {
                // The critical storey holds only masonry: no storey drift was
                // compared, so there is no storey for the second pass.
                out.AddItem(common::LangText("En büyük kat ötelemesi belirlenmediğinden, bu katın kontrolu yapılmamıştır.",
                                             "Largest storey drift was not determined; its storey check is not made."));
                out.AddItem("");
                break;
            }
            // With critical storey 1 and the largest drift at storey 3, the first pass checks
            // storey 1 and the second storey 3.
            r.CheckedStorey = pass == 1 ? c : r.LargestDriftStorey;
            RunPass(out, in, window);
        }
    } else {
        // A storey count of 0 makes no pass at all.
        for (std::int32_t s = 1; s <= in.StoreyCount; ++s) {
            r.RiskCheckPass = s;
            r.CheckedStorey = s;
            RunPass(out, in, window);
        }
    }
    ColumnCapacities.RiskyBuildingRun = 0;

    if (r.RiskRuleYear == 2019) {
        // Class 0 gets only the storey status, class 2 both parts, and classes 1 and 3 only the
        // masonry part, because their lowest bit is set.
        if (in.BuildingTypeClass != 0) WriteMasonryPerformance(out);
        if ((in.BuildingTypeClass & 1) == 0) WriteStoreyRiskStatus(out, in);
    } else {
        out.AddItem("");
        out.AddItem("");
        WriteColumnClassTable(out);
        WriteWallClassTables(out, 1);
        WriteColumnLimitTables(out);
        WriteWallClassTables(out, 2);
        WriteStoreyShearLimitTable(out);
        out.AddItem("");
    }
    out.Finish();
}

// Without a main window the lines go into a local list that is dropped on return; what the run
// leaves in RiskyReport and RiskyResults remains.
void ReportRiskyBuilding() {
    ZovMain* w = MainWindow();
    const RiskyReportInputs in = RiskyReportInputsOfProject();
    if (w == nullptr) {
        ReportLineList lines;
        WriteRiskyBuildingReport(lines, in, nullptr);
        return;
    }
    ZovListLines lines(w->ZovList1);
    WriteRiskyBuildingReport(lines, in, w);
}

}  // namespace virmon
