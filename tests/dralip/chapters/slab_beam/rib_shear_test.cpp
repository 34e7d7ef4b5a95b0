// The rib shear design of joist slabs on hand-worked cases.

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "dralip/chapters/general/detailing_options.h"
#include "dralip/chapters/general/material_table.h"
#include "dralip/chapters/slab_beam/rib_shear.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace dralip::test {
namespace {

using slab_beam::RibShear;
using slab_beam::RibShearDesign;
using slab_beam::RibShearInputs;
using F = model::SlabResultRecord;

// C25 / S420: fctd = 1.106 x sqrt(250) / 1.5 = 11.6582 kg/cm2,
// fywd = 4200 / 1.15 = 3652.17 kg/cm2; ribs bw = 12 every 50 cm, cover 2.
RibShearInputs Inputs(double spacingCode) {
    RibShearInputs in;
    in.ConcreteStrength = 250;
    in.ConcreteFactor = 1.5;
    in.SteelStrength = 4200;
    in.SteelFactor = 1.15;
    in.ClearCover = 2;
    in.ConcreteShare = 0.8;
    in.StirrupSpacingCode = spacingCode;
    return in;
}

model::FloorEntry Slab(float thickness, float live) {
    model::FloorEntry e;
    e.V2 = thickness;
    e.V3 = 0.15f;
    e.V4 = live;
    e.V7 = 12;
    e.V8 = 50;
    return e;
}

// One-way in Y: all of the load in Y, end moments -0.5 and -1.0 tm.
F YRecord(float span) {
    F r;
    r.Set(F::LoadShareX, 0.0f);
    r.Set(F::SpanX, 5.0f);
    r.Set(F::SpanY, span);
    r.Set(F::LeftMomentY(1), -0.5f);
    r.Set(F::RightMomentY(1), -1.0f);
    return r;
}

TEST(RibShear, HandWorkedRibs) {
    const double fctd = 11.6582, fywd = 3652.17, minimum = 30 * fctd * 12 / fywd;  // 1.1492 cm2/m
    struct Case {
        const char* what;
        float thickness, live, span;
        double code;
        double vd, vc, vw, asw;
        int spacing;
    } cases[] = {
        // qd = 1.6 x 0.2 + 1.4 x 0.15 = 0.53; V = 4 x 0.53 / 2 + 1.5 / 4 = 1.435 t/m,
        // x 10 x 50 = 717.5 kg; Vc = 0.65 x 0.8 x fctd x 12 x 30 = 2182.4 kg.
        {"light rib: the concrete carries it", 32, 0.2f, 4, 20, 717.5, 2182.4, 0, minimum, 20},
        // qd = 3.2 + 0.21 = 3.41; V = 6 x 3.41 / 2 + 1.5 / 6 = 10.48 t/m, 5240 kg;
        // d = 58: Vc = 4219.3, Vw = 1020.7, Asw = 100 Vw / fywd / 58 = 0.482 under
        // the minimum; spacing 25 above 60 / 3: 20.
        {"deep heavy rib, code 25.3", 60, 2.0f, 6, 25.3, 5240, 4219.3, 1020.7, minimum, 20},
        // The same rib 32 cm deep: Vw = 5240 - 2182.4 = 3057.6, Asw = 100 x 3057.6 /
        // 3652.17 / 30 = 2.791; code 25: k = 2, 32 / 2 = 16.
        {"heavy rib, code 25", 32, 2.0f, 6, 25, 5240, 2182.4, 3057.6, 2.791, 16},
        // Code 25.25: the decimal gives 2.5, rounded to the even 2: 40 / 2 = 20.
        {"code 25.25 on a 40 cm rib", 40, 2.0f, 6, 25.25, 5240, 0.52 * fctd * 12 * 38, 5240 - 0.52 * fctd * 12 * 38,
         100 * (5240 - 0.52 * fctd * 12 * 38) / fywd / 38, 20},
    };
    for (const Case& c : cases) {
        const RibShear r = RibShearDesign(Slab(c.thickness, c.live), YRecord(c.span), Inputs(c.code));
        EXPECT_NEAR(r.Vd, c.vd, 0.5) << c.what;
        EXPECT_NEAR(r.Vc, c.vc, 0.5) << c.what;
        EXPECT_NEAR(r.Vw, c.vw, 0.5) << c.what;
        EXPECT_NEAR(r.Asw, c.asw, 0.002) << c.what;
        EXPECT_EQ(r.Spacing, c.spacing) << c.what;
    }
}

// The larger of the two directions governs; end moments of opposite sign
// lower the shear; a span of 0 adds nothing instead of dividing by zero.
TEST(RibShear, DirectionsAndZeroSpans) {
    F r;
    r.Set(F::LoadShareX, 0.75f);
    r.Set(F::SpanX, 4.0f);
    r.Set(F::SpanY, 0.0f);
    r.Set(F::LeftMomentX(1), -1.0f);
    r.Set(F::RightMomentX(1), 0.6f);
    // qx = 0.75 x 0.53 = 0.3975: 4 x 0.3975 / 2 + 0.4 / 4 = 0.895 t/m, 447.5 kg.
    const RibShear s = RibShearDesign(Slab(32, 0.2f), r, Inputs(20));
    EXPECT_NEAR(s.Vd, 447.5, 0.01);
    EXPECT_EQ(s.Vw, 0);
    r.Set(F::SpanX, 0.0f);
    EXPECT_EQ(RibShearDesign(Slab(32, 0.2f), r, Inputs(20)).Vd, 0);
}

// A slab system code above 500 takes the classes of the prefabricated
// floor plates class by class, 500 and below the slab classes; a plate class
// of 0 keeps the slab's class of that kind (as the viewer's sheet and design
// pass).
TEST(RibShear, PlateSlabSystemsTakeThePlateClasses) {
    model::Model.FloorConcreteClass = 3;
    model::Model.FloorSteelClass = 4;
    MaterialInputs.PlateConcreteClass = 5;
    MaterialInputs.PlateSteelClass = 2;
    struct Case {
        std::int32_t code;
        double plateConcrete, plateSteel;
        std::int32_t concrete, steel;
    } cases[] = {{501, 5, 2, 5, 2}, {500, 5, 2, 3, 4}, {0, 5, 2, 3, 4}, {501, 0, 2, 3, 2}, {501, 5, 0, 5, 4}, {612, 4, 0, 4, 4}};
    for (const Case& c : cases) {
        MaterialInputs.PlateConcreteClass = c.plateConcrete;
        MaterialInputs.PlateSteelClass = c.plateSteel;
        std::int32_t concrete = 0, steel = 0;
        slab_beam::RibShearClasses(c.code, concrete, steel);
        EXPECT_EQ(concrete, c.concrete) << c.code << ' ' << c.plateSteel;
        EXPECT_EQ(steel, c.steel) << c.code << ' ' << c.plateSteel;
    }
    MaterialInputs = MaterialTableInputs{};
    model::Model.FloorConcreteClass = model::Model.FloorSteelClass = 0;
}

// The printed rib line takes the plate pair by the slab's rib type code
// (100 x rib type + topping), not by its catalogue system code. Slab
// classes C20 / S420 (2, 3), plate concrete C40 (4), plate steel 0: the
// slab steel. Rib bw = 12, h = 32, cover 2: d = 30; concrete share 1.
//   C40: fctd = 1.106 x sqrt(400) / 1.5 = 14.7467, Vc = 0.65 x 14.7467 x 12 x 30 = 3450.7 kg;
//   C20: fctd = 1.106 x sqrt(200) / 1.5 = 10.4275, Vc = 0.65 x 10.4275 x 12 x 30 = 2440.0 kg.
TEST(RibShear, TheProjectRibTakesThePairByItsRibTypeCode) {
    testing_support::TempFolder dir;
    common::MaterialState& m = common::Materials;
    const common::MaterialState kept = m;
    m.DesignMethod = 1;
    m.DesignCodeIndex = 0;
    m.ConcreteClassStrength[2] = 200;
    m.ConcreteClassStrength[4] = 400;
    m.SteelClassStrength[3] = 4200;
    m.CurrentConcreteFactor = 1.5f;
    m.SteelMaterialFactor = 1.15f;
    model::Model.FloorConcreteClass = 2;
    model::Model.FloorSteelClass = 3;
    MaterialInputs.PlateConcreteClass = 4;
    MaterialInputs.PlateSteelClass = 0;
    SetDetailingValue("SlabCover", 2);
    SetDetailingValue("ConcreteShearShare", 1);
    SetDetailingValue("RibStirrupSpacing", 20);
    rt::Open(model::SlabResultFileNo, dir.File("P.FLO"), rt::OpenMode::Random, 200);
    rt::Put(model::SlabResultFileNo, 1, F{});
    model::FloorEntry& e = model::Model.FloorTable[1];
    const model::FloorEntry before = e;
    e = Slab(32, 0.2f);
    struct Case {
        std::int16_t ribTypeCode;
        std::int32_t systemCode;
        double vc;
    } cases[] = {{612, 0, 3450.72}, {120, 501, 2440.03}, {500, 0, 2440.03}, {501, 0, 3450.72}};
    for (const Case& c : cases) {
        e.V13 = c.ribTypeCode;
        e.V30 = c.systemCode;
        double vd = 0, vc = 0, vw = 0, asw = 0;
        slab_beam::ProjectRibShear(1, vd, vc, vw, asw);
        EXPECT_NEAR(vc, c.vc, 0.05) << c.ribTypeCode << ' ' << c.systemCode;
    }
    e = before;
    rt::Files.CloseAll();
    ResetDetailingValues();
    MaterialInputs = MaterialTableInputs{};
    model::Model.FloorConcreteClass = model::Model.FloorSteelClass = 0;
    m = kept;
}

}  // namespace
}  // namespace dralip::test
