// The building data of the risk form (every beam, slab and column once) and
// the overhanging slab area of every storey, as the risky-building check
// asks for them, on the largest generated building with its balcony slab and
// on one of half its storeys: the time grows with the members.

#include <benchmark/benchmark.h>

#include "bench/printed_chapters.h"
#include "dralip/office_export/office_export_services.h"
#include "dralip/office_export/risk_form_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_project.h"

namespace {

const std::vector<bench::ChapterFile> Files{
    {model::ColumnFileNo, ".COL", model::VerticalMemberRecordLength},
    {model::BeamFileNo, ".BEA", model::BeamRecordLength},
    {model::SlabResultFileNo, ".FLO", 200},
};

void BM_SlabZoneData(benchmark::State& state) {
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.cantileverSlab = true;
    rt::Files.CloseAll();
    bench::ChapterProject& project = bench::ChapterProjectOf("slab-zone-data", spec, static_cast<int>(state.range(0)));
    project.Use(Files);
    spec.storeys = static_cast<int>(state.range(0));
    demo::AddCantileverSlab(demo::BuildDemoBuilding(spec));  // the model's balcony, as the project has it
    float total = 0;
    for (auto _ : state) {
        int storey = 1;
        office_export::SlabZoneData(storey);
        total = 0;
        for (int s = model::Model.StoreyCount; s >= 1; --s) {
            float area = 0;
            office_export::OverhangSlabArea(s, area);
            total += area;
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["slabs"] = model::Model.FloorCount;
    state.counters["overhang_m2"] = total;
}

BENCHMARK(BM_SlabZoneData)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
