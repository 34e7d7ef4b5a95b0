// The column shear strength of the column shear chapter: its worked cases
// as table cases, and the tie legs of demo columns read from their records.

#include <gtest/gtest.h>

#include <cmath>

#include "engineering/design/column_shear_strength.h"
#include "joints_fixture.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using engineering::ColumnShearStrengthInput;
using engineering::PrinterColumnShearRules;

engineering::ColumnShearStrength ColumnShearStrength(const ColumnShearStrengthInput& in) {
    return engineering::ColumnShearStrengthOf(in, PrinterColumnShearRules);
}
using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;

TEST(ColumnShearStrengthTest, TieLegsFromTheRecord) {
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
        engineering::RecordTieLegs(r, c.b, c.h, x, y);
        EXPECT_EQ(x, c.legsX) << c.code << " " << c.b;
        EXPECT_EQ(y, c.legsY) << c.code << " " << c.b;
    }
}

TEST(ColumnShearStrengthTest, TieSpacing) {
    EXPECT_EQ(engineering::GoverningTieSpacing(0, 0), 25);
    EXPECT_EQ(engineering::GoverningTieSpacing(10, 15), 10);
    EXPECT_EQ(engineering::GoverningTieSpacing(15, 10), 10);
    EXPECT_EQ(engineering::GoverningTieSpacing(15, 0), 15);
}

ColumnShearStrengthInput Column() {
    ColumnShearStrengthInput in;
    in.fck = in.ClassValue = 250;
    in.ConcreteFactor = in.TensionFactor = 1.5;
    in.fywk = 4200;
    in.SteelFactor = 1.15;
    in.Area = 40 * 60;
    in.DepthX = 40;
    in.DepthY = 60;
    in.LegsX = 6;
    in.LegsY = 8;
    in.Diameter = 10;
    in.Spacing = 10;
    in.AxialForce = 100;
    return in;
}

TEST(ColumnShearStrengthTest, LimitsByCodeAndTheConcreteShare) {
    ColumnShearStrengthInput in = Column();
    const double leg = 0.00785 * 100;
    const double fywd = 4200 / 1.15, fctd = 1.106 * std::sqrt(250.0) / 1.5;
    const auto r = ColumnShearStrength(in);
    EXPECT_NEAR(r.Vc, 0.65 * fctd * 2400 / 1000, 1e-9);
    EXPECT_NEAR(r.Vmax, 0.22 * 2400 * 250 / 1.5 / 1000, 1e-9);  // 88 t under TDY2007
    EXPECT_NEAR(r.VwX, 6 * leg * 40 * fywd / 10 / 1000, 1e-9);
    EXPECT_NEAR(r.VrX, std::min(r.VwX + 0.8 * r.Vc, r.Vmax), 1e-9);
    EXPECT_NEAR(r.VrY, r.Vmax, 1e-9);  // 8 legs over 60 cm pass the limit
    // TBDY2018: the limit of the class value.
    in.Code2018 = true;
    EXPECT_NEAR(ColumnShearStrength(in).Vmax, 0.85 * 10.197 * std::sqrt(25.0) * 2400 / 1000, 1e-9);
    // A panel column takes the full Vc.
    in = Column();
    in.FullConcreteShare = true;
    const auto p = ColumnShearStrength(in);
    EXPECT_NEAR(p.VrX, std::min(p.VwX + p.Vc, p.Vmax), 1e-9);
    // A low axial load under a governing seismic shear: no concrete share.
    in = Column();
    in.SeismicGoverns = true;
    in.AxialForce = 2;  // 2000 < 0.05 x 2400 x 250 = 30000
    const auto low = ColumnShearStrength(in);
    EXPECT_EQ(low.Vc, 0);
    EXPECT_NEAR(low.VrX, low.VwX, 1e-12);
    in.AxialForce = 31;
    EXPECT_GT(ColumnShearStrength(in).Vc, 0);
    // ACI 318: no 0.8 and no axial-load rule.
    in = Column();
    in.Aci = true;
    in.SeismicGoverns = true;
    in.AxialForce = 2;
    const auto aci = ColumnShearStrength(in);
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
    const auto d = ColumnShearStrength(in);
    EXPECT_NEAR(d.AswX, (10 - 0.586) * leg, 1e-9);
    EXPECT_NEAR(d.AswY, 3 * leg, 1e-9);
}

// The demo's column records: the earthquake shears govern; a record whose
// earthquake shears are no more than its gravity shear does not.
TEST_F(JointsFixture, SeismicShearFromTheColumnRecords) {
    VM m;
    rt::Get(model::ColumnFileNo, 3, m);
    EXPECT_TRUE(engineering::SeismicShearGoverns(m, PrinterColumnShearRules));
    for (int c = 9; c <= 12; ++c) {
        m.Set(c <= 10 ? VM::ShearX : VM::ShearY, c, 0.0f);
    }
    m.Set(VM::ShearX, 1, 2.0f);
    m.Set(VM::ShearY, 1, 2.0f);
    EXPECT_FALSE(engineering::SeismicShearGoverns(m, PrinterColumnShearRules));
    // Equal halves: (2 + 2) / 2 is not below 2.
    m.Set(VM::ShearY, 11, 2.0f);
    EXPECT_FALSE(engineering::SeismicShearGoverns(m, PrinterColumnShearRules));
    m.Set(VM::ShearY, 12, -2.5f);
    EXPECT_TRUE(engineering::SeismicShearGoverns(m, PrinterColumnShearRules));
}

}  // namespace
}  // namespace dralip::test
