// The values the member sheets of the plastic-hinge checks work out before
// they draw: a column's confinement inputs from its ties and ZUR wrap, the
// shear reduction of the concrete limits, the capacity curve's fitted
// polynomial, the beam's confined concrete law of the material panel, and
// the moment-curvature diagram's branches and response path (pixel probes).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/helpers/number_text_state.h"
#include "linear_demo_fixture.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/seismic_results.h"
#include "performance_fixture.h"
#include "platform/gui/colors.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "virmon/performance/column_capacity_curve.h"
#include "virmon/performance/column_capacity_diagram.h"
#include "virmon/performance/column_hinge_sheet.h"
#include "virmon/performance/confinement_inputs.h"
#include "virmon/performance/material_panels.h"
#include "virmon/performance/moment_curvature_diagram.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/sheets/sheet_host.h"

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using virmon::ColumnConfinement;
using virmon::ColumnConfinementInputs;

class MemberSheetValues : public perftest::PerformanceTest {
protected:
    void SetUp() override {
        PerformanceTest::SetUp();
        model::Model = model::ProjectModel{};
        model::BarLibraries = model::BarLibraryState{};
        model::Model.MaterialTable[0].SteelClass = 4;
        model::Model.ColumnTable[1].MaterialNumber = 0;
        model::Model.ColumnTable[2].MaterialNumber = 3;
        model::Model.MaterialTable[3].V5 = 2;
        rebar.Set(VR::TieDiameter, std::int16_t{8});
        rebar.Set(VR::TieSpacing, std::int16_t{20});
        rebar.Set(VR::TieSpacingConfined, std::int16_t{10});
    }
    // ZUR product 1: thickness tf (cm), modulus Ef, rupture strain and strength.
    static void Zur(float tf, float ef, float efu, float ffu) {
        model::ZurEntry& z = model::BarLibraries.ZurTable[1];
        z.Thickness = tf;
        z.Modulus = ef;
        z.Elongation = efu;
        z.Strength = ffu;
    }
    VR rebar;
    VM member;
};

TEST_F(MemberSheetValues, TieLegsBySideAndLayout) {
    const struct {
        double b, h;
        int layout, code, addX, addY;
        double nX, nY;
    } cases[] = {
        {40, 40, 0, 23, 1, 0, 3, 2},   // a square by areas ignores the code
        {40, 40, 1, 23, 0, 0, 6, 8},   // tens digit to X
        {40, 40, 2, 23, 0, 0, 8, 6},   // tens digit to Y
        {50, 30, 0, 12, 0, 1, 4, 7},   // the longer X side takes the tens digit
        {30, 50, 0, 12, 0, 0, 6, 4},   // the longer Y side takes it
    };
    for (const auto& c : cases) {
        rebar.Set(VR::LayoutSide, static_cast<std::uint8_t>(c.layout));
        rebar.Set(VR::TieLegCode, static_cast<std::int16_t>(c.code));
        rebar.Set(VR::ExtraLegsX, static_cast<std::int16_t>(c.addX));
        rebar.Set(VR::ExtraLegsY, static_cast<std::int16_t>(c.addY));
        const ColumnConfinement k = ColumnConfinementInputs(1, 1, c.b, c.h, rebar, member);
        EXPECT_EQ(k.LegsCountX, c.nX) << c.b << "x" << c.h << " layout " << c.layout;
        EXPECT_EQ(k.LegsCountY, c.nY) << c.b << "x" << c.h << " layout " << c.layout;
        EXPECT_EQ(k.LegsX, c.addX + 2);
        EXPECT_NEAR(k.TieAreaX, virmon::BarArea(c.nX, 8), 1e-12);
        EXPECT_EQ(k.Spacing, 10);
        EXPECT_EQ(k.Fcc, 0);
    }
    // A circular column: the added legs only, 2 each with free-height flags.
    rebar.Set(VR::ExtraLegsX, std::int16_t{2});
    EXPECT_EQ(ColumnConfinementInputs(1, 2, 50, 50, rebar, member).LegsCountX, 4);
    member.Set(VM::WallDirection, std::int16_t{1});
    EXPECT_EQ(ColumnConfinementInputs(1, 2, 50, 50, rebar, member).LegsCountX, 2);
    // No confinement-zone spacing: the middle one.
    rebar.Set(VR::TieSpacingConfined, std::int16_t{0});
    EXPECT_EQ(ColumnConfinementInputs(1, 1, 40, 40, rebar, member).Spacing, 20);
}

