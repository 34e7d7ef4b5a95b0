// The yield moment of a beam section on the demo project: its classes, the
// beam cover of the options (10.1) and the user-defined bar material (35.3,
// 35.4) reach the formula.

#include "../../print_fixture.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/capacity/member_strengths.h"
#include "dralip/chapters/capacity/yield_moment.h"
#include "engineering/capacity/section_yield_moment.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

// Checks capacity::SectionYieldMoment against the engineering formulas called directly with the
// same section. The function takes only four numbers; the steel class, design method, cover and
// concrete modulus reach it through global state, so the fixture selects material 0 and a modulus
// of 300000 before each test. The tests then change one of those globals and call again.
class YieldMomentTest : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here.
        if (HasFatalFailure()) return;
        common::SetElementMaterial(0);
        capacity::MemberStrengths.ConcreteModulus = 300000;
    }
};

TEST_F(YieldMomentTest, TakesTheProjectsClassesAndCover) {
    const common::MaterialState& m = common::Materials;
    ASSERT_EQ(m.DesignMethod, 1);
    const double cover = model::Options.Value[10][1];
    ASSERT_GT(cover, 0);
    const double fy = common::SteelStrength(m.CurrentSteelClass);
    const double my = capacity::SectionYieldMoment(30, 50, 6.03, 0);
    EXPECT_NEAR(my, engineering::SectionYieldMomentUltimate({30, 50, 6.03, 0, cover}, fy, 2000000, 300000), 1e-9);
    // The call above leaves its strengths in MemberStrengths as singles, hence the casts.
    EXPECT_FLOAT_EQ(capacity::MemberStrengths.MemberFyk, static_cast<float>(fy));
    EXPECT_FLOAT_EQ(capacity::MemberStrengths.MemberFyd, static_cast<float>(fy / m.SteelMaterialFactor));
    model::Options.Value[10][1] = cover + 2;
    EXPECT_LT(capacity::SectionYieldMoment(30, 50, 6.03, 0), my);
}

TEST_F(YieldMomentTest, UserBarMaterialOfClassFiveIsSofter) {
    common::Materials.CurrentSteelClass = 5;
    const double plain = capacity::SectionYieldMoment(30, 50, 6.03, 0);
    model::Options.Value[35][3] = 5000;
    model::Options.Value[35][4] = 1;
    // No material is selected again between the two calls, so the options must be read on every
    // call.
    const double user = capacity::SectionYieldMoment(30, 50, 6.03, 0);
    const double fy = common::SteelStrength(5);
    EXPECT_NEAR(user, engineering::SectionYieldMomentUltimate({30, 50, 6.03, 0, model::Options.Value[10][1]}, fy, 550000, 300000),
                1e-9);
    EXPECT_NE(user, plain);
}

TEST_F(YieldMomentTest, WorkingStressTakesTheAllowableStress) {
    common::Materials.DesignMethod = 0;
    const double fs = common::SteelStrength(common::Materials.CurrentSteelClass);
    // The fourth argument 4 has no effect here: the expected section holds 0 in its place.
    EXPECT_NEAR(capacity::SectionYieldMoment(30, 50, 6.03, 4),
                engineering::SectionYieldMomentWorking({30, 50, 6.03, 0, model::Options.Value[10][1]}, fs), 1e-9);
    EXPECT_EQ(capacity::SectionYieldMoment(30, 50, 0, 4), 0);
}

}  // namespace
}  // namespace dralip::test
