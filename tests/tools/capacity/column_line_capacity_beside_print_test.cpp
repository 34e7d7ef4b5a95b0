// A column line's capacity and base flag where two columns are linked, the
// viewer's capacity run beside the printed capacity chapters' column stacks
// on the same demo project: both read the project's records through their
// own readers; the joint sums and the base columns' second-end capacities
// are then put by hand in both programs' tables, and the viewer's
// arrangement and the printer's stacks take the line's capacity from them.
// Two demos: the existing building's polygonal jacket on the column it
// surrounds (both sum their capacities at the column's top joint), and its
// new companion column beside an existing column on the first storey (each
// at a top joint of its own). And on the building of two blocks, whose
// storey rows are not its storeys, the line's storey shares of both.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "dralip/performance/linear/balance_inputs.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/member_capacities.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/results/result_files.h"
#include "tests/tools/capacity/capacity_settings_fixture.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/capacity/member_capacity_run.h"

namespace virmon::test {
namespace {

using namespace capacity_records;
namespace lin = dralip::linear;

// A joint's column and beam sums (every case alike).
struct JointSum {
    std::int32_t joint;
    float column, beam;
};

struct LineResult {
    double capacity[5] = {};
    float flag[5] = {};
    std::vector<std::array<float, 5>> share;  // [storey][case], storeys 1..StoreyCount
};

class ColumnLineCapacityBesidePrint : public CapacitySettingsFixture {
protected:
    void SetUp() override {
        CapacitySettingsFixture::SetUp();
        ASSERT_EQ(Start(), StartOutcome::Started);
        WriteCapacityFiles(1);
    }
    void TearDown() override {
        lin::LinearCapacity = lin::LinearCapacityState{};
        CapacitySettingsFixture::TearDown();
    }
    static const V& Record(std::int32_t c) { return CapacityRun.Columns[static_cast<std::size_t>(c)]; }
    // The column at the foot of c's stack.
    static std::int32_t Foot(std::int32_t c) {
        for (std::int32_t guard = 0; Record(c).Get(V::MemberBelow) >= 1 && guard <= CapacityRun.In.ColumnCount; ++guard)
            c = Record(c).Get(V::MemberBelow);
        return c;
    }
    // The viewer: every joint's sums 0 but `sums`, the second-end capacity of
    // every column 0 but `ends` (column, value), then the arrangement.
    static LineResult Viewer(const std::vector<JointSum>& sums, const std::vector<std::pair<std::int32_t, float>>& ends,
                             std::int32_t position) {
        auto& jc = JointMoments.JointColumnMomentTable;
        auto& jb = JointMoments.JointBeamMomentTable;
        for (long j = 0; j <= jc.LastJoint(); ++j)
            for (std::size_t k = 1; k <= 4; ++k) jc[j][k] = 0;
        for (long j = 0; j <= jb.LastJoint(); ++j)
            for (std::size_t k = 1; k <= 4; ++k) jb[j][k] = 0;
        for (std::size_t c = 1; c < Capacity.ColumnEndCapacities.size(); ++c)
            for (int k = 1; k <= 4; ++k) Capacity.ColumnEndCapacities[c].Set(CapacityValue(CR::CapacityMomentBottom, k), 0.0f);
        for (const JointSum& s : sums)
            for (std::size_t k = 1; k <= 4; ++k) {
                jc[s.joint][k] = s.column;
                jb[s.joint][k] = s.beam;
            }
        for (const auto& [c, v] : ends)
            for (int k = 1; k <= 4; ++k) Capacity.ColumnEndCapacities[static_cast<std::size_t>(c)].Set(CapacityValue(CR::CapacityMomentBottom, k), v);
        ArrangeJointCapacities();
        LineResult r;
        r.share.assign(static_cast<std::size_t>(Model.StoreyCount) + 1, {});
        for (int k = 1; k <= 4; ++k) {
            r.capacity[k] = CapacityLineCapacity(k, position);
            r.flag[k] = CapacityLineShare(k, 0, position);
            for (std::int32_t s = 1; s <= Model.StoreyCount; ++s)
                r.share[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] = CapacityLineShare(k, s, position);
        }
        return r;
    }
    // The printer on the same project: its balancing inputs read by its own
    // reader, the same sums and second-end capacities, then its stacks.
    static LineResult Printer(const std::vector<JointSum>& sums, const std::vector<std::pair<std::int32_t, float>>& ends,
                              std::int32_t position) {
        lin::LinearCapacity = lin::LinearCapacityState{};
        lin::LinearCapacity.ColumnCapacityTable.resize(static_cast<std::size_t>(Model.ColumnTotal) + 1);
        lin::LinearCapacity.BeamCapacityTable.resize(static_cast<std::size_t>(Model.BeamTotal) + 1);
        lin::LinearCapacity.WallCapacityTable.resize(static_cast<std::size_t>(model::ResultFiles.PanelRecordCount) + 1);
        const lin::BalanceInputs in = lin::ReadBalanceInputs(false);
        for (std::size_t c = 1; c < in.Columns.size(); ++c) {
            EXPECT_EQ(in.Columns[c].Position, CapacityRun.ColumnPosition[c]) << c;
            EXPECT_EQ(in.Columns[c].Storey, CapacityRun.ColumnStorey[c]) << c;
        }
        lin::JointSums& j = *lin::LinearCapacity.Joints;
        for (const JointSum& s : sums)
            for (std::size_t k = 1; k <= 4; ++k) {
                j.Column[s.joint][k] = s.column;
                j.Beam[s.joint][k] = s.beam;
            }
        for (const auto& [c, v] : ends)
            for (std::size_t k = 1; k <= 4; ++k) lin::LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(c)).BottomMoment[k] = v;
        const lin::ColumnStackLines lines = lin::ColumnStackCapacities(in);
        LineResult r;
        r.share.assign(static_cast<std::size_t>(Model.StoreyCount) + 1, {});
        for (std::size_t k = 1; k <= 4; ++k) {
            r.capacity[k] = lines.Capacity.at(static_cast<std::size_t>(position))[k];
            r.flag[k] = lines.BaseFlag.at(static_cast<std::size_t>(position))[k];
            for (std::size_t s = 1; s < r.share.size(); ++s)
                r.share[s][k] = lines.Share.at(static_cast<std::size_t>(position)).at(s)[k];
        }
        return r;
    }
    static void ExpectBoth(const LineResult& viewer, const LineResult& printer, double capacity, float flag) {
        for (int k = 1; k <= 4; ++k) {
            EXPECT_NEAR(viewer.capacity[k], capacity, 1e-9) << "viewer " << k;
            EXPECT_NEAR(printer.capacity[k], capacity, 1e-9) << "printer " << k;
            EXPECT_EQ(viewer.flag[k], flag) << "viewer " << k;
            EXPECT_EQ(printer.flag[k], flag) << "printer " << k;
        }
    }
};

// The polygonal jacket J linked to the top-storey column I it surrounds: J
// sums its capacities at I's joints, its own record keeping the joints of
// the building's last column. The line at I's position stands on the foot
// F of I's stack (no linked column). Sums: at I's top joint ΣMc 12, ΣMb 4;
// at J's own top joint (where J sums nothing) ΣMc 6, ΣMb 9; End2(F) = 7.5.
// Worked by hand: the shared joint counts once, so the line is
// 7.5 + min(12, 4) = 11.5 and 2·7.5 = 15 ≥ 11.5 gives the base flag 1.
// (Adding the joint twice would give 7.5 + min(24, 8) = 15.5 and the flag
// 0; J's own joint, 7.5 + 4 + min(6, 9) = 17.5 and the flag 0.)
class JacketLineBesidePrint : public ColumnLineCapacityBesidePrint {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = CapacityRunSpec();
        spec.columnVariety = true;
        return spec;
    }
};

