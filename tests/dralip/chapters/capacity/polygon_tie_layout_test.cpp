// The hoops and ties of polygon column sections: hand-worked outlines (the
// inset, the carried edges at a re-entrant corner, straight vertices, a
// narrow slot, closed ties and U-ties, either walking direction), and the
// demo's L-shaped column and L-shaped wall read through the project and
// result readers into the column rebar table of the quantity take-off.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/language_state.h"
#include "common/helpers/work_polygon.h"
#include "dralip/chapters/capacity/polygon_tie_layout.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/plan/member_bar_lines.h"
#include "dralip/quantity/quantity_takeoff.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

using capacity::PolygonTieInputs;
using capacity::PolygonTies;

struct P2 {
    double x, y;
};

struct Segment {
    double x1, y1, x2, y2;
    bool inner;
    double Length() const { return std::hypot(x2 - x1, y2 - y1); }
};

// The outline into the work polygon, closed.
void Outline(const std::vector<P2>& corners) {
    common::WorkPolygonState& w = common::WorkPolygon;
    w.WorkPolygonCount = 0;
    for (const P2& p : corners) {
        ++w.WorkPolygonCount;
        w.WorkPolygonX[w.WorkPolygonCount] = static_cast<float>(p.x);
        w.WorkPolygonY[w.WorkPolygonCount] = static_cast<float>(p.y);
    }
    ++w.WorkPolygonCount;
    w.WorkPolygonX[w.WorkPolygonCount] = static_cast<float>(corners[0].x);
    w.WorkPolygonY[w.WorkPolygonCount] = static_cast<float>(corners[0].y);
}

void Line(std::int32_t link, std::int32_t code, P2 start, P2 end) {
    BarLine& l = MemberBars.BarLines[++MemberBars.BarLineCount];
    l.Group = link;
    l.Code = code;
    l.Diameter = 16;
    l.Count = 2;
    l.AX = start.x;
    l.AY = start.y;
    l.BX = end.x;
    l.BY = end.y;
}

std::vector<Segment> Segments() {
    std::vector<Segment> out;
    const auto& h = PolygonTies;
    for (std::int32_t k = 1; k <= h.TieSegmentCount; ++k) {
        const auto a = static_cast<std::int32_t>(h.TieSegmentStart[k]);
        const auto b = static_cast<std::int32_t>(h.TieSegmentEnd[k]);
        out.push_back({h.TiePointX[a], h.TiePointY[a], h.TiePointX[b], h.TiePointY[b], h.TieSegmentInner[k] != 0});
    }
    return out;
}

double Sum(const std::vector<Segment>& s, bool inner) {
    double sum = 0;
    for (const Segment& g : s)
        if (g.inner == inner) sum += g.Length();
    return sum;
}

void ExpectSegment(const Segment& s, P2 a, P2 b, bool inner, const std::string& name) {
    EXPECT_NEAR(s.x1, a.x, 1e-4) << name;
    EXPECT_NEAR(s.y1, a.y, 1e-4) << name;
    EXPECT_NEAR(s.x2, b.x, 1e-4) << name;
    EXPECT_NEAR(s.y2, b.y, 1e-4) << name;
    EXPECT_EQ(s.inner, inner) << name;
}

class PolygonTieLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::WorkPolygon = common::WorkPolygonState{};
        MemberBars = MemberBarState{};
        savedPi = model::Options.Pi;
        model::Options.Pi = 4 * std::atan(1.0);
    }
    void TearDown() override { model::Options.Pi = savedPi; }

    double savedPi = 0;
};

const std::vector<P2> Square40 = {{0, 0}, {0, 40}, {40, 40}, {40, 0}};
// An L walked clockwise: 60 × 60 less the 30 × 30 corner at the top right;
// (30, 30) is the re-entrant corner.
const std::vector<P2> L60 = {{0, 0}, {0, 60}, {30, 60}, {30, 30}, {60, 30}, {60, 0}};

