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

TEST_F(TrimTest, AReferenceCornerBehindTheLineWidensTheReach) {
    // Face line y = -0.15 from x = 0.5 (near) to 5 (far): len = 4.5, hw = 0.15.
    // The start column's face x = 0.2 lies dA = 4.8 from the far end, beyond
    // hw + len = 4.65. With outline point 0 at x = 0.1 its foot (0.1, -0.15)
    // lies 0.4 before the line's start (distance -0.4): hw becomes the 0.4
    // from the near end to the foot, hw + len = 4.9 > 4.8 (dB = 0.3), and
    // the line reaches the face. With point 0 at x = 0.5 the foot is the
    // line's start (+0): no widening, the line stays.
    struct Case {
        float cornerX, expected;
    };
    for (const Case c : {Case{0.1f, 0.2f}, Case{0.5f, 0.5f}}) {
        SCOPED_TRACE(c.cornerX);
        BeamTrim = BeamTrimState{};
        PreparedMembers.Beams[1].OutlineX[0] = c.cornerX;
        PreparedMembers.Beams[1].OutlineY[0] = 0;
        float x1 = 0.5f, y1 = -0.15f, x2 = 5, y2 = -0.15f;
        TrimBeamOutlineEnd(1, 1, 2910, x1, y1, x2, y2);
        EXPECT_NEAR(x1, c.expected, 1e-5);
        EXPECT_NEAR(y1, -0.15, 1e-6);
        EXPECT_EQ(x2, 5);
    }
}

TEST_F(TrimTest, ACrossingBeamEndingShortOfTheLineIsPassedOver) {
    // Beam 2 along x = 5 from y = ys to y = 4; the axis line y = 0 of beam 1
    // crosses its centre line at Pc = (5, 0). Pc lies off the span when
    // |Ps Pe| + 0.1 < |Pc Ps| + |Pc Pe|, i.e. (4 - ys) + 0.1 < ys + 4, ys > 0.05.
    // ys = 0.04: 4.06 >= 4.04, on the span: the end goes to the far face
    // x = 5.2 (I = 5.2 <= 0.4 + 0.15 + 5). ys = 0.2: 3.9 < 4.2, passed over.
    CrossingBeam();
    WorkBuffers.Beam[0].Set(BeamRecord::EndNode, 0);
    WorkBuffers.Beam[0].Set(BeamRecord::EndCrossBeam1, 2);
    struct Case {
        float startY, expected;
    };
    for (const Case c : {Case{0.04f, 5.2f}, Case{0.2f, 5.0f}}) {
        SCOPED_TRACE(c.startY);
        YAxis(2, c.startY);
        float x1 = 0, y1 = 0, x2 = 5, y2 = 0;
        TrimBeamOutlineEnd(1, 20, 2001, x1, y1, x2, y2);
        EXPECT_NEAR(x2, c.expected, 1e-5);
        EXPECT_EQ(x1, 0);
    }
}

TEST_F(TrimTest, TheCrossingBeamsCentreLineIsTheEndWhenItsFaceIsPastTheColumnFace) {
    // Face line y = -0.15 from x = 0 (far) to 5 (near): len = 5, hw = 0.15.
    // The end column 3 (40 x 40 on x = 5.3) stands past the line's end: its
    // face x = 5.1 is dA = 5.1 < hw + len = 5.15 from the far end (dB = 0.1),
    // so the end goes there and the limit is 5.1; its face x = 5.5 is out of
    // reach. Beam 2, 20 cm wide on x = 5.05 (f1 = f2 = 0.1), crosses between:
    // its centre line Pc = (5.05, -0.15), dA = 5.05 <= 5.1 and >= dB = 0.05;
    // 0.1 + 0.15 + 5 = 5.25 >= 5.05 >= len: best = 5.05, the end goes to Pc.
    // Its farther face F2 = (5.15, -0.15) has I = 5.15 > the limit 5.1, so
    // the centre line stays the end. Without the column the face wins:
    // I = 5.15 <= 0.2 + 0.15 + 5 and >= best 5.05.
    XAxis(3, 5.3f);
    XAxis(4, 5.05f);
    YAxis(2, -4);
    YAxis(3, 4);
    Node(3, 1003, 2001);
    StoreyOneColumn(3, 3, 40, 40);
    PlanBeam(2, 102, 1004, 2002, 2003, 20);
    WorkBuffers.Beam[0].Set(BeamRecord::EndNode, 0);
    WorkBuffers.Beam[0].Set(BeamRecord::EndCrossBeam1, 2);
    struct Case {
        int column;
        float expected;
    };
    for (const Case c : {Case{3, 5.05f}, Case{0, 5.15f}}) {
        SCOPED_TRACE(c.column);
        WorkBuffers.Beam[0].Set(BeamRecord::EndColumn, c.column);
        float x1 = 0, y1 = -0.15f, x2 = 5, y2 = -0.15f;
        TrimBeamOutlineEnd(1, 2, 2910, x1, y1, x2, y2);
        EXPECT_NEAR(x2, c.expected, 1e-5);
        EXPECT_NEAR(y2, -0.15, 1e-6);
        EXPECT_EQ(x1, 0);
    }
}

