// The demo project with its circular and L-shaped polygon columns in the 3D
// view after a real start-up: the polygon column gets its own list, named
// as a polygon column, and its copy in the column table shares it. With
// ZOV_DEMO_VIEW3D_SNAPSHOT set to a file the view is written there as a PNG
// to be looked at.

#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QElapsedTimer>

#include "model/project/project_model.h"
#include "platform/gl/host_view.h"
#include "platform/gui/snapshot.h"
#include "tests/tools/startup/startup_fixture.h"
#include "tests/tools/startup/view3d_steps.h"
#include "virmon/view3d/member_list_frame.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/view3d/view_driver.h"

namespace virmon::test {
namespace {

class DemoPolygonView3DTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.polygonColumns = true;
        return spec;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        ASSERT_EQ(Start(), StartOutcome::Started);
    }
    void TearDown() override {
        CloseView3D();
        StartupFixture::TearDown();
    }
};

TEST_F(DemoPolygonView3DTest, ThePolygonColumnHasItsOwnList) {
    ASSERT_EQ(::model::Model.PolygonColumnCount, 1);
    OpenView3DAt640By480();
    const auto driver = [] { return View3DWindow() ? View3DWindow()->Driver() : nullptr; };
    ASSERT_NE(driver(), nullptr);
    View3DWindow()->glxCtl1->RequestRedraw();
    Pump(150);
    const std::int32_t id = KeptListId(MemberListIds.PolygonColumn, 1);
    ASSERT_GT(id, 0);
    EXPECT_EQ(ListRecordOf(id).Kind, PickKind::PolygonColumn);
    EXPECT_EQ(KeptListId(MemberListIds.Column, ::model::Model.ColumnCount + 1), id);
    // The L stands where the top storey's rectangular columns stand: its
    // centre at their height (the circular column before it and the
    // rectangular one before that).
    const std::int32_t rectangular = KeptListId(MemberListIds.Column, ::model::Model.ColumnCount - 1);
    ASSERT_GT(rectangular, 0);
    EXPECT_FLOAT_EQ(ListRecordOf(id).CentreY, ListRecordOf(rectangular).CentreY);
    if (const char* png = std::getenv("ZOV_DEMO_VIEW3D_SNAPSHOT")) {
        EXPECT_TRUE(gui::WriteSnapshot(View3DWindow(), png));
    }
}

}  // namespace
}  // namespace virmon::test
