/*
 * Compares RectMomentCapacity with the engineering functions for both design methods. The call
 * takes its material data from the global Materials state and leaves strengths in the global
 * SectionCapacity, which the tests feed back into the engineering function. Those strengths must
 * be read before the next call replaces them.
 */
#include "virmon/seismic/section_capacity.h"

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "engineering/capacity/rect_moment_capacity.h"

namespace virmon {
namespace {

class SectionCapacityTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Materials = common::MaterialState{};
        SectionCapacity = SectionCapacityState{};
        common::MaterialState& m = common::Materials;
        m.ConcreteClassStrength[3] = 250;
        m.SteelClassStrength[2] = 4200;
        // The class numbers are indexes into the strength tables: 3 picks 250 for the concrete and
        // 2 picks 4200 for the steel.
        m.CurrentConcreteClass = 3;
        m.CurrentSteelClass = 2;
        m.ConcreteMaterialFactor = 1.5f;
        m.CurrentConcreteFactor = 1.5f;
        m.CurrentSteelFactor = 1.15f;
    }
    void TearDown() override { common::Materials = common::MaterialState{}; }
};

TEST_F(SectionCapacityTest, UltimateUsesTheMaterialFactorsUnlessCharacteristic) {
    common::Materials.DesignMethod = 1;
    double m = 0;
    RectMomentCapacity(30, 50, 10, m, 0);
    EXPECT_FLOAT_EQ(SectionCapacity.MemberFyd, 4200 / 1.15f);
    EXPECT_GT(SectionCapacity.MemberFcd, 0);
    EXPECT_NEAR(m, engineering::RectMomentCapacityUltimate({30, 50, 10}, SectionCapacity.MemberFcd,
                                                          SectionCapacity.MemberFyd), 1e-9);
    double characteristic = 0;
    RectMomentCapacity(30, 50, 10, characteristic, 1);
    // With a last argument of 1 the steel strength isn't divided by its factor; with 0 it was 4200
    // / 1.15 = 3652.2, hence the larger moment here.
    EXPECT_FLOAT_EQ(SectionCapacity.MemberFyd, SectionCapacity.MemberSteelStrength);
    EXPECT_GT(characteristic, m);
    // Starting from 9 shows that the call writes 0 for a depth of 3.9 and doesn't just leave the
    // argument alone.
    double shallow = 9;
    RectMomentCapacity(30, 3.9, 10, shallow, 0);
    EXPECT_EQ(shallow, 0);
}

TEST_F(SectionCapacityTest, WorkingStressLeavesTheDesignStrengths) {
    common::Materials.DesignMethod = 0;
    // The 7 is a marker: the working stress method must leave MemberFcd as it was.
    SectionCapacity.MemberFcd = 7;
    double m = 0;
    RectMomentCapacity(30, 50, 10, m, 0);
    EXPECT_EQ(SectionCapacity.MemberFcd, 7);
    EXPECT_NEAR(m, engineering::RectMomentCapacityWorking({30, 50, 10}, SectionCapacity.MemberSteelStrength), 1e-9);
}

}  // namespace
}  // namespace virmon
