// The shear strength of a column under both programs' rules: a 40 x 60 cm
// column of C25 with six and eight legs of φ10 at 10 cm worked by hand, the
// code limits, the class value that the printed chapter takes under the
// root, the diamond tie and the earthquake test in single precision.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engineering/design/column_shear_strength.h"

namespace engineering {
namespace {

using VM = model::VerticalMemberRecord;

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

}  // namespace
}  // namespace engineering
