// Whether a wall stands within the critical wall height of its plan
// position: ".HCR" gives the height, the storey the wall stands on its base,
// the basement level of the wall's direction the datum.

#include <gtest/gtest.h>

#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/rebar_edit/wall_critical_height.h"

namespace virmon {
namespace {

using VM = model::VerticalMemberRecord;

class WallCriticalHeightTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::Model.StoreyCount = 3;
        for (int k = 0; k <= 3; ++k) model::Model.StoreyTable[k].Level = 3.0f * k;
        model::Model.SeismicLoadLevel = 0;
        model::Model.Setting7_6 = 3;  // the Y basement one storey up
        model::WallCriticalHeightRecord h;
        h.Set(model::WallCriticalHeightRecord::CriticalHeight, 6.0f);
        std::string hcr(16, '\0');  // record 1: no wall
        hcr.append(reinterpret_cast<const char*>(h.data()), 16);
        rt::Open(model::WallCriticalHeightFileNo, dir.Write("P.HCR", hcr), rt::OpenMode::Random, 16);
        model::ResultFiles.HcrPresent = 1;
        std::string col;
        for (const std::int16_t storey : {1, 0}) {
            VM m;
            m.Set(VM::BottomStorey, storey);
            col.append(reinterpret_cast<const char*>(m.data()), VM::Size);
        }
        rt::Open(model::ColumnFileNo, dir.Write("P.COL", col), rt::OpenMode::Random, VM::Size);
    }
    void TearDown() override {
        rt::Close(model::WallCriticalHeightFileNo);
        rt::Close(model::ColumnFileNo);
        model::ResultFiles.HcrPresent = 0;
        model::Model.SeismicLoadLevel = model::Model.Setting7_6 = 0;
    }
    static VM StandingOn(std::int16_t storey) {
        VM m;
        m.Set(VM::BottomStorey, storey);
        return m;
    }
    testing_support::TempFolder dir;
};

TEST_F(WallCriticalHeightTest, BasementLevelFollowsTheWallsDirection) {
    EXPECT_FLOAT_EQ(BasementLevelForDirection(1), 0.0f);
    EXPECT_FLOAT_EQ(BasementLevelForDirection(2), 3.0f);
    EXPECT_FLOAT_EQ(BasementLevelForDirection(0), 3.0f);
}

TEST_F(WallCriticalHeightTest, BaseBelowTheCriticalHeightIsWithin) {
    struct Case {
        std::int16_t storey;  // the storey the wall stands on
        std::int32_t direction;
        double above;         // base above the basement, m
        bool within;          // Hcr 6 m
    };
    const Case cases[] = {
        {1, 1, 3.0, true},   // 3 - 0
        {2, 1, 6.0, false},  // 6 - 0 reaches the critical height
        {2, 2, 3.0, true},   // 6 - 3 from the Y basement
        {3, 2, 6.0, false},  // 9 - 3
        {0, 1, 0.0, true},   // on the foundation
    };
    for (const Case& c : cases) {
        const WallCriticalHeight h = WallCriticalHeightOf(2, c.direction, StandingOn(c.storey));
        EXPECT_TRUE(h.Known);
        EXPECT_DOUBLE_EQ(h.CriticalHeight, 6.0);
        EXPECT_DOUBLE_EQ(h.BaseAboveBasement, c.above) << c.storey << " " << c.direction;
        EXPECT_EQ(h.Within(), c.within) << c.storey << " " << c.direction;
    }
}

TEST_F(WallCriticalHeightTest, ACopiedWallStandsOnTheLowerBaseOfTheTwo) {
    // Standing on storey 2 (6 m: not within); ".COL" record 2 stands on the foundation.
    EXPECT_TRUE(WallCriticalHeightOf(2, 1, StandingOn(2), 2, 1).Within());
    EXPECT_FALSE(WallCriticalHeightOf(2, 1, StandingOn(2), 2, 0).Within());  // the copy no longer holds
    EXPECT_FALSE(WallCriticalHeightOf(2, 1, StandingOn(2), 0, 1).Within());
    EXPECT_DOUBLE_EQ(WallCriticalHeightOf(2, 1, StandingOn(2), 1, 1).BaseAboveBasement, 3.0);  // source on storey 1
}

TEST_F(WallCriticalHeightTest, WithoutABaseStoreyTheWallStandsOnItsPositionsBaseLevel) {
    // Position 2's node lies at 7 m, storey 0 at 0 m; the wall names no base
    // storey. Along X: 7 - 0 = 7 >= Hcr 6, not within (from storey 0's level
    // it would be 0, within). Along Y: 7 - 3 = 4 < 6, within.
    model::Model.NodeTable[2].V6 = 7.0f;
    const WallCriticalHeight x = WallCriticalHeightOf(2, 1, StandingOn(0));
    EXPECT_DOUBLE_EQ(x.BaseAboveBasement, 7.0);
    EXPECT_FALSE(x.Within());
    const WallCriticalHeight y = WallCriticalHeightOf(2, 2, StandingOn(0));
    EXPECT_DOUBLE_EQ(y.BaseAboveBasement, 4.0);
    EXPECT_TRUE(y.Within());
    // A base storey still gives the base: storey 1 at 3 m.
    EXPECT_DOUBLE_EQ(WallCriticalHeightOf(2, 1, StandingOn(1)).BaseAboveBasement, 3.0);
    model::Model.NodeTable[2].V6 = 0.0f;
}

TEST_F(WallCriticalHeightTest, WithoutTheFileNothingIsWithin) {
    model::ResultFiles.HcrPresent = 0;
    EXPECT_FALSE(WallCriticalHeightOf(2, 1, StandingOn(1)).Known);
    EXPECT_FALSE(WallCriticalHeightOf(2, 1, StandingOn(1)).Within());
    model::ResultFiles.HcrPresent = 1;
    EXPECT_FALSE(WallCriticalHeightOf(0, 1, StandingOn(1)).Known);  // no plan position
}

}  // namespace
}  // namespace virmon
