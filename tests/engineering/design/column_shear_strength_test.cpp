// The shear strength of a column under both programs' rules: a 40 x 60 cm
// column of C25 with six and eight legs of φ10 at 10 cm worked by hand, the
// code limits, the class value that the printed chapter takes under the
// root, the diamond tie and the earthquake test in single precision.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engineering/design/column_shear_strength.h"

namespace engineering {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// 40 x 60 cm, C25 (250 kgf/cm²), S420 ties φ10 at 10 cm, 6 legs along X and
// 8 along Y, Nd = 100 t.
ColumnShearStrengthInput Column() {
    ColumnShearStrengthInput in;
    in.fck = in.ClassValue = 250;
    in.ConcreteFactor = in.TensionFactor = 1.5;
    in.fywk = 4200;
    in.SteelFactor = 1.15;
    in.Area = 40 * 60;
    in.AxialForce = 100;
    in.LegsX = 6;
    in.LegsY = 8;
    in.Diameter = 10;
    in.Spacing = 10;
    in.DepthX = 40;
    in.DepthY = 60;
    return in;
}

TEST(ColumnShearStrengthCore, HandWorkedColumnUnderBothRules) {
    // fctd = 1.106 x √250 / 1.5 = 11.6583; Vc = 0.65 x 11.6583 x 2400 / 1000 = 18.1869 t.
    // A leg is 0.00785 x 10² = 0.785 cm²; fywd = 4200 / 1.15 = 3652.17.
    // VwX = 6 x 0.785 x 40 x 3652.17 / 10 / 1000 = 68.8070 t, VwY = 8 x 0.785 x 60 x ... = 137.6139 t.
    // Vmax = 0.22 x 250 / 1.5 x 2400 / 1000 = 88 t; VrX = 0.8 x 18.1869 + 68.8070 = 83.3565 t; VrY = 88 t.
    for (const ColumnShearRules& rules : {ViewerColumnShearRules, PrinterColumnShearRules}) {
        const ColumnShearStrength r = ColumnShearStrengthOf(Column(), rules);
        EXPECT_NEAR(r.fctd, 11.658264, 1e-6);
        EXPECT_NEAR(r.Vc, 18.186891, 1e-6);
        EXPECT_NEAR(r.VwX, 68.806957, 1e-6);
        EXPECT_NEAR(r.VwY, 137.613913, 1e-6);
        EXPECT_NEAR(r.Vmax, 88.0, 1e-9);
        EXPECT_NEAR(r.VrX, 83.356470, 1e-6);
        EXPECT_NEAR(r.VrY, 88.0, 1e-9);
        EXPECT_EQ(r.k, 0.8);
    }
}

TEST(ColumnShearStrengthCore, TableOfCodesAndRules) {
    struct Case {
        std::string name;
        void (*set)(ColumnShearStrengthInput&);
        double viewerVmax, printerVmax, viewerVc, printerVc;
    };
    const Case cases[] = {
        // 0.85 x 10.197 x √(250 / 10) x 2400 / 1000 = 104.0094 t: 0.85 √fck in MPa.
        {"2018 code family", [](ColumnShearStrengthInput& in) { in.Code2018 = true; }, 104.0094, 104.0094, 18.186891,
         18.186891},
        // Working stress: the design strength 100 under the viewer's root,
        // the class table's 250 under the printed chapter's.
        {"2018 code family, working stress",
         [](ColumnShearStrengthInput& in) {
             in.Code2018 = true;
             in.fck = 100;
             in.ConcreteFactor = in.TensionFactor = 1;
         },
         0.85 * 10.197 * std::sqrt(10.0) * 2.4, 104.0094, 0.65 * 1.106 * 10 * 2.4, 0.65 * 1.106 * 10 * 2.4},
        // ACI: Vc = 0.5376 x √250 x 2400 x (1 + 100000 / 2400 / 140) / 1000 = 26.4721 t,
        // Vmax = 2.2 x √250 x 2400 / 1000 = 83.4841 t.
        {"ACI", [](ColumnShearStrengthInput& in) { in.Aci = true; }, 83.484130, 83.484130, 26.472059, 26.472059},
        {"ACI, working stress",
         [](ColumnShearStrengthInput& in) {
             in.Aci = true;
             in.fck = 100;
         },
         2.2 * 10 * 2.4, 83.484130, 0.5376 * 10 * 2.4 * (1 + 100000.0 / 2400 / 140), 26.472059},
        // Little axial force under a governing earthquake shear: no concrete share.
        {"earthquake rule",
         [](ColumnShearStrengthInput& in) {
             in.SeismicGoverns = true;
             in.AxialForce = 29;  // 29000 kg < 0.05 x 2400 x 250 = 30000 kg
         },
         88.0, 88.0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColumnShearStrengthInput in = Column();
        c.set(in);
        const ColumnShearStrength v = ColumnShearStrengthOf(in, ViewerColumnShearRules);
        const ColumnShearStrength p = ColumnShearStrengthOf(in, PrinterColumnShearRules);
        EXPECT_NEAR(v.Vmax, c.viewerVmax, 1e-6);
        EXPECT_NEAR(p.Vmax, c.printerVmax, 1e-6);
        EXPECT_NEAR(v.Vc, c.viewerVc, 1e-6);
        EXPECT_NEAR(p.Vc, c.printerVc, 1e-6);
    }
}

TEST(ColumnShearStrengthCore, DiamondTieByEachProgramsRule) {
    // One leg is 0.785 cm²; a diamond tie loses (2 - 2 x 0.707) x 0.785 = 0.46001 cm².
    struct Case {
        double legsX, legsY;
        double viewerX, viewerY, printerX, printerY;
    };
    const Case cases[] = {
        {4, 4, 2.67999, 2.67999, 2.67999, 2.67999},
        {4, 3, 3.14, 2.355, 2.67999, 2.355},  // the viewer lowers only four legs or more both ways
        {3, 3, 2.355, 2.355, 2.355, 2.355},
    };
    for (const Case& c : cases) {
        ColumnShearStrengthInput in = Column();
        in.Diamond = true;
        in.LegsX = c.legsX;
        in.LegsY = c.legsY;
        const ColumnShearStrength v = ColumnShearStrengthOf(in, ViewerColumnShearRules);
        const ColumnShearStrength p = ColumnShearStrengthOf(in, PrinterColumnShearRules);
        EXPECT_NEAR(v.AswX, c.viewerX, 1e-9) << c.legsX << "x" << c.legsY;
        EXPECT_NEAR(v.AswY, c.viewerY, 1e-9) << c.legsX << "x" << c.legsY;
        EXPECT_NEAR(p.AswX, c.printerX, 1e-9) << c.legsX << "x" << c.legsY;
        EXPECT_NEAR(p.AswY, c.printerY, 1e-9) << c.legsX << "x" << c.legsY;
    }
}

TEST(ColumnShearStrengthCore, EarthquakeShearTestAndSpacing) {
    VM col;
    // Gravity 1 - 2^-30 against an earthquake shear of 1: above half the sum
    // in double precision, equal to it once the half is rounded to single.
    col.Set(VM::ShearX, 1, 1.0f);
    col.Set(VM::ShearX, 2, -std::ldexp(1.0f, -30));
    col.Set(VM::ShearX, 9, 1.0f);
    EXPECT_TRUE(SeismicShearGoverns(col, ViewerColumnShearRules));
    EXPECT_FALSE(SeismicShearGoverns(col, PrinterColumnShearRules));
    col.Set(VM::ShearY, 12, -1.5f);  // no gravity shear in Y
    EXPECT_TRUE(SeismicShearGoverns(col, PrinterColumnShearRules));

    EXPECT_EQ(GoverningTieSpacing(10, 0), 10);
    EXPECT_EQ(GoverningTieSpacing(10, 8), 8);
    EXPECT_EQ(GoverningTieSpacing(10, 12), 10);
    EXPECT_EQ(GoverningTieSpacing(0, 0), 25);
}

// The printed chapter's worked cases.
TEST(ColumnShearStrengthCore, PrinterLimitsByCodeAndTheConcreteShare) {
    ColumnShearStrengthInput in = Column();
    const double leg = 0.00785 * 100;
    const double fywd = 4200 / 1.15, fctd = 1.106 * std::sqrt(250.0) / 1.5;
    const auto r = ColumnShearStrengthOf(in, PrinterColumnShearRules);
    EXPECT_NEAR(r.Vc, 0.65 * fctd * 2400 / 1000, 1e-9);
    EXPECT_NEAR(r.Vmax, 0.22 * 2400 * 250 / 1.5 / 1000, 1e-9);  // 88 t under TDY2007
    EXPECT_NEAR(r.VwX, 6 * leg * 40 * fywd / 10 / 1000, 1e-9);
    EXPECT_NEAR(r.VrX, std::min(r.VwX + 0.8 * r.Vc, r.Vmax), 1e-9);
    EXPECT_NEAR(r.VrY, r.Vmax, 1e-9);  // 8 legs over 60 cm pass the limit
    // TBDY2018: the limit of the class value.
    in.Code2018 = true;
    EXPECT_NEAR(ColumnShearStrengthOf(in, PrinterColumnShearRules).Vmax, 0.85 * 10.197 * std::sqrt(25.0) * 2400 / 1000, 1e-9);
    // A panel column takes the full Vc.
    in = Column();
    in.FullConcreteShare = true;
    const auto p = ColumnShearStrengthOf(in, PrinterColumnShearRules);
    EXPECT_NEAR(p.VrX, std::min(p.VwX + p.Vc, p.Vmax), 1e-9);
    // A low axial load under a governing seismic shear: no concrete share.
    in = Column();
    in.SeismicGoverns = true;
    in.AxialForce = 2;  // 2000 < 0.05 x 2400 x 250 = 30000
    const auto low = ColumnShearStrengthOf(in, PrinterColumnShearRules);
    EXPECT_EQ(low.Vc, 0);
    EXPECT_NEAR(low.VrX, low.VwX, 1e-12);
    in.AxialForce = 31;
    EXPECT_GT(ColumnShearStrengthOf(in, PrinterColumnShearRules).Vc, 0);
    // ACI 318: no 0.8 and no axial-load rule.
    in = Column();
    in.Aci = true;
    in.SeismicGoverns = true;
    in.AxialForce = 2;
    const auto aci = ColumnShearStrengthOf(in, PrinterColumnShearRules);
    // The axial term is a stress in kgf/cm² over 140: 2 t on 2400 cm² is 0.833.
    EXPECT_NEAR(aci.Vc, 0.5376 * std::sqrt(250.0) * 2400 * (1 + 2000.0 / 2400 / 140) / 1000, 1e-9);
    EXPECT_NEAR(aci.Vc, 20.521917, 1e-6);
    EXPECT_NEAR(aci.Vmax, 2.2 * 2400 * std::sqrt(250.0) / 1000, 1e-9);
    EXPECT_NEAR(aci.VrX, std::min(aci.VwX + aci.Vc, aci.Vmax), 1e-9);
    // A diamond tie loses 0.586 of a leg in each direction of more than 3 legs.
    in = Column();
    in.Diamond = true;
    in.LegsX = 10;
    in.LegsY = 3;
    const auto d = ColumnShearStrengthOf(in, PrinterColumnShearRules);
    EXPECT_NEAR(d.AswX, (10 - 0.586) * leg, 1e-9);
    EXPECT_NEAR(d.AswY, 3 * leg, 1e-9);
}

TEST(ColumnShearStrengthCore, TieLegsFromTheRecord) {
    struct Case {
        int code, pattern, orientation, extraX, extraY;
        double b, h;
        int legsX, legsY;
    } cases[] = {
        {32, 0, 0, 0, 0, 40, 60, 6, 8},   // b < h: 3 and 2 exchanged
        {32, 0, 0, 0, 0, 60, 40, 8, 6},
        {32, 0, 2, 0, 0, 60, 40, 6, 8},   // the orientation flag exchanges
        {32, 0, 1, 0, 0, 40, 60, 6, 8},   // a flag other than 2: b < h still exchanges
        {4, 3, 0, 1, 2, 40, 40, 11, 12},  // pattern 3: one count both ways, plus cross-ties
    };
    for (const Case& c : cases) {
        VR r;
        r.Set(VR::TieLegCode, static_cast<std::int16_t>(c.code));
        r.Set(VR::TiePattern, static_cast<std::int16_t>(c.pattern));
        r.Set(VR::LayoutSide, static_cast<std::uint8_t>(c.orientation));
        r.Set(VR::ExtraLegsX, static_cast<std::int16_t>(c.extraX));
        r.Set(VR::ExtraLegsY, static_cast<std::int16_t>(c.extraY));
        int x = 0, y = 0;
        RecordTieLegs(r, c.b, c.h, x, y);
        EXPECT_EQ(x, c.legsX) << c.code << " " << c.b;
        EXPECT_EQ(y, c.legsY) << c.code << " " << c.b;
    }
}

TEST(ColumnShearStrengthCore, TieSpacingOfTheRecord) {
    EXPECT_EQ(GoverningTieSpacing(0, 0), 25);
    EXPECT_EQ(GoverningTieSpacing(10, 15), 10);
    EXPECT_EQ(GoverningTieSpacing(15, 10), 10);
    EXPECT_EQ(GoverningTieSpacing(15, 0), 15);
}

}  // namespace
}  // namespace engineering
