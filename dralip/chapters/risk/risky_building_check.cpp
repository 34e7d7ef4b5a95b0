// The frame of the risky-building check: its state at entry, the capacity
// pass with the full reinforcement, the storey force sums, the order of its
// sections and its end with the risk-form tables.

#include "dralip/chapters/risk/risky_building_check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/risk/balanced_column_shear.h"
#include "dralip/chapters/risk/risk_chapter_state.h"
#include "dralip/chapters/risk/risk_lines.h"
#include "dralip/chapters/risk/risk_sections.h"
#include "dralip/chapters/risk/storey_force_sums.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/office_export/risk_chapter_close.h"
#include "dralip/office_export/risk_form_state.h"
#include "dralip/performance/linear/member_capacities.h"
#include "dralip/performance/linear/column_capacity_records.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/errors.h"

namespace risk {

namespace {

constexpr int RiskChapterIndexEntry = 56;

// Re-dimensions the capacity work tables and writes the columns' capacity
// records with the full column and beam reinforcement.
void CapacityPass(RiskModeScope& scope) {
    const model::ProjectModel& m = model::Model;
    dralip::linear::LinearCapacityState& t = dralip::linear::LinearCapacity;
    t = dralip::linear::LinearCapacityState{};
    t.ColumnCapacityTable.resize(static_cast<std::size_t>(std::max(m.ColumnTotal, 0)) + 1);
    t.BeamCapacityTable.resize(static_cast<std::size_t>(std::max(m.BeamTotal, 0)) + 1);
    t.WallCapacityTable.resize(static_cast<std::size_t>(std::max(model::ResultFiles.PanelRecordCount, 0)) + 1);
    std::string message;
    // Mode 2: the existing members (those with a material of their own) with
    // their surveyed bars and the knowledge level factor.
    const bool written = dralip::linear::BuildCapacityRecords(2, message);
    scope.RestoreRatios();
    if (!written) throw rt::VbError{75, message};
}

// The storey force sums of the reinforced-concrete and masonry members.
void FillStoreyForceSums() {
    const float r = model::Model.BehaviourFactorX;
    StoreyForceSums.Clear();
    const model::SeismicResultsState& s = model::SeismicResults;
    const std::int32_t rows = std::min<std::int32_t>(s.DiaphragmCount, 1111);
    for (std::int32_t row = 1; row <= rows; ++row) {
        const std::int32_t storey = s.DiaphragmStorey[row];
        if (storey < 0 || storey > 99) continue;
        for (int k = 1; k <= 4; ++k)
            StoreyForceSums(k, storey) += static_cast<float>(r / Risk.RiskForceDivisor *
                                                             model::BuildingClass.StoreyShearSums[k][row]);
    }
}

void HandOverToForms() {
    office_export::RiskStoreyResults results;
    office_export::RiskDriftRatios drift;
    for (int s = 0; s <= 99; ++s) {
        results[1][s] = Risk.StoreyStats[s + 100];
        results[6][s] = Risk.StoreyStats[s + 600];
        drift[1][s] = Risk.StoreyDriftRatios[s + 100];
        drift[2][s] = Risk.StoreyDriftRatios[s + 200];
    }
    // The form tables read the chapter's number fields by storey and slot.
    for (int s = 0; s <= 99; ++s)
        for (int j = 0; j <= 2; ++j) office_export::RiskSummaryTable[s][j] = office_export::RiskFormNumbers[j * 100 + s];
    office_export::FormInputs.StoreyFloorArea = Risk.RowFloorArea;  // the forms' storey areas
    office_export::FinishRiskChapter(results, drift, Risk.LargestShareStorey, Risk.CriticalStorey, Risk.LargestDriftStorey,
                                     Risk.LargestRatioMember, Risk.LargestRatio);
}

}  // namespace

void PrintRiskyBuildingCheck() {
    using dralip::Engine;
    Risk = RiskChapterState{};
    RiskModeScope scope;  // RiskReportMode 2 and the bar shortfalls out until the chapter ends
    for (auto& f : office_export::RiskFormFields) f.clear();
    office_export::RiskFormNumbers.Erase();
    CapacityPass(scope);

    const std::int32_t code = model::Options.SeismicCodeIndex();
    Risk.Rules2019 = code > 5;
    Risk.RiskForceDivisor = !Risk.Rules2019 ? 2.0f : (model::RiskyBuildingRules(model::Model) == 1 ? 1.0f : 2.5f);
    FillStoreyForceSums();

    dralip::WriteTextLine("");
    Engine.LineY += 5;
    // The chapter's page: a new one after the pages of earlier chapters, the
    // job's first, still empty page when the chapter opens the job.
    dralip::PrintPageHeader(0);
    if (!TextOutput()) dralip::ChapterIndexList[RiskChapterIndexEntry].StartPage = static_cast<std::int16_t>(Engine.PageCounter);

    PrintRiskBuildingData();
    FindCriticalStorey();
    if (PrintWallEffectTable()) {
        ComputeRiskStoreyValues();
        ComputeWallFactorsAndLimits();
        PrintBuildingFactors();
    }
    RunStoreyPasses();
    if (!Risk.ChapterEnded) PrintAfterPasses();
    RiskReportMode = 0;
    HandOverToForms();
}

void RegisterRiskChapters() {
    dralip::RegisterChapter("PrintRiskyBuildingCheck", [](double) { PrintRiskyBuildingCheck(); });
    dralip::RegisterChapter("PrintColumnShearBalancedCapacityChapter", [](double) { PrintColumnShearBalancedCapacityChapter(); });
}

}  // namespace risk