// The inset: cover − 1.5; 2.5 for a cover above 4 on a section smaller than
// 25 cm; 1.5 for a section with a type and more than five points.
TEST_F(PolygonTieLayoutTest, HoopInsetByCoverSizeAndType) {
    struct Case {
        const char* name;
        std::vector<P2> outline;
        PolygonTieInputs in;
        double side;  // each of the four hoop legs, cm
    };
    const std::vector<P2> square20 = {{0, 0}, {0, 20}, {20, 20}, {20, 0}};
    // Six points: the square with a point halfway up its left side (a
    // straight vertex, which keeps its corner).
    const std::vector<P2> six20 = {{0, 0}, {0, 10}, {0, 20}, {20, 20}, {20, 0}};
    const std::vector<Case> cases = {
        {"cover 3", Square40, {3, 40, 0}, 37},
        {"cover 5, 20 cm", square20, {5, 20, 0}, 15},
        {"cover 5, 25 cm", square20, {5, 25, 0}, 13},
        {"cover 5, six points, type 1", six20, {5, 20, 1}, 17},
        {"cover 5, six points, type 0", six20, {5, 20, 0}, 15},
    };
    for (const Case& c : cases) {
        Outline(c.outline);
        capacity::LayOutPolygonTies(c.in, 0);
        const auto s = Segments();
        double longest = 0;
        for (const Segment& g : s) longest = std::max(longest, g.Length());
        EXPECT_NEAR(longest, c.side, 1e-4) << c.name;
        EXPECT_NEAR(Sum(s, false), 4 * c.side, 1e-4) << c.name;
        EXPECT_NEAR(Sum(s, true), 0, 1e-9) << c.name;
    }
    // The 40 cm square: the hoop from (1.5, 1.5) to (38.5, 38.5), four legs.
    Outline(Square40);
    capacity::LayOutPolygonTies({3, 40, 0}, 0);
    const auto s = Segments();
    ASSERT_EQ(s.size(), 4u);
    ExpectSegment(s[0], {1.5, 1.5}, {1.5, 38.5}, false, "left");
    ExpectSegment(s[2], {38.5, 38.5}, {38.5, 1.5}, false, "right");
    EXPECT_EQ(PolygonTies.TiePointCount, 4);
    EXPECT_EQ(PolygonTies.TieOutlineCount, 5);
    EXPECT_FLOAT_EQ(PolygonTies.TieOutlineX[3], 38.5f);
}

// A straight vertex (no turn, equal edges on both sides) keeps its hoop
// corner: the left side is two legs of 18.5 cm, not one leg carried over
// the whole side twice.
TEST_F(PolygonTieLayoutTest, StraightVertexDoesNotCarryItsEdges) {
    Outline({{0, 0}, {0, 20}, {0, 40}, {40, 40}, {40, 0}});
    capacity::LayOutPolygonTies({3, 40, 0}, 0);
    const auto s = Segments();
    ASSERT_EQ(s.size(), 5u);
    ExpectSegment(s[0], {1.5, 1.5}, {1.5, 20}, false, "lower left");
    ExpectSegment(s[1], {1.5, 20}, {1.5, 38.5}, false, "upper left");
    EXPECT_NEAR(Sum(s, false), 2 * 18.5 + 3 * 37, 1e-4);
}

