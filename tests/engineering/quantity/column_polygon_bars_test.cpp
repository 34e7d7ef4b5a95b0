// The longitudinal bar groups of a polygon column or wall from its bar
// lines under the viewer's and the printed take-off's rules, worked by hand:
// the standard diameters 2k + 4 mm (6, 8, ..., 30; entry 14, the bars
// thicker than 30 mm, 32 mm) and the welded mesh "Q377/377d" (code 10008,
// two 6 mm wires each 15 cm).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engineering/quantity/column_polygon_bars.h"

namespace {

using engineering::PolygonBarGroup;
using engineering::PolygonBarLine;

engineering::StandardDiameters Standard() {
    engineering::StandardDiameters d(15, 0.0);
    for (int k = 1; k <= 14; ++k) d[static_cast<std::size_t>(k)] = 2.0 * k + 4;
    return d;
}

engineering::WallMesh Mesh() {
    engineering::WallMesh m;
    m.Valid = true;
    m.BarCount = 2;
    m.Diameter = 6;
    m.Spacing = 150;
    return m;
}

// An L-shaped wall: two face lines of 176 and 144 cm (10 and 6 bars), an end
// line of 90 cm (3 bars) and an end-zone line (code 102) of 50 cm (4 bars),
// all 14 mm.
const std::vector<PolygonBarLine> WallLines = {
    {1, 14, 10, 176}, {2, 14, 6, 144}, {3, 14, 3, 90}, {102, 14, 4, 50}};

struct Case {
    const char* name;
    bool viewer;  // the viewer's rules, else the printed take-off's
    bool wallLike;
    double webCode;
    bool meshInLibrary;
    std::vector<PolygonBarGroup> want;
};

TEST(ColumnPolygonBars, LinesAndTheMeshWebUnderBothRules) {
    const std::vector<Case> cases = {
        // The mesh stands for the two face lines of 100 cm or more: 3 + 4 =
        // 7 bars of 14 mm remain, and whole(176 / 15) x 2 + whole(144 / 15)
        // x 2 = 22 + 18 = 40 wires of 6 mm under the mesh's code.
        {"viewer, mesh web", true, true, 10008, true, {{7, 14, 0}, {40, 6, 10008}}},
        // The print weighs every line: 10 + 6 + 3 + 4 = 23 bars.
        {"printed, mesh web", false, true, 10008, true, {{23, 14, 0}}},
        // A section that is not wall-like has no web to stand for its lines.
        {"viewer, not wall-like", true, false, 10008, true, {{23, 14, 0}}},
        // A mesh the library does not hold stands for nothing.
        {"viewer, mesh not in the library", true, true, 10008, false, {{23, 14, 0}}},
        // A web of single bars leaves the lines their bars in the take-off.
        {"viewer, plain web", true, true, 12, true, {{23, 14, 0}}},
        {"viewer, no web", true, true, 0, true, {{23, 14, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engineering::WallMesh mesh = Mesh();
        mesh.Valid = c.meshInLibrary;
        const auto& rules = c.viewer ? engineering::ViewerColumnBarRules() : engineering::PrintedColumnBarRules();
        const std::vector<PolygonBarGroup> got =
            engineering::PolygonColumnBarGroups(WallLines, c.wallLike, c.webCode, mesh, Standard(), rules);
        ASSERT_EQ(got.size(), c.want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE("group " + std::to_string(i));
            EXPECT_DOUBLE_EQ(got[i].Count, c.want[i].Count);
            EXPECT_DOUBLE_EQ(got[i].Diameter, c.want[i].Diameter);
            EXPECT_DOUBLE_EQ(got[i].BarCode, c.want[i].BarCode);
        }
    }
}

// Each line goes to the first standard diameter at or above its own: a line
// of diameter 0 counts as 12 mm, 7 mm as 8 mm, 36 mm as entry 14 (32 mm);
// a line without bars adds nothing; the groups come in the order of the
// diameters.
TEST(ColumnPolygonBars, LinesCountByTheStandardDiameters) {
    const std::vector<PolygonBarLine> lines = {
        {1, 36, 2, 40}, {2, 0, 3, 40}, {3, 7, 4, 40}, {4, 12, 5, 40}, {5, 20, 0, 40}};
    for (const auto* rules : {&engineering::ViewerColumnBarRules(), &engineering::PrintedColumnBarRules()}) {
        const std::vector<PolygonBarGroup> got =
            engineering::PolygonColumnBarGroups(lines, false, 0, Mesh(), Standard(), *rules);
        ASSERT_EQ(got.size(), 3u);
        EXPECT_DOUBLE_EQ(got[0].Count, 4);
        EXPECT_DOUBLE_EQ(got[0].Diameter, 8);
        EXPECT_DOUBLE_EQ(got[1].Count, 8);
        EXPECT_DOUBLE_EQ(got[1].Diameter, 12);
        EXPECT_DOUBLE_EQ(got[2].Count, 2);
        EXPECT_DOUBLE_EQ(got[2].Diameter, 32);
    }
}

// The reader's summary and the take-off share the rule of the lines a mesh
// web stands for: end and edge lines (code up to 100) of 100 cm or more.
TEST(ColumnPolygonBars, AMeshWebCoversTheLongEndAndEdgeLines) {
    EXPECT_TRUE(engineering::MeshWebCoversLine(true, 10008, 1, 100));
    EXPECT_FALSE(engineering::MeshWebCoversLine(true, 10008, 1, 99.9));
    EXPECT_TRUE(engineering::MeshWebCoversLine(true, 10008, 100, 150));
    EXPECT_FALSE(engineering::MeshWebCoversLine(true, 10008, 101, 150));
    EXPECT_FALSE(engineering::MeshWebCoversLine(false, 10008, 1, 150));
    EXPECT_FALSE(engineering::MeshWebCoversLine(true, 10000, 1, 150));
}

}  // namespace
