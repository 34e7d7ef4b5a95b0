// The seismic load reduction factor under TBDY 2018 and the older codes,
// with the rules of the viewer and of the printed chapters.

#include "engineering/seismic/seismic_reduction.h"

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace engineering {
namespace {

class SeismicReductionTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        model::Model = model::ProjectModel{};
        model::Options = model::OptionsState{};
    }
    static double Viewer(double t) { return SeismicReduction(model::Model, t, ViewerSeismicReduction); }
    static double Printer(double t) { return SeismicReduction(model::Model, t, PrinterSeismicReduction); }
};

// R = 8, TB = Sd1 / Sds = 0.6 / 1.2 = 0.5, D = 3 (Setting11_1; Setting11_4
// is Ss and plays no part): T = 0 gives D = 3; T = 0.25 gives 3 + (8 - 3) x
// 0.5 = 5.5; beyond TB R / I = 8, or 4 with I = 2.
TEST_F(SeismicReductionTest, The2018Rule) {
    model::ProjectModel& m = model::Model;
    m.BehaviourFactorX = 8;
    model::Options.Value[7][1] = 5;
    m.SpectralAccelerationS = 1.2f;
    m.SpectralAcceleration1 = 0.6f;
    m.EffectiveImportance = 1;
    m.ImportanceFactor = 1;
    m.Setting11_1 = 3;
    m.Setting11_4 = 1.2f;
    for (auto rule : {&Viewer, &Printer}) {
        EXPECT_DOUBLE_EQ(rule(1), 8);
        EXPECT_DOUBLE_EQ(rule(0), 3);
        EXPECT_NEAR(rule(0.25), 5.5, 1e-6);
    }
    m.EffectiveImportance = 2;
    EXPECT_DOUBLE_EQ(Viewer(1), 4);
    // Zero values are taken as 1 and stored in the project: Sds and the
    // viewer's EffectiveImportance (TB becomes 0.6, T = 1 lies beyond).
    m.SpectralAccelerationS = 0;
    m.EffectiveImportance = 0;
    m.ImportanceFactor = 0;
    EXPECT_DOUBLE_EQ(Viewer(1), 8);
    EXPECT_EQ(m.SpectralAccelerationS, 1.0f);
    EXPECT_EQ(m.EffectiveImportance, 1.0f);
    EXPECT_EQ(m.ImportanceFactor, 0.0f);
    // The printer stores its ImportanceFactor.
    m.EffectiveImportance = 0;
    EXPECT_DOUBLE_EQ(Printer(1), 8);
    EXPECT_EQ(m.ImportanceFactor, 1.0f);
    // The same rule under seismic code 6 with another spectrum option:
    // TB = 0.6 / 1 = 0.6, T = 0.3 gives 3 + 5 x 0.5 = 5.5.
    model::Options.Value[7][1] = 0;
    model::Options.Value[22][3] = 6;
    EXPECT_NEAR(Viewer(0.3), 5.5, 1e-6);
}

// R = 8. The viewer's older rule holds from 1.5 s up to SpectrumPeriodB:
// with TB = 0.6 the range is empty and every period gives R; with TB = 2,
// T = 1.5 gives 1.5 + 6.5 x 1.5 / 2 = 6.375 and T = 1.8 gives 1.5 + 6.5 x
// 0.9 = 7.35. The printer's holds from 0 up to SpectrumPeriodA: TA = 0.15,
// T = 0.075 gives 1.5 + 6.5 x 0.5 = 4.75.
TEST_F(SeismicReductionTest, TheOlderRule) {
    model::ProjectModel& m = model::Model;
    m.BehaviourFactorX = 8;
    model::Options.Value[7][1] = 1;
    m.SpectrumPeriodA = 0.15f;
    m.SpectrumPeriodB = 0.6;
    for (double t : {0.0, 0.3, 0.6, 1.0, 1.5}) EXPECT_DOUBLE_EQ(Viewer(t), 8) << t;
    m.SpectrumPeriodB = 2;
    struct Case {
        double t, viewer, printer;
    };
    const Case cases[] = {
        {-0.1, 8, 8}, {0, 8, 1.5}, {0.075, 8, 4.75}, {0.15, 8, 8}, {1.0, 8, 8},
        {1.5, 6.375, 8}, {1.8, 7.35, 8}, {2.0, 8, 8}, {2.5, 8, 8},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Viewer(c.t), c.viewer, 1e-9) << c.t;
        EXPECT_NEAR(Printer(c.t), c.printer, 1e-6) << c.t;
    }
    model::Options.Value[7][1] = 4;
    EXPECT_NEAR(Viewer(1.5), 6.375, 1e-9);
    model::Options.Value[7][1] = 2;
    EXPECT_DOUBLE_EQ(Viewer(1.5), 8);
    EXPECT_DOUBLE_EQ(Printer(0.075), 8);
}

}  // namespace
}  // namespace engineering
