// The viewer's start-up on the largest generated building (99 storeys,
// 10 x 12 bays): from the main window's load to the first screen, with every
// project, option, library and result file read and the record passes run.
// Besides the whole start-up each run reports, from the start-up's
// beginning: the file reading and record passes alone, the time until the
// plan answers input (the window's events run again), and the time until
// the first screen is complete (the docked 3D view drawn with its scene).
// Between the passes and the plan's answer it reports the member check, the
// first plan with the steps up to the 3D view, the 3D view's placing with
// the plan drawn again, and the closing runs with the report summary.
// The start-up runs with the member check's beams judged side by side, its
// columns beside them and its floors' thicknesses worked out side by side
// meanwhile, and the plan's strokes kept ahead for the first plan (the
// program's way) and, for comparison, without the strokes kept ahead, with
// the beams alone side by side, and with one member after another.

#include <benchmark/benchmark.h>

#include <memory>

#include <QApplication>
#include <QTimer>

#include "bench/gui_benchmarks.h"
#include "bench/largest_building.h"
#include "platform/rt/clock.h"
#include "platform/rt/filetable.h"
#include "virmon/mainwindow/zov_main.h"
#include "model/results/result_files.h"
#include "virmon/building/building_services.h"
#include "virmon/startup/startup_state.h"
#include "virmon/startup/viewer_startup.h"
#include "virmon/view3d/list_batches.h"
#include "virmon/view3d/view3d_services.h"

using namespace model;

namespace {

// One start-up on the project, through its complete first screen.
bool StartOnce(const bench::InstalledProject& project) {
    virmon::Startup = virmon::StartupState{};
    model::ResultFiles = model::ResultFileState{};
    virmon::Startup.ExeFolder = project.program;
    auto window = std::make_unique<virmon::ZovMain>();
    window->Show();
    const bool started = window->Outcome() == virmon::StartOutcome::Started;
    virmon::FinishView3DScene();
    QApplication::processEvents();
    window.reset();
    virmon::CloseView3D();
    virmon::SceneBatches().Reset(nullptr);
    virmon::CloseViewerRun();
    return started;
}

void BM_StartViewerLargestBuilding(benchmark::State& state) {
    static bench::InstalledProject project("startup", bench::LargestBuilding);
    if (!project.ok) {
        state.SkipWithError("the project could not be generated");
        return;
    }
    // The first start-up on a project keeps its storey picture (a 3D
    // picture of its own, once per analysed project): the runs measure the
    // start-ups that follow, as an engineer's day has them.
    static const bool warm = StartOnce(project);
    if (!warm) {
        state.SkipWithError("the start-up did not complete");
        return;
    }
    const bool sideBySide = state.range(0) != 0;
    const bool beside = state.range(1) != 0;
    const bool strokesAhead = state.range(2) != 0;
    double passes = 0, answers = 0, complete = 0;
    double memberCheck = 0, firstPlan = 0, view3d = 0, closingRuns = 0;
    std::int64_t builds = 0, paints = 0;
    for (auto _ : state) {
        virmon::Startup = virmon::StartupState{};
        model::ResultFiles = model::ResultFileState{};
        virmon::Startup.ExeFolder = project.program;
        virmon::BuildingChecks.MemberCheckSideBySide = sideBySide;
        virmon::BuildingChecks.MemberCheckColumnsSideBySide = beside;
        virmon::BuildingChecks.MemberCheckFloorsSideBySide = beside;
        virmon::Startup.PlanStrokesAhead = strokesAhead;
        const std::int32_t builds0 = virmon::View3D.SceneBuilds, paints0 = virmon::View3D.ScenePaints;
        auto window = std::make_unique<virmon::ZovMain>();
        window->Show();
        if (window->Outcome() != virmon::StartOutcome::Started) {
            state.SkipWithError("the start-up did not complete");
            break;
        }
        // The plan answers when the window's events run again.
        double answered = 0;
        QTimer::singleShot(0, [&answered] { answered = rt::MonotonicSeconds(); });
        while (answered == 0) QApplication::processEvents(QEventLoop::AllEvents, 5);
        // The first screen is complete when the docked view has drawn its scene.
        const double limit = rt::MonotonicSeconds() + 120;
        while (!(virmon::View3DSceneComplete() && virmon::View3D.ScenePaints > paints0) &&
               rt::MonotonicSeconds() < limit)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        const double done = rt::MonotonicSeconds();
        const virmon::StartupState& s = virmon::Startup;
        passes += s.PassesEndedAt - s.StartedAt;
        memberCheck += s.FirstPlanAt - s.PassesEndedAt;
        firstPlan += s.View3DAt - s.FirstPlanAt;
        view3d += s.ClosingRunsAt - s.View3DAt;
        closingRuns += answered - s.ClosingRunsAt;
        answers += answered - virmon::Startup.StartedAt;
        complete += done - virmon::Startup.StartedAt;
        builds += virmon::View3D.SceneBuilds - builds0;
        paints += virmon::View3D.ScenePaints - paints0;
        state.PauseTiming();
        // Each start-up begins as the program's does, without a 3D view
        // and without the lists of an earlier one.
        window.reset();
        virmon::CloseView3D();
        virmon::SceneBatches().Reset(nullptr);
        virmon::CloseViewerRun();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["passes_ms"] = 1000 * passes / n;
    state.counters["plan_answers_ms"] = 1000 * answers / n;
    state.counters["member_check_ms"] = 1000 * memberCheck / n;
    state.counters["first_plan_ms"] = 1000 * firstPlan / n;
    state.counters["view3d_ms"] = 1000 * view3d / n;
    state.counters["closing_runs_ms"] = 1000 * closingRuns / n;
    state.counters["first_screen_ms"] = 1000 * complete / n;
    state.counters["answers_per_passes"] = passes > 0 ? answers / passes : 0;
    state.counters["first_screen_per_passes"] = passes > 0 ? complete / passes : 0;
    state.counters["scene_builds"] = static_cast<double>(builds) / n;
    state.counters["scene_paints"] = static_cast<double>(paints) / n;
    virmon::BuildingChecks.MemberCheckSideBySide = true;
    virmon::BuildingChecks.MemberCheckColumnsSideBySide = true;
    virmon::BuildingChecks.MemberCheckFloorsSideBySide = true;
}
BENCHMARK(BM_StartViewerLargestBuilding)
    ->ArgNames({"side_by_side", "beside", "strokes_ahead"})
    ->Args({1, 1, 1})
    ->Args({1, 1, 0})
    ->Args({1, 0, 0})
    ->Args({0, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return bench::RunViewerBenchmarks(argc, argv); }
