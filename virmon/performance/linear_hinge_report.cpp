/*
 * Runs the linear plastic-hinge report from loading its inputs to storing the decided level. The
 * member tables are written while the displacement file is open; the storey tables and the
 * decision follow and work with the shared HingeReport state. A masonry class with bit 2 set ends
 * the run after the heading and the masonry part, with level 0, while class 1 gets the whole
 * report and then the masonry part. The decision comes from one of two routines, depending on the
 * spectrum code flag, and its results have to be back in HingeReport before the brittle-column
 * options are prepared.
 */
#include "virmon/performance/linear_hinge_report.h"

#include <memory>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/picture/bitmap_colours.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/ductility.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/application.h"
#include "platform/gui/picture.h"
#include "platform/rt/errors.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/masonry/assessment_report.h"
#include "virmon/masonry/piers.h"
#include "virmon/masonry/rigidity_centre_report.h"
#include "virmon/masonry/storey_shear_capacity_report.h"
#include "virmon/performance/brittle_lists_report.h"
#include "virmon/performance/building_performance_report.h"
#include "virmon/performance/concrete_damage_limits.h"
#include "virmon/performance/hinge_dis_values.h"
#include "virmon/performance/hinge_performance_beams.h"
#include "virmon/performance/hinge_performance_columns.h"
#include "virmon/performance/hinge_performance_decision.h"
#include "virmon/performance/hinge_performance_heading.h"
#include "virmon/performance/hinge_performance_panels.h"
#include "virmon/performance/hinge_performance_report.h"
#include "virmon/performance/hinge_performance_state.h"
#include "virmon/performance/hinge_performance_storeys.h"
#include "virmon/performance/hinge_performance_zur.h"
#include "virmon/performance/linear_hinge_decision.h"
#include "virmon/performance/linear_performance_options.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/performance/performance_services.h"
#include "virmon/performance/shear_ductility_check.h"
#include "virmon/plan/plan_services.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/seismic/mass_participation.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/startup/viewer_startup.h"
#include "model/libraries/libraries.h"

