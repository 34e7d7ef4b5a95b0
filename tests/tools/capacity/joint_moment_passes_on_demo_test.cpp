// The joint moment capacity check's three passes on the demo's existing
// building made ready for the capacity run, read by the viewer's own
// start-up: after the run's tables are filled, the column curves, the wall
// panel moments and the beam chains' end moments are given values that can
// be summed by hand, and the column pass (ΣMc with the plan angle's cos/sin,
// the storey, existing-member and soft-storey sums, the joint labels), the
// wall pass (the halves of a panel's moment at its beam's end joints or at
// its own joints by the material test) and the beam pass (the count code,
// the framed chains and the building's beam totals) are checked.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tests/tools/capacity/capacity_settings_fixture.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/joint_moment_report.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/capacity/member_capacity_run.h"

namespace virmon::test {
namespace {

using namespace capacity_records;

constexpr double Pi = 3.14159265358979323846;

class JointMomentPassesOnDemoTest : public CapacitySettingsFixture {
protected:
    demo::BuildingSpec Spec() const override { return CapacityRunSpec(); }
    void SetUp() override {
        CapacitySettingsFixture::SetUp();
        ASSERT_EQ(Start(), StartOutcome::Started);
        WriteCapacityFiles(0);
        // Every column's two curves: the moments m1 and m2 at every axial force.
        Curves(10.0f, 20.0f);
        WallMoments(0);
    }
    static void Curves(float m1, float m2) {
        for (std::size_t c = 1; c < CapacityRun.Curves.size(); ++c)
            for (int curve = 1; curve <= 2; ++curve)
                for (int i = 0; i <= 9; ++i) {
                    CapacityRun.Curves[c].Set(CAP::CurveAxialForce(10 * curve + i), 10000.0f - 20000.0f * i / 9);
                    CapacityRun.Curves[c].Set(CAP::CurveMoment(10 * curve + i), curve == 1 ? m1 : m2);
                }
    }
    // Wall w's moment of case k becomes 100·k, every other wall's 0 (w = 0: all 0).
    static void WallMoments(std::size_t w) {
        for (std::size_t i = 1; i < Capacity.WallCapacities.size(); ++i)
            for (int k = 1; k <= 4; ++k)
                Capacity.WallCapacities[i].Set(CapacityValue(WR::CapacityMoment, k), i == w ? 100.0f * k : 0.0f);
    }
    static void Run() {
        ResetJointStoreyTables();
        ReportJointMomentCapacity(0, -1);
    }
    static float Jc(long j, int k) { return JointMoments.JointColumnMomentTable[j][static_cast<std::size_t>(k)]; }
    static float Jb(long j, int k) { return JointMoments.JointBeamMomentTable[j][static_cast<std::size_t>(k)]; }
    static V Column(std::int32_t c) {
        V r;
        rt::Get(model::ColumnFileNo, c, r);
        return r;
    }
    static B Beam(std::int32_t b) {
        B r;
        rt::Get(model::BeamFileNo, b, r);
        return r;
    }
};

// Curves of 10 t·m about the first axis and 20 about the second at every
// axial force, the walls' moments 0, and one plan position (that of the
// first column) turned by 30 degrees:
//   unturned: M = 10 for the X cases, 20 for the Y cases;
//   turned:   M = 10·cos 30 + 20·sin 30 = 18.6603 (X) and
//             10·sin 30 + 20·cos 30 = 22.3205 (Y).
// Each storey row has 12 columns of 3 m (asserted), one of them turned:
//   ΣM(X) = 11·10 + 18.6603 = 128.6603, ΣM(Y) = 11·20 + 22.3205 = 242.3205,
//   soft storey: 2·128.6603/3 = 85.7735 (X), 2·242.3205/3 = 161.5470 (Y);
// the existing-member sums the same over the columns of an own material.
// A joint between a column and the one above it sums both: 20 (X), 40 (Y),
// at the turned position 37.3205 and 44.6410; the roof joint one column
// only. The label is the member number of the first column whose top is
// the joint: the lower column's.
TEST_F(JointMomentPassesOnDemoTest, TheColumnPassSumsTheTurnedCurvesPerJointAndStoreyRow) {
    const std::int32_t turnedPosition = CapacityRun.ColumnPosition[1];
    Model.NodeTable[turnedPosition].Kind = 1;
    Model.NodeTable[turnedPosition].Angle = 30.0f;
    Run();
    const double turnedX = 10 * std::cos(Pi / 6) + 20 * std::sin(Pi / 6);
    const double turnedY = 10 * std::sin(Pi / 6) + 20 * std::cos(Pi / 6);
    ASSERT_NEAR(turnedX, 18.6603, 1e-4);
    ASSERT_NEAR(turnedY, 22.3205, 1e-4);
    std::map<int, int> columns, existing, existingTurned;
    for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c) {
        const V r = Column(c);
        ASSERT_FLOAT_EQ(r.Get(V::Height), 3.0f) << c;
        ASSERT_EQ(ColumnKindOf(c), 1) << c;
        const int row = r.Get(V::DiaphragmRow);
        ++columns[row];
        if (Model.ColumnTable[c].MaterialNumber != 0) {
            ++existing[row];
            if (CapacityRun.ColumnPosition[static_cast<std::size_t>(c)] == turnedPosition) ++existingTurned[row];
        }
    }
    ASSERT_EQ(columns.size(), 3u);
    for (const auto& [row, n] : columns) {
        ASSERT_EQ(n, 12) << row;
        const auto& S = JointReport.StoreyColumnMoments[static_cast<std::size_t>(row)];
        EXPECT_NEAR(S[1], 128.6603, 1e-3) << row;
        EXPECT_NEAR(S[2], 128.6603, 1e-3) << row;
        EXPECT_NEAR(S[3], 242.3205, 1e-3) << row;
        EXPECT_NEAR(S[4], 242.3205, 1e-3) << row;
        EXPECT_NEAR(JointReport.SoftStoreyCapacityX[static_cast<std::size_t>(row)], 85.7735, 1e-3) << row;
        EXPECT_NEAR(JointReport.SoftStoreyCapacityY[static_cast<std::size_t>(row)], 161.5470, 1e-3) << row;
        const int ne = existing[row], nt = existingTurned[row];
        const auto& X = JointReport.StoreyExistingColumnMoments[static_cast<std::size_t>(row)];
        EXPECT_NEAR(X[1], 10 * (ne - nt) + turnedX * nt, 1e-3) << row;
        EXPECT_NEAR(X[3], 20 * (ne - nt) + turnedY * nt, 1e-3) << row;
    }
    ASSERT_GT(existing[2], 0);
    // The joint at the top of the first column of storey 2 and the bottom of the one above.
    int checked = 0;
    for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c) {
        const V r = Column(c);
        const std::int32_t above = r.Get(V::MemberAbove);
        if (r.Get(V::DiaphragmRow) != 2 || above < 1) continue;
        const std::int32_t j = r.Get(V::TopJoint);
        ASSERT_EQ(Column(above).Get(V::BottomJoint), j);
        // The roof joint of the column above: that column alone.
        const std::int32_t roof = Column(above).Get(V::TopJoint);
        const bool turned = CapacityRun.ColumnPosition[static_cast<std::size_t>(c)] == turnedPosition;
        // The walls' joints take nothing: their moments are 0.
        EXPECT_NEAR(Jc(j, 1), turned ? 2 * turnedX : 20.0, 1e-3) << c;
        EXPECT_NEAR(Jc(j, 2), turned ? 2 * turnedX : 20.0, 1e-3) << c;
        EXPECT_NEAR(Jc(j, 3), turned ? 2 * turnedY : 40.0, 1e-3) << c;
        EXPECT_NEAR(Jc(j, 4), turned ? 2 * turnedY : 40.0, 1e-3) << c;
        EXPECT_NEAR(Jc(roof, 1), turned ? turnedX : 10.0, 1e-3) << c;
        EXPECT_NEAR(Jc(roof, 3), turned ? turnedY : 20.0, 1e-3) << c;
        EXPECT_EQ(Jc(j, 0), static_cast<float>(Model.ColumnTable[c].Number)) << c;
        EXPECT_EQ(Jc(roof, 0), static_cast<float>(Model.ColumnTable[above].Number)) << c;
        ++checked;
    }
    EXPECT_EQ(checked, 12);
}

