// The column outline of the punching perimeter run out along the faces of a
// beam that frames into the column: a 40 cm square column at the crossing of
// axes x = 0 and y = 0, a 50 cm deep beam along the x axis, every outline
// point carrying a 25 cm slab. Each outline below is worked out by hand from
// the beam's side lines.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/punching/beam_cut.h"
#include "virmon/punching/perimeter_tables.h"

namespace {

using BR = model::BeamRecord;
using VR = model::VerticalMemberRecord;
using model::Model;

struct Point {
    double x, y, depth;
    std::int32_t cut;
};
using Outline = std::vector<Point>;

constexpr std::int16_t kColumnJoint = 7;

class BeamCut : public testing::Test {
protected:
    testing_support::TempFolder dir;

    void SetUp() override {
        model::ResetProjectModel();
        // Axes x = 0 (1001), x = 8 (1002), x = -8 (1003) and y = 0 (2001).
        common::Axes.XAxisTable[2].Coefficient2 = 8;
        common::Axes.XAxisTable[3].Coefficient2 = -8;
        Model.NodeCount = 1;
        Model.NodeTable[1].Kind = 1;
        Model.NodeTable[1].XAxisId = 1001;
        Model.NodeTable[1].YAxisId = 2001;
        Model.BeamCount = 1;
        Model.BeamTotal = 1;
        rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
        model::WorkBuffers.Vertical[0] = VR{};
        model::WorkBuffers.Vertical[0].Set(VR::TopJoint, kColumnJoint);
        Square();
    }
    void TearDown() override { rt::Close(model::BeamFileNo); }

    static void Square() {
        virmon::Perimeter = virmon::PunchingPerimeterState{};
        const double square[][2] = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}, {-20, -20}};
        virmon::Perimeter.Count = 5;
        for (int k = 0; k < 5; ++k) {
            virmon::Perimeter.X[static_cast<std::size_t>(k + 1)] = square[k][0];
            virmon::Perimeter.Y[static_cast<std::size_t>(k + 1)] = square[k][1];
            virmon::Perimeter.Depth[static_cast<std::size_t>(k + 1)] = 25;
        }
    }

    // A beam on axis y = 0 between two x axes, `depth` cm deep; its side A
    // (in m) from (x1, a) to (x2, a), side B from (x1, b) to (x2, b). It
    // starts at the column when `startsHere`.
    void Beam(std::int16_t startAxis, std::int16_t endAxis, double x1, double x2, double a, double b, bool startsHere,
              std::int16_t depth = 50, std::uint8_t wallPanel = 0) {
        model::BeamEntry& e = Model.BeamTable[1];
        e.Number = 1, e.Width = 30, e.Depth = depth;
        e.LineAxis = 2001, e.StartAxis = startAxis, e.EndAxis = endAxis;
        e.V15 = wallPanel;
        BR r;
        r.Set(BR::StartNode, static_cast<std::int16_t>(startsHere ? kColumnJoint : kColumnJoint + 1));
        r.Set(BR::OutlineStoredX1, static_cast<float>(x1)), r.Set(BR::OutlineStoredY1, static_cast<float>(a));
        r.Set(BR::OutlineStoredX2, static_cast<float>(x1)), r.Set(BR::OutlineStoredY2, static_cast<float>(b));
        r.Set(BR::OutlineStoredX3, static_cast<float>(x2)), r.Set(BR::OutlineStoredY3, static_cast<float>(a));
        r.Set(BR::OutlineStoredX4, static_cast<float>(x2)), r.Set(BR::OutlineStoredY4, static_cast<float>(b));
        rt::Put(model::BeamFileNo, 1, r);
    }
    static Outline Now() {
        Outline o;
        for (std::int32_t k = 1; k <= virmon::Perimeter.Count; ++k) {
            const auto i = static_cast<std::size_t>(k);
            o.push_back({virmon::Perimeter.X[i], virmon::Perimeter.Y[i], virmon::Perimeter.Depth[i],
                         virmon::Perimeter.CutFlag[i]});
        }
        return o;
    }
    static void Expect(const Outline& want, const std::string& what) {
        const Outline got = Now();
        ASSERT_EQ(got.size(), want.size()) << what;
        for (std::size_t k = 0; k < want.size(); ++k) {
            EXPECT_NEAR(got[k].x, want[k].x, 0.01) << what << ", point " << k + 1;
            EXPECT_NEAR(got[k].y, want[k].y, 0.01) << what << ", point " << k + 1;
            EXPECT_EQ(got[k].depth, want[k].depth) << what << ", point " << k + 1;
            EXPECT_EQ(got[k].cut, want[k].cut) << what << ", point " << k + 1;
        }
    }
};

