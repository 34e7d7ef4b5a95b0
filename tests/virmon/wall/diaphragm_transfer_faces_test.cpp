// Faces of the transfer check built from contact points and resolved where
// they overlap on one outline edge.

#include "virmon/wall/diaphragm_transfer_faces.h"

#include <gtest/gtest.h>

namespace virmon {
namespace {

// A 4 x 1 m wall outline, corners 1..4, closed at 5.
TransferWall Wall() {
    TransferWall w;
    const float x[] = {0, 0, 4, 4, 0, 0}, y[] = {0, 0, 0, 1, 1, 0};
    w.Count = 5;
    w.X.assign(x, x + 6);
    w.Y.assign(y, y + 6);
    return w;
}

TransferFace Face(std::int32_t member, std::int32_t depth, float r1, float r2) {
    TransferFace f;
    f.Edge = 1;
    f.Member = member;
    f.Depth = depth;
    f.R1 = r1;
    f.R2 = r2;
    f.X1 = r1;
    f.X2 = r2;
    return f;
}

std::string Dump(const TransferWall& w) {
    std::string s;
    for (const TransferFace& f : w.Faces)
        s += std::to_string(f.Member) + ":" + std::to_string(f.Depth) + " " + std::to_string(static_cast<int>(f.R1 * 100)) + "-" +
             std::to_string(static_cast<int>(f.R2 * 100)) + "; ";
    return s;
}

TEST(TransferFacesTest, OverlapsGoToTheThickerMember) {
    struct Case {
        const char* name;
        std::vector<TransferFace> faces;
        std::string expected;
    };
    const Case cases[] = {
        // 20 cm slab over 0..2.5, 15 cm over 1.5..4: the overlap is the 20's.
        {"two slabs", {Face(1, 15, 1.5f, 4), Face(2, 20, 0, 2.5f)}, "2:20 0-250; 1:15 250-400; "},
        // Equal depths: the one that starts first keeps the overlap.
        {"equal depths", {Face(1, 15, 0, 2.5f), Face(2, 15, 1.5f, 4)}, "1:15 0-250; 2:15 250-400; "},
        {"one face stays", {Face(1, 15, 0.5f, 3)}, "1:15 50-300; "},
        {"a face under 1 cm goes", {Face(1, 15, 0.5f, 0.505f), Face(2, 15, 1, 2)}, "2:15 100-200; "},
        // Two pieces of one slab join again.
        {"pieces of one slab", {Face(1, 20, 0, 4), Face(2, 15, 1, 2)}, "1:20 0-400; "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransferWall w = Wall();
        w.Faces = c.faces;
        ResolveOverlappingFaces(w);
        EXPECT_EQ(Dump(w), c.expected);
    }
}

TEST(TransferFacesTest, PointsCloserThanTwoMillimetresMakeNoFace) {
    TransferWall w = Wall();
    ASSERT_TRUE(BuildFaces(w, {{1, 0, 1.0f, 0}, {1, 0, 1.001f, 0}}, 15, 3));
    EXPECT_TRUE(w.Faces.empty());
    ASSERT_TRUE(BuildFaces(w, {{1, 0, 1.0f, 0}, {1, 0, 3.0f, 0}}, 15, 3));
    ASSERT_EQ(w.Faces.size(), 1u);
    EXPECT_EQ(w.Faces[0].Edge, 1);
    EXPECT_FLOAT_EQ(w.Faces[0].R1, 1);
    EXPECT_FLOAT_EQ(w.Faces[0].R2, 3);
    // A crossing on edge 1 and the vertex that ends it.
    TransferWall v = Wall();
    ASSERT_TRUE(BuildFaces(v, {{1, 0, 2.0f, 0}, {2, 1, 4.0f, 0}}, 15, 3));
    ASSERT_EQ(v.Faces.size(), 1u);
    EXPECT_FLOAT_EQ(v.Faces[0].R2, 4);
}

}  // namespace
}  // namespace virmon
