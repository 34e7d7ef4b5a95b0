// The printed quantity take-off written to the text file on the largest
// generated building and on one of half its storeys: the member order is
// sorted once per kind and run and the framing beams summed from one index,
// the footing junctions gathered in one pass over the foundation records and
// the footing faces cut by their neighbours only, so the time grows with the
// beams, slabs and foundations, not with their square.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/printed_chapters.h"
#include "common/helpers/member_labels_state.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/quantity_takeoff.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace {

const std::vector<bench::ChapterFile> Files{
    {model::SlabResultFileNo, ".FLO", 200},
    {model::BeamFileNo, ".BEA", model::BeamRecordLength},
    {model::SlabDesignFileNo, ".DMX", 250},
    {model::BeamRebarFileNo, ".KMX", 300},
    {model::ColumnFileNo, ".COL", model::VerticalMemberRecordLength},
    {model::VerticalRebarFileNo, ".SMX", model::VerticalRebarRecordLength},
    {model::PanelFileNo, ".SWL", model::VerticalMemberRecordLength},
    {model::PanelRebarFileNo, ".SWX", model::VerticalRebarRecordLength},
    {model::FoundationFileNo, ".THE", model::FoundationRecordLength},
    {model::FoundationDesignFileNo, ".TMX", 250},
};

void BM_QuantityTakeOff(benchmark::State& state) {
    rt::Files.CloseAll();
    bench::ChapterProject& project =
        bench::ChapterProjectOf("quantity-takeoff", bench::LargestBuilding, static_cast<int>(state.range(0)));
    project.Use(Files);
    for (int s = 0; s <= 99; ++s) common::MemberLabels.StoreyName[s] = std::to_string(s);
    bench::WriteChapterRepeatedly(state, project, Files, [] { dralip::quantity::PrintQuantityTakeOff(); });
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["slabs"] = model::Model.FloorCount;
    state.counters["columns"] = model::Model.ColumnTotal;
    state.counters["items"] = dralip::quantity::Quantity.RebarItemCount;
    state.counters["foundation records"] = dralip::quantity::Quantity.FoundationRecordCount;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(project.OutputFile()));
}

BENCHMARK(BM_QuantityTakeOff)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
