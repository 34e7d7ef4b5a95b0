// The column and panel demand and capacity tables on a demo existing
// building with its pushover records and capacity curves, read through the
// printing program's start-up.

#include <cmath>
#include <utility>

#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/member_checks/panel_section_capacity.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/performance/linear/member_capacity_balance.h"
#include "dralip/performance/nonlinear/hinge_forces.h"
#include "dralip/plan/section_workspace.h"
#include "dralip/retrofit/retrofit_tab_flags.h"
#include "engineering/nonlinear/section_inputs.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "model/results/second_result_set.h"
#include "model/results/result_files.h"
#include "model/results/records.h"

namespace dralip::test {
namespace {

using namespace dralip::nonlinear;
using V = model::VerticalMemberRecord;

class HingeForcesOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.capacityRun = true;
        s.memberHinges = true;
        s.capacityCurves = true;
        return s;
    }
};

// Every cell of the table is the record's G + n·Q + E of its combination
// and the capacity curve's moment at that force; the governing combination
// of each side has the smallest capacity ratio of the combinations that
// count for it.
TEST_F(HingeForcesOnDemo, ColumnTableFollowsTheRecords) {
    const model::ProjectModel& m = model::Model;
    ASSERT_GT(m.ColumnTotal, 0);
    std::int32_t column = 1;
    HingeSideTable axial, moment;
    HingeCombinationTable table;
    ColumnHingeForces(column, axial, moment, table);

    const double n = HingeLiveLoadFactor();
    const bool onePass = engineering::HingeSectionInputs.NewCodeFlag == 1 && retrofit::RetrofitFlags().NonlinearAnalysis == 0;
    const double f = onePass ? m.BehaviourFactorX / 4 : 1.0;
    V g, e;
    rt::Get(model::ColumnFileNo, 1, g);
    rt::Get(model::ColumnFileNo, onePass ? 1 : 1 + m.ColumnTotal, e);
    model::ColumnCapacityRecord curve;
    rt::Get(model::ColumnCapacityFileNo, 1, curve);
    const model::CaseArray groups[5] = {V::TopMomentX, V::TopMomentX, V::BottomMomentX, V::TopMomentY, V::BottomMomentY};
    int momentCells = 0;
    for (int k = 1; k <= 4; ++k) {
        const int j = k + 8;
        const double N = g.Get(V::AxialForce, 2) * n + g.Get(V::AxialForce, 1) + f * e.Get(V::AxialForce, j);
        for (int b = 1; b <= 4; ++b) {
            const double M = common::ZeroIfTiny(g.Get(groups[b], 2) * n + g.Get(groups[b], 1) + e.Get(groups[b], j));
            if (M > 0) {
                ++momentCells;
                bool outside = false;
                EXPECT_NEAR(table(b, 1, k), N, 1e-4) << b << " " << k;
                EXPECT_NEAR(table(b, 2, k), M, 1e-4);
                EXPECT_NEAR(table(b, 3, k), linear::InterpolateCurve10(curve, b <= 2 ? 1 : 2, N, outside), 1e-4);
            } else if (std::fabs(N) >= 1e-6) {
                EXPECT_NEAR(table(b, 1, k), N, 1e-4);
                EXPECT_EQ(table(b, 2, k), 0);
            }
        }
    }
    EXPECT_GT(momentCells, 0);
    // The governing moment of side 1 is one of its blocks' moments.
    bool found = moment(1, onePass ? 1 : 2) == 0;
    for (int k = 1; k <= 4 && !found; ++k)
        for (int b = 1; b <= 2; ++b) found = found || table(b, 2, k) == moment(1, onePass ? 1 : 2);
    EXPECT_TRUE(found);
    if (onePass) {
        EXPECT_EQ(axial(1, 2), 0);
        EXPECT_EQ(moment(2, 2), 0);
    }
}

