#include "common/helpers/steel_profiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "platform/rt/errors.h"

namespace common {
namespace {

const double kPi = 4 * std::atan(1.0);

SteelProfileRecord Profile(const std::string& name, int kind, int h, int b, float tw, float tf, float r1 = 0,
                           float r2 = 0, float slope = 0) {
    SteelProfileRecord p;
    p.ProfileName = name;
    p.ProfileName.resize(20, ' ');
    p.ProfileKind = static_cast<std::int16_t>(kind);
    p.ProfileDepth = static_cast<std::int16_t>(h);
    p.ProfileWidth = static_cast<std::int16_t>(b);
    p.WebThickness = tw;
    p.FlangeThickness = tf;
    p.RootRadius = r1;
    p.ToeRadius = r2;
    p.FlangeSlope = slope;
    return p;
}

struct Pt {
    double x, y;
};

// Finished outline point j (cm) of the work polygon.
Pt At(int j) { return {WorkPolygon.WorkPolygonX[j], WorkPolygon.WorkPolygonY[j]}; }

void ExpectPt(int j, double x, double y, double tol = 1e-4) {
    EXPECT_NEAR(At(j).x, x, tol) << "point " << j;
    EXPECT_NEAR(At(j).y, y, tol) << "point " << j;
}

class SteelProfilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SteelProfiles = SteelProfileState{};
        WorkPolygon = WorkPolygonState{};
        auto& t = SteelProfiles.SteelProfileTable;
        t[1] = Profile("IPE 200", 1, 200, 100, 5.6f, 8.5f);
        t[2] = Profile("IPE 200 R", 1, 200, 100, 5.6f, 8.5f, 12, 4);
        t[3] = Profile("UPN 200", 2, 200, 100, 6, 10, 0, 0, 8);
        t[4] = Profile("L 100x10", 3, 100, 80, 10, 8);
        t[5] = Profile("TUBE 300", 4, 300, 300, 10, 10);
        t[6] = Profile("TUBE 200", 4, 200, 200, 8, 8);
        SteelProfiles.SteelProfileCount = 6;
    }
    void TearDown() override {
        SteelProfiles = SteelProfileState{};
        WorkPolygon = WorkPolygonState{};
    }
    // Group j with its kind-6 row after the listed profiles.
    ProfileGroupRecord& Group(int j, const std::string& name) {
        ProfileGroupRecord& g = SteelProfiles.ProfileGroupTable[j];
        g.GroupName = name;
        SteelProfileRecord& row = SteelProfiles.SteelProfileTable[SteelProfiles.SteelProfileCount + j];
        row.ProfileName = name;
        row.ProfileKind = 6;
        row.GroupNumber = static_cast<std::int16_t>(j);
        if (SteelProfiles.ProfileGroupCount < j) SteelProfiles.ProfileGroupCount = j;
        return g;
    }
    static void Part(ProfileGroupRecord& g, int k, const std::string& name, int dx, int dy, int angle) {
        g.PartName[k] = name;
        g.PartName[k].resize(12, ' ');
        g.PartDx[k] = static_cast<std::int16_t>(dx);
        g.PartDy[k] = static_cast<std::int16_t>(dy);
        g.PartAngle[k] = static_cast<std::int16_t>(angle);
    }
};

