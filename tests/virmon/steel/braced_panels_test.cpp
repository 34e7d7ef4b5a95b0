// The braced panels of the 3D view: one list per panel recorded as itself
// (all 501), the storey filter, X and chevron bracing with their pieces
// and bolts, the plate side chosen by the eccentricity, a sloped panel's
// normal turned up, and the highlight on the diagonals only.

#include "tests/virmon/steel/steel_fixture.h"

#include "common/helpers/steel_profiles.h"
#include "virmon/steel/braced_panels.h"
#include "virmon/steel/steel_faces.h"
#include "virmon/steel/steel_records.h"
#include "virmon/view3d/pick_labels.h"

#include <algorithm>

namespace {

using namespace virmon;
using model::Model;

class BracedPanels : public SteelPartsTest {
protected:
    void SetUp() override {
        SteelPartsTest::SetUp();
        BracedPanelListIds = BracedPanelListIdState{};
    }
    // Panel p: a vertical bay on y = 0 from x 0 to 4 and level 3 to 6 of
    // storey 2, diagonals of "UPN 100", plates 10 mm.
    static model::SteelDetailEntry& Panel(int p, int kind = 0) {
        Model.SteelDetailCount = std::max(Model.SteelDetailCount, p);
        model::SteelDetailEntry& e = Model.SteelDetailTable[p];
        e = model::SteelDetailEntry{};
        e.V2 = static_cast<std::uint8_t>(kind);
        e.V4 = 16, e.V5 = 2, e.V12 = 10, e.V14 = 2, e.V20 = 2;
        const float c[12] = {0, 0, 3, 4, 0, 3, 0, 0, 6, 4, 0, 6};
        for (int i = 0; i < 12; ++i) e.Reals[i + 1] = c[i];
        return e;
    }
    static void Gusset(model::SteelDetailEntry& e, int j, int points) {
        e.RowCountE = static_cast<std::int16_t>(std::max<int>(e.RowCountE, j));
        model::PointRow& g = e.RowsE[j];
        g.PointCount = static_cast<std::int16_t>(points);
        for (int i = 1; i <= points; ++i) {
            const double a = 2 * 3.14159265358979 * i / points;
            g.Points[i] = {static_cast<float>(0.5 + 0.3 * std::cos(a)), static_cast<float>(0.5 + 0.3 * std::sin(a))};
        }
    }
    // Row 4: the built-up profile "2UPN" of a "UPN 100" (row 2) and a
    // "UPN 140" (row 3, web 7 mm) 120 mm beside it.
    static void TwoChannels() {
    Profile(3, "UPN 140", 2, 140, 60, 7, 10);
    common::SteelProfiles.SteelProfileCount = 3;
    common::ProfileGroupRecord& g = common::SteelProfiles.ProfileGroupTable[1];
    g.GroupName = "2UPN        ";
    g.PartName[1] = "UPN 100     ";
    g.PartName[2] = "UPN 140     ";
    g.PartDx[2] = 120;
    common::SteelProfiles.ProfileGroupCount = 1;
    Profile(4, "2UPN", 6, 0, 0, 0, 0);
    common::SteelProfiles.SteelProfileTable[4].GroupNumber = 1;
    }
    static Blocks Build(int p) { return BuildBracedPanel(p); }
    static bool Hue(const RecordingGlCalls::Block& b, double r, double g, double bl) {
        return !b.Colours.empty() && b.Colours[0][0] > 0 && std::abs(GreenRatio(b) - g / r) < 1e-4 &&
               std::abs(BlueRatio(b) - bl / r) < 1e-4;
    }
    static int Pieces(const Blocks& b, double r = 0.8, double g = 1.0, double bl = 0.6) {
        int n = 0;
        for (const auto& k : b) n += k.Mode == glc::Quads && k.Vertices.size() >= 8 && Hue(k, r, g, bl);
        return n;
    }
    static std::pair<double, double> PlateSpan(const Blocks& b, int axis) {
        double lo = 1e9, hi = -1e9;
        for (const auto& k : b)
            if (k.Mode == glc::Quads && Hue(k, 1.0, 0.7, 0.4))
                for (const auto& v : k.Vertices) lo = std::min(lo, v[axis]), hi = std::max(hi, v[axis]);
        return {lo, hi};
    }
};

TEST_F(BracedPanels, EveryOneOf501PanelsIsAListOfItsOwnAndRebuildsUnderItsId) {
    std::int32_t counter = 5;
    BuildSteelDetailLists(counter, 0);
    EXPECT_EQ(counter, 5);  // no panels, no list
    for (int p = 1; p <= 501; ++p) Panel(p);
    {
        ScopedGlRecorder rec;
        BuildSteelDetailLists(counter, 0);
    }
    EXPECT_EQ(counter, 5 + 501);
    for (int p = 1; p <= 501; ++p) {
        const ListRecord r = ListRecordOf(5 + p);
        ASSERT_EQ(r.Kind, PickKind::BracedMember) << p;
        EXPECT_EQ(r.Row, p);
    }
    const ListRecord r = ListRecordOf(5 + 250);
    EXPECT_EQ(MemberPickLabel(r.Kind, r.Row, r.Sub, false), "Braced 250");
    EXPECT_FLOAT_EQ(r.Radius, 5.0f);  // corner 1 to corner 4
    EXPECT_FLOAT_EQ(r.CentreX, 2.0f);
    EXPECT_FLOAT_EQ(r.CentreY, 4.5f);
    ScopedGlRecorder rec;
    std::int32_t id = 1;
    Scene.HighlightBuild = 1;
    BuildSteelDetailLists(id, 250);
    Scene.HighlightBuild = 0;
    EXPECT_EQ(id, 1);
    int lists = 0;
    for (const GlCall& c : rec.Recorder.Calls)
        if (c.Name == "NewList") {
            EXPECT_EQ(c.Ints[0], 255);
            ++lists;
        }
    EXPECT_EQ(lists, 1);
    // Only the diagonals take the highlight colour.
    const Blocks b = rec.Recorder.Blocks();
    EXPECT_EQ(Pieces(b, 0.9, 1.1, 0.9), 3);
    EXPECT_EQ(Pieces(b), 0);
    EXPECT_EQ(BoltHeads(b).size(), 4u * 2 + 2 * 2 + 1);
}

TEST_F(BracedPanels, TheStoreyFilterTakesTheStoreyAloneOrTheStoreysUpToIt) {
    for (int p = 1; p <= 3; ++p) Panel(p).V20 = static_cast<std::int16_t>(p);
    struct Case {
        int limited, only, current;
        std::vector<int> drawn;
    };
    const Case cases[] = {
        {0, 0, 2, {1, 2, 3}},
        {1, 0, 2, {1, 2}},
        {1, 1, 2, {2}},
        {1, 1, 0, {1}},  // a current storey of 0 refers to storey 1
    };
    for (const Case& c : cases) {
        View3D.StoreyLimitedView = c.limited;
        Scene.OnlySelectedStorey = c.only;
        Scene.BuildStorey = c.current >= 1 ? c.current : 1;
        std::int32_t counter = 0;
        ScopedGlRecorder rec;
        BuildSteelDetailLists(counter, 0);
        std::vector<int> drawn;
        for (std::int32_t id = 1; id <= counter; ++id) drawn.push_back(ListRecordOf(id).Row);
        EXPECT_EQ(drawn, c.drawn) << c.limited << c.only << c.current;
    }
    // A panel the filter leaves out is not compiled on its own either.
    View3D.StoreyLimitedView = 1;
    Scene.OnlySelectedStorey = 1;
    Scene.BuildStorey = 2;
    EXPECT_TRUE(Build(3).empty());
}

TEST_F(BracedPanels, XBracingHasThreePiecesChevronTwoPerPartWithTheirBolts) {
    struct Case {
        int kind, bolts, pieces, heads;
    };
    // X: four rows on diagonal 1, two on diagonal 2, the crossing bolt;
    // chevron: two rows on each diagonal; no bolt rows with 0 per group.
    for (const Case c : {Case{0, 2, 3, 6 * 2 + 1}, Case{0, 0, 3, 1}, Case{1, 2, 2, 4 * 2}, Case{1, 0, 2, 0}}) {
        Panel(1, c.kind).V5 = static_cast<std::uint8_t>(c.bolts);
        const Blocks b = Build(1);
        EXPECT_EQ(Pieces(b), c.pieces) << c.kind << " " << c.bolts;
        EXPECT_EQ(static_cast<int>(BoltHeads(b).size()), c.heads) << c.kind << " " << c.bolts;
    }
}

// The bolt rows of a chevron (16 mm bolts, two a row): each row's first bolt
// 2.5 diameters from its base, the next 3 diameters on, so 0.04 and 0.088 m.
// The bases lie 0.08 m up each diagonal from the bottom middle M (2, 3) and
// 0.1 m down it from the top corner; along the diagonal (±2, 3)/sqrt(13)
// the bolts stand 0.12 and 0.168 m from M and 0.14 and 0.188 m from the
// corner (4, 6) or (0, 6). Shank lengths: 40 mm for X bracing, 50 mm for
// the chevron, from the head's inner face to the shank's end.
TEST_F(BracedPanels, BoltRowsStepFromTheirBasesAndTheBoltLengthFollowsTheBracing) {
    const double k = 1 / std::sqrt(13.0);
    std::vector<std::array<double, 2>> expected;
    for (const double side : {1.0, -1.0}) {
        for (const double s : {0.12, 0.168}) expected.push_back({2 + side * 2 * s * k, 3 + 3 * s * k});
        for (const double s : {0.14, 0.188}) expected.push_back({2 + side * (2 - 2 * s * k), 6 - 3 * s * k});
    }
    std::sort(expected.begin(), expected.end());
    Panel(1, 1);
    const Blocks chevron = Build(1);
    std::vector<std::array<double, 2>> heads;
    for (const auto& h : BoltHeads(chevron)) heads.push_back({h[0], h[1]});  // GL (x, level)
    std::sort(heads.begin(), heads.end());
    ASSERT_EQ(heads.size(), expected.size());
    for (std::size_t i = 0; i < heads.size(); ++i) {
        EXPECT_NEAR(heads[i][0], expected[i][0], 1e-5) << i;
        EXPECT_NEAR(heads[i][1], expected[i][1], 1e-5) << i;
    }
    for (const auto& [kind, length] : {std::pair{0, 0.04}, std::pair{1, 0.05}}) {
        Panel(1, kind);
        const Blocks b = Build(1);
        const auto headFaces = BoltHeads(b);
        std::vector<std::array<double, 3>> ends;
        for (const auto& blk : b)
            if (blk.Mode == glc::Polygon && blk.Vertices.size() == 12 && std::abs(GreenRatio(blk) - 0.8 / 0.75) < 1e-4)
                ends.push_back(Centre(blk.Vertices));
        ASSERT_EQ(ends.size(), headFaces.size()) << kind;
        for (std::size_t i = 0; i < ends.size(); ++i) {
            const double dx = ends[i][0] - headFaces[i][0], dy = ends[i][1] - headFaces[i][1], dz = ends[i][2] - headFaces[i][2];
            EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), length, 1e-5) << kind << " " << i;
        }
    }
}

