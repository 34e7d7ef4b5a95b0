// The performance chapters that walk every member, on the largest generated
// building (99 storeys of 10 x 12 bays) and on one of half its storeys, so
// that the cost shows it grows with the members: the outside performance
// short report (member strain tables of three levels, the storey summary
// and the drift tables), the concrete damage limit control of beams,
// columns and panels, and the impact/capacity ratio control; each written
// to the report text file by the started printing program; and the shear
// ductility check after the member capacities (not timed).

#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <functional>

#include "bench/largest_building.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/member_capacities.h"
#include "dralip/performance/strain/beam_hinge_table.h"
#include "dralip/performance/strain/performance_options.h"
#include "dralip/performance/strain/strain_report.h"
#include "dralip/startup/print_startup.h"
#include "model/project/project_model.h"
#include "platform/rt/filetable.h"

namespace {

demo::BuildingSpec Building(int storeys) {
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.storeys = storeys;
    spec.existing = spec.capacityRun = true;
    spec.seismicCode = 6;
    spec.performLevels = true;
    return spec;
}

struct StartedProject {
    bench::InstalledProject project;
    explicit StartedProject(int storeys) : project("performance-summary-" + std::to_string(storeys), Building(storeys)) {
        if (!project.ok) throw std::runtime_error("the demo project was not written");
        const dralip::StartResult s = dralip::StartPrinter(project.program);
        if (s.Outcome != dralip::StartOutcome::Started) throw std::runtime_error("the printing program did not start");
    }
};

void RunPrint(benchmark::State& state, const std::function<void()>& print, bool capacities) {
    const int storeys = static_cast<int>(state.range(0));
    static std::unique_ptr<StartedProject> started;
    static int startedStoreys = 0;
    if (!started || startedStoreys != storeys) {
        started.reset();
        rt::Files.CloseAll();
        started = std::make_unique<StartedProject>(storeys);
        startedStoreys = storeys;
    }
    if (capacities) dralip::linear::ComputeMemberCapacities(2);
    dralip::Engine.OutputMode = dralip::OutputTextFile;
    const std::string out = started->project.root / "OUT.PRN";
    for (auto _ : state) {
        dralip::strain::PerformanceOptions.DamageLimitOptions = 7;
        dralip::BeginNewOutputFile(out);
        print();
        rt::Close(dralip::OutputFileNumber);
    }
    state.counters["columns"] = model::Model.ColumnTotal;
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(out));
}

void RunChapter(benchmark::State& state, const char* name, double argument, bool capacities = false) {
    RunPrint(state, [&] { dralip::RunChapter(name, argument); }, capacities);
}

void BM_OutsidePerformanceReport(benchmark::State& state) { RunChapter(state, "PrintExternalPerformanceReport", 0); }
void BM_ConcreteDamageLimitControl(benchmark::State& state) { RunChapter(state, "PrintConcreteDamageLimitReduction", 0); }
void BM_ImpactCapacityRatioControl(benchmark::State& state) { RunChapter(state, "PrintLinearPerformanceRatios", 0); }
void BM_ShearDuctilityCheck(benchmark::State& state) { RunChapter(state, "PrintShearDuctilityCheck", 2, true); }

// The whole strain performance report: its opening, the beam, column and
// panel hinge tables (one pass over each member table, displacement records
// read by number), the building tables, the verdict and the closing chapters.
void BM_StrainReportBeamTable(benchmark::State& state) {
    RunPrint(state, [] { dralip::strain::PrintStrainPerformanceReport(0); }, true);
}

BENCHMARK(BM_OutsidePerformanceReport)->Arg(50)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ConcreteDamageLimitControl)->Arg(50)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ImpactCapacityRatioControl)->Arg(50)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ShearDuctilityCheck)->Arg(50)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StrainReportBeamTable)->Arg(50)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
