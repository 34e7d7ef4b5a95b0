/*
 * Checks that a bar code splits into a count and a diameter, and that a mesh is found in the
 * global library by count, diameter and spacing. The mesh tests fill that library through Add,
 * with spacings in mm, then search with spacings in cm and expect the entry's number, or 0 for no
 * match.
 */
#include "dralip/plan/bar_codes.h"

#include <gtest/gtest.h>

#include "model/libraries/libraries.h"

namespace dralip::test {
namespace {

TEST(ParseBarCode, DecodesPlainAndPackedCodes) {
    struct Case {
        // The last three digits of 1065 are the diameter in tenths, 6.5, and the digit before them
        // the count.
        double code, count, diameter;
    } cases[] = {
        {12, 1, 12}, {21210, 1, 21}, {2080, 2, 8}, {1065, 1, 6.5}, {120, 0, 12}, {-2120, 2, 12}, {0, 1, 0},
    };
    for (const Case& c : cases) {
        double count = -1;
        EXPECT_DOUBLE_EQ(ParseBarCode(c.code, count), c.diameter) << c.code;
        EXPECT_DOUBLE_EQ(count, c.count) << c.code;
    }
}

class FindMeshEntryTest : public testing::Test {
protected:
    void SetUp() override { model::BarLibraries = model::BarLibraryState{}; }
    void TearDown() override { model::BarLibraries = model::BarLibraryState{}; }
    static void Add(int usable, int c1, float d1, float s1, int c2, float d2, float s2) {
        model::BarLibraryState& lib = model::BarLibraries;
        // Raised before use, so entries start at 1 and 0 stays free for no match.
        model::MeshEntry& m = lib.MeshLibrary[++lib.MeshCount];
        m.MeshUsable = static_cast<std::int16_t>(usable);
        m.BarsPerPlace1 = static_cast<std::int16_t>(c1);
        m.MeshDiameter1 = d1;
        m.MeshSpacing1 = s1;
        m.BarsPerPlace2 = static_cast<std::int16_t>(c2);
        m.MeshDiameter2 = d2;
        m.MeshSpacing2 = s2;
    }
};

TEST_F(FindMeshEntryTest, FirstAllowedMatchInEitherOrientation) {
    Add(0, 1, 8, 150, 1, 6, 250);   // matches but is not allowed
    Add(1, 1, 8, 150, 1, 6, 250);
    Add(1, 1, 8, 150, 1, 6, 250);   // a later duplicate
    Add(1, 2, 6.5f, 145, 1, 5, 155);
    std::int32_t e = -1;
    FindMeshEntry(1, 8, 15, 1, 6, 25, e);
    EXPECT_EQ(e, 2);
    FindMeshEntry(1, 6, 25, 1, 8, 15, e);   // crosswise
    EXPECT_EQ(e, 2);
    FindMeshEntry(2, 6.5, 14, 1, 5, 16, e);  // 145 mm -> 14, 155 mm -> 16
    EXPECT_EQ(e, 4);
    // The half in 14.5 goes to the even 14, so 15 misses.
    FindMeshEntry(2, 6.5, 15, 1, 5, 16, e);
    EXPECT_EQ(e, 0);
}

TEST_F(FindMeshEntryTest, OneDirectionComparesOnlyTheFirstDirection) {
    Add(1, 1, 6, 250, 1, 8, 150);
    std::int32_t e = -1;
    // 8 at 15 is only the entry's second direction, and no crosswise match is made here.
    FindMeshEntry(1, 8, 15, 0, 0, 0, e);
    EXPECT_EQ(e, 0);
    FindMeshEntry(1, 6, 25, 0, 0, 0, e);
    EXPECT_EQ(e, 1);
}

}  // namespace
}  // namespace dralip::test
