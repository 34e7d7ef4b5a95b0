// The strong-column run's marks by value: the fail rule at its edge (a sum
// of column capacities equal to 1.2 times the beams' passes), the required
// capacities written into the failing columns and the columns above them,
// and the fail bit of every beam end at a joint.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/checks/strong_column_run.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using KR = model::BeamRebarRecord;

// Index 0/1: +X/−X, 2/3: +Y/−Y.
StrongColumnJoint Joint(double mk, double below, double above, int sense, std::int32_t codeX = 0,
                        std::int32_t codeY = 0) {
    StrongColumnJoint j;
    for (int k = 0; k < 4; ++k) {
        j.Beams[k] = k % 2 == 0 ? 1.0 : -1.0;  // 1.2 against 2 + 2: passes
        j.Below[k] = 2;
        j.Above[k] = 2;
    }
    j.Beams[sense] = sense % 2 == 0 ? mk : -mk;
    j.Below[sense] = below;
    j.Above[sense] = above;
    j.CodeX = codeX;
    j.CodeY = codeY;
    return j;
}

TEST(StrongColumnFailRule, EqualityPassesAndAnExemptDirectionNeverFails) {
    // 1.2 · 10 = 12 = 7 + 5 passes; 7 + 4.99 = 11.99 < 12 fails.
    const struct {
        double mk, below, above;
        int sense;
        std::int32_t codeX, codeY, bits;
    } cases[] = {
        {10, 7, 5, 0, 0, 0, 0},    {10, 7, 4.99, 0, 0, 0, 1}, {10, 7, 5, 1, 0, 0, 0},
        {10, 7, 4.99, 1, 0, 0, 1}, {25, 10, 20, 2, 0, 0, 0},  {25, 10, 19.99, 2, 0, 0, 2},
        {25, 10, 20, 3, 0, 0, 0},  {25, 10, 19.99, 3, 0, 0, 2},
        // Exempt directions: the failing sums count for nothing.
        {10, 7, 4.99, 0, 3, 0, 0}, {25, 10, 19.99, 3, 0, 1, 0}, {25, 10, 19.99, 3, 3, 0, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrongColumnFailBits(Joint(c.mk, c.below, c.above, c.sense, c.codeX, c.codeY)), c.bits)
            << c.mk << " " << c.below << " " << c.above << " sense " << c.sense << " codes " << c.codeX << "/" << c.codeY;
}

struct Variant {
    const char* name;
    bool special;
    bool weakColumns;  // six storeys, every column's bars made 8 mm: failing joints one above the other
    bool turned = false;  // every plan position turned by 45 degrees: the X beams count for neither direction
};

class StrongColumnRequired : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        JointData = StrongColumnJointState{};
    }
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.strongColumnChecks = true;
        s.specialMembers = GetParam().special;
        s.skewedColumns = GetParam().special;
        if (GetParam().weakColumns) s.storeys = 6;
        return s;
    }
};

