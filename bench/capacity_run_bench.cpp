// The capacity run of an existing building over the largest generated
// building (99 storeys of 10 x 12 bays, its second record set written): the
// whole run with the column curves, the joint balancing alone on the
// records, curves and column groups the run read once, and the whole
// capacity report (the run, the joint and storey capacities, the balanced
// performance with its storey rows, the heading and the column, wall and
// beam schedules, and the capacity ratio run), and the ratio run alone
// (the column, wall and beam r tables, the damage shares, the performance
// decision and the closing checks). The last two run after the viewer's
// own start-up on the project (its options, materials and every record
// pass), as an engineer's report runs: the whole report of a retrofit
// project under TDY2007, and its ratio run.

#include <benchmark/benchmark.h>

#include <memory>

#include <QApplication>

#include "bench/gui_benchmarks.h"
#include "bench/largest_building.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_ratio_run.h"
#include "virmon/capacity/capacity_ratio_state.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/member_capacity_run.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/startup/startup_state.h"
#include "virmon/startup/viewer_startup.h"
#include "virmon/view3d/list_batches.h"
#include "virmon/view3d/view3d_services.h"

using namespace model;

namespace {

demo::BuildingSpec CapacityLargest() {
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.existing = true;
    spec.capacityRun = true;
    return spec;
}

struct OpenProject {
    OpenProject() {
        static const bench::WrittenProject project("capacity-run", CapacityLargest());
        bench::FillModel(CapacityLargest());
        bench::OpenResultFilesOf(project.folder / "DEMO");
        virmon::Capacity = virmon::CapacityState{};
    }
    ~OpenProject() {
        CloseResultFileSet();
        rt::Files.CloseAll();
    }
};

void BM_WriteCapacityFiles(benchmark::State& state) {
    OpenProject project;
    for (auto _ : state) virmon::WriteCapacityFiles(1);
    state.counters["columns"] = Model.ColumnTotal;
    state.counters["beams"] = Model.BeamTotal;
    state.counters["passes"] = virmon::Capacity.CapacityIterationCount;
}
BENCHMARK(BM_WriteCapacityFiles)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BalanceJointCapacities(benchmark::State& state) {
    OpenProject project;
    virmon::WriteCapacityFiles(1);
    const auto beams = virmon::Capacity.BeamEndCapacities;
    for (auto _ : state) {
        state.PauseTiming();
        virmon::Capacity.BeamEndCapacities = beams;
        state.ResumeTiming();
        benchmark::DoNotOptimize(virmon::BalanceJointCapacities(1));
    }
    state.counters["passes"] = virmon::Capacity.CapacityIterationCount;
}
BENCHMARK(BM_BalanceJointCapacities)->Unit(benchmark::kMillisecond);

void BM_CapacityReport(benchmark::State& state) {
    OpenProject project;
    // The storey rows and blocks the joint and storey sections work on.
    ReadSeismicResults();
    DiaphragmBlockPass();
    // The silent run of a retrofit project (mode 1 leaves out the joint and
    // storey sections of a building that is not one).
    for (auto _ : state) virmon::ShowCapacityReport(-2);
    state.counters["columns"] = Model.ColumnTotal;
    state.counters["beams"] = Model.BeamTotal;
    state.counters["scheduled"] = virmon::Capacity.LastScheduledBeam;
}
BENCHMARK(BM_CapacityReport)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CapacityRatios(benchmark::State& state) {
    OpenProject project;
    ReadSeismicResults();
    DiaphragmBlockPass();
    virmon::ShowCapacityReport(-2);
    std::size_t lines = 0;
    for (auto _ : state) {
        // As the report runs it: on the member records held for the run.
        const rt::HeldReads held = virmon::HoldCapacityMemberRecords();
        virmon::ReportLineList out;
        virmon::ReportCapacityRatios(out, 1);
        lines = out.lines.size();
    }
    state.counters["members"] = virmon::CapacityRatios.RatioMemberCount;
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_CapacityRatios)->Unit(benchmark::kMillisecond)->Iterations(1);

// The viewer started on the largest existing building of a retrofit
// project under TDY2007; the window stays open for the reports.
struct StartedProject {
    bench::InstalledProject project{"capacity-started", Spec()};
    std::unique_ptr<virmon::ZovMain> window;
    bool started = false;

    static demo::BuildingSpec Spec() {
        demo::BuildingSpec spec = CapacityLargest();
        spec.seismicCode = 5;
        return spec;
    }
    StartedProject() {
        if (!project.ok) return;
        virmon::Startup = virmon::StartupState{};
        model::ResultFiles = model::ResultFileState{};
        virmon::Startup.ExeFolder = project.program;
        window = std::make_unique<virmon::ZovMain>();
        window->Show();
        started = window->Outcome() == virmon::StartOutcome::Started;
        virmon::FinishView3DScene();
        QApplication::processEvents();
    }
    ~StartedProject() {
        window.reset();
        virmon::CloseView3D();
        virmon::SceneBatches().Reset(nullptr);
        virmon::CloseViewerRun();
    }
};

std::unique_ptr<StartedProject>& StartedSlot() {
    static std::unique_ptr<StartedProject> p;
    return p;
}

StartedProject& Started() {
    if (!StartedSlot()) StartedSlot() = std::make_unique<StartedProject>();
    return *StartedSlot();
}

void BM_CapacityReportAfterStartup(benchmark::State& state) {
    if (!Started().started) {
        state.SkipWithError("the start-up did not complete");
        return;
    }
    for (auto _ : state) virmon::ShowCapacityReport(-2);
    state.counters["columns"] = Model.ColumnTotal;
    state.counters["beams"] = Model.BeamTotal;
}
BENCHMARK(BM_CapacityReportAfterStartup)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CapacityRatiosAfterStartup(benchmark::State& state) {
    if (!Started().started) {
        state.SkipWithError("the start-up did not complete");
        return;
    }
    virmon::ShowCapacityReport(-2);
    std::size_t lines = 0;
    for (auto _ : state) {
        const rt::HeldReads held = virmon::HoldCapacityMemberRecords();
        virmon::ReportLineList out;
        virmon::ReportCapacityRatios(out, 2);
        lines = out.lines.size();
    }
    state.counters["members"] = virmon::CapacityRatios.RatioMemberCount;
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_CapacityRatiosAfterStartup)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunViewerBenchmarks(argc, argv, [] { StartedSlot().reset(); });
}
