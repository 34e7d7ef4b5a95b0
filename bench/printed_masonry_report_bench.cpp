// The printed masonry report on a masonry building of about 2,000 piers
// (the pier table's limit) whose opening table holds 20,000 entries: the
// sequence the panel design chapter runs, into the report text file. The
// openings are indexed once, so the time grows with the piers and the
// openings, not with their product.

#include <benchmark/benchmark.h>

#include "bench/gui_benchmarks.h"
#include "bench/largest_building.h"
#include "dralip/chapters/masonry/masonry_report.h"
#include "dralip/chapters/masonry/masonry_state.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "dralip/startup/print_startup.h"
#include "model/project/project_model.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_masonry_walls.h"

namespace {

// 36 storeys of 3 x 3 bays of masonry walls cut at their openings.
demo::BuildingSpec MasonryBuilding() {
    demo::BuildingSpec spec{36, 3, 3, 5.0, 4.0, 3.0};
    demo::ParseMasonryWalls("masonry", spec);
    return spec;
}

// The opening table filled to 20,000 entries with openings of the infill
// walls (kind 1), which the masonry report passes over.
void FillOpeningTable() {
    auto& t = model::Model.OpeningTable;
    std::int32_t k = 1;
    while (k <= t.UBound() && t[k].V1 != 0) ++k;
    for (; k <= t.UBound(); ++k) t[k] = model::OpeningEntry{static_cast<std::int16_t>(1 + k % 500), 1, 50, 100, 90, 120, 0};
}

void BM_MasonryReportOf2000Piers(benchmark::State& state) {
    static bench::InstalledProject project("printed-masonry", MasonryBuilding(), "MASONRY.ZO4");
    if (!project.ok) {
        state.SkipWithError("the project was not written");
        return;
    }
    const dralip::StartResult s = dralip::StartPrinter(project.program);
    if (s.Outcome != dralip::StartOutcome::Started) {
        state.SkipWithError("the printing program did not start");
        return;
    }
    FillOpeningTable();
    const std::string out = project.root / "MASONRY.PRN";
    dralip::Engine.OutputMode = dralip::OutputTextFile;
    for (auto _ : state) {
        dralip::BeginNewOutputFile(out);
        dralip::masonry::RunMasonryReport(2, 10);
        rt::Close(dralip::OutputFileNumber);
    }
    state.counters["piers"] = dralip::masonry::Masonry.MasonryPierCount;
    state.counters["openings"] = static_cast<double>(model::Model.OpeningTable.UBound());
}
BENCHMARK(BM_MasonryReportOf2000Piers)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return bench::RunViewerBenchmarks(argc, argv); }