TEST_F(JacketLineBesidePrint, TheSharedJointCountsOnce) {
    const std::int32_t J = Model.ColumnTotal;
    ASSERT_EQ(ColumnKindOf(J), 3);
    const std::int32_t I = Record(J).Get(V::LinkedMember);
    ASSERT_GE(I, 1);
    ASSERT_EQ(Record(I).Get(V::LinkedMember), J);
    const std::int32_t iTop = Record(I).Get(V::TopJoint), jTop = Record(J).Get(V::TopJoint);
    ASSERT_NE(iTop, jTop);
    const std::int32_t F = Foot(I);
    ASSERT_NE(F, I);
    ASSERT_EQ(Record(F).Get(V::LinkedMember), 0);
    const std::int32_t p = CapacityRun.ColumnPosition[static_cast<std::size_t>(I)];
    const std::vector<JointSum> sums = {{iTop, 12, 4}, {jTop, 6, 9}};
    const std::vector<std::pair<std::int32_t, float>> ends = {{F, 7.5f}};
    const LineResult viewer = Viewer(sums, ends, p);
    const LineResult printer = Printer(sums, ends, p);
    ExpectBoth(viewer, printer, 11.5, 1.0f);
}

// The same jacket J walked as a column of a line itself: J's own record
// stands on F (the column under it, F's column above J), so the line of F's
// position walks from its foot B up through F to J; J's plan node is its
// own, whose line stays empty (I's line takes it). Same sums: at I's top
// joint ΣMc 12, ΣMb 4; at J's own top joint ΣMc 6, ΣMb 9; 0 at the other
// columns' top joints; End2(B) = 7.5. Worked by hand: the columns below J
// add min(0, 0) = 0; J sums at I's top joint and its linked column I is
// there too, so the joint counts once: 7.5 + min(12, 4) = 11.5, and
// 2·7.5 = 15 ≥ 11.5 gives the base flag 1. (At J's own record's joint the
// line would be 7.5 + min(12 + 6, 4 + 9) = 20.5 and the flag 0.)
TEST_F(JacketLineBesidePrint, AJacketWalkedOnItsLineSumsAtItsColumnsJoint) {
    const std::int32_t J = Model.ColumnTotal;
    ASSERT_EQ(ColumnKindOf(J), 3);
    const std::int32_t I = Record(J).Get(V::LinkedMember);
    ASSERT_GE(I, 1);
    const std::int32_t iTop = Record(I).Get(V::TopJoint), jTop = Record(J).Get(V::TopJoint);
    ASSERT_NE(iTop, jTop);
    const std::int32_t F = Record(J).Get(V::MemberBelow);
    ASSERT_GE(F, 1);
    ASSERT_EQ(Record(F).Get(V::MemberAbove), J);
    const std::int32_t p = CapacityRun.ColumnPosition[static_cast<std::size_t>(F)];
    ASSERT_NE(CapacityRun.ColumnPosition[static_cast<std::size_t>(J)], p);
    ASSERT_NE(CapacityRun.ColumnPosition[static_cast<std::size_t>(I)], p);
    const std::int32_t B = Foot(F);
    for (std::int32_t c = B; c != J; c = Record(c).Get(V::MemberAbove)) {
        ASSERT_GE(c, 1);
        ASSERT_EQ(CapacityRun.ColumnPosition[static_cast<std::size_t>(c)], p) << c;
        ASSERT_EQ(Record(c).Get(V::LinkedMember), 0) << c;
        ASSERT_NE(Record(c).Get(V::TopJoint), iTop) << c;
        ASSERT_NE(Record(c).Get(V::TopJoint), jTop) << c;
    }
    const std::vector<JointSum> sums = {{iTop, 12, 4}, {jTop, 6, 9}};
    const std::vector<std::pair<std::int32_t, float>> ends = {{B, 7.5f}};
    const LineResult viewer = Viewer(sums, ends, p);
    const LineResult printer = Printer(sums, ends, p);
    ExpectBoth(viewer, printer, 11.5, 1.0f);
}