TEST_F(SteelProfilesTest, FindByName) {
    Group(1, "BOX200");
    struct Case {
        std::string name;
        std::int32_t index, found;
        std::string after;
    };
    const std::vector<Case> cases = {
        {"", 0, 0, ""},
        {" IPE 200", 0, 0, " IPE 200"},
        {"#200x10", 0, 0, "#200x10"},
        {"IPE 200  ", 1, 1, "IPE 200"},  // contained in rows 1 and 2: the first
        {"200 R", 2, 1, "200 R"},
        {"BOX", 7, 2, "BOX"},
        {"HEB 300", 0, 0, "HEB 300"},
    };
    for (const Case& c : cases) {
        std::string name = c.name;
        std::int32_t index = -1, found = -1;
        FindSteelProfile(name, index, found);
        EXPECT_EQ(index, c.index) << c.name;
        EXPECT_EQ(found, c.found) << c.name;
        EXPECT_EQ(name, c.after) << c.name;
    }
    std::string box = "BOX";
    std::int32_t index, found;
    FindSteelProfile(box, index, found);
    EXPECT_EQ(SteelProfiles.CurrentProfile.ProfileKind, 6);
    EXPECT_EQ(SteelProfiles.CurrentProfileGroup.GroupName, "BOX200");
    std::string ipe = "UPN";
    FindSteelProfile(ipe, index, found);
    EXPECT_EQ(SteelProfiles.CurrentProfile.ProfileKind, 2);
    EXPECT_EQ(SteelProfiles.FoundProfile.ProfileDepth, 200);
}

TEST_F(SteelProfilesTest, ISectionWithoutRadii) {
    SteelProfileOutline(1, 0);
    ASSERT_EQ(WorkPolygon.WorkPolygonCount, 13);
    // Built from the top right corner, counter-clockwise; stored reversed in cm.
    ExpectPt(1, 5, 10);
    ExpectPt(2, 5, 9.15);
    ExpectPt(3, 0.28, 9.15);
    ExpectPt(4, 0.28, -9.15);
    ExpectPt(7, -5, -10);
    ExpectPt(12, -5, 10);
    ExpectPt(13, 5, 10);
    const std::vector<int> flags = {1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 1};
    for (int j = 1; j <= 13; ++j) {
        EXPECT_EQ(SteelProfiles.OutlineVertexFlags[j], flags[j - 1]) << j;
        EXPECT_EQ(SteelProfiles.PartFlag[1][j], flags[j - 1]) << j;
        EXPECT_FLOAT_EQ(SteelProfiles.PartX[1][j], WorkPolygon.WorkPolygonX[j]);
    }
    EXPECT_EQ(SteelProfiles.OutlinePartCount, 1);
    EXPECT_EQ(SteelProfiles.PartFlag[0][0], 1);
    EXPECT_EQ(SteelProfiles.PartFlag[1][0], 1);
    EXPECT_EQ(SteelProfiles.PartPointCount[1], 13);
    EXPECT_FLOAT_EQ(SteelProfiles.SteelProfileTable[1].XMin, -50);
    EXPECT_FLOAT_EQ(SteelProfiles.SteelProfileTable[1].XMax, 50);
}

TEST_F(SteelProfilesTest, ISectionWithRadiiAndTurned) {
    SteelProfileOutline(2, 0);
    ASSERT_EQ(WorkPolygon.WorkPolygonCount, 29);
    // Built point 11 (the web's right face under the top flange, r1 = 12,
    // quadrant 1) becomes three points: up the web, the arc's middle, along
    // the flange; reversed they are finished points 5, 4 and 3 from the end.
    const double k = 1 - std::cos(kPi / 4);
    ExpectPt(29 + 1 - 23, 0.28, 7.95);
    ExpectPt(29 + 1 - 24, 0.28 + 1.2 * k, 9.15 - 1.2 * k);
    ExpectPt(29 + 1 - 25, 1.48, 9.15);

    // A quarter turn: (x0, y0) goes to (y0, -x0).
    SteelProfileOutline(1, static_cast<float>(kPi / 2));
    ExpectPt(13, 10, -5);
    ExpectPt(12, 10, 5);
    EXPECT_NEAR(SteelProfiles.SteelProfileTable[1].XMin, -100, 1e-3);
    EXPECT_NEAR(SteelProfiles.SteelProfileTable[1].XMax, 100, 1e-3);
}

TEST_F(SteelProfilesTest, ChannelWithSlopingFlanges) {
    SteelProfileOutline(3, 0);
    ASSERT_EQ(WorkPolygon.WorkPolygonCount, 9);
    // tfToe = 10 - 0.08 x 50 = 6, tfRoot = 10 + 0.08 x 44 = 13.52.
    ExpectPt(9 + 1 - 3, 10, -9.4);
    ExpectPt(9 + 1 - 4, 0.6, -8.648);
    ExpectPt(9 + 1 - 5, 0.6, 8.648);
    EXPECT_FLOAT_EQ(SteelProfiles.SteelProfileTable[3].XMin, 0);
    EXPECT_FLOAT_EQ(SteelProfiles.SteelProfileTable[3].XMax, 100);
}

