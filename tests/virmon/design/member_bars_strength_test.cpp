// The design strength of the bar design of a vertical member: the retrofit
// strength of retrofitted members, and the member's own height.

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "engineering/design/member_section_state.h"
#include "engineering/design/section_design_fixture.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "platform/rt/filetable.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/member_bars_work.h"

namespace {

using R = model::VerticalRebarRecord;
using C = model::VerticalMemberRecord;
using virmon::DesignMemberBars;
using virmon::MemberBars;

// fck 250, fyk 4200, concrete factor 1.5 (the section design tests'
// materials); column bars 12 .. 28 mm.
class MemberBarsStrengthTest : public SectionDesignTest {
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
        model::ColumnEntry& e = model::Model.ColumnTable[1];
        e = model::ColumnEntry{};
        e.Number = 1001;
        e.SizeX = 30;
        e.SizeY = 30;
    }
    void TearDown() override { model::Model.ColumnTable[1] = model::ColumnEntry{}; }
};

TEST_F(MemberBarsStrengthTest, RetrofittedMembersTakeNineTenthsOfTheRetrofitStrength) {
    struct Case {
        const char* what;
        std::int32_t project, flag2, linked;
        float strength;
        double fck;  // the strength the design works with
    };
    // 0.9 x 400 = 360 > 250 is taken; 0.9 x 270 = 243 < 250 is not.
    const Case cases[] = {
        {"not a retrofit project", 0, 0, 5, 400, 250},
        {"retrofitted member", 1, 0, 5, 400, 360},
        {"the second project flag set", 1, 1, 5, 400, 250},
        {"a member not retrofitted", 1, 0, 0, 400, 250},
        {"a lower retrofit strength", 1, 0, 5, 270, 250},
    };
    for (const Case& c : cases) {
        for (const bool fails : {false, true}) {
            MemberBars.Rebar = R{};
            MemberBars.Column = C{};
            MemberBars.Rebar.Set(R::BetaX, 1.0f);
            MemberBars.Rebar.Set(R::BetaY, 1.0f);
            // 2000 t on 30 x 30 cm: beyond the section, the slot holds fck.
            if (fails) MemberBars.Rebar.Set(R::CaseAxialForceX(1), 2000.0f);
            MemberBars.Column.Set(C::LinkedMember, static_cast<std::int16_t>(c.linked));
            MemberBars.Options.RetrofitProject = c.project;
            MemberBars.Options.ProjectFlag2 = c.flag2;
            MemberBars.Options.RetrofitStrength = c.strength;
            double AsX = 0, AsY = 0;
            DesignMemberBars(1, AsX, AsY);
            const double expected = fails ? c.fck : c.fck / 1.5;
            EXPECT_NEAR(MemberBars.Rebar.Get(R::CaseConcreteValueX(1)), expected, 1e-3) << c.what << fails;
            EXPECT_NEAR(engineering::MemberSection.DesignConcreteStrength, c.fck / 1.5, 1e-9) << c.what;
        }
    }
}

// The member's height is its own top level less its bottom level; the
// storey's levels only where the entry holds none.
TEST_F(MemberBarsStrengthTest, TheHeightIsTheMembersOwn) {
    model::ColumnEntry& e = model::Model.ColumnTable[1];
    model::Model.StoreyTable[0].Level = 0;
    model::Model.StoreyTable[1].Level = 3;
    // A column standing 1.2 m below its storey's base: 3 - (-1.2) = 4.2 m.
    e.V22 = 3;
    e.V23 = -1.2f;
    virmon::MemberTableValues v = virmon::MemberTableValuesOf(1);
    EXPECT_NEAR(v.TopLevel - v.BottomLevel, 4.2, 1e-6);
    e.V22 = e.V23 = 0;
    v = virmon::MemberTableValuesOf(1);
    EXPECT_NEAR(v.TopLevel - v.BottomLevel, 3.0, 1e-6);
}

}  // namespace