// The L: the two legs that meet at the re-entrant corner run on across the
// section to the far side (57 cm each instead of 30 and 27): 57 + 27 + 57 +
// 57 + 27 + 57 = 282 cm over seven points. The same outline walked the
// other way round gives the same hoop inside the section.
TEST_F(PolygonTieLayoutTest, ReentrantCornerCarriesTheLegsAcrossEitherWay) {
    Outline(L60);
    capacity::LayOutPolygonTies({3, 60, 0}, 0);
    auto s = Segments();
    ASSERT_EQ(s.size(), 6u);
    ExpectSegment(s[2], {28.5, 58.5}, {28.5, 1.5}, false, "down the inner face");
    ExpectSegment(s[3], {1.5, 28.5}, {58.5, 28.5}, false, "along the inner face");
    EXPECT_NEAR(Sum(s, false), 282, 1e-4);
    EXPECT_EQ(PolygonTies.TiePointCount, 7);
    EXPECT_FLOAT_EQ(PolygonTies.TieOutlineX[4], 28.5f);
    EXPECT_FLOAT_EQ(PolygonTies.TieOutlineY[4], 28.5f);

    std::vector<P2> reversed(L60.rbegin(), L60.rend());
    Outline(reversed);
    capacity::LayOutPolygonTies({3, 60, 0}, 0);
    s = Segments();
    ASSERT_EQ(s.size(), 6u);
    EXPECT_NEAR(Sum(s, false), 282, 1e-4);
    for (const Segment& g : s)
        for (const double v : {g.x1, g.y1, g.x2, g.y2}) EXPECT_TRUE(v >= 1.5 - 1e-4 && v <= 58.5 + 1e-4) << v;
}

// A narrow slot (the outline runs along an 8 cm seam into an opening and
// back) of a section with a type drops the opening's contour: the hoop is
// the outer 60 cm square's; without a type the opening's edges stay.
TEST_F(PolygonTieLayoutTest, NarrowSlotDropsTheOpening) {
    const std::vector<P2> withOpening = {{0, 0},  {0, 60},  {60, 60}, {60, 0}, {30, 0},  {30, 8},
                                         {45, 8}, {45, 45}, {15, 45}, {15, 8}, {29, 8}, {29, 0}};
    Outline(withOpening);
    const common::WorkPolygonState before = common::WorkPolygon;
    capacity::LayOutPolygonTies({3, 60, 1}, 0);
    auto s = Segments();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_NEAR(Sum(s, false), 4 * 57, 1e-4);
    EXPECT_EQ(PolygonTies.TieOutlineCount, 5);
    // The work polygon is given back as it was.
    ASSERT_EQ(common::WorkPolygon.WorkPolygonCount, before.WorkPolygonCount);
    for (std::int32_t k = 1; k <= before.WorkPolygonCount; ++k) {
        EXPECT_EQ(common::WorkPolygon.WorkPolygonX[k], before.WorkPolygonX[k]) << k;
        EXPECT_EQ(common::WorkPolygon.WorkPolygonY[k], before.WorkPolygonY[k]) << k;
    }
    capacity::LayOutPolygonTies({3, 60, 0}, 0);
    EXPECT_EQ(PolygonTies.TieOutlineCount, 13);
    EXPECT_GT(Segments().size(), 4u);
}

// Two lines of one link code running opposite ways close a tie around
// their bars, its corners 1.5 cm out along the bisectors (here 1.5 √2 cm
// diagonally: 33 cm sides); a line of that code running the same way as
// the first is left unpaired. Lines walked the other way round give the
// same tie.
TEST_F(PolygonTieLayoutTest, ClosedTieAroundTwoOppositeLines) {
    struct Case {
        const char* name;
        P2 fs, fe, gs, ge;
    };
    const std::vector<Case> cases = {
        {"clockwise", {5, 5}, {5, 35}, {35, 35}, {35, 5}},
        {"counter-clockwise", {5, 35}, {5, 5}, {35, 5}, {35, 35}},
    };
    for (const Case& c : cases) {
        Outline(Square40);
        MemberBars = MemberBarState{};
        Line(1, 501, c.fs, c.fe);
        Line(1, 503, {10, c.fs.y}, {10, c.fe.y});  // the same way as the first
        Line(1, 502, c.gs, c.ge);
        capacity::LayOutPolygonTies({3, 40, 0}, 0);
        const auto s = Segments();
        ASSERT_EQ(s.size(), 8u) << c.name;
        EXPECT_NEAR(Sum(s, true), 4 * 33, 1e-4) << c.name;
        for (std::size_t k = 4; k < 8; ++k) {
            EXPECT_TRUE(s[k].inner) << c.name;
            for (const double v : {s[k].x1, s[k].y1, s[k].x2, s[k].y2})
                EXPECT_TRUE(std::fabs(v - 3.5) < 1e-4 || std::fabs(v - 36.5) < 1e-4) << c.name << " " << v;
        }
    }
}

