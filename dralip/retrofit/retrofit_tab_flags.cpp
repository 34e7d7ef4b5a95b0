/*
 * Gathers what the tab needs from the project model, the files beside the project and the result
 * records into one RetrofitTabFlags. ReadRetrofitTabFlags builds a fresh record, while
 * RetrofitFlags keeps one copy for the run and hands out a reference to it, so a caller's change
 * is seen by later callers until the copy is overwritten or reset. The survey storey text bypasses
 * that copy and reads the model and the result files directly.
 */
#include "dralip/retrofit/retrofit_tab_flags.h"

#include <algorithm>
#include <optional>

#include "dralip/engine/print_paths.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/building_word.h"
#include "model/results/masonry_fields.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::retrofit {

namespace {

std::optional<RetrofitTabFlags>& Stored() {
    static std::optional<RetrofitTabFlags> flags;
    return flags;
}

}  // namespace

RetrofitTabFlags ReadRetrofitTabFlags() {
    const model::ProjectModel& m = model::Model;
    RetrofitTabFlags f;
    f.SeismicCodeIndex = SeismicCodeIndex();
    f.ExistingBuildingFlag = model::RetrofitProject(m);
    f.RiskDetectionFlag = model::RiskyBuildingAssessment(m);
    f.JointCheckFlag = model::JointShearCheck(m);
    f.ExistingRebarData = f.ExistingBuildingFlag == 1 && rt::FileExists(ProjectBasePath() + ".MED") ? 1 : 0;
    f.NonlinearAnalysis = m.Nonlinear > 0 ? 1 : 0;
    f.PerformResults = model::OutsidePerformanceAnalysis(m);
    // The hundreds of the assessment value of ".SMX" record 1, once the
    // capacity files are open or the analysis is nonlinear.
    const std::int32_t word = model::AssessmentValueOf(model::ResultFiles.DesignFlagsWord);
    const bool capacityOpen = rt::FileExists(ProjectBasePath() + ".CAP");
    // Integer division keeps the hundreds: 312 gives 3 and 45 gives 0. Without the ".CAP" file a
    // linear job stays at 1 whatever the word holds.
    f.PerformanceKind = (capacityOpen || f.NonlinearAnalysis > 0) && word > 0 ? word / 100 : 1;
    f.GroundMotionLevel = m.Setting11_6Tens;
    f.StructureTypeFlags = model::BuildingClass.MasonryClass;
    f.ShearWallCount = model::ResultFiles.PanelRecordCount;
    return f;
}

RetrofitTabFlags& RetrofitFlags() {
    if (!Stored()) Stored() = ReadRetrofitTabFlags();
    return *Stored();
}

// A reference taken from RetrofitFlags before this call is no longer valid; fetch it again.
void ResetRetrofitFlags() { Stored().reset(); }

bool NewBuildingDd2Case(const RetrofitTabFlags& f) {
    return f.SeismicCodeIndex == 6 && f.ExistingBuildingFlag == 0 && f.GroundMotionLevel == 2 && f.NonlinearAnalysis == 0 &&
           f.StructureTypeFlags < 2;
}

std::string SurveyStoreyText() {
    const model::ProjectModel& m = model::Model;
    int w = 0;
    const float basement = static_cast<float>(m.SeismicLoadLevel) + 0.5f;
    for (int i = 1; i <= std::min<int>(m.StoreyCount, 99); ++i)
        if (static_cast<float>(m.StoreyTable[i].Level) < basement) w = i;
    // Storey levels -3, 0 and 3 with a basement level of 0 leave w at 2, so the text is "3"; with
    // no level under the limit it is "1".
    std::string text = rt::Trim(rt::Str(w + 1));
    if (model::ResultFiles.PanelRecordCount >= 1 && rt::Files.IsOpen(model::PanelRebarFileNo)) {
        model::VerticalRebarRecord r;
        rt::Get(model::PanelRebarFileNo, 1, r);
        const int stored = r.Get(model::masonry_fields::RiskCriticalStorey);
        if (stored > 0) text = rt::Trim(rt::Str(stored));
    }
    return text;
}

}  // namespace dralip::retrofit