TEST_F(MemberSheetValues, HingeLengthsHalfTheSideAtMostTwoMetresAndShortHinges) {
    ColumnConfinement k = ColumnConfinementInputs(1, 1, 60, 500, rebar, member);
    EXPECT_DOUBLE_EQ(k.HingeLengthX, 0.3);
    EXPECT_DOUBLE_EQ(k.HingeLengthY, 2.0);
    // A column 4 m long in a wall panel with short-hinge bit 8: LpX = L / 3.
    member.Set(model::VerticalMemberRecord::HingeLengthFlags, std::uint8_t{8});
    member.Set(VM::Height, 4.0f);
    k = ColumnConfinementInputs(1, 1, 60, 500, rebar, member);
    EXPECT_DOUBLE_EQ(k.HingeLengthX, 0.3);  // not in a panel
    member.Set(VM::PanelLink, std::int16_t{1});
    k = ColumnConfinementInputs(1, 1, 60, 500, rebar, member);
    EXPECT_NEAR(k.HingeLengthX, 4.0 / 3, 1e-6);
    EXPECT_DOUBLE_EQ(k.HingeLengthY, 2.0);
}

// Every bit of the hinge-length byte, on a panel end column and on a free
// one: 2 and 8 set the X hinge, 1 and 4 the Y hinge to a third of the
// column's length, only with a panel link.
TEST_F(MemberSheetValues, EachHingeLengthBitSetsItsOwnDirection) {
    member.Set(VM::Height, 3.0f);
    struct Case {
        std::uint8_t flags;
        bool x, y;
    };
    for (const Case c : {Case{1, false, true}, Case{2, true, false}, Case{4, false, true}, Case{8, true, false},
                         Case{10, true, false}, Case{5, false, true}, Case{3, true, true}, Case{0, false, false}}) {
        member.Set(VM::HingeLengthFlags, c.flags);
        for (const std::int16_t link : {std::int16_t{0}, std::int16_t{2}}) {
            member.Set(VM::PanelLink, link);
            const ColumnConfinement k = ColumnConfinementInputs(1, 1, 40, 60, rebar, member);
            const bool held = link > 0;
            EXPECT_NEAR(k.HingeLengthX, held && c.x ? 1.0 : 0.2, 1e-6) << int(c.flags) << " link " << link;
            EXPECT_NEAR(k.HingeLengthY, held && c.y ? 1.0 : 0.3, 1e-6) << int(c.flags) << " link " << link;
        }
    }
}

// The flagged columns of the nonlinear demo through the viewer's readers: the
// same hinge lengths the printed nonlinear table gives them (its own test
// reads the same columns), so one meaning of the byte holds in both programs.
class HingeLengthFlagsOnDemo : public ::testing::Test, public perftest::LinearDemo {
protected:
    void SetUp() override { ASSERT_TRUE(Open({"--nonlinear-members"}, 1)); }
    void TearDown() override { Close(); }
};

