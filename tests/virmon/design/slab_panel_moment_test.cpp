#include "virmon/design/slab_panel_moment.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "virmon/design/slab_design.h"
#include "virmon/startup/project_values.h"

namespace {

using F = model::SlabResultRecord;
using virmon::SlabDesign;

// Slab 1: 20 cm on panels of system 5 (monolithic concrete), ribs 10 cm
// wide at 50 cm, G = 0.5 and P = 0.2 t/m², spanning 5.2 m in Y.
class PanelMomentTest : public ::testing::Test {
protected:
    void SetUp() override {
        SlabDesign = virmon::SlabDesignState{};
        model::Model = model::ProjectModel{};
        model::CodeTables = model::CodeTableState{};
        model::FloorEntry& e = model::Model.FloorTable[1];
        e.Number = 1001;
        e.V2 = 20;
        e.V3 = 0.5f;
        e.V4 = 0.2f;
        e.V7 = 10;
        e.V8 = 50;
        e.V13 = 520;
        F& r = SlabDesign.Work.Result;
        r.Set(F::SpanX, 4.0f);
        r.Set(F::SpanY, 5.2f);
        r.Set(F::SpanMomentY, 0.1f);
    }
};

TEST_F(PanelMomentTest, CastingLoadOfRibsToppingAndFiller) {
    // (0.5 - 0.1) x 2.5 x 0.05 + 2.5 x 0.15 x 0.1 + 0.10 x 2.5 x 0.4 = 0.1875 per rib.
    EXPECT_NEAR(virmon::PanelCastingLoad(1), 0.375, 1e-9);
    // A polystyrene filler weighs nothing; its 5 cm layer is concrete.
    model::Model.FloorTable[1].V13 = 720;
    EXPECT_NEAR(virmon::PanelCastingLoad(1), (0.4 * 2.5 * 0.1 + 2.5 * 0.15 * 0.1) / 0.5, 1e-9);
}

// A clay block filler weighs what the load library gives clay blocks (the
// slab sheets' loads take the same value): 0.8 t/m3 on the 5 cm of filler
// above the 5 cm layer, (0.4 x 2.5 x 0.1 + 2.5 x 0.15 x 0.1 + 0.05 x 0.8 x
// 0.4) / 0.5 = 0.307.
TEST_F(PanelMomentTest, AClayBlockFillerWeighsTheLoadLibrarysClayBlock) {
    model::LoadUse.LoadUseValueA = 0.8f;
    model::Model.FloorTable[1].V13 = 820;
    EXPECT_NEAR(virmon::PanelCastingLoad(1), 0.307, 1e-6);
    model::LoadUse.LoadUseValueA = 0.15f;
    EXPECT_NEAR(virmon::PanelCastingLoad(1), (0.1 + 0.0375 + 0.05 * 0.15 * 0.4) / 0.5, 1e-6);
    model::LoadUse = model::LoadUseState{};
}

// A lightweight concrete filler weighs the slab options' light unit weight:
// (0.4 x 2.5 x 0.1 + 2.5 x 0.15 x 0.1 + 0.05 x 1.8 x 0.4) / 0.5 = 0.347 at
// 1.8 t/m3 and (0.1375 + 0.05 x 1.2 x 0.4) / 0.5 = 0.323 at 1.2; the loading
// of the slab values puts the named setting's weight there, so a weight
// changed between two runs reaches the second.
TEST_F(PanelMomentTest, ALightConcreteFillerWeighsTheOptionsLightUnitWeight) {
    model::Model.FloorTable[1].V13 = 620;
    SlabDesign.Options.LightConcreteUnitWeight = 1.8;
    EXPECT_NEAR(virmon::PanelCastingLoad(1), 0.347, 1e-9);
    SlabDesign.Options.LightConcreteUnitWeight = 1.2;
    EXPECT_NEAR(virmon::PanelCastingLoad(1), 0.323, 1e-9);
    SlabDesign.Options.LightConcreteUnitWeight = -1;
    virmon::LoadSlabFoundationValues();
    EXPECT_EQ(SlabDesign.Options.LightConcreteUnitWeight, model::NamedSettingValue("SlabLightConcreteUnitWeight"));
}

TEST_F(PanelMomentTest, ThreePropSpansOfTheWorkedSpan) {
    // 5.2 m: three prop spans of 1.733 m; without end moments the moment
    // line at the props is q x (l - x) / 2 with q = 1.4 x 0.5 + 1.6 x 0.2.
    const double a = 5.2 / 3, q = 1.02, Q2 = 0.375 * a * a;
    const double atProp = q * a * (5.2 - a) / 2;
    const double middle = a * a * q / 8 + atProp + 1.4 * 0.025 * Q2;
    double M = 0;
    virmon::PanelSlabDesignMoment(1, M);
    EXPECT_NEAR(M, middle, 2e-4);
    // The analysis moment stands when it is the larger.
    SlabDesign.Work.Result.Set(F::SpanMomentY, 5.0f);
    virmon::PanelSlabDesignMoment(1, M);
    EXPECT_FLOAT_EQ(static_cast<float>(M), 5.0f);
}

TEST_F(PanelMomentTest, LongSpansUseTheFiveSpanRow) {
    const virmon::PropSpanCoefficients c = virmon::PropSpanMoments(6);
    EXPECT_DOUBLE_EQ(c.F[3], 0.048);
    EXPECT_DOUBLE_EQ(c.S[2], 0.079);
    // 15 m: Int(15 / 2.6) + 1 = 6 spans of 2.5 m, counted as five.
    SlabDesign.Work.Result.Set(F::SpanY, 15.0f);
    double M = 0;
    virmon::PanelSlabDesignMoment(1, M);
    const double a = 2.5, q = 1.02, Q2 = 0.375 * a * a;
    // The five 2.5 m spans stop 2.5 m short of the far end: the largest
    // superposed value is that of the middle spans of the parabola.
    double largest = 0, V = q * 15 / 2, Mprev = 0;
    const double F5[] = {0, 0.078, 0.034, 0.048, 0.034, 0.078};
    for (int i = 1; i <= 5; ++i) {
        const double Mi = Mprev + (2 * V - a * q) * a / 2;
        V -= a * q;
        largest = std::max(largest, a * a * q / 8 + (Mprev + Mi) / 2 + 1.4 * F5[i] * Q2);
        Mprev = Mi;
    }
    EXPECT_NEAR(M, largest, 1e-3);
}

}  // namespace
