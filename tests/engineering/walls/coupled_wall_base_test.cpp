#include "engineering/walls/coupled_wall_base.h"

#include <gtest/gtest.h>

#include "model/project/project_model.h"

namespace engineering {
namespace {

// Storeys at 0, 3 and 6 m, members numbered storey × 1000 + position.
// With the base at 0 m: member 1 of storey 1 on the foundation is a base
// wall; member 2 of storey 2 stands on storey 1 (3 m, above the base) and is
// none; member 3 of storey 2 whose bottom storey is 0 is one. With the base
// at 3 m storey 1 no longer lies above it (3 > 3.5 fails).
class CoupledWallBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::Model = model::ProjectModel{};
        model::ProjectModel& m = model::Model;
        m.ColumnDivisor = 1000;
        m.StoreyTable[0].Level = 0;
        m.StoreyTable[1].Level = 3;
        m.StoreyTable[2].Level = 6;
        m.ColumnTable[1].Number = 1001;
        m.ColumnTable[2].Number = 2002;
        m.ColumnTable[3].Number = 2003;
        rec.Members.resize(4);
        rec.Members[2].BottomStorey = 1;
        rec.Members[1].MomentX = -4;
        rec.Members[2].MomentY = 5;
    }
    void TearDown() override { model::Model = model::ProjectModel{}; }

    CouplingRecords rec;
};

TEST_F(CoupledWallBaseTest, BaseWallsByTheirStoreysAndTheStoreyBelow) {
    EXPECT_TRUE(CoupledWallAtBase(1, rec, 0));
    EXPECT_FALSE(CoupledWallAtBase(2, rec, 0));
    EXPECT_TRUE(CoupledWallAtBase(3, rec, 0));
    EXPECT_FALSE(CoupledWallAtBase(1, rec, 3));
    EXPECT_TRUE(CoupledWallAtBase(2, rec, 3));
    EXPECT_EQ(CouplingStoreyLevel(2), 6.0f);
    EXPECT_EQ(CouplingStoreyLevel(-1), 0.0f);  // outside the storey table
    EXPECT_EQ(CouplingStoreyLevel(100), 0.0f);
}

// Only the grouped base walls' moments count: member 2 carries one but is
// no base wall at 0 m; member 1 is, with |−4|.
TEST_F(CoupledWallBaseTest, GroupsStayOnlyWithABaseMoment) {
    CoupledGroups g;
    g.ColumnGroup = {0, 1, 1, 0};
    g.Groups = 1;
    KeepGroupsWithBaseMoment(g, rec, 3, 0);
    EXPECT_EQ(g.Groups, 1);
    g.ColumnGroup = {0, 0, 1, 1};  // member 3 is a base wall without a moment
    KeepGroupsWithBaseMoment(g, rec, 3, 0);
    EXPECT_EQ(g.Groups, 0);
    g.ColumnGroup = {0, 0, 1, 0};
    g.Groups = 1;
    KeepGroupsWithBaseMoment(g, rec, 3, 3);  // at 3 m member 2 is a base wall
    EXPECT_EQ(g.Groups, 1);
}

}  // namespace
}  // namespace engineering
