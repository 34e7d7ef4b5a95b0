// The design shear and the work-joint friction of the columns shear table as
// table cases, and the confinement rows of one demo column under each set of
// rules in force.

#include <gtest/gtest.h>

#include "dralip/chapters/joints/column_shear_table.h"
#include "dralip/chapters/joints/confinement_check.h"
#include "joints_fixture.h"
#include "dralip/plan/column_shear_section.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using joints::ColumnDesignShear;
using joints::WorkJointFriction;

class DesignShearTest : public ::testing::Test {
protected:
    void SetUp() override { saved = model::CodeTables; }
    void TearDown() override { model::CodeTables = saved; }
    void Row(int c, std::initializer_list<float> factors) {
        int g = 1;
        for (const float f : factors) model::CodeTables.LoadFactorTable[c][g++] = f;
        model::CodeTables.CodeRowCount = std::max(model::CodeTables.CodeRowCount, c);
    }
    model::CodeTableState saved;
};

TEST_F(DesignShearTest, CombinationsAndTheReferenceSum) {
    double v[23] = {};
    v[1] = 2;     // G
    v[2] = 1;     // Q
    v[3] = -3;    // a further live case, larger than Q
    v[8] = 4;
    v[9] = 5;
    v[10] = -6;   // the larger earthquake
    v[13] = 1;
    v[15] = 2;
    model::CodeTables.CodeRowCount = 0;
    // No combination rows: |V1 + V2| + max |V9..V14| = 3 + 6.
    EXPECT_DOUBLE_EQ(ColumnDesignShear(v), 9);
    struct Case {
        std::initializer_list<float> factors;
        double expected;
    } cases[] = {
        // 1.4 G + 1.6 max|V2..V7| = 2.8 + 4.8 = 7.6 < 9.
        {{1.4f, 1.6f, 0, 0, 0, 0}, 9},
        // G + Q + E: 2 + 3 + 6 = 11, with the case 8 and 15 terms 4 and 2.
        {{1, 1, 1, 1, 0, 1}, 17},
        // A negative single-case factor lowers the sum; a group with no
        // positive factor drops out: 2 - 4 - 2 + 6 = 2 < 9.
        {{1, -1, -1, 1, -1, -1}, 9},
        // Groups 5 take the larger of cases 13 and 14: 2 + 6 + 1 x 10 = 18.
        {{1, 0, 0, 1, 10, 0}, 18},
    };
    for (const Case& c : cases) {
        model::CodeTables.CodeRowCount = 0;
        Row(1, c.factors);
        EXPECT_NEAR(ColumnDesignShear(v), c.expected, 1e-6);
    }
}

TEST(WorkJointFrictionTest, ByCode) {
    // mu As fyd / 1000 + mu N for a compression N.
    EXPECT_NEAR(WorkJointFriction(false, 1.4, 10, 9.24, 3652.17, 900, 11.66), 1.4 * 9.24 * 3.65217 + 14, 1e-6);
    // A tension adds nothing.
    EXPECT_NEAR(WorkJointFriction(false, 1.4, -10, 9.24, 3652.17, 900, 11.66), 1.4 * 9.24 * 3.65217, 1e-6);
    // Under TBDY2018 the concrete term and no axial term, whatever N.
    EXPECT_NEAR(WorkJointFriction(true, 1.4, 50, 9.24, 3652.17, 900, 11.66), (11.66 * 900 + 1.4 * 9.24 * 3652.17) / 1000, 1e-9);
}

