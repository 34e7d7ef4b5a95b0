#include "virmon/design/member_bars.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "engineering/design/member_section_state.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "platform/rt/filetable.h"
#include "engineering/design/section_design_fixture.h"

namespace {

using R = model::VerticalRebarRecord;
using virmon::DesignMemberBars;
using virmon::MemberBars;

// The materials of the section design tests (fck 250, fyk 4200, γc 1.5,
// γs 1.15) as the project's beam and column classes; column bars 12 .. 28 mm.
class MemberBarsTest : public SectionDesignTest {
protected:
    void SetUp() override {
        SectionDesignTest::SetUp();
        rt::Files.CloseAll();
        engineering::MemberSection = engineering::MemberSectionState{};
        MemberBars = virmon::MemberBarsState{};
        auto& m = common::Materials;
        m.BeamColumnConcreteClass = 1;
        m.BeamColumnSteelClass = 4;
        const float bars[] = {12, 14, 16, 18, 20, 22, 25, 28};
        for (int i = 0; i < 8; ++i) model::BarLibraries.BarTable[3][i + 1] = bars[i];
        model::BarLibraries.BarGroupCount[3] = 8;
        model::Model.ColumnDivisor = 1000;
    }

    void Member(int b, int h) {
        model::ColumnEntry& e = model::Model.ColumnTable[1];
        e.Number = 1001;
        e.SizeX = static_cast<std::int16_t>(b);
        e.SizeY = static_cast<std::int16_t>(h);
        MemberBars.Rebar.Set(R::BetaX, 1.0f);
        MemberBars.Rebar.Set(R::BetaY, 1.0f);
    }
    void Case1(float N, float M) {
        MemberBars.Rebar.Set(R::CaseAxialForceX(1), N);
        MemberBars.Rebar.Set(R::CaseMajorMomentX(1), M);
    }
};

TEST_F(MemberBarsTest, NoForcesGiveTheMinimumAreas) {
    Member(30, 60);
    double AsX = -1, AsY = -1;
    DesignMemberBars(1, AsX, AsY);
    // ρe 0.0025 per face of 1800 cm².
    EXPECT_NEAR(AsX, 4.5, 1e-4);
    EXPECT_NEAR(AsY, 4.5, 1e-4);
    EXPECT_NEAR(MemberBars.Rebar.Get(R::CaseSteelAreaX(1)), 4.5, 1e-4);
    EXPECT_EQ(engineering::MemberSection.DesignFailed, 0);
    EXPECT_NEAR(MemberBars.Rebar.Get(R::CaseConcreteValueX(1)), 250 / 1.5, 1e-3);
    EXPECT_GE(MemberBars.Rebar.Get(R::MainBarCount), 2);
    EXPECT_GT(engineering::MemberSection.SectionBarCount, 3);
}

TEST_F(MemberBarsTest, LargerMomentNeedsMoreSteel) {
    Member(30, 60);
    double prev = 0;
    for (float M : {5.0f, 15.0f, 30.0f}) {
        Case1(60, M);
        double AsX = 0, AsY = 0;
        DesignMemberBars(1, AsX, AsY);
        const double As = MemberBars.Rebar.Get(R::CaseSteelAreaX(1));
        EXPECT_GE(As, prev) << M;
        EXPECT_EQ(engineering::MemberSection.DesignFailed, 0) << M;
        prev = As;
    }
    EXPECT_GT(prev, 4.5);
}

TEST_F(MemberBarsTest, AxialForceBeyondTheSectionFails) {
    Member(30, 30);
    Case1(2000, 1);
    double AsX = 0, AsY = 0;
    DesignMemberBars(1, AsX, AsY);
    EXPECT_EQ(engineering::MemberSection.DesignFailed, 1);
    EXPECT_EQ(MemberBars.Rebar.Get(R::CaseConcreteValueX(1)), 250);
    // The returned areas never exceed the largest ratio.
    EXPECT_LE(AsX, 0.04 * 900 + 1e-6);
}

TEST_F(MemberBarsTest, TensionEndsAndRaisesTheAreas) {
    Member(30, 30);
    Case1(-80, 2);
    double AsX = 0, AsY = 0;
    DesignMemberBars(1, AsX, AsY);
    // 80 t of tension need at least 80000 / 3652 = 21.9 cm² in all.
    EXPECT_GE(2 * (AsX + AsY), 80000 / (4200 / 1.15) - 1e-6);
}

TEST_F(MemberBarsTest, SquareSectionGoverningDirection) {
    Member(40, 40);
    double AsX = 0, AsY = 0;
    DesignMemberBars(1, AsX, AsY);
    EXPECT_EQ(MemberBars.Rebar.Get(R::LayoutSide), 1);
    MemberBars.Rebar = R{};
    Member(40, 40);
    MemberBars.Rebar.Set(R::CaseMajorMomentY(2), 7.0f);
    MemberBars.Rebar.Set(R::CaseMinorMomentY(1), 5.0f);
    DesignMemberBars(1, AsX, AsY);
    EXPECT_EQ(MemberBars.Rebar.Get(R::LayoutSide), 2);
    MemberBars.Rebar = R{};
    Member(40, 40);
    MemberBars.Rebar.Set(R::CaseMinorMomentY(3), 9.0f);
    MemberBars.Rebar.Set(R::CaseMajorMomentY(2), 7.0f);
    DesignMemberBars(1, AsX, AsY);
    EXPECT_EQ(MemberBars.Rebar.Get(R::LayoutSide), 1);
}

TEST_F(MemberBarsTest, CompanionMomentIsTakenAtTheRigidZoneFace) {
    // Case 1 coded as the dead load at the top end: its companion moment is
    // 1.4 x the top y moment at the face of the rigid zone. A 50 cm zone with a
    // shear of 20 t brings 20 t·m down to 10 t·m, and the case needs less steel.
    using C = model::VerticalMemberRecord;
    const auto area = [this](std::int16_t zone) {
        Member(40, 40);
        Case1(60, 5);
        MemberBars.Rebar.Set(R::DesignCombinationCode(1), 1);
        MemberBars.Column.Set(C::TopMomentY, 1, 20.0f);
        MemberBars.Column.Set(C::ShearY, 1, 20.0f);
        MemberBars.Column.Set(C::RigidZoneY, zone);
        double AsX = 0, AsY = 0;
        DesignMemberBars(1, AsX, AsY);
        return MemberBars.Rebar.Get(R::CaseSteelAreaX(1));
    };
    const double atTheEnd = area(0), atTheFace = area(50);
    EXPECT_LT(atTheFace + 0.1, atTheEnd);
    // The face moment alone: the same steel as a 10 t·m top moment without a zone.
    Member(40, 40);
    Case1(60, 5);
    MemberBars.Rebar.Set(R::DesignCombinationCode(1), 1);
    MemberBars.Column.Set(C::TopMomentY, 1, 10.0f);
    MemberBars.Column.Set(C::ShearY, 1, 0.0f);
    MemberBars.Column.Set(C::RigidZoneY, std::int16_t{0});
    double AsX = 0, AsY = 0;
    DesignMemberBars(1, AsX, AsY);
    EXPECT_NEAR(MemberBars.Rebar.Get(R::CaseSteelAreaX(1)), atTheFace, 1e-3);
}

TEST_F(MemberBarsTest, WallEndZonesAndWeb) {
    MemberBars.Options.AutoWallClassification = 1;
    Member(300, 25);
    double AsX = 0, AsY = 0;
    DesignMemberBars(1, AsX, AsY);
    // End zone max(20, 2 x 25, 0.1 x 300) = 50: ends 300 x 25 x 0.001, web 200 x 25 x 0.0025 / 2.
    EXPECT_NEAR(MemberBars.Rebar.Get(R::CaseSteelAreaX(1)), 7.5, 1e-4);
    EXPECT_NEAR(MemberBars.Rebar.Get(R::CaseSteelAreaY(1)), 6.25, 1e-4);
    EXPECT_GE(AsX, 7.5 - 1e-4);
    EXPECT_GE(AsY, 6.25 - 1e-4);
    EXPECT_NEAR(engineering::MemberSection.WebLength, 200, 1e-9);
}

TEST_F(MemberBarsTest, WallWithoutWebStillDesigns) {
    // End zones longer than half the wall leave no web; the web length stays positive.
    MemberBars.Options.AutoWallClassification = 1;
    MemberBars.Options.WallMeshOption = 1;
    MemberBars.Options.EndZoneLengthFactor = 0.6;
    Member(200, 25);
    Case1(50, 20);
    double AsX = 0, AsY = 0;
    DesignMemberBars(1, AsX, AsY);
    EXPECT_TRUE(std::isfinite(AsX));
    EXPECT_TRUE(std::isfinite(AsY));
}

}  // namespace
