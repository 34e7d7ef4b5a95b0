// Combined shear and torsion of a beam run under both programs' rules: a
// 30 x 50 cm C25 beam with φ8 stirrups at 10 cm worked by hand (TS500 and
// ACI 318), the depth and stirrup-leg rules, the critical sections and the
// fourteen combinations of two end records.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engineering/design/beam_shear_torsion.h"

namespace engineering {
namespace {

using B = model::BeamRecord;

// 30 x 50 cm, cover 3 cm, C25 (fctd = 1.106 √250 / 1.5 = 11.6583), S420
// stirrups (fywd = 4200 / 1.15 = 3652.17), one set of φ8 at 10 cm; the web
// alone resists torsion: Sx = 30² x 50 / 3 = 15000 cm³.
BeamShearTorsionInput Beam() {
    BeamShearTorsionInput in;
    in.bw = 30;
    in.h = 50;
    in.c = 3;
    in.Sx = 15000;
    in.dStart = in.dEnd = 47;
    in.fctd = 1.106 * std::sqrt(250.0) / 1.5;
    in.RootFc = std::sqrt(250.0);
    in.fywd = 4200 / 1.15;
    in.Phi = 0.85;
    in.StirrupSets = 1;
    in.StirrupDiameter = 8;
    in.Spacing = 10;
    return in;
}

TEST(BeamShearTorsionCore, HandWorkedSectionUnderBothRules) {
    for (const BeamShearTorsionRules& rules : {ViewerBeamShearTorsionRules, PrinterBeamShearTorsionRules}) {
        // TS500: Vcr = 0.65 x 11.6583 x 30 x 47 / 1000 = 10.6848 t, Vc = 8.5478 t;
        // Asw = 2 x 8² / 127.3 = 1.00550 cm², Vw = 1.0055 / 10 x 3652.17 x 47 / 1000 = 17.2596 t;
        // Tcr = 1.35 x 11.6583 x 15000 / 100000 = 2.36080 t·m.
        const BeamShearTorsionSection s = BeamShearTorsionSectionOf(Beam(), rules);
        EXPECT_EQ(s.d, 47);
        EXPECT_NEAR(s.Vcr, 10.684799, 1e-6);
        EXPECT_NEAR(s.Vc, 8.547839, 1e-6);
        EXPECT_NEAR(s.Asw, 1.005499, 1e-6);
        EXPECT_NEAR(s.Vw, 17.259606, 1e-6);
        EXPECT_NEAR(s.Vr, 25.807445, 1e-6);
        EXPECT_NEAR(s.Tcr, 2.360798, 1e-6);
        EXPECT_EQ(s.ph, 136);    // 2 x (24 + 44)
        EXPECT_EQ(s.Aoh, 1056);  // 24 x 44
        // ACI 318, φ = 0.85: Vc = 0.5376 x √250 x 30 x 47 / 1000 = 11.9853 t, Vw
        // with fyw = 4200: 19.8485 t, Vr = 0.85 x 31.8338 = 27.0588 t; the limit
        // 0.85 x (11.9853 / 1410 + 2 x 15.811 / 1000) = 0.034105 t/cm².
        BeamShearTorsionInput aci = Beam();
        aci.Aci = true;
        aci.fywd = 4200;
        const BeamShearTorsionSection a = BeamShearTorsionSectionOf(aci, rules);
        EXPECT_NEAR(a.Vc, 11.985285, 1e-6);
        EXPECT_NEAR(a.VcWithD, 11.985285, 1e-6);
        EXPECT_NEAR(a.Vr, 27.058757, 1e-6);
        EXPECT_NEAR(a.Limit, 0.034105, 1e-6);
        EXPECT_NEAR(a.Ao, 0.85 * 1056, 1e-9);
        EXPECT_NEAR(a.Tcr, 1.889955, 1e-6);  // 0.85 x 15.811 x 1500² / 160 / 100000
    }
}

TEST(BeamShearTorsionCore, DepthLegsAndEndSpacingByEachProgramsRule) {
    struct Case {
        std::string name;
        double dStart, dEnd, sets, endSpacing;
        double viewerD, printerD, viewerAsw, printerAsw;
    };
    const double leg = 64 / 127.3;
    const Case cases[] = {
        // h - c = 47 exceeds the start depth: the printed chapter stops there.
        {"a shallower start", 45, 40, 1, 0, 40, 45, 2 * leg, 2 * leg},
        {"a deeper start", 50, 40, 1, 0, 40, 40, 2 * leg, 2 * leg},
        {"no stirrup sets", 47, 47, 0, 0, 47, 47, 2 * leg, 0},
        {"three sets", 47, 47, 3, 0, 47, 47, 6 * leg, 6 * leg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeamShearTorsionInput in = Beam();
        in.dStart = c.dStart;
        in.dEnd = c.dEnd;
        in.StirrupSets = c.sets;
        const BeamShearTorsionSection v = BeamShearTorsionSectionOf(in, ViewerBeamShearTorsionRules);
        const BeamShearTorsionSection p = BeamShearTorsionSectionOf(in, PrinterBeamShearTorsionRules);
        EXPECT_EQ(v.d, c.viewerD);
        EXPECT_EQ(p.d, c.printerD);
        EXPECT_NEAR(v.Asw, c.viewerAsw, 1e-12);
        EXPECT_NEAR(p.Asw, c.printerAsw, 1e-12);
    }
    // An end spacing: Vw over it with the smaller end depth, Vc the smaller end's.
    BeamShearTorsionInput in = Beam();
    in.dStart = 45;
    in.dEnd = 40;
    in.EndSpacing = 8;
    for (const BeamShearTorsionRules& rules : {ViewerBeamShearTorsionRules, PrinterBeamShearTorsionRules}) {
        const BeamShearTorsionSection s = BeamShearTorsionSectionOf(in, rules);
        EXPECT_NEAR(s.Vw, 2 * leg / 8 * in.fywd * 40 / 1000, 1e-12);
        EXPECT_NEAR(s.Vc, 0.8 * 0.65 * in.fctd * 30 * 40 / 1000, 1e-12);
        EXPECT_NEAR(s.VcWithD, 0.8 * s.Vcr, 1e-12);
    }
}

TEST(BeamShearTorsionCore, CriticalSections) {
    struct Case {
        std::string name;
        BeamCriticalSectionInput in;
        double viewerXL, viewerXR, viewerSpan, printerXL, printerXR, printerSpan;
    };
    BeamCriticalSectionInput base;
    base.aL = 0.2;
    base.aR = 0.3;
    base.StartOnColumn = true;
    base.dL = base.dR = 47;
    base.Ln = 4;
    std::vector<Case> cases;
    // A column at the start only: 0.2 + min(0.47, 4/3); the end keeps its support length.
    cases.push_back({"TS500, a column at the start", base, 0.67, 0.3, 4, 0.67, 0.3, 4});
    BeamCriticalSectionInput aci = base;
    aci.Aci = true;
    cases.push_back({"ACI, no free end", aci, 0.67, 0.77, 4, 0.67, 0.77, 4});
    aci.EndCode = 4;
    cases.push_back({"ACI, a free end", aci, 0.67, 0.3, 4, 0.67, 0.3, 4});
    BeamCriticalSectionInput axes = base;
    axes.SectionsFromAxes = true;
    cases.push_back({"from the axes", axes, 0.87, 0.6, 4.5, 0.87, 0.6, 4.5});
    axes.aL = 0.1;
    axes.aR = -0.1;
    cases.push_back({"from the axes without support lengths", axes, 0.67, -0.2, 4, 0.57, -0.1, 4});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BeamCriticalSections v = BeamCriticalSectionsOf(c.in, ViewerBeamShearTorsionRules);
        const BeamCriticalSections p = BeamCriticalSectionsOf(c.in, PrinterBeamShearTorsionRules);
        EXPECT_NEAR(v.xL, c.viewerXL, 1e-12);
        EXPECT_NEAR(v.xR, c.viewerXR, 1e-12);
        EXPECT_NEAR(v.LoadSpan, c.viewerSpan, 1e-12);
        EXPECT_NEAR(p.xL, c.printerXL, 1e-12);
        EXPECT_NEAR(p.xR, c.printerXR, 1e-12);
        EXPECT_NEAR(p.LoadSpan, c.printerSpan, 1e-12);
    }
}

TEST(BeamShearTorsionCore, FourteenCombinationsOfTheEndRecords) {
    B first, last;
    first.Set(B::LeftShear, 1, 10.0f);
    first.Set(B::LeftShear, 2, 5.0f);
    first.Set(B::LeftShear, 9, 3.0f);
    first.Set(B::LeftTorsion, 1, 1.0f);
    first.Set(B::LeftTorsion, 2, 0.5f);
    last.Set(B::RightShear, 1, -8.0f);
    last.Set(B::RightShear, 2, -4.0f);
    last.Set(B::RightTorsion, 1, -0.8f);
    last.Set(B::RightTorsion, 2, -0.4f);
    const BeamShearTorsionSection s = BeamShearTorsionSectionOf(Beam(), ViewerBeamShearTorsionRules);
    BeamShearTorsionCombination rows[15];
    BeamShearTorsionRows(first, last, 1.4, 1.6, false, s, {0.5, 0.5, 4}, rows);
    // Row 1: SL = 1.4 x 10 + 1.6 x 5 = 22, SR = -17.6, q = 39.6 / 4 = 9.9 t/m,
    // V1 = 22 - 9.9 x 0.5 = 17.05, V2 = 12.65; T1 = 1.4 + 0.8 = 2.2, T2 = 1.76.
    EXPECT_NEAR(rows[1].V1, 17.05, 1e-5);
    EXPECT_NEAR(rows[1].V2, 12.65, 1e-5);
    EXPECT_NEAR(rows[1].T1, 2.2, 1e-6);
    EXPECT_NEAR(rows[1].T2, 1.76, 1e-6);
    // (17.05 / 10.6848)² + (2.2 / 2.36080)² = 3.41475: fails; the end 1.95746.
    EXPECT_NEAR(rows[1].Left, 3.414754, 1e-5);
    EXPECT_NEAR(rows[1].Right, 1.957464, 1e-5);
    EXPECT_TRUE(rows[1].FailLeft);
    EXPECT_TRUE(rows[1].FailRight);
    // Row 7, G + Q + E(9): |10 + 5 + 3| = 18 less (15 + 12) / 4 x 0.5 = 3.375.
    EXPECT_NEAR(rows[7].V1, 14.625, 1e-5);
    // Row 8, G + Q - E(9): |15 - 3| - 3.375.
    EXPECT_NEAR(rows[8].V1, 8.625, 1e-5);
    // Live arrangements 3 to 7 hold nothing: rows 2 to 6 are the dead load's.
    EXPECT_NEAR(rows[2].V1, 14 - (14 + 11.2) / 4 * 0.5, 1e-5);
    // A reduction that would leave no shear is not made.
    BeamShearTorsionRows(first, last, 1.4, 1.6, false, s, {10, 10, 4}, rows);
    EXPECT_NEAR(rows[1].V1, 22, 1e-5);
    // ACI 318: √[(17.05 / 1410)² + (100 x 2.2 x 136 / (1.7 x 1056²))²] = 0.019883 t/cm².
    BeamShearTorsionInput aci = Beam();
    aci.Aci = true;
    const BeamShearTorsionSection a = BeamShearTorsionSectionOf(aci, ViewerBeamShearTorsionRules);
    BeamShearTorsionRows(first, last, 1.4, 1.6, true, a, {0.5, 0.5, 4}, rows);
    EXPECT_NEAR(rows[1].Left, 0.019883, 1e-6);
    EXPECT_FALSE(rows[1].FailLeft);
}

}  // namespace
}  // namespace engineering
