// The neighbour's shortfall counts only while the neighbour has a whole
// record in ".KMX": at the end of the file as it stands at each call (a
// record added between two calls counts at the second), a record cut short
// counts as none, held writes beyond the file's end count.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "support/temp_folder.h"
#include "virmon/design/joint_shortfalls.h"

namespace {

using K = model::BeamRebarRecord;

// One Ø16 top hanger (2.01 cm²), no other bars: beam j needs 10 + j cm² at
// its left top.
K Bars(int j) {
    K r;
    r.Set(K::TopHangerCount, std::int16_t{1});
    r.Set(K::TopHangerDiameter, std::int16_t{16});
    r.Set(K::AsTopLeft, static_cast<float>(10 + j));
    r.Set(K::AsTopRight, static_cast<float>(20 + j));
    return r;
}

// One Ø16 hanger, its area a single: 256/127.3 = 2.011.
constexpr double Hanger = static_cast<float>(256 / 127.3);

class JointShortfallsFileEndTest : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    void SetUp() override {
        rt::Files.CloseAll();
        model::Model = model::ProjectModel{};
        for (int j = 1; j <= 4; ++j) model::Model.BeamTable[j].Depth = 50;
        rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, 300);
        for (int j = 1; j <= 2; ++j) rt::Put(model::BeamRebarFileNo, j, Bars(j));
    }
    void TearDown() override { rt::Files.CloseAll(); }
    // Rn of beam 1's start against `neighbour` (its far end faces it).
    static double Neighbour(std::int32_t neighbour) {
        double Rb = 0, Rn = -1;
        virmon::SumEndValuesA(1, neighbour, 1, Rb, Rn);
        EXPECT_NEAR(Rb, 11 - Hanger, 1e-9);
        return Rn;
    }
};

TEST_F(JointShortfallsFileEndTest, ARecordAddedBetweenTwoCallsCountsAtTheSecond) {
    EXPECT_NEAR(Neighbour(2), 22 - Hanger, 1e-9);
    EXPECT_EQ(Neighbour(3), 0);
    rt::Put(model::BeamRebarFileNo, 3, Bars(3));
    EXPECT_NEAR(Neighbour(3), 23 - Hanger, 1e-9);
    EXPECT_EQ(Neighbour(4), 0);
}

TEST_F(JointShortfallsFileEndTest, ARecordCutShortCountsAsNone) {
    // 100 bytes of a third record, its top-right value among them.
    const K third = Bars(3);
    const std::vector<std::uint8_t> part(third.bytes().begin(), third.bytes().begin() + 100);
    rt::Open(9, dir.File("P.KMX"), rt::OpenMode::Binary);
    rt::Files.Put(9, 601, part);
    rt::Close(9);
    EXPECT_EQ(rt::Files.LOF(model::BeamRebarFileNo), 700);
    EXPECT_NEAR(Neighbour(2), 22 - Hanger, 1e-9);
    EXPECT_EQ(Neighbour(3), 0);
}

TEST_F(JointShortfallsFileEndTest, HeldWritesBeyondTheFilesEndCount) {
    rt::HeldReads hold({model::BeamRebarFileNo}, rt::HeldWrites::Yes);
    EXPECT_EQ(Neighbour(3), 0);
    rt::Put(model::BeamRebarFileNo, 3, Bars(3));
    EXPECT_NEAR(Neighbour(3), 23 - Hanger, 1e-9);
    EXPECT_EQ(Neighbour(4), 0);
}

}  // namespace