// A chevron of a built-up section (a "UPN 100" and a "UPN 140", web 6 and
// 7 mm): every part is a piece on both diagonals, 2 x 2 = 4, each with its
// own part's longitudinal edges; the bolts stand off the row by t/2 + e
// with e the web of the last part, 7 mm: the plate's face is at v = -t =
// -0.01 along m = +y, so the heads' inner faces lie at y = -0.01 + 0.005 +
// 0.007 + 0.001 = 0.003 (with the plain "UPN 100", e = 6 mm: 0.002).
TEST_F(BracedPanels, ABuiltUpChevronDrawsEveryPartAndBoltsByTheLastPartsWeb) {
    TwoChannels();
    common::SteelProfileOutline(4, 0);
    struct Case {
        int profile, pieces;
        double headY;
    };
    for (const Case c : {Case{2, 2, 0.002}, Case{4, 4, 0.003}}) {
        Panel(1, 1).V14 = static_cast<std::int16_t>(c.profile);
        const Blocks b = Build(1);
        EXPECT_EQ(Pieces(b), c.pieces) << c.profile;
        for (const auto& h : BoltHeads(b)) EXPECT_NEAR(std::abs(h[2]), c.headY, 1e-6) << c.profile;
    }
    // The longitudinal edges of each piece are its own part's.
    const std::vector<ProfileOutlinePart> parts = ProfileOutlinePartsOf(4);
    ASSERT_EQ(parts.size(), 2u);
    const Blocks b = Build(1);
    std::vector<std::size_t> edges;
    for (std::size_t k = 0; k + 3 < b.size(); ++k)
        if (b[k].Mode == glc::Quads && b[k].Vertices.size() >= 8 && Hue(b[k], 0.8, 1.0, 0.6))
            for (std::size_t j = k + 1; j < b.size(); ++j)
                if (b[j].Mode == glc::Lines) {
                    edges.push_back(b[j].Vertices.size() / 2);
                    break;
                }
    std::vector<std::size_t> expected;
    for (int d = 0; d < 2; ++d)
        for (const ProfileOutlinePart& part : parts)
            expected.push_back(static_cast<std::size_t>(std::count(part.Flags.begin(), part.Flags.end(), 1)));
    EXPECT_EQ(edges, expected);
}

