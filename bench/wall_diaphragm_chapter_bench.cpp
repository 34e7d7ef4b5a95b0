// The printed shear-wall to diaphragm transfer chapter written to the text
// file on the largest generated building (99 storeys, 10 x 12 bays) with 40
// shear-wall panels a storey: each wall looks only at the slabs and beams of
// its own storey, gathered once for the chapter.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/printed_chapters.h"
#include "dralip/chapters/wall_effect/wall_diaphragm_check.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"

namespace {

const std::vector<bench::ChapterFile> Files{
    {model::SlabResultFileNo, ".FLO", static_cast<int>(model::SlabResultRecord::Size)},
    {model::BeamFileNo, ".BEA", static_cast<int>(model::BeamRecord::Size)},
    {model::ColumnFileNo, ".COL", static_cast<int>(model::VerticalMemberRecord::Size)},
    {model::PanelFileNo, ".SWL", static_cast<int>(model::VerticalMemberRecord::Size)},
    {model::SlabDesignFileNo, ".DMX", static_cast<int>(model::SlabDesignRecord::Size)},
    {model::BeamRebarFileNo, ".KMX", static_cast<int>(model::BeamRebarRecord::Size)},
};

void BM_WallDiaphragmChapter(benchmark::State& state) {
    rt::Files.CloseAll();
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.shearWallsPerStorey = 40;
    bench::ChapterProject& project = bench::ChapterProjectOf("wall-diaphragm", spec, static_cast<int>(state.range(0)));
    bench::WriteChapterRepeatedly(state, project, Files, [] { dralip::wall_effect::PrintWallDiaphragmCheck(); });
    std::ifstream text(project.OutputFile());
    const std::string written((std::istreambuf_iterator<char>(text)), std::istreambuf_iterator<char>());
    int blocks = 0;
    for (std::size_t p = written.find("diyafram deprem kesme"); p != std::string::npos; p = written.find("diyafram deprem kesme", p + 1))
        ++blocks;
    state.counters["blocks"] = blocks;
    if (blocks == 0) state.SkipWithError("no wall block written");
    state.counters["beams"] = model::Model.BeamCount;
    state.counters["slabs"] = model::Model.FloorCount;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(project.OutputFile()));
}

BENCHMARK(BM_WallDiaphragmChapter)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
