// The viewer's column and wall shear checks and its joint shear check take
// a column's height between its own top and bottom levels: on the demo whose
// column lines stand on a foot 1.2 m below level 0, a first-storey column
// is 3 + 1.2 = 4.2 m high, not its storey's 3 m (the printed joint shear
// chapter finds the same, tests/dralip/chapters/joints/joint_height_foot_test.cpp).

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/check_values.h"
#include "virmon/checks/column_shear_check.h"
#include "virmon/checks/joint_friction_check.h"
#include "virmon/checks/joint_shear_work.h"
#include "virmon/checks/wall_shear_check.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/commands/run_command.h"
#include "virmon/mainwindow/main_window_state.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;

class ColumnOwnHeightOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnFootLevel = -1.2;
        s.columnVariety = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        ColumnShear = ColumnShearState{};
        WallShear = WallShearState{};
        WallJoint = JointFrictionValues{};
    }
    // The first member of storey 1 standing on its foot, a wall or not.
    static std::int32_t FirstStoreyMember(bool wall) {
        VM r;
        for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
            rt::Get(model::ColumnFileNo, i, r);
            if (ColumnStoreyOf(i) != 1 || r.Get(VM::MemberBelow) >= 1 || r.Get(VM::PanelLink) >= 1) continue;
            if ((r.Get(VM::WallDirection) != 0) == wall) return i;
        }
        return 0;
    }
};

TEST_F(ColumnOwnHeightOnDemo, TheLevelsAreTheColumnsOwn) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_NEAR(StoreyLevelOf(0), 0, 1e-6);
    ASSERT_NEAR(StoreyLevelOf(1), 3, 1e-6);
    const std::int32_t c = FirstStoreyMember(false);
    ASSERT_GT(c, 0);

    // The joint shear check's H.
    VM col;
    rt::Get(model::ColumnFileNo, c, col);
    JointShearWork j;
    j.Column = c;
    j.Position = ColumnPositionOf(c);
    JointColumnPlace(j, col);
    EXPECT_NEAR(j.Height, 4.2, 1e-6);

    // The short-column note of the capacity shear sketch: a free length of
    // 2 m is short against 0.6 x 4.2 = 2.52 m (not against 0.6 x 3 = 1.8).
    // The column's shear sheet first (command 31), then its sketches again
    // with that free length in X.
    MainState.CurrentMemberNumber = c;
    RunCommand(31);
    model::WorkBuffers.Vertical[0] = col;
    ColumnShear.ShortX = 2.0f;
    gui::DrawRecorder rec;
    window->EKR[1].Surface().AttachRecorder(&rec);
    DrawColumnShearDirections(c);
    window->EKR[1].Surface().AttachRecorder(nullptr);
    std::ostringstream texts;
    for (const std::string& t : rec.Texts()) texts << t << "\n";
    EXPECT_NE(texts.str().find("Kisa kolon"), std::string::npos) << texts.str();

    // The wall check's member height.
    const std::int32_t w = FirstStoreyMember(true);
    ASSERT_GT(w, 0);
    WallShearCheck(w, ColumnPositionOf(w), 2);
    EXPECT_NEAR(WallShear.H, 4.2, 1e-6);
}

}  // namespace
}  // namespace virmon::test
