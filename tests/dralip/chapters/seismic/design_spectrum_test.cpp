// The design spectrum value, the reduction factor and the DD-3 acceleration,
// worked by hand at the corner periods of every spectrum.


#include "dralip/chapters/seismic/design_spectrum.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"
#include "seismic_fixture.h"
#include "support/processor_time.h"

namespace dralip::test {
namespace {

using seismic::DesignSpectrumValue;
using seismic::SeismicReductionFactor;

class DesignSpectrumTest : public SeismicFixture {
protected:
    void SetUp() override {
        SeismicFixture::SetUp();
        model::Options.Value[22][3] = 5;  // TDY2007: no Sds spectrum
        Use(1, 2);
    }
    static void Use(int option, int kind) {
        model::Options.Value[seismic::SpectrumOptionsLine][1] = option;
        model::Options.Value[seismic::SpectrumOptionsLine][2] = kind;
    }
    static void Corners(float a, double b) {
        model::Model.SpectrumPeriodA = a;
        model::Model.SpectrumPeriodB = b;
    }
};

TEST_F(DesignSpectrumTest, EveryCodeAtItsCornerPeriods) {
    struct Case {
        const char* code;
        int option, kind;
        float ta;
        double tb;
        float zone, ca;
        double t, s;
    };
    const Case cases[] = {
        // 1975: 1 / |0.8 + T - TB| at most 1.
        {"TDY75", 0, 2, 0, 0.6, 0, 0, 1.8, 0.5},
        {"TDY75", 0, 2, 0, 0.6, 0, 0, 0.3, 1.0},
        // 1997/2007: TA from TB = 0.4 is 0.15; 1 + 1.5 T/TA, 2.5, 2.5 (TB/T)^0.8.
        {"TDY2007", 1, 2, 0, 0.4, 0, 0, 0.0, 1.0},
        {"TDY2007", 1, 2, 0, 0.4, 0, 0, 0.15, 2.5},
        {"TDY2007", 1, 2, 0, 0.4, 0, 0, 0.4, 2.5},
        {"TDY2007", 1, 2, 0, 0.4, 0, 0, 0.8, 2.5 * 0.574349177498517},  // 0.5^0.8
        // UBC97, Ca = Cv = 0.4: Ts = 0.4, T0 = 0.08.
        {"UBC97", 3, 3, 0, 0, 0.4f, 0.4f, 0.04, 1.75},
        {"UBC97", 3, 3, 0, 0, 0.4f, 0.4f, 0.08, 2.5},
        {"UBC97", 3, 3, 0, 0, 0.4f, 0.4f, 0.4, 2.5},
        {"UBC97", 3, 3, 0, 0, 0.4f, 0.4f, 1.0, 1.0},
        // Eurocode 8, ξ 0.05 (η 1), TC 0.5: TB 0.15.
        {"EC8", 2, 4, 0, 0.5, 0, 0, 0.0, 1.0},
        {"EC8", 2, 4, 0, 0.5, 0, 0, 0.15, 2.5},
        {"EC8", 2, 4, 0, 0.5, 0, 0, 0.5, 2.5},
        {"EC8", 2, 4, 0, 0.5, 0, 0, 3.0, 2.5 * 0.5 / 3},
        {"EC8", 2, 4, 0, 0.5, 0, 0, 4.0, 2.5 * (0.5 / 3) * 0.5625},
        // SNIP 1991, TC 0.5: TB 0.1.
        {"SNIP1991", 4, 5, 0, 0.5, 0, 0, 0.05, 1.75},
        {"SNIP1991", 4, 5, 0, 0.5, 0, 0, 0.1, 2.2},
        {"SNIP1991", 4, 5, 0, 0.5, 0, 0, 0.5, 2.2},
        {"SNIP1991", 4, 5, 0, 0.5, 0, 0, 1.0, 0.8},
        // SNIP 2001: TB 0.1, 2.5 (0.4/T)^0.5 at least 0.8.
        {"SNIP2001", 4, 6, 0, 0.4, 0, 0, 0.1, 2.5},
        {"SNIP2001", 4, 6, 0, 0.4, 0, 0, 1.6, 1.25},
        // SNIP 2006, TC 0.8: 2.5 TC/T at least 1.0.
        {"SNIP2006", 4, 7, 0, 0.8, 0, 0, 0.8, 2.5},
        {"SNIP2006", 4, 7, 0, 0.8, 0, 0, 1.6, 1.25},
        {"SNIP2006", 4, 7, 0, 0.8, 0, 0, 4.0, 1.0},
        // Iran, A 0.35, Ts 0.5, T0 0.1: S 1.5, S0 1.0.
        {"IRAN", 6, 10, 0.1f, 0.5, 0.35f, 0.35f, 0.1, 2.5},
        {"IRAN", 6, 10, 0.1f, 0.5, 0.35f, 0.35f, 0.5, 2.5},
        {"IRAN", 6, 10, 0.1f, 0.5, 0.35f, 0.35f, 5.0, 1.7 * 2.5 * 0.5 / 5},
    };
    for (const Case& c : cases) {
        Use(c.option, c.kind);
        Corners(c.ta, c.tb);
        model::Model.ZoneCoefficient = c.zone;
        model::Model.ZoneCoefficientCa = c.ca;
        EXPECT_NEAR(DesignSpectrumValue(c.t), c.s, 1e-6) << c.code << " T=" << c.t;
    }
}

// TBDY 2018, Sds 1.0, Sd1 0.4 of DD-2: TA 0.08, TB 0.4, TL 6.
TEST_F(DesignSpectrumTest, TbdySpectrumAtItsCorners) {
    model::Options.Value[22][3] = 6;
    Use(5, 9);
    model::Model.Setting11_6Tens = 2;
    model::Model.SpectralAccelerationS = 1.0f;
    model::Model.SpectralAcceleration1 = 0.4f;
    const std::pair<double, double> cases[] = {{0, 0.4}, {0.08, 1.0}, {0.4, 1.0}, {0.8, 0.5}, {6, 0.4 / 6}, {8, 0.0375}};
    for (const auto& [t, s] : cases) EXPECT_NEAR(DesignSpectrumValue(t), s, 1e-6) << t;
}

// The defaults a formula takes are kept: UBC97 corner periods, TDY TA.
TEST_F(DesignSpectrumTest, DefaultsAreKeptForTheRun) {
    Use(1, 2);
    Corners(0, 0.7);
    DesignSpectrumValue(1);
    EXPECT_FLOAT_EQ(model::Model.SpectrumPeriodA, 0.2f);
    Use(3, 3);
    model::Model.ZoneCoefficient = 0;
    model::Model.ZoneCoefficientCa = 0;
    DesignSpectrumValue(1);
    EXPECT_FLOAT_EQ(model::Model.ZoneCoefficient, 0.1f);
    EXPECT_FLOAT_EQ(static_cast<float>(model::Model.ZoneCoefficientCa), 0.1f);
    EXPECT_NEAR(model::Model.SpectrumPeriodB, 0.4, 1e-6);
}

TEST_F(DesignSpectrumTest, ReductionFactor) {
    model::Model.BehaviourFactorX = 8;
    Use(1, 2);
    Corners(0.15f, 0.4);
    EXPECT_NEAR(SeismicReductionFactor(0.075), 4.75, 1e-6);
    EXPECT_NEAR(SeismicReductionFactor(0.15), 8, 1e-6);
    EXPECT_NEAR(SeismicReductionFactor(0.5), 8, 1e-6);
    Use(3, 3);
    EXPECT_NEAR(SeismicReductionFactor(0.01), 8, 1e-6);
    // TBDY 2018: D + (R/I - D) T/TB up to TB = Sd1/Sds of DD-2, then R/I.
    model::Options.Value[22][3] = 6;
    model::Model.Setting11_1 = 3;
    model::Model.ImportanceFactor = 0;
    model::Model.SpectralAccelerationS = 1.0f;
    model::Model.SpectralAcceleration1 = 0.4f;
    model::Model.Setting11_6Tens = 4;  // the DD-2 values apply at any level
    EXPECT_NEAR(SeismicReductionFactor(0), 3, 1e-6);
    EXPECT_NEAR(SeismicReductionFactor(0.2), 5.5, 1e-6);
    EXPECT_NEAR(SeismicReductionFactor(0.4), 8, 1e-6);
    EXPECT_NEAR(SeismicReductionFactor(1.0), 8, 1e-6);
    EXPECT_FLOAT_EQ(model::Model.ImportanceFactor, 1);
}

TEST_F(DesignSpectrumTest, Dd3FromDd2WhenNotGiven) {
    model::Model.SpectralAccelerationS = 1.15f;
    model::Model.SpectralAcceleration1 = 0.6f;
    model::Model.Setting11_9 = 0;
    model::Model.Setting11_10 = 0;
    EXPECT_NEAR(seismic::SpectralAccelerationDD3(0.2), 0.5, 1e-6);
    EXPECT_NEAR(model::Model.Setting11_9, 0.5, 1e-6);
    EXPECT_NEAR(model::Model.Setting11_10, 0.2, 1e-6);
}

// A file of three pairs (ordinate, period): 1.0 at 0.1, 2.5 at 0.5, 1.0 at 1.0.
TEST_F(DesignSpectrumTest, FileIsInterpolatedAndReadOnce) {
    testing_support::WriteFile(program + "/MY.SPC", "1,3\r\n1.0,0.1\r\n2.5,0.5\r\n1.0,1.0\r\n");
    model::Model.SpectrumFileName = "MY.SPC";
    Use(1, 0);
    Corners(0.15f, 0.4);
    long reads = seismic::SpectrumFileReads();
    EXPECT_NEAR(DesignSpectrumValue(0.5), 2.5, 1e-9);                 // a tabulated period
    EXPECT_NEAR(DesignSpectrumValue(0.3), 1.75, 1e-9);                // between
    EXPECT_NEAR(DesignSpectrumValue(0.05), 0.8125, 1e-9);             // along the first segment
    EXPECT_NEAR(DesignSpectrumValue(2.0), 2.5 * std::pow(0.2, 0.8), 1e-6);  // past the file: the formula
    // Spectrum option 0 never reads a file.
    Use(0, 0);
    Corners(0, 0.6);
    EXPECT_NEAR(DesignSpectrumValue(0.5), 1.0, 1e-9);
    EXPECT_EQ(seismic::SpectrumFileReads(), reads + 1);
    // Ten thousand values, one reading of the file, well under a second.
    Use(1, 0);
    reads = seismic::SpectrumFileReads();
    double sum = 0;
    const double seconds = testing_support::FastestProcessorSeconds(3, [&] {
        sum = 0;
        for (int k = 0; k < 10000; ++k) sum += DesignSpectrumValue(0.1 + k * 0.00009);
    });
    EXPECT_GT(sum, 0);
    EXPECT_LT(seconds, 0.5 * testing_support::SlowBuildFactor);
    EXPECT_EQ(seismic::SpectrumFileReads(), reads + 1);
}

// Kind 0 replaces a name of the code formula ("TDY FOR ...") or a missing
// one by the program's TDY97.SPC; kind 1 takes the name as it is, from the
// data folder first.
TEST_F(DesignSpectrumTest, FileNameResolution) {
    model::Model.SpectrumFileName = "TDY FOR Z2";
    Use(1, 0);
    EXPECT_EQ(seismic::SpectrumFilePath(), program + "/TDY97.SPC");
    EXPECT_EQ(model::Model.SpectrumFileName, "TDY97.SPC");
    testing_support::WriteFile(data + "/OWN.SPC", "1,2\r\n1,0.1\r\n2,1\r\n");
    model::Model.SpectrumFileName = "OWN.SPC";
    Use(1, 1);
    EXPECT_EQ(seismic::SpectrumFilePath(), data + "/OWN.SPC");
    Use(1, 0);  // not in the program folder: the standard file
    EXPECT_EQ(seismic::SpectrumFilePath(), program + "/TDY97.SPC");
    Use(1, 2);
    EXPECT_EQ(seismic::SpectrumFilePath(), "");
    model::Model.SpectrumFileName = "../OUT.SPC";
    Use(1, 1);
    EXPECT_EQ(seismic::SpectrumFilePath(), "");
}

}  // namespace
}  // namespace dralip::test
