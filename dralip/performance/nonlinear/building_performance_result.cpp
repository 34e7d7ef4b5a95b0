#include "dralip/performance/nonlinear/building_performance_result.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/print_state.h"
#include "engineering/nonlinear/building_performance_text.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"

namespace dralip::nonlinear {

PerformanceResultInputState PerformanceResultInputs;

void LoadPerformanceResultInputs() {
    const model::ProjectModel& m = model::Model;
    PerformanceResultInputState s;
    s.GroundMotionLevel = m.Setting11_6Tens;
    s.DamageShareTolerance = model::Options.DamageShareTolerance();
    s.NewCodeFlag = m.SpectrumCodeFlag;
    s.ExistingBuildingFlag = model::RetrofitProject(m);
    s.StoreyAdditionOption = static_cast<std::int32_t>(model::NamedSettingValue("AssessmentPurpose"));
    PerformanceResultInputs = s;
}

void PrintBuildingPerformanceResults(std::int32_t& performanceLevel, double& /*beamImmediateShare*/,
                                     double& beamSignificantShare, double& beamAdvancedShare,
                                     double& beamCollapseShare, double& /*columnImmediateShare*/,
                                     double& columnSignificantShare, double& columnAdvancedShare,
                                     double& columnCollapseShare, double& topStoreyAdvancedShare,
                                     double& topStoreyCollapseShare, double& plasticColumnShare,
                                     double& retrofitCount, std::int32_t& /*unused*/, std::int32_t& worstVerticalZone,
                                     std::int32_t& worstVerticalMember) {
    const PerformanceResultInputState& in = PerformanceResultInputs;
    const model::ProjectModel& m = model::Model;
    engineering::BuildingPerformanceValues v;
    v.GroundMotionLevel = in.GroundMotionLevel;
    v.Tolerance = in.DamageShareTolerance;
    v.NewCodes = in.NewCodeFlag == 1;
    v.SeismicCodeIndex = model::Options.SeismicCodeIndex();
    v.ExistingBuilding = in.ExistingBuildingFlag != 0;
    v.StoreyAddition = in.StoreyAdditionOption == 1;
    v.BeamBH = beamSignificantShare;
    v.BeamIH = beamAdvancedShare;
    v.BeamGB = beamCollapseShare;
    v.ColumnBH = columnSignificantShare;
    v.ColumnIH = columnAdvancedShare;
    v.ColumnGB = columnCollapseShare;
    v.TopStoreyIH = topStoreyAdvancedShare;
    v.TopStoreyGB = topStoreyCollapseShare;
    v.PlasticColumn = plasticColumnShare;
    v.BrittleCount = retrofitCount;
    v.WorstZone = worstVerticalZone;
    v.WorstIsPanel = worstVerticalMember > 50000;
    if (v.WorstIsPanel) {
        const std::int32_t entry = worstVerticalMember - 50000;
        v.WorstMemberNumber = entry >= 1 && entry <= m.BeamTotal ? m.BeamTable[entry].Number : 0;
    } else {
        v.WorstMemberNumber =
            worstVerticalMember >= 1 && worstVerticalMember <= m.ColumnTotal ? m.ColumnTable[worstVerticalMember].Number : 0;
    }
    const engineering::BuildingPerformanceBlock b = engineering::BuildingPerformanceLines(v, engineering::PrintedBuildingPerformanceRules);
    performanceLevel = b.Level;
    worstVerticalZone = b.WorstZone;
    PrintEngineState& e = Engine;
    for (const engineering::BuildingPerformanceLine& l : b.Lines) {
        e.LineY += 3;
        if (l.Type == engineering::BuildingPerformanceLine::Gap) continue;
        PrintLine(l.Words, e.LineX, e.LineY, 8, l.Type == engineering::BuildingPerformanceLine::Title ? 1 : 0);
        if (l.Type == engineering::BuildingPerformanceLine::Title) e.LineY += 1;
    }
}

}  // namespace dralip::nonlinear