// A column table worked by hand from the rules, on column 1 with records
// of round values: no live load, G of N 100 t and of the moments 1, −1, 2
// and 0 t·m (X top, X bottom, Y top, Y bottom); the first result set's
// combinations 0, the second set's E of N 10, −10, 20 and −150 for
// combinations 9 to 12 and of the moments (5, −5, 9, −3), (−4, 6, 0, 0),
// (1, 1, 8, −8), (0, 0, −2, 0). A moment is taken as its magnitude (the
// shared ZeroIfTiny); only a zero moment is an axial-only block. Both
// curves run through N 1000, 800, 600, 400, 200, 0, −100, −200, −300, −400
// with moments 10, 20, 30, 40, 30, 20, 15, 10, 5, 0 (curve 1) and twice
// these (curve 2); the base shear ratio of X is below that of Y, so
// combinations 11 and 12 do not count for side 1.
// Second pass (block: M, capacity, ratio):
//   9: N 110; X top 6, 25.5, 4.25; X bottom 5, 25.5, 5.1; Y top 3, 51, 17;
//      Y bottom 0, axial only: 1000 / 110 = 9.09;
//  10: N 90; X top 4, 24.5, 6.1; X bottom 5, 24.5, 4.9; Y top 3, 49, 16.3;
//      Y bottom 0, axial only: 11.1;
//  11: N 120; X top 10, 26, 2.6 (not for side 1); X bottom 1, 26; Y top 10,
//      52, 5.2; Y bottom 2, 52, 26;
//  12: N −50; X top 2, 17.5; X bottom 1, 17.5; Y top 6, 35, 5.8; Y bottom
//      0, axial only against the tension capacity: |−400 / −50| = 8.
// Side 1: N 110 and M 6 of combination 9. Side 2: M 10 of combination 11,
// the axial force last set by the axial-only minimum of combination 12,
// −50. The first pass: N 100 and the gravity moments, M 1 for side 1 and
// 2 for side 2.
TEST_F(HingeForcesOnDemo, ColumnTableWorkedByHand) {
    model::ProjectModel& m = model::Model;
    engineering::HingeSectionInputs.NewCodeFlag = 0;
    model::SeismicResults.PushoverX.BaseShearRatio = 0.1;
    model::SeismicResults.PushoverY.BaseShearRatio = 0.2;
    const model::CaseArray groups[5] = {V::AxialForce, V::TopMomentX, V::BottomMomentX, V::TopMomentY, V::BottomMomentY};
    const float gravity[5] = {100, 1, -1, 2, 0};
    const float pushes[5][4] = {{10, -10, 20, -150}, {5, -5, 9, -3}, {-4, 6, 0, 0}, {1, 1, 8, -8}, {0, 0, -2, 0}};
    V first, second;
    rt::Get(model::ColumnFileNo, 1, first);
    const std::int32_t secondRecord = model::SecondSetColumnRecord(m, 1);
    rt::Get(model::ColumnFileNo, secondRecord, second);
    for (int g = 0; g <= 4; ++g) {
        first.Set(groups[g], 1, gravity[g]);
        first.Set(groups[g], 2, 0);
        for (int j = 9; j <= 12; ++j) {
            first.Set(groups[g], j, 0);
            second.Set(groups[g], j, pushes[g][j - 9]);
        }
    }
    rt::Put(model::ColumnFileNo, 1, first);
    rt::Put(model::ColumnFileNo, secondRecord, second);
    model::ColumnCapacityRecord curve;
    const float axial[10] = {1000, 800, 600, 400, 200, 0, -100, -200, -300, -400};
    const float moment[10] = {10, 20, 30, 40, 30, 20, 15, 10, 5, 0};
    for (int c = 1; c <= 2; ++c)
        for (int i = 0; i < 10; ++i) {
            curve.Set(model::ColumnCapacityRecord::CurveAxialForce(10 * c + i), axial[i]);
            curve.Set(model::ColumnCapacityRecord::CurveMoment(10 * c + i), c * moment[i]);
        }
    rt::Put(model::ColumnCapacityFileNo, 1, curve);

    std::int32_t column = 1;
    HingeSideTable n, mo;
    HingeCombinationTable t;
    ColumnHingeForces(column, n, mo, t);
    // Moment blocks: (block, combination, N, M, capacity).
    const struct {
        int b, k;
        double N, M, cap;
    } moments[] = {{1, 1, 110, 6, 25.5}, {2, 1, 110, 5, 25.5}, {3, 1, 110, 3, 51},  {1, 2, 90, 4, 24.5},
                   {2, 2, 90, 5, 24.5},  {3, 2, 90, 3, 49},    {1, 3, 120, 10, 26}, {2, 3, 120, 1, 26},
                   {3, 3, 120, 10, 52},  {4, 3, 120, 2, 52},   {1, 4, -50, 2, 17.5}, {2, 4, -50, 1, 17.5},
                   {3, 4, -50, 6, 35}};
    for (const auto& c : moments) {
        EXPECT_NEAR(t(c.b, 1, c.k), c.N, 1e-4) << c.b << " " << c.k;
        EXPECT_NEAR(t(c.b, 2, c.k), c.M, 1e-4) << c.b << " " << c.k;
        EXPECT_NEAR(t(c.b, 3, c.k), c.cap, 1e-4) << c.b << " " << c.k;
    }
    // Axial-only blocks: the axial force alone.
    for (const auto& [k, N] : {std::pair{1, 110.0}, std::pair{2, 90.0}, std::pair{4, -50.0}}) {
        EXPECT_NEAR(t(4, 1, k), N, 1e-4) << k;
        EXPECT_EQ(t(4, 2, k), 0) << k;
        EXPECT_EQ(t(4, 3, k), 0) << k;
    }
    EXPECT_NEAR(mo(1, 2), 6, 1e-4);
    EXPECT_NEAR(n(1, 2), 110, 1e-4);
    EXPECT_NEAR(mo(2, 2), 10, 1e-4);
    EXPECT_NEAR(n(2, 2), -50, 1e-4);
    EXPECT_NEAR(mo(1, 1), 1, 1e-4);
    EXPECT_NEAR(n(1, 1), 100, 1e-4);
    EXPECT_NEAR(mo(2, 1), 2, 1e-4);
    EXPECT_NEAR(n(2, 1), 100, 1e-4);
}