// A turning angle turns the inner ties about the origin after their corners
// moved out (a quarter turn: (3.5, 3.5) to (−3.5, 3.5)); the hoop stays.
TEST_F(PolygonTieLayoutTest, AngleTurnsTheInnerTies) {
    Outline(Square40);
    Line(1, 501, {5, 5}, {5, 35});
    Line(1, 502, {35, 35}, {35, 5});
    capacity::LayOutPolygonTies({3, 40, 0}, 2 * std::atan(1.0));
    const auto s = Segments();
    ASSERT_EQ(s.size(), 8u);
    ExpectSegment(s[0], {1.5, 1.5}, {1.5, 38.5}, false, "hoop");
    ExpectSegment(s[4], {-3.5, 3.5}, {-36.5, 3.5}, true, "first side");
    ExpectSegment(s[6], {-36.5, 36.5}, {-3.5, 36.5}, true, "third side");
}

// The hundreds digit of a closed-tie line joins one of its corners to the
// hoop: 1 its end corner to hoop vertex n, 2 its start corner to vertex
// n − 1 (the last vertex for n = 1), 3 its end corner to where hoop edge
// n − 1 ends, 4 its start corner to where that edge starts.
TEST_F(PolygonTieLayoutTest, ClosedTieCornersJoinTheHoop) {
    struct Case {
        std::int32_t code;
        P2 start, end;  // the first line's two corners after the join
    };
    const P2 s0{3.5, 3.5}, e0{3.5, 36.5};
    const std::vector<Case> cases = {
        {503, s0, e0},                 // no join
        {103, s0, {38.5, 38.5}},       // end to vertex 3
        {203, {1.5, 38.5}, e0},        // start to vertex 2
        {201, {38.5, 1.5}, e0},        // start to vertex 4, the last
        {303, s0, {38.5, 38.5}},       // end to where edge 2 ends
        {301, s0, {1.5, 1.5}},         // end to where the last edge ends
        {403, {1.5, 38.5}, e0},        // start to where edge 2 starts
    };
    for (const Case& c : cases) {
        Outline(Square40);
        MemberBars = MemberBarState{};
        Line(1, c.code, {5, 5}, {5, 35});
        Line(1, 502, {35, 35}, {35, 5});
        capacity::LayOutPolygonTies({3, 40, 0}, 0);
        const auto s = Segments();
        ASSERT_EQ(s.size(), 8u) << c.code;
        ExpectSegment(s[4], c.start, c.end, true, std::to_string(c.code));
    }
}

