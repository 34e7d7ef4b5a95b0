// Steel beams: their ends (clearances, set-backs, cuts), copes, colours,
// connection items, and the steel column's end details.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/steel_profiles.h"
#include "common/helpers/stroke_font.h"
#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/steel/steel_part_index.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/steel_beam_solid.h"

namespace {

using namespace virmon;
using Blocks = std::vector<RecordingGlCalls::Block>;

class SteelBeamSolid : public FrameSolidsTest {
protected:
    void SetUp() override {
        FrameSolidsTest::SetUp();
        SteelPartIndex = SteelPartIndexState{};
        // One plate at each end of beam row 1 and of column row 1.
        const std::pair<int, int> owners[] = {{1, 1}, {1, 2}, {30001, 1}, {30001, 2}};
        auto& m = model::Model;
        for (int k = 1; k <= 4; ++k) {
            auto& part = m.SteelMemberTable[k];
            part.Name = "1#100x10";
            part.V1 = static_cast<std::int16_t>(owners[k - 1].first);
            part.V3 = static_cast<std::int16_t>(owners[k - 1].second);
            part.V6 = 100;                 // length
            part.V8 = 10;                  // thickness
            part.V12 = 1, part.V16 = 1;    // axes along the frames' first two directions
        }
        m.SteelMemberCount = 4;
        OneSteelProfile("IPE300", 300, 150, 7, 10);
        AddBeam(1, 1, 15, 30).ProfileNumber = 1;
        Scene.View3DOptions = OptBeamTopFace;
    }
    static Blocks Build(std::int32_t row = 0) {
        ScopedGlRecorder rec;
        std::int32_t counter = row > 0 ? 7 : 6;
        BuildBeamPanelList(counter, row);
        return rec.Recorder.Blocks();
    }
    // Plan x of the start polygon: the mean of the sides' start vertices.
    static double StartX(const Blocks& b, double* lo = nullptr) {
        double sum = 0, m = 1e9;
        int n = 0;
        for (std::size_t i = 0; i < b[0].Vertices.size(); i += 4) sum += b[0].Vertices[i][0], m = std::min(m, b[0].Vertices[i][0]), ++n;
        if (lo) *lo = m;
        return sum / n;
    }
    // The ends (member 1 or 30001, end 1 or 2) whose plate the blocks hold,
    // told by the plates' colours and places: a beam plate in (1, 0.7, 0.4)
    // at the start (x < 3) or the end, a column plate in (0.9, 0.6, 0.4) at
    // the foot (level below 1.5) or the head.
    static std::vector<std::pair<int, int>> PlateEnds(const Blocks& blocks) {
        std::vector<std::pair<int, int>> ends;
        for (const auto& b : blocks) {
            if (b.Mode != glc::Quads || b.Vertices.empty() || b.Colours[0][0] <= 0) continue;
            const double g = b.Colours[0][1] / b.Colours[0][0], bl = b.Colours[0][2] / b.Colours[0][0];
            std::pair<int, int> end{0, 0};
            if (std::abs(g - 0.7) < 1e-4 && std::abs(bl - 0.4) < 1e-4) end = {1, b.Vertices[0][0] < 3 ? 1 : 2};
            if (std::abs(g - 2.0 / 3) < 1e-4 && std::abs(bl - 0.4 / 0.9) < 1e-4) end = {30001, b.Vertices[0][1] < 1.5 ? 1 : 2};
            if (end.first != 0 && std::find(ends.begin(), ends.end(), end) == ends.end()) ends.push_back(end);
        }
        return ends;
    }
};

TEST_F(SteelBeamSolid, TheStartStandsOffItsSupportByKindAndClearance) {
    struct Case {
        std::int32_t support;
        int kinds;
        double x;
    } cases[] = {{5, 0, 0.201}, {30005, 2, 0.005}, {30005, 1, 0.0}, {0, 2, 0.0}};
    for (const Case& c : cases) {
        auto& e = model::Model.BeamTable[1];
        e.V33 = c.support;
        e.V35 = 0.2f;
        e.V24 = static_cast<std::int16_t>(c.kinds);
        const Blocks b = Build();
        ASSERT_FALSE(b.empty());
        EXPECT_EQ(b[0].Mode, glc::Quads);
        double lo = 0;
        StartX(b, &lo);
        EXPECT_NEAR(lo, c.x, 1e-5) << c.support << " " << c.kinds;
    }
}

TEST_F(SteelBeamSolid, AConnectionSetsTheStartBackAlongASkewCut) {
    auto& e = model::Model.BeamTable[1];
    e.V33 = 5;  // a column, no clearance: 0.001
    e.V27 = 3;  // its first connection item, 12 mm thick
    model::Model.SteelMemberTable[3].V8 = 12;
    e.V39 = 900;
    e.V41 = -1, e.V42 = 0, e.V43 = 0;  // square cut, as stored
    EXPECT_NEAR(StartX(Build()), 0.013, 1e-5);
    e.V39 = 600;  // 60 degrees: the set-back grows to 0.012 / sin 60
    const double t = 60 / 57.2957795130823 + 3.141592653589793;
    e.V41 = static_cast<float>(std::sin(t)), e.V42 = static_cast<float>(std::cos(t));
    EXPECT_NEAR(StartX(Build()), 0.001 + 0.012 / std::sin(60 / 57.2957795130823), 1e-4);
}

TEST_F(SteelBeamSolid, AnUnsetCutIsSquareAndTheRowKeepsItsValues) {
    auto& e = model::Model.BeamTable[1];
    double lo = 0;
    const double mean = StartX(Build(), &lo);
    EXPECT_NEAR(lo, 0.0, 1e-5);  // every start point on x = 0
    EXPECT_NEAR(mean, 0.0, 1e-5);
    EXPECT_EQ(e.V39, 0);
    EXPECT_EQ(e.V40, 0);
    EXPECT_EQ(e.V41, 0.0f);
    EXPECT_EQ(e.V44, 0.0f);
}

TEST_F(SteelBeamSolid, ColoursOfOrdinaryAndPickedSteelBeams) {
    Blocks b = Build();
    EXPECT_NEAR(b[0].Colours[0][1] / b[0].Colours[0][0], 1.0, 1e-6);
    EXPECT_NEAR(b[0].Colours[0][2] / b[0].Colours[0][0], 0.65, 1e-5);
    Scene.HighlightBuild = 1;
    b = Build(1);
    EXPECT_NEAR(b[0].Colours[0][1] / b[0].Colours[0][0], 1.0 / 0.6, 1e-5);
}

TEST_F(SteelBeamSolid, ACopeMovesTheReferencePointInAndDrawsItsPiece) {
    auto& e = model::Model.BeamTable[1];
    e.V33 = 5;
    e.V24 = 2;
    e.V31 = 20406;  // A 10 mm, B 20 mm, C 30 mm
    const CopeSize s = DecodeCope(20406);
    EXPECT_EQ(s.A, 10);
    EXPECT_EQ(s.B, 20);
    EXPECT_EQ(s.C, 30);
    const Blocks b = Build();
    double lo = 0;
    StartX(b, &lo);
    EXPECT_NEAR(lo, 0.005 + 0.04, 1e-5);  // clearance 0.005, then 6 x 5 mm + 10 mm in
    // The coped piece reaches 30 mm beyond the reference point, to 0.015.
    double least = 1e9;
    for (const auto& block : b)
        for (const auto& v : block.Vertices) least = std::min(least, v[0]);
    EXPECT_NEAR(least, 0.015, 1e-5);
}

TEST_F(SteelBeamSolid, ClippingKeepsTheHalfWithoutABandAndCutsTheWeb) {
    // A 300 mm I section, y down, web 6 mm.
    const std::vector<common::Vec2> q = {
        {-0.075f, -0.15f}, {0.075f, -0.15f}, {0.075f, -0.14f}, {0.003f, -0.14f}, {0.003f, 0.14f},
        {0.075f, 0.14f},   {0.075f, 0.15f},  {-0.075f, 0.15f}, {-0.075f, 0.14f}, {-0.003f, 0.14f},
        {-0.003f, -0.14f}, {-0.075f, -0.14f}, {-0.075f, -0.15f}};
    struct Case {
        std::int32_t code;
        double cut;  // the web's cut level
        bool lowerHalf;
        int kept;
    } cases[] = {{310, -0.135, true, 8}, {30010, 0.135, false, 9}};
    for (const Case& c : cases) {
        const CopeSize s = DecodeCope(c.code);
        std::vector<CopePoint> out;
        ASSERT_TRUE(ClipCopedOutline(q, 13, s, 0.15 - s.A / 1000.0, -0.15 + s.B / 1000.0, 0.006, out));
        int kept = 0;
        double lo = 1e9, hi = -1e9;
        for (const CopePoint& p : out)
            if (p.tag == 2) ++kept, lo = std::min(lo, p.y), hi = std::max(hi, p.y);
        EXPECT_EQ(kept, c.kept) << c.code;
        EXPECT_NEAR(c.lowerHalf ? lo : hi, c.cut, 1e-6) << c.code;
        EXPECT_TRUE(c.lowerHalf ? hi > 0.1 : lo < -0.1) << c.code;
    }
    // The decode: 5 mm steps of bottom band, top band and length (101 has a
    // 5 mm top band: its hundreds digit is 1).
    struct Code {
        std::int32_t code;
        int a, b, c;
    } codes[] = {{101, 0, 5, 5}, {40000, 20, 0, 0}, {20406, 10, 20, 30}, {310, 0, 15, 50}};
    for (const Code& k : codes) {
        const CopeSize s = DecodeCope(k.code);
        EXPECT_EQ(s.A, k.a) << k.code;
        EXPECT_EQ(s.B, k.b) << k.code;
        EXPECT_EQ(s.C, k.c) << k.code;
    }
}

TEST_F(SteelBeamSolid, ConnectionItemsAtEachConnectedEndUnlessDeeplyCoped) {
    auto& e = model::Model.BeamTable[1];
    e.V27 = 1;
    e.V28 = 2;
    EXPECT_EQ(PlateEnds(Build()), (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}));
    e.V33 = 5;
    e.V31 = 3210;  // a top band of 160 mm: past half the 300 mm depth
    EXPECT_EQ(PlateEnds(Build()), (std::vector<std::pair<int, int>>{{1, 2}}));
    e.V28 = 0;
    e.V31 = 0;
    EXPECT_EQ(PlateEnds(Build()), (std::vector<std::pair<int, int>>{{1, 1}}));
}