// The new companion column C beside the existing column E on the first
// storey, each at a top joint of its own, the pair the foot of its line.
// Sums: at E's top joint ΣMc 12, ΣMb 4; at C's ΣMc 3, ΣMb 5; End2 7.5 of the
// line's foot and 0.5 of its linked column. Worked by hand: the pair's sums
// are added, 7.5 + 0.5 + min(12 + 3, 4 + 5) = 17, and 2·7.5 = 15 < 17 gives
// the base flag 0. (Each joint's own smaller sum would give
// 8 + 4 + 3 = 15 and the flag 1.) With C's sums 0 as well, the line is the
// reader's case: 8 + min(12, 4) = 12 and 15 ≥ 12, flag 1.
class CompanionLineBesidePrint : public ColumnLineCapacityBesidePrint {
protected:
    demo::BuildingSpec Spec() const override {
        return CompanionPairSpec();
    }
};

TEST_F(CompanionLineBesidePrint, ThePairsSumsAreAddedFirst) {
    std::int32_t E = 0, C = 0;
    for (std::int32_t c = 1; c <= CapacityRun.In.ColumnCount && E == 0; ++c) {
        const std::int32_t L = Record(c).Get(V::LinkedMember);
        if (L >= 1 && Model.ColumnTable[c].MaterialNumber != 0 && Model.ColumnTable[L].MaterialNumber == 0) E = c, C = L;
    }
    ASSERT_GT(E, 0);
    ASSERT_EQ(CapacityRun.ColumnStorey[static_cast<std::size_t>(E)], 1);
    ASSERT_EQ(CapacityRun.ColumnStorey[static_cast<std::size_t>(C)], 1);
    const std::int32_t eTop = Record(E).Get(V::TopJoint), cTop = Record(C).Get(V::TopJoint);
    ASSERT_NE(eTop, cTop);
    // The line is that of the pair's first position; its foot the pair's
    // column of that position, the other its linked column.
    const std::int32_t pE = CapacityRun.ColumnPosition[static_cast<std::size_t>(E)];
    const std::int32_t pC = CapacityRun.ColumnPosition[static_cast<std::size_t>(C)];
    ASSERT_NE(pE, pC);
    const std::int32_t p = std::min(pE, pC), foot = pE < pC ? E : C, other = pE < pC ? C : E;
    const std::vector<std::pair<std::int32_t, float>> ends = {{foot, 7.5f}, {other, 0.5f}};
    struct Case {
        const char* name;
        std::vector<JointSum> sums;
        double capacity;
        float flag;
    } cases[] = {
        {"both joints", {{eTop, 12, 4}, {cTop, 3, 5}}, 17, 0.0f},
        {"one joint", {{eTop, 12, 4}}, 12, 1.0f},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        const LineResult viewer = Viewer(t.sums, ends, p);
        const LineResult printer = Printer(t.sums, ends, p);
        ExpectBoth(viewer, printer, t.capacity, t.flag);
    }
}