// X bracing of that built-up section draws the one work polygon the outline
// leaves, both parts one after another: each of its three pieces has
// n1 + n2 - 1 side quads (n1, n2 the parts' points, each closing on its
// first), where the plain "UPN 100" has n1 - 1, and each piece's
// longitudinal edges are the flagged points of both parts.
TEST_F(BracedPanels, ABuiltUpXBracingDrawsTheWholeWorkPolygon) {
    TwoChannels();
    const std::vector<ProfileOutlinePart> parts = ProfileOutlinePartsOf(4), plain = ProfileOutlinePartsOf(2);
    ASSERT_EQ(parts.size(), 2u);
    ASSERT_EQ(plain.size(), 1u);
    const std::size_t n1 = parts[0].Points.size(), n2 = parts[1].Points.size();
    const auto flagged = [](const ProfileOutlinePart& q) { return static_cast<std::size_t>(std::count(q.Flags.begin(), q.Flags.end(), 1)); };
    struct Case {
        int profile;
        std::size_t quads, edges;
    };
    for (const Case c : {Case{2, plain[0].Points.size() - 1, flagged(plain[0])}, Case{4, n1 + n2 - 1, flagged(parts[0]) + flagged(parts[1])}}) {
        Panel(1, 0).V14 = static_cast<std::int16_t>(c.profile);
        const Blocks b = Build(1);
        std::vector<std::size_t> quads, edges;
        for (std::size_t k = 0; k < b.size(); ++k)
            if (b[k].Mode == glc::Quads && b[k].Vertices.size() >= 8 && Hue(b[k], 0.8, 1.0, 0.6)) {
                quads.push_back(b[k].Vertices.size() / 4);
                for (std::size_t j = k + 1; j < b.size(); ++j)
                    if (b[j].Mode == glc::Lines) {
                        edges.push_back(b[j].Vertices.size() / 2);
                        break;
                    }
            }
        EXPECT_EQ(quads, std::vector<std::size_t>(3, c.quads)) << c.profile;
        EXPECT_EQ(edges, std::vector<std::size_t>(3, c.edges)) << c.profile;
    }
}