TEST_F(SteelBeamSolid, ASteelColumnGetsItsEndDetailsAsItsCodesSay) {
    model::Model.BeamTable[1].Number = 0;
    AddColumn(1, 1, 1);
    auto& c = model::Model.ColumnTable[1];
    c.ProfileNumber = 1;
    struct Case {
        int kind, code, top, bottom;
        std::vector<std::pair<int, int>> calls;
    } cases[] = {
        {0, 900, 1, 1, {{30001, 1}, {30001, 2}}},
        {1, 600, 1, 1, {{30001, 1}}},
        {1, 500, 0, 1, {{30001, 2}}},
        {0, 0, 0, 0, {}},
    };
    for (const Case& k : cases) {
        model::Model.NodeTable[1].Kind = k.kind;
        c.V14 = static_cast<std::int16_t>(k.code);
        c.V18 = k.top ? 3 : 0;
        c.V19 = k.bottom ? 4 : 0;
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildColumnList(counter, 0);
        EXPECT_EQ(PlateEnds(rec.Recorder.Blocks()), k.calls) << k.kind << " " << k.code;
    }
}

}  // namespace

namespace {

// The member's label along both sides, with a stroke font whose "K" is one
// stroke of 10000 units along the text and whose "B" one stroke across it:
// at height 3 a stroke is 10000 x 3 / 100000 = 0.3 units, 0.88 of that
// (0.264) along the text. Every other letter has no strokes, so each label draws
// its first letter's stroke alone, in grey 0.4. The beam runs from x = 0 to
// 6 at y = 0 and rises by dz over the run: beta = atan(dz / L), L its
// length (no clearances here). The first label is turned by -beta and runs
// one way, the second by +beta and runs the other way, so both strokes lie
// in the member's vertical plane rising tan(beta) = dz / L a metre of run
// towards its end: dz = 0 gives level strokes, dz = 1.2 m
// 1.2 / sqrt(36 + 1.44) = 0.19612.
TEST_F(SteelBeamSolid, TheLabelRunsAlongBothSidesAndItsLetterFollowsTheLanguage) {
    common::StrokeFont = common::StrokeFontState{};
    common::StrokeFont.StrokeFontRecords[1] = {75, 10000, 0};
    common::StrokeFont.GlyphFirst['K'] = common::StrokeFont.GlyphLast['K'] = 1;
    common::StrokeFont.StrokeFontRecords[2] = {66, 0, 10000};
    common::StrokeFont.GlyphFirst['B'] = common::StrokeFont.GlyphLast['B'] = 2;
    auto strokes = [](const Blocks& blocks) {
        std::vector<std::array<double, 3>> v;
        for (const auto& b : blocks) {
            if (b.Mode != glc::Lines || b.Vertices.empty()) continue;
            if (std::abs(b.Colours[0][0] - 0.4) > 1e-6 || std::abs(b.Colours[0][1] - 0.4) > 1e-6) continue;
            for (const auto& p : b.Vertices) v.push_back({p[0], p[1], p[2]});
        }
        return v;
    };
    for (const double rise : {0.0, 1.2}) {
        model::Model.BeamTable[1].EndLevel = static_cast<std::int16_t>(std::lround(rise * 100));
        const auto v = strokes(Build());
        ASSERT_EQ(v.size(), 4u) << rise;  // one stroke per label
        const double slope = rise / std::sqrt(36 + rise * rise);
        for (int s = 0; s < 2; ++s) {
            const auto &a = v[static_cast<std::size_t>(2 * s)], &b = v[static_cast<std::size_t>(2 * s + 1)];
            const double run = b[0] - a[0], up = b[1] - a[1];
            EXPECT_NEAR(std::abs(b[2] - a[2]), 0, 1e-5) << rise << " label " << s;  // along the member in plan
            EXPECT_NEAR(std::hypot(run, up), 0.264, 1e-5) << rise << " label " << s;
            EXPECT_NEAR(up / run, slope, 1e-5) << rise << " label " << s;
        }
        // The two labels run opposite ways.
        EXPECT_LT((v[1][0] - v[0][0]) * (v[3][0] - v[2][0]), 0) << rise;
    }
    // In English the label begins with "B": its stroke runs across the text.
    model::Model.BeamTable[1].EndLevel = 0;
    common::Language.EnglishFlag = 1;
    const auto v = strokes(Build());
    common::Language.EnglishFlag = 0;
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(std::hypot(v[1][0] - v[0][0], v[1][2] - v[0][2]), 0, 1e-5);
    EXPECT_NEAR(std::abs(v[1][1] - v[0][1]), 0.3, 1e-5);
    common::StrokeFont = common::StrokeFontState{};
}

}  // namespace

