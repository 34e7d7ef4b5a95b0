/*
 * Runs the nonlinear plastic-hinge performance report from start to finish and supplies the setup
 * and entry helpers around it. ReportNonlinearPlasticPerformance passes the run to
 * RunHingeReportEntry, which chooses the output list and shows errors of an interactive run. The
 * run resets marks, counters and capacity data, then writes the heading, the pushover curves and
 * the member tables. Those tables fill HingeReport, which the storey and decision sections read,
 * so their order must hold. The decided level is stored for the building and returned.
 */
#include "virmon/performance/hinge_performance_report.h"

#include <memory>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/picture/bitmap_colours.h"
#include "model/libraries/libraries.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/ductility.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/picture.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/member_capacity_run.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/performance/brittle_lists_report.h"
#include "virmon/performance/concrete_damage_limits.h"
#include "virmon/performance/hinge_performance_beams.h"
#include "virmon/performance/hinge_performance_columns.h"
#include "virmon/performance/hinge_performance_decision.h"
#include "virmon/performance/hinge_performance_heading.h"
#include "virmon/performance/hinge_performance_panels.h"
#include "virmon/performance/hinge_performance_state.h"
#include "virmon/performance/hinge_performance_storeys.h"
#include "virmon/performance/hinge_performance_zur.h"
#include "virmon/performance/linear_hinge_decision.h"
#include "virmon/performance/linear_performance_options.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/performance/performance_services.h"
#include "virmon/performance/plastic_rotation_limits.h"
#include "virmon/performance/shear_ductility_check.h"
#include "virmon/plan/plan_services.h"
#include "virmon/seismic/mass_participation.h"
#include "virmon/seismic/pushover_report.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/storey_seismic_forces.h"
#include "virmon/startup/viewer_startup.h"

namespace virmon {

namespace {

using B = model::BeamRecord;
using V = model::VerticalMemberRecord;

// A record whose mark is already 0 is left as it is.
void ResetDamageMarks() {
    // Marks stay in the record files between runs. The panel rows treat a stored mark above 9 as
    // brittle, so one left from an earlier run would make the member brittle again.
    const model::ProjectModel& m = model::Model;
    B beam;
    for (std::int32_t b = 1; b <= m.BeamTotal; ++b) {
        rt::Get(model::BeamFileNo, b, beam);
        if (beam.Get(B::MemberPerformance) == 0) continue;
        beam.Set(B::MemberPerformance, std::int16_t{0});
        rt::Put(model::BeamFileNo, b, beam);
    }
    V column;
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        rt::Get(model::ColumnFileNo, c, column);
        if (column.Get(V::MemberPerformance) == 0) continue;
        column.Set(V::MemberPerformance, std::int16_t{0});
        rt::Put(model::ColumnFileNo, c, column);
    }
}

// The capacity arrays are indexed from 1, so each needs its count plus one entries. They are
// resized and the files rewritten when the ".CAP" file is absent or an array is too short for the
// present member count.
void EnsureCapacityFiles() {
    const model::ProjectModel& m = model::Model;
    // The signed cast matters for an empty array: its highest index becomes -1, which is below a
    // count of 0 and so counts as stale, where unsigned arithmetic would wrap to a huge number.
    const auto below = [](std::size_t size, std::int32_t count) { return static_cast<std::int64_t>(size) - 1 < count; };
    const bool stale = below(Capacity.ColumnEndCapacities.size(), m.ColumnTotal) ||
                       below(Capacity.BeamEndCapacities.size(), m.BeamTotal) ||
                       below(Capacity.WallCapacities.size(), model::ResultFiles.PanelRecordCount);
    if (rt::FileExists(model::ResultPath(model::Paths.ProjectBasePath, ".CAP")) && !stale) return;
    Capacity.ColumnEndCapacities.assign(static_cast<std::size_t>(m.ColumnTotal) + 1, {});
    Capacity.BeamEndCapacities.assign(static_cast<std::size_t>(m.BeamTotal) + 1, {});
    Capacity.WallCapacities.assign(static_cast<std::size_t>(model::ResultFiles.PanelRecordCount) + 1, {});
    WriteCapacityFiles(2);
}

}  // namespace

