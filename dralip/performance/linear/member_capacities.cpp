/*
 * Fills the shared capacity tables for one linear run in a fixed order: empty tables sized to the
 * model, seismic factors, capacity records, balance inputs, balancing passes, then the column end
 * moments. The results stay in LinearCapacity and CapacityRunValues for later chapters to read. If
 * the records cannot be built, a message is shown and the balancing is left out.
 */
#include "dralip/performance/linear/member_capacities.h"

#include <string>

#include "dralip/engine/chapter_registry.h"
#include "dralip/performance/linear/balance_inputs.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/column_capacity_records.h"
#include "dralip/performance/linear/member_capacity_balance.h"
#include "model/libraries/seismic_code_library.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/gui/dialogs.h"

namespace dralip::linear {

MemberCapacityRun CapacityRunValues;

namespace {

// The seismic factors of the balanced-capacity chapter: the behaviour
// factor, times 0.85 with more than two storeys above the basement, when
// the seismic code library's storey factor option is on and the project
// carries no nonlinear results; else 1.
void SeismicFactors() {
    const model::ProjectModel& m = model::Model;
    MemberCapacityRun& r = CapacityRunValues;
    r.SeismicFactorX = r.SeismicFactorY = 1;
    if (model::SeismicCodeValues.StoreyFactorOption == 0 || m.Nonlinear == 1) return;
    const double bx = model::BuildingClass.BasementStoreysX, by = model::BuildingClass.BasementStoreysY;
    // Each direction counts its storeys above its own basement: 4 storeys over 1 basement storey
    // leave 3 and give 0.85, over 2 basement storeys they leave 2 and the factor stays 1.
    const double fx = m.StoreyCount - bx > 2 ? 0.85 : 1.0, fy = m.StoreyCount - by > 2 ? 0.85 : 1.0;
    // A behaviour factor of 0 counts as 1, so it cannot wipe out the moments multiplied by the
    // result.
    r.SeismicFactorX = static_cast<float>((m.BehaviourFactorX != 0 ? m.BehaviourFactorX : 1.0) * fx);
    r.SeismicFactorY = static_cast<float>((m.BehaviourFactorY != 0 ? m.BehaviourFactorY : 1.0) * fy);
}

}  // namespace

void ComputeMemberCapacities(std::int32_t mode) {
    const model::ProjectModel& m = model::Model;
    LinearCapacity = LinearCapacityState{};
    // One row more than the members, which are numbered from 1; a negative count is taken as 0.
    LinearCapacity.ColumnCapacityTable.resize(static_cast<std::size_t>(std::max(m.ColumnTotal, 0)) + 1);
    LinearCapacity.BeamCapacityTable.resize(static_cast<std::size_t>(std::max(m.BeamTotal, 0)) + 1);
    LinearCapacity.WallCapacityTable.resize(static_cast<std::size_t>(std::max(model::ResultFiles.PanelRecordCount, 0)) + 1);
    LinearCapacity.PerformanceLineX = 12.0f;
    // Without a rebar survey in force, modes 1 and 2 fall back to the design results.
    const std::int32_t effective = model::ExistingRebarSurveyInForce() != 0 ? mode : 0;
    SeismicFactors();
    std::string message;
    if (!BuildCapacityRecords(effective, message)) {
        gui::MsgBox(message, gui::vbCritical | gui::vbOKOnly);
        return;
    }
    const BalanceInputs in = ReadBalanceInputs(CapacityRunValues.AnalysisForceOption != 0);
    CapacityRunValues.CapacityPassCount = BalanceMemberCapacities(in);
    BalancedColumnMoments(in);
}

void ClearMemberCapacities() {
    LinearCapacity = LinearCapacityState{};
    CapacityRunValues = MemberCapacityRun{};
    // The reset has just put the option to 0, so the named setting is read again after it.
    CapacityRunValues.AnalysisForceOption = model::NamedSettingWhole("CapacityForceOption");
}

void RegisterMemberCapacityChapter() {
    RegisterChapter("ComputeMemberCapacities", [](double mode) { ComputeMemberCapacities(static_cast<std::int32_t>(mode)); });
}

}  // namespace dralip::linear