// The existing building of two blocks over a common basement: storey 1 has
// row 1 for the whole building, storeys 2 and 3 rows 2 and 4 in block 1 and
// rows 3 and 5 in block 2 (each row linked to the row below and above in its
// block, row 1 to block 1's). The rows' levels and design forces are put by
// hand: levels 3, 6, 6, 9, 9 m; forces X 10, 4, 6, 2, 3 t and Y 5, 1, 2, 3,
// 1 t. A row's storey moment is its height over the row below times its
// force and those of the rows above it:
//   X: row 1 3·(10 + 4 + 2) = 48, row 2 3·(4 + 2) = 18, row 3 3·(6 + 3) = 27,
//      row 4 3·2 = 6, row 5 3·3 = 9;
//   Y: row 1 3·(5 + 1 + 3) = 27, row 2 3·(1 + 3) = 12, row 3 3·(2 + 1) = 9,
//      row 4 3·3 = 9, row 5 3·1 = 3.
// Every joint sum 0 and the foot's second-end capacity 36, so each line's
// capacity is 36 and its base flag 1 (2·36 ≥ 36). Each column takes the
// moment of its own row:
//   block 1 (rows 1, 2, 4): DX = 48 + 18 + 6 = 72, ratio 0.5, shares 24, 9, 3;
//                           DY = 27 + 12 + 9 = 48, ratio 0.75, shares 20.25, 9, 6.75;
//   block 2 (rows 1, 3, 5): DX = 48 + 27 + 9 = 84, ratio 3/7, shares 144/7, 81/7, 27/7;
//                           DY = 27 + 9 + 3 = 39, ratio 12/13, shares 324/13, 108/13, 36/13.
// (Rows taken by storey number, rows 1, 2, 3, would give block 1
// DX = 48 + 18 + 27 = 93 and the shares 18.58, 6.97, 10.45.)
class TwoBlockLineBesidePrint : public ColumnLineCapacityBesidePrint {
protected:
    demo::BuildingSpec Spec() const override { return TwoBlockSpec(); }
};

