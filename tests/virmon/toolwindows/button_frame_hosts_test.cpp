// The windows whose grouped controls stand in button frames: the rebar copy
// window's boxes (header look), the beam tool window's bar boxes (titled
// panels whose strip opens the box), and the group boxes of the storey
// common-rebar window, of the load-combination window and of the 3D view's
// option and print windows.

#include "toolwindow_test_support.h"

#include <string>
#include <vector>

#include "common/controls/but_frm.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/pickers/combination_window.h"
#include "virmon/rebar_options/storey_common_window.h"
#include "virmon/toolwindows/beam_tool_window.h"
#include "virmon/toolwindows/copy_form.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/picture_output.h"
#include "virmon/view3d/view_options_window.h"

namespace toolwindow_test {
namespace {

using namespace virmon;

const common::ButFrm* AsFrame(gui::Control& c) { return dynamic_cast<const common::ButFrm*>(&c); }

class ButtonFrameHosts : public BeamToolFixture {
protected:
    void TearDown() override {
        UnloadBeamTool();
        BeamToolFixture::TearDown();
    }
};

TEST_F(ButtonFrameHosts, GroupedControlsStandInButtonFramesOfTheirLooks) {
    CopyForm copy;
    KatDon storey;
    VIEWops options;
    VIEWprn print;
    CombinationWindow kombine;
    struct Case {
        std::string name;
        gui::Control* frame;
        int look;
    };
    const std::vector<Case> cases = {
        {"CopyForm.ButFrm1", &copy.ButFrm1, 2},      {"CopyForm.ButFrm2", &copy.ButFrm2, 2},
        {"KatDon.ButFrm1", &storey.ButFrm1, 5},      {"KatDon.ButFrm2", &storey.ButFrm2, 5},
        {"VIEWops.ButFrm1", &options.ButFrm1, 5},    {"VIEWops.ButFrm2", &options.ButFrm2, 5},
        {"VIEWops.ButFrm3", &options.ButFrm3, 5},    {"VIEWprn.ButFrm1", &print.ButFrm1, 5},
        {"KOMBINE.Frame1", &kombine.Frame1, 5},      {"KOMBINE.Frame2", &kombine.Frame2, 5},
    };
    for (const Case& c : cases) {
        const common::ButFrm* f = AsFrame(*c.frame);
        ASSERT_NE(f, nullptr) << c.name;
        EXPECT_EQ(f->BorderType(), c.look) << c.name;
        // The group boxes write their captions in dark red (128).
        if (c.look == 5) {
            EXPECT_EQ(f->TextColor(), 0x000080u) << c.name;
        }
    }
    EXPECT_EQ(AsFrame(print.ButFrm1)->Caption(), "CIZIM BOYUTU");
    // The combination window's small box of the two moment kinds stands in
    // its outer box, the two options in the small one; neither has a caption.
    EXPECT_EQ(kombine.Frame2.ContainerOf(), static_cast<gui::Container*>(&kombine.Frame1));
    EXPECT_EQ(kombine.Option1[1].ContainerOf(), static_cast<gui::Container*>(&kombine.Frame2));
    EXPECT_EQ(kombine.Option[0].ContainerOf(), static_cast<gui::Container*>(&kombine.Frame1));
    EXPECT_EQ(kombine.Frame1.Caption(), "");
}

TEST_F(ButtonFrameHosts, ABarBoxOpensFromItsTitleStrip) {
    AddBeam(1, 101, 30, 50, 1, 2);
    Put(1, BeamRecord{});
    Put(1, Bars3050());
    BeamToolWindow& w = BeamToolWindowInstance();
    if (!w.Loaded()) w.Load();
    w.SetClientSize(1000 * 15, 308 * 15);
    MainState.CurrentMemberNumber = 1;
    LoadBeamToolState(1);
    w.DrawBeamTool();
    const common::ButFrm* f = AsFrame(w.ButFrm1[3]);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->BorderType(), 4);
    // A press in the strip (11 pixels deep) opens box 3: edit group 4. A
    // press below it does nothing.
    BeamTool.EditGroup = 0;
    w.ButFrm1[3].MouseDownAt(gui::vbLeftButton, 0, 10, 12);
    w.ButFrm1[3].MouseUpAt(gui::vbLeftButton, 0, 10, 12);
    EXPECT_EQ(BeamTool.EditGroup, 0);
    w.ButFrm1[3].MouseDownAt(gui::vbLeftButton, 0, 10, 5);
    w.ButFrm1[3].MouseUpAt(gui::vbLeftButton, 0, 10, 5);
    EXPECT_EQ(BeamTool.EditGroup, 4);
}

}  // namespace
}  // namespace toolwindow_test