// A U-tie: a line of hundreds digit 1 on edge n without link codes pairs
// with the line coded 200 + n + 2, or past the last edge 200 + n + 3 − the
// outline count; hooks 1.5 cm off its two ends, legs to hoop vertices n and
// n + 1 and the closing leg along the hoop between them.
TEST_F(PolygonTieLayoutTest, UTieFindsItsPartnerTwoEdgesOn) {
    struct Case {
        const char* name;
        std::int32_t first, second;
        bool found;
    };
    const std::vector<Case> cases = {
        {"edge 5 with edge 1 (past the last edge)", 105, 201, true},
        {"edge 5 with a code 207", 105, 207, false},
        {"edge 3 with edge 5", 103, 205, true},
        {"linked lines", 103, 1205, false},
    };
    for (const Case& c : cases) {
        Outline(L60);
        MemberBars = MemberBarState{};
        Line(0, c.first, {50, 10}, {50, 20});
        Line(c.second > 1000 ? 1 : 0, c.second % 1000, {10, 20}, {10, 10});
        capacity::LayOutPolygonTies({3, 60, 0}, 0);
        const auto s = Segments();
        ASSERT_EQ(s.size(), c.found ? 9u : 6u) << c.name;
        if (!c.found) continue;
        const std::int32_t n = c.first % 100;
        const P2 vn{PolygonTies.TieOutlineX[n], PolygonTies.TieOutlineY[n]};
        const P2 vm{PolygonTies.TieOutlineX[n + 1], PolygonTies.TieOutlineY[n + 1]};
        // θ = π (from (50, 10) to (10, 10)): the hooks at 1.5 cm in the
        // directions π + 3.93 and π + 5.5.
        const double pi = 4 * std::atan(1.0);
        const P2 hookA{50 + 1.5 * std::cos(pi + 3.93), 10 + 1.5 * std::sin(pi + 3.93)};
        const P2 hookB{10 + 1.5 * std::cos(pi + 5.5), 10 + 1.5 * std::sin(pi + 5.5)};
        ExpectSegment(s[6], hookA, vn, true, c.name);
        ExpectSegment(s[7], hookB, vm, true, c.name);
        ExpectSegment(s[8], vn, vm, true, c.name);
    }
}

// Where the narrow slot drops the opening, the hoop has the outer square's
// five points (F = 5, the work outline 13): a U-tie line on hoop edge 4 wraps
// to its partner 200 + 4 + 3 - 5 = 202 (the hoop's own count, the count its
// vertex and edge numbers belong to), not to 206, which the work outline's
// count would give. The legs run to hoop vertices 4, (58.5, 1.5), and 5,
// the first again, (1.5, 1.5).
TEST_F(PolygonTieLayoutTest, UTieWrapsOverTheHoopLeftAfterASlot) {
    const std::vector<P2> withOpening = {{0, 0},  {0, 60},  {60, 60}, {60, 0}, {30, 0},  {30, 8},
                                         {45, 8}, {45, 45}, {15, 45}, {15, 8}, {29, 8}, {29, 0}};
    for (const std::int32_t partner : {202, 206}) {
        Outline(withOpening);
        MemberBars = MemberBarState{};
        Line(0, 104, {50, 10}, {50, 20});
        Line(0, partner, {10, 20}, {10, 10});
        capacity::LayOutPolygonTies({3, 60, 1}, 0);
        ASSERT_EQ(PolygonTies.TieOutlineCount, 5);
        const auto s = Segments();
        ASSERT_EQ(s.size(), partner == 202 ? 7u : 4u) << partner;
        if (partner != 202) continue;
        const double pi = 4 * std::atan(1.0);
        const P2 hookA{50 + 1.5 * std::cos(pi + 3.93), 10 + 1.5 * std::sin(pi + 3.93)};
        const P2 hookB{10 + 1.5 * std::cos(pi + 5.5), 10 + 1.5 * std::sin(pi + 5.5)};
        ExpectSegment(s[4], hookA, {58.5, 1.5}, true, "first leg");
        ExpectSegment(s[5], hookB, {1.5, 1.5}, true, "second leg");
        ExpectSegment(s[6], {58.5, 1.5}, {1.5, 1.5}, true, "along the hoop");
    }
}