TEST_F(TwoBlockLineBesidePrint, EachColumnTakesItsOwnStoreyRow) {
    ASSERT_EQ(Model.StoreyCount, 3);
    model::SeismicResultsState& sr = model::SeismicResults;
    ASSERT_EQ(sr.DiaphragmCount, 5);
    const std::int32_t below[] = {0, 0, 1, 1, 2, 3}, above[] = {0, 2, 4, 5, 0, 0};
    const double level[] = {0, 3, 6, 6, 9, 9}, fx[] = {0, 10, 4, 6, 2, 3}, fy[] = {0, 5, 1, 2, 3, 1};
    for (std::int32_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(sr.DiaphragmLinkA[i], below[i]) << i;
        EXPECT_EQ(sr.DiaphragmLinkB[i], above[i]) << i;
        sr.DiaphragmLevel[i] = level[i];
        sr.DesignForceX[i] = fx[i];
        sr.DesignForceY[i] = fy[i];
    }
    struct Case {
        std::int32_t topRow;  // the row of the line's third-storey column
        double shareX[4], shareY[4];
    } cases[] = {
        {4, {0, 24, 9, 3}, {0, 20.25, 9, 6.75}},
        {5, {0, 144.0 / 7, 81.0 / 7, 27.0 / 7}, {0, 324.0 / 13, 108.0 / 13, 36.0 / 13}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.topRow);
        // A line of that block: a first-storey column with a column above on
        // every storey, the top one at the row sought.
        std::int32_t foot = 0;
        for (std::int32_t c = 1; c <= CapacityRun.In.ColumnCount && foot == 0; ++c) {
            if (CapacityRun.ColumnStorey[static_cast<std::size_t>(c)] != 1 || Record(c).Get(V::LinkedMember) != 0) continue;
            std::vector<std::int32_t> rows;
            for (std::int32_t m = c; m >= 1 && rows.size() < 4; m = Record(m).Get(V::MemberAbove))
                rows.push_back(Record(m).Get(V::DiaphragmRow));
            if (rows.size() == 3 && rows[2] == t.topRow) {
                ASSERT_EQ(rows[0], 1);
                ASSERT_EQ(rows[1], t.topRow - 2);
                foot = c;
            }
        }
        ASSERT_GT(foot, 0);
        const std::int32_t p = CapacityRun.ColumnPosition[static_cast<std::size_t>(foot)];
        const std::vector<std::pair<std::int32_t, float>> ends = {{foot, 36.0f}};
        const LineResult viewer = Viewer({}, ends, p);
        const LineResult printer = Printer({}, ends, p);
        ExpectBoth(viewer, printer, 36, 1.0f);
        for (std::size_t s = 1; s <= 3; ++s)
            for (std::size_t k = 1; k <= 4; ++k) {
                const double expected = k <= 2 ? t.shareX[s] : t.shareY[s];
                EXPECT_NEAR(viewer.share[s][k], expected, 1e-4) << "viewer storey " << s << " case " << k;
                EXPECT_NEAR(printer.share[s][k], expected, 1e-4) << "printer storey " << s << " case " << k;
            }
    }
}

