#include "model/passes/beam_outline_trim.h"

#include <gtest/gtest.h>

#include "model/record_pass_fixture.h"

namespace model::test {
namespace {

TEST(SegmentFootDistanceTest, SignedDistanceOfTheFootFromTheNearerEnd) {
    struct Case {
        float ax, ay, cx, cy;
        float px, py;
        float expected, footX, footY;
    };
    const Case cases[] = {
        {0, 0, 10, 0, 2, 1, 2, 2, 0},                         // horizontal: on the segment, 2 from A
        {0, 0, 10, 0, 10, -3, 0, 10, 0},                      // foot at the end C: +0
        {0, 0, 10, 0, 10.0004f, 1, 0.0004f, 10.0004f, 0},     // just beyond C, within the tolerance
        {0, 0, 10, 0, 12, 1, -2, 12, 0},                      // off the segment
        {0, 0, 0, 4, 1, 1, 1, 0, 1},                          // vertical: foot (cx, py)
        {0, 0, 4, 4, 0, 2, std::sqrt(2.0f), 1, 1},            // steep slant
        {0, 0, 4, 2, 0, 5, std::sqrt(5.0f), 2, 1},            // shallow slant
        {0, 0, 3, 4, -3, -4, -5, -3, -4},                     // slanted, before A
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cx << "," << c.cy << " / " << c.px << "," << c.py);
        float x = c.px, y = c.py;
        const float d = SegmentFootDistance(c.ax, c.ay, c.cx, c.cy, x, y);
        EXPECT_NEAR(d, c.expected, 1e-5);
        EXPECT_FALSE(std::signbit(d) && c.expected >= 0);
        EXPECT_NEAR(x, c.footX, 1e-5);
        EXPECT_NEAR(y, c.footY, 1e-5);
    }
    // A degenerate segment leaves the point alone.
    float x = 3, y = 4;
    EXPECT_EQ(SegmentFootDistance(1, 1, 1, 1, x, y), -10);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
}

// A beam on the Y axis y = 0 from x = 0 to x = 5, columns of 40 x 40 at (0, 0)
// and (5, 0); its face lines y = -0.15 and y = 0.15 are the Y axes 2910 and 2911.
class TrimTest : public RecordPassTest {
protected:
    void SetUp() override {
        RecordPassTest::SetUp();
        XAxis(1, 0);
        XAxis(2, 5);
        YAxis(1, 0);
        YAxis(910, -0.15f);
        YAxis(911, 0.15f);
        for (int k = 1; k <= 2; ++k) {
            Node(k, 1000 + k, 2001);
            StoreyOneColumn(k, k, 40, 40);
        }
        PlanBeam(1, 101, 2001, 1001, 1002);
        WorkBuffers.Beam[0].Set(BeamRecord::StartColumn, 1);
        WorkBuffers.Beam[0].Set(BeamRecord::EndColumn, 2);
    }