TEST_F(HingeLengthFlagsOnDemo, TheDemosFlaggedColumnsTakeAThirdOfTheirLength) {
    const model::ProjectModel& m = model::Model;
    int flagged = 0, held = 0;
    for (std::int32_t i = 1; i <= m.ColumnCount; ++i) {
        VM col;
        VR bars;
        rt::Get(model::ColumnFileNo, i, col);
        rt::Get(model::VerticalRebarFileNo, i, bars);
        const std::int32_t flags = col.Get(VM::HingeLengthFlags);
        if (flags == 0) continue;
        ++flagged;
        const double b = m.ColumnTable[i].SizeX, h = m.ColumnTable[i].SizeY;
        const ColumnConfinement k = ColumnConfinementInputs(i, 1, b, h, bars, col);
        const bool panel = col.Get(VM::PanelLink) > 0;
        const double third = col.Get(VM::Height) / 3.0;
        ASSERT_GT(third, 0.5) << i;
        EXPECT_NEAR(k.HingeLengthX, panel && (flags & 10) != 0 ? third : std::min(2.0, b / 200), 1e-6) << i << " flags " << flags;
        EXPECT_NEAR(k.HingeLengthY, panel && (flags & 5) != 0 ? third : std::min(2.0, h / 200), 1e-6) << i << " flags " << flags;
        held += panel ? 1 : 0;
    }
    // Three panel end columns (2, 8 + 4, 1) and a free column flagged 2.
    EXPECT_EQ(flagged, 4);
    EXPECT_EQ(held, 3);
}

TEST_F(MemberSheetValues, ZurWrapConfinedStrengthWorkedByHand) {
    // A circle of diameter 50, one layer of tf = 0.1: rho = n tf / D = 0.002;
    // eps_fu 0.015 gives eps_f = 0.004 (0.0075 capped); fl = 1 x 0.5 x 0.002 x
    // 230000 x 10 x 0.004 = 9.2; fcc = 250 (1 + 2.4 x 9.2 / 250) = 272.08;
    // eps_cc = 0.002 (1 + 15 (9.2/250)^0.75) = 0.00452: no equivalent ties.
    Zur(0.1f, 230000, 0.015f, 35000);
    rebar.Set(VR::ZurProduct, std::uint8_t{1});
    rebar.Set(VR::ZurLayers, std::uint8_t{1});
    ColumnConfinement k = ColumnConfinementInputs(1, 2, 50, 50, rebar, member);
    EXPECT_NEAR(k.Fcc, 272.08, 1e-2);
    EXPECT_EQ(k.Spacing, 10);
    EXPECT_NEAR(k.TieAreaX, virmon::BarArea(2, 8), 1e-12);
    // eps_fu 0.006: eps_f 0.003, fl 6.9, fcc 250 + 2.4 x 6.9 = 266.56.
    Zur(0.1f, 230000, 0.006f, 35000);
    EXPECT_NEAR(ColumnConfinementInputs(1, 2, 50, 50, rebar, member).Fcc, 266.56, 1e-2);
    // A rectangle 30 x 100 (3 b < h) ignores the wrap.
    EXPECT_EQ(ColumnConfinementInputs(1, 1, 30, 100, rebar, member).Fcc, 0);
}

// The shape terms of a rectangle and of a polygon: one layer of tf = 0.1,
// Ef 230000, eps_f 0.004 (eps_fu 0.015 halved and capped), fc 250, so
// fl = ke x 0.5 x (0.1 P / A) x 230000 x 10 x 0.004 and fcc = 250 + 2.4 fl.
TEST_F(MemberSheetValues, TheWrapOfARectangleAndOfAPolygonByTheirShapeTerms) {
    Zur(0.1f, 230000, 0.015f, 35000);
    rebar.Set(VR::ZurProduct, std::uint8_t{1});
    rebar.Set(VR::ZurLayers, std::uint8_t{1});
    // The triangle (0,0), (60,0), (0,40) closed: A = 1200, P = 60 + 40 + 72.111.
    common::WorkPolygon = common::WorkPolygonState{};
    const float px[] = {0, 60, 0, 0}, py[] = {0, 0, 40, 0};
    for (int j = 1; j <= 4; ++j) {
        common::WorkPolygon.WorkPolygonX[j] = px[j - 1];
        common::WorkPolygon.WorkPolygonY[j] = py[j - 1];
    }
    common::WorkPolygon.WorkPolygonCount = 4;
    const struct {
        const char* what;
        int shape;
        double b, h, fcc;
    } cases[] = {
        // 40 x 40: ke = 1 - (38² + 38²) / (3 x 1600) = 0.398333, rho = 0.1 x
        // 160 / 1600 = 0.01, fl = 0.398333 x 46 = 18.32333, fcc = 293.976.
        {"square", 1, 40, 40, 293.976},
        // 30 x 90 (3 b = h still counts): 1 - (28² + 88²) / 8100 = -0.0528
        // is raised to 0.1; rho = 0.1 x 240 / 2700, fl = 4.08889, fcc = 259.813.
        {"long rectangle", 1, 30, 90, 259.8133},
        // The triangle: ke = 0.15, rho = 0.1 x 172.111 / 1200 = 0.0143426,
        // fl = 0.15 x 0.5 x 0.0143426 x 9200 = 9.89638, fcc = 273.751.
        {"polygon", 3, 60, 40, 273.7513},
    };
    for (const auto& c : cases) {
        const ColumnConfinement k = ColumnConfinementInputs(1, c.shape, c.b, c.h, rebar, member);
        EXPECT_NEAR(k.Fcc, c.fcc, 1e-3) << c.what;
        // eps_cc stays below 0.018 (at most 0.0062): the ties are kept.
        EXPECT_EQ(k.Spacing, 10) << c.what;
    }
}