// The rows of one rectangular and one circular demo column under each set
// of rules.
TEST_F(JointsFixture, ConfinementRowsFollowTheRulesInForce) {
    // The first column of each section kind that takes part.
    const auto first = [](int kind) {
        for (int c = 1; c <= model::Model.ColumnTotal; ++c) {
            model::VerticalMemberRecord m;
            rt::Get(model::ColumnFileNo, c, m);
            if (ColumnSectionKind(c) == kind && m.Get(model::VerticalMemberRecord::WallDirection) == 0 &&
                m.Get(model::VerticalMemberRecord::PanelLink) == 0)
                return c;
        }
        return 0;
    };
    const int rect = first(1), circle = first(2), polygon = first(3);
    ASSERT_GT(rect, 0);
    ASSERT_GT(circle, 0);
    ASSERT_GT(polygon, 0);
    struct Case {
        int options;
        const char* rectHas;
        const char* rectLacks;
    } cases[] = {
        {1, "Asw1=", "Asw2="},
        {4, " cm, , Asw2=", "Asw1="},
        {5, "Asw=max(Asw1,Asw2)=", nullptr},
    };
    for (const Case& c : cases) {
        joints::JointSettings.ConfinementOptions = c.options;
        const joints::ConfinementRows rows = joints::ColumnConfinementRows(rect);
        ASSERT_TRUE(rows.Eligible);
        EXPECT_NE(rows.Rows[1].find(c.rectHas), std::string::npos) << c.options << rows.Rows[1];
        if (c.rectLacks) {
            EXPECT_EQ(rows.Rows[1].find(c.rectLacks), std::string::npos) << c.options << rows.Rows[1];
        }
        for (const std::string& r : rows.Rows) EXPECT_EQ(r.size(), 109u) << r;
    }
    // Only the rho2 rule: row 2 holds only its part, row 3 no maximum.
    joints::JointSettings.ConfinementOptions = 8;
    const joints::ConfinementRows round = joints::ColumnConfinementRows(circle);
    ASSERT_TRUE(round.Eligible) << circle;
    EXPECT_EQ(round.Rows[1].find("ï1="), std::string::npos) << round.Rows[1];
    EXPECT_NE(round.Rows[1].find("ï2="), std::string::npos) << round.Rows[1];
    EXPECT_EQ(round.Rows[2].find("max(ï1,ï2)="), std::string::npos) << round.Rows[2];
    // Polygon columns take part only with bit 16.
    joints::JointSettings.ConfinementOptions = 15;
    EXPECT_FALSE(joints::ColumnConfinementRows(polygon).Eligible);
    joints::JointSettings.ConfinementOptions = 31;
    EXPECT_TRUE(joints::ColumnConfinementRows(polygon).Eligible);
}

// A demo circle of D = 40 cm (C25, S420 ties, cover 3 cm so c = 1.5 cm) under
// the rho1 rule, its second size set by case. The column table keeps a hole
// only below D - 5 = 35 cm:
//   solid (D2 = 0, 35, 37): Ac = 40² x pi/4 = 1256.6 ("1257"),
//     Ack = (40 - 3)² x pi/4 = 1075.2 ("1075"),
//     rho1 = 0.45 x (1256.6/1075.2 - 1) x 250/4200 = 0.00452 ("0.0045");
//   ring (D2 = 30): Ac = (40 - 30)² x pi/4 = 78.54 ("79"),
//     Ack = (10 - 3)² x pi/4 = 38.48 ("38"),
//     rho1 = 0.45 x (78.54/38.48 - 1) x 250/4200 = 0.02788 ("0.0279").
TEST_F(JointsFixture, ACircleHasAHoleOnlyBelowItsDiameterLessFive) {
    int circle = 0;
    for (int c = 1; c <= model::Model.ColumnTotal && circle == 0; ++c) {
        model::VerticalMemberRecord m;
        rt::Get(model::ColumnFileNo, c, m);
        if (ColumnSectionKind(c) == 2 && m.Get(model::VerticalMemberRecord::WallDirection) == 0 &&
            m.Get(model::VerticalMemberRecord::PanelLink) == 0)
            circle = c;
    }
    ASSERT_GT(circle, 0);
    model::ColumnEntry& e = model::Model.ColumnTable[circle];
    const model::ColumnEntry saved = e;
    joints::JointSettings.ConfinementOptions = 2;
    struct Case {
        int D2;
        const char* row2;
    };
    for (const Case k : {Case{0, "ï1=0.45×[1257/1075-1]×(250/4200)=0.0045, "}, Case{37, "ï1=0.45×[1257/1075-1]×(250/4200)=0.0045, "},
                         Case{35, "ï1=0.45×[1257/1075-1]×(250/4200)=0.0045, "}, Case{30, "ï1=0.45×[79/38-1]×(250/4200)=0.0279, "}}) {
        e.SizeX = 40;
        e.SizeY = static_cast<decltype(e.SizeY)>(k.D2);
        const joints::ConfinementRows rows = joints::ColumnConfinementRows(circle);
        ASSERT_TRUE(rows.Eligible);
        EXPECT_NE(rows.Rows[0].find(", D=40,"), std::string::npos) << rows.Rows[0];
        EXPECT_EQ(rows.Rows[1].rfind(std::string("¡        ¡") + k.row2, 0), 0u) << k.D2 << rows.Rows[1];
    }
    e = saved;
}

}  // namespace
}  // namespace dralip::test