// The first wall panel w (its panel beam framed by columns at both ends,
// of one material) with the moments 100·k of the cases k = 1..4, every
// other wall and every column curve 0. The demo's panel records leave
// their joints 0, so the test gives them joints of their own first, the
// joints above the beam's: the record's first and second joint B1 + n and
// B2 + n, its two end-joint values B1 + 2n and B2 + 2n (n the joints of a
// storey). Each end of the panel beam takes half the moment, 50·k:
//   same material at both ends: 50·k at B1, B1 + n, B2 and B2 + n;
//   another material: each end adds 50·k at B1 + 2n and at B2 + 2n, so
//   100·k at each of those two, nothing at B1, B2.
// The storey row of the wall gets 100·k, its existing sum 100·k when the
// beam has an own material (else 0), the soft storey 2·100/3 = 66.667 (X,
// k = 1) and 2·300/3 = 200 (Y, k = 3).
TEST_F(JointMomentPassesOnDemoTest, TheWallPassHalvesThePanelMomentByTheMaterialTest) {
    std::size_t w = 0;
    V wall;
    B beam;
    for (std::size_t i = 1; i < Capacity.WallCapacities.size() && w == 0; ++i) {
        rt::Get(model::PanelFileNo, static_cast<long long>(i), wall);
        const std::int32_t p = wall.Get(V::PanelLink);
        if (p < 1) continue;
        beam = Beam(p);
        if (beam.Get(B::StartColumn) >= 1 && beam.Get(B::EndColumn) >= 1 &&
            Model.ColumnTable[beam.Get(B::StartColumn)].MaterialNumber == Model.ColumnTable[beam.Get(B::EndColumn)].MaterialNumber)
            w = i;
    }
    ASSERT_GT(w, 0u);
    ASSERT_FLOAT_EQ(wall.Get(V::Height), 3.0f);
    const std::int32_t p = wall.Get(V::PanelLink);
    const std::int32_t B1 = beam.Get(B::StartNode), B2 = beam.Get(B::EndNode);
    const std::int32_t n = static_cast<std::int32_t>(Model.ColumnCount / Model.StoreyCount);
    ASSERT_EQ(n, 12);
    wall.Set(V::TopJoint, static_cast<std::int16_t>(B1 + n));
    wall.Set(V::BottomJoint, static_cast<std::int16_t>(B2 + n));
    wall.Set(V::WallFirstJoint, static_cast<float>(B1 + 2 * n));
    wall.Set(V::WallSecondJoint, static_cast<float>(B2 + 2 * n));
    rt::Put(model::PanelFileNo, static_cast<long long>(w), wall);
    WriteCapacityFiles(0);
    Curves(0.0f, 0.0f);
    WallMoments(w);
    const std::int32_t m1 = Model.ColumnTable[beam.Get(B::StartColumn)].MaterialNumber;
    const std::size_t row = static_cast<std::size_t>(wall.Get(V::DiaphragmRow));
    for (const bool same : {true, false}) {
        Model.BeamTable[p].MaterialNumber = same ? m1 : (m1 == 0 ? 1 : 0);
        const std::int32_t mw = Model.BeamTable[p].MaterialNumber;
        Run();
        std::map<std::int32_t, double> halves;  // in units of 50·k
        if (same) {
            for (const std::int32_t j : {B1, B1 + n, B2, B2 + n}) halves[j] += 1;
        } else {
            for (const std::int32_t j : {B1 + 2 * n, B2 + 2 * n}) halves[j] += 2;
        }
        for (int k = 1; k <= 4; ++k) {
            for (long j = 1; j <= JointMoments.JointColumnMomentTable.LastJoint(); ++j) {
                const auto at = halves.find(static_cast<std::int32_t>(j));
                EXPECT_NEAR(Jc(j, k), at == halves.end() ? 0.0 : at->second * 50 * k, 1e-3) << same << " " << j << " " << k;
            }
            EXPECT_NEAR(JointReport.StoreyColumnMoments[row][static_cast<std::size_t>(k)], 100.0 * k, 1e-3);
            EXPECT_NEAR(JointReport.StoreyExistingColumnMoments[row][static_cast<std::size_t>(k)], mw != 0 ? 100.0 * k : 0.0, 1e-3);
        }
        EXPECT_NEAR(JointReport.SoftStoreyCapacityX[row], 66.667, 1e-3);
        EXPECT_NEAR(JointReport.SoftStoreyCapacityY[row], 200.0, 1e-3);
    }
}