    // Beam 2 along x = 5, 40 cm wide, from y = -4 to y = 4: it crosses the end of beam 1.
    static void CrossingBeam() {
        YAxis(2, -4);
        YAxis(3, 4);
        PlanBeam(2, 102, 1002, 2002, 2003, 40);
        WorkBuffers.Beam[0].Set(BeamRecord::EndColumn, 0);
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

TEST_F(TrimTest, FaceLinesStopAtTheColumnFacesAtBothEnds) {
    // Both face lines of the start end stop at the column's face x = 0.2; the
    // outline is built once for both (a size changed in between is not seen).
    for (const auto& [axis, y] : {std::pair{2910, -0.15f}, std::pair{2911, 0.15f}}) {
        float x1 = 0, y1 = y, x2 = 5, y2 = y;
        TrimBeamOutlineEnd(1, 1, axis, x1, y1, x2, y2);
        EXPECT_NEAR(x1, 0.2, 1e-5) << axis;
        EXPECT_NEAR(y1, y, 1e-6) << axis;
        EXPECT_EQ(x2, 5) << axis;
        Model.ColumnTable[1].SizeX = 80;
    }
    EXPECT_EQ(BeamTrim.TrimColumn, 1);
    // The work polygon holds the column's outline in plan metres.
    const common::WorkPolygonState& w = common::WorkPolygon;
    ASSERT_GT(w.WorkPolygonCount, 3);
    float minX = 100, maxX = -100;
    for (int32_t i = 1; i <= w.WorkPolygonCount; ++i) {
        minX = std::min(minX, w.WorkPolygonX[i]);
        maxX = std::max(maxX, w.WorkPolygonX[i]);
    }
    EXPECT_NEAR(minX, -0.2, 1e-6);
    EXPECT_NEAR(maxX, 0.2, 1e-6);
    SaveTrimOutline(BeamTrim.SavedStartOutline);
    EXPECT_EQ(BeamTrim.SavedStartOutline.Count, w.WorkPolygonCount);

    // The end column of 50 x 50: the face line stops at x = 4.75.
    Model.ColumnTable[2].SizeX = Model.ColumnTable[2].SizeY = 50;
    float x1 = 0, y1 = -0.15f, x2 = 5, y2 = -0.15f;
    TrimBeamOutlineEnd(1, 2, 2910, x1, y1, x2, y2);
    EXPECT_EQ(x1, 0);
    EXPECT_NEAR(x2, 4.75, 1e-5);
    EXPECT_EQ(BeamTrim.TrimColumn, 2);
}

TEST_F(TrimTest, AFaceLineStopsAtTheColumnFaceAndTheOutlineIsBuiltAgainAfterAColumnlessEnd) {
    float x1 = 0, y1 = -0.15f, x2 = 5, y2 = -0.15f;
    TrimBeamOutlineEnd(1, 1, 2910, x1, y1, x2, y2);
    EXPECT_NEAR(x1, 0.2, 1e-5);
    EXPECT_EQ(x2, 5);
    EXPECT_EQ(BeamTrim.TrimColumn, 1);
    ASSERT_GT(common::WorkPolygon.WorkPolygonCount, 0);

    // No column at the start: the work polygon is emptied.
    WorkBuffers.Beam[0].Set(BeamRecord::StartColumn, 0);
    x1 = 0;
    TrimBeamOutlineEnd(1, 1, 2910, x1, y1, x2, y2);
    EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 0);
    EXPECT_EQ(x1, 0);

    // The same column again is built anew (its new size is seen).
    WorkBuffers.Beam[0].Set(BeamRecord::StartColumn, 1);
    Model.ColumnTable[1].SizeX = 60;
    TrimBeamOutlineEnd(1, 1, 2910, x1, y1, x2, y2);
    EXPECT_NEAR(x1, 0.3, 1e-5);
}

TEST_F(TrimTest, ALineReachingThroughTheColumnStopsAtItsInnerFace) {
    // Column of 60 x 60: faces at x = -0.3 and 0.3. The line starts 0.15
    // before the node; the outer face lies half the beam's width plus the
    // line's length from the far end and is passed over for the inner one.
    Model.ColumnTable[1].SizeX = Model.ColumnTable[1].SizeY = 60;
    float x1 = -0.15f, y1 = -0.15f, x2 = 5, y2 = -0.15f;
    TrimBeamOutlineEnd(1, 1, 2910, x1, y1, x2, y2);
    EXPECT_NEAR(x1, 0.3, 1e-5);
}

TEST_F(TrimTest, CandidatesAtANodeAreFoundWithOrWithoutTheIndex) {
    // Beam 2 crosses the end of beam 1 at x = 5; beam 1's end has no column.
    CrossingBeam();
    PreparedMembers.Beams[1].EndNode = 7;
    PreparedMembers.Beams[2].StartNode = 7;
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

    // A curved crossing beam takes no part.
    Model.BeamTable[2].V16 = 300;
    float x1 = 0, y1 = -0.15f, x2 = 5, y2 = -0.15f;
    TrimBeamOutlineEnd(1, 2, 2910, x1, y1, x2, y2);
    EXPECT_EQ(x2, 5);
}

TEST_F(TrimTest, WithoutANodeTheRecordsCrossBeamsAreTheCandidates) {
    CrossingBeam();
    WorkBuffers.Beam[0].Set(BeamRecord::EndNode, 0);
    WorkBuffers.Beam[0].Set(BeamRecord::EndCrossBeam1, 2);
    WorkBuffers.Beam[0].Set(BeamRecord::EndCrossBeam2, 2);
    float x1 = 0, y1 = 0.15f, x2 = 5, y2 = 0.15f;
    TrimBeamOutlineEnd(1, 2, 2911, x1, y1, x2, y2);
    EXPECT_NEAR(x2, 5.2, 1e-5);
    EXPECT_NEAR(y2, 0.15, 1e-6);

    // A frame beam is not trimmed to a slab beam.
    Model.BeamCount = 1;
    x2 = 5;
    TrimBeamOutlineEnd(1, 2, 2911, x1, y1, x2, y2);
    EXPECT_EQ(x2, 5);
}

TEST_F(TrimTest, AxisEndsAlignedWithFaceCorners) {
    // The face corners at the start lie 0.1 behind the axis start point.
    const float xs[10] = {0.3f, 0.3f, 0.2f, 4.8f, 4.8f, 4.8f, 4.8f, 0.2f, 0, 0};
    const float ys[10] = {0, 0, -0.15f, -0.15f, 0, 0, 0.15f, 0.15f, 0, 0};
    BeamDerived& d = PreparedMembers.Beams[1];
    const auto setOutline = [&] {
        for (int i = 0; i < 10; ++i) {
            d.OutlineX[i] = xs[i];
            d.OutlineY[i] = ys[i];
        }
    };
    setOutline();

    // A frame beam moves only onto a foot inside the saved column outline.
    AlignBeamOutlineEnds(1, 2910, 2911);
    EXPECT_FLOAT_EQ(d.OutlineX[1], 0.3f);
    Model.ColumnTable[1].SizeX = Model.ColumnTable[1].SizeY = 60;
    float x1 = 0, y1 = -0.15f, x2 = 5, y2 = -0.15f;
    TrimBeamOutlineEnd(1, 1, 2910, x1, y1, x2, y2);  // loads the column's outline
    SaveTrimOutline(BeamTrim.SavedStartOutline);
    AlignBeamOutlineEnds(1, 2910, 2911);
    EXPECT_NEAR(d.OutlineX[1], 0.2, 1e-6);
    EXPECT_NEAR(d.OutlineY[1], 0, 1e-6);
    EXPECT_NEAR(d.OutlineX[0], 0.2, 1e-6);
    EXPECT_NEAR(d.OutlineY[0], 0, 1e-6);
    EXPECT_FLOAT_EQ(d.OutlineX[4], 4.8f);  // the end was level already
    EXPECT_FLOAT_EQ(d.OutlineX[5], 4.8f);

    // A slab beam moves without the test.
    setOutline();
    Model.BeamCount = 0;
    BeamTrim.SavedStartOutline = SavedOutline{};
    AlignBeamOutlineEnds(1, 2910, 2911);
    EXPECT_NEAR(d.OutlineX[1], 0.2, 1e-6);
}

}  // namespace
}  // namespace model::test
