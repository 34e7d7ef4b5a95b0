// The 3D refresh after a column's checks changed its flag word: only a shown
// 3D view that holds the column's solid builds it again, marks it and is
// asked to draw again.

#include <gtest/gtest.h>

#include <vector>

#include "model/project/project_model.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/member_list_frame.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"

namespace virmon {
namespace {

TEST(RefreshColumnSolid, OnlyAShownViewWithTheColumnsListRebuildsAndMarksIt) {
    struct Case {
        bool opened, visible, kept, marked;
        bool rebuilt;
    } cases[] = {{true, true, true, true, true},  {true, true, true, false, true}, {true, false, true, true, false},
                 {false, true, true, true, false}, {true, true, false, true, false}};
    model::ResetProjectModel();
    model::Model.ColumnCount = 1;
    model::Model.ColumnTable[1].Number = 101;
    model::Model.ColumnTable[1].SizeX = model::Model.ColumnTable[1].SizeY = 40;
    for (const Case c : cases) {
        ScopedGlRecorder gl;
        View3D = View3DState{};
        Scene = Scene3DState{};
        View3D.View3DOpened = c.opened ? 1 : 0;
        View3D.Visible = c.visible;
        ListAt(7).Insufficient = !c.marked;
        MemberListIds = MemberListIdTables{};
        MemberListIds.Column.assign(3, 0);
        if (c.kept) MemberListIds.Column[1] = 7;
        RefreshColumnSolid(1, c.marked);
        EXPECT_EQ(View3D.RedrawRequests, c.rebuilt ? 1 : 0) << c.opened << c.visible << c.kept;
        EXPECT_EQ(ListAt(7).Insufficient, c.rebuilt ? c.marked : !c.marked) << c.opened << c.visible << c.kept;
    }
    View3D = View3DState{};
    Scene = Scene3DState{};
    MemberListIds = MemberListIdTables{};
    model::ResetProjectModel();
}

}  // namespace
}  // namespace virmon