TEST_F(MemberSheetValues, AStrongWrapBecomesTiesAndIsCappedAtTwiceTheProjectConcrete) {
    // Two layers of Ef = 2300000: rho 0.004, fl = 0.5 x 0.004 x 2300000 x 10
    // x 0.004 = 184; fcc = 250 (1 + 2.4 x 2 x 184 / 250) = 1133.2, capped at
    // 2 x 250; eps_cc = 0.004 (1 + 15 (184/250)^0.75) = 0.0517 > 0.018: the
    // ties of 2 legs of 8 mm at 10 become A1 = (1.00550 / 10 + 10 x 35000 x
    // 2 x 0.1 / 4200) / 10 = 1.67672 at s = 10.
    Zur(0.1f, 2300000, 0.015f, 35000);
    rebar.Set(VR::ZurProduct, std::uint8_t{1});
    rebar.Set(VR::ZurLayers, std::uint8_t{2});
    const ColumnConfinement k = ColumnConfinementInputs(1, 2, 50, 50, rebar, member);
    EXPECT_NEAR(k.Fcc, 500, 1e-9);
    EXPECT_NEAR(k.TieAreaX, (2 * 64 / 127.3 / 10 + 10 * 35000 * 2 * 0.1 / 4200) / 10, 1e-5);
    EXPECT_EQ(k.TieAreaY, k.TieAreaX);
    EXPECT_EQ(k.Spacing, 10);
    // The cap follows the project's class even when the column's own differs.
    common::Materials.CurrentConcreteClass = 4;  // 300
    EXPECT_NEAR(ColumnConfinementInputs(1, 2, 50, 50, rebar, member).Fcc, 500, 1e-9);
}

