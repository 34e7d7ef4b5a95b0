// The joint index of the soil records: the records a joint's search from the
// start of the file meets, and zeros for what a joint lacks.

#include "model/results/soil_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace model {
namespace {

SoilRecord Soil(std::int16_t joint, std::int16_t direction, float g) {
    SoilRecord r;
    r.Set(SoilRecord::Joint, joint);
    r.Set(SoilRecord::Direction, direction);
    r.Set(SoilRecord::Values, 1, g);
    r.Set(SoilRecord::Values, 22, g + 0.5f);
    return r;
}

std::vector<std::uint8_t> Bytes(const std::vector<SoilRecord>& records, std::size_t trailer = 0) {
    std::vector<std::uint8_t> b;
    for (const SoilRecord& r : records) b.insert(b.end(), r.data(), r.data() + SoilRecord::Size);
    b.insert(b.end(), trailer, 7);
    return b;
}

TEST(SoilJointIndexTest, RecordsOfAJointAsItsSearchMeetsThem) {
    SoilJointIndex index;
    index.BuildFromBytes(Bytes({Soil(4, 1, 1), Soil(5, 3, 50), Soil(4, 1, 2), Soil(4, 2, 3), Soil(4, 3, 4),
                                // After the joint's settlement record its search has stopped.
                                Soil(4, 1, 9), Soil(4, 3, 9)},
                               68));
    EXPECT_EQ(index.RecordCount(), 7u);
    EXPECT_EQ(index.Rotation(4, 1).Get(SoilRecord::Values, 1), 2);  // the last one before the settlement
    EXPECT_EQ(index.Rotation(4, 2).Get(SoilRecord::Values, 1), 3);
    EXPECT_EQ(index.Settlement(4).Get(SoilRecord::Values, 1), 4);
    EXPECT_EQ(index.Settlement(4).Get(SoilRecord::Values, 22), 4.5f);
    EXPECT_EQ(index.Settlement(5).Get(SoilRecord::Values, 1), 50);
}

// A joint without records, or without a direction, gets zeros, never the
// records of another joint or the last record of the file.
TEST(SoilJointIndexTest, MissingJointOrDirectionGivesZeros) {
    SoilJointIndex index;
    index.BuildFromBytes(Bytes({Soil(5, 3, 50), Soil(6, 1, 60)}));
    EXPECT_FALSE(index.HasJoint(7));
    for (int d = 1; d <= 3; ++d) EXPECT_EQ(index.Rotation(7, d).Get(SoilRecord::Values, 1), 0) << d;
    EXPECT_EQ(index.Rotation(5, 1).Get(SoilRecord::Values, 1), 0);
    EXPECT_EQ(index.Settlement(6).Get(SoilRecord::Values, 1), 0);
    EXPECT_EQ(index.Rotation(6, 0).Get(SoilRecord::Values, 1), 0);
    EXPECT_EQ(index.Rotation(6, 4).Get(SoilRecord::Values, 1), 0);
    // Joint 6 has records but no settlement record.
    EXPECT_TRUE(index.HasJoint(6));
    EXPECT_FALSE(index.HasSettlement(6));
    EXPECT_TRUE(index.HasSettlement(5));
    EXPECT_FALSE(index.HasSettlement(7));
}

// Records of an unknown direction are carried but belong to no joint; a
// file shorter than one record gives an empty index.
TEST(SoilJointIndexTest, UnknownDirectionsAndShortFiles) {
    SoilJointIndex index;
    index.BuildFromBytes(Bytes({Soil(8, 0, 1), Soil(8, -3, 2), Soil(8, 7, 3)}));
    EXPECT_FALSE(index.HasJoint(8));
    index.BuildFromBytes(Bytes({}, 91));
    EXPECT_EQ(index.RecordCount(), 0u);
}

TEST(SoilJointIndexTest, BuildsFromTheOpenFile) {
    testing_support::TempFolder dir;
    const std::vector<std::uint8_t> b = Bytes({Soil(1, 3, 11), Soil(2, 2, 22), Soil(2, 3, 23)}, 68);
    const std::string path = dir.Write("P.ZEM", std::string(b.begin(), b.end()));
    rt::Open(40, path, rt::OpenMode::Random, 92);
    SoilJointIndex index;
    index.Build(40);
    rt::Close(40);
    EXPECT_EQ(index.RecordCount(), 3u);
    EXPECT_EQ(index.Rotation(2, 2).Get(SoilRecord::Values, 1), 22);
    EXPECT_EQ(index.Settlement(1).Get(SoilRecord::Values, 1), 11);
    index.Build(40);  // closed: nothing
    EXPECT_EQ(index.RecordCount(), 0u);
}


// A span reads the rotation record of members running in X (1) when xJ - xI
// >= yJ - yI, signed, else the record of members running in Y (2).
TEST(SpanSoilRotationDirection, FromTheSpansEndPoints) {
    struct Case {
        double xI, yI, xJ, yJ;
        std::int32_t direction;
    } const cases[] = {
        {0, 0, 5, 0, 1},   // along X: 5 >= 0
        {0, 0, 0, 4, 2},   // along Y: 0 < 4
        {0, 0, 3, 3, 1},   // equal: 3 >= 3
        {5, 0, 0, 0, 2},   // along X backwards: -5 < 0
        {0, 4, 0, 0, 1},   // along Y backwards: 0 >= -4
        {0, 0, 4, 1, 1},   // mostly X: 4 >= 1
        {0, 0, 1, 4, 2},   // mostly Y: 1 < 4
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpanSoilRotationDirection(c.xI, c.yI, c.xJ, c.yJ), c.direction) << c.xI << "," << c.yI << " " << c.xJ << "," << c.yJ;
}

}  // namespace
}  // namespace model
