// The printed quantity take-off written to the text file on the largest
// generated building and on one of half its storeys: the member order is
// sorted once per kind and run and the framing beams summed from one index,
// the footing junctions gathered in one pass over the foundation records and
// the footing faces cut by their neighbours only, so the time grows with the
// beams, slabs and foundations, not with their square. The project is
// installed and opened by the printing program's own start-up, which reads
// the options file (the material factors the anchorage lengths divide by).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>

#include "bench/gui_benchmarks.h"
#include "bench/largest_building.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/quantity_takeoff.h"
#include "dralip/startup/print_startup.h"
#include "model/project/project_model.h"
#include "platform/rt/filetable.h"

namespace {

// The installed project of the benchmark's storey count, written on first use.
const bench::InstalledProject& ProjectOf(int storeys) {
    static std::map<int, std::unique_ptr<bench::InstalledProject>> projects;
    auto& p = projects[storeys];
    if (!p) {
        demo::BuildingSpec spec = bench::LargestBuilding;
        spec.storeys = storeys;
        p = std::make_unique<bench::InstalledProject>("quantity-takeoff-" + std::to_string(storeys), spec);
    }
    return *p;
}

void BM_QuantityTakeOff(benchmark::State& state) {
    rt::Files.CloseAll();
    const bench::InstalledProject& project = ProjectOf(static_cast<int>(state.range(0)));
    if (!project.ok) {
        state.SkipWithError("the project was not written");
        return;
    }
    if (dralip::StartPrinter(project.program).Outcome != dralip::StartOutcome::Started) {
        state.SkipWithError("the printing program did not start");
        return;
    }
    for (int s = 0; s <= 100; ++s) dralip::Engine.StoreyPrintFlags[s] = -1;
    dralip::Engine.OutputMode = dralip::OutputTextFile;
    const std::string out = project.root / "OUT.PRN";
    for (auto _ : state) {
        dralip::BeginNewOutputFile(out);
        dralip::quantity::PrintQuantityTakeOff();
        rt::Close(dralip::OutputFileNumber);
    }
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["slabs"] = model::Model.FloorCount;
    state.counters["columns"] = model::Model.ColumnTotal;
    state.counters["items"] = dralip::quantity::Quantity.RebarItemCount;
    state.counters["foundation records"] = dralip::quantity::Quantity.FoundationRecordCount;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(out));
    rt::Files.CloseAll();
}

BENCHMARK(BM_QuantityTakeOff)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) { return bench::RunViewerBenchmarks(argc, argv); }