TEST_F(MemberSheetValues, TheHingeTablesWrapCountsItsLayersInTheRatioAlone) {
    // A circle of diameter 50 wrapped by tf = 0.1, Ef 230000, eps_fu 0.015
    // (eps_f 0.004), fc 250. The hinge tables take the wrapped area pi D²/4:
    // rho = 4 n tf / D; fl = 0.5 rho 230000 x 10 x 0.004; fcc = fc + 2.4 fl.
    // The sheet takes pi D² and scales the gain by n: fcc = fc + 2.4 n fl.
    Zur(0.1f, 230000, 0.015f, 35000);
    rebar.Set(VR::ZurProduct, std::uint8_t{1});
    const struct {
        int layers;
        virmon::WrapLaw law;
        double fcc;
    } cases[] = {
        {1, virmon::WrapLaw::HingeTable, 250 + 2.4 * 36.8},   // rho 0.008, fl 36.8
        {2, virmon::WrapLaw::HingeTable, 250 + 2.4 * 73.6},   // rho 0.016, fl 73.6
        {1, virmon::WrapLaw::MemberSheet, 250 + 2.4 * 9.2},   // rho 0.002, fl 9.2
        {2, virmon::WrapLaw::MemberSheet, 250 + 2.4 * 2 * 18.4},  // rho 0.004, fl 18.4
    };
    for (const auto& c : cases) {
        rebar.Set(VR::ZurLayers, static_cast<std::uint8_t>(c.layers));
        const ColumnConfinement k = ColumnConfinementInputs(1, 2, 50, 50, rebar, member, c.law);
        EXPECT_NEAR(k.Fcc, c.fcc, 1e-2) << c.layers << " layers";
        // eps_cc stays below 0.018 in all four: the ties are left alone.
        EXPECT_EQ(k.Spacing, 10);
        EXPECT_NEAR(k.TieAreaX, virmon::BarArea(2, 8), 1e-12);
    }
    // Ef 2300000, one layer: the hinge tables' fl = 368 gives eps_cc =
    // 0.002 (1 + 15 (368/250)^0.75) = 0.0421 > 0.018, so the wrap becomes ties
    // of the whole part of steel class 4.6 (4200): A1 = (1.00550 / 10 + 10 x
    // 35000 x 0.1 / 4200) / 10. The sheet's fl = 92 gives eps_cc = 0.0162: none.
    Zur(0.1f, 2300000, 0.015f, 35000);
    rebar.Set(VR::ZurLayers, std::uint8_t{1});
    model::Model.MaterialTable[0].SteelClass = 4.6f;
    ASSERT_NE(common::Materials.SteelClassStrength[5], common::Materials.SteelClassStrength[4]);
    const ColumnConfinement hinge = ColumnConfinementInputs(1, 2, 50, 50, rebar, member, virmon::WrapLaw::HingeTable);
    EXPECT_NEAR(hinge.Fcc, 500, 1e-9);
    EXPECT_NEAR(hinge.TieAreaX,
                (virmon::BarArea(2, 8) / 10 + 10 * 35000 * 0.1 / common::Materials.SteelClassStrength[4]) / 10, 1e-5);
    EXPECT_EQ(hinge.TieAreaY, hinge.TieAreaX);
    const ColumnConfinement sheet = ColumnConfinementInputs(1, 2, 50, 50, rebar, member);
    EXPECT_NEAR(sheet.Fcc, 250 + 2.4 * 92, 1e-2);
    EXPECT_NEAR(sheet.TieAreaX, virmon::BarArea(2, 8), 1e-12);
}

TEST_F(MemberSheetValues, AWrapWithoutAreaOrStrengthIsIgnoredAndALinkedColumnSetsTheSpacing) {
    Zur(0.1f, 230000, 0.015f, 35000);
    rebar.Set(VR::ZurProduct, std::uint8_t{1});
    rebar.Set(VR::ZurLayers, std::uint8_t{1});
    common::WorkPolygon = common::WorkPolygonState{};  // an empty polygon
    const ColumnConfinement k = ColumnConfinementInputs(1, 3, 40, 40, rebar, member);
    EXPECT_EQ(k.Fcc, 0);
    EXPECT_TRUE(std::isfinite(k.TieAreaX));
    common::Materials.ConcreteClassStrength[3] = 0;
    EXPECT_EQ(ColumnConfinementInputs(1, 2, 50, 50, rebar, member).Fcc, 0);
    // Jacketed: s = 10, or 1 when the linked column's material set is of kind 2.
    member.Set(VM::LinkedMember, std::int16_t{1});
    EXPECT_EQ(ColumnConfinementInputs(1, 1, 40, 40, rebar, member).Spacing, 10);
    member.Set(VM::LinkedMember, std::int16_t{2});
    EXPECT_EQ(ColumnConfinementInputs(1, 1, 40, 40, rebar, member).Spacing, 1);
}

TEST(ShearStressReductionTest, Bounds) {
    EXPECT_EQ(virmon::ShearStressReduction(0.65), 1);
    EXPECT_DOUBLE_EQ(virmon::ShearStressReduction(0.975), 0.75);
    EXPECT_DOUBLE_EQ(virmon::ShearStressReduction(1.3), 0.5);
    EXPECT_EQ(virmon::ShearStressReduction(2.0), 0.5);
}

