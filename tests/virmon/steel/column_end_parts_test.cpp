// The steel parts at a steel column's foot and head: end-plane plates and
// base plates with their grout bed and anchor rods, plates in the column
// frame, shaped plates, the marked column's shades, and the parts of other
// columns or of the other end passed over.

#include "tests/virmon/steel/steel_fixture.h"

#include "virmon/steel/column_end_parts.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/steel_column_body.h"

namespace {

using namespace virmon;
using model::Model;
using common::Vec3;

class ColumnEndParts : public SteelPartsTest {
protected:
    void SetUp() override {
        SteelPartsTest::SetUp();
        // Column row 1 at node 1 (plan angle 0), from (0, 0, 0) to (0, 0, 3).
        Model.ColumnTable[1].Number = 101;
        Model.ColumnTable[1].V28 = -1;  // foot plane normal (0, 0, -1)
        Model.ColumnTable[1].V31 = 1;   // head plane normal (0, 0, 1)
        Model.ColumnTable[1].V18 = Model.ColumnTable[1].V19 = 1;
        SteelMemberFrame = SteelMemberFrameState{};
        SteelMemberFrame.Top = Vec3{0, 0, 3};
        SteelMemberFrame.Bottom = Vec3{0, 0, 0};
        SteelMemberFrame.Axis = Vec3{0, 0, -1};
        SteelConnectionProfile = common::SteelProfileRecord{};
        SteelConnectionProfile.ProfileDepth = 300;
    }
    static model::SteelMemberEntry& Part(const std::string& name, int mode, int end = 1, int owner = 30001) {
        model::SteelMemberEntry& e = Model.SteelMemberTable[++Model.SteelMemberCount];
        e.Name = name;
        e.V1 = static_cast<std::int16_t>(owner);
        e.V3 = static_cast<std::int16_t>(end);
        e.V5 = static_cast<std::uint8_t>(mode);
        e.V6 = 400;  // length
        e.V8 = 20;   // thickness
        e.V14 = 1, e.V15 = 1, e.V19 = 1;  // axes (0, 0, 1), (1, 0, 0), (0, 1, 0)
        return e;
    }
    static Blocks Draw(int end = 1) {
        SteelPartIndex = SteelPartIndexState{};
        ScopedGlRecorder rec;
        std::int32_t counter = 9;
        DrawColumnEndSteelParts(1, end, counter);
        EXPECT_EQ(counter, 9);
        return rec.Recorder.Blocks();
    }
};

TEST_F(ColumnEndParts, TheColumnFrameStandsOnTheColumnAxisAndItsPlanAngle) {
    Model.NodeTable[1].Angle = 30;
    const ColumnFrameState f = ColumnFrameOf(1);
    EXPECT_NEAR(f.C.z, 1, 1e-6);
    // D: the x axis turned by 30 + 90 degrees about the axis.
    EXPECT_NEAR(f.D.x, std::cos(120 / 57.2957795130823), 1e-6);
    EXPECT_NEAR(f.D.y, std::sin(120 / 57.2957795130823), 1e-6);
    EXPECT_NEAR(f.E.x, -f.D.y, 1e-6);
    EXPECT_NEAR(f.FootNormal.z, -1, 1e-6);
    // A foot normal that is not of unit length is taken as level.
    Model.ColumnTable[1].V28 = -0.5f;
    EXPECT_NEAR(ColumnFrameOf(1).FootNormal.z, -1, 1e-6);
    // The head's likewise, pointing up out of the column.
    for (const float z : {0.0f, 0.5f}) {
        Model.ColumnTable[1].V31 = z;
        EXPECT_NEAR(ColumnFrameOf(1).HeadNormal.z, 1, 1e-6) << z;
    }
}

TEST_F(ColumnEndParts, AHeadPlateWithoutAHeadNormalLiesInTheHeadsLevelPlane) {
    Part("2#300x20", 1, 2);
    const Blocks level = Draw(2);
    ASSERT_GE(level.size(), 2u);
    for (const auto& v : level[0].Vertices) EXPECT_NEAR(v[1], 3, 1e-6);
    Model.ColumnTable[1].V31 = 0;
    const Blocks unset = Draw(2);
    ASSERT_EQ(unset.size(), level.size());
    for (std::size_t i = 0; i < level.size(); ++i) EXPECT_EQ(unset[i].Vertices, level[i].Vertices) << i;
}

TEST_F(ColumnEndParts, AnEndPlanePlateAtTheFootRisesItsThicknessFromTheFootPlane) {
    Part("2#300x20", 1);
    const Blocks b = Draw();
    ASSERT_GE(b.size(), 4u);
    for (const auto& v : b[0].Vertices) EXPECT_NEAR(v[1], 0, 1e-6);
    for (const auto& v : b[1].Vertices) EXPECT_NEAR(v[1], 0.020, 1e-6);
    // 0.3 wide whatever the count and the order of the sizes, 0.4 long.
    const double dx = Max(b[0].Vertices)[0] - Min(b[0].Vertices)[0], dy = Max(b[0].Vertices)[2] - Min(b[0].Vertices)[2];
    EXPECT_NEAR(std::min(dx, dy), 0.3, 1e-6);
    EXPECT_NEAR(std::max(dx, dy), 0.4, 1e-6);
    Model.SteelMemberTable[1].Name = "5#20x300";
    const Blocks again = Draw();
    EXPECT_NEAR(Max(again[0].Vertices)[2] - Min(again[0].Vertices)[2], dy, 1e-6);
}

TEST_F(ColumnEndParts, AnEndPlanePlateLiesInTheCutPlaneWhateverThePlanAngle) {
    Model.NodeTable[1].Angle = 30;
    const double nx = 0.3, nz = -std::sqrt(1 - 0.09);  // a cut leaning in x
    Model.ColumnTable[1].V26 = static_cast<float>(nx);
    Model.ColumnTable[1].V28 = static_cast<float>(nz);
    Part("1#300x20", 1);
    const Blocks b = Draw();
    ASSERT_GE(b.size(), 2u);
    // GL vertices are (x, level, y): every corner of face A in the plane
    // through the foot point with that normal, face B 0.02 inside it.
    for (const auto& v : b[0].Vertices) EXPECT_NEAR(v[0] * nx + v[1] * nz, 0, 1e-5);
    for (const auto& v : b[1].Vertices) EXPECT_NEAR(v[0] * nx + v[1] * nz, -0.020, 1e-5);
}

TEST_F(ColumnEndParts, ABasePlateHangsBelowTheFootOnAWiderGroutBedWithItsAnchorRods) {
    Part("1#400x20", 2);
    for (const float x : {-150.0f, 150.0f}) {
        model::SteelItemEntry& rod = Model.SteelItemTable[++Model.SteelItemCount];
        rod.V1 = 100001;
        rod.V2 = 24;
        rod.V7 = 400;  // clamped length
        rod.V8 = 500;  // shank
        rod.V9 = 1;    // an anchor rod
        rod.V10 = x;
    }
    const Blocks b = Draw();
    ASSERT_GE(b.size(), 4u);
    for (const auto& v : b[0].Vertices) EXPECT_NEAR(v[1], 0, 1e-6);
    for (const auto& v : b[1].Vertices) EXPECT_NEAR(v[1], -0.020, 1e-6);
    // The grout bed: grey quads from the plate's underside to 0.03 below it,
    // 0.03 wider on every side.
    const RecordingGlCalls::Block* bed = nullptr;
    for (const auto& k : b)
        if (k.Mode == glc::Quads && k.Colours[0][0] == k.Colours[0][1] && k.Colours[0][1] == k.Colours[0][2]) bed = &k;
    ASSERT_NE(bed, nullptr);
    ASSERT_EQ(bed->Vertices.size(), 16u);
    EXPECT_NEAR(Min(bed->Vertices)[1], -0.050, 1e-6);
    EXPECT_NEAR(Max(bed->Vertices)[1], -0.020, 1e-6);
    EXPECT_NEAR(Max(bed->Vertices)[0] - Min(bed->Vertices)[0], 0.46, 1e-6);
    // The rods start 0.001 above the foot point (their heads 0.001 further)
    // at their plan offsets and run down.
    const auto heads = BoltHeads(b);
    ASSERT_EQ(heads.size(), 2u);
    for (const auto& h : heads) EXPECT_NEAR(h[1], 0.002, 1e-6);
    EXPECT_NEAR(std::abs(heads[0][0]) + std::abs(heads[0][2]), 0.15, 1e-6);
}

TEST_F(ColumnEndParts, AShapedPlateCornerLiesAlongTheFirstAxisAndAcross) {
    model::SteelGroupEntry& s = Model.SteelGroupTable[++Model.SteelGroupCount];
    s.PartCount = 4;
    s.V3 = 10;
    const int x[4] = {100, 0, 0, 100}, y[4] = {50, 50, 0, 0};
    for (int i = 1; i <= 4; ++i) s.Parts[i].A = static_cast<std::int16_t>(x[i - 1]), s.Parts[i].B = static_cast<std::int16_t>(y[i - 1]);
    model::SteelMemberEntry& p = Part("GUSSET", 0);
    p.V7 = 1;
    p.V14 = p.V15 = p.V19 = 0;
    p.V12 = p.V16 = p.V20 = 1;  // axes (1, 0, 0), (0, 1, 0), (0, 0, 1)
    const Blocks b = Draw();
    ASSERT_GE(b.size(), 4u);
    EXPECT_EQ(b[0].Mode, glc::Quads);
    // In the column frame (C up, D = y, E = -x) the stored axes (1, 0, 0)
    // and (0, 1, 0) give n = D = (0, 1, 0) and u = C = (0, 0, 1): corner
    // (100, 50) lies 0.1 along u and -0.05 along unit(n x u) = (1, 0, 0),
    // midway between the faces.
    const auto& a = b[0].Vertices[0];
    const auto& c = b[1].Vertices[0];
    EXPECT_NEAR((a[0] + c[0]) / 2, -0.05, 1e-6);
    EXPECT_NEAR((a[1] + c[1]) / 2, 0.1, 1e-6);
    EXPECT_NEAR((a[2] + c[2]) / 2, 0, 1e-6);
    EXPECT_NEAR(std::abs(a[2] - c[2]), 0.010, 1e-6);
    // Fewer than 4 corners: left out.
    s.PartCount = 3;
    EXPECT_TRUE(Draw().empty());
}

TEST_F(ColumnEndParts, AMarkedColumnDrawsItsPartsBrighterAndOtherOwnersAreSkipped) {
    Part("1#300x20", 1, 1, 30002);  // another column's
    Part("1#300x20", 1, 2);         // the head's
    Part("1#300x20", 1);            // the foot's
    for (const bool marked : {false, true}) {
        SteelMemberFrame.Marked = marked;
        const Blocks b = Draw();
        ASSERT_EQ(b.size(), 4u);
        const double base = marked ? 0.8 : 0.6;
        EXPECT_EQ(b[3].Mode, glc::Lines);
        EXPECT_NEAR(b[3].Colours[0][0], 0.9 * base, 1e-6);
        EXPECT_NEAR(b[3].Colours[0][1], 0.6 * base, 1e-6);
        EXPECT_GE(b[0].Colours[0][0], 0.9 * base - 1e-6);
    }
    // The head's plate sinks its thickness into the column from the head.
    const Blocks head = Draw(2);
    ASSERT_EQ(head.size(), 4u);
    for (const auto& v : head[0].Vertices) EXPECT_NEAR(v[1], 3.0, 1e-6);
    for (const auto& v : head[1].Vertices) EXPECT_NEAR(v[1], 2.98, 1e-6);
}

TEST_F(ColumnEndParts, AColumnsOwnBoltsLeaveOutTheEndBoltsOfTheBeamOfTheSameRow) {
    Part("UPN 100", 0);  // a profile piece at the foot
    // Three bolts owned by row 1: one of no member end, and two of end 1
    // and end 2, which beam row 1 claims where its end has steel parts.
    for (const int end : {0, 1, 2}) {
        model::SteelItemEntry& b = Model.SteelItemTable[++Model.SteelItemCount];
        b.V1 = 1, b.V2 = 12, b.V5 = static_cast<std::uint8_t>(end), b.V7 = 20, b.V8 = 40;
    }
    struct Case {
        int beamEnd1, beamEnd2;
        std::size_t bolts;
    };
    for (const Case c : {Case{0, 0, 3}, Case{5, 0, 2}, Case{5, 5, 1}, Case{0, 5, 2}}) {
        Model.BeamTable[1].V27 = c.beamEnd1;
        Model.BeamTable[1].V28 = c.beamEnd2;
        EXPECT_EQ(BoltHeads(Draw()).size(), c.bolts) << c.beamEnd1 << " " << c.beamEnd2;
    }
}

TEST_F(ColumnEndParts, AColumnsOwnBoltLiesAlongTheLateralAxisAndMovesInPlanAlongThePlacementAxis) {
    Part("UPN 100", 0);  // a profile piece at the foot
    model::SteelItemEntry& b = Model.SteelItemTable[++Model.SteelItemCount];
    b.V1 = 1, b.V2 = 12, b.V7 = 20, b.V8 = 40;  // the column's own bolt, kind 0
    // Plan angle 0: D = (1, 0, 0) turned 90 degrees about C = (0, 0, 1),
    // that is (0, 1, 0); l = unit(D x C) = (1, 0, 0). The head lies at
    // P + (axial / 1000 + 0.001) l, moved in plan by -offsetAlong2 / 1000
    // along D. Heads as sent, (x, z, y).
    const auto head = [&](std::int32_t axial, float along2) {
        b.V12 = axial, b.V10 = along2;
        const auto h = BoltHeads(Draw());
        EXPECT_EQ(h.size(), 1u);
        return h.empty() ? std::array<double, 3>{0, 0, 0} : h[0];
    };
    const auto base = head(0, 0), deeper = head(20, 0), moved = head(0, 50);
    // 20 mm further along l: x + 0.02.
    EXPECT_NEAR(deeper[0] - base[0], 0.02, 1e-6);
    EXPECT_NEAR(deeper[2] - base[2], 0, 1e-6);
    // 50 mm of offsetAlong2: y - 0.05, x unchanged.
    EXPECT_NEAR(moved[2] - base[2], -0.05, 1e-6);
    EXPECT_NEAR(moved[0] - base[0], 0, 1e-6);
    EXPECT_NEAR(moved[1] - base[1], 0, 1e-6);
}

// A profile piece at the foot stands on the placement frame of the column
// end, and so do its own bolts and the column's.
TEST_F(ColumnEndParts, AProfilePieceAndItsBoltsStandOnThePlacementFrameOfTheEnd) {
    // Foot: P = (0,0,0), N = (0,0,-1), C = (0,0,1); plan angle 0 gives
    // D = (0,1,0). d = D, l = unit(D x C) = (1,0,0), q = unit(l x d) =
    // (0,0,1), r = plan of l.
    model::SteelMemberEntry& piece = Part("UPN 100", 0);
    piece.V10 = 0.05f, piece.V11 = 0.1f, piece.V9 = 0.02f;  // offsets 1, 3, 2
    // Bolt 1, the piece's: axial 30, along 2 30, along 3 10 mm, depth shift
    // -300/2000 = -0.15.
    model::SteelItemEntry& own = Model.SteelItemTable[++Model.SteelItemCount];
    own.V1 = 100001, own.V2 = 12, own.V6 = 1, own.V7 = 20, own.V8 = 40;
    own.V12 = 30, own.V10 = 30, own.V11 = 10;
    // Bolt 2, the column's (kind 0): axial 20, along 2 50, along 3 10 mm,
    // no depth shift.
    model::SteelItemEntry& column = Model.SteelItemTable[++Model.SteelItemCount];
    column.V1 = 1, column.V2 = 12, column.V4 = 1, column.V7 = 20, column.V8 = 40;
    column.V12 = 20, column.V10 = 50, column.V11 = 10;
    const Blocks b = Draw();

    // O = P + 0.05 d + 0.1 q + 0.02 l = (0.02, 0.05, 0.1). The channel
    // (x 0..5 cm, y -5..5 cm) goes to O + x axis2 + y unit(axis1 x axis2)
    // with axis1 (0,0,1), axis2 (1,0,0): x 0.02..0.07, y 0..0.1, at z 0.1;
    // face B 0.4 lower along axis1, at z -0.3. As sent (x, z, y).
    std::vector<std::array<double, 3>> steel;
    for (const auto& k : b)
        if (k.Mode != glc::Lines && std::abs(GreenRatio(k) - 0.6 / 0.9) < 1e-5 && std::abs(BlueRatio(k) - 0.4 / 0.9) < 1e-5)
            steel.insert(steel.end(), k.Vertices.begin(), k.Vertices.end());
    ASSERT_FALSE(steel.empty());
    const std::array<double, 3> lo = Min(steel), hi = Max(steel), wantLo{0.02, -0.3, 0.0}, wantHi{0.07, 0.1, 0.1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(lo[i], wantLo[i], 1e-6) << i;
        EXPECT_NEAR(hi[i], wantHi[i], 1e-6) << i;
    }

    const auto heads = BoltHeads(b);
    ASSERT_EQ(heads.size(), 2u);
    // The piece's: Q = P - 0.031 N = (0, 0, 0.031), 0.03 along r and
    // 0.01 - 0.15 up: (0.03, 0, -0.109); T = Q + l N lies below, so the
    // head is 1 mm above: (0.03, 0, -0.108).
    const std::array<double, 3> ownHead{0.03, -0.108, 0.0};
    // The column's: Q = P + 0.021 l = (0.021, 0, 0), -0.05 along d and
    // 0.01 up: (0.021, -0.05, 0.01); T = Q - l l, head 1 mm out along l.
    const std::array<double, 3> columnHead{0.022, 0.01, -0.05};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(heads[0][i], ownHead[i], 1e-5) << i;
        EXPECT_NEAR(heads[1][i], columnHead[i], 1e-5) << i;
    }
}

}  // namespace