TEST_F(BracedPanels, TheEccentricityChoosesThePlatesSideOfAVerticalPanel) {
    // The normal of corners 1, 2, 3 here is +y; t = 10 mm.
    struct Case {
        float eccentricity;
        double lo, hi;  // plan y of the plate
    };
    for (const Case c : {Case{0.05f, 0.04, 0.05}, Case{-0.05f, -0.05, -0.04}}) {
        model::SteelDetailEntry& e = Panel(1);
        e.V19 = c.eccentricity;
        Gusset(e, 1, 4);
        const auto [lo, hi] = PlateSpan(Build(1), 2);
        EXPECT_NEAR(lo, c.lo, 1e-5) << c.eccentricity;
        EXPECT_NEAR(hi, c.hi, 1e-5) << c.eccentricity;
    }
}

TEST_F(BracedPanels, ASlopedPanelFacingDownIsTurnedUpWithItsPlatesUnderIt) {
    model::SteelDetailEntry& e = Panel(1);
    // Corners 1 and 2 along x at level 3, corners 3 and 4 at y 4 and level 4:
    // (v x u) points down, and is turned up.
    const float c[12] = {0, 0, 3, 4, 0, 3, 0, 4, 4, 4, 4, 4};
    for (int i = 0; i < 12; ++i) e.Reals[i + 1] = c[i];
    Gusset(e, 1, 4);
    const Blocks b = Build(1);
    // The plate's corner 1 lies on the panel plane at corner 1, the back
    // face 10 mm under it along the upturned normal (0, -0.243, 0.970).
    double lowest = 1e9;
    for (const auto& k : b)
        if (k.Mode == glc::Quads && Hue(k, 1.0, 0.7, 0.4))
            for (const auto& v : k.Vertices) lowest = std::min(lowest, v[1] - 3 - v[2] / 4);
    EXPECT_NEAR(lowest, -0.01 / 0.970, 1e-4);
}

