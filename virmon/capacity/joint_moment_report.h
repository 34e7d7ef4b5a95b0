#pragma once
// The joint moment capacity check of a capacity run: the column and wall
// capacity moments summed per joint and direction (ΣMc) against the beam
// end moments framing in (ΣMb, after and before the joint balancing), the
// storey sums of the column capacities (all members and the members of an
// own material), the soft-storey shear capacities and the building's beam
// capacity totals, and the joint table staged in the main window's hidden
// list for the capacity report.
// Tests reset the state with `JointReport = JointReportState{}`.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace virmon {

struct JointReportState {
    // By storey row 0..row count: slots 1..4 per direction.
    std::vector<std::array<float, 5>> StoreyColumnMoments;
    std::vector<std::array<float, 5>> StoreyExistingColumnMoments;
    std::vector<float> SoftStoreyCapacityX, SoftStoreyCapacityY;
    // The beam capacity totals of the building in X and Y.
    float BeamCapacityTotalX = 0, BeamCapacityTotalY = 0;
    std::int32_t FramedBeamCount = 0;
    std::int32_t LabelledJointCount = 0;
    // The joint table's lines and the "arrangement" beam sums (ΣB1..ΣB4).
    double ArrangedBeamSums[5] = {};
    std::int32_t Runs = 0;
};

extern JointReportState JointReport;

// Zeroes the storey tables for the storey rows of the project.
void ResetJointStoreyTables();
// mode: the capacity mode; reportFlag 0 writes the table into the main
// window's hidden list, -1 computes only.
void ReportJointMomentCapacity(std::int32_t mode, std::int32_t reportFlag);

}  // namespace virmon