TEST_F(TrimTest, AColumnFaceAsFarFromBothEndsDoesNotCount) {
    // The end column of 50 x 50 on x = 5 has faces x = 4.75 and 5.25. Face
    // line y = -0.15 from x1 (far) to x2 = 5 (near), hw = 0.15 (outline point
    // 3 lies on the line). x1 = 4.5: len = 0.5, the face 4.75 has dA = dB =
    // 0.25 and does not count; the face 5.25 has dA = 0.75 > hw + len = 0.65.
    // The line stays. x1 = 4.4375: dA = 0.3125 > dB = 0.25 and < 0.7125: the
    // end goes to 4.75.
    Model.ColumnTable[2].SizeX = Model.ColumnTable[2].SizeY = 50;
    PreparedMembers.Beams[1].OutlineX[3] = 4.8f;
    PreparedMembers.Beams[1].OutlineY[3] = -0.15f;
    struct Case {
        float far, expected;
    };
    for (const Case c : {Case{4.5f, 5.0f}, Case{4.4375f, 4.75f}}) {
        SCOPED_TRACE(c.far);
        float x1 = c.far, y1 = -0.15f, x2 = 5, y2 = -0.15f;
        TrimBeamOutlineEnd(1, 2, 2910, x1, y1, x2, y2);
        EXPECT_EQ(x2, c.expected);
        EXPECT_EQ(x1, c.far);
    }
}

TEST_F(TrimTest, OfTwoFacesAsFarFromTheFarEndTheSecondIsTaken) {
    // Beam 2, 50 cm wide along x = 5: faces F1 x = 4.75 (at -f1) and F2 x =
    // 5.25 (at +f2). A line of length 0 at (5, 0), the crossing of beam 2's
    // centre line: Pc has dA = dB = 0 = len and moves the end to (5, 0); both
    // faces lie 0.25 from the far end, so F2 is taken: I = 0.25, dB = 0.25,
    // 0.5 + 0.15 + 0 >= 0.25: the end goes to x = 5.25.
    CrossingBeam();
    Model.BeamTable[2].Width = 50;
    WorkBuffers.Beam[0].Set(BeamRecord::EndNode, 0);
    WorkBuffers.Beam[0].Set(BeamRecord::EndCrossBeam1, 2);
    PreparedMembers.Beams[1].OutlineX[3] = 5;
    float x1 = 5, y1 = 0, x2 = 5, y2 = 0;
    TrimBeamOutlineEnd(1, 20, 2001, x1, y1, x2, y2);
    EXPECT_EQ(x2, 5.25f);
    EXPECT_EQ(y2, 0);
    EXPECT_EQ(x1, 5);
}

TEST_F(TrimTest, EveryCandidateIsLookedAtAlsoTheSameBeamOfAnotherStorey) {
    // At node 7 the end of beam 1's axis line (y = 0, x = 0 .. 5, len = 5,
    // hw = 0.15) meets, in index order: beam 2 (40 cm on x = 5, faces 4.8
    // and 5.2), beam 3 (20 cm on x = 5.1, faces 5.0 and 5.2) and beam 4, the
    // same lines as beam 2 on the storey above.
    //   beam 2: Pc = 5, dA = 5 >= len, 0.2 + 0.15 + 5 >= 5: best 5; its face
    //     5.2: I = 5.2 <= 0.4 + 0.15 + 5: best 5.2, end 5.2;
    //   beam 3: Pc = 5.1 < best; face 5.2 = best, 0.2 + 0.15 + 5 >= 5.2: the
    //     end goes to beam 3's face (a tie goes to the later one);
    //   beam 4: its face 5.2 ties again and takes the end back.
    // The end is 5.2 and the axis copies 995 .. 997 are those of the last
    // beam looked at, beam 4: x = 5, 4.8 and 5.2.
    CrossingBeam();
    XAxis(3, 5.1f);
    PlanBeam(3, 103, 1003, 2002, 2003, 20);
    PlanBeam(4, 202, 1002, 2002, 2003, 40);
    PreparedMembers.Beams[1].EndNode = 7;
    for (const int b : {2, 3, 4}) PreparedMembers.Beams[b].StartNode = 7;
    WorkBuffers.Beam[0].Set(BeamRecord::EndNode, 7);
    float x1 = 0, y1 = 0, x2 = 5, y2 = 0;
    TrimBeamOutlineEnd(1, 20, 2001, x1, y1, x2, y2);
    EXPECT_EQ(BeamTrim.TrimCandidates[3], 4);
    EXPECT_NEAR(x2, 5.2, 1e-6);
    EXPECT_EQ(y2, 0);
    EXPECT_NEAR(common::Axes.XAxisTable[995].Coefficient2, 5, 1e-6);
    EXPECT_NEAR(common::Axes.XAxisTable[996].Coefficient2, 4.8, 1e-6);
    EXPECT_NEAR(common::Axes.XAxisTable[997].Coefficient2, 5.2, 1e-6);
}