TEST_F(SteelProfilesTest, AngleSection) {
    SteelProfileOutline(4, 0);
    ASSERT_EQ(WorkPolygon.WorkPolygonCount, 7);
    ExpectPt(7, 0, 0);
    ExpectPt(6, 0, -10);
    ExpectPt(5, 1, -10);
    ExpectPt(4, 1, -1);
    ExpectPt(3, 8, -0.8);
    ExpectPt(2, 8, 0);
    ExpectPt(1, 0, 0);
    EXPECT_EQ(SteelProfiles.OutlineVertexFlags[1], 0);  // the closing copy
    EXPECT_EQ(SteelProfiles.OutlineVertexFlags[7], 1);
}

TEST_F(SteelProfilesTest, TubeIsACircle) {
    SteelProfileOutline(5, 0);
    ASSERT_EQ(WorkPolygon.WorkPolygonCount, 37);
    for (int j = 1; j <= 37; ++j) EXPECT_NEAR(std::hypot(At(j).x, At(j).y), 15, 1e-4) << j;
    EXPECT_NEAR(SteelProfiles.SteelProfileTable[5].XMin, -150, 1e-3);
    SteelProfileOutline(6, 0);
    EXPECT_EQ(WorkPolygon.WorkPolygonCount, 17);
}

TEST_F(SteelProfilesTest, EmptyRowZero) {
    SteelProfileOutline(0, 0);
    ASSERT_EQ(WorkPolygon.WorkPolygonCount, 13);
    for (int j = 1; j <= 13; ++j) ExpectPt(j, 0, 0);
    EXPECT_THROW(SteelProfileOutline(5001, 0), rt::VbError);
}

TEST_F(SteelProfilesTest, RoundedCornerOrder) {
    WorkPolygon.WorkPolygonCount = 0;
    std::int32_t q = -2;
    AddOutlinePoint(WorkPolygon.WorkPolygonCount, 10, 20, 4, q, 0);
    EXPECT_EQ(q, 2);
    ASSERT_EQ(WorkPolygon.WorkPolygonCount, 3);
    // Quadrant 2 (-x, +y) reversed: the point along x first, then down to y - 4.
    ExpectPt(1, 6, 20);
    ExpectPt(3, 10, 16);
}

// A rounded corner on a sloped flange (8 %, as the UPN rows): alpha =
// atan(0.08) = 0.0798298, phi = pi/4 - alpha/2 = 0.7454832; with r = 10 at
// (0, 0), quadrant 1, angle 0 the offsets are
//   point 1 (0, -tan phi)                          = (0, -9.2319)
//   point 2 (1 - cos phi, -sin phi (1/cos phi - 1)) = (2.6524, -2.4487)
//   point 3 (1 - sin alpha, cos alpha - tan phi)    = (9.2025, 0.7362).
TEST_F(SteelProfilesTest, RoundedCornerOnASlopedFlange) {
    SteelProfiles.CurrentProfile.FlangeSlope = 8;
    WorkPolygon.WorkPolygonCount = 0;
    std::int32_t q = 1;
    AddOutlinePoint(WorkPolygon.WorkPolygonCount, 0, 0, 10, q, 0);
    ASSERT_EQ(WorkPolygon.WorkPolygonCount, 3);
    ExpectPt(1, 0, -9.2319);
    ExpectPt(2, 2.6524, -2.4487);
    ExpectPt(3, 9.2025, 0.7362);
    // A negative quadrant takes points 1 and 3 the other way round.
    WorkPolygon.WorkPolygonCount = 0;
    q = -1;
    AddOutlinePoint(WorkPolygon.WorkPolygonCount, 0, 0, 10, q, 0);
    ExpectPt(1, 9.2025, 0.7362);
    ExpectPt(3, 0, -9.2319);
    SteelProfiles.CurrentProfile.FlangeSlope = 0;
}

