// The pushover window on the demo's pushover history (its performance point
// marked at step 5): the listed steps, the list, the caption, the level line
// and the step handed to the displaced shape, pixel probes of the curve, the
// two options and the list scroll; the cut of the curve on hand-made
// histories. ZOV_SCREENSHOT_DIR=folder writes the window's picture there.

#include "virmon/performance/pushover_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "model/results/seismic_results.h"
#include "platform/gui/colors.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/displacements/displaced_frame_3d.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/seismic/pushover_report.h"

namespace virmon {
namespace {

model::PushoverList Curve(std::initializer_list<std::pair<double, double>> points, int performance) {
    model::PushoverList l;
    for (const auto& [d, v] : points) {
        ++l.Count;
        l.Steps[l.Count].C1 = 10 + l.Count;
        l.Steps[l.Count].C2 = v;
        l.Steps[l.Count].C3 = d;
    }
    l.PerformanceStep = performance;
    return l;
}

TEST(PushoverListedSteps, TheCurveIsCutWhereItRunsFlat) {
    // Steps that never jump: all are listed.
    EXPECT_EQ(PushoverListedSteps(Curve({{1, 10}, {2, 20}, {3, 30}, {4, 40}}, 2)), 4);
    // A jump at step 4 (displacement +50 %, shear +0.5 %): cut there...
    const std::initializer_list<std::pair<double, double>> jump = {{1, 10}, {2, 20}, {3, 30}, {4.5, 30.1}, {5, 31}, {6, 40}};
    EXPECT_EQ(PushoverListedSteps(Curve(jump, 2)), 4);
    // ... unless the performance step lies beyond it.
    EXPECT_EQ(PushoverListedSteps(Curve(jump, 6)), 6);
    EXPECT_EQ(PushoverListedSteps(model::PushoverList{}), 0);
}

TEST(PushoverShapeStep, ThePerformanceShearOverTheLastRoundedToAWholeStep) {
    const struct {
        double performance, last;
        int step;
    } rows[] = {
        {8, 10, 1},    // 0.8
        {4, 10, 0},    // 0.4
        {5, 10, 0},    // a half goes to the even 0
        {15, 10, 2},   // 1.5 to the even 2
        {25, 10, 2},   // 2.5 to the even 2
        {8, 0, 1},     // no shear at the last step: 1
        {8, -3, 1},
    };
    for (const auto& r : rows) {
        model::SeismicResults = model::SeismicResultsState{};
        model::SeismicResults.PushoverY = Curve({{1, 1}, {2, r.performance}, {3, r.last}}, 2);
        EXPECT_EQ(PushoverShapeStep(2), r.step) << r.performance << " / " << r.last;
        EXPECT_EQ(PushoverShapeStep(1), 1);  // the X curve is empty
    }
    model::SeismicResults = model::SeismicResultsState{};
}

class PushoverWindowDemo : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--pushover-point"}));
        model::ReadSeismicResults();
        PushoverWindow = PushoverWindowState{};
        DisplacedFrame = DisplacedFrameState{};
        MainEvents = MainEventState{};
        common::Language = common::LanguageState{};
        MainState.CombinationCode = 9;
    }
    void TearDown() override {
        ClosePushoverWindow();
        common::Language = common::LanguageState{};
        MainState = MainWindowState{};
        MainEvents = MainEventState{};
    }
    testing_support::TempFolder dir;
};

