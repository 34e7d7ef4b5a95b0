// The finite-element window's picked-joint label and its camera-file panel on
// the demo's finite-element model: the label is the bevelled label and shows
// the joint's lines one under the other; the panel is a button frame.

#include "virmon/fea/fea_window.h"

#include <gtest/gtest.h>

#include <string>

#include "common/controls/but_frm.h"
#include "common/controls/scr_label.h"
#include "model/results/fea_model_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_member_tables.h"
#include "virmon/fea/fea_services.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/fea_view_services.h"
#include "virmon/view3d/view3d_window.h"

namespace virmon {
namespace {

class FeaWindowPanels : public ::testing::Test {
protected:
    void SetUp() override {
        model::FeaModel = model::FeaModelTables{};
        FeaTables = FeaModelTables{};
        FeaViews = FeaViewStateValues{};
        FeaDisplay = FeaDisplayState{};
        FeaWindow = FeaWindowValues{};
        ToolWindows = ToolWindowState{};
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--fea-model"}));
        std::int32_t failed = 9;
        ReadFeaModel(failed);
        ASSERT_EQ(failed, 0);
        model::Settings.FeaDisplacement = 1;
    }
    void TearDown() override {
        UnloadFeaWindow();
        rt::Files.CloseAll();
        model::FeaModel = model::FeaModelTables{};
        FeaTables = FeaModelTables{};
    }
    testing_support::TempFolder dir;
};

TEST_F(FeaWindowPanels, PickedJointLabelIsTheBevelledLabelAndTheCameraPanelAButtonFrame) {
    ShowFeaWindow();
    Fea3D& w = FeaWindowForm();
    w.Move(w.Left(), w.Top(), 640 * gui::TwipsPerPixelX(), 520 * gui::TwipsPerPixelY());
    gui::DoEvents();
    auto* label = dynamic_cast<common::ScrLabel*>(static_cast<gui::Control*>(&w.ScrLabel));
    ASSERT_NE(label, nullptr);
    auto* camera = dynamic_cast<common::ButFrm*>(static_cast<gui::Control*>(&w.CameraFrm1));
    ASSERT_NE(camera, nullptr);
    // The camera-file panel: look 1 with its caption and tag; its list fills
    // the left of the panel below the 11-pixel strip.
    EXPECT_EQ(camera->BorderType(), 1);
    EXPECT_EQ(camera->Caption(), "Kamera dosyalari");
    EXPECT_EQ(camera->Tag(), "Camera files");
    EXPECT_GT(w.List2.Widget()->width(), 100);
    // A picked joint of the demo: " I= j" and the three displacements, four
    // lines; the label is four lines + 2 pixels high.
    ASSERT_TRUE(w.OglX);
    float px = 0, py = 0, depth = 0;
    std::int32_t target = 0;
    const model::FeaModelTables& t = model::FeaModel;
    for (int j = 1; j <= t.FeaJointCount; ++j)
        if (FeaDisplay.FeaJointDrawn[static_cast<std::size_t>(j)] &&
            (target == 0 || t.KoorG[static_cast<std::size_t>(j)].Get(model::FeaJointRecord::Z) >
                                t.KoorG[static_cast<std::size_t>(target)].Get(model::FeaJointRecord::Z)))
            target = j;
    ASSERT_GT(target, 0);
    const model::FeaJointRecord& k = t.KoorG[static_cast<std::size_t>(target)];
    const model::FeaJointResultRecord& r = t.FeaGdep[static_cast<std::size_t>(target)];
    const float s = FeaDisplay.FeaDispScale;
    w.OglX->Model2VB(k.Get(model::FeaJointRecord::X) + s * r.Disp(1, 1), k.Get(model::FeaJointRecord::Z) + s * r.Disp(1, 3),
                     k.Get(model::FeaJointRecord::Y) + s * r.Disp(1, 2), px, py, depth);
    w.SCR_MouseDown(4, px, py);
    ASSERT_GT(w.PickedJoint, 0);
    ASSERT_TRUE(w.ScrLabel.Visible());
    const std::string caption = w.ScrLabel.Caption();
    ASSERT_EQ(std::count(caption.begin(), caption.end(), '\r'), 3);
    common::ScrLabel one(w);
    one.SetCaption(" I= 1");
    EXPECT_EQ(label->PixelHeight(), 4 * one.TextSize().height() + 2);
}

}  // namespace
}  // namespace virmon
