// The existing-bar records of ".MED" over the largest generated building
// (99 storeys of 10 x 12 bays, every member with its records): linking at
// opening, reading every member's bars, the start-up report, and putting
// every member's bars into its reinforcement records.

#include <benchmark/benchmark.h>

#include "bench/largest_building.h"
#include "platform/rt/filetable.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/result_files.h"
#include "virmon/design/existing_rebars.h"
#include "virmon/rebar_options/existing_rebar_report.h"
#include "virmon/seismic/report_lines.h"

using namespace model;

namespace {

demo::BuildingSpec ExistingLargest() {
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.existing = true;
    return spec;
}

struct OpenProject {
    OpenProject() {
        static const bench::WrittenProject project("existing-rebar", ExistingLargest());
        bench::FillModel(ExistingLargest());
        bench::OpenResultFilesOf(project.folder / "DEMO");
    }
    ~OpenProject() {
        CloseResultFileSet();
        rt::Files.CloseAll();
    }
};

void BM_LinkExistingRebarFile(benchmark::State& state) {
    OpenProject project;
    for (auto _ : state) LinkExistingRebarFile();
    state.counters["records"] = ExistingRebar.RecordCount;
}
BENCHMARK(BM_LinkExistingRebarFile)->Unit(benchmark::kMillisecond);

void BM_UseExistingRebarOfEveryMember(benchmark::State& state) {
    OpenProject project;
    LinkExistingRebarFile();
    for (auto _ : state) {
        for (int i = 1; i <= Model.BeamTotal; ++i) {
            int kind = 0;
            UseExistingRebar(kind, i, 0);
        }
        for (int i = 1; i <= Model.ColumnTotal; ++i) {
            int kind = 1;
            UseExistingRebar(kind, i, 0);
        }
    }
    state.counters["members"] = Model.BeamTotal + Model.ColumnTotal;
}
BENCHMARK(BM_UseExistingRebarOfEveryMember)->Unit(benchmark::kMillisecond);

void BM_ExistingRebarReport(benchmark::State& state) {
    OpenProject project;
    LinkExistingRebarFile();
    for (auto _ : state) {
        virmon::ReportLineList lines;
        benchmark::DoNotOptimize(virmon::WriteExistingRebarReport(lines, 0));
    }
}
BENCHMARK(BM_ExistingRebarReport)->Unit(benchmark::kMillisecond);

// The existing bars of every member put into the reinforcement records
// (a retrofit: every member of the generated building has its own
// materials and its records).
void BM_ApplyExistingRebars(benchmark::State& state) {
    OpenProject project;
    LinkExistingRebarFile();
    for (auto _ : state) virmon::ApplyExistingRebars();
    state.counters["members"] = Model.BeamTotal + Model.ColumnTotal;
}
BENCHMARK(BM_ApplyExistingRebars)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