TEST_F(TrimTest, AxisEndsAlignedWithOneCornerBeyondAndAtTheEnd) {
    // Beam 1 (q = 30 / 400 = 0.075): axis points 0, 1 at x = 0.3 and 4, 5 at
    // x = 4.8 on y = 0, the corners 2, 3 on y = -0.15 and 6, 7 on y = 0.15 at
    // the x of each case. A corner is beyond when its foot on P1-P4 lies more
    // than q before P1 (or past P4).
    //   start, one corner 0.1 beyond: t = 2 area(P1, P2, P7) = -0.015, |t| <=
    //     0.02, nothing moves; 0.2 beyond: t = -0.03, its axis point (1 for
    //     corner 2, 0 for corner 7) goes to the foot (0.1, 0);
    //   end, both corners 0.1 past P4 (s = -0.1): points 4, 5 go to (4.9, 0);
    //     one corner 0.2 past: t = 2 area(P4, P3, P6) = 0.03, point 4 (corner
    //     3) or 5 (corner 6) goes to (5, 0); 0.1 past: t = 0.015, nothing.
    // A frame beam moves only onto feet inside the saved end outline (the
    // end column of 60 x 60, x = 4.7 .. 5.3): 4.9 is, 5.4 is not.
    struct Case {
        bool slab;
        float c2, c7, c3, c6;  // corner x
        float p0, p1, p4, p5;  // axis point x after
    };
    const Case cases[] = {
        {true, 0.2f, 0.3f, 4.8f, 4.8f, 0.3f, 0.3f, 4.8f, 4.8f},
        {true, 0.1f, 0.3f, 4.8f, 4.8f, 0.3f, 0.1f, 4.8f, 4.8f},
        {true, 0.3f, 0.1f, 4.8f, 4.8f, 0.1f, 0.3f, 4.8f, 4.8f},
        {true, 0.3f, 0.3f, 4.9f, 4.9f, 0.3f, 0.3f, 4.9f, 4.9f},
        {true, 0.3f, 0.3f, 5.0f, 4.8f, 0.3f, 0.3f, 5.0f, 4.8f},
        {true, 0.3f, 0.3f, 4.8f, 5.0f, 0.3f, 0.3f, 4.8f, 5.0f},
        {true, 0.3f, 0.3f, 4.9f, 4.8f, 0.3f, 0.3f, 4.8f, 4.8f},
        {false, 0.3f, 0.3f, 4.9f, 4.9f, 0.3f, 0.3f, 4.9f, 4.9f},
        {false, 0.3f, 0.3f, 5.4f, 5.4f, 0.3f, 0.3f, 4.8f, 4.8f},
    };
    // The end column's outline, as the end calls leave it.
    Model.ColumnTable[2].SizeX = Model.ColumnTable[2].SizeY = 60;
    float x1 = 0, y1 = -0.15f, x2 = 5, y2 = -0.15f;
    TrimBeamOutlineEnd(1, 2, 2910, x1, y1, x2, y2);
    SaveTrimOutline(BeamTrim.SavedEndOutline);
    ASSERT_GT(BeamTrim.SavedEndOutline.Count, 3);
    BeamDerived& d = PreparedMembers.Beams[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slab << " " << c.c2 << " " << c.c7 << " " << c.c3 << " " << c.c6);
        Model.BeamCount = c.slab ? 0 : 1;
        const float xs[10] = {0.3f, 0.3f, c.c2, c.c3, 4.8f, 4.8f, c.c6, c.c7, 0, 0};
        const float ys[10] = {0, 0, -0.15f, -0.15f, 0, 0, 0.15f, 0.15f, 0, 0};
        for (int i = 0; i < 10; ++i) {
            d.OutlineX[i] = xs[i];
            d.OutlineY[i] = ys[i];
        }
        AlignBeamOutlineEnds(1, 2910, 2911);
        EXPECT_NEAR(d.OutlineX[0], c.p0, 1e-6);
        EXPECT_NEAR(d.OutlineX[1], c.p1, 1e-6);
        EXPECT_NEAR(d.OutlineX[4], c.p4, 1e-6);
        EXPECT_NEAR(d.OutlineX[5], c.p5, 1e-6);
        for (const int i : {0, 1, 4, 5}) EXPECT_NEAR(d.OutlineY[i], 0, 1e-6) << i;
    }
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