// The stub: twice the beam's depth, but no more than half the length of the
// beam's middle line; a wall panel always takes half that length. Both side
// lines cross the column's right edge (20, -20)-(20, 20), at 15 cm from
// their near points (the left edge's line lies 25 cm away), so the notch
// goes into that edge: the side nearer the edge's start (20, -20) is side A,
// its crossing (20, -15) comes first, then the stub's far corners at the
// stub end's foot on each side line, then the crossing (20, 15).
TEST_F(BeamCut, StubOfTwiceTheDepthOrHalfTheBeam) {
    const struct {
        const char* what;
        double far;            // m: the side lines end there
        std::uint8_t panel;
        double stubEnd;        // cm: 5 cm near point + stub
    } cases[] = {
        {"8 m beam, 50 cm deep: 2 x 50 = 100 cm", 8.05, 0, 5 + 100},
        {"1.6 m beam: 160 / 2 = 80 cm < 100", 1.65, 0, 5 + 80},
        {"8 m wall panel: 800 / 2 = 400 cm", 8.05, 1, 5 + 400},
    };
    for (const auto& c : cases) {
        Square();
        Beam(1001, 1002, 0.05, c.far, 0.15, -0.15, true, 50, c.panel);
        virmon::CutPerimeterAtBeam(1, 1);
        Expect({{-20, -20, 25, 0},
                {20, -20, 25, 0},
                {20, -15, 25, 0},
                {c.stubEnd, -15, 0, 1},
                {c.stubEnd, 15, 0, 1},
                {20, 15, 25, 0},
                {20, 20, 25, 0},
                {-20, 20, 25, 0},
                {-20, -20, 25, 0}},
               c.what);
    }
}

// A beam whose record starts at the far column: its near points are the
// record's end points, and the notch goes into the left edge (-20, 20)-(-20,
// -20), side A (y = 15) being nearer that edge's start.
TEST_F(BeamCut, BeamEndingAtTheColumnTakesItsEndPointsAsNearPoints) {
    Beam(1003, 1001, -8.05, -0.05, 0.15, -0.15, false);
    virmon::CutPerimeterAtBeam(1, 1);
    Expect({{-20, -20, 25, 0},
            {20, -20, 25, 0},
            {20, 20, 25, 0},
            {-20, 20, 25, 0},
            {-20, 15, 25, 0},
            {-105, 15, 0, 1},
            {-105, -15, 0, 1},
            {-20, -15, 25, 0},
            {-20, -20, 25, 0}},
           "beam from x = -8 to the column");
}

// A beam wider than the column on one side: side B (y = -30) meets no edge.
// Its line meets the right edge's line at (20, -30), off the edge, which
// becomes its near point. The middle line keeps the side lines' own near
// points: from (5, -7.5), so the stub ends at x = 105.
TEST_F(BeamCut, SideMissingTheOutlineStartsWhereItsLineMeetsTheOtherSidesEdge) {
    Beam(1001, 1002, 0.05, 8.05, 0.15, -0.30, true);
    virmon::CutPerimeterAtBeam(1, 1);
    Expect({{-20, -20, 25, 0},
            {20, -20, 25, 0},
            {20, -30, 25, 0},
            {105, -30, 0, 1},
            {105, 15, 0, 1},
            {20, 15, 25, 0},
            {20, 20, 25, 0},
            {-20, 20, 25, 0},
            {-20, -20, 25, 0}},
           "beam sides at 15 and -30 cm");
}

