// The shell tables and the viewer's shell sheet work a shell's radius,
// membrane forces and least moment with one routine: on the demo's dome,
// cone and two vaults the printed values are the sheet's (the plan centre
// of each is found on its own, so they agree to the single precision of
// the axis lines).

#include <gtest/gtest.h>

#include <array>

#include "../../print_fixture.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "dralip/chapters/combined/shell_tables.h"
#include "model/project/project_model.h"
#include "virmon/shells/shell_shape.h"

namespace dralip::test {
namespace {

class ShellTwinPrintTest : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.shellSheets = true;
        return s;
    }
};

TEST_F(ShellTwinPrintTest, ThePrintedShellValuesAreTheSheets) {
    const model::ProjectModel& m = model::Model;
    int found = 0;
    for (std::int32_t s = 1; s <= m.FloorCount; ++s) {
        const model::FloorEntry& e = m.FloorTable[s];
        if (e.V5 < 3) continue;
        SCOPED_TRACE(s);
        ++found;
        const combined::ShellKind kind = e.V5 == 3   ? combined::ShellKind::Dome
                                         : e.V5 == 4 ? combined::ShellKind::Cone
                                                     : combined::ShellKind::Cylinder;
        const int a1 = e.V9, a2 = e.V10, a3 = e.V11, a4 = e.V12;
        const std::array<double, 4> px{common::AxisCrossX(a1, a3), common::AxisCrossX(a2, a3),
                                       common::AxisCrossX(a2, a4), common::AxisCrossX(a1, a4)};
        const std::array<double, 4> py{common::AxisCrossY(a1, a3), common::AxisCrossY(a2, a3),
                                       common::AxisCrossY(a2, a4), common::AxisCrossY(a1, a4)};
        const combined::ShellValues p =
            combined::WorkShell(kind, px, py, {a3, a2, a4, a1}, e.V5, e.V8, e.V2, e.V3, e.V4);
        ASSERT_TRUE(p.Valid);
        const double x[4] = {px[0], px[1], px[2], px[3]}, y[4] = {py[0], py[1], py[2], py[3]};
        const combined::PanelFoundationInputs& in = combined::Inputs;
        const virmon::ShellShape v =
            virmon::ShellShapeOf(x, y, e.V5, e.V8, e.V2, p.q, in.RcCode, in.Ts500Edition2000);
        ASSERT_TRUE(v.Valid);
        EXPECT_NEAR(p.a, v.Rxy, 1e-6);
        if (kind == combined::ShellKind::Cone) {
            EXPECT_NEAR(p.H, v.H, 1e-6);
        } else {
            EXPECT_NEAR(p.R, v.R, 1e-6);
        }
        EXPECT_NEAR(p.Nx, v.Nx, 1e-6);
        EXPECT_NEAR(p.Ny, v.Ny, 1e-6);
        if (kind != combined::ShellKind::Cylinder) {
            EXPECT_NEAR(p.Mmin, v.Mmin, 1e-6);
        }
    }
    EXPECT_EQ(found, 4);
}

}  // namespace
}  // namespace dralip::test