namespace {

// The strong-column factors of ".COL" multiply the moment factors when the
// option asks for them or in the redesign after the strong-column pass;
// otherwise they are set to 1.0. A factor of 2 on 10 t·m designs as 20 t·m.
TEST_F(MemberBarsStrengthTest, StrongColumnFactorsEnterTheRedesign) {
    const auto design = [](float M, float factor, std::int32_t option, std::int32_t redesign) {
        MemberBars.Rebar = R{};
        MemberBars.Column = C{};
        MemberBars.Rebar.Set(R::BetaX, 1.0f);
        MemberBars.Rebar.Set(R::BetaY, 1.0f);
        MemberBars.Rebar.Set(R::CaseAxialForceX(1), 60.0f);
        MemberBars.Rebar.Set(R::CaseMajorMomentX(1), M);
        MemberBars.Column.Set(C::StrongColumnCheck1, factor);
        MemberBars.Column.Set(C::StrongColumnCheck2, factor);
        MemberBars.Options.ExtraMomentFactorMode = option;
        virmon::ColumnRunWork.StrongColumnRedesign = redesign;
        double AsX = 0, AsY = 0;
        DesignMemberBars(1, AsX, AsY);
        virmon::ColumnRunWork.StrongColumnRedesign = 0;
        return static_cast<double>(MemberBars.Rebar.Get(R::CaseSteelAreaX(1)));
    };
    const double at10 = design(10, 1, 0, 0), at20 = design(20, 1, 0, 0);
    ASSERT_GT(at20, at10 + 0.1);
    struct Case {
        std::int32_t option, redesign;
        double expected;
        float kept;  // the factor left in the buffer
    };
    const Case cases[] = {{0, 0, at10, 1.0f}, {1, 0, at20, 2.0f}, {0, 1, at20, 2.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(design(10, 2, c.option, c.redesign), c.expected, 1e-4) << c.option << c.redesign;
        EXPECT_EQ(MemberBars.Column.Get(C::StrongColumnCheck1), c.kept) << c.option << c.redesign;
    }
}

}  // namespace

namespace {

// The column-on-beam factor (2 for a column standing on a beam at both
// ends) doubles 10 t·m to 20 t·m, except under TBDY2018, IBC2015 and ASCE7
// with the vertical seismic option on.
TEST_F(MemberBarsStrengthTest, TheColumnOnBeamFactorIsOffUnderTheNewerCodesWithVerticalSeismic) {
    const auto design = [](float M, std::int32_t onBeam, std::int32_t code, std::int32_t vertical) {
        MemberBars.Rebar = R{};
        MemberBars.Column = C{};
        MemberBars.Rebar.Set(R::BetaX, 1.0f);
        MemberBars.Rebar.Set(R::BetaY, 1.0f);
        MemberBars.Rebar.Set(R::CaseAxialForceX(1), 60.0f);
        MemberBars.Rebar.Set(R::CaseMajorMomentX(1), M);
        MemberBars.Column.Set(C::OverBeamSupport, static_cast<std::int16_t>(onBeam));
        MemberBars.Options.KindMomentFactor = 2;
        MemberBars.Options.SeismicDesignOption = vertical;
        common::Materials.SeismicCodeIndex = code;
        double AsX = 0, AsY = 0;
        DesignMemberBars(1, AsX, AsY);
        common::Materials.SeismicCodeIndex = 0;
        return static_cast<double>(MemberBars.Rebar.Get(R::CaseSteelAreaX(1)));
    };
    const double at10 = design(10, 0, 0, 0), at20 = design(20, 0, 0, 0);
    ASSERT_GT(at20, at10 + 0.1);
    struct Case {
        std::int32_t code, vertical;
        double expected;
    };
    const Case cases[] = {{5, 1, at20}, {6, 1, at10}, {8, 1, at10}, {9, 1, at10}, {9, 0, at20}, {6, 0, at20}};
    for (const Case& c : cases)
        EXPECT_NEAR(design(10, 2, c.code, c.vertical), c.expected, 1e-4) << c.code << "/" << c.vertical;
}

}  // namespace

namespace {

// The bar spacing limit of the layout is the spacing factor times the
// columns' default bar: 12 x 12 = 144 (its tenth, 14 cm) with the group's
// first bar, 12 x 20 = 240 (24 cm, held to the ties' 20 cm) with a default
// bar of 20 mm. The faces of a 30 x 150 column are laid out otherwise at the
// wider limit.
TEST_F(MemberBarsStrengthTest, TheLayoutSpacingIsTheDefaultBars) {
    model::ColumnEntry& e = model::Model.ColumnTable[1];
    e.SizeX = 30;
    e.SizeY = 150;
    const auto webBars = [](float defaultBar) {
        MemberBars.Rebar = R{};
        MemberBars.Column = C{};
        MemberBars.Rebar.Set(R::BetaX, 1.0f);
        MemberBars.Rebar.Set(R::BetaY, 1.0f);
        MemberBars.Options.BarSpacingFactor = 12;
        MemberBars.Options.ColumnEdgeRatio = 0.0001;  // little steel: the spacing decides
        model::BarLibraries.ColumnDefaultBars[1] = defaultBar;
        double AsX = 0, AsY = 0;
        DesignMemberBars(1, AsX, AsY);
        return std::pair{MemberBars.Rebar.Get(R::MainBarCount), MemberBars.Rebar.Get(R::WebBarCount)};
    };
    const auto first = webBars(0), same = webBars(12), wide = webBars(20);
    EXPECT_EQ(same, first);
    EXPECT_NE(wide, first) << first.first << "+" << first.second << " " << wide.first << "+" << wide.second;
}

}  // namespace

namespace {

// A ZUR wrap 0.1 cm thick, modulus 20000, ultimate strain 0.015 on 30 x 30:
// ka = 1 - (28² + 28²) / (3 x 900) = 0.419259, ρf = 0.1 n 2 x 60 / 900,
// εf = min(0.0075, 0.004) = 0.004, fl = 0.5 ka ρf 20000 x 10 x 0.004.
// One wrap: fl = 2.23605, fcc = 250 (1 + 2.4 x 2.23605 / 250) = 255.3665;
// two: fl = 4.47210, fcc = 250 + 2.4 x 2 x 4.47210 = 271.4661 (both under
// the cap 2 x 500). A side more than three times the other takes no wrap.
TEST_F(MemberBarsStrengthTest, AZurWrapConfinesTheConcrete) {
    common::Materials.ConcreteClassStrength[5] = 500;
    MemberBars.Options.ConfinementCapClass = 5;
    auto& lib = model::BarLibraries;
    lib.ZurCount = 1;
    lib.ZurTable[1].Thickness = 0.1f;
    lib.ZurTable[1].Modulus = 20000;
    lib.ZurTable[1].Elongation = 0.015f;
    struct Case {
        int b, h, wraps;
        double fcc;
    };
    const double ka = 1 - (28.0 * 28 + 28.0 * 28) / 2700;
    const auto fcc = [&](int n) {
        const double fl = 0.5 * ka * (0.1 * n * 120 / 900) * 20000 * 10 * 0.004;
        return 250 * (1 + 2.4 * n * fl / 250);
    };
    EXPECT_NEAR(fcc(1), 255.3665, 1e-3);
    EXPECT_NEAR(fcc(2), 271.4661, 1e-3);
    const Case cases[] = {{30, 30, 0, 250}, {30, 30, 1, 255.3665}, {30, 30, 2, 271.4661}, {30, 100, 1, 250}};
    for (const Case& c : cases) {
        model::ColumnEntry& e = model::Model.ColumnTable[1];
        e.SizeX = static_cast<std::int16_t>(c.b);
        e.SizeY = static_cast<std::int16_t>(c.h);
        MemberBars.Rebar = R{};
        MemberBars.Column = C{};
        MemberBars.Rebar.Set(R::BetaX, 1.0f);
        MemberBars.Rebar.Set(R::BetaY, 1.0f);
        MemberBars.Rebar.Set(R::ZurProduct, static_cast<std::int8_t>(c.wraps > 0 ? 1 : 0));
        MemberBars.Rebar.Set(R::ZurLayers, static_cast<std::int8_t>(c.wraps));
        double AsX = 0, AsY = 0;
        DesignMemberBars(1, AsX, AsY);
        EXPECT_NEAR(engineering::MemberSection.DesignConcreteStrength, c.fcc / 1.5, 1e-3)
            << c.b << "x" << c.h << "/" << c.wraps;
    }
}

}  // namespace

namespace {

// The reduced-area option puts a column's least steel on the section area
// the forces need: ρe x A x Areq / A = 0.0025 x Areq per face, Areq the
// required section area of the end forces; without it 0.0025 x 1800 = 4.5.
// (The least areas, before the cases.)
TEST_F(MemberBarsStrengthTest, TheReducedAreaOptionTakesTheNeededSection) {
    model::ColumnEntry& e = model::Model.ColumnTable[1];
    e.SizeX = 30;
    e.SizeY = 60;
    const auto least = [](double option) {
        MemberBars.Rebar = R{};
        MemberBars.Column = C{};
        MemberBars.Rebar.Set(R::BetaX, 1.0f);
        MemberBars.Rebar.Set(R::BetaY, 1.0f);
        MemberBars.Rebar.Set(R::CaseAxialForceX(1), 60.0f);
        engineering::SectionDesign.ReducedAreaOption = option;
        double AsX = 0, AsY = 0;
        DesignMemberBars(1, AsX, AsY);
        engineering::SectionDesign.ReducedAreaOption = 0;
        return virmon::member_bars::W.AsMinX;
    };
    EXPECT_NEAR(least(0), 4.5, 1e-4);
    const double reduced = least(1.0);
    const double Areq = engineering::MemberSection.RequiredSectionArea;
    ASSERT_GT(Areq, 0);
    ASSERT_LT(Areq, 1800);
    EXPECT_NEAR(reduced, 0.0025 * Areq, 1e-4);
}

}  // namespace

namespace {

// Beyond the largest steel ratio: 25 t·m on 30 x 30 cm needs more than
// AsMax = 0.01 x 900 = 9 cm², so the gravity case is marked over the ratio;
// its concrete slot then holds fck itself (250, not 250 / 1.5) and the
// returned area is cut to 9 cm². Within the ratio (0.08, AsMax 72) the slot
// keeps the design strength 166.67 and the area its need.
TEST_F(MemberBarsStrengthTest, CasesOverTheLargestRatioHoldFckAndTheAreaIsCut) {
    struct Case {
        double maxRatio;
        bool over;
    };
    for (const Case c : {Case{0.01, true}, Case{0.08, false}}) {
        MemberBars.Rebar = R{};
        MemberBars.Column = C{};
        MemberBars.Rebar.Set(R::BetaX, 1.0f);
        MemberBars.Rebar.Set(R::BetaY, 1.0f);
        MemberBars.Rebar.Set(R::CaseAxialForceX(1), 60.0f);
        MemberBars.Rebar.Set(R::CaseMajorMomentX(1), 25.0f);
        MemberBars.Options.ColumnMaxSteelRatio = c.maxRatio;
        double AsX = 0, AsY = 0;
        DesignMemberBars(1, AsX, AsY);
        EXPECT_EQ(MemberBars.OverRatio[1] != 0, c.over) << c.maxRatio;
        if (c.over) {
            EXPECT_FLOAT_EQ(MemberBars.Rebar.Get(R::CaseConcreteValueX(1)), 250.0f);
            EXPECT_NEAR(AsX, 9.0, 1e-9);
            EXPECT_LE(AsY, 9.0 + 1e-9);
        } else {
            EXPECT_NEAR(MemberBars.Rebar.Get(R::CaseConcreteValueX(1)), 250.0 / 1.5, 1e-3);
            EXPECT_GT(AsX, 9.0);
        }
    }
}

}  // namespace
