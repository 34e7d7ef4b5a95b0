// Chord and plastic rotations of a column end by hand-worked cases: the end
// sets read from a small displacement file, the rigid end length, a
// rotated column, the yield rotations with and without the chain shear
// span, an unloaded end and a fixed support.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <memory>
#include <vector>

#include <unistd.h>

#include "dralip/performance/strain/member_chord_rotation.h"

namespace dralip::strain {
namespace {

constexpr double Pi = 3.14159265358979323846;

class ChordRotationOnFile : public testing::Test {
protected:
    // 12 load cases of 20 records: joints 1..3 (9 records), 2 storey rows.
    void SetUp() override {
        std::vector<float> v(12 * 20, 0.0f);
        const auto put = [&](long long record, float value) { v[static_cast<std::size_t>(record - 1)] = value; };
        // Case 1 (load case 9, block from record 161): joint 2, storey row 1.
        put(164, 0.001f), put(165, 0.002f), put(166, 0.0f);
        put(170, 0.01f), put(172, 0.005f), put(174, 0.0f);
        // Joint 1 of case 1, and a storey row 0 that must stay unread.
        put(161, 0.003f), put(162, 0.004f);
        path = (std::filesystem::temp_directory_path() / ("chord_" + std::to_string(::getpid()) + ".DIS")).string();
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(v.data(), sizeof(float), v.size(), f);
        std::fclose(f);
        file = std::make_unique<model::DisplacementFile>(path);
    }
    void TearDown() override { std::filesystem::remove(path); }
    std::string path;
    std::unique_ptr<model::DisplacementFile> file;
    const DisplacementLayout layout{20, 9, 2};
};

TEST_F(ChordRotationOnFile, EndSetsChordAndPlasticRotations) {
    ASSERT_TRUE(file->Open());
    const EndDisplacementSet top = ReadEndDisplacements(*file, layout, {2, 1, true}, 2.0f, 0, 0, 0);
    const EndDisplacementSet bottom = ReadEndDisplacements(*file, layout, {0, 0, false}, 2.0f, 0, 0, 0);
    const float expected[8] = {0, 0.004f, 0.002f, 0.02f, 0.01f, 0, 0.004f, -0.002f};
    for (int j = 1; j <= 7; ++j) {
        EXPECT_NEAR(top.E[j][1], expected[j], 1e-7) << j;
        EXPECT_EQ(bottom.E[j][1], 0.0f) << j;  // a fixed support
        EXPECT_EQ(top.E[j][2], 0.0f) << j;     // case 2 holds nothing
    }
    const ChordRotation chord = ChordRotations(1, top, bottom, {0, 0, 0}, {0, 0, 3}, 0, 0.5);
    EXPECT_NEAR(chord.L, 2.5, 1e-6);
    EXPECT_NEAR(chord.ThetaX, 0.0088, 1e-7);
    EXPECT_NEAR(chord.ThetaY, 0.0044, 1e-7);
    const std::array<float, 5> el = YieldRotations({0, 10, -8, 6, 6}, chord.L, 3e6, 0.005, 0.0025, 0, 0);
    EXPECT_NEAR(el[1], 0.000777778, 1e-9);
    EXPECT_NEAR(el[2], -0.000722222, 1e-9);
    EXPECT_NEAR(el[3], 0.000333333, 1e-9);
    EXPECT_NEAR(el[4], 0.000333333, 1e-9);
    const HingeRotations h = PlasticRotations(1, chord, top, bottom, el, 0.25, 0.15, 0.01, 0.02, {0, 5, 5, 5, 0.005});
    const double thetaP[5] = {0, 0.004022222, 0.008077778, 0.002066667, 0};
    const double phiT[5] = {0, 0.026088889, 0.042311111, 0.033777778, 0};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(h.ThetaP[i], thetaP[i], 1e-8) << i;
        EXPECT_NEAR(h.PhiT[i], phiT[i], 1e-7) << i;
    }
}

TEST_F(ChordRotationOnFile, RigidEndRotationAndBottomRow) {
    const EndDisplacementSet top = ReadEndDisplacements(*file, layout, {2, 1, true}, 2.0f, 0, 0, 0);
    const EndDisplacementSet none;
    struct Case {
        double alpha, e;
        float L, thetaX, thetaY;
    } cases[] = {
        {0, 0.5, 2.5f, 0.0088f, 0.0044f},
        {0, 3.0, 3.1f, 0.032f / 3.1f, 0.016f / 3.1f},  // rigid length of the storey height: height + 0.1
        {Pi / 2, 0.5, 2.5f, 0.0044f, 0.0088f},          // drifts along (cos, sin) and (sin, -cos)
    };
    for (const Case& c : cases) {
        const ChordRotation r = ChordRotations(1, top, none, {0, 0, 0}, {0, 0, 3}, c.alpha, c.e);
        EXPECT_NEAR(r.L, c.L, 1e-6) << c.alpha << " " << c.e;
        EXPECT_NEAR(r.ThetaX, c.thetaX, 1e-6) << c.alpha << " " << c.e;
        EXPECT_NEAR(r.ThetaY, c.thetaY, 1e-6) << c.alpha << " " << c.e;
    }
    // A bottom end on storey row 0: its rotations are read, its translations stay 0.
    const EndDisplacementSet bottom = ReadEndDisplacements(*file, layout, {1, 0, false}, 1.0f, 0, 0, 0);
    EXPECT_NEAR(bottom.E[1][1], 0.004f, 1e-7);
    EXPECT_NEAR(bottom.E[2][1], 0.003f, 1e-7);
    EXPECT_EQ(bottom.E[3][1], 0.0f);
    EXPECT_EQ(bottom.E[4][1], 0.0f);
}

TEST(ChordRotation, YieldRotationsOfTheChainShearSpan) {
    const std::array<double, 5> M = {0, 10, -8, 6, 6};
    const std::array<float, 5> x = YieldRotations(M, 2.5f, 3e6, 0.005, 0.0025, 1, 1.5);
    EXPECT_NEAR(x[1], 0.000333333, 1e-9);
    EXPECT_NEAR(x[2], -0.000266667, 1e-9);
    EXPECT_NEAR(x[3], 0.000333333, 1e-9);
    const std::array<float, 5> y = YieldRotations(M, 2.5f, 3e6, 0.005, 0.0025, 2, 1.5);
    EXPECT_NEAR(y[1], 0.000777778, 1e-9);
    EXPECT_NEAR(y[3], 1.5 * 6 / 22500.0, 1e-9);
    // Only the X override when both bits are set; a zero moment gives no rotation.
    const std::array<float, 5> both = YieldRotations({0, 10, 0, 6, 6}, 2.5f, 3e6, 0.005, 0.0025, 3, 1.5);
    EXPECT_NEAR(both[1], 0.000333333, 1e-9);
    EXPECT_EQ(both[2], 0.0f);
    EXPECT_NEAR(both[3], 0.000333333, 1e-9);
}

}  // namespace
}  // namespace dralip::strain
