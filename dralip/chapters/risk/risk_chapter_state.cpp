#include "dralip/chapters/risk/risk_chapter_state.h"

#include "dralip/chapters/joints/joint_column_capacities.h"
#include "dralip/chapters/joints/strong_column_joint.h"
#include "model/project/project_model.h"

namespace risk {

std::int32_t RiskReportMode = 0;
float RiskForceMultiplierX = 0;
float RiskForceMultiplierY = 0;
RiskChapterState Risk;

RiskModeScope::RiskModeScope(bool zeroRatios) {
    model::ProjectModel& m = model::Model;
    if (zeroRatios) {
        beams_ = m.Setting9_10;
        columns_ = m.Setting6_6;
        walls_ = m.Setting12_7;
        m.Setting9_10 = 0;
        m.Setting6_6 = 0;
        ratiosOut_ = true;
    }
    RiskReportMode = 2;
    dralip::joints::JointCapacityWork.RiskAssessmentRun = 2;
    // The run changes no bars or forces: each column's joint capacities are
    // worked out once (a column is asked for as itself, as the column above
    // and as the column below).
    dralip::joints::BeginKeptCapacities();
}

void RiskModeScope::RestoreRatios() {
    if (!ratiosOut_) return;
    model::ProjectModel& m = model::Model;
    m.Setting9_10 = beams_;
    m.Setting6_6 = columns_;
    m.Setting12_7 = walls_;
    ratiosOut_ = false;
}

RiskModeScope::~RiskModeScope() {
    RestoreRatios();
    RiskReportMode = 0;
    dralip::joints::JointCapacityWork.RiskAssessmentRun = 0;
    dralip::joints::EndKeptCapacities();
}

}  // namespace risk
