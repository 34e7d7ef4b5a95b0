#include "virmon/project/beam_outline_trim.h"

#include <gtest/gtest.h>

#include "virmon/project/record_pass_fixture.h"

namespace virmon::test {
namespace {

TEST(SegmentFootDistanceTest, SignedDistanceOfTheFootFromTheNearerEnd) {
    struct Case {
        float px, py;
        float expected, footX, footY;
    };
    const Case cases[] = {
        {2, 1, 2, 2, 0},              // on the segment: 2 from A
        {10, -3, 0, 10, 0},           // foot at the end C: +0
        {10.0004f, 1, 0.0004f, 10.0004f, 0},  // just beyond C, within the tolerance
        {12, 1, -2, 12, 0},           // off the segment
    };
    for (const Case& c : cases) {
        float x = c.px, y = c.py;
        const float d = SegmentFootDistance(0, 0, 10, 0, x, y);
        EXPECT_NEAR(d, c.expected, 1e-5) << c.px;
        EXPECT_FALSE(std::signbit(d) && c.expected >= 0) << c.px;
        EXPECT_FLOAT_EQ(x, c.footX);
        EXPECT_FLOAT_EQ(y, c.footY);
    }
    // A slanted segment: the foot of (0, 2) on y = x is (1, 1).
    float x = 0, y = 2;
    EXPECT_NEAR(SegmentFootDistance(0, 0, 4, 4, x, y), std::sqrt(2.0f), 1e-5);
    EXPECT_NEAR(x, 1, 1e-6);
    EXPECT_NEAR(y, 1, 1e-6);
    // A degenerate segment leaves the point alone.
    x = 3;
    y = 4;
    EXPECT_EQ(SegmentFootDistance(1, 1, 1, 1, x, y), -10);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
}

// A beam on the Y axis y = 0 from x = 0 to x = 5, columns of 40 x 40 at (0, 0) and (5, 0).
class TrimTest : public RecordPassTest {
protected:
    void SetUp() override {
        RecordPassTest::SetUp();
        XAxis(1, 0);
        XAxis(2, 5);
        YAxis(1, 0);
        for (int k = 1; k <= 2; ++k) {
            NodeEntry& n = Model.NodeTable[k];
            n.Kind = 1;
            n.XAxisId = 1000 + k;
            n.YAxisId = 2001;
            ColumnEntry& c = Model.ColumnTable[k];
            c.Number = 100 + k;
            c.SizeX = c.SizeY = 40;
        }
        Model.ColumnCount = Model.ColumnTotal = 2;
        BeamEntry& b = Model.BeamTable[1];
        b.Width = 30;
        b.LineAxis = 2001;
        b.StartAxis = 1001;
        b.EndAxis = 1002;
        Model.BeamCount = Model.BeamTotal = 1;
        WorkBuffers.Beam[0].Set(BeamRecord::StartColumn, 1);
        WorkBuffers.Beam[0].Set(BeamRecord::EndColumn, 2);
    }
};

TEST_F(TrimTest, TheAxisLineIsLeftAloneAtAColumn) {
    common::WorkPolygon.WorkPolygonCount = 3;
    float x1 = 0, y1 = 0, x2 = 5, y2 = 0;
    TrimBeamOutlineEnd(1, 10, 2001, x1, y1, x2, y2);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 5);
    EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 3);
}

TEST_F(TrimTest, AFaceLineStopsAtTheColumnFaceAndTheOutlineIsBuiltAgainAfterAColumnlessEnd) {
    float x1 = 0, y1 = -0.15f, x2 = 5, y2 = -0.15f;
    TrimBeamOutlineEnd(1, 1, 2001, x1, y1, x2, y2);
    EXPECT_NEAR(x1, 0.2, 1e-5);
    EXPECT_EQ(x2, 5);
    EXPECT_EQ(BeamTrim.TrimColumn, 1);
    ASSERT_GT(common::WorkPolygon.WorkPolygonCount, 0);

    // No column at the start: the work polygon is emptied.
    WorkBuffers.Beam[0].Set(BeamRecord::StartColumn, 0);
    x1 = 0;
    TrimBeamOutlineEnd(1, 1, 2001, x1, y1, x2, y2);
    EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 0);
    EXPECT_EQ(x1, 0);

    // The same column again is built anew.
    WorkBuffers.Beam[0].Set(BeamRecord::StartColumn, 1);
    TrimBeamOutlineEnd(1, 1, 2001, x1, y1, x2, y2);
    EXPECT_NEAR(x1, 0.2, 1e-5);
}

TEST_F(TrimTest, CandidatesAtANodeAreFoundWithOrWithoutTheIndex) {
    // Beam 2 crosses the end of beam 1 at x = 5; beam 1's end has no column.
    XAxis(2, 5);
    YAxis(2, -4);
    YAxis(3, 4);
    BeamEntry& b2 = Model.BeamTable[2];
    b2.Width = 40;
    b2.LineAxis = 1002;
    b2.StartAxis = 2002;
    b2.EndAxis = 2003;
    Model.BeamCount = Model.BeamTotal = 2;
    PreparedMembers.Beams[1].EndNode = 7;
    PreparedMembers.Beams[2].StartNode = 7;
    WorkBuffers.Beam[0].Set(BeamRecord::EndColumn, 0);
    WorkBuffers.Beam[0].Set(BeamRecord::EndNode, 7);
    for (const bool indexed : {false, true}) {
        SCOPED_TRACE(indexed);
        if (indexed) BuildTrimNodeIndex(7);
        float x1 = 0, y1 = 0, x2 = 5, y2 = 0;
        TrimBeamOutlineEnd(1, 20, 2001, x1, y1, x2, y2);
        EXPECT_NEAR(x2, 5.2, 1e-5);  // the far face of beam 2
        EXPECT_EQ(x1, 0);
        ClearTrimNodeIndex();
    }
}

}  // namespace
}  // namespace virmon::test