// Under the new codes the passes follow the project's pushover results as
// the tab's dispatcher knows them (its nonlinear analysis flag), not the
// steps of the pushover history. Column 1 with no live load, G of N 100 t,
// E of N for combination 9 of 8 t in the first result set and of 10 t in
// the second, R = 8. With the flag: two passes, the table of the second,
// N = 100 + 10 = 110. Without: one pass over the first set with the
// seismic part times R / 4 = 2, N = 100 + 2 x 8 = 116.
TEST_F(HingeForcesOnDemo, ThePassesFollowTheProjectsPushoverResults) {
    model::ProjectModel& m = model::Model;
    engineering::HingeSectionInputs.NewCodeFlag = 1;
    m.BehaviourFactorX = 8;
    V first, second;
    rt::Get(model::ColumnFileNo, 1, first);
    const std::int32_t secondRecord = model::SecondSetColumnRecord(m, 1);
    rt::Get(model::ColumnFileNo, secondRecord, second);
    for (int j = 1; j <= 12; ++j) first.Set(V::AxialForce, j, 0.0f);
    first.Set(V::AxialForce, 1, 100.0f);
    first.Set(V::AxialForce, 9, 8.0f);
    second.Set(V::AxialForce, 9, 10.0f);
    rt::Put(model::ColumnFileNo, 1, first);
    rt::Put(model::ColumnFileNo, secondRecord, second);
    model::SeismicResultsState& seismic = model::SeismicResults;
    const std::int32_t countX = seismic.PushoverX.Count, countY = seismic.PushoverY.Count;
    const struct {
        int flag;
        std::int32_t steps;  // of each direction's pushover history
        double N;
    } cases[] = {{1, 0, 110}, {1, 5, 110}, {0, 5, 116}, {0, 0, 116}};
    for (const auto& c : cases) {
        retrofit::RetrofitFlags().NonlinearAnalysis = c.flag;
        seismic.PushoverX.Count = seismic.PushoverY.Count = c.steps;
        std::int32_t column = 1;
        HingeSideTable n, mo;
        HingeCombinationTable t;
        ColumnHingeForces(column, n, mo, t);
        EXPECT_NEAR(t(1, 1, 1), c.N, 1e-4) << c.flag << " " << c.steps;
    }
    seismic.PushoverX.Count = countX;
    seismic.PushoverY.Count = countY;
    retrofit::ResetRetrofitFlags();
}