namespace {

// Where the two labels sit and what they spell. Glyphs: "K" one stroke of
// 10000 along (0.264 at height 3), "1" one of 5000 along (0.132), "3" one of
// 10000 across (0.3); every other character draws nothing and moves nothing.
// "K101-IPE300..." then draws K, 1, 1 (the member number 101) and the 3 of
// the name, the 3 starting 0.264 + 2 x 0.132 = 0.528 along the text.
// The IPE300's web is 7 mm: its two vertical faces lie 0.35 cm either side of
// the centre line, X / 100 = 0.0035 m, and each label stands 1 mm further out
// along its own direction: 0.0045 m either side of the member's plane, the
// first label (the one placed on the face the outline runs down) on one side,
// the second on the other. Each label begins 0.2 behind the member's middle
// (x = 3) against its own run: the first at 3.2 running -x, the second at 2.8
// running +x. Level member: both at the axis level 3.0 less the outline's
// lowest point, 0.15 below it, so 2.85. Rising 1.2 m over 6 m: sigma =
// -1.2 / sqrt(37.44) = -0.19612; the first label's across offset is
// sigma x 0.2 - ymin, the second's -ymin - sigma x 0.2, so the first sits
// 0.4 x 0.19612 = 0.078446 higher than the second. The strokes turned by
// beta (tan beta = 0.19612, cos beta = 0.98131) run 0.98131 of their length
// along x.
TEST_F(SteelBeamSolid, TheLabelsSitOnTheWebFacesAndSpellTheMemberAndItsProfile) {
    common::StrokeFont = common::StrokeFontState{};
    common::StrokeFont.StrokeFontRecords[1] = {75, 10000, 0};
    common::StrokeFont.GlyphFirst['K'] = common::StrokeFont.GlyphLast['K'] = 1;
    common::StrokeFont.StrokeFontRecords[2] = {49, 5000, 0};
    common::StrokeFont.GlyphFirst['1'] = common::StrokeFont.GlyphLast['1'] = 2;
    common::StrokeFont.StrokeFontRecords[3] = {51, 0, 10000};
    common::StrokeFont.GlyphFirst['3'] = common::StrokeFont.GlyphLast['3'] = 3;
    for (const double rise : {0.0, 1.2}) {
        model::Model.BeamTable[1].EndLevel = static_cast<std::int16_t>(std::lround(rise * 100));
        std::vector<std::array<double, 3>> v;
        for (const auto& b : Build()) {
            if (b.Mode != glc::Lines || b.Vertices.empty()) continue;
            if (std::abs(b.Colours[0][0] - 0.4) > 1e-6 || std::abs(b.Colours[0][1] - 0.4) > 1e-6) continue;
            for (const auto& p : b.Vertices) v.push_back(p);
        }
        ASSERT_EQ(v.size(), 16u) << rise;  // four strokes a label
        const double slope = rise / std::sqrt(36 + rise * rise), cosine = 1 / std::sqrt(1 + slope * slope);
        for (int s = 0; s < 2; ++s) {
            const auto* l = &v[static_cast<std::size_t>(8 * s)];
            const double run = s == 0 ? -1 : 1;
            for (int k = 0; k < 8; ++k) EXPECT_NEAR(l[k][2], s == 0 ? -0.0045 : 0.0045, 1e-6) << rise << " " << s;
            EXPECT_NEAR(l[0][0], s == 0 ? 3.2 : 2.8, 1e-5) << rise << " " << s;
            // K, 1, 1 along the text; the 3 starts 0.528 along and runs 0.3 across.
            const double along[] = {0.264, 0.132, 0.132};
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR((l[2 * k + 1][0] - l[2 * k][0]) * run, along[k] * cosine, 1e-5) << rise << " " << s << " " << k;
            EXPECT_NEAR((l[6][0] - l[0][0]) * run, 0.528 * cosine, 1e-5) << rise << " " << s;
            EXPECT_NEAR(std::hypot(l[7][0] - l[6][0], l[7][1] - l[6][1]), 0.3, 1e-5) << rise << " " << s;
            if (rise == 0) {
                EXPECT_NEAR(l[0][1], 2.85, 1e-5) << s;
            }
        }
        EXPECT_NEAR(v[0][1] - v[8][1], 0.4 * slope, 1e-5) << rise;
    }
    common::StrokeFont = common::StrokeFontState{};
}

}  // namespace

