// The pushover's performance point step on the demo, read from its ".HST"
// by the shared seismic reader: the printed decision block and the viewer's
// plan strip take the same step, the one the history marks with state 2.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "dralip/performance/nonlinear/performance_decision_block.h"
#include "model/project/project_model.h"
#include "model/results/ductility.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/sheet_host.h"

namespace dralip::test {
namespace {

class PerformancePointStepTwin : public ::testing::TestWithParam<std::vector<std::string>> {
protected:
    void SetUp() override {
        model::SeismicResults = model::SeismicResultsState{};
        std::vector<std::string> args = {"--nonlinear"};
        args.insert(args.end(), GetParam().begin(), GetParam().end());
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, args));
        model::ResultFiles = model::ResultFileState{};
        ASSERT_EQ(model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath), model::ResultLengthStatus::Ok);
        model::ReadSeismicResults();
    }
    void TearDown() override {
        picture.AttachRecorder(nullptr);
        virmon::SheetHost.PlanPicture = nullptr;
        virmon::PlanView = virmon::PlanViewState{};
        model::Ductility = model::DuctilityState{};
        model::SeismicResults = model::SeismicResultsState{};
        rt::Files.CloseAll();
    }
    // The text of the viewer's performance strip over the plan.
    std::string ViewerStrip() {
        common::Language.EnglishFlag = 1;
        model::Ductility.AssessmentMethod = 2;
        model::Model.CurrentStorey = 1;
        virmon::PlanView.BuildingPerformanceText = "Life Safety";
        virmon::SheetHost.PlanPicture = &picture;
        picture.SetScaleMode(gui::vbPixels);
        picture.AttachRecorder(&rec);
        virmon::DrawPerformanceLegend();
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
            if (r.text.rfind("Building", 0) == 0 || r.text.rfind(" be of", 0) == 0) return r.text;
        return {};
    }
    testing_support::TempFolder dir;
    gui::Picture picture{800, 600};
    gui::DrawRecorder rec;
};

// The demo's history has 20 steps a direction and marks step 14 with state
// 2; with --pushover-point it also gives step 5 the state 0. The step of
// the performance point is 14 in both directions either way, so the
// printer goes on to its level decision and the viewer's strip shows the
// level, not "be of essential target performance".
TEST_P(PerformancePointStepTwin, ThePrinterAndTheViewerTakeTheStepMarkedTwo) {
    ASSERT_EQ(model::SeismicResults.PushoverX.Count, 20);
    ASSERT_EQ(model::SeismicResults.PushoverY.Count, 20);
    ASSERT_EQ(model::Model.Nonlinear, 1);
    const nonlinear::DecisionInputState in = nonlinear::DecisionInputsOfProject();
    EXPECT_EQ(in.PerformancePointStepX, 14);
    EXPECT_EQ(in.PerformancePointStepY, 14);
    EXPECT_EQ(ViewerStrip(), "Building Performance :Life Safety");
}

INSTANTIATE_TEST_SUITE_P(Demos, PerformancePointStepTwin,
                         ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"--pushover-point"}));

}  // namespace
}  // namespace dralip::test