// A wall panel's table worked by hand: panel 1 between column 1 (with
// column 3 as its jacket) and column 2, no live load. Gravity N: panel 200,
// columns 50, 5 and 30 t; the columns' E of N for combinations 9 to 12:
// (10, −10, 0, 20), (1, 1, 1, −1) and (−5, 5, 0, 0); the panel's (20, −20,
// 0, 0); the axial capacities of curve 1 (points 0 and 9): 500 / −100,
// 50 / −10, 300 / −60. The beam record's lengths 0.4, 0.2, 0.2 and 0.4 m
// give Le = L + 0.4 / 2 − 0.2 / 2 + 0.4 / 2 − 0.2 / 2 = L + 0.2, and the
// lever Le / 2 goes to the blocks of the other direction than the panel's
// axis family. Per combination: quantity 1 = end 1 + Np + end 2; quantity 2
// = (end 1 + end 2) · lever + the panel's own moment G + E; quantity 3 =
// (|capacity 2| + |capacity 1|) · lever + the panel section's capacity.
// An end column's E of exactly 0 takes its tension capacity: combination
// 11 gives end 1 = (0 + 50) + (1 + 5) = 56 with |−100 + 50| = 50, end 2 =
// 30 with |−60|.
// The building with its pushover results: the panels' ".SW2" records.
class NonlinearHingeForcesOnDemo : public HingeForcesOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = HingeForcesOnDemo::Spec();
        s.nonlinear = true;
        return s;
    }
};

