// The prism of a straight steel member: side faces shaded against the
// light, end faces split into triangles (a concave section too), the
// longitudinal edges where the last built outline flags them.

#include "tests/virmon/steel/steel_fixture.h"

#include "common/helpers/steel_profiles.h"
#include "virmon/steel/profile_prism.h"

namespace {

using namespace virmon;
using common::Vec2;
using common::Vec3;

class ProfilePrism : public SteelPartsTest {};

TEST_F(ProfilePrism, AClosedRectangleHasFourSidesTwoTrianglesAnEndAndFourLinesAroundEach) {
    const std::vector<Vec2> outline{{0, 0}, {0.2f, 0}, {0.2f, 0.1f}, {0, 0.1f}, {0, 0}};
    std::vector<Vec3> A, B;
    for (const Vec2& p : outline) {
        A.push_back(Vec3{0, p.x, 3 + p.y});
        B.push_back(Vec3{4, p.x, 3 + p.y});
    }
    auto& flags = common::SteelProfiles.OutlineVertexFlags;
    for (int i = 1; i <= 5; ++i) flags[i] = i == 2 || i == 4 ? 1 : 0;
    ScopedGlRecorder rec;
    DrawProfilePrism(5, outline, A, B, 0.5f, 1.5f, 0.5f);
    const Blocks b = rec.Recorder.Blocks();
    ASSERT_EQ(b.size(), 1u + 4u + 3u);
    EXPECT_EQ(b[0].Mode, glc::Quads);
    EXPECT_EQ(b[0].Vertices.size(), 16u);
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(b[static_cast<std::size_t>(t)].Mode, glc::Polygon);
        EXPECT_EQ(b[static_cast<std::size_t>(t)].Vertices.size(), 3u);
    }
    // Triangles on A (x = 0) first, then on B (x = 4); in 0.6 of the colour.
    EXPECT_DOUBLE_EQ(b[1].Vertices[0][0], 0);
    EXPECT_DOUBLE_EQ(b[3].Vertices[0][0], 4);
    EXPECT_NEAR(b[1].Colours[0][1], 0.9, 1e-6);
    // The flagged edges (points 2 and 4), then four lines round each end.
    EXPECT_EQ(b[5].Vertices.size(), 4u);
    EXPECT_EQ(b[6].Vertices.size(), 8u);
    EXPECT_EQ(b[7].Vertices.size(), 8u);
    // Colours above 1 go to GL as they are: green 1.5 x (0.4 f + 0.6).
    for (std::size_t q = 0; q < 4; ++q) EXPECT_GE(b[0].Colours[4 * q][1], 0.9 - 1e-6);
    EXPECT_GT(b[0].Colours[0][1], 1.0);
    // Vertices go out as (x, level, y).
    EXPECT_NEAR(b[0].Vertices[0][1], 3.0, 1e-6);
}

TEST_F(ProfilePrism, ConcaveSectionEndsAreCoveredByTrianglesInsideTheOutline) {
    // An L: six corners, one of them reflex.
    const std::vector<Vec2> outline{{0, 0}, {0.3f, 0}, {0.3f, 0.05f}, {0.05f, 0.05f}, {0.05f, 0.3f}, {0, 0.3f}, {0, 0}};
    std::vector<Vec3> A, B;
    for (const Vec2& p : outline) A.push_back(Vec3{p.x, p.y, 0}), B.push_back(Vec3{p.x, p.y, 2});
    ScopedGlRecorder rec;
    DrawProfilePrism(7, outline, A, B, 1, 1, 1);
    double area = 0;
    int triangles = 0;
    for (const auto& b : rec.Recorder.Blocks()) {
        if (b.Mode != glc::Polygon || b.Vertices[0][1] != 0) continue;  // the triangles of end A (level 0)
        ++triangles;
        const auto &p = b.Vertices[0], &q = b.Vertices[1], &r = b.Vertices[2];
        area += std::abs((q[0] - p[0]) * (r[2] - p[2]) - (q[2] - p[2]) * (r[0] - p[0])) / 2;
    }
    EXPECT_EQ(triangles, 4);
    // 0.3 x 0.05 + 0.05 x 0.25: the L's own area, nothing of the notch.
    EXPECT_NEAR(area, 0.0275, 1e-6);
}

TEST_F(ProfilePrism, TheEdgeFlagsAreThoseOfTheLastOutlineBuilt) {
    std::string name = "UPN 100";
    std::int32_t index = 0, found = 0;
    common::FindSteelProfile(name, index, found);
    ASSERT_EQ(found, 1);
    common::SteelProfileOutline(index, 0);
    int flagged = 0;
    for (int i = 1; i <= 5; ++i) flagged += common::SteelProfiles.OutlineVertexFlags[i] == 1;
    const std::vector<Vec2> outline{{0, 0}, {0.1f, 0}, {0.1f, 0.1f}, {0, 0.1f}, {0, 0}};
    std::vector<Vec3> A, B;
    for (const Vec2& p : outline) A.push_back(Vec3{p.x, p.y, 0}), B.push_back(Vec3{p.x, p.y, 1});
    ScopedGlRecorder rec;
    DrawProfilePrism(5, outline, A, B, 1, 1, 1);
    const Blocks b = rec.Recorder.Blocks();
    ASSERT_GE(b.size(), 3u);
    EXPECT_EQ(b[b.size() - 3].Vertices.size(), static_cast<std::size_t>(2 * flagged));
}

// The edge flags a member's own outline part carries (a part of a built-up
// section) take the place of the last outline built: points 1, 3 and 5 of
// the part flagged, none of the last outline, three edges.
TEST_F(ProfilePrism, ThePartsOwnEdgeFlagsTakeThePlaceOfTheLastOutlines) {
    for (int i = 1; i <= 5; ++i) common::SteelProfiles.OutlineVertexFlags[i] = 0;
    const std::vector<Vec2> outline{{0, 0}, {0.1f, 0}, {0.1f, 0.1f}, {0, 0.1f}, {0, 0}};
    std::vector<Vec3> A, B;
    for (const Vec2& p : outline) A.push_back(Vec3{p.x, p.y, 0}), B.push_back(Vec3{p.x, p.y, 1});
    const std::vector<std::int32_t> own{1, 0, 1, 0, 1};
    ScopedGlRecorder rec;
    DrawProfilePrism(5, outline, A, B, 1, 1, 1, &own);
    const Blocks b = rec.Recorder.Blocks();
    ASSERT_GE(b.size(), 3u);
    EXPECT_EQ(b[b.size() - 3].Vertices.size(), 6u);
}

TEST_F(ProfilePrism, FewerThanTwoPointsDrawNothing) {
    ScopedGlRecorder rec;
    DrawProfilePrism(1, {{0, 0}}, {Vec3{}}, {Vec3{1, 0, 0}}, 1, 1, 1);
    EXPECT_TRUE(rec.Recorder.Calls.empty());
}

}  // namespace
