// The rebar copy dialog opened on a beam of the test model.

#include "toolwindow_test_support.h"

#include "platform/gui/snapshot.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_view.h"
#include "virmon/toolwindows/copy_cursors.h"
#include "virmon/toolwindows/copy_form.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/view3d_services.h"

namespace toolwindow_test {
namespace {

using namespace virmon;

class CopyFormTest : public BeamToolFixture {
protected:
    void TearDown() override {
        UnloadCopyForm();
        BeamToolFixture::TearDown();
    }
};

TEST_F(CopyFormTest, ABeamSourceSetsTheBeamCopyMode) {
    AddBeam(1, 101, 30, 50, 1, 2);
    Put(1, BeamRecord{});
    Put(1, Bars3050());
    PlanView.PlanPickMode = 1;
    ShowCopyForm(2 * 100000 + 1);
    CopyForm* f = OpenCopyForm();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(PlanView.PlanPickMode, 5);
    EXPECT_EQ(f->Label1.Caption(), "K101 (30/50)");
    EXPECT_EQ(f->Check1[0].Caption(), "2Ø12");
    EXPECT_EQ(f->Check1[1].Caption(), "2Ø14");
    EXPECT_EQ(f->Check1[8].Caption(), "Ø8/20/10");
    EXPECT_EQ(f->Check1[3].Value(), gui::vbUnchecked);
    EXPECT_TRUE(f->Check1[3].Visible());
    EXPECT_EQ(f->List1.ListCount(), 2);
    if (const char* out = std::getenv("ZOV_COPYFORM_PNG")) {
        EXPECT_TRUE(gui::WriteSnapshot(f, out));
    }
    // A command of the main window closes the copy window of the copy modes first.
    UnloadToolWindow(ToolWindowId::Tool6);
    EXPECT_EQ(OpenCopyForm(), nullptr);
    EXPECT_EQ(PlanView.PlanPickMode, 1);
}

// An open 3D view gives the dialog its left edge and is held still until the dialog closes.
TEST_F(CopyFormTest, AnOpenThreeDViewIsHeldWhileCopying) {
    AddBeam(1, 101, 30, 50, 1, 2);
    Put(1, BeamRecord{});
    Put(1, Bars3050());
    View3D = View3DState{};
    View3D.View3DOpened = 1;
    View3D.Visible = true;
    View3D.Left = 1500;
    ShowCopyForm(2 * 100000 + 1);
    ASSERT_NE(OpenCopyForm(), nullptr);
    EXPECT_DOUBLE_EQ(OpenCopyForm()->Left(), 1500);
    EXPECT_FALSE(View3D.Enabled);
    UnloadCopyForm();
    EXPECT_TRUE(View3D.Enabled);
    // A hidden view neither places nor is held.
    View3D.Visible = false;
    ShowCopyForm(2 * 100000 + 1);
    EXPECT_TRUE(View3D.Enabled);
    EXPECT_NE(OpenCopyForm()->Left(), 1500);
    View3D = View3DState{};
}

TEST_F(CopyFormTest, UntickingTheYDirectionUnticksItsSixBoxes) {
    ShowCopyForm(1 * 100000 + 1);  // no slab records: captions of zeros
    CopyForm* f = OpenCopyForm();
    ASSERT_NE(f, nullptr);
    f->CheckYON[1].SetValue(gui::vbUnchecked);
    for (int k = 6; k < 12; ++k) EXPECT_EQ(f->Check1[k].Value(), gui::vbUnchecked) << k;
    EXPECT_EQ(f->Check1[0].Value(), gui::vbChecked);
    f->Check1[7].SetValue(gui::vbChecked);
    EXPECT_EQ(f->CheckYON[1].Value(), gui::vbUnchecked);
}

// A ribbed slab's ribs run the way it spans: one-way in X shows the X
// boxes only, in Y the Y boxes only, two-way both.
TEST_F(CopyFormTest, ARibbedSlabShowsTheBoxesOfItsSpanDirection) {
    model::FloorEntry& e = model::Model.FloorTable[1];
    e.Number = 1101;
    e.V2 = 32;
    e.V7 = 12;     // rib width
    e.V8 = 50;     // rib spacing
    e.V13 = 125;   // ribbed type
    struct Case {
        std::int16_t span;
        bool x, y;
    };
    for (const Case c : {Case{1, true, false}, Case{2, false, true}, Case{0, true, true}}) {
        e.V5 = c.span;
        ShowCopyForm(1 * 100000 + 1);
        CopyForm* f = OpenCopyForm();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Check1[5].Visible(), c.x) << c.span;   // the rib stirrups of X
        EXPECT_EQ(f->Check1[11].Visible(), c.y) << c.span;
        EXPECT_EQ(f->Check1[1].Visible(), c.x);
        EXPECT_EQ(f->Check1[7].Visible(), c.y);
        UnloadCopyForm();
    }
    model::Model.FloorTable[1] = model::FloorEntry{};
}


// The plan's pointer: the copy picture from the moment the dialog is laid
// out (3 for a beam or a slab, 2 for a column), 4 once Image1 mirrors the
// beam copy and 3 again at the second click; the default after unload.
TEST_F(CopyFormTest, ThePlanPointerShowsTheCopyFromTheStart) {
    auto main = std::make_unique<ZovMain>();
    AddBeam(1, 101, 30, 50, 1, 2);
    Put(1, BeamRecord{});
    Put(1, Bars3050());
    MainEvents.CopySourceNumber = 1;  // as the plan menu sets it
    ShowCopyForm(2 * 100000 + 1);
    CopyForm* f = OpenCopyForm();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(PlanView.PlanPickMode, 5);
    EXPECT_EQ(main->SCR.MousePointer(), gui::vbCustom);
    EXPECT_EQ(main->SCR.MouseIcon(), CopyCursorPicture(3));
    f->ToggleBeamMirror();
    EXPECT_EQ(MainEvents.CopyMirrorLR, 1);
    EXPECT_EQ(main->SCR.MouseIcon(), CopyCursorPicture(4));
    f->ToggleBeamMirror();
    EXPECT_EQ(main->SCR.MouseIcon(), CopyCursorPicture(3));
    UnloadCopyForm();
    EXPECT_EQ(main->SCR.MousePointer(), gui::vbDefault);
    // A column source: picture 2.
    ShowCopyForm(3 * 100000 + 1);
    ASSERT_NE(OpenCopyForm(), nullptr);
    EXPECT_EQ(main->SCR.MousePointer(), gui::vbCustom);
    EXPECT_EQ(main->SCR.MouseIcon(), CopyCursorPicture(2));
    UnloadCopyForm();
    MainEvents = MainEventState{};
}

}  // namespace
}  // namespace toolwindow_test
