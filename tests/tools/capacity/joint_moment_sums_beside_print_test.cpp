// The joint and storey sums of the balanced moment mechanism, the viewer's
// joint moment check beside the printed chapter, on the demo's existing
// building: each program reads its records through its own readers and
// computes its member capacities; the members' capacity moments are then
// set alike by hand in both programs' tables (the columns' axial forces
// pushed off their curves, so that only the walls' and the beams' moments
// count), and both programs' joint, storey and beam sums must agree.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/balanced_moment_performance.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/member_capacities.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tests/tools/capacity/capacity_settings_fixture.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/joint_moment_report.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/capacity/member_capacity_run.h"

namespace virmon::test {
namespace {

using namespace capacity_records;
namespace lin = dralip::linear;
using model::CapacityValue;
using CR = model::MemberCapacityRecord;
using BR = model::BeamEndCapacityRecord;
using WR = model::WallCapacityRecord;

constexpr std::array<float, 5> WallMoment{0, 8, 8, 6, 6}, EndI{0, 2, 3, 4, 5}, EndJ{0, 1, 1, 2, 2};
constexpr float OffCurve = 1e7f;

class JointMomentSumsBesidePrint : public CapacitySettingsFixture {
protected:
    demo::BuildingSpec Spec() const override { return CapacityRunSpec(); }
    void TearDown() override {
        lin::LinearCapacity = lin::LinearCapacityState{};
        lin::BalancedMoments = lin::BalancedMomentResults{};
        CapacitySettingsFixture::TearDown();
    }
    static void Viewer() {
        WriteCapacityFiles(0);
        for (auto& c : Capacity.ColumnEndCapacities)
            for (int k = 1; k <= 4; ++k) c.Set(CapacityValue(CR::CapacityAxial, k), OffCurve);
        for (auto& w : Capacity.WallCapacities)
            for (int k = 1; k <= 4; ++k) w.Set(CapacityValue(WR::CapacityMoment, k), WallMoment[static_cast<std::size_t>(k)]);
        for (auto& b : Capacity.BeamEndCapacities) {
            for (int k = 1; k <= 4; ++k) {
                b.Set(CapacityValue(BR::CapacityMomentLeft, k), EndI[static_cast<std::size_t>(k)]);
                b.Set(CapacityValue(BR::CapacityMomentRight, k), EndJ[static_cast<std::size_t>(k)]);
            }
            b.Set(BR::ShareX, 0.5f);
            b.Set(BR::ShareY, 0.25f);
        }
        ResetJointStoreyTables();
        ReportJointMomentCapacity(0, -1);
    }
    void Printer() {
        lin::ComputeMemberCapacities(0);
        lin::LinearCapacityState& t = lin::LinearCapacity;
        for (auto& c : t.ColumnCapacityTable) c.AxialIncrement = {0, OffCurve, OffCurve, OffCurve, OffCurve};
        for (auto& w : t.WallCapacityTable) w.WallMoment = WallMoment;
        for (auto& b : t.BeamCapacityTable) {
            b.EndMomentI = EndI, b.EndMomentJ = EndJ;
            b.DirectionShareX = 0.5f, b.DirectionShareY = 0.25f;
        }
        testing_support::TempFolder dir;
        dralip::Engine.OutputMode = dralip::OutputTextFile;
        dralip::BeginNewOutputFile(dir.File("chapter.PRN"));
        lin::PrintBalancedMomentPerformance(0, 0);
        rt::Close(dralip::OutputFileNumber);
    }
};

TEST_F(JointMomentSumsBesidePrint, BothProgramsSumTheSameMoments) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    Viewer();
    Printer();
    const auto& jc = JointMoments.JointColumnMomentTable;
    const auto& jb = JointMoments.JointBeamMomentTable;
    const lin::JointSums& p = *lin::LinearCapacity.Joints;
    int labelled = 0, tallied = 0;
    for (long j = 1; j <= std::min<long>(jc.LastJoint(), lin::MaxJoints); ++j)
        for (std::size_t k = 0; k <= 4; ++k) {
            EXPECT_FLOAT_EQ(p.Column[j][k], jc[j][k]) << j << " " << k;
            EXPECT_FLOAT_EQ(p.Beam[j][k], jb[j][k]) << j << " " << k;
            if (k == 0) labelled += jc[j][0] > 0, tallied += jb[j][0] > 0;
        }
    EXPECT_GT(labelled, 0);
    EXPECT_GT(tallied, 0);
    // Worked from the set moments: a joint that a ends i and b ends j of
    // chains reach takes ΣMb = 2a + b, 3a + b, 4a + 2b, 5a + 2b and the tally
    // 400 per end of the default material, 4 per end of an own material; w
    // wall halves give it ΣMc = 4w, 4w, 3w, 3w (the columns are off their
    // curves).
    int ends = 0, halves = 0;
    for (long j = 1; j <= std::min<long>(jc.LastJoint(), lin::MaxJoints); ++j) {
        const float a = jb[j][2] - jb[j][1], b = jb[j][1] - 2 * a;
        EXPECT_GE(a, 0) << j;
        EXPECT_GE(b, 0) << j;
        EXPECT_FLOAT_EQ(jb[j][3], 4 * a + 2 * b) << j;
        EXPECT_FLOAT_EQ(jb[j][4], 5 * a + 2 * b) << j;
        const float tally = jb[j][0];
        EXPECT_FLOAT_EQ(tally - 400 * std::floor(tally / 400), 4 * (a + b - std::floor(tally / 400))) << j;
        const float w = jc[j][1] / 4;
        EXPECT_FLOAT_EQ(w, std::round(w)) << j;
        EXPECT_FLOAT_EQ(jc[j][2], 4 * w) << j;
        EXPECT_FLOAT_EQ(jc[j][3], 3 * w) << j;
        ends += static_cast<int>(a + b), halves += static_cast<int>(w);
    }
    EXPECT_GT(ends, 0);
    EXPECT_GT(halves, 0);
    const JointReportState& J = JointReport;
    const lin::BalancedMomentResults& r = lin::BalancedMoments;
    ASSERT_EQ(r.StoreyColumnCapacitySum.size(), J.StoreyColumnMoments.size());
    for (std::size_t row = 1; row < J.StoreyColumnMoments.size(); ++row) {
        for (std::size_t k = 1; k <= 4; ++k) {
            EXPECT_FLOAT_EQ(r.StoreyColumnCapacitySum[row][k], J.StoreyColumnMoments[row][k]) << row << " " << k;
            EXPECT_FLOAT_EQ(r.StoreyOwnMaterialCapacitySum[row][k], J.StoreyExistingColumnMoments[row][k]) << row << " " << k;
        }
        // n walls of the row: 8n, 8n, 6n, 6n, and Σ 2·8 / 3 over the demo's
        // 3 m walls.
        const float n = J.StoreyColumnMoments[row][1] / 8;
        EXPECT_FLOAT_EQ(n, std::round(n)) << row;
        EXPECT_FLOAT_EQ(J.StoreyColumnMoments[row][3], 6 * n) << row;
        EXPECT_NEAR(J.SoftStoreyCapacityX[row], n * 16.0 / 3, 1e-3) << row;
        EXPECT_NEAR(r.StoreyShearCapacityX[row], J.SoftStoreyCapacityX[row], 1e-3) << row;
        EXPECT_NEAR(r.StoreyShearCapacityY[row], J.SoftStoreyCapacityY[row], 1e-3) << row;
    }
    EXPECT_EQ(r.ConnectedBeamChainCount, J.FramedBeamCount);
    EXPECT_GT(J.FramedBeamCount, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(r.BeamTotalX), J.BeamCapacityTotalX);
    EXPECT_FLOAT_EQ(static_cast<float>(r.BeamTotalY), J.BeamCapacityTotalY);
    EXPECT_GT(J.BeamCapacityTotalX, 0);
}

}  // namespace
}  // namespace virmon::test