// Both programs' whole run on the jacket demo: J's signs read at its own
// record's joints in both, which the printer's reader keeps beside the
// joints J sums at (I's). Each run starts its balancing from the capacity
// records it builds itself (the viewer's beam sections work at their depth
// less the cover and the printer's at their full depth, and their column
// curves differ), so on the whole runs the signs of J's end moments and
// shears are compared, case by case. Worked by hand for case 2 on the
// demo's analysis: no joint of I or J is governed, so J's ends take the
// signs of I's earthquake moments.
//
// Then both programs' joint shares and signs on the same balanced tables,
// put by hand: every end capacity and joint sum 0 but End1(J) = 12,
// End2(J) = 10, BendingShare(J) = 0.8, at I's top joint ΣMc 30 and ΣMb 20,
// at the top joint of F (the column under J's own record, J's own bottom
// joint) ΣMb 100. Worked by hand, every case:
// - J shares I's top joint, with a linked column and none above: St =
//   0.8 · 20 / 2 = 8, Su = 0; not governed (Mu = 0); 1.01 · 12 ≥ 8 gives
//   End1(J) = 8.
// - F at its top joint, no linked column, J above: its weights are the
//   earthquake moments, so St + Su = 100 and Su = 100 · |au| / (|at| + |au|)
//   ≈ 40 on the demo (asserted above 10.1); Mu = 10 < 100, not governed;
//   1.01 · 10 < Su leaves End2(J) at 10 (6.5: Sw = 90 is not below End2(F),
//   which the storey below has set to 0; 6.7: Sr = 100 − 10 = 90 is not
//   below 1.01 · End1(F)).
// - Signs at J's own joints (neither governed) from I's earthquake moments,
//   first end negative and second positive in both directions: −8 / +10 in
//   cases 2 and 4, +8 / −10 in cases 1 and 3; the shear |10 − 8| / 3 = 2/3
//   over J's own height 3, + in cases 2 and 4. So case 4: −8, +10, 0.6667.
TEST_F(JacketLineBesidePrint, ThePolygonColumnIsSignedAtItsOwnJoints) {
    const std::int32_t J = Model.ColumnTotal;
    ASSERT_EQ(ColumnKindOf(J), 3);
    const std::int32_t I = Record(J).Get(V::LinkedMember);
    ASSERT_GE(I, 1);
    const auto get = [](std::int32_t c, std::size_t field, int k) {
        return Capacity.ColumnEndCapacities[static_cast<std::size_t>(c)].Get(CapacityValue(field, k));
    };
    lin::ComputeMemberCapacities(1);
    const lin::BalanceInputs in = lin::ReadBalanceInputs(false);
    const lin::BalanceColumn& pj = in.Columns.at(static_cast<std::size_t>(J));
    EXPECT_EQ(pj.OwnTopJoint, Record(J).Get(V::TopJoint));
    EXPECT_EQ(pj.OwnBottomJoint, Record(J).Get(V::BottomJoint));
    EXPECT_EQ(pj.TopJoint, Record(I).Get(V::TopJoint));
    EXPECT_EQ(pj.BottomJoint, Record(I).Get(V::BottomJoint));
    // J's member number labels its own top joint in both (no other column's
    // top joint), I's number its own.
    const std::int32_t jJ = Record(J).Get(V::TopJoint), jI0 = Record(I).Get(V::TopJoint);
    EXPECT_EQ(JointMoments.JointColumnMomentTable[jJ][0], static_cast<float>(Model.ColumnTable[J].Number));
    EXPECT_EQ(lin::LinearCapacity.Joints->Column[jJ][0], static_cast<float>(Model.ColumnTable[J].Number));
    EXPECT_EQ(JointMoments.JointColumnMomentTable[jI0][0], static_cast<float>(Model.ColumnTable[I].Number));
    EXPECT_EQ(lin::LinearCapacity.Joints->Column[jI0][0], static_cast<float>(Model.ColumnTable[I].Number));
    const lin::ColumnCapacityRow& row = lin::LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(J));
    const auto sign = [](double v) { return v < 0 ? -1 : v > 0 ? 1 : 0; };
    for (int k = 1; k <= 4; ++k) {
        const std::size_t ku = static_cast<std::size_t>(k);
        const float top = get(J, CR::CapacityMomentTop, k), bottom = get(J, CR::CapacityMomentBottom, k);
        ASSERT_NE(top, 0.0f) << k;
        ASSERT_NE(bottom, 0.0f) << k;
        EXPECT_EQ(sign(row.TopMoment[ku]), sign(top)) << k;
        EXPECT_EQ(sign(row.BottomMoment[ku]), sign(bottom)) << k;
        EXPECT_EQ(sign(row.EndShear[ku]), sign(get(J, CR::CapacityShear, k))) << k;
    }
    const V& ri = Record(I);
    const double top2 = ri.Get(V::TopMomentX, 9) < 0 ? -1 : 1, bottom2 = ri.Get(V::BottomMomentX, 9) < 0 ? -1 : 1;
    EXPECT_EQ(CapacityJointGovern(2, Record(J).Get(V::TopJoint)), 0);
    EXPECT_EQ(CapacityJointGovern(2, Record(J).Get(V::BottomJoint)), 0);
    EXPECT_EQ(sign(get(J, CR::CapacityMomentTop, 2)), top2);
    EXPECT_EQ(sign(row.BottomMoment[2]), bottom2);

    // The same balanced tables in both programs.
    const std::int32_t F = Record(J).Get(V::MemberBelow);
    ASSERT_GE(F, 1);
    ASSERT_EQ(Record(F).Get(V::MemberAbove), J);
    ASSERT_EQ(Record(F).Get(V::LinkedMember), 0);
    ASSERT_EQ(Record(F).Get(V::TopJoint), Record(J).Get(V::BottomJoint));
    ASSERT_EQ(Record(J).Get(V::MemberAbove), 0);
    ASSERT_EQ(Record(I).Get(V::MemberAbove), 0);
    ASSERT_FLOAT_EQ(Record(J).Get(V::Height), 3.0f);
    ASSERT_LT(ri.Get(V::TopMomentX, 9), 0);
    ASSERT_GT(ri.Get(V::BottomMomentX, 9), 0);
    ASSERT_LT(ri.Get(V::TopMomentY, 11), 0);
    ASSERT_GT(ri.Get(V::BottomMomentY, 11), 0);
    for (const auto& [at, au] : {std::pair{Record(F).Get(V::TopMomentX, 9), Record(J).Get(V::BottomMomentX, 9)},
                                 std::pair{Record(F).Get(V::TopMomentY, 11), Record(J).Get(V::BottomMomentY, 11)}})
        ASSERT_GT(std::fabs(au) / (std::fabs(at) + std::fabs(au)), 0.101);
    const std::int32_t jI = Record(I).Get(V::TopJoint), jF = Record(F).Get(V::TopJoint);
    auto& jc = JointMoments.JointColumnMomentTable;
    auto& jb = JointMoments.JointBeamMomentTable;
    for (long n = 0; n <= jc.LastJoint(); ++n)
        for (std::size_t k = 1; k <= 4; ++k) jc[n][k] = 0;
    for (long n = 0; n <= jb.LastJoint(); ++n)
        for (std::size_t k = 1; k <= 4; ++k) jb[n][k] = 0;
    lin::JointSums& js = *lin::LinearCapacity.Joints;
    for (long n = 0; n <= lin::MaxJoints; ++n)
        for (std::size_t k = 1; k <= 4; ++k) js.Column[n][k] = js.Beam[n][k] = 0;
    for (std::size_t k = 1; k <= 4; ++k) {
        jc[jI][k] = js.Column[jI][k] = 30;
        jb[jI][k] = js.Beam[jI][k] = 20;
        jb[jF][k] = js.Beam[jF][k] = 100;
    }
    for (std::size_t c = 1; c < Capacity.ColumnEndCapacities.size(); ++c) {
        lin::ColumnCapacityRow& r = lin::LinearCapacity.ColumnCapacityTable.at(c);
        const bool j = c == static_cast<std::size_t>(J);
        for (int k = 1; k <= 4; ++k) {
            const std::size_t ku = static_cast<std::size_t>(k);
            Capacity.ColumnEndCapacities[c].Set(CapacityValue(CR::CapacityMomentTop, k), j ? 12.0f : 0.0f);
            Capacity.ColumnEndCapacities[c].Set(CapacityValue(CR::CapacityMomentBottom, k), j ? 10.0f : 0.0f);
            r.TopMoment[ku] = j ? 12.0f : 0.0f;
            r.BottomMoment[ku] = j ? 10.0f : 0.0f;
        }
        if (!j) continue;
        Capacity.ColumnEndCapacities[c].Set(CR::BendingShareX, 0.8f);
        Capacity.ColumnEndCapacities[c].Set(CR::BendingShareY, 0.8f);
        r.BendingShareX = r.BendingShareY = 0.8f;
    }
    ArrangeJointCapacities();
    SignCapacityColumnEnds();
    lin::BalancedColumnMoments(in);
    for (int k = 1; k <= 4; ++k) {
        const std::size_t ku = static_cast<std::size_t>(k);
        const double s = k == 1 || k == 3 ? -1 : 1;
        EXPECT_NEAR(get(J, CR::CapacityMomentTop, k), -8 * s, 1e-5) << "viewer " << k;
        EXPECT_NEAR(get(J, CR::CapacityMomentBottom, k), 10 * s, 1e-5) << "viewer " << k;
        EXPECT_NEAR(get(J, CR::CapacityShear, k), 2.0 / 3 * s, 1e-5) << "viewer " << k;
        EXPECT_NEAR(row.TopMoment[ku], -8 * s, 1e-5) << "printer " << k;
        EXPECT_NEAR(row.BottomMoment[ku], 10 * s, 1e-5) << "printer " << k;
        EXPECT_NEAR(row.EndShear[ku], 2.0 / 3 * s, 1e-5) << "printer " << k;
    }
}