TEST_F(SteelProfilesTest, GroupOfPlates) {
    ProfileGroupRecord& g = Group(1, "BOX200");
    Part(g, 1, "#200x10", 0, 105, 0);
    Part(g, 2, "#200x10", 0, -105, 0);
    Part(g, 3, "#200x8", 0, 0, 90);
    SteelProfileOutline(7, 0);
    ASSERT_EQ(WorkPolygon.WorkPolygonCount, 15);
    EXPECT_EQ(SteelProfiles.OutlinePartCount, 3);
    EXPECT_EQ(SteelProfiles.PartFlag[0][0], 6);
    EXPECT_EQ(SteelProfiles.PartPointCount[1], 5);
    EXPECT_EQ(SteelProfiles.OutlinePointPart[6], 2);
    const SteelProfileRecord& row = SteelProfiles.SteelProfileTable[7];
    EXPECT_EQ(row.ProfileWidth, 200);
    EXPECT_EQ(row.ProfileDepth, 220);
    EXPECT_FLOAT_EQ(row.XMin, -100);
    EXPECT_EQ(SteelProfiles.ProfileGroupTable[1].PartIndex[1], 1000);
    EXPECT_EQ(SteelProfiles.ProfileGroupTable[1].GroupPartCount, 3);
    // The first plate: 200 wide and 10 high about (0, 105), in cm.
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (int j = 1; j <= 5; ++j) {
        xmin = std::min<double>(xmin, SteelProfiles.PartX[1][j]);
        xmax = std::max<double>(xmax, SteelProfiles.PartX[1][j]);
        ymin = std::min<double>(ymin, SteelProfiles.PartY[1][j]);
        ymax = std::max<double>(ymax, SteelProfiles.PartY[1][j]);
        EXPECT_EQ(SteelProfiles.PartFlag[1][j], 1);
    }
    EXPECT_NEAR(xmin, -10, 1e-4);
    EXPECT_NEAR(xmax, 10, 1e-4);
    EXPECT_NEAR(ymin, 10, 1e-4);
    EXPECT_NEAR(ymax, 11, 1e-4);
    // The rectangle as built runs clockwise (negative signed area), so it is
    // stored as its points 1, 4, 3, 2 and 1 again.
    const double px[6] = {0, -10, -10, 10, 10, -10}, py[6] = {0, 10, 11, 11, 10, 10};
    for (int j = 1; j <= 5; ++j) {
        EXPECT_NEAR(SteelProfiles.PartX[1][j], px[j], 1e-4) << j;
        EXPECT_NEAR(SteelProfiles.PartY[1][j], py[j], 1e-4) << j;
    }
    // The web plate stands upright: 0.8 cm wide.
    double wx = 0;
    for (int j = 1; j <= 5; ++j) wx = std::max<double>(wx, SteelProfiles.PartX[3][j]);
    EXPECT_NEAR(wx, 0.4, 1e-4);
}

TEST_F(SteelProfilesTest, GroupPartsByProfileAndCastellation) {
    ProfileGroupRecord& g = Group(1, "2UPN");
    Part(g, 1, "UPN 200", 50, 0, 0);
    Part(g, 2, "TUBE 300", 0, 400, 0);
    Part(g, 3, "TUBE 200", 0, -400, 0);
    SteelProfileOutline(7, 0);
    EXPECT_EQ(SteelProfiles.PartPointCount[1], 9);
    EXPECT_EQ(SteelProfiles.PartPointCount[2], 37);
    EXPECT_EQ(SteelProfiles.PartPointCount[3], 17);
    EXPECT_EQ(SteelProfiles.PartFlag[1][0], 2);
    EXPECT_EQ(SteelProfiles.ProfileGroupTable[1].PartIndex[1], 3);
    EXPECT_EQ(SteelProfiles.ProfileGroupTable[1].PartIndex[2], 5);

    ProfileGroupRecord& c = Group(2, "CAST");
    c.GroupType = 3;
    Part(c, 1, "IPE 200", 0, 0, 0);
    SteelProfileOutline(8, 0);
    EXPECT_EQ(SteelProfiles.SteelProfileTable[8].ProfileDepth, 300);
}