TEST(CapacityFitTest, FitPointsAndPolynomial) {
    EXPECT_EQ(virmon::CapacityFitPoints(5), (std::array<int, 5>{0, 9, 5, 2, 7}));
    EXPECT_EQ(virmon::CapacityFitPoints(1), (std::array<int, 5>{0, 9, 1, 0, 5}));
    EXPECT_EQ(virmon::CapacityFitPoints(0), (std::array<int, 5>{0, 9, 1, 0, 5}));
    // A quartic through five points comes back.
    auto f = [](double n) { return 0.0001 * n * n * n * n - 0.002 * n * n * n + 0.03 * n * n + 0.5 * n + 2; };
    const std::array<double, 5> n{300, -60, 100, 200, 20};
    std::array<double, 5> m{};
    for (int k = 0; k < 5; ++k) m[static_cast<std::size_t>(k)] = f(n[static_cast<std::size_t>(k)]);
    std::array<double, 5> c{};
    ASSERT_TRUE(virmon::FitCapacityPolynomial(n, m, c));
    const double expected[5] = {0.0001, -0.002, 0.03, 0.5, 2};
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(c[static_cast<std::size_t>(k)], expected[k], 1e-4 * std::fabs(expected[k]));
    // A repeated fifth point leaves no last pivot: no fit, never a division by 0.
    const std::array<double, 5> repeated{300, -60, 100, 200, -60};
    EXPECT_FALSE(virmon::FitCapacityPolynomial(repeated, m, c));
    // The equation's terms.
    EXPECT_EQ(virmon::CapacityPolynomialText({0, 0, 0, -0.5, 2}), "Mr(N)=-0.5×N +2.0");
    EXPECT_EQ(virmon::CapacityPolynomialText({-0.0001, 0, 0.04, 0, 0}), "Mr(N)=-(0.1×N)^4 +(0.2×N)² ");
}

TEST_F(MemberSheetValues, BeamConcreteLawWorkedByHand) {
    // b 30, h 60, cover 3: core 28 x 58. Stirrups of 2 legs of 8 mm at 10,
    // bars 10 cm2, fc 250, fyw 4200:
    // ke = (1 - (54² + 24²)/(6 x 28 x 58)) (1 - 10/56) (1 - 10/116) / (1 - 10/1624) = 0.484599
    // fe = ke x 4200 x (1.00550/580 + 2 x 1.00550/280) / 2 = 9.0731
    // lam = 2.254 sqrt(1 + 7.94 fe/250) - 2 fe/250 - 1.254 = 1.231644
    const double a2 = virmon::BarArea(2, 8);
    const virmon::BeamConcreteLaw L = virmon::BeamPanelConcreteLaw(30, 60, 3, 10, a2, 2, 10);
    ASSERT_TRUE(L.Valid);
    EXPECT_EQ(L.CoreWidth, 28);
    EXPECT_EQ(L.CoreDepth, 58);
    EXPECT_NEAR(L.Ke, 0.484599, 1e-5);
    EXPECT_NEAR(L.Fe, 9.0731, 1e-3);
    EXPECT_NEAR(L.Lam, 1.231644, 1e-5);
    EXPECT_NEAR(L.Fcc, 250 * 1.231644, 1e-3);
    EXPECT_NEAR(L.Ecc, 0.002 * (1 + 5 * 0.231644), 1e-7);
    // A section without core or a spacing of 0 has no law, and no division.
    EXPECT_FALSE(virmon::BeamPanelConcreteLaw(30, 60, 3, 10, a2, 2, 0).Valid);
    EXPECT_FALSE(virmon::BeamPanelConcreteLaw(3, 60, 5, 10, a2, 2, 10).Valid);
}

