#include "virmon/design/joint_shortfalls.h"

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace {

using K = model::BeamRebarRecord;

// Beam 1 ends on the support where beam 2 starts; 2 Ø16 top (4.02 cm²),
// one bent Ø16 (2.01), 3 Ø14 bottom (4.62).
class JointShortfallsTest : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    void SetUp() override {
        rt::Files.CloseAll();
        model::Model = model::ProjectModel{};
        rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, 300);
        for (int j = 1; j <= 2; ++j) {
            model::BeamEntry& e = model::Model.BeamTable[j];
            e.Depth = 50;
            K r;
            r.Set(K::TopHangerCount, std::int16_t{2});
            r.Set(K::TopHangerDiameter, std::int16_t{16});
            r.Set(K::BentUpCount, std::int16_t{1});
            r.Set(K::BentUpDiameter, std::int16_t{16});
            r.Set(K::BottomStraightCount, std::int16_t{3});
            r.Set(K::BottomStraightDiameter, std::int16_t{14});
            r.Set(K::AsTopLeft, 10.0f);
            r.Set(K::AsTopRight, 8.0f);
            r.Set(K::AsBottomLeft, 6.0f);
            r.Set(K::AsBottomRight, 5.0f);
            rt::Put(model::BeamRebarFileNo, j, r);
        }
    }
    void TearDown() override { rt::Files.CloseAll(); }
};

// Each bar group's area is a single: 2 Ø16 = 512/127.3 = 4.022, 1 Ø16 =
// 256/127.3 = 2.011, summed as singles; 3 Ø14 = 588/127.3 = 4.619.
constexpr double Single(double v) { return static_cast<float>(v); }
constexpr double Top = Single(Single(2 * 256 / 127.3) + Single(256 / 127.3));  // 6.033
constexpr double Bottom = Single(3 * 196 / 127.3);                     // 4.619

TEST_F(JointShortfallsTest, BothSidesOfTheSupport) {
    double Rb = 0, Rn = 0;
    // Beam 2's start faces beam 1's end.
    virmon::SumEndValuesA(2, 1, 1, Rb, Rn);
    EXPECT_NEAR(Rb, 10 - Top, 1e-9);
    EXPECT_NEAR(Rn, 8 - Top, 1e-9);
    virmon::SumEndValuesB(2, 1, 1, Rb, Rn);
    EXPECT_NEAR(Rb, 6 - Bottom, 1e-9);
    EXPECT_NEAR(Rn, 5 - Bottom, 1e-9);
    // Beam 1's end faces beam 2's start.
    virmon::SumEndValuesA(1, 2, 2, Rb, Rn);
    EXPECT_NEAR(Rb, 8 - Top, 1e-9);
    EXPECT_NEAR(Rn, 10 - Top, 1e-9);
}

TEST_F(JointShortfallsTest, NoNeighbourOrOneBeyondTheRecords) {
    double Rb = 0, Rn = -1;
    virmon::SumEndValuesA(1, 0, 1, Rb, Rn);
    EXPECT_EQ(Rn, 0);
    Rn = -1;
    virmon::SumEndValuesA(1, 3, 1, Rb, Rn);
    EXPECT_EQ(Rn, 0);
    EXPECT_NEAR(Rb, 10 - Top, 1e-9);
}

TEST_F(JointShortfallsTest, FacesThatDoNotLineUp) {
    double Rb = 0, Rn = 0;
    // Tops 5 cm apart still line up; 6 cm do not.
    model::Model.BeamTable[1].EndLevel = 5;
    virmon::SumEndValuesA(2, 1, 1, Rb, Rn);
    EXPECT_NE(Rn, 0);
    model::Model.BeamTable[1].EndLevel = 6;
    virmon::SumEndValuesA(2, 1, 1, Rb, Rn);
    EXPECT_EQ(Rn, 0);
    // Flush tops, depths 50 and 60: the bottoms are 10 cm apart.
    model::Model.BeamTable[1].EndLevel = 0;
    model::Model.BeamTable[1].Depth = 60;
    virmon::SumEndValuesA(2, 1, 1, Rb, Rn);
    EXPECT_NE(Rn, 0);
    virmon::SumEndValuesB(2, 1, 1, Rb, Rn);
    EXPECT_EQ(Rn, 0);
}

}  // namespace