// Gives column i the mark 10 when its joint fails the shear check, and marks the beams listed for
// that joint. Call it after the marks are reset, since the reset would erase its result.
void MarkFailingJointMembers() {
    const model::ProjectModel& m = model::Model;
    const bool check = model::JointShearCheck(m) != 0;
    for (std::int32_t i = 1; i <= m.ColumnTotal; ++i) {
        V column;
        rt::Get(model::ColumnFileNo, i, column);
        model::VerticalRebarRecord rebar;
        rt::Get(model::VerticalRebarFileNo, i, rebar);
        // JointShearCheck is given only the column number, so the column's records are placed in
        // the shared buffers before the call.
        model::WorkBuffers.Vertical[0] = column;
        model::WorkBuffers.Rebar[0] = rebar;
        std::int32_t result = 0;
        // Other shapes and columns tied to a panel keep result 0 and are not marked.
        if (check && ColumnShapeKindOf(i) < 3 && column.Get(V::PanelLink) == 0) {
            result = -2;
            JointShearCheck(i, result);
            // A column with a linked member has its outcome discarded, so neither it nor its beams
            // are marked.
            if (column.Get(V::LinkedMember) > 0) result = 0;
        }
        if (result == -1) {
            column.Set(V::MemberPerformance, std::int16_t{10});
            // Beam numbers are read from entry 2 up to the first zero; a number beyond the beam
            // table is passed over.
            for (std::int32_t k = 2; k <= 100 && JointShear.JointBeamList.InRange(k); ++k) {
                const std::int32_t b = JointShear.JointBeamList[k];
                if (b == 0) break;
                if (b < 1 || b > m.BeamTotal) continue;
                B beam;
                rt::Get(model::BeamFileNo, b, beam);
                // The value tells which end of the beam failed. Because it is combined by OR,
                // failures at both ends give 10 | 20 = 30, and the same end met twice stays at 10;
                // each result is above 9.
                const std::int16_t bit = beam.Get(B::StartColumn) == i ? 10 : 20;
                beam.Set(B::MemberPerformance, static_cast<std::int16_t>(beam.Get(B::MemberPerformance) | bit));
                rt::Put(model::BeamFileNo, b, beam);
            }
        }
        rt::Put(model::ColumnFileNo, i, column);
    }
}

// Works on a copy, so the window's picture keeps its colours. FillHingeColourMap must have run
// before, and nothing is listed without a window, without a picture or when the colour mapping
// reports failure.
void ListHingeWorkPicture(ReportLines& out, ZovMain* w, int k) {
    if (w == nullptr) return;
    const QImage& image = w->EKR[k].PictureImage();
    if (image.isNull()) return;
    gui::Picture copy(image.width(), image.height());
    copy.PaintPicture(image, 0, 0);
    std::int32_t failed = 1;
    common::ApplyColourMap(copy, failed);
    gui::DoEvents();
    if (failed == 0) out.AddPicture(copy.Image(), 10, true);
}

void FillHingeColourMap() {
    common::ColourMapState& c = common::ColourMap;
    // Entry 1: (224, 224, 255) becomes (254, 254, 254); entry 2: white becomes the report background.
    const int oldColours[3][3] = {{0, 0, 0}, {255, 224, 224}, {255, 255, 255}};  // blue, green, red
    // Channels run blue, green, red, so the background 240, 233, 216 is red 216, green 233, blue
    // 240.
    const int newColours[3][3] = {{0, 0, 0}, {254, 254, 254}, {240, 233, 216}};
    for (int e = 1; e <= 2; ++e)
        for (int p = 0; p < 3; ++p) {
            c.ColourMapOld[e][p] = oldColours[e][p];
            c.ColourMapNew[e][p] = newColours[e][p];
        }
    c.ColourMapCount = 2;
}

void PlaceHingeReportList(ZovMain& w, const std::string& caption) {
    w.ZovList1.SetCaption(caption);
    w.ZovList1.Move(w.SCR.Left() + 2, w.SCR.Top(), w.SCR.Width(), w.SCR.Height() - 2);
    w.ZovList1.SetFontSize(11);
    if (MainState.ScreenWidthPx < 1000) w.ZovList1.SetFontSize(8);
    w.ZovList1.SetVisible(true);
    w.Command[5].SetEnabled(true);
}

// Needed before the member tables: they add to HingeReport and to the stored marks, so leftovers
// from an earlier report would be counted again.
void PrepareHingeReport() {
    ResetDamageMarks();
    ClearHingeReport();
    EnsureCapacityFiles();
}