TEST_F(MemberSheetValues, MaterialPanelsShowTheSteelLawOfTheBeamsSteel) {
    gui::Picture p(1000, 700);
    p.SetScaleMode(gui::vbPixels);
    virmon::SheetHost = virmon::SheetHostState{};
    virmon::SheetHost.ResultPictures[0] = &p;
    const struct {
        int steelClass;
        const char* fyk;
        const char* esh;
        const char* esu;
        const char* fsu;
    } cases[] = {{4, "fyk=420.0 Mpa", "êsh=0.008", "êsu=0.1", "fsu=550.0 Mpa"},
                 {2, "fyk=220.0 Mpa", "êsh=0.011", "êsu=0.16", "fsu=275.0 Mpa"},
                 {5, "fyk=320.0 Mpa", "êsh=0.0095", "êsu=0.13", "fsu=412.5 Mpa"}};
    for (const auto& c : cases) {
        common::Materials.CurrentSteelClass = c.steelClass;
        gui::DrawRecorder rec;
        p.AttachRecorder(&rec);
        virmon::DrawBeamMaterialPanels(30, 60, 3, 10, virmon::BarArea(2, 8), 2, 10);
        p.AttachRecorder(nullptr);
        const std::vector<std::string> t = rec.Texts();
        for (const char* want : {c.fyk, c.esh, c.esu, c.fsu, "fck=25.0 Mpa"})
            EXPECT_NE(std::find(t.begin(), t.end(), std::string(want)), t.end()) << want << "\n" << rec.Dump();
    }
    // The hardening curve of S420 ends at 0.098: the last green line ends at
    // x = 315 + 0.098 x 288 / 0.1.
    common::Materials.CurrentSteelClass = 4;
    gui::DrawRecorder rec;
    p.AttachRecorder(&rec);
    virmon::DrawBeamMaterialPanels(30, 60, 3, 10, virmon::BarArea(2, 8), 2, 10);
    p.AttachRecorder(nullptr);
    double lastX = 0;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line))
        if (r.colour == 0x8000 && r.coords.size() >= 4) lastX = r.coords[2];
    EXPECT_NEAR(lastX, 315 + 0.098 * 288 / 0.1, 1.0);
    virmon::SheetHost = virmon::SheetHostState{};
}

// The key points of the diagram tests: hogging My 10 at 0.01, Mu 12 at
// 0.05; sagging My 8 at 0.008, Mu 9 at 0.04. kx = 230 / 0.09, ky = 185 / 21;
// the origin at (725 + 0.04 kx, 190 + 12 ky) = (827.2, 295.7); Uh at
// (955, 190), Us at (725, 375).
virmon::HingeKeyPoints DiagramPoints() {
    virmon::HingeKeyPoints k;
    k.Hog = {5, 0.004, 10, 0.01, 12, 0.05};
    k.Sag = {4, 0.003, 8, 0.008, 9, 0.04};
    return k;
}

TEST_F(MemberSheetValues, MomentCurvatureBranchesByPixelProbes) {
    gui::Picture p(1000, 700);
    p.SetScaleMode(gui::vbPixels);
    virmon::SheetHost = virmon::SheetHostState{};
    virmon::SheetHost.ResultPictures[0] = &p;
    model::SeismicResults = model::SeismicResultsState{};
    virmon::DrawMomentCurvatureDiagram(1, 0.05, 0, 0, DiagramPoints());
    const double kx = 230 / 0.09, ky = 185.0 / 21, xo = 725 + 0.04 * kx, yo = 190 + 12 * ky;
    // Midway along origin - Yh and Yh - Uh: the branch colour.
    const double yhX = xo + 0.01 * kx, yhY = yo - 10 * ky;
    EXPECT_EQ(p.GetPixel(static_cast<int>(std::lround((xo + yhX) / 2)), static_cast<int>(std::lround((yo + yhY) / 2))),
              gui::QBColor(12));
    EXPECT_EQ(p.GetPixel(static_cast<int>(std::lround((yhX + 955) / 2)), static_cast<int>(std::lround((yhY + 190) / 2))),
              gui::QBColor(12));
    const double ysX = xo - 0.008 * kx, ysY = yo + 8 * ky;
    EXPECT_EQ(p.GetPixel(static_cast<int>(std::lround((xo + ysX) / 2)), static_cast<int>(std::lround((yo + ysY) / 2))),
              gui::QBColor(12));
    // The axes, away from the branches.
    EXPECT_EQ(p.GetPixel(740, static_cast<int>(std::lround(yo))), gui::Color{0x404040});
    EXPECT_EQ(p.GetPixel(static_cast<int>(std::lround(xo)), 410), gui::Color{0x404040});
    // Without an accelerogram no path line.
    for (int x = 730; x < 950; ++x)
        for (int y = 185; y < 415; ++y) ASSERT_NE(p.GetPixel(x, y), gui::Color{0xD0D0D0}) << x << "," << y;
    virmon::SheetHost = virmon::SheetHostState{};
}