TEST_F(NonlinearHingeForcesOnDemo, PanelTableWorkedByHand) {
    model::ProjectModel& m = model::Model;
    ASSERT_GT(model::ResultFiles.PanelRecordCount, 0);
    ASSERT_GE(m.ColumnCount, 3);
    SectionWorkspace = SectionWorkspaceState{};
    using B = model::BeamRecord;
    using CAP = model::ColumnCapacityRecord;
    V wall, push;
    rt::Get(model::PanelFileNo, 1, wall);
    const std::int32_t p = wall.Get(V::PanelLink);
    ASSERT_GE(p, 1);
    B beam;
    rt::Get(model::BeamFileNo, p, beam);
    beam.Set(B::StartColumn, std::int16_t{1});
    beam.Set(B::EndColumn, std::int16_t{2});
    beam.Set(B::StartSupportOuter, 0.4f);
    beam.Set(B::StartSupportInner, 0.2f);
    beam.Set(B::EndSupportInner, 0.2f);
    beam.Set(B::EndSupportOuter, 0.4f);
    rt::Put(model::BeamFileNo, p, beam);
    const model::CaseArray groups[5] = {V::AxialForce, V::TopMomentX, V::BottomMomentX, V::TopMomentY, V::BottomMomentY};
    const float panelG[5] = {200, 10, -10, 1, 0};
    const float panelE[5][4] = {{20, -20, 0, 0}, {1, 2, 3, 4}, {0, 0, 0, 0}, {-1, -2, -3, -4}, {0, 0, 0, 0}};
    if (rt::Files.IsOpen(model::Panel2FileNo)) rt::Get(model::Panel2FileNo, 1, push);
    for (int g = 0; g <= 4; ++g) {
        wall.Set(groups[g], 1, panelG[g]);
        wall.Set(groups[g], 2, 0);
        for (int j = 9; j <= 12; ++j) push.Set(groups[g], j, panelE[g][j - 9]);
    }
    rt::Put(model::PanelFileNo, 1, wall);
    ASSERT_TRUE(rt::Files.IsOpen(model::Panel2FileNo));
    rt::Put(model::Panel2FileNo, 1, push);
    const struct {
        std::int32_t column, jacket;
        float g, e[4], compression, tension;
    } columns[] = {{1, 3, 50, {10, -10, 0, 20}, 500, -100}, {3, 0, 5, {1, 1, 1, -1}, 50, -10}, {2, 0, 30, {-5, 5, 0, 0}, 300, -60}};
    for (const auto& c : columns) {
        V col, second;
        rt::Get(model::ColumnFileNo, c.column, col);
        col.Set(V::AxialForce, 1, c.g);
        col.Set(V::AxialForce, 2, 0);
        col.Set(V::LinkedMember, static_cast<std::int16_t>(c.jacket));
        rt::Put(model::ColumnFileNo, c.column, col);
        const std::int32_t r = model::SecondSetColumnRecord(m, c.column);
        rt::Get(model::ColumnFileNo, r, second);
        for (int j = 9; j <= 12; ++j) second.Set(V::AxialForce, j, c.e[j - 9]);
        rt::Put(model::ColumnFileNo, r, second);
        CAP curve;
        rt::Get(model::ColumnCapacityFileNo, c.column, curve);
        curve.Set(CAP::CurveAxialForce(10), c.compression);
        curve.Set(CAP::CurveAxialForce(19), c.tension);
        rt::Put(model::ColumnCapacityFileNo, c.column, curve);
    }
    const model::BeamEntry& e = m.BeamTable[p];
    const double dx = common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis);
    const double dy = common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double lever = (std::sqrt(dx * dx + dy * dy) + 0.2) / 2;
    const double levers[5] = {0, e.LineAxis < 2001 ? 0 : lever, e.LineAxis < 2001 ? 0 : lever, e.LineAxis < 2001 ? lever : 0,
                              e.LineAxis < 2001 ? lever : 0};
    // By hand, per combination: end 1 and end 2 axial sums and capacity sums.
    const double end1[4] = {(10 + 50) + (1 + 5), (-10 + 50) + (1 + 5), (0 + 50) + (1 + 5), (20 + 50) + (-1 + 5)};
    const double cap1[4] = {500 + 50, -100 + 50, -100 + 50, 500 - 10};
    const double end2[4] = {-5 + 30, 5 + 30, 0 + 30, 0 + 30};
    const double cap2[4] = {-60, 300, -60, -60};
    double sections[4][2];
    for (int k = 1; k <= 4; ++k) {
        const double np = 200 + panelE[0][k - 1];
        sections[k - 1][0] = member_checks::PanelSectionCapacity(1000 * np, -1) / 100000;
        sections[k - 1][1] = member_checks::PanelSectionCapacity(1000 * np, -3) / 100000;
    }
    std::int32_t panel = 1, beamIndex = 0;
    HingeCombinationTable t;
    PanelHingeForces(panel, beamIndex, t);
    EXPECT_EQ(beamIndex, p);
    for (int k = 1; k <= 4; ++k) {
        const double np = 200 + panelE[0][k - 1];
        for (int b = 1; b <= 4; ++b) {
            const double own = panelG[b] + panelE[b][k - 1];
            EXPECT_NEAR(t(b, 1, k), end1[k - 1] + np + end2[k - 1], 1e-3) << b << " " << k;
            EXPECT_NEAR(t(b, 2, k), (end1[k - 1] + end2[k - 1]) * levers[b] + own, 1e-3) << b << " " << k;
            EXPECT_NEAR(t(b, 3, k), (std::fabs(cap2[k - 1]) + std::fabs(cap1[k - 1])) * levers[b] + sections[k - 1][b <= 2 ? 0 : 1], 1e-3)
                << b << " " << k;
        }
    }
}

// A panel whose beam entry lies outside the beam table gives an empty
// table; an existing panel gets its own axial force in every block.
TEST_F(HingeForcesOnDemo, PanelTable) {
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    if (panels < 1) GTEST_SKIP() << "the demo has no wall panel";
    SectionWorkspace = SectionWorkspaceState{};
    std::int32_t panel = 1, beam = -1;
    HingeCombinationTable table;
    PanelHingeForces(panel, beam, table);
    V g;
    rt::Get(model::PanelFileNo, 1, g);
    EXPECT_EQ(beam, g.Get(V::PanelLink));
    EXPECT_GT(beam, 0);
    // Blocks of one direction share the axial force.
    for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(table(1, 1, k), table(3, 1, k));
}

}  // namespace
}  // namespace dralip::test
