#include "engineering/performance/vertical_shear_case.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

// One direction of a row under both rule sets, each worked by hand.
TEST(VerticalShearCase, BothRuleSets) {
    struct Case {
        const char* name;
        VerticalShearCaseInput in;
        bool brittle;
        double screenVr, screenShown;
        bool screenOver;
        double printedVr, printedShown;
        bool printedOver;
    };
    const Case cases[] = {
        // A jacketed column of a linear run whose Vr = 80 lies above the limit
        // 60 (wrap share 5): on screen the demand 90 is held at 0.9999 · 80 =
        // 79.992 before Vr drops to 60 + 5 = 65, so ">" still shows; in print
        // Vr drops first and the demand is held at 0.9999 · 65 = 64.9935.
        {"held demand above a limited resistance",
         {.Ve = 90, .Shown = 90, .Vr = 80, .Vlim = 60, .Vf = 5, .Exempt = true, .Held = true, .LimitTest = true, .Limited = true},
         false, 65, 79.992, true, 65, 64.9935, false},
        // Within Vr but at the limit: brittle by the limit test; Vr = 60
        // drops to the limit 45 and the demand 50 shows ">".
        {"demand at the limit",
         {.Ve = 50, .Shown = 50, .Vr = 60, .Vlim = 45, .LimitTest = true, .Limited = true},
         true, 45, 50, true, 45, 50, true},
        {"exactly the limit is brittle",
         {.Ve = 45, .Shown = 45, .Vr = 60, .Vlim = 45, .LimitTest = true},
         true, 60, 45, false, 60, 45, false},
        // A nonlinear run: no limit test, Vr as it is.
        {"no limit test",
         {.Ve = 50, .Shown = 50, .Vr = 60, .Vlim = 45},
         false, 60, 50, false, 60, 50, false},
        {"demand above the resistance",
         {.Ve = 70, .Shown = 70, .Vr = 60, .Vlim = 100, .LimitTest = true, .Limited = true},
         true, 60, 70, true, 60, 70, true},
        // The printed column rows of a project with nonlinear results show
        // another demand than the one tested.
        {"shown demand apart from the tested one",
         {.Ve = 50, .Shown = 30, .Vr = 40, .Vlim = 100},
         true, 40, 30, false, 40, 30, false},
        // A wrapped column that is not jacketed keeps its tests; its shown
        // demand is held below Vr = 60: 59.994.
        {"wrapped, not jacketed",
         {.Ve = 70, .Shown = 70, .Vr = 60, .Vlim = 100, .Held = true, .LimitTest = true, .Limited = true},
         true, 60, 59.994, false, 60, 59.994, false},
        {"jacketed: no test fails",
         {.Ve = 70, .Shown = 70, .Vr = 60, .Vlim = 50, .Exempt = true, .LimitTest = true},
         false, 60, 70, true, 60, 70, true},
    };
    for (const Case& c : cases) {
        const VerticalShearCase screen = VerticalShearCaseOf(c.in, ScreenVerticalShearCaseRules);
        const VerticalShearCase print = VerticalShearCaseOf(c.in, PrintedVerticalShearCaseRules);
        EXPECT_EQ(screen.Brittle, c.brittle) << c.name;
        EXPECT_EQ(print.Brittle, c.brittle) << c.name;
        EXPECT_NEAR(screen.Vr, c.screenVr, 1e-9) << c.name;
        EXPECT_NEAR(screen.Shown, c.screenShown, 1e-9) << c.name;
        EXPECT_EQ(screen.Over, c.screenOver) << c.name;
        EXPECT_NEAR(print.Vr, c.printedVr, 1e-9) << c.name;
        EXPECT_NEAR(print.Shown, c.printedShown, 1e-9) << c.name;
        EXPECT_EQ(print.Over, c.printedOver) << c.name;
    }
}

}  // namespace
}  // namespace engineering