TEST_F(MemberSheetValues, TheLargestPeakLandsOnTheUltimatePoint) {
    gui::Picture p(1000, 700);
    p.SetScaleMode(gui::vbPixels);
    virmon::SheetHost = virmon::SheetHostState{};
    virmon::SheetHost.ResultPictures[0] = &p;
    model::SeismicResultsState& s = model::SeismicResults;
    s = model::SeismicResultsState{};
    // Peaks 1..3 at points 1..3: 0.1, -0.2, 0.3; the first value above 0
    // starts the path in branch -1.
    s.HalfCycleCount = 3;
    const float acc[] = {0.1f, -0.2f, 0.3f};
    for (int k = 1; k <= 3; ++k) {
        s.HalfCyclePeak[k] = static_cast<std::int16_t>(k);
        s.GroundMotionAcceleration[k] = acc[k - 1];
    }
    gui::DrawRecorder rec;
    p.AttachRecorder(&rec);
    virmon::DrawMomentCurvatureDiagram(1, 0.05, 3, 0.3, DiagramPoints());
    p.AttachRecorder(nullptr);
    std::vector<gui::DrawRecord> path;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line))
        if (r.colour == 0xD0D0D0) path.push_back(r);
    ASSERT_FALSE(path.empty()) << rec.Dump();
    // The last line of the path ends on Uh (955, 190).
    EXPECT_NEAR(path.back().coords[2], 955, 0.6);
    EXPECT_NEAR(path.back().coords[3], 190, 0.6);
    virmon::SheetHost = virmon::SheetHostState{};
    s = model::SeismicResultsState{};
}

TEST_F(MemberSheetValues, AnEmptyCapacityRecordLeavesTheDiagramBoxEmpty) {
    gui::Picture p(1000, 700);
    p.SetScaleMode(gui::vbPixels);
    virmon::SheetHost = virmon::SheetHostState{};
    virmon::SheetHost.ResultPictures[0] = &p;
    const virmon::NonlinearDiagramValues v = virmon::NonlinearDiagramValuesOf({}, {});
    EXPECT_EQ(v.MaxMomentX, 0);
    EXPECT_EQ(v.AxialRange, 0);
    gui::DrawRecorder rec;
    p.AttachRecorder(&rec);
    virmon::DrawNonlinearCapacityDiagram(1, 10, 300, 400, 690, v);
    p.AttachRecorder(nullptr);
    EXPECT_TRUE(rec.Records().empty()) << rec.Dump();
    // With a curve whose moments are all negative the largest stays 0: empty too.
    for (int q = 0; q <= 9; ++q) {
        virmon::ColumnCurves.ColumnCapacityBuffer.Set(model::ColumnCapacityRecord::CurveAxialForce(10 + q), 100.0f - 10 * q);
        virmon::ColumnCurves.ColumnCapacityBuffer.Set(model::ColumnCapacityRecord::CurveMoment(10 + q), -1.0f);
    }
    EXPECT_EQ(virmon::NonlinearDiagramValuesOf({}, {}).MaxMomentX, 0);
    EXPECT_EQ(virmon::NonlinearDiagramValuesOf({}, {}).AxialRange, 90);
    virmon::SheetHost = virmon::SheetHostState{};
}

}  // namespace
