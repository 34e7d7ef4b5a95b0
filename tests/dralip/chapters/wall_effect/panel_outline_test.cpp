// The plan outline of a shear-wall panel between the faces of its end
// columns, on the demo project's panels and on hand-set cases.

#include <cmath>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/chapters/wall_effect/panel_outline.h"
#include "engineering/walls/panel_plan_outline.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "wall_effect_fixture.h"

namespace dralip::test {
namespace {

using namespace wall_effect;

class PanelOutlineTest : public SlabBeamFixture {
protected:
    // The first panel of storey 1 on an axis of the family given.
    static int Panel(bool yFamily) {
        const model::ProjectModel& m = model::Model;
        for (int b = 1; b <= m.BeamCount; ++b) {
            const model::BeamEntry& e = m.BeamTable[b];
            if (e.V15 != 0 && e.Number / m.BeamDivisor == 1 && (e.LineAxis > 2000) == yFamily) return b;
        }
        return 0;
    }
    struct P {
        double x, y;
    };
    static void ExpectOutline(const std::vector<P>& want) {
        const common::WorkPolygonState& w = common::WorkPolygon;
        ASSERT_EQ(w.WorkPolygonCount, static_cast<int>(want.size()));
        for (int k = 1; k <= w.WorkPolygonCount; ++k) {
            EXPECT_NEAR(w.WorkPolygonX[k], want[k - 1].x, 1e-4) << k;
            EXPECT_NEAR(w.WorkPolygonY[k], want[k - 1].y, 1e-4) << k;
        }
    }
    static void SetEndColumns(int b, std::int16_t c1, std::int16_t c2) {
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, b, r);
        r.Set(model::BeamRecord::StartColumn, c1);
        r.Set(model::BeamRecord::EndColumn, c2);
        rt::Put(model::BeamFileNo, b, r);
    }
};

// The demo's panel on the front line (y = 0, x 0 to 5 m, 30 cm, centred)
// between two 30 x 30 columns: its faces run from the face of the start
// column (1 cm grown: 0.16 m) to that of the end column, and the outline
// walks round each column from side A's crossing to side B's.
TEST_F(PanelOutlineTest, ADemoPanelBetweenItsEndColumns) {
    const int b = Panel(true);
    ASSERT_GT(b, 0);
    ASSERT_EQ(model::Model.BeamTable[b].Width, 30);
    PanelOutline(b);
    ExpectOutline({{0.16, -0.15}, {0.16, -0.16}, {-0.16, -0.16}, {-0.16, 0.16}, {0.16, 0.16}, {0.16, 0.15}, {4.84, 0.15},
                   {4.84, 0.16}, {5.16, 0.16}, {5.16, -0.16}, {4.84, -0.16}, {4.84, -0.15}, {0.16, -0.15}});
    // On the left line (an X-family axis) the two sides change places.
    const int x = Panel(false);
    ASSERT_GT(x, 0);
    PanelOutline(x);
    const common::WorkPolygonState& w = common::WorkPolygon;
    ASSERT_EQ(w.WorkPolygonCount, 13);
    EXPECT_NEAR(w.WorkPolygonX[1], 0.15, 1e-4);
    EXPECT_NEAR(w.WorkPolygonY[1], 0.16, 1e-4);
}

// The viewer's sheet and the printed check build one outline: the demo's
// front panel by the printed chapters' column outlines and by the viewer's
// (a 37-point circle, its own degrees), 30 cm wide between its two 32 x 32
// grown columns (faces cut at x = 0.16 and 4.84 m), and 40 cm wide, wider
// than the columns, where each side line ends square below the column-face
// point of the face search (0.16 m from the node, at y = -0.2 and 0.2).
TEST_F(PanelOutlineTest, TheViewerAndThePrintBuildOneOutline) {
    const int b = Panel(true);
    ASSERT_GT(b, 0);
    model::BeamRecord r;
    rt::Get(model::BeamFileNo, b, r);
    const std::int32_t c1 = r.Get(model::BeamRecord::StartColumn), c2 = r.Get(model::BeamRecord::EndColumn);
    const struct {
        std::int16_t width;
        std::vector<P> outline;
    } cases[] = {
        {30, {{0.16, -0.15}, {0.16, -0.16}, {-0.16, -0.16}, {-0.16, 0.16}, {0.16, 0.16}, {0.16, 0.15}, {4.84, 0.15},
              {4.84, 0.16}, {5.16, 0.16}, {5.16, -0.16}, {4.84, -0.16}, {4.84, -0.15}, {0.16, -0.15}}},
        {40, {{0.16, -0.2}, {0.16, -0.16}, {-0.16, -0.16}, {-0.16, 0.16}, {0.16, 0.16}, {0.16, 0.2}, {4.84, 0.2},
              {4.84, 0.16}, {5.16, 0.16}, {5.16, -0.16}, {4.84, -0.16}, {4.84, -0.2}, {0.16, -0.2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        model::Model.BeamTable[b].Width = c.width;
        PanelOutline(b);
        ExpectOutline(c.outline);
        engineering::PanelPlanOutline(b, c1, c2, engineering::ViewerPanelOutlineRules());
        ExpectOutline(c.outline);
    }
}

// Without end columns the outline is the rectangle between the crossing
// axes, its faces set by the width and the eccentricity (mm).
TEST_F(PanelOutlineTest, FacesByWidthAndEccentricity) {
    const int b = Panel(true);
    ASSERT_GT(b, 0);
    SetEndColumns(b, 0, 0);
    model::BeamEntry& e = model::Model.BeamTable[b];
    struct Case {
        std::int16_t width, ecc;
        double a, bSide;  // side A and side B offsets (m)
    };
    const Case cases[] = {{30, 0, -0.15, 0.15}, {25, 250, 0.0, 0.25}, {25, -250, -0.25, 0.0}};
    for (const Case& c : cases) {
        e.Width = c.width, e.FaceOffset = c.ecc;
        PanelOutline(b);
        ExpectOutline({{0, c.a}, {0, c.bSide}, {5, c.bSide}, {5, c.a}, {0, c.a}});
    }
}

// A circular start column is not cut into: that end stays at the axis
// crossing. A panel wider than its columns: each side line ends square
// below the column-face point the face search found, and a point that
// repeats its neighbour appears once.
TEST_F(PanelOutlineTest, CircularAndNarrowEndColumns) {
    const int b = Panel(true);
    ASSERT_GT(b, 0);
    model::BeamRecord r;
    rt::Get(model::BeamFileNo, b, r);
    const int c1 = r.Get(model::BeamRecord::StartColumn);
    const int node = model::Model.ColumnTable[c1].Number % model::Model.ColumnDivisor;
    model::Model.NodeTable[node].Kind = 2;
    PanelOutline(b);
    ExpectOutline({{0, -0.15}, {0, 0.15}, {4.84, 0.15}, {4.84, 0.16}, {5.16, 0.16}, {5.16, -0.16}, {4.84, -0.16},
                   {4.84, -0.15}, {0, -0.15}});
    model::Model.NodeTable[node].Kind = 1;
    model::Model.BeamTable[b].Width = 40;
    PanelOutline(b);
    ExpectOutline({{0.16, -0.2}, {0.16, -0.16}, {-0.16, -0.16}, {-0.16, 0.16}, {0.16, 0.16}, {0.16, 0.2}, {4.84, 0.2},
                   {4.84, 0.16}, {5.16, 0.16}, {5.16, -0.16}, {4.84, -0.16}, {4.84, -0.2}, {0.16, -0.2}});
}

// The foot of a perpendicular on a segment: on it the distance, off it
// 10000 (the point moved all the same); vertical and horizontal segments.
TEST_F(PanelOutlineTest, FootOfAPerpendicularOnASegment) {
    struct Case {
        double x1, y1, x2, y2, px, py, fx, fy, d;
    };
    const Case cases[] = {
        {0, 0, 0, 4, 1, 2, 0, 2, 1},       {0, 0, 0, 4, 1, 5, 0, 5, 10000}, {0, 1, 4, 1, 2, 3, 2, 1, 2},
        {0, 0, 4, 4, 0, 4, 2, 2, std::sqrt(8.0)}, {0, 0, 4, 4, 6, 8, 7, 7, 10000},
    };
    for (const Case& c : cases) {
        double x = c.px, y = c.py;
        EXPECT_NEAR(engineering::PointFootOnSegment(c.x1, c.y1, c.x2, c.y2, x, y), c.d, 1e-6) << c.px << " " << c.py;
        EXPECT_NEAR(x, c.fx, 1e-6);
        EXPECT_NEAR(y, c.fy, 1e-6);
    }
}

}  // namespace
}  // namespace dralip::test