namespace virmon {

namespace {

// ".DIS" on the scratch file for the run, closed on every path out of it.
struct DisplacementFileGuard {
    // True while a close is still owed. If the file could not be opened it stays false and nothing
    // is closed.
    bool Open = false;
    DisplacementFileGuard() { Open = OpenHingeDisFile(model::ResultPath(model::Paths.ProjectBasePath, ".DIS")); }
    // Clearing the flag lets the run close the file early; the destructor then finds nothing left
    // to do.
    void Close() {
        if (Open) CloseHingeDisFile();
        Open = false;
    }
    ~DisplacementFileGuard() { Close(); }
};

// One row with V15 equal to 0 is enough. A model without beams gives false, and the beam table is
// then left out of the report.
bool HasPlainBeams() {
    const model::ProjectModel& m = model::Model;
    for (std::int32_t b = 1; b <= m.BeamTotal; ++b)
        if (m.BeamTable[b].V15 == 0) return true;
    return false;
}

// The masonry part of a masonry or mixed building.
void MasonryPart(ReportLines& out, ZovMain* w, std::int32_t mode) {
    // The caption changes only under the risky-building rules and when there is a window to show
    // it.
    if (PerformanceInputs.RiskyBuildingRules == 1 && w != nullptr) {
        const std::string year = model::Options.SeismicCodeIndex() > 5 ? "2019 " : "2013 ";
        w->ZovList1.SetCaption(common::LangText(year + "RİSKLİ BİNALARIN TESBİTİ YÖNETMELİĞİNE GÖRE YAPININ KONTROLU",
                                                "BUILDING CHECK ACCORDING TO RISKY BUILDING DETECTION GUIDE " + year));
    }
    out.AddItem(common::LangText("YIGMA YAPILARIN PERFORMANS HESABI", "MASONRY BUILDING PERFORMANCE ANALYSIS"), 12);
    out.AddItem("");
    // The wall count is read after this preparation. A count of 0 selects the rigidity centre
    // report in place of the wall assessment; the storey shear capacity report follows in both
    // cases.
    PrepareMasonryStoreyWalls();
    if (MasonryPiers.MasonryWallCount == 0) ReportMasonryRigidityCentre(mode);
    else ReportMasonryWallAssessment(mode);
    ReportMasonryStoreyShearCapacity(mode);
}

// Common ending of the run's exits. The storey plan is redrawn only when the retrofit value is
// exactly 1.
void Close(ReportLines& out) {
    out.Finish();
    if (model::RetrofitProject(model::Model) == 1) {
        DrawStoreyPlan(model::Model.CurrentStorey);
    }
}

}  // namespace

std::int32_t RunLinearPlasticReport(ReportLines& out, std::int32_t mode) {
    const model::ProjectModel& m = model::Model;
    LoadPerformanceInputs();
    // Lives until the function returns, so an exception in a table still closes the file. The
    // explicit Close calls only release it sooner, before reports that come after the member
    // tables.
    DisplacementFileGuard dis;
    PrepareHingeReport();
    model::Ductility.AssessmentMethod = 4;
    if (model::RetrofitProject(m) == 1) MarkFailingJointMembers();
    out.Clear();
    // May be null when there is no main window, so each direct use below is guarded and the report
    // still goes to the list.
    ZovMain* w = MainWindow();
    if (mode == 0 && w != nullptr)
        PlaceHingeReportList(*w, common::LangText("LINEER ANALIZ-PLASTİK DÖNME ve ŞEKİL DEĞİŞTİRME PERFORMANS RAPORU",
                                                  "LINEAR ANALYSIS-PLASTIC HINGE STRAIN CHORDS PERFORMANCE REPORT "));
    LinearHeadingData(out);
    LinearHeadingPlainBar(out);
    const std::int32_t kind = model::BuildingClass.MasonryClass;
    // A bit test, so classes 2 and 3 both leave here. They return 0 without storing a performance
    // level, and the displacement file is closed first because no member table will run.
    if ((kind & 2) != 0) {
        out.AddItem("");
        dis.Close();
        MasonryPart(out, w, mode);
        Close(out);
        return 0;
    }
    const SeismicReportInputs seismic = SeismicReportInputsOfProject();
    MassParticipationReport(out, seismic);
    LinearHeadingBehaviour(out);
    ReportBeamShearDuctility(out, 2);
    ReportConcreteDamageLimits(out, 0);

    // The detail picture, then the pictures a report window left.
    {
        const QImage& stored = DetailPicture("Picture1", 29);
        // Recolouring works on a copy, which leaves the stored detail picture unchanged for later
        // use.
        gui::Picture copy(stored.width(), stored.height());
        copy.PaintPicture(stored, 0, 0);
        // Starts as failed, so the picture is listed only if the recolouring sets it to 0. The
        // colour argument packs 216, 233 and 240 into one byte each, the first in the lowest byte.
        std::int32_t failed = 1;
        common::RecolourBitmap(216 + 233 * 256 + 240 * 65536, copy, failed);
        if (failed == 0) out.AddPicture(copy.Image(), 20, true);
    }
    FillHingeColourMap();
    ListHingeWorkPicture(out, w, 3);
    ListHingeWorkPicture(out, w, 4);
    if (w != nullptr) {
        // Emptied only after both pictures were handed to the list, so that a later run does not
        // find them again.
        w->EKR[3].SetPicture(QImage());
        w->EKR[4].SetPicture(QImage());
    }
    out.AddItem("");

    if (HasPlainBeams()) ReportBeamHingeTable(out, true);
    ReportColumnHingeRows(out, true);
    ReportPanelHingeRows(out, true);
    // Last point at which displacements are needed; the storey tables and the decision run with
    // the file closed.
    dis.Close();
    ReportVerticalHingeTableEnd(out);

    HingeReportState& hr = HingeReport;
    // Needs both a wrap in the library and at least one wrapped member counted in the report
    // state.
    if (model::BarLibraries.ZurCount >= 1 && hr.ZurMemberCount >= 1) {
        out.AddItem("");
        out.AddItem("");
        ReportZurColumnRetrofit(out);
    }
    if (kind == 2) {
        MasonryPart(out, w, mode);
        Close(out);
        return 0;
    }
    ReportBrittleMembersToRetrofit(out, hr.BrittleMemberCount);
    const HingeStoreyInputs storeys = HingeStoreyInputsOfProject(true);
    ReportStoreyBeamDamage(out, storeys);
    ReportColumnShearDistribution(out, storeys);

    // Gathered before the branch because its tolerance is needed further down whichever routine
    // decides.
    const LinearDecisionInputs decision = LinearDecisionInputsOfProject();
    std::int32_t level = 0;
    if (m.SpectrumCodeFlag == 1) {
        // The decision at the ground motion level.
        BuildingPerformanceShares s;
        // Array index 2 goes to the BH field, 3 to IH and 4 to GB. A mix-up here would compile and
        // shift every share by a damage class.
        s.BeamShareBH = hr.BeamDamageRatioMax[2];
        s.BeamShareIH = hr.BeamDamageRatioMax[3];
        s.BeamShareGB = hr.BeamDamageRatioMax[4];
        s.ColumnShareBH = hr.ColumnShearRatioMax[2];
        s.ColumnShareIH = hr.ColumnShearRatioMax[3];
        s.ColumnShareGB = hr.ColumnShearRatioMax[4];
        s.TopStoreyShareIH = hr.TopStoreyShearRatioMax[3];
        s.TopStoreyShareGB = hr.TopStoreyShearRatioMax[4];
        s.PlasticColumnShare = hr.BothEndsShearRatioMax[2];
        s.BrittleCount = hr.BrittleMemberCount;
        s.WorstColumnCode = static_cast<std::int32_t>(hr.WorstColumnCategory);
        s.WorstColumnMember = hr.WorstColumnMember;
        ReportBuildingPerformance(out, BuildingPerformanceInputsOfProject(), s);
        level = s.PerformanceCase;
        // These two values are copied back after the call because the block receives the shares in
        // its own struct. Without this step the column test below and later readers of HingeReport
        // would see the values from before the decision.
        hr.ColumnShearRatioMax[4] = s.ColumnShareGB;
        hr.WorstColumnCategory = s.WorstColumnCode;
    } else {
        level = LinearPerformanceDecision(out, decision, hr);
    }
    out.AddItem("");
    // The level in the code and in the project's status word, which the
    // brittle-column options read.
    StoreBuildingPerformance(4, level);
    // Has to follow the decision, since it reads the column share that may just have been copied
    // back.
    std::int32_t flag = ColumnsBeyondControlledDamage(hr, decision.Tolerance);
    ShowBrittleColumnOptions(out, BrittleOptionInputsOfProject(), flag);
    if (model::RetrofitProject(m) == 1 && kind < 2 && PerformanceInputs.RiskyBuildingRules == 0) {
        std::int32_t stage = 0;
        ReportLinearPerformanceRatios(stage);
    }
    // For class 1 the masonry part adds lines after this, and Close then finishes the list once
    // more, so Finish has to bear repeated calls.
    out.Finish();
    if (kind == 1) MasonryPart(out, w, mode);
    Close(out);
    return level;
}

void ReportLinearPlasticPerformance(int32_t mode) {
    // Counted before the run starts, so a run that fails is included.
    ++PerformanceReports.LinearRuns;
    RunHingeReportEntry(mode, RunLinearPlasticReport);
}

}  // namespace virmon
