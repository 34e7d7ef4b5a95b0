// The shell tables: membrane forces of a dome, a cone and a vault worked out
// by hand on a square plan of 10 m, the guards of degenerate shells, and the
// construction lines kept out of the project's axis tables.

#include <gtest/gtest.h>

#include "common/helpers/axis_state.h"
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "dralip/chapters/combined/shell_tables.h"

namespace dralip::test {
namespace {

using combined::ShellKind;
using combined::ShellValues;

class ShellMembraneTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Axes = common::AxisState{};
        // X axes 1001 (x = 0) and 1002 (x = 10), Y axes 2001 (y = 0) and 2002 (y = 10).
        common::Axes.XAxisTable[1].Coefficient2 = 0;
        common::Axes.XAxisTable[2].Coefficient2 = 10;
        common::Axes.YAxisTable[1].Coefficient2 = 0;
        common::Axes.YAxisTable[2].Coefficient2 = 10;
        combined::Inputs = combined::PanelFoundationInputs{};
        combined::Inputs.DeadLoadFactor = 1.4;
        combined::Inputs.LiveLoadFactor = 1.6;
    }
    // Corners P1 (1001 x 2001), P2 (1002 x 2001), P3 (1002 x 2002), P4 (1001 x 2002);
    // the sides lie on 2001, 1002, 2002 and 1001.
    static ShellValues Work(ShellKind kind, int slabKind, int rise) {
        return combined::WorkShell(kind, {0, 10, 10, 0}, {0, 0, 10, 10}, {2001, 1002, 2002, 1001}, slabKind, rise, 10, 0.5f, 0.2f);
    }
};

TEST_F(ShellMembraneTest, MembraneForcesOfEachShellByHand) {
    struct Case {
        ShellKind kind;
        int slabKind;
        double a, size, nx, ny;  // size: R of the dome and vault, H of the cone
    };
    const Case cases[] = {
        {ShellKind::Dome, 3, 7.071, 8.165, 5.552, 1.388},
        {ShellKind::Cone, 4, 7.071, 3.536, 9.016, 14.425},
        {ShellKind::Cylinder, 5, 5.000, 5.774, 5.889, 4.417},
    };
    for (const Case& c : cases) {
        const ShellValues v = Work(c.kind, c.slabKind, 50);
        ASSERT_TRUE(v.Valid);
        EXPECT_NEAR(v.q, 1.02, 1e-6);
        EXPECT_NEAR(v.a, c.a, 5e-4);
        EXPECT_NEAR(c.kind == ShellKind::Cone ? v.H : v.R, c.size, 5e-4);
        EXPECT_NEAR(v.Nx, c.nx, 5e-4);
        EXPECT_NEAR(v.Ny, c.ny, 5e-4);
    }
    EXPECT_NEAR(Work(ShellKind::Cylinder, 5, 50).L, 10.0, 1e-6);
}

TEST_F(ShellMembraneTest, MinimumMomentByCode) {
    const struct {
        int rc, ts2000;
        double mmin;
    } cases[] = {{0, 1, 0.100}, {3, 0, 0.350}, {0, 0, 0.139}};
    for (const auto& c : cases) {
        combined::Inputs.RcCode = c.rc;
        combined::Inputs.Ts500Edition2000 = c.ts2000;
        EXPECT_NEAR(Work(ShellKind::Dome, 3, 50).Mmin, c.mmin, 5e-4) << c.rc << " " << c.ts2000;
    }
}

TEST_F(ShellMembraneTest, HemisphereAndDegenerateRises) {
    const ShellValues h = Work(ShellKind::Dome, 3, 100);
    ASSERT_TRUE(h.Valid);
    EXPECT_NEAR(h.Nx, h.R * h.q, 1e-9);
    EXPECT_NEAR(h.Ny, h.R * h.q, 1e-9);
    // A rise of 0 or above 200 gives no radius: no value, no division.
    for (const int rise : {0, 201, 250})
        for (const ShellKind k : {ShellKind::Dome, ShellKind::Cone, ShellKind::Cylinder}) EXPECT_FALSE(Work(k, 5, rise).Valid) << rise;
}

// The lines square to the sides are worked as values: axes of the project
// at the ids 1981..1984 and 2981..2984 keep their lines.
TEST_F(ShellMembraneTest, ConstructionLinesLeaveTheProjectAxesAlone) {
    for (int i = 981; i <= 984; ++i) {
        common::Axes.XAxisTable[i].Coefficient1 = 0.5f;
        common::Axes.XAxisTable[i].Coefficient2 = 7;
        common::Axes.YAxisTable[i].Coefficient1 = -0.25f;
        common::Axes.YAxisTable[i].Coefficient2 = 3;
    }
    ASSERT_TRUE(Work(ShellKind::Dome, 3, 50).Valid);
    for (int i = 981; i <= 984; ++i) {
        EXPECT_EQ(common::Axes.XAxisTable[i].Coefficient1, 0.5f);
        EXPECT_EQ(common::Axes.XAxisTable[i].Coefficient2, 7.0f);
        EXPECT_EQ(common::Axes.YAxisTable[i].Coefficient1, -0.25f);
        EXPECT_EQ(common::Axes.YAxisTable[i].Coefficient2, 3.0f);
    }
    EXPECT_NEAR(Work(ShellKind::Dome, 3, 50).a, 7.071, 5e-4);
}

}  // namespace
}  // namespace dralip::test
