// The capacity run's arrangement of the balanced capacities on the demo's
// existing building made ready for the capacity run, read by the viewer's
// own start-up: the storey moments, the column lines' capacities spread
// over their storeys with the base flag, and each joint's beam moment
// shared between the column below and the column above, worked step by step
// on the run's own balanced tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tests/tools/capacity/capacity_settings_fixture.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/capacity/member_capacity_run.h"

namespace virmon::test {
namespace {

using namespace capacity_records;

class CapacityArrangementOnDemoTest : public CapacitySettingsFixture {
protected:
    demo::BuildingSpec Spec() const override { return CapacityRunSpec(); }
    void SetUp() override {
        CapacitySettingsFixture::SetUp();
        ASSERT_EQ(Start(), StartOutcome::Started);
        WriteCapacityFiles(1);
        for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c) {
            V r;
            rt::Get(model::ColumnFileNo, c, r);
            // The plain demo: no linked columns, no polygon columns.
            ASSERT_EQ(r.Get(V::LinkedMember), 0) << c;
            ASSERT_LT(ColumnKindOf(c), 3) << c;
            records.push_back(r);
        }
    }
    const V& Record(std::int32_t c) const { return records[static_cast<std::size_t>(c - 1)]; }
    static float End(std::int32_t c, std::size_t field, int k) {
        return c == 0 ? 0.0f : Capacity.ColumnEndCapacities[static_cast<std::size_t>(c)].Get(CapacityValue(field, k));
    }
    std::vector<V> records;
};

// Each storey row's moment is its height (the level less the row below's,
// the level itself for the lowest) times its seismic force and those of
// the rows reached from it through the row links. The demo's rows stand at
// 3, 6 and 9 m, each linking to the one above it and the top one to none
// (asserted), with the storey forces 0, 9.61562 and 19.2312 t in both
// directions (the basement row takes none), so
//   row 1: 3·(0 + 9.61562 + 19.2312) = 86.5405,
//   row 2: 3·(9.61562 + 19.2312) = 86.5405,
//   row 3: 3·19.2312 = 57.6937.
TEST_F(CapacityArrangementOnDemoTest, TheStoreyMomentIsTheHeightTimesTheForcesFromTheRowUp) {
    const model::SeismicResultsState& s = model::SeismicResults;
    ASSERT_EQ(s.DiaphragmCount, 3);
    const double expected[] = {0, 86.5405, 86.5405, 57.6937};
    const double forces[] = {0, 0, 9.61562, 19.2312};
    for (std::int32_t i = 1; i <= 3; ++i) {
        ASSERT_DOUBLE_EQ(s.DiaphragmLevel[i], 3.0 * i);
        ASSERT_EQ(s.DiaphragmLinkA[i], i - 1);
        ASSERT_EQ(s.DiaphragmLinkB[i], i < 3 ? i + 1 : 0);
        ASSERT_NEAR(s.DesignForceX[i], forces[i], 1e-4);
        ASSERT_NEAR(s.DesignForceY[i], forces[i], 1e-4);
        EXPECT_NEAR(CapacityStoreyMoment(i, true), expected[i], 1e-3) << i;
        EXPECT_NEAR(CapacityStoreyMoment(i, false), expected[i], 1e-3) << i;
    }
}

// A column line's capacity of case c is the base column's second-end
// capacity plus min(ΣMc, ΣMb) of the case at the top joint of every column
// of the line; spread over the storeys in proportion to their storey
// moments: share(s) = capacity / Σ StoreyMoment × StoreyMoment(row of s).
// The base flag is 1 when twice the base column's second-end capacity is
// at least the line's capacity. The base column's second end is signed
// only after the arrangement (its magnitude is the balanced capacity), and
// the joint sums are those of the last balancing pass.
TEST_F(CapacityArrangementOnDemoTest, TheColumnLinesCapacityIsSpreadOverItsStoreys) {
    const auto& jc = JointMoments.JointColumnMomentTable;
    const auto& jb = JointMoments.JointBeamMomentTable;
    std::map<std::int32_t, std::vector<std::int32_t>> lines;  // by position, bottom up
    for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c) lines[CapacityRun.ColumnPosition[static_cast<std::size_t>(c)]].push_back(c);
    int flagged = 0;
    for (auto& [p, columns] : lines) {
        std::sort(columns.begin(), columns.end(), [](std::int32_t a, std::int32_t b) {
            return CapacityRun.ColumnStorey[static_cast<std::size_t>(a)] < CapacityRun.ColumnStorey[static_cast<std::size_t>(b)];
        });
        ASSERT_EQ(columns.size(), 3u) << p;
        const std::int32_t base = columns.front();
        double DX = 0, DY = 0;
        for (const std::int32_t c : columns) {
            DX += CapacityStoreyMoment(Record(c).Get(V::DiaphragmRow), true);
            DY += CapacityStoreyMoment(Record(c).Get(V::DiaphragmRow), false);
        }
        for (int k = 1; k <= 4; ++k) {
            double line = std::fabs(End(base, CR::CapacityMomentBottom, k));
            for (const std::int32_t c : columns) {
                const std::int32_t j = Record(c).Get(V::TopJoint);
                line += std::min(jc[j][static_cast<std::size_t>(k)], jb[j][static_cast<std::size_t>(k)]);
            }
            const double ratio = line / (k <= 2 ? DX : DY);
            for (const std::int32_t c : columns) {
                const std::int32_t s = CapacityRun.ColumnStorey[static_cast<std::size_t>(c)];
                EXPECT_NEAR(CapacityLineShare(k, s, p), ratio * CapacityStoreyMoment(Record(c).Get(V::DiaphragmRow), k <= 2),
                            1e-4 * std::max(1.0, line))
                    << p << " " << k << " " << s;
            }
            const float flag = 2 * std::fabs(End(base, CR::CapacityMomentBottom, k)) >= line ? 1.0f : 0.0f;
            EXPECT_EQ(CapacityLineShare(k, 0, p), flag) << p << " " << k;
            flagged += flag == 1.0f;
        }
    }
    EXPECT_GT(flagged, 0);
}

