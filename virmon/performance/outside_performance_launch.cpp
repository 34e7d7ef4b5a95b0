// Arming the project for the outside nonlinear performance analysis: the
// performance state goes into the project (the performance mode through the
// analysis variant it is read from, the outside-analysis bit of the second
// option flags, the assessment method 2 in ".SMX" record 1 beside the
// performance level), the project is saved keeping its file times, the
// result files are opened again for the commands that follow, and the
// report window's button 8 becomes the run button.

#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text_state.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/results/ductility.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/project/working_folder.h"
#include "platform/rt/filetable.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/performance/performance_services.h"
#include "virmon/report/report_window.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/startup/viewer_startup.h"

namespace virmon {

namespace {

// The assessment method of the outside analysis: nonlinear moment capacity.
constexpr int OutsideAnalysisMethod = 2;

void StoreAssessmentMethod() {
    model::Ductility.AssessmentMethod = OutsideAnalysisMethod;
    if (!rt::Files.IsOpen(model::VerticalRebarFileNo) || model::Model.ColumnTotal < 1) return;
    model::VerticalRebarRecord r;
    rt::Get(model::VerticalRebarFileNo, 1, r);
    r.Set(model::VerticalRebarRecord::BuildingValue, 100 * OutsideAnalysisMethod + model::Ductility.PerformanceLevel);
    rt::Put(model::VerticalRebarFileNo, 1, r);
}

}  // namespace

bool OutsidePerformanceCoversTwoLevels(double sdsDD2, double importance) { return !(sdsDD2 < 0.75 || importance <= 1.4); }

std::string OutsidePerformanceRunCaption(double sdsDD2, double importance) {
    const bool two = OutsidePerformanceCoversTwoLevels(sdsDD2, importance);
    return common::LangText("ZOV-PERFORM ANALIZ BASLAT", "RUN ZOV-PERFORM ANALYSIS") + "\r" + (two ? "(DD1, DD3)" : "(DD2)");
}

std::string OutsidePerformanceFolder() {
    const std::string& name = model::Paths.ProjectName;
    return model::Paths.DataFolder + "/" + name.substr(0, name.find('.')) + "_OSData";
}

void PrepareExternalPerformanceRun() {
    ++PerformanceReports.ExternalPrepared;
    model::ProjectModel& m = model::Model;
    const std::int32_t kept = model::SaveState.ProjectModified;
    m.Nonlinear = 1;
    if (m.AnalysisVariant < 2) m.AnalysisVariant = 2;
    m.OptionFlags2 |= 2;
    m.OptionFlag2B = 1;
    StoreAssessmentMethod();
    model::SaveState.ProjectModified = 2;
    SaveProjectAndTell();
    model::SaveState.ProjectModified = kept;
    // The save released the result files: the commands that follow read them.
    model::ResultFileContext context;
    context.BasePath = model::Paths.ProjectBasePath;
    context.SeismicStoreyCount = common::NumberText.SeismicStoreyCount;
    model::OpenResultFileSet(context);
    LoadPerformanceInputs();

    ReportWindow* w = OpenReportWindow();
    if (w == nullptr) return;
    const SeismicReportInputs in = SeismicReportInputsOfProject();
    w->Command[8].SetCaption(OutsidePerformanceRunCaption(in.Sds[2], in.I));
    w->Command[8].SetBackColor(0xA55800);
    w->Command[8].SetForeColor(0xFFFFFF);
}

}  // namespace virmon