// A beam as wide as the column: its faces meet the outline at the corners,
// which count as crossings; each crossing lies on a corner point, and of two
// points 2 cm or less apart the first goes: the corner (20, -20) gives way
// to the crossing that follows it, the crossing (20, 20) to the corner.
TEST_F(BeamCut, FacesThroughTheCornersLeaveOnePointAtEach) {
    Beam(1001, 1002, 0.05, 8.05, 0.20, -0.20, true);
    virmon::CutPerimeterAtBeam(1, 1);
    Expect({{-20, -20, 25, 0},
            {20, -20, 25, 0},
            {105, -20, 0, 1},
            {105, 20, 0, 1},
            {20, 20, 25, 0},
            {-20, 20, 25, 0},
            {-20, -20, 25, 0}},
           "beam as wide as the column");
}

// Nothing to cut: a beam whose faces pass beside the column, and beam 0.
TEST_F(BeamCut, NoCrossingLeavesTheOutline) {
    const Outline square = Now();
    Beam(1001, 1002, 0.05, 8.05, 1.15, 0.85, true);
    virmon::CutPerimeterAtBeam(1, 1);
    Expect(square, "beam 1 m beside the column");
    Beam(1001, 1002, 0.05, 8.05, 0.15, -0.15, true);
    virmon::CutPerimeterAtBeam(1, 0);
    Expect(square, "beam 0");
}

// A curved beam along y = 0 from x = 0 to x = 8 m, its middle 0.4 m off
// the chord: the far side points lie one chord length (800 cm) from the
// near ones on the lines towards the arc's middle point, whose slope is
// 0.4 / 4 = 0.1 (cos = 1/sqrt(1.01) = 0.995037, sin = 0.0995037), to +y for
// a positive rise and to -y for a negative one (the beam's axis is of the
// second family: the rise keeps its sign). Both side lines then cross the
// right edge x = 20 at y = +-15 + 15 x (+-0.1); the side from (5, -15) is
// side A, nearer the edge's start. The stub end lies 100 cm along the
// middle line from (5, 0): (104.5037, +-9.9504); its foot on side A, and
// that foot's foot on side B, are the stub's far corners: for the rise
// +0.4, t = 99.5037 x 0.995037 + 24.9504 x 0.0995037 = 101.4926 along side
// A gives (105.989, -4.901), then t = 98.5075 along side B (103.019,
// 24.802); the rise -0.4 mirrors them. A chord pointing along +x with the
// arc to its right turns the end tangent below the chord: the far points
// lie below the near ones, not behind the column.
TEST_F(BeamCut, ACurvedBeamRunsItsFacesTowardsTheMiddleOfItsArc) {
    const struct {
        std::int16_t rise;  // mm
        Outline want;
        double farAy, farBy;  // m: the far side points in the record buffer
    } cases[] = {
        {400,
         {{-20, -20, 25, 0},
          {20, -20, 25, 0},
          {20, -13.5, 25, 0},
          {105.989, -4.901, 0, 1},
          {103.019, 24.802, 0, 1},
          {20, 16.5, 25, 0},
          {20, 20, 25, 0},
          {-20, 20, 25, 0},
          {-20, -20, 25, 0}},
         0.15 + 0.796030,
         -0.15 + 0.796030},
        {-400,
         {{-20, -20, 25, 0},
          {20, -20, 25, 0},
          {20, -16.5, 25, 0},
          {103.019, -24.802, 0, 1},
          {105.989, 4.901, 0, 1},
          {20, 13.5, 25, 0},
          {20, 20, 25, 0},
          {-20, 20, 25, 0},
          {-20, -20, 25, 0}},
         0.15 - 0.796030,
         -0.15 - 0.796030},
    };
    for (const auto& c : cases) {
        Square();
        Beam(1001, 1002, 0.05, 8.05, 0.15, -0.15, true);
        Model.BeamTable[1].V16 = c.rise;
        virmon::CutPerimeterAtBeam(1, 1);
        const std::string what = "rise " + std::to_string(c.rise) + " mm";
        Expect(c.want, what);
        const BR& r = model::WorkBuffers.Beam[1];
        EXPECT_NEAR(r.Get(BR::OutlineStoredX3), 0.05 + 7.960298, 1e-5) << what;
        EXPECT_NEAR(r.Get(BR::OutlineStoredY3), c.farAy, 1e-5) << what;
        EXPECT_NEAR(r.Get(BR::OutlineStoredX4), 0.05 + 7.960298, 1e-5) << what;
        EXPECT_NEAR(r.Get(BR::OutlineStoredY4), c.farBy, 1e-5) << what;
    }
}

}  // namespace
