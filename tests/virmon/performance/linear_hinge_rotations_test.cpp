// The chord and yield rotations of a column in the linear plastic-hinge
// report, worked by hand: the chord rotations project the drift between the
// displaced ends (the top end raised by the beam depth and turned by the top
// joint) on the section axes e1 = (cos θ, sin θ) and e2 = e1 × z over the
// chord length; the yield rotation of a section is Lc·My/(3EI)·(1 − 0.5·Mo/My),
// and a wall-marked column's X (bit 1) or else Y (bit 2) sections take
// H·My/(3EI).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

#include "virmon/performance/linear_hinge_rotations.h"

namespace virmon {
namespace {

// The motion of a column end read from ".DIS" on the scratch file. With
// S = 20 records per load case, P = 9 joint records and C = 2 storeys,
// direction J = 1 is load case 9, whose block starts after 8 · 20 = 160
// records. Joint 2: θ1 = record 160 + 3·2 − 2 = 164 (0.002), θ2 = 165
// (0.003), w = 166 (−0.001); storey 1: d1 = 160 + 9 + 1 = 170 (0.01), d2 =
// 170 + C = 172 (0.02), rz = 170 + 2C = 174 (0.0005). The column stands at
// X = 10, Y = 8 m; the storey's pivots are CentreY 4 and CentreX 6 m; R = 2,
// section angle 30° (c = 0.8660254, s = 0.5):
//   ux = R·(d1 + (Y − 4)·rz) = 2 · 0.012 = 0.024,
//   uy = R·(d2 + (X − 6)·rz) = 2 · 0.022 = 0.044, uz = R·w = −0.002,
//   r1 = R·(θ2·c − θ1·s) = 2 · (0.0025981 − 0.001) = 0.0031962,
//   r2 = R·(θ2·s − θ1·c) = 2 · (0.0015 − 0.0017321) = −0.00046410,
//   and the joint rotations R·θ2 = 0.006, R·θ1 = 0.004.
// Without the storey terms the translations are 0; joint 0 has no motion.
TEST(LinearJointMotion, TheJointAndStoreyRecordsOfAnEarthquakeCase) {
    testing_support::TempFolder folder;
    std::string bytes(4 * 200, '\0');
    const auto put = [&](int record, float v) { std::memcpy(&bytes[4 * static_cast<std::size_t>(record - 1)], &v, 4); };
    put(164, 0.002f);
    put(165, 0.003f);
    put(166, -0.001f);
    put(170, 0.01f);
    put(172, 0.02f);
    put(174, 0.0005f);
    // A neighbouring case and joint that must not be read.
    put(144, 9.0f);
    put(167, 9.0f);
    rt::Open(model::ScratchFileNo, folder.Write("DEMO.DIS", bytes), rt::OpenMode::Random, 4);
    model::SeismicResultsState& s = model::SeismicResults;
    s = model::SeismicResultsState{};
    s.CaseStride = 20;
    s.JointRecords = 9;
    s.DiaphragmCount = 2;
    s.CentreY[1] = 4;
    s.CentreX[1] = 6;
    const double pi = 3.14159265358979323846;
    const LinearEndMotion m = LinearJointMotion(2, 1, true, 1, 10, 8, pi / 6, 2);
    EXPECT_NEAR(m.TX, 0.024, 1e-7);
    EXPECT_NEAR(m.TY, 0.044, 1e-7);
    EXPECT_NEAR(m.TZ, -0.002, 1e-8);
    EXPECT_NEAR(m.A, 0.0031962, 1e-7);
    EXPECT_NEAR(m.B, -0.00046410, 1e-7);
    EXPECT_NEAR(m.Rx, 0.006, 1e-8);
    EXPECT_NEAR(m.Ry, 0.004, 1e-8);
    const LinearEndMotion noStorey = LinearJointMotion(2, 1, false, 1, 10, 8, pi / 6, 2);
    EXPECT_EQ(noStorey.TX, 0);
    EXPECT_EQ(noStorey.TY, 0);
    EXPECT_NEAR(noStorey.A, 0.0031962, 1e-7);
    const LinearEndMotion none = LinearJointMotion(0, 1, true, 1, 10, 8, pi / 6, 2);
    for (double v : {none.Rx, none.Ry, none.TX, none.TY, none.TZ, none.A, none.B}) EXPECT_EQ(v, 0);
    rt::Close(model::ScratchFileNo);
    s = model::SeismicResultsState{};
}

TEST(LinearChordRotations, TheDriftBetweenTheDisplacedEndsOnTheSectionAxes) {
    // Top end: storey motion (0.02, 0.01) m, joint rotations rx 0.001 and
    // ry 0.002 over hb = 0.5 m; bottom end: (0.005, 0). The drift is
    // (0.02 + 0.0005 − 0.005, 0.01 + 0.001) = (0.0155, 0.011) m over Lc 2.5 m.
    LinearEndMotion top, bottom;
    top.TX = 0.02;
    top.TY = 0.01;
    top.Rx = 0.001;
    top.Ry = 0.002;
    bottom.TX = 0.005;
    struct Case {
        double theta, chordX, chordY;
    };
    const double pi = 3.14159265358979323846;
    const Case cases[] = {
        {0, 0.0155 / 2.5, 0.011 / 2.5},        // e1 = (1, 0), e2 = (0, −1)
        {pi / 2, 0.011 / 2.5, 0.0155 / 2.5},   // e1 = (0, 1), e2 = (1, 0)
        // 30°: e1 = (0.8660, 0.5), e2 = (0.5, −0.8660).
        {pi / 6, (0.0155 * 0.8660254 + 0.011 * 0.5) / 2.5, std::fabs(0.0155 * 0.5 - 0.011 * 0.8660254) / 2.5},
    };
    for (const Case& c : cases) {
        double chordX = 0, chordY = 0;
        LinearChordRotations(top, bottom, 12.0, -4.0, 6.0, 3.0, 0.5, 2.5, c.theta, chordX, chordY);
        EXPECT_NEAR(chordX, c.chordX, 1e-8) << c.theta;
        EXPECT_NEAR(chordY, c.chordY, 1e-8) << c.theta;
    }
    EXPECT_NEAR(std::fabs(0.0155 * 0.5 - 0.011 * 0.8660254) / 2.5, 0.00071051, 1e-7);
}

TEST(LinearYieldRotations, TheOtherEndsMomentAndTheWallHeight) {
    // Lc = 3 m, E·Ix = 2000 and E·Iy = 4000 t·m², moments X top 10, X bottom
    // −5, Y top 8, Y bottom 0 t·m, wall height H = 4 m.
    const std::array<double, 5> M = {0, 10, -5, 8, 0};
    struct Case {
        int wallMark;
        std::array<double, 5> theta;
    };
    const double xTop = 3 * 10 / 6000.0 * (1 - 0.5 * -5 / 10.0);   // 0.00625
    const double xBottom = 3 * -5 / 6000.0 * (1 - 0.5 * 10 / -5.0); // −0.005
    const double yTop = 3 * 8 / 12000.0;                           // 0.002
    const Case cases[] = {
        {0, {0, xTop, xBottom, yTop, 0}},
        {1, {0, 4 * 10 / 6000.0, 4 * -5 / 6000.0, yTop, 0}},
        {2, {0, xTop, xBottom, 4 * 8 / 12000.0, 0}},
        {3, {0, 4 * 10 / 6000.0, 4 * -5 / 6000.0, yTop, 0}},  // bit 1 first
    };
    EXPECT_NEAR(xTop, 0.00625, 1e-12);
    EXPECT_NEAR(xBottom, -0.005, 1e-12);
    for (const Case& c : cases) {
        const std::array<double, 5> t = LinearYieldRotations(3, M, 2000, 4000, c.wallMark, 4);
        for (std::size_t k = 1; k <= 4; ++k) EXPECT_NEAR(t[k], c.theta[k], 1e-12) << c.wallMark << " " << k;
    }
    // No stiffness: no yield rotation.
    const std::array<double, 5> none = LinearYieldRotations(3, M, 0, 0, 0, 4);
    for (std::size_t k = 1; k <= 4; ++k) EXPECT_EQ(none[k], 0.0);
}

// A wall panel's chain in one direction: chords 0.004 (X) and 0.003 (Y),
// joint rotations a, b of 0.0005, −0.0002 at the top and −0.0001, 0.0003 at
// the bottom, signed capacities X top 100, X bottom −80, Y top 20, Y bottom
// 10 t·m, Lw = 5 m, Hs = 4.5 m, E·Ix = 200000 and E·Iy = 10000 t·m².
//  - On an axis of the second family the X sections are in the wall's
//    plane: θy1 = 4.5·100/600000 = 0.00075, θy2 = 4.5·(−80)/600000 =
//    −0.0006; the Y sections over Lw: θy3 = 5·20/30000·(1 − 0.5·10/20) =
//    0.0025, θy4 = 5·10/30000·(1 − 0.5·20/10) = 0. Then θ1 = 0.004 − 0.0005
//    − 0.00075 = 0.00275, θ2 = 0.004 − 0.0001 − 0.0006 = 0.0033, θ3 = 0.003
//    − 0.0002 − 0.0025 = 0.0003, θ4 = 0.003 − 0.0003 − 0 = 0.0027.
//  - On the first family the Y sections are: θy1 = 5·100/600000·(1 + 0.4) =
//    0.00116667, θy2 = 5·(−80)/600000·(1 + 0.625) = −0.00108333, θy3 =
//    4.5·20/30000 = 0.003, θy4 = 4.5·10/30000 = 0.0015; θ1 = 0.00233333,
//    θ2 = 0.00281667, θ3 = −0.0002, θ4 = 0.0012.
TEST(PanelLinearPlasticRotations, TheChordLessTheJointAndTheYieldRotationsInAndOutOfPlane) {
    LinearEndMotion top, bottom;
    top.A = 0.0005;
    top.B = -0.0002;
    bottom.A = -0.0001;
    bottom.B = 0.0003;
    const std::array<double, 5> Mc = {0, 100, -80, 20, 10};
    struct Case {
        bool secondFamily;
        std::array<double, 5> theta;
    };
    const Case cases[] = {{true, {0, 0.00275, 0.0033, 0.0003, 0.0027}},
                          {false, {0, 0.00233333333, 0.00281666667, -0.0002, 0.0012}}};
    for (const Case& c : cases) {
        const std::array<double, 5> t = PanelLinearPlasticRotations(0.004, 0.003, top, bottom, Mc, 5, 4.5, 200000, 10000, c.secondFamily);
        for (std::size_t k = 1; k <= 4; ++k) EXPECT_NEAR(t[k], c.theta[k], 1e-10) << c.secondFamily << " " << k;
    }
}

}  // namespace
}  // namespace virmon
