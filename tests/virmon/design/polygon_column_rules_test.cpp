// The rules the polygon design takes from the member and its materials:
// which fyd the section's own steps use and when the web lines of the
// section stay out of the bar strengthening.

#include <gtest/gtest.h>

#include "common/geometry/work_polygon.h"
#include "engineering/design/section_design_fixture.h"
#include "model/passes/member_preparation.h"
#include "model/results/records.h"
#include "virmon/design/polygon_column_design.h"

namespace virmon {
namespace {

using C = model::VerticalMemberRecord;

class PolygonColumnRulesTest : public SectionDesignTest {
protected:
    void SetUp() override {
        SectionDesignTest::SetUp();
        model::PreparedMembers = model::PreparedMemberState{};
        common::WorkPolygon = common::WorkPolygonState{};
    }
    void TearDown() override { model::PreparedMembers = model::PreparedMemberState{}; }
};

// The class strength over γs 1.15 under both design methods (the capacity
// check alone leaves it unfactored under working stress design):
//   ultimate strength: 4200 / 1.15 = 3652.17;
//   working stress: the allowed stress 100·Int(4200 / (2000/7000 + 1.57)
//   / 100) = 2200, over 1.15 = 1913.04 (not 2200);
//   a class without bars: half the concrete's design strength, under
//   working stress 10·Int(250 / (2.5 + 24) + 0.8) = 100 over γc 1, so 50.
TEST_F(PolygonColumnRulesTest, TheSectionFydIsFactoredUnderEitherDesignMethod) {
    struct Case {
        std::int32_t method, steel;
        double fyd;
    };
    const Case cases[] = {{1, 4, 4200 / 1.15}, {0, 4, 2200 / 1.15}, {1, 6, 250 / 1.5 / 2}, {0, 6, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << ' ' << c.steel);
        common::Materials.DesignMethod = c.method;
        common::Materials.CurrentSteelClass = c.steel;
        EXPECT_NEAR(PolygonSectionFyd(), c.fyd, 0.01);
    }
}

// Web lines stay out when the member has wall-panel ends, or when it is no
// wall and its outline has fewer than ten points.
TEST_F(PolygonColumnRulesTest, WebLinesAreFramedByPanelEndsOrBeams) {
    struct Case {
        std::int16_t wall;
        std::int32_t points;
        std::uint8_t panelEnds;
        bool framed;
    };
    const Case cases[] = {
        {0, 5, 0, true},    // a column of four corners
        {0, 11, 0, false},  // ten corners
        {1, 5, 0, false},   // a wall
        {1, 5, 2, true},    // a wall with two panel ends
        {0, 11, 1, true},   // ten corners and a panel end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wall << ' ' << c.points << ' ' << int(c.panelEnds));
        C member;
        member.Set(C::WallDirection, c.wall);
        common::WorkPolygon.WorkPolygonCount = c.points;
        model::PreparedMembers.Columns[3].PanelBeamCount = c.panelEnds;
        EXPECT_EQ(PolygonWebLinesFramed(3, member), c.framed);
    }
}

}  // namespace
}  // namespace virmon
