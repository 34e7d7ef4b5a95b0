#include "engineering/seismic/wall_shear_sums.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engineering {
namespace {

TEST(TurnedShears, LocalPairsTurnIntoXAndY) {
    struct Case {
        double theta;
        bool panel;
        int sense;
        double vx, vy;
    };
    const double q = std::atan(1.0) * 2;  // 90°
    const Case cases[] = {
        {0, false, 1, 3, 7},      // unturned: a9 and b11
        {q, false, 1, -4, 5},     // 90°: −b9 and a11
        {q, false, 0, 4, -5},     // sines negated
        {q, true, 0, 4, -5},      // a panel with one shear positive keeps its signs
        {-q, true, 1, 4, -5},     // the same turned the other way
    };
    for (const Case& c : cases) {
        const GlobalShears g = TurnedShears(3, 4, 5, 7, c.theta, c.panel, c.sense);
        EXPECT_NEAR(g.Vx, c.vx, 1e-6) << c.theta << " " << c.panel << " " << c.sense;
        EXPECT_NEAR(g.Vy, c.vy, 1e-6) << c.theta << " " << c.panel << " " << c.sense;
    }
    // Both negative on a steep panel: the signs turn round; a column keeps them.
    const GlobalShears panel = TurnedShears(3, 4, -5, 7, q, true, 1);
    EXPECT_NEAR(panel.Vx, 4, 1e-6);
    EXPECT_NEAR(panel.Vy, 5, 1e-6);
    const GlobalShears column = TurnedShears(3, 4, -5, 7, q, false, 1);
    EXPECT_NEAR(column.Vx, -4, 1e-6);
    EXPECT_NEAR(column.Vy, -5, 1e-6);
}

WallShearMember Member(bool panel, int storey, int row, double vx, double vy) {
    WallShearMember m;
    m.Panel = panel;
    m.Storey = storey;
    m.Row = row;
    m.Vx = vx;
    m.Vy = vy;
    return m;
}

TEST(StoreyWallShearSums, PanelsAndColumnsPerStoreyAndFoundedMembersPerRow) {
    std::vector<WallShearMember> m = {Member(true, 1, 1, 10, 1), Member(false, 1, 1, 2, 3), Member(true, 2, 2, 5, 6),
                                      Member(false, 2, 2, 7, 8), Member(true, 2, 2, 100, 100)};
    m[0].OnFoundation = m[1].OnFoundation = true;  // storey 1: not a row share
    m[3].OnFoundation = true;                       // a column of storey 2 on the ground
    m[4].SteelClass = 6;                            // adds nothing
    const WallShearTotals t = StoreyWallShearSums(m);
    EXPECT_DOUBLE_EQ(t.WallX[1], 10);
    EXPECT_DOUBLE_EQ(t.ColumnY[1], 3);
    EXPECT_DOUBLE_EQ(t.WallX[2], 5);
    EXPECT_DOUBLE_EQ(t.ColumnX[2], 7);
    EXPECT_DOUBLE_EQ(t.RowX[1], 0);
    EXPECT_DOUBLE_EQ(t.RowX[2], 7);
    EXPECT_DOUBLE_EQ(t.RowY[2], 8);
}

TEST(StoreyWallShearSums, AStoreyBeyondTheTableIsARangeError) {
    EXPECT_THROW(StoreyWallShearSums({Member(true, 101, 1, 1, 1)}), std::exception);
}

// n storeys of 3 m, one row each, storey forces of 10 t in both
// directions, first-mode shapes rising linearly; one wall panel per storey
// with the given area and shear in both directions (no valid link).
struct Building {
    BasementSearchInputs in;
    std::vector<WallShearMember> members;
    explicit Building(int n) {
        in.Storeys = n;
        in.StoreyLevel.resize(static_cast<std::size_t>(n) + 1);
        in.RowStorey.resize(static_cast<std::size_t>(n) + 1);
        in.RowForceX = in.RowForceY = in.RowShapeX = in.RowShapeY = in.RowValidX = in.RowValidY = in.RowArea =
            std::vector<double>(static_cast<std::size_t>(n) + 1, 0.0);
        for (int i = 1; i <= n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            in.StoreyLevel[k] = 3.0 * i;
            in.RowStorey[k] = i;
            in.RowForceX[k] = in.RowForceY[k] = 10;
            in.RowShapeX[k] = in.RowShapeY[k] = static_cast<double>(i) / n;
            in.RowValidX[k] = in.RowValidY[k] = 1;
            in.RowArea[k] = 100;
        }
    }
    void Wall(int storey, double area, double shear) {
        WallShearMember m = Member(true, storey, storey, shear, shear);
        m.AreaX = m.AreaY = area;
        members.push_back(m);
    }
    BasementSearch Search() const {
        return BasementRigiditySearch(members, StoreyWallShearSums(members), in);
    }
};

// Eight storeys: storey shears 80, 70, 60 ... from the base. The effective
// height: d(i) = i/8 gives the area 3/16·63 = 11.81, nearest to the
// triangle (24 − 3h)/2 at h = 0, so storeys below 4 are searched.
TEST(BasementRigiditySearch, TheStoreyWhoseWallsCarryItsShearAndStandOutFromTheStoreyAbove) {
    Building b(8);
    b.Wall(1, 10, 80);
    b.Wall(2, 10, 70);  // 10 > 1.2·2
    for (int s = 3; s <= 8; ++s) b.Wall(s, 2, 10);  // too little shear for a rigidly walled building
    b.in.RowValidY[2] = 0;
    const BasementSearch r = b.Search();
    EXPECT_EQ(r.HeightX, 4);
    EXPECT_DOUBLE_EQ(r.StoreyShearX[1], 80);
    EXPECT_DOUBLE_EQ(r.StoreyShearX[3], 60);
    EXPECT_EQ(r.StoreyX, 2);
    EXPECT_EQ(r.StoreyY, 2);
    EXPECT_EQ(r.RowX, 2);
    EXPECT_EQ(r.RowY, 0);  // no row of storey 2 valid for the Y basement
    EXPECT_DOUBLE_EQ(r.WallShearX[2], 70);
}

TEST(BasementRigiditySearch, AWallAreaOfExactly1point2TimesTheStoreyAboveDoesNotQualify) {
    Building b(8);
    b.Wall(1, 6, 80);
    b.Wall(2, 6, 70);
    b.Wall(3, 5, 60);  // 6 = 1.2·5
    for (int s = 4; s <= 8; ++s) b.Wall(s, 5, 10);
    const BasementSearch r = b.Search();
    EXPECT_EQ(r.StoreyX, 0);
    EXPECT_EQ(r.StoreyY, 0);
    EXPECT_EQ(r.RowX, 0);
}

TEST(BasementRigiditySearch, BelowSixStoreysTheTopStoreyIsTheEffectiveHeight) {
    Building b(4);
    b.in.TopStoreyLimit = 4;  // the search runs below the larger of it and N − 3
    b.Wall(1, 10, 40);
    for (int s = 2; s <= 4; ++s) b.Wall(s, 2, 1);
    const BasementSearch r = b.Search();
    EXPECT_EQ(r.HeightX, 4);
    EXPECT_EQ(r.HeightY, 4);
    EXPECT_EQ(r.StoreyX, 1);
    b.in.TopStoreyLimit = 0;  // N − 3 = 1: no storey below it
    EXPECT_EQ(b.Search().StoreyX, 0);
}

TEST(BasementRigiditySearch, ARigidlyWalledBuildingGivesMinusOneInBoth) {
    Building b(8);
    for (int s = 1; s <= 8; ++s) b.Wall(s, 1.5, 10.0 * (9 - s));  // S = ΣFi, Aw/W = 0.015
    const BasementSearch r = b.Search();
    EXPECT_EQ(r.StoreyX, -1);
    EXPECT_EQ(r.StoreyY, -1);
    EXPECT_EQ(r.RowX, -1);
    EXPECT_EQ(r.RowY, -1);
    // Without storey forces no storey has anything to reject.
    Building quiet(8);
    for (auto& f : quiet.in.RowForceX) f = 0;
    EXPECT_EQ(quiet.Search().StoreyX, -1);
}

TEST(BasementRigiditySearch, FreeShearsLinksAndWallColumns) {
    Building b(8);
    b.Wall(2, 10, 70);
    WallShearMember linked = Member(true, 2, 2, 20, 20);
    linked.ValidLink = true;  // counts in S, not in T
    b.members.push_back(linked);
    WallShearMember column = Member(false, 2, 2, -5, 4);
    column.WallColumn = true;  // only its positive shears count
    b.members.push_back(column);
    b.members.push_back(Member(false, 2, 2, 50, 50));  // an ordinary column: not a wall
    const BasementSearch r = b.Search();
    EXPECT_DOUBLE_EQ(r.WallShearX[2], 90);
    EXPECT_DOUBLE_EQ(r.WallShearY[2], 94);
    EXPECT_DOUBLE_EQ(r.FreeShearX[2], 70);
    EXPECT_DOUBLE_EQ(r.FreeShearY[2], 74);
}

TEST(BasementRigiditySearch, MembersFoundedOnTheGroundTakeTheirShearOutOfTheStoreyShear) {
    Building b(8);
    WallShearMember founded = Member(false, 3, 3, 4, 6);
    founded.OnFoundation = true;
    b.members.push_back(founded);
    const BasementSearch r = b.Search();
    EXPECT_DOUBLE_EQ(r.StoreyShearX[3], 60 - 4);
    EXPECT_DOUBLE_EQ(r.StoreyShearY[1], 80 - 6);
    EXPECT_DOUBLE_EQ(r.StoreyShearX[4], 50);
}

}  // namespace
}  // namespace engineering