// The joint shares worked step by step on the balanced capacities: the
// balancing run again from the run's final beam moments leaves the column
// capacities as the balancing found them (its first pass scales nothing
// and the second recomputes the same values), and the arrangement then
// shares each joint's ΣMb between T (the column below) and U (the column
// above), storey by storey bottom up, by the shares of their analysis
// moments (no linked columns), with the column above governing where its
// capacity exceeds ΣMb, the line's base flag is set and the rest of the
// joint's ΣMc is more than twice ΣMb.
TEST_F(CapacityArrangementOnDemoTest, EachJointsBeamMomentIsSharedBetweenTheColumnsBelowAndAbove) {
    BalanceJointCapacities(1);
    const auto& jc = JointMoments.JointColumnMomentTable;
    const auto& jb = JointMoments.JointBeamMomentTable;
    const std::size_t n = static_cast<std::size_t>(Model.ColumnTotal) + 1;
    std::vector<std::array<float, 5>> E1(n), E2(n);
    for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c)
        for (int k = 1; k <= 4; ++k) {
            E1[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] = End(c, CR::CapacityMomentTop, k);
            E2[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] = End(c, CR::CapacityMomentBottom, k);
        }
    ArrangeJointCapacities();
    std::map<std::pair<std::int32_t, int>, int> govern;
    int governed = 0, lowered = 0;
    for (std::int32_t s = 1; s <= Model.StoreyCount; ++s)
        for (std::int32_t T = 1; T <= Model.ColumnTotal; ++T) {
            if (CapacityRun.ColumnStorey[static_cast<std::size_t>(T)] != s) continue;
            const V& tr = Record(T);
            const std::int32_t j = tr.Get(V::TopJoint), U = tr.Get(V::MemberAbove);
            const std::int32_t p = CapacityRun.ColumnPosition[static_cast<std::size_t>(T)];
            auto& t1 = E1[static_cast<std::size_t>(T)];
            auto& t2 = E2[static_cast<std::size_t>(T)];
            auto& u2 = E2[static_cast<std::size_t>(U)];
            for (int k = 1; k <= 4; ++k) {
                const std::size_t kk = static_cast<std::size_t>(k);
                const bool x = k <= 2;
                govern[{j, k}] = 0;
                const double Mu = U >= 1 ? u2[kk] : 0;
                const double au = U >= 1 ? (x ? Record(U).Get(V::BottomMomentX, 9) : Record(U).Get(V::BottomMomentY, 11)) : 0;
                const double at = x ? tr.Get(V::TopMomentX, 9) : tr.Get(V::TopMomentY, 11);
                double divisor = std::fabs(at) + std::fabs(au);
                if (divisor == 0) divisor = 1;
                const double R = (std::fabs(at) + std::fabs(au)) / divisor;
                const double Mb = jb[j][kk], Mc = jc[j][kk];
                double St = std::fabs(at) * Mb / divisor, Su = std::fabs(au) * Mb / divisor;
                const double Mt = Mc - Mu;
                const double uEnd2 = U >= 1 ? u2[kk] : 0;
                if (Mu > 0 && Mu > Mb && CapacityLineShare(k, 0, p) == 1.0f && Mt > 2 * Mb) {
                    const double qu = uEnd2 / Mu, qt = Mt <= 0 ? 0 : t1[kk] / Mt;
                    const double Sx = t2[kk] - CapacityLineShare(k, s, p) * qt;
                    Su = uEnd2;
                    if (Sx < t1[kk]) Su = Mb * qu + Sx;
                    St = Su - Mb;
                    govern[{j, k}] = -1;
                    ++governed;
                }
                if (1.01 * uEnd2 < Su) {
                    const double Sw = St + Su - uEnd2;
                    if (Sw < t2[kk]) {
                        St = Sw;
                        Su = uEnd2;
                    }
                }
                if (1.01 * t1[kk] >= St) {
                    if (Mb == 0 && Mc > t1[kk]) {
                        St = std::fabs(at) * Mc / divisor;
                        Su = Mc - St;
                    }
                    t1[kk] = static_cast<float>(St);
                    ++lowered;
                } else if (U >= 1 && 1.01 * u2[kk] > Su) {
                    u2[kk] = static_cast<float>(Su);
                }
                if (U >= 1) {
                    if (1.01 * u2[kk] >= Su) {
                        u2[kk] = static_cast<float>(Su);
                    } else {
                        const double Sr = Mb > 0 ? Mb * R - u2[kk] : Mc - u2[kk];
                        if (1.01 * t1[kk] > Sr) t1[kk] = static_cast<float>(Sr);
                    }
                }
            }
        }
    for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c)
        for (int k = 1; k <= 4; ++k) {
            const std::size_t i = static_cast<std::size_t>(c), kk = static_cast<std::size_t>(k);
            EXPECT_NEAR(End(c, CR::CapacityMomentTop, k), E1[i][kk], 1e-4 * std::max(1.0f, std::fabs(E1[i][kk]))) << c << " " << k;
            EXPECT_NEAR(End(c, CR::CapacityMomentBottom, k), E2[i][kk], 1e-4 * std::max(1.0f, std::fabs(E2[i][kk]))) << c << " " << k;
        }
    for (const auto& [at, g] : govern) EXPECT_EQ(CapacityJointGovern(at.second, at.first), g) << at.first << " " << at.second;
    EXPECT_GT(lowered, 0);
    RecordProperty("governed", governed);
}

}  // namespace
}  // namespace virmon::test
