// The report window's capacity-basis list on the demo variants: the entries
// and the basis chosen at load follow the existing bars entered, the
// nonlinear assessment with existing bars and the assessment's purpose; a
// click on the behaviour-factor chart shows it enlarged, a click on the
// enlarged chart hides it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "platform/gui/dialogs.h"
#include "startup_fixture.h"
#include "virmon/report/report_window.h"

namespace virmon::test {
namespace {

using namespace ::model;

struct BasisCase {
    const char* name;
    std::function<void(demo::BuildingSpec&)> spec;
    std::function<void(ProjectModel&)> project;
    int purpose;   // the assessment's purpose in force when the window loads
    int entries;   // of the list
    int basis;     // chosen at load
};

class CapacityBasisOnDemo : public StartupFixture, public ::testing::WithParamInterface<BasisCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        if (GetParam().spec) GetParam().spec(s);
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        if (!GetParam().project) return;
        const std::string project = data + "/DEMO.ZO4";
        ResetProjectModel();
        ReadProjectTextFile(project);
        GetParam().project(Model);
        WriteProjectText(project);
        ResetProjectModel();
    }
};

TEST_P(CapacityBasisOnDemo, TheListAndTheBasisAtLoad) {
    const BasisCase& c = GetParam();
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    RebarOptions.AssessmentPurpose = c.purpose;
    CloseReportWindow();
    ReportWindow& w = LoadedReportWindow();
    EXPECT_EQ(w.Combo1.ListCount(), c.entries);
    EXPECT_EQ(w.CapacityBasis, c.basis);
    EXPECT_EQ(w.Combo1.ListIndex(), c.basis);
    CloseReportWindow();
}

const BasisCase Cases[] = {
    // A new building: the design bars only.
    {"NewBuilding", nullptr, nullptr, 0, 1, 0},
    // The existing building with its bars: E1 new, E2..E9 existing.
    {"ExistingBars", [](demo::BuildingSpec& s) { s.existing = true; }, nullptr, 0, 3, 2},
    // Assessed without the existing bars (purpose 2): the design bars.
    {"ExistingBarsLeftOut", [](demo::BuildingSpec& s) { s.existing = true; }, nullptr, 2, 3, 0},
    // A new building's nonlinear assessment with existing bars (analysis
    // variant 3): the existing bars of the nonlinear analysis.
    {"NonlinearExistingBars", [](demo::BuildingSpec& s) { s.nonlinear = true; },
     [](ProjectModel& m) { m.AnalysisVariant = 3; }, 0, 2, 1},
    // A plain nonlinear analysis has no existing bars.
    {"Nonlinear", [](demo::BuildingSpec& s) { s.nonlinear = true; }, nullptr, 0, 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Projects, CapacityBasisOnDemo, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<BasisCase>& i) { return std::string(i.param.name); });

class EnlargedChartOnDemo : public StartupFixture {};

TEST_F(EnlargedChartOnDemo, AClickShowsTheChartEnlargedAndAnotherHidesIt) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ReportWindow& w = LoadedReportWindow();
    w.Show();
    EXPECT_FALSE(w.TDY2007r.Visible());
    int button = 1, shift = 0;
    float x = 10, y = 10;
    w.SCR.OnMouseUp(button, shift, x, y);
    ASSERT_EQ(OpenReportWindow(), &w);
    EXPECT_TRUE(w.TDY2007r.Visible());
    EXPECT_GT(w.TDY2007r.Width(), w.SCR.Width());
    EXPECT_GT(w.TDY2007r.Height(), w.SCR.Height());
    // The chart's texts are on the enlarged picture: some pixel is not white.
    const gui::Picture& big = w.TDY2007r.Surface();
    int marked = 0;
    for (int py = 0; py < big.PixelHeight(); py += 2)
        for (int px = 0; px < big.PixelWidth(); px += 2)
            if (big.GetPixel(px, py) != gui::RGB(255, 255, 255)) ++marked;
    EXPECT_GT(marked, 20);
    w.TDY2007r.RaiseClick();
    EXPECT_FALSE(w.TDY2007r.Visible());
    CloseReportWindow();
}

}  // namespace
}  // namespace virmon::test
