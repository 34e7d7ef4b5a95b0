// The viewer's start-up on the largest generated building (99 storeys,
// 10 x 12 bays): from the main window's load to the first screen, with every
// project, option, library and result file read and the record passes run.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/gui_benchmarks.h"
#include "bench/largest_building.h"
#include "platform/rt/filetable.h"
#include "virmon/mainwindow/zov_main.h"
#include "model/results/result_files.h"
#include "virmon/startup/startup_state.h"
#include "virmon/startup/viewer_startup.h"

using namespace model;

namespace {

void BM_StartViewerLargestBuilding(benchmark::State& state) {
    static bench::InstalledProject project("startup", bench::LargestBuilding);
    if (!project.ok) {
        state.SkipWithError("the project could not be generated");
        return;
    }
    for (auto _ : state) {
        virmon::Startup = virmon::StartupState{};
        model::ResultFiles = model::ResultFileState{};
        virmon::Startup.ExeFolder = project.program;
        auto window = std::make_unique<virmon::ZovMain>();
        window->Show();
        if (window->Outcome() != virmon::StartOutcome::Started) {
            state.SkipWithError("the start-up did not complete");
            break;
        }
        state.PauseTiming();
        window.reset();
        virmon::CloseViewerRun();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartViewerLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return bench::RunViewerBenchmarks(argc, argv); }
