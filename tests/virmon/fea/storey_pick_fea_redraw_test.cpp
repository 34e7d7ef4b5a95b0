// A storey picked in the main window's storey list redraws the finite-element
// window when it shows one storey only, also when the plan's own drawing
// moved the list (the plan is then not drawn again). The window's redraw
// first puts its pick label away, which is what the test looks at.

#include <gtest/gtest.h>

#include <memory>

#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_member_tables.h"
#include "virmon/fea/fea_services.h"
#include "virmon/fea/fea_window.h"
#include "virmon/mainwindow/report_lists.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_view.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/fea_view_services.h"

namespace virmon {
namespace {

TEST(StoreyPickFeaRedraw, AOneStoreyPictureIsRedrawnAlsoWhileThePlanMovesTheList) {
    model::FeaModel = model::FeaModelTables{};
    FeaTables = FeaModelTables{};
    FeaViews = FeaViewStateValues{};
    FeaDisplay = FeaDisplayState{};
    FeaWindow = FeaWindowValues{};
    ToolWindows = ToolWindowState{};
    PlanView = PlanViewState{};
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--fea-model"}));
    std::int32_t failed = 9;
    ReadFeaModel(failed);
    ASSERT_EQ(failed, 0);
    ShowFeaWindow();
    Fea3D& fea = FeaWindowForm();
    ASSERT_EQ(FeaWindow.FeaViewportLive, 1);
    auto main = std::make_unique<ZovMain>();
    for (const char* e : {"TEMEL", "1", "2"}) main->ListKAT.AddItem(e);
    const struct {
        int guard;
        int oneStorey;
        bool redrawn;
    } cases[] = {{1, 1, true}, {0, 1, true}, {1, 0, false}, {0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "guard " << c.guard << ", one storey " << c.oneStorey);
        model::Settings.Fea3DOnlyStory = c.oneStorey;
        fea.ScrLabel.SetVisible(true);
        PlanView.StoreyListGuard = 1;
        main->ListKAT.SetListIndex(1);
        PlanView.StoreyListGuard = c.guard;
        StoreyListClick(*main);
        EXPECT_EQ(model::Model.CurrentStorey, 1);
        EXPECT_EQ(fea.ScrLabel.Visible(), !c.redrawn);
    }
    PlanView.StoreyListGuard = 0;
    main.reset();
    UnloadFeaWindow();
    rt::Files.CloseAll();
    model::FeaModel = model::FeaModelTables{};
    FeaTables = FeaModelTables{};
}

}  // namespace
}  // namespace virmon