// Bar-line codes that name hoop vertices or edges the outline does not have,
// an outline without area and the largest outline with 99 lines stay
// within the tables: no point or segment past 100, every segment between
// two listed points.
TEST_F(PolygonTieLayoutTest, OutOfRangeCodesAndLargeOutlinesStayInTheTables) {
    struct Case {
        const char* name;
        std::vector<P2> outline;
        std::vector<std::array<double, 6>> lines;  // link, code, start, end
    };
    std::vector<P2> star;
    for (int k = 0; k < 499; ++k) {
        const double a = -2 * 4 * std::atan(1.0) * k / 499, r = k % 2 == 0 ? 100 : 80;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    std::vector<std::array<double, 6>> many;
    for (int k = 0; k < 99; ++k)
        many.push_back({1.0 + k / 2, 501.0 + k % 2, k % 2 == 0 ? -50.0 : 50.0, -60.0 + k, k % 2 == 0 ? 50.0 : -50.0, -60.0 + k});
    const std::vector<Case> cases = {
        {"vertices past the outline", Square40,
         {{1, 199, 5, 5, 5, 35}, {1, 499, 35, 35, 35, 5}, {2, 299, 6, 5, 6, 35}, {2, 399, 34, 35, 34, 5}}},
        {"U-tie on edges past the outline", Square40, {{0, 198, 5, 5, 5, 35}, {0, 296, 35, 35, 35, 5}}},
        {"U-tie on edge 0", Square40, {{0, 100, 5, 5, 5, 35}, {0, 202, 35, 35, 35, 5}}},
        {"negative codes", Square40, {{-1, -301, 5, 5, 5, 35}, {-1, -402, 35, 35, 35, 5}}},
        {"no area", {{10, 10}, {10, 10}, {10, 10}}, {{1, 101, 5, 5, 5, 35}, {1, 202, 35, 35, 35, 5}}},
        {"the largest outline", star, many},
    };
    for (const Case& c : cases) {
        Outline(c.outline);
        MemberBars = MemberBarState{};
        for (const auto& l : c.lines)
            Line(static_cast<std::int32_t>(l[0]), static_cast<std::int32_t>(l[1]), {l[2], l[3]}, {l[4], l[5]});
        ASSERT_NO_THROW(capacity::LayOutPolygonTies({3, 40, 0}, 0)) << c.name;
        const auto& h = PolygonTies;
        EXPECT_LE(h.TiePointCount, capacity::MaxTiePoints) << c.name;
        EXPECT_LE(h.TieSegmentCount, capacity::MaxTieSegments) << c.name;
        for (std::int32_t k = 1; k <= h.TieSegmentCount; ++k)
            for (const double p : {h.TieSegmentStart[k], h.TieSegmentEnd[k]}) {
                EXPECT_GE(p, 1) << c.name;
                EXPECT_LE(p, h.TiePointCount) << c.name;
            }
    }
}

// The demo's polygon sections through the readers: the L-shaped column
// (walked counter-clockwise, bar lines without tie codes) gets the L hoop
// and no inner tie; the L-shaped wall (walked clockwise) its hoop and the
// U-tie of its end-zone lines 102 and 204 over the short leg's end.
class PolygonTieLayoutDemoTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.quantityMembers = true;
        s.polygonColumns = true;
        s.polygonWall = Wall();
        s.optionValues = Options();
        return s;
    }
    virtual bool Wall() const { return false; }
    virtual std::string Options() const { return ""; }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        quantity::RegisterQuantityChapter();
    }
    // The polygon column: the last entry of the column table.
    static std::int32_t Column() { return model::Model.ColumnTotal; }
    static void Load() {
        const std::int32_t c = Column();
        common::LoadElementPolygon(model::Model.PolygonColumnTable[c - model::Model.ColumnCount].OutlineTag);
        std::string text;
        ReadMemberRecords35(c, text, 0, 0);
        capacity::PolygonTieLayout(c, 0);
    }
    static std::string Chapter() {
        return "PrintQuantityTakeOff";
    }
};

class PolygonWallTieLayoutDemoTest : public PolygonTieLayoutDemoTest {
protected:
    bool Wall() const override { return true; }
};

class PolygonTieLayoutCoverDemoTest : public PolygonTieLayoutDemoTest {
protected:
    std::string Options() const override { return "12.1=5"; }
};

