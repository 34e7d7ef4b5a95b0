#include "engineering/capacity/capacity_balance.h"

#include <gtest/gtest.h>

#include "platform/rt/errors.h"

namespace engineering {
namespace {

// A damaged record naming a joint, a column above or a beam row beyond the
// tables stops the balancing with error 9 (subscript out of range) and
// never writes past them. One column (its curve 10 at every force) on
// joints 1 / 0 and one beam from it; each case spoils one number.
TEST(CapacityBalance, AMemberBeyondTheTablesRaisesError9) {
    struct Case {
        const char* what;
        std::int32_t topJoint, above, chainEnd;
        bool raises;
    };
    const Case cases[] = {
        {"sound", 1, 0, 1, false},
        {"a top joint beyond the joints", 7, 0, 1, true},
        {"a column above beyond the columns", 1, 4, 1, true},
        {"a chain ending beyond the beam rows", 1, 0, 9, false},  // held to the beams
    };
    for (const Case& c : cases) {
        BalanceMembers m;
        m.Columns.resize(2);
        m.Columns[1].TopJoint = m.Columns[1].OwnTopJoint = c.topJoint;
        m.Columns[1].Above = c.above;
        for (auto& d : m.Columns[1].CurveMoment) d.fill(10);
        for (int p = 0; p < 10; ++p) m.Columns[1].CurveAxial[0][static_cast<std::size_t>(p)] = m.Columns[1].CurveAxial[1][static_cast<std::size_t>(p)] = 100.0f - 20.0f * p;
        m.Beams.resize(2);
        m.Beams[1] = {0, 1, 1, 0, 0};
        m.StoreyStart = {0, 0, 1};
        m.StoreyColumns = {1};
        m.StoreyCount = 1;
        m.JointCount = 2;
        BalanceTables t;
        t.Columns.resize(2);
        t.Beams.resize(2);
        t.Beams[1].Span = 4;
        t.Beams[1].ShareX = 1;
        t.Beams[1].End1.fill(5);
        t.Beams[1].ChainEnd = c.chainEnd;
        t.Joints.resize(3);
        if (c.raises) {
            EXPECT_THROW(BalanceCapacities(m, {}, t), rt::VbError) << c.what;
        } else {
            // Columns stronger than the beam (10 against 5): two passes.
            EXPECT_EQ(BalanceCapacities(m, {}, t), 2) << c.what;
            EXPECT_FLOAT_EQ(t.Joints[1].Column[1], 10) << c.what;
        }
    }
}

}  // namespace
}  // namespace engineering