// Each failing joint asks M / S of both its columns, M the larger of the two
// senses' 1.2·|Mk| and S the capacities' sum of the positive sense (1 when
// S is 0); a column asked twice (its own joint and the one below) keeps the
// larger. A beam end at a joint carries bit 4 when the beam counts for a
// failing direction; any other end (a diagonal beam's too) has it cleared.
TEST_P(StrongColumnRequired, FailingJointsAskTheirColumnsForCapacitiesAndMarkTheirBeamEnds) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t columns = Model.ColumnTotal;
    ASSERT_GT(columns, 4);
    // Stale beam-end bits everywhere: the run must clear those of passing
    // joints.
    KR kmx;
    for (std::int32_t b = 1; b <= Model.BeamTotal; ++b) {
        rt::Get(model::BeamRebarFileNo, b, kmx);
        kmx.Set(KR::RedistributionFlagsLeft, static_cast<std::uint8_t>(kmx.Get(KR::RedistributionFlagsLeft) | 4));
        kmx.Set(KR::RedistributionFlagsRight, static_cast<std::uint8_t>(kmx.Get(KR::RedistributionFlagsRight) | 4));
        rt::Put(model::BeamRebarFileNo, b, kmx);
    }
    if (GetParam().weakColumns) {
        model::VerticalRebarRecord bars;
        for (std::int32_t i = 1; i <= columns; ++i) {
            rt::Get(model::VerticalRebarFileNo, i, bars);
            bars.Set(model::VerticalRebarRecord::MainBarDiameter, std::int16_t{8});
            rt::Put(model::VerticalRebarFileNo, i, bars);
        }
    }
    if (GetParam().turned)
        for (std::int32_t p = 1; p <= 10001; ++p) Model.NodeTable[p].Angle = 45;
    RunStrongColumnCheck();
    ASSERT_GE(CheckRuns.StrongColumnResult, StrongColumnStoreyFails);

    std::vector<float> reqX(static_cast<std::size_t>(columns) + 1, 0.0f), reqY = reqX;
    std::map<std::pair<std::int32_t, int>, bool> ends;  // (beam, end) -> bit 4 expected
    std::int32_t failing = 0, failingWithAbove = 0, marked = 0, cleared = 0, kept = 0, diagonal = 0;
    VM r;
    for (std::int32_t i = 1; i <= columns; ++i) {
        rt::Get(model::ColumnFileNo, i, r);
        const std::int32_t up = r.Get(VM::MemberAbove);
        JointData.JointTableColumn = 0;
        StrongColumnJoint j;
        j.BeamCount = 0;
        j.Names = false;
        StrongColumnJointCheck(i, 0, j);
        ASSERT_TRUE(j.Complete) << i;
        std::int32_t fail = 0;
        if (j.CodeX == 0 && (1.2 * std::fabs(j.Beams[0]) > j.Below[0] + j.Above[0] ||
                             1.2 * std::fabs(j.Beams[1]) > j.Below[1] + j.Above[1]))
            fail |= 1;
        if (j.CodeY == 0 && (1.2 * std::fabs(j.Beams[2]) > j.Below[2] + j.Above[2] ||
                             1.2 * std::fabs(j.Beams[3]) > j.Below[3] + j.Above[3]))
            fail |= 2;
        EXPECT_EQ(CheckRuns.StrongColumnFail[i], fail) << "column " << i;
        auto ask = [&](int plus, int minus, std::vector<float>& req) {
            const double m = std::max(1.2 * std::fabs(j.Beams[plus]), 1.2 * std::fabs(j.Beams[minus]));
            const double s = j.Below[plus] + j.Above[plus];
            const double f = s != 0 ? m / s : 1.0;
            auto raise = [&](std::size_t c, double v) {
                if (req[c] > static_cast<float>(v)) ++kept;
                req[c] = std::max(req[c], static_cast<float>(v));
            };
            raise(static_cast<std::size_t>(i), j.Below[plus] * f);
            if (up >= 1) raise(static_cast<std::size_t>(up), j.Above[plus] * f);
        };
        if (fail != 0) {
            ++failing;
            if (up >= 1) ++failingWithAbove;
        }
        if ((fail & 1) != 0) ask(0, 1, reqX);
        if ((fail & 2) != 0) ask(2, 3, reqY);
        for (std::int32_t k = 1; k <= static_cast<std::int32_t>(j.BeamCount); ++k) {
            const std::int32_t dir = JointData.JointBeamDir[k];
            const int end = JointData.JointBeamEnd[k] == 1 ? 1 : 2;
            diagonal += dir == 4 && fail != 0;
            ends[{JointData.JointBeams[k], end}] = (dir == 1 && (fail & 1) != 0) || (dir == 2 && (fail & 2) != 0);
        }
    }
    for (std::int32_t i = 1; i <= columns; ++i) {
        const auto i0 = static_cast<std::size_t>(i);
        rt::Get(model::ColumnFileNo, i, r);
        EXPECT_EQ(r.Get(VM::RequiredStrongColumnMomentX), reqX[i0]) << "column " << i;
        EXPECT_EQ(r.Get(VM::RequiredStrongColumnMomentY), reqY[i0]) << "column " << i;
    }
    for (const auto& [key, bit] : ends) {
        rt::Get(model::BeamRebarFileNo, key.first, kmx);
        const std::uint8_t flags = kmx.Get(key.second == 1 ? KR::RedistributionFlagsLeft : KR::RedistributionFlagsRight);
        EXPECT_EQ((flags & 4) != 0, bit) << "beam " << key.first << " end " << key.second;
        (bit ? marked : cleared) += 1;
    }
    // The demo holds failing joints with a column above (a top joint is
    // exempt) and marked and cleared beam ends.
    EXPECT_GT(failing, 0);
    EXPECT_GT(failingWithAbove, 0);
    EXPECT_GT(marked, 0);
    EXPECT_GT(cleared, 0);
    // A column asked for more by its own joint than by the joint below, or
    // the other way, keeps the larger.
    if (GetParam().weakColumns) {
        EXPECT_GT(kept, 0);
    }
    // A diagonal beam at a failing joint has its bit cleared.
    if (GetParam().turned) {
        EXPECT_GT(diagonal, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Demos, StrongColumnRequired,
                         ::testing::Values(Variant{"Plain", false, false}, Variant{"SpecialAndSkewed", true, false},
                                           Variant{"WeakColumns", false, true},
                                           Variant{"TurnedWeakColumns", false, true, true}),
                         [](const ::testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace virmon::test