// The column (cover 3 cm: inset 1.5 cm): legs of 57, 27, 57, 57, 27, 57 cm,
// the two at the re-entrant corner carried across; the table's stirrup
// 282 + 2 × 8 = 298 cm; no tie segment, so the tie is 100 + 2 + 2 × 8 =
// 118 cm, Int(120 / 25) = 4 per stirrup set of the 24.
TEST_F(PolygonTieLayoutDemoTest, LShapedColumnHoop) {
    ASSERT_EQ(model::Options.Value[12][1], 3);
    Load();
    const auto s = Segments();
    ASSERT_EQ(s.size(), 6u);
    ExpectSegment(s[2], {-43.5, -13.5}, {13.5, -13.5}, false, "the inner face of the long leg");
    ExpectSegment(s[3], {-13.5, 13.5}, {-13.5, -43.5}, false, "the inner face of the short leg");
    EXPECT_NEAR(Sum(s, false), 282, 1e-3);
    EXPECT_NEAR(Sum(s, true), 0, 1e-9);
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { ASSERT_TRUE(RunChapter(Chapter())); });
    EXPECT_NE(text.find("\xA1""C314  \xA1Web bar  \xA1  16\xA1 16 \xA1  380\xA1Stirrup  \xA1  24\xA1  8 \xA1  298\xA1"
                        "Tie bar  \xA1  96\xA1  8 \xA1  118\xA1"),
              std::string::npos);
}

// The wall: its hoop of 197 + 22 + 197 + 297 + 22 + 297 = 1,032 cm (the
// inner faces carried across), the U-tie of lines 102 (from (9.5, −134.5))
// and 204 (to (−9.5, −134.5)): θ = π, hooks 1.5 cm off in the directions
// π + 3.93 and π + 5.5, legs of 52.6 cm down to hoop vertices 2 and 3 and
// 22 cm between them. The table: stirrup 1,032 + 16 = 1,048 cm; tie the
// shortest tie piece 22 + 2 + 16 = 40 cm, Int(500 / 25) = 20 per set of 21.
TEST_F(PolygonWallTieLayoutDemoTest, LShapedWallHoopAndUTie) {
    Load();
    const auto s = Segments();
    ASSERT_EQ(s.size(), 9u);
    EXPECT_NEAR(Sum(s, false), 1032, 1e-3);
    const double pi = 4 * std::atan(1.0);
    ExpectSegment(s[6], {9.5 + 1.5 * std::cos(pi + 3.93), -134.5 + 1.5 * std::sin(pi + 3.93)}, {11, -186}, true, "hook 1");
    ExpectSegment(s[7], {-9.5 + 1.5 * std::cos(pi + 5.5), -134.5 + 1.5 * std::sin(pi + 5.5)}, {-11, -186}, true, "hook 2");
    ExpectSegment(s[8], {11, -186}, {-11, -186}, true, "across the end");
    EXPECT_NEAR(s[6].Length(), 52.56, 0.01);
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { ASSERT_TRUE(RunChapter(Chapter())); });
    EXPECT_NE(text.find("\xA1""C314  \xA1Web bar  \xA1  38\xA1 14 \xA1  380\xA1Stirrup  \xA1  21\xA1  8 \xA1 1048\xA1"
                        "Tie bar  \xA1 420\xA1  8 \xA1   40\xA1"),
              std::string::npos);
}

// The column cover of the project's options sets the inset: 5 cm gives
// 3.5 cm and a hoop of 4 × (60 − 7) + 2 × (30 − 7) = 258 cm, 258 + 16 =
// 274 cm in the table.
TEST_F(PolygonTieLayoutCoverDemoTest, TheProjectCoverSetsTheInset) {
    ASSERT_EQ(model::Options.Value[12][1], 5);
    Load();
    EXPECT_NEAR(Sum(Segments(), false), 258, 1e-3);
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { ASSERT_TRUE(RunChapter(Chapter())); });
    EXPECT_NE(text.find("\xA1  380\xA1Stirrup  \xA1  24\xA1  8 \xA1  274\xA1"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test