// The existing building whose top storey row links to itself, as a project
// may end its chain of rows. Both programs read the rows through their own
// readers and spread the line of the first column's position (base End2 10,
// every joint sum 0: capacity 10, base flag 1) over its storeys by the rows'
// storey moments. The demo's rows: levels 3, 6, 9; forces (both directions)
// 0, F = 9.615625 and 2F = 19.23125; row 3 links to itself. Worked by hand,
// the self-linked row's own force counted once: M1 = 3 · (0 + F + 2F) = 9F
// = 86.540625, M2 = 3 · (F + 2F) = 86.540625, M3 = 3 · 2F = 57.69375; the
// line's sum 24F, so the shares are 10 · 9 / 24 = 3.75, 3.75 and
// 10 · 6 / 24 = 2.5 in every case. (Counting it twice would give 15F, 15F,
// 12F and the shares 3.571, 3.571, 2.857.)
demo::BuildingSpec SelfLinkedRowSpec() {
    demo::BuildingSpec spec = CapacityRunSpec();
    spec.selfLinkedTopRow = true;
    return spec;
}
class SelfLinkedRowBesidePrint : public ColumnLineCapacityBesidePrint {
    demo::BuildingSpec Spec() const override { return SelfLinkedRowSpec(); }
};

TEST_F(SelfLinkedRowBesidePrint, TheRowsOwnForceCountsOnce) {
    const model::SeismicResultsState& rows = model::SeismicResults;
    ASSERT_EQ(rows.DiaphragmCount, 3);
    ASSERT_EQ(rows.DiaphragmLinkB[3], 3);
    ASSERT_EQ(lin::ReadBalanceInputs(false).StoreyRows.at(3).Above, 3);
    const double F = 9.615625;
    for (std::int32_t i = 1; i <= 3; ++i) {
        ASSERT_NEAR(rows.DiaphragmLevel[i], 3.0 * i, 1e-6) << i;
        ASSERT_NEAR(rows.DesignForceX[i], (i - 1) * F, 1e-4) << i;
        ASSERT_NEAR(rows.DesignForceY[i], (i - 1) * F, 1e-4) << i;
    }
    const double moment[4] = {0, 86.540625, 86.540625, 57.69375};
    for (std::int32_t i = 1; i <= 3; ++i) {
        EXPECT_NEAR(CapacityStoreyMoment(i, true), moment[i], 1e-3) << i;
        EXPECT_NEAR(CapacityStoreyMoment(i, false), moment[i], 1e-3) << i;
    }
    const std::int32_t base = 1;
    ASSERT_EQ(Record(base).Get(V::MemberBelow), 0);
    const std::int32_t p = CapacityRun.ColumnPosition[static_cast<std::size_t>(base)];
    const LineResult viewer = Viewer({}, {{base, 10.0f}}, p), printer = Printer({}, {{base, 10.0f}}, p);
    ExpectBoth(viewer, printer, 10, 1.0f);
    const double share[4] = {0, 3.75, 3.75, 2.5};
    for (std::size_t s = 1; s <= 3; ++s)
        for (std::size_t k = 1; k <= 4; ++k) {
            EXPECT_NEAR(viewer.share[s][k], share[s], 1e-4) << "viewer storey " << s << " case " << k;
            EXPECT_NEAR(printer.share[s][k], share[s], 1e-4) << "printer storey " << s << " case " << k;
        }
}

}  // namespace
}  // namespace virmon::test