TEST_F(BracedPanels, PlatesOfFewerThanThreePointsOrNoneAreNotDrawn) {
    struct Case {
        int count, points;
        bool drawn;
    };
    for (const Case c : {Case{0, 4, false}, Case{1, 2, false}, Case{1, 3, true}, Case{1, 10, true}}) {
        model::SteelDetailEntry& e = Panel(1);
        if (c.count > 0) Gusset(e, 1, c.points);
        const auto [lo, hi] = PlateSpan(Build(1), 0);
        EXPECT_EQ(lo <= hi, c.drawn) << c.count << " " << c.points;
    }
}

TEST_F(BracedPanels, AProfileNotInTheListDrawsNoDiagonalsButTheBoltsAndPlates) {
    model::SteelDetailEntry& e = Panel(1);
    e.V14 = 7;
    Gusset(e, 1, 4);
    const Blocks b = Build(1);
    EXPECT_EQ(Pieces(b), 0);
    EXPECT_EQ(static_cast<int>(BoltHeads(b).size()), 13);
    const auto [lo, hi] = PlateSpan(b, 0);
    EXPECT_LT(lo, hi);
}

TEST_F(BracedPanels, APanelWhoseCornersCoincideDrawsNoMemberAndNoNaN) {
    for (const int kind : {0, 1}) {
        model::SteelDetailEntry& e = Panel(1, kind);
        for (int i = 1; i <= 12; ++i) e.Reals[i] = 2.0f;
        e.V15 = e.V16 = e.V17 = e.V18 = 0;
        const Blocks b = Build(1);  // finite, as Build checks
        EXPECT_EQ(Pieces(b), 0) << kind;
    }
}

}  // namespace