// Returns the performance level, or 0 when the decision gives none. Mode 0 also places the report
// list in the main window; the report content is the same in other modes.
std::int32_t RunNonlinearPlasticReport(ReportLines& out, std::int32_t mode) {
    const model::ProjectModel& m = model::Model;
    LoadPerformanceInputs();
    PrepareHingeReport();
    model::Ductility.AssessmentMethod = 3;
    // Must come after PrepareHingeReport, which sets the marks to zero.
    if (model::RetrofitProject(m) == 1) MarkFailingJointMembers();
    out.Clear();
    ZovMain* w = MainWindow();
    if (mode == 0 && w != nullptr)
        PlaceHingeReportList(*w, common::LangText("NONLINEER ANALIZ-PLASTİK MAFSAL ŞEKİL DEĞİŞTİRME PERFORMANS RAPORU",
                                       "NONLINEAR ANALYSIS-PLASTIC HINGE STRAIN CHORDS PERFORMANCE REPORT "));
    NonlinearHeadingData(out);
    const SeismicReportInputs seismic = SeismicReportInputsOfProject();
    if (model::Options.SeismicCodeIndex() == 6) {
        StoreyForceResults forces;
        StoreySeismicForces(out, seismic, forces, 2);
    }
    NonlinearHeadingCombination(out);
    MassParticipationReport(out, seismic);
    NonlinearHeadingBehaviour(out);

    FillHingeColourMap();
    const PushoverReportInputs pushover = PushoverReportInputsOfProject();
    ListHingeWorkPicture(out, w, 3);
    if (pushover.X != nullptr) PushoverCurvePlot(out, 1, *pushover.X);
    ListHingeWorkPicture(out, w, 4);
    if (pushover.Y != nullptr) PushoverCurvePlot(out, 2, *pushover.Y);
    if (w != nullptr) {
        // The pictures are already copied into the report, so the working pictures can be emptied
        // here.
        w->EKR[3].SetPicture(QImage());
        w->EKR[4].SetPicture(QImage());
    }

    ReportBeamShearDuctility(out, 1);
    ReportConcreteDamageLimits(out, 1);
    // The counter is global, so it is zeroed just before the check and copied straight after it;
    // later steps then cannot alter the value handed to the decision.
    PlasticRotationExceeded = 0;
    ReportPlasticRotationLimits(out);
    const std::int32_t rotationLimitExceeded = PlasticRotationExceeded;
    out.AddItem("");

    // The column rows, panel rows and table end form one table and must stay in this order. The
    // counts they gather control the sections below.
    ReportBeamHingeTable(out);
    ReportColumnHingeRows(out);
    ReportPanelHingeRows(out);
    ReportVerticalHingeTableEnd(out);

    if (model::BarLibraries.ZurCount >= 1 && HingeReport.ZurMemberCount >= 1) {
        out.AddItem("");
        out.AddItem("");
        ReportZurColumnRetrofit(out);
    }
    ReportBrittleMembersToRetrofit(out, HingeReport.BrittleMemberCount);
    const HingeStoreyInputs storeys = HingeStoreyInputsOfProject(false);
    ReportStoreyBeamDamage(out, storeys);
    ReportColumnShearDistribution(out, storeys);

    NonlinearDecisionInputs decision = NonlinearDecisionInputsOfProject();
    decision.PlasticRotationLimitExceeded = rotationLimitExceeded;
    const std::int32_t level = NonlinearPerformanceDecision(out, decision, HingeReport);
    // Level 0 ends the run here, before a building result is stored or options for brittle columns
    // are offered.
    if (level == 0) return 0;
    StoreBuildingPerformance(3, level);
    out.AddItem("");
    // Uses the same tolerance as the decision, so both judge the columns alike.
    std::int32_t offer = ColumnsBeyondControlledDamage(HingeReport, decision.Tolerance);
    ShowBrittleColumnOptions(out, BrittleOptionInputsOfProject(), offer);
    std::int32_t stage = 1;
    ReportLinearPerformanceRatios(stage);
    out.Finish();
    if (model::RetrofitProject(m) == 1) {
        DrawStoreyPlan(model::Model.CurrentStorey);
    }
    return level;
}

}  // namespace virmon

namespace virmon {

// Without a main window the lines go to a local list that is dropped on return. In a mode other
// than 0 an error passes on to the caller.
void RunHingeReportEntry(std::int32_t mode, std::int32_t (*run)(ReportLines& out, std::int32_t mode)) {
    ZovMain* w = MainWindow();
    ReportLineList lines;
    std::unique_ptr<ReportLines> list;
    // The adapter must outlive the run, because `out` refers to it.
    if (w != nullptr) list = std::make_unique<ZovListLines>(w->ZovList1);
    ReportLines& out = list ? *list : static_cast<ReportLines&>(lines);
    if (mode != 0) {
        run(out, mode);
        return;
    }
    // An interactive run is started from a menu or the report window, which
    // have no handler of their own: the error is shown and the viewer goes on.
    try {
        run(out, mode);
    } catch (const rt::VbError& e) {
        ShowProcessingError(e.number, e.description);
    }
}

void ReportNonlinearPlasticPerformance(int32_t mode) {
    // Counted before the run starts, so a run that stops with an error is included.
    ++PerformanceReports.NonlinearRuns;
    RunHingeReportEntry(mode, RunNonlinearPlasticReport);
}

}  // namespace virmon