TEST_F(SteelProfilesTest, TubeTextAndEmptyPlateDrawTheirOwnOutlineOrNothing) {
    ProfileGroupRecord& g = Group(1, "MIX");
    Part(g, 1, "IPE 200", 0, 0, 0);
    Part(g, 2, "Ø114.3x6", 300, 0, 0);
    Part(g, 3, "#0x10", 0, 0, 0);
    Part(g, 4, "HEB 999", 0, 0, 0);  // not in the list
    SteelProfileOutline(7, 0);
    EXPECT_EQ(SteelProfiles.PartPointCount[1], 13);
    ASSERT_EQ(SteelProfiles.PartPointCount[2], 17);
    for (int j = 1; j <= 17; ++j)
        EXPECT_NEAR(std::hypot(SteelProfiles.PartX[2][j] - 30, SteelProfiles.PartY[2][j]), 5.715, 1e-3) << j;
    EXPECT_EQ(SteelProfiles.PartPointCount[3], 0);
    EXPECT_EQ(SteelProfiles.PartPointCount[4], 0);
    EXPECT_EQ(SteelProfiles.OutlinePartCount, 2);
    EXPECT_EQ(WorkPolygon.WorkPolygonCount, 30);
    EXPECT_EQ(SteelProfiles.SteelProfileTable[7].ProfileWidth, 407);  // -50 .. 300 + 57.15
}

// A group none of whose parts is built (an empty plate, a name below "A",
// an empty name, a profile not in the list) has no extents: its sizes and
// its x range are 0, not the start values of the search (a width and depth
// of -20000 and an x range from 10000 to -10000, whose middle a plan drawing
// would take as the member's offset).
TEST_F(SteelProfilesTest, GroupWithoutAnyBuiltPartHasNoExtents) {
    ProfileGroupRecord& g = Group(1, "NONE");
    Part(g, 1, "#0x10", 0, 0, 0);
    Part(g, 2, "1PE 200", 0, 0, 0);
    Part(g, 3, "", 0, 0, 0);
    Part(g, 4, "HEB 999", 0, 0, 0);
    SteelProfileRecord& row = SteelProfiles.SteelProfileTable[7];
    row.XMin = -50;
    row.XMax = 50;
    SteelProfileOutline(7, 0);
    EXPECT_EQ(row.ProfileWidth, 0);
    EXPECT_EQ(row.ProfileDepth, 0);
    EXPECT_EQ(row.XMin, 0.0f);
    EXPECT_EQ(row.XMax, 0.0f);
    EXPECT_EQ(SteelProfiles.CurrentProfile.ProfileWidth, 0);
    EXPECT_EQ(SteelProfiles.CurrentProfile.XMin, 0.0f);
    EXPECT_EQ(SteelProfiles.CurrentProfile.XMax, 0.0f);
    EXPECT_EQ(SteelProfiles.ProfileGroupTable[1].GroupPartCount, 0);
    EXPECT_EQ(SteelProfiles.OutlinePartCount, 0);
    EXPECT_EQ(WorkPolygon.WorkPolygonCount, 0);
}

TEST_F(SteelProfilesTest, GroupTurnedByTheMemberAngle) {
    ProfileGroupRecord& g = Group(1, "ONE");
    Part(g, 1, "#100x10", 0, 200, 0);
    SteelProfileOutline(7, static_cast<float>(kPi / 2));
    // (X, Y) goes to (Y, -X): the plate now lies at x = 19.5 .. 20.5 cm.
    for (int j = 1; j <= 5; ++j) {
        EXPECT_GT(SteelProfiles.PartX[1][j], 19.4);
        EXPECT_LT(SteelProfiles.PartX[1][j], 20.6);
    }
}

}  // namespace
}  // namespace common
