// The steel parts at a steel beam's ends: which parts an end takes, the
// plates' sizes from their names ("2#300x12"), outline plates of 3, 4,
// 5 to 10 and 11 corners, the fixed shades of a rectangle's sides, the
// marked beam's shades, the bolts of the beam end by kind, profile pieces
// of an unknown profile, and the end faces of the beam by its end codes.

#include "tests/virmon/steel/steel_fixture.h"

#include "virmon/steel/beam_end_parts.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/steel_beam_solid.h"

namespace {

using namespace virmon;
using model::Model;
using common::Vec3;

class BeamEndParts : public SteelPartsTest {
protected:
    void SetUp() override {
        SteelPartsTest::SetUp();
        // Beam row 1 from (0, 0, 3) to (6, 0, 3), square ends, 300 deep.
        SteelBeamFrame = SteelBeamFrameState{};
        SteelBeamFrame.Start = Vec3{0, 0, 3};
        SteelBeamFrame.End = Vec3{6, 0, 3};
        SteelBeamFrame.StartOutward = SteelBeamFrame.StartNormal = Vec3{-1, 0, 0};
        SteelBeamFrame.EndOutward = SteelBeamFrame.EndNormal = Vec3{1, 0, 0};
        SteelConnectionProfile = common::SteelProfileRecord{};
        SteelConnectionProfile.ProfileDepth = 300;
        Model.BeamTable[1].V27 = 1;
    }
    // Appends an end part of beam row `owner`: a plate lying across the
    // beam (normal along it, first axis across, third up).
    static model::SteelMemberEntry& Part(const std::string& name, int owner = 1, int end = 1) {
        model::SteelMemberEntry& e = Model.SteelMemberTable[++Model.SteelMemberCount];
        e.Name = name;
        e.V1 = static_cast<std::int16_t>(owner);
        e.V3 = static_cast<std::int16_t>(end);
        e.V6 = 200;
        e.V8 = 12;
        e.V13 = 1, e.V15 = 1, e.V20 = 1;
        return e;
    }
    static model::SteelItemEntry& Bolt(int owner, int end, int kind) {
        model::SteelItemEntry& b = Model.SteelItemTable[++Model.SteelItemCount];
        b.V1 = owner;
        b.V2 = 16;
        b.V5 = static_cast<std::uint8_t>(end);
        b.V6 = static_cast<std::uint8_t>(kind);
        b.V7 = 20;
        b.V8 = 50;
        return b;
    }
    static int Shape(int corners, bool concave = false) {
        model::SteelGroupEntry& s = Model.SteelGroupTable[++Model.SteelGroupCount];
        s.PartCount = static_cast<std::int16_t>(corners);
        s.V3 = 10;
        for (int i = 1; i <= std::min(corners, 20); ++i) {
            const double a = 2 * 3.14159265358979 * i / corners, r = concave && i % 2 ? 40 : 100;
            s.Parts[i].A = static_cast<std::int16_t>(std::lround(r * std::cos(a)));
            s.Parts[i].B = static_cast<std::int16_t>(std::lround(r * std::sin(a)));
        }
        return Model.SteelGroupCount;
    }
    static Blocks Draw(int end = 1, RecordingGlCalls* out = nullptr) {
        SteelPartIndex = SteelPartIndexState{};
        ScopedGlRecorder rec;
        DrawBeamEndSteelParts(1, end);
        if (out) *out = rec.Recorder;
        return rec.Recorder.Blocks();
    }
    // The plates drawn: the first face block of each (in the plate colour).
    static std::vector<RecordingGlCalls::Block> Plates(const Blocks& b) {
        std::vector<RecordingGlCalls::Block> out;
        for (std::size_t i = 0; i < b.size(); ++i)
            if (b[i].Mode != glc::Lines && std::abs(GreenRatio(b[i]) - 0.7) < 1e-5 &&
                (i == 0 || b[i - 1].Mode == glc::Lines || std::abs(GreenRatio(b[i - 1]) - 0.7) > 1e-5))
                out.push_back(b[i]);
        return out;
    }
};

TEST_F(BeamEndParts, AnEndTakesItsOwnPartsFromItsFirstPartNumberOn) {
    Part("1#100x10");           // 1: before the first part number
    Part("1#110x10");           // 2: the first
    Part("1#120x10", 2);        // 3: another beam's
    Part("1#130x10", 1, 2);     // 4: the other end's
    Part("1#140x10");           // 5
    Model.BeamTable[1].V27 = 2;
    const auto plates = Plates(Draw());
    ASSERT_EQ(plates.size(), 2u);
    // Across the beam (model y) the plates are 0.11 and 0.14 wide.
    EXPECT_NEAR(Max(plates[0].Vertices)[2] - Min(plates[0].Vertices)[2], 0.11, 1e-6);
    EXPECT_NEAR(Max(plates[1].Vertices)[2] - Min(plates[1].Vertices)[2], 0.14, 1e-6);
    // An end whose first part number is 0 draws nothing, its bolts neither.
    Bolt(1, 1, 0);
    Model.BeamTable[1].V27 = 0;
    RecordingGlCalls rec;
    Draw(1, &rec);
    EXPECT_TRUE(rec.Calls.empty());
}

TEST_F(BeamEndParts, APlateNameGivesItsWidthAndTheLengthAndThicknessTheirFields) {
    struct Case {
        const char* name;
        double width;
    } cases[] = {{"2#300x12", 0.3}, {"#12x300", 0.3}, {"1#200", 0}, {"3#50x400x20", 0.4}};
    for (const Case& c : cases) {
        Model.SteelMemberCount = 0;
        Part(c.name);
        const Blocks b = Draw();
        ASSERT_GE(b.size(), 4u) << c.name;
        ASSERT_EQ(b[0].Mode, glc::Quads);
        EXPECT_NEAR(Max(b[0].Vertices)[2] - Min(b[0].Vertices)[2], c.width, 1e-6) << c.name;
        // 200 mm down from the beam's top, its second face 12 mm inside.
        EXPECT_NEAR(Max(b[0].Vertices)[1] - Min(b[0].Vertices)[1], 0.2, 1e-6) << c.name;
        EXPECT_NEAR(b[1].Vertices[0][0] - b[0].Vertices[0][0], 0.012, 1e-6) << c.name;
    }
    // Thickness 0: no plate and none of its bolts.
    Model.SteelMemberCount = 0;
    Part("1#100x10").V8 = 0;
    Bolt(100001, 0, 0);
    RecordingGlCalls rec;
    Draw(1, &rec);
    EXPECT_TRUE(rec.Named("Begin").empty());
}

TEST_F(BeamEndParts, OutlinePlatesDrawTheirFacesByCornerCount) {
    struct Case {
        int corners;
        bool concave;
        std::uint32_t mode;
        std::size_t vertices;
    } cases[] = {{3, false, glc::Triangles, 3}, {4, false, glc::Quads, 4}, {5, false, glc::Polygon, 5},
                 {10, false, glc::Polygon, 10}, {10, true, glc::Triangles, 24}, {11, false, 0, 0}, {2, false, 0, 0}};
    for (const Case& c : cases) {
        Model.SteelMemberCount = Model.SteelGroupCount = 0;
        Part("STIFFENER").V7 = static_cast<std::int16_t>(Shape(c.corners, c.concave));
        const Blocks b = Draw();
        if (c.vertices == 0) {
            EXPECT_TRUE(b.empty()) << c.corners;
            continue;
        }
        ASSERT_GE(b.size(), 4u) << c.corners;
        EXPECT_EQ(b[0].Mode, c.mode) << c.corners;
        EXPECT_EQ(b[0].Vertices.size(), c.vertices) << c.corners;
        EXPECT_EQ(b[2].Vertices.size(), 4u * c.corners) << c.corners;  // the sides
        EXPECT_EQ(b[3].Vertices.size(), 6u * c.corners) << c.corners;  // three edges a corner
        // The faces 10 mm apart about the part's origin.
        EXPECT_NEAR(b[1].Vertices[0][0] - b[0].Vertices[0][0], -0.010, 1e-6) << c.corners;
    }
}

TEST_F(BeamEndParts, ARectanglesFirstSideIsFullyLitAndItsThirdAtBasePlusAFifth) {
    for (const bool marked : {false, true}) {
        SteelBeamFrame.Marked = marked;
        Model.SteelMemberCount = 0;
        Part("1#100x10");
        const Blocks b = Draw();
        ASSERT_GE(b.size(), 4u);
        const auto& sides = b[2];
        ASSERT_EQ(sides.Vertices.size(), 16u);
        const double base = marked ? 0.6 : 0.4;
        // Side 2 (points 1-2, y = 0) and side 4 (points 3-4).
        EXPECT_NEAR(sides.Colours[4][0], 1.0, 1e-6);
        EXPECT_NEAR(sides.Colours[12][0], base + 0.2, 1e-6);
        EXPECT_NEAR(sides.Colours[12][1], 0.7 * (base + 0.2), 1e-6);
        // Edges in the base shade.
        EXPECT_EQ(b[3].Mode, glc::Lines);
        EXPECT_NEAR(b[3].Colours[0][0], base, 1e-6);
        EXPECT_NEAR(b[3].Colours[0][2], 0.4 * base, 1e-6);
    }
}

TEST_F(BeamEndParts, AMarkedBeamDrawsItsProfilePiecesFromTheHigherBase) {
    Part("UPN 100").V6 = 150;
    auto face = [&](bool marked) {
        SteelBeamFrame.Marked = marked;
        const Blocks b = Draw();
        for (const auto& k : b)
            if (k.Mode == glc::Polygon || k.Mode == glc::Triangles) return k.Colours[0][0] / 0.8;
        return -1.0;
    };
    const double plain = face(false), marked = face(true);
    ASSERT_GT(plain, 0);
    // s = b + (1 - b) f: 0.6 + 0.4 f against 0.8 + 0.2 f.
    EXPECT_NEAR(marked - 0.8, (plain - 0.6) / 2, 1e-6);
}

TEST_F(BeamEndParts, AProfileNameNotInTheListDrawsNothingNotTheLastOutline) {
    Part("UPN 100");
    Part("L 100x65x8");
    Bolt(100002, 0, 1);
    RecordingGlCalls both;
    const Blocks b = Draw(1, &both);
    Model.SteelMemberCount = 1;
    RecordingGlCalls one;
    Draw(1, &one);
    EXPECT_EQ(both.Calls.size(), one.Calls.size());
    EXPECT_FALSE(b.empty());
}

TEST_F(BeamEndParts, TheBoltsOfTheBeamEndByKind) {
    Part("1#100x10").V8 = 0;  // a part that draws nothing
    struct Case {
        int kind;
        std::size_t drawn;
        std::array<double, 3> head;  // GL (x, level, y) of the first head
    } cases[] = {
        {0, 1, {0.03, 3.0 - 0.15 + 0.01, 0.031 + 0.001}},  // through the web, from the side l
        {1, 1, {0.01, 3.0 + 0.031 + 0.001, 0.02}},         // down through the top flange
        {2, 1, {0.01, 3.0 + 0.031 - 0.3 + 0.001, 0.02}},   // down through the bottom flange
        {3, 0, {}},
    };
    for (const Case& c : cases) {
        Model.SteelItemCount = 0;
        model::SteelItemEntry& bolt = Bolt(1, 1, c.kind);
        bolt.V12 = 30;                 // axial offset, mm
        bolt.V10 = 30, bolt.V11 = 10;  // offsets along 2 and 3
        if (c.kind != 0) bolt.V10 = 20, bolt.V11 = 10;
        Bolt(1, 2, c.kind);            // the other end's
        const auto heads = BoltHeads(Draw());
        ASSERT_EQ(heads.size(), c.drawn) << c.kind;
        if (c.drawn == 0) continue;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(heads[0][i], c.head[i], 1e-5) << c.kind << " " << i;
    }
}

// The bolts of a part are placed from the part: a rectangular plate's from
// the end point (mode 1) or from its own reference point, a profile
// piece's along its second axis (kind 2) or along the cut normal.
TEST_F(BeamEndParts, ThePartsOwnBoltsStandWhereThePartPutsThem) {
    // End 1 of the beam (0,0,3)-(6,0,3): E = (0,0,3), a = c = (-1,0,0),
    // l = h = (0,1,0), u = Z = (0,0,1), H = 0.3. The part's axes give
    // D1 = a, D2 = l, D3 = u. Offsets 1/3/2 of 0.05/0.1/0.02 m:
    // O = E + 0.05 a + 0.1 u + 0.02 l = (-0.05, 0.02, 3.1).
    // Bolt: length 20 mm (l = 0.023), axial 30, along 2 30, along 3 10 mm.
    // The head lies 1 mm outside S, away from T.
    struct Case {
        const char* name;
        int plateMode, boltKind, noShift;
        std::array<double, 3> head;  // GL (x, level, y)
    } cases[] = {
        // Plate, mode 0: S = O + (-0.012-0.001) D1 + 0.03 D2 + (0.01-0.15) D3
        // = (-0.037, 0.05, 2.96); T = S + l D1, head (-0.036, 0.05, 2.96).
        {"1#100x10", 0, 0, 0, {-0.036, 2.96, 0.05}},
        // Plate, mode 1: S = E + 0.013 (1,0,0), then 0.03 along D2 and
        // 0.01 - 0.15 up = (0.013, 0.03, 2.86); head (0.014, 0.03, 2.86).
        {"1#100x10", 1, 0, 0, {0.014, 2.86, 0.03}},
        // Piece, kind 2: S = O - 0.031 D2 + 0.01 D1 + 0.03 D3
        // = (-0.06, -0.011, 3.13); T = S + l D2, head (-0.06, -0.012, 3.13).
        {"UPN 100", 0, 2, 0, {-0.06, 3.13, -0.012}},
        // Piece, other kind, no depth shift: S = E - 0.031 c = (0.031, 0, 3),
        // then 0.03 along h and 0.01 up = (0.031, 0.03, 3.01); T = S + l c,
        // head (0.032, 0.03, 3.01).
        {"UPN 100", 0, 0, 1, {0.032, 3.01, 0.03}},
    };
    for (const Case& c : cases) {
        Model.SteelMemberCount = 0;
        Model.SteelItemCount = 0;
        model::SteelMemberEntry& part = Part(c.name);
        part.V5 = static_cast<std::uint8_t>(c.plateMode);
        part.V10 = 0.05f, part.V11 = 0.1f, part.V9 = 0.02f;
        model::SteelItemEntry& bolt = Bolt(100001, 0, c.boltKind);
        bolt.V4 = static_cast<std::uint8_t>(c.noShift);
        bolt.V12 = 30;
        bolt.V10 = 30, bolt.V11 = 10;
        const auto heads = BoltHeads(Draw());
        ASSERT_EQ(heads.size(), 1u) << c.name << " " << c.plateMode;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(heads[0][i], c.head[i], 1e-5) << c.name << " " << c.plateMode << " " << i;
    }
}

// The end faces of a steel beam (the frame geometry's own): an end code
// from 95 on draws no face for that end, two codes above 100 none at all.
class SteelBeamEndFaces : public SteelPartsTest {};

TEST_F(SteelBeamEndFaces, EndCodesDecideWhichEndFacesAreDrawn) {
    auto& e = AddBeam(1, 1, 15, 30);
    e.ProfileNumber = 2;
    Scene.View3DOptions = OptBeamTopFace;
    struct Case {
        int start, end;
        int faces;  // bit 1 start, bit 2 end
    } cases[] = {{0, 0, 3}, {95, 0, 2}, {0, 100, 1}, {50, 120, 1}, {101, 120, 0}};
    for (const Case& c : cases) {
        e.V31 = c.start;
        e.V32 = c.end;
        ScopedGlRecorder rec;
        std::int32_t counter = 7;
        BuildBeamPanelList(counter, 1);
        int faces = 0;
        for (const auto& b : rec.Recorder.Blocks())
            if (b.Mode == glc::Polygon && std::abs(b.Colours[0][0] - 0.7) < 1e-6 && std::abs(b.Colours[0][2] - 0.42) < 1e-6)
                faces |= b.Vertices[0][0] < 3 ? 1 : 2;
        EXPECT_EQ(faces, c.faces) << c.start << " " << c.end;
    }
}

}  // namespace
