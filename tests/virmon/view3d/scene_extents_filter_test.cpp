// The storey filter of the scene extents: with the storey-limited view only
// the members of the storeys in view widen the extents, each kind by the
// storey of its own number and divisor.

#include <gtest/gtest.h>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "virmon/view3d/scene_extents.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"

namespace {

using namespace virmon;
using model::Model;

// Four storeys at 3 m, divisor 100 for every kind. X axes 1-5 at x = 0, 6,
// 12, 30, -4; Y axes 1-5 at y = 0, 5, -8, 20, -12. Every storey has the
// columns of the 2 x 1 bay frame (x 0..12, y 0..5); besides them each
// storey has one member that reaches outside it:
//   storey 1  polygon column 108 on node 8 (x 0, y 20)
//   storey 2  beam 201 along y = -8 from x = 0: its point (0, -8)
//   storey 3  slab 301 between x -4 and 0, y 0 and 5
//   storey 4  column 407 on node 7 (x 30, y 0), slab 401 y 0 and -12
void FourStoreys() {
    model::ResetProjectModel();
    common::Axes = common::AxisState{};
    Model.StoreyCount = 4;
    for (int s = 0; s <= 4; ++s) Model.StoreyTable[s].Level = 3.0f * s;
    const float xs[5] = {0, 6, 12, 30, -4}, ys[5] = {0, 5, -8, 20, -12};
    for (int i = 0; i < 5; ++i) {
        common::Axes.XAxisTable[i + 1].Coefficient2 = xs[i];
        common::Axes.YAxisTable[i + 1].Coefficient2 = ys[i];
    }
    Model.ColumnDivisor = Model.BeamDivisor = Model.SlabDivisor = 100;
    int node = 0;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) {
            ++node;
            Model.NodeTable[node].XAxisId = static_cast<std::int16_t>(1001 + i);
            Model.NodeTable[node].YAxisId = static_cast<std::int16_t>(2001 + j);
        }
    Model.NodeTable[7].XAxisId = 1004, Model.NodeTable[7].YAxisId = 2001;
    Model.NodeTable[8].XAxisId = 1001, Model.NodeTable[8].YAxisId = 2004;
    int row = 0;
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= 6; ++k) Model.ColumnTable[++row].Number = s * 100 + k;
    Model.ColumnTable[++row].Number = 407;
    Model.ColumnCount = Model.ColumnTotal = row;
    Model.PolygonColumnTable[1].Number = 108;
    model::BeamEntry& b = Model.BeamTable[1];
    b.Number = 201;
    b.LineAxis = 2003;
    b.StartAxis = 1001;
    model::FloorEntry& f = Model.FloorTable[1];
    f.Number = 301;
    f.V9 = 1005, f.V10 = 1001, f.V11 = 2001, f.V12 = 2002;
    model::FloorEntry& g = Model.FloorTable[2];
    g.Number = 401;
    g.V9 = 1001, g.V10 = 1002, g.V11 = 2001, g.V12 = 2005;
}

TEST(SceneExtentsFilter, OnlyTheStoreysInViewWidenTheExtents) {
    struct Case {
        int limited, options;  // StoreyLimitedView, View3DOptions
        double xmin, xmax, ymin, ymax;
    };
    const Case cases[] = {
        // Every member counts: x from the slab's -4 to the column's 30, y
        // from slab 401's -12 to the polygon column's 20.
        {0, 0, -4, 30, -12, 20},
        {0, OptOnlySelectedStorey, -4, 30, -12, 20},
        // Storey 3 only: its frame columns and slab 301; not the beam of
        // storey 2 (y -8), the polygon column of storey 1 (y 20), nor the
        // column (x 30) and slab (y -12) of storey 4.
        {1, OptOnlySelectedStorey, -4, 12, 0, 5},
        // Storeys 1 to 3: the beam and the polygon column join; storey 4
        // stays out.
        {1, 0, -4, 12, -8, 20},
    };
    for (const Case& c : cases) {
        FourStoreys();
        Scene = Scene3DState{};
        View3D = View3DState{};
        ViewMembers = ViewMemberTables{};
        Model.CurrentStorey = 3;
        View3D.StoreyLimitedView = c.limited;
        Scene.View3DOptions = c.options;
        UpdateSceneExtents();
        const std::string at = "limited " + std::to_string(c.limited) + " options " + std::to_string(c.options);
        EXPECT_DOUBLE_EQ(Scene.SceneXMin, c.xmin) << at;
        EXPECT_DOUBLE_EQ(Scene.SceneXMax, c.xmax) << at;
        EXPECT_DOUBLE_EQ(Scene.SceneYMin, c.ymin) << at;
        EXPECT_DOUBLE_EQ(Scene.SceneYMax, c.ymax) << at;
        // Centred on what is in view.
        EXPECT_DOUBLE_EQ(Scene.SceneOffset[0], -(c.xmax + c.xmin) / 2) << at;
        EXPECT_DOUBLE_EQ(Scene.SceneOffset[2], -(c.ymax + c.ymin) / 2) << at;
    }
}

}  // namespace
