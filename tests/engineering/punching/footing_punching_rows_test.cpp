// The footing punching rows and their governing row under both programs'
// rules, worked by hand.

#include <gtest/gtest.h>

#include <array>

#include "engineering/punching/footing_punching_rows.h"

namespace engineering {
namespace {

FootingPunchingRules Viewer() { return FootingPunchingRules{}; }
FootingPunchingRules Printer() {
    FootingPunchingRules r;
    r.NoInertiaNoForce = true;
    r.ResistanceAtLeastOne = false;
    return r;
}

// Vpr 180 t; Ix = Iy = 10⁶ cm⁴, the farthest points 20 cm from the centroid,
// Up 360 cm, d 50 cm; φ 0.75 and 0.6.
FootingPunchingSectionValues Section(bool aci) {
    FootingPunchingSectionValues s;
    s.Aci = aci;
    s.Vpr = 180, s.Ix = s.Iy = 1e6, s.FarX = s.FarY = 20, s.Up = 360, s.d = 50;
    s.GravityPhi = 0.75, s.SeismicPhi = 0.6;
    return s;
}

FootingPunchingRow Row(std::int32_t c, double N, double M, double gamma) {
    FootingPunchingRow r;
    r.Case = c, r.N = N, r.Mx = r.My = M, r.GammaX = r.GammaY = gamma;
    return r;
}

// ACI 318: N 100, γ 1, 0.4|M| 5: Vd = 100 + 20 × (1 × 100 × 5) / 10⁶ ×
// 360 × 50 = 280 against 0.75 × 180 = 135; a seismic row (case 9) against
// 0.6 × 180 = 108. Other codes: N against 180 γ.
TEST(FootingPunchingRows, TheForcesOfARowWorkedByHand) {
    for (const FootingPunchingRules& rules : {Viewer(), Printer()}) {
        FootingPunchingRow r = Row(2, 100, 5, 1);
        FootingPunchingRowForces(r, Section(true), rules);
        EXPECT_NEAR(r.Vdx, 280, 1e-9);
        EXPECT_NEAR(r.Vpx, 135, 1e-9);
        EXPECT_EQ(r.Phi, 0.75);
        FootingPunchingRow e = Row(-9, 100, 5, 1);
        FootingPunchingRowForces(e, Section(true), rules);
        EXPECT_NEAR(e.Vpy, 108, 1e-9);
        FootingPunchingRow t = Row(2, 100, 5, 0.8);
        FootingPunchingRowForces(t, Section(false), rules);
        EXPECT_EQ(t.Vdx, 100);
        EXPECT_NEAR(t.Vpx, 144, 1e-9);
    }
    // A direction without a second moment: the printer gives it no force,
    // the viewer the row's force alone.
    FootingPunchingSectionValues flat = Section(true);
    flat.Ix = 0;
    FootingPunchingRow v = Row(2, 100, 5, 1), p = v;
    FootingPunchingRowForces(v, flat, Viewer());
    FootingPunchingRowForces(p, flat, Printer());
    EXPECT_EQ(v.Vdx, 100);
    EXPECT_EQ(p.Vdx, 0);
    EXPECT_NEAR(p.Vdy, 280, 1e-9);
}

std::array<FootingPunchingRow, 14> Rows(std::initializer_list<FootingPunchingRow> given) {
    std::array<FootingPunchingRow, 14> rows{};
    std::size_t k = 0;
    for (const FootingPunchingRow& r : given) rows[k++] = r;
    return rows;
}

// Other codes: row 1 (102 against 144, 0.708) governs over row 2 (120
// against 180, 0.667) and over a later equal one; ACI 318: the largest
// force, row 2.
TEST(FootingPunchingRows, TheGoverningRowOfEachCode) {
    std::array<FootingPunchingRow, 14> rows = Rows({Row(2, 102, 3, 0.8), Row(3, 120, 4, 1), Row(4, 102, 5, 0.8)});
    for (FootingPunchingRow& r : rows) FootingPunchingRowForces(r, Section(false), Viewer());
    FootingPunchingGoverning g = GoverningFootingPunching(rows, false, 10, Viewer());
    EXPECT_EQ(g.Vdx, 102);
    EXPECT_NEAR(g.Vpx, 144, 1e-9);
    EXPECT_EQ(g.Mx, 3);
    EXPECT_FALSE(g.Failed);
    for (FootingPunchingRow& r : rows) r.Vdx = r.N, r.Vpx = 135;
    g = GoverningFootingPunching(rows, true, 10, Printer());
    EXPECT_EQ(g.Vdx, 120);
    EXPECT_EQ(g.Mx, 4);
}

// No row governs (every force at most 0) and a section of fewer than 4
// points: the viewer takes a resistance of 0 as 1, the printer keeps 0.
TEST(FootingPunchingRows, WithoutAGoverningRowAndWithoutASection) {
    std::array<FootingPunchingRow, 14> rows = Rows({Row(2, -70, 0, 1), Row(9, -20, 0, 1)});
    for (const bool viewer : {true, false}) {
        const FootingPunchingRules rules = viewer ? Viewer() : Printer();
        for (FootingPunchingRow& r : rows) FootingPunchingRowForces(r, Section(true), rules);
        const FootingPunchingGoverning g = GoverningFootingPunching(rows, true, 10, rules);
        EXPECT_EQ(g.Vdx, 0);
        EXPECT_EQ(g.Vpx, viewer ? 1 : 0);
        EXPECT_FALSE(g.Failed);
        const FootingPunchingGoverning few = GoverningFootingPunching(Rows({Row(2, 500, 0, 1)}), false, 3, rules);
        EXPECT_EQ(few.Vdx, 0);
        EXPECT_EQ(few.Vpx, 1);
        EXPECT_FALSE(few.Failed);
    }
}

}  // namespace
}  // namespace engineering