TEST_F(PushoverWindowDemo, TheXCurveListsItsStepsAndHandsThePerformanceStepOn) {
    const model::PushoverList& x = model::SeismicResults.PushoverX;
    ASSERT_EQ(x.Count, 20);
    ASSERT_EQ(x.PerformanceStep, 5);
    // The demo's curve yields at step 5 and hardens by 5 %: the cut is step 6.
    const std::int32_t m = PushoverListedSteps(x);
    EXPECT_EQ(m, 6);
    ASSERT_EQ(MainEvents.HingeAnimation, 0.0);
    DrawPushoverCurve(1);
    PushoverCurveWindow* w = OpenPushoverWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "X yonu Pushover");
    ASSERT_EQ(w->List1.ListCount(), m);
    const double vt = DesignBaseShear(1);
    ASSERT_GT(vt, 0);
    EXPECT_EQ(w->List1.List(0), "è=" + common::FormatNum(x.Steps[m].C2 / vt, "##0.000"));
    EXPECT_EQ(w->List1.ListIndex(), m - 5);
    EXPECT_TRUE(w->Option1[0].Value());
    EXPECT_EQ(w->Option1[0].Tag(), "");
    // The curve on show turns the hinge display on.
    EXPECT_EQ(MainEvents.HingeAnimation, 1.0);
    EXPECT_DOUBLE_EQ(DisplacedFrame.PushoverStep, x.Steps[5].C1);
    ASSERT_EQ(PushoverWindow.StepRows.size(), static_cast<std::size_t>(m) + 1);
    EXPECT_NEAR(w->Line1.Y1(), PushoverWindow.StepRows[5], 1.0);
    // Rows climb with the shear; the last point lies highest.
    for (std::int32_t k = 2; k <= m; ++k) EXPECT_LT(PushoverWindow.StepRows[k], PushoverWindow.StepRows[k - 1]) << k;
    // Pixel probes: the black axes, the green design level, the brown
    // performance level across the picture.
    const gui::Picture& p = w->pushscr.Surface();
    const double W = w->pushscr.ScaleWidth(), B = w->pushscr.ScaleHeight() - 5;
    EXPECT_EQ(p.Point(W / 2, B - 5), gui::QBColor(0));
    EXPECT_EQ(p.Point(5, B / 2), gui::QBColor(0));
    EXPECT_EQ(p.Point(W - 20, PushoverWindow.StepRows[5]), gui::QBColor(6));
    // The LS marker stands where the curve crosses its middle shear.
    EXPECT_GT(PushoverWindow.LifeSafetyX, 5);
    EXPECT_LT(PushoverWindow.LifeSafetyY, B - 5);
    if (const char* folder = std::getenv("ZOV_SCREENSHOT_DIR")) p.Image().save(QString::fromLocal8Bit(folder) + "/pushover_x.png");
}

TEST_F(PushoverWindowDemo, TheYOptionDrawsTheYCurveAndTheScrollPicksAStep) {
    DrawPushoverCurve(1);
    PushoverCurveWindow* w = OpenPushoverWindow();
    ASSERT_NE(w, nullptr);
    w->Option1_Click(1);
    EXPECT_EQ(MainState.CombinationCode, 11);
    EXPECT_EQ(w->Caption(), "Y yonu Pushover");
    EXPECT_TRUE(w->Option1[1].Value());
    const model::PushoverList& y = model::SeismicResults.PushoverY;
    EXPECT_DOUBLE_EQ(DisplacedFrame.PushoverStep, y.Steps[y.PerformanceStep].C1);
    // The list's top item is step m: the scroll takes it.
    w->List1.SetTopIndex(0);
    w->List1_Scroll();
    const std::int32_t m = w->List1.ListCount();
    EXPECT_DOUBLE_EQ(DisplacedFrame.PushoverStep, y.Steps[m].C1);
    EXPECT_NEAR(w->Line1.Y1(), PushoverWindow.StepRows[static_cast<std::size_t>(m)], 1.0);
    // While the window is set up a click does nothing.
    w->Option1[0].SetTag("99");
    w->Option1_Click(0);
    EXPECT_EQ(MainState.CombinationCode, 11);
    if (const char* folder = std::getenv("ZOV_SCREENSHOT_DIR"))
        w->pushscr.Surface().Image().save(QString::fromLocal8Bit(folder) + "/pushover_y.png");
}

TEST_F(PushoverWindowDemo, ACurveWithoutShearIsListedButNotDrawn) {
    model::PushoverList& x = model::SeismicResults.PushoverX;
    for (int k = 1; k <= x.Count; ++k) x.Steps[k].C2 = 0;
    MainEvents.HingeAnimation = 0;
    DrawPushoverCurve(1);
    PushoverCurveWindow* w = OpenPushoverWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_GT(w->List1.ListCount(), 0);
    EXPECT_EQ(MainEvents.HingeAnimation, 0.0);
    const gui::Picture& p = w->pushscr.Surface();
    EXPECT_EQ(p.Point(5, w->pushscr.ScaleHeight() / 2), gui::RGB(255, 255, 255));
}

}  // namespace
}  // namespace virmon