// Every chain's end moments set to k at its first end and 10·k at its
// second end for the cases k = 1..4. The demo's storeys stand at 3, 6 and
// 9 m and both basement tops at 3 m (asserted), so the chains of storeys 2
// and 3 count; each of those storeys has 8 X chains (ShareX 1) and 7 Y
// chains (ShareY 1) that are no wall panel, all framed by columns at both
// ends (asserted), so
//   SX1 = 2·8·(1 + 10) = 176, SX2 = 2·8·(2 + 20) = 352: BX = 176;
//   SY3 = 2·7·(3 + 30) = 462, SY4 = 2·7·(4 + 40) = 616: BY = 462.
// At a joint each framing chain end of a loaded storey adds, over the four
// cases, 4·100 for a beam of the project's own material and 4·1 for an own
// material index, and its moments: an inner joint of storey 2 with two X
// and two Y chains ending at it has ΣMb(k) = (1 + 10 + 1 + 10)·k = 22·k.
// The basement's chains add nothing there.
TEST_F(JointMomentPassesOnDemoTest, TheBeamPassCountsTheFramedChainsOfTheLoadedStoreys) {
    ASSERT_FLOAT_EQ(CapacityRun.In.BasementTopLevelX, 3.0f);
    ASSERT_FLOAT_EQ(CapacityRun.In.BasementTopLevelY, 3.0f);
    for (int s = 1; s <= 3; ++s) ASSERT_FLOAT_EQ(Model.StoreyTable[s].Level, 3.0f * s);
    for (std::size_t b = 1; b < Capacity.BeamEndCapacities.size(); ++b)
        for (int k = 1; k <= 4; ++k) {
            Capacity.BeamEndCapacities[b].Set(CapacityValue(BR::CapacityMomentLeft, k), 1.0f * k);
            Capacity.BeamEndCapacities[b].Set(CapacityValue(BR::CapacityMomentRight, k), 10.0f * k);
        }
    Run();
    std::map<int, int> chainsX, chainsY;
    int framed = 0;
    std::map<std::int32_t, double> code;  // expected count code by joint
    std::map<std::int32_t, int> ends;
    for (std::int32_t b = 1; b <= Model.BeamTotal;) {
        const B r = Beam(b);
        if (r.Get(B::PanelRecord) >= 1) {
            ++b;
            continue;
        }
        const BR& e = Capacity.BeamEndCapacities[static_cast<std::size_t>(b)];
        const std::int32_t last = e.Get(BR::ChainLastBeam);
        ASSERT_EQ(last, b) << "the demo's chains are single beams";
        const int storey = Model.BeamTable[b].Number / Model.BeamDivisor;
        const bool columnsAtBothEnds = r.Get(B::StartColumn) >= 1 && r.Get(B::EndColumn) >= 1;
        framed += columnsAtBothEnds;
        if (storey >= 2) {
            ASSERT_TRUE(columnsAtBothEnds) << b;
            const bool x = e.Get(BR::ShareX) == 1.0f;
            ASSERT_TRUE(x ? e.Get(BR::ShareY) == 0.0f : e.Get(BR::ShareX) == 0.0f && e.Get(BR::ShareY) == 1.0f) << b;
            ++(x ? chainsX : chainsY)[storey];
            const double c = Model.BeamTable[b].MaterialNumber == 0 ? 400 : 4;
            for (const std::int32_t j : {r.Get(B::StartNode), r.Get(B::EndNode)}) code[j] += c, ++ends[j];
        }
        b = std::max(b, last) + 1;
    }
    EXPECT_EQ(chainsX[2], 8);
    EXPECT_EQ(chainsX[3], 8);
    EXPECT_EQ(chainsY[2], 7);
    EXPECT_EQ(chainsY[3], 7);
    EXPECT_FLOAT_EQ(JointReport.BeamCapacityTotalX, 176.0f);
    EXPECT_FLOAT_EQ(JointReport.BeamCapacityTotalY, 462.0f);
    EXPECT_EQ(JointReport.FramedBeamCount, framed);
    int inner = 0;
    for (const auto& [j, n] : ends) {
        EXPECT_FLOAT_EQ(Jb(j, 0), static_cast<float>(code[j])) << j;
        if (n != 4) continue;
        ++inner;
        for (int k = 1; k <= 4; ++k) EXPECT_NEAR(Jb(j, k), 22.0 * k, 1e-3) << j << " " << k;
    }
    EXPECT_EQ(inner, 4);  // the two inner nodes of the plan on storeys 2 and 3
}

}  // namespace
}  // namespace virmon::test
