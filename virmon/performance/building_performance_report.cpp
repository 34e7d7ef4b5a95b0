/*
 * Turns the shares gathered by the performance report into the closing text on the whole building.
 * It copies project values and shares into one input structure, lets
 * engineering::BuildingPerformanceLines judge them, then hands the result to three places: the
 * caller's shares, the plan legend and the report list.
 */
#include "virmon/performance/building_performance_report.h"

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/nonlinear/building_performance_text.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/strings.h"
#include "virmon/plan/plan_view.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

BuildingPerformanceInputs BuildingPerformanceInputsOfProject() {
    const model::ProjectModel& m = model::Model;
    BuildingPerformanceInputs in;
    in.GroundMotionLevel = m.Setting11_6Tens;
    in.PerformanceTolerance = model::Options.DamageShareTolerance();
    in.SeismicCodeGroupFlag = m.SpectrumCodeFlag;
    in.SeismicCodeIndex = model::Options.SeismicCodeIndex();
    in.RetrofitProject = model::RetrofitProject(m);
    in.AssessmentPurpose = RebarOptions.AssessmentPurpose;
    return in;
}

void ReportBuildingPerformance(ReportLines& out, const BuildingPerformanceInputs& in, BuildingPerformanceShares& s) {
    const model::ProjectModel& m = model::Model;
    engineering::BuildingPerformanceValues v;
    v.GroundMotionLevel = in.GroundMotionLevel;
    v.Tolerance = in.PerformanceTolerance;
    v.NewCodes = in.SeismicCodeGroupFlag == 1;
    v.SeismicCodeIndex = in.SeismicCodeIndex;
    v.ExistingBuilding = in.RetrofitProject == 1;
    v.StoreyAddition = in.AssessmentPurpose == 1;
    v.BeamBH = s.BeamShareBH;
    v.BeamIH = s.BeamShareIH;
    v.BeamGB = s.BeamShareGB;
    v.ColumnBH = s.ColumnShareBH;
    v.ColumnIH = s.ColumnShareIH;
    v.ColumnGB = s.ColumnShareGB;
    v.TopStoreyIH = s.TopStoreyShareIH;
    v.TopStoreyGB = s.TopStoreyShareGB;
    v.PlasticColumn = s.PlasticColumnShare;
    v.BrittleCount = s.BrittleCount;
    v.WorstZone = s.WorstColumnCode;
    // Member 50012 is the panel at beam-table entry 12, while 12 is the column at column-table
    // entry 12. An entry outside its table gives member number 0 instead of reading past the
    // table.
    v.WorstIsPanel = s.WorstColumnMember > 50000;
    if (v.WorstIsPanel) {
        const std::int32_t entry = s.WorstColumnMember - 50000;
        v.WorstMemberNumber = entry >= 1 && entry <= m.BeamTotal ? m.BeamTable[entry].Number : 0;
    } else {
        const std::int32_t entry = s.WorstColumnMember;
        v.WorstMemberNumber = entry >= 1 && entry <= m.ColumnTotal ? m.ColumnTable[entry].Number : 0;
    }
    const engineering::BuildingPerformanceBlock b = engineering::BuildingPerformanceLines(v, engineering::ViewerBuildingPerformanceRules);
    // The inputs were already copied into v, so these writes don't disturb the result. A second
    // call with the same structure would start from the replaced ColumnShareGB and
    // WorstColumnCode, so fill the shares anew for each report.
    s.PerformanceCase = b.Level;
    s.ColumnShareGB = b.ColumnGB;
    s.WorstColumnCode = b.WorstZone;
    PlanView.BuildingPerformanceText = b.LevelText;
    for (const engineering::BuildingPerformanceLine& l : b.Lines) {
        if (l.Type == engineering::BuildingPerformanceLine::Title) out.AddItem(l.Words, 4);
        else out.AddItem(l.Words);  // a gap is an empty line of the list
    }
}

}  // namespace virmon
