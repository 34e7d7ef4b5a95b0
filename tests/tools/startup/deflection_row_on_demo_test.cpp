// The macro menu's beams deflection check (code 5), run from its menu row
// on the demo project with its detailed beams: the check of a continuous
// line's first span examines the whole line, and the row goes on past the
// line's last span; every other beam is checked on its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/helpers/member_labels.h"
#include "model/project/project_model.h"
#include "startup_fixture.h"
#include "virmon/mainwindow/macro_menu.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"

namespace virmon::test {
namespace {

// The main window, keeping every caption of its status label.
class StatusKeepingMain : public ZovMain {
public:
    void ShowStatus(std::string_view caption, double now) override {
        shown.emplace_back(caption);
        ZovMain::ShowStatus(caption, now);
    }
    std::vector<std::string> shown;
};

class DeflectionRowOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.specialMembers = true;
        s.beamDetails = true;
        return s;
    }
};

// After beam i, whose check ended on beam h: past h when i < h < i + 20.
TEST(NextBeamAfterDeflectionCheck, SkipsALineEndingLessThanTwentyBeamsAhead) {
    const struct {
        int i, h, next;
    } cases[] = {
        {1, 3, 4},     // line 1-2-3
        {4, 4, 5},     // a beam on its own
        {6, 25, 26},   // 19 ahead: skipped
        {5, 25, 6},    // 20 ahead: not
        {27, 2, 28},   // a line behind
        {8, 0, 9},
    };
    for (const auto& c : cases) EXPECT_EQ(NextBeamAfterDeflectionCheck(c.i, c.h), c.next) << c.i << " " << c.h;
}

TEST_F(DeflectionRowOnDemo, TheRowChecksALineOnceFromItsFirstSpan) {
    Startup.CommandLine = "";
    auto* main = new StatusKeepingMain();
    window.reset(main);
    window->Show();
    ASSERT_EQ(window->Outcome(), StartOutcome::Started);
    const int n = model::Model.BeamCount;
    ASSERT_GT(n, 3);
    // The demo's continuous line: the rows that share one member number.
    int first = 0, last = 0;
    for (int i = 1; i <= n && first == 0; ++i)
        for (int k = i + 1; k <= n; ++k)
            if (model::Model.BeamTable[k].Number == model::Model.BeamTable[i].Number) {
                first = i;
                last = std::max(last, k);
            }
    // 3 storeys of 3 x 2 bays: 3·3 X beams and 2·4 Y beams a storey, 51 in
    // all; the line is the 3 spans of storey 2's back X axis, so the row
    // checks 51 - 2 = 49 beams.
    ASSERT_EQ(n, 51);
    ASSERT_GT(first, 0);
    ASSERT_EQ(last - first, 2);
    // The row checks every beam but the line's spans after the first.
    std::vector<std::string> expected;
    main->shown.clear();
    for (int i = 1; i <= n; ++i)
        if (i <= first || i > last) common::StatusText("K", model::Model.BeamTable[i].Number);
    expected.swap(main->shown);
    int row = 0;
    for (int r = 1; r <= 20; ++r)
        if (MainState.PopMenuCodes[r] == 5) row = r;
    ASSERT_EQ(row, 5);
    MacroMenuChoice(*window, row);
    EXPECT_EQ(main->shown, expected);
    EXPECT_EQ(static_cast<int>(main->shown.size()), n - (last - first));
    EXPECT_TRUE(window->Enabled());
}

}  // namespace
}  // namespace virmon::test
