// The demo's axis names on the storey plan's borders, written by the boxed
// label writer: the named axes on a pale box with an outline, the numbers
// of the far borders on a plain white box, the box half the text size wide
// per character, in the plan picture's own font (Tahoma at the axis text
// size of the viewer's settings).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "tests/virmon/plan/plan_fixture.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon {
namespace {

using gui::DrawKind;
using gui::RGB;

class DemoAxisLabels : public testing::Test {
protected:
    void SetUp() override {
        plantest::ResetAll();
        plan.SetScaleMode(gui::vbPixels);
        plan.SetBackColor(0);
        plan.Cls();
        SheetHost.PlanPicture = &plan;
        MainState.PlanWidth = SheetHost.DrawAreaWidth = 795;
        MainState.PlanHeight = SheetHost.DrawAreaHeight = 595;
        MainState.ScreenWidthPx = 800;
        MainState.ScreenHeightPx = 600;
        ASSERT_TRUE(testing_support::OpenDemoProject(folder));
        model::ReadRegistrySettings(800);
        SheetHost.AxisTextSize = model::Settings.AxSize;  // as the start-up hands it over
        SetPlanView(40, 2, 2);
        plan.AttachRecorder(&rec);
    }
    void TearDown() override {
        plan.AttachRecorder(nullptr);
        rt::CloseAll();
    }
    testing_support::TempFolder folder;
    gui::Picture plan{800, 600};
    gui::DrawRecorder rec;
};

TEST_F(DemoAxisLabels, NamedAxesOnPaleBoxesNumbersOnWhiteOnes) {
    ASSERT_EQ(SheetHost.AxisTextSize, 7);
    DrawPerformanceLegend();
    const std::vector<gui::DrawRecord>& all = rec.Records();
    const double size = SheetHost.AxisTextSize;
    int named = 0, numbered = 0;
    for (std::size_t k = 0; k < all.size(); ++k) {
        const gui::DrawRecord& t = all[k];
        if (t.kind != DrawKind::Text) continue;
        EXPECT_EQ(t.font, "Tahoma") << t.text;
        // The box drawn just before the text (with its outline between them when highlighted).
        ASSERT_GE(k, 1u);
        const bool outlined = all[k - 1].kind == DrawKind::Box;
        const gui::DrawRecord& box = outlined ? all[k - 2] : all[k - 1];
        ASSERT_EQ(box.kind, DrawKind::FilledBox) << t.text;
        const double x = t.coords[0], top = t.coords[1];
        const double w = std::nearbyint(size * 0.5 * t.text.size());
        EXPECT_DOUBLE_EQ(box.coords[0], x - 1) << t.text;
        EXPECT_DOUBLE_EQ(box.coords[1], top) << t.text;
        EXPECT_DOUBLE_EQ(box.coords[3], top + size + 4) << t.text;
        const bool isName = t.text.find_first_not_of("0123456789") != std::string::npos &&
                            t.text.back() != 'x' && t.text.back() != 'y';
        if (outlined) {
            // A name of the project: highlight 1, a pale box one pixel wider and its outline.
            ++named;
            EXPECT_EQ(box.colour, RGB(255, 238, 238)) << t.text;
            EXPECT_DOUBLE_EQ(box.coords[2], x + w + 3 + 1) << t.text;
            const gui::DrawRecord& line = all[k - 1];
            EXPECT_EQ(line.colour, RGB(255, 187, 187));
            EXPECT_DOUBLE_EQ(line.coords[0], x - 2);
            EXPECT_DOUBLE_EQ(line.coords[1], top - 1);
            EXPECT_DOUBLE_EQ(line.coords[2], x + w + 4 + 1);
            EXPECT_DOUBLE_EQ(line.coords[3], top + size + 5);
        } else {
            // The far borders number the axes ("1x", "2y" ...) on a white box.
            ++numbered;
            EXPECT_FALSE(isName) << t.text;
            EXPECT_EQ(box.colour, RGB(255, 255, 255)) << t.text;
            EXPECT_DOUBLE_EQ(box.coords[2], x + w + 3) << t.text;
        }
    }
    EXPECT_GT(named, 0) << "the demo names its axes";
    EXPECT_GT(numbered, 0);
}

}  // namespace
}  // namespace virmon