// The end faces of an I-section are not convex: each is cut into the
// triangles of its outline and the triangles cover it exactly.
TEST_F(SteelBeamSolid, TheEndFacesOfAnISectionAreTrianglesCoveringItsOutline) {
    const Blocks blocks = Build();
    // The 12-corner IPE300 outline (no radii) gives 12 - 2 = 10 triangles
    // an end; the I's area 2*150*10 + (300 - 2*10)*7 = 4960 mm^2.
    const double area = 4960e-6;
    double sums[2] = {0, 0};
    int counts[2] = {0, 0};
    double firstSign[2] = {0, 0};
    bool sameSense = true;
    for (const auto& b : blocks) {
        if (b.Mode != glc::Polygon || b.Colours.empty() || b.Colours[0][0] <= 0) continue;
        const double g = b.Colours[0][1] / b.Colours[0][0], bl = b.Colours[0][2] / b.Colours[0][0];
        if (std::abs(g - 1.0) > 1e-4 || std::abs(bl - 0.6) > 1e-4) continue;  // (0.7, 0.7, 0.42)
        ASSERT_EQ(b.Vertices.size(), 3u);
        const auto& p = b.Vertices;
        const std::array<double, 3> u{p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
        const std::array<double, 3> v{p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
        const std::array<double, 3> c{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        // Both faces are square cuts across the member, so the face normal
        // has one largest component; its sign is the triangle's sense.
        const double along = std::abs(c[0]) > std::abs(c[2]) ? c[0] : c[2];
        const int end = p[0][0] + p[0][2] < blocks[0].Vertices[0][0] + blocks[0].Vertices[0][2] + 0.5 ? 0 : 1;
        const double sign = along > 0 ? 1 : -1;
        if (firstSign[end] == 0) firstSign[end] = sign;
        if (sign != firstSign[end]) sameSense = false;
        sums[end] += std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) / 2;
        ++counts[end];
    }
    for (int end = 0; end < 2; ++end) {
        EXPECT_EQ(counts[end], 10) << end;
        EXPECT_NEAR(sums[end], area, 1e-8) << end;
    }
    EXPECT_TRUE(sameSense);
}
