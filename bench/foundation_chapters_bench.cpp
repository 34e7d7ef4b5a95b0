// The column analysis, foundation loads and soil pressure chapters written to
// the text file on a building of 1,000 footings and about 15,000 columns (the
// column table's limit), and on one of half its storeys: the time grows with
// the members and footings, not with their square. The foundation analysis
// and design chapters on one storey of that plan (1,000 footings) and of a
// plan of a quarter of its footings: their time grows with the footings.
// The pile table of the foundation loads on a quarter of the pile table's
// room and on all of it (5,002 piles): its time grows with the piles.

#include <filesystem>

#include <benchmark/benchmark.h>

#include "bench/printed_chapters.h"
#include "dralip/chapters/column_wall/column_analysis.h"
#include "dralip/chapters/foundation/foundation_analysis.h"
#include "dralip/chapters/foundation/foundation_design.h"
#include "dralip/chapters/foundation/foundation_loads.h"
#include "dralip/chapters/foundation/pile_loads.h"
#include "dralip/chapters/foundation/soil_pressure_check.h"
#include "dralip/chapters/slab_beam/beam_analysis.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace {

// 41 x 25 bays: 1,092 plan nodes, the single footings under most of them.
const demo::BuildingSpec WidePlan{1, 41, 25, 5.0, 4.0, 3.0};

const std::vector<bench::ChapterFile> Files{
    {model::ColumnFileNo, ".COL", model::VerticalMemberRecordLength},
    {model::PanelFileNo, ".SWL", model::VerticalMemberRecordLength},
    {model::FoundationFileNo, ".THE", model::FoundationRecordLength},
    {model::SoilFileNo, ".ZEM", 92},
    {model::WallCriticalHeightFileNo, ".HCR", 16},
};

// The same plan with its footings designed, and one of a quarter of its
// footings (20 x 12 bays).
demo::BuildingSpec Designed(demo::BuildingSpec s) {
    s.foundationBars = true;
    return s;
}
const demo::BuildingSpec DesignedWidePlan = Designed(WidePlan);
const demo::BuildingSpec DesignedQuarterPlan = Designed({1, 20, 12, 5.0, 4.0, 3.0});

const std::vector<bench::ChapterFile> FoundationFiles{
    {model::PanelFileNo, ".SWL", model::VerticalMemberRecordLength},
    {model::FoundationFileNo, ".THE", model::FoundationRecordLength},
    {model::FoundationDesignFileNo, ".TMX", model::FoundationDesignRecord::Size},
    {model::SoilFileNo, ".ZEM", 92},
};

int FootingCount() {
    int footings = 0;
    while (footings < 1001 && model::Model.SingleFootingTable[footings + 1].V1 != 0) ++footings;
    return footings;
}

// Argument 0 the quarter plan, 1 the whole one.
template <class Chapter>
void RunFoundationChapter(benchmark::State& state, Chapter chapter) {
    const bool whole = state.range(0) != 0;
    bench::ChapterProject& project =
        bench::ChapterProjectOf(whole ? "foundation-plan-whole" : "foundation-plan-quarter", whole ? DesignedWidePlan : DesignedQuarterPlan, 1);
    bench::WriteChapterRepeatedly(state, project, FoundationFiles, chapter);
    state.counters["footings"] = FootingCount();
    state.counters["records"] = static_cast<double>(rt::LOF(model::FoundationFileNo) / model::FoundationRecordLength);
}

template <class Chapter>
void RunChapter(benchmark::State& state, Chapter chapter) {
    bench::ChapterProject& project =
        bench::ChapterProjectOf("foundation-chapters", WidePlan, static_cast<int>(state.range(0)));
    bench::WriteChapterRepeatedly(state, project, Files, chapter);
    int footings = 0;
    while (footings < 1001 && model::Model.SingleFootingTable[footings + 1].V1 != 0) ++footings;
    state.counters["columns"] = model::Model.ColumnCount;
    state.counters["footings"] = footings;
}

void BM_ColumnAnalysis(benchmark::State& state) { RunChapter(state, [] { dralip::column_wall::PrintColumnAnalysis(0); }); }
void BM_FoundationLoads(benchmark::State& state) { RunChapter(state, [] { dralip::foundation::PrintFoundationLoads(); }); }
void BM_SoilPressureCheck(benchmark::State& state) { RunChapter(state, [] { dralip::foundation::PrintSoilPressureCheck(); }); }

void BM_FoundationAnalysis(benchmark::State& state) { RunFoundationChapter(state, [] { dralip::foundation::PrintFoundationAnalysis(); }); }
void BM_FoundationDesign(benchmark::State& state) { RunFoundationChapter(state, [] { dralip::foundation::PrintFoundationDesign(); }); }

// Argument: the number of piles, each with its record.
void BM_PileLoads(benchmark::State& state) {
    const int piles = static_cast<int>(state.range(0));
    bench::ChapterProject& project = bench::ChapterProjectOf("foundation-chapters", WidePlan, 6);
    project.Use(Files);
    const std::string path = project.OutputFile() + ".PILE";
    std::filesystem::remove(path);
    rt::Close(model::PileFileNo);
    rt::Open(model::PileFileNo, path, rt::OpenMode::Random, model::PileRecord::Size);
    for (int k = 1; k <= piles; ++k) {
        model::PileEntry& e = model::Model.PileTable[k];
        e.PileValue = 60, e.V6 = 120, e.V7 = 160, e.V9 = static_cast<std::uint8_t>(k % 5);
        model::PileRecord r;
        for (int c = 1; c <= 22; ++c) r.Set(model::PileRecord::AxialForce(c), static_cast<float>(k % 97 + c));
        r.Set(model::PileRecord::Length, 12.0f);
        r.Set(model::PileRecord::LongTermLoad, 80.0f);
        r.Set(model::PileRecord::ShortTermLoad, 110.0f);
        rt::Put(model::PileFileNo, k, r);
    }
    model::ResultFiles.PileRecordCount = piles;
    model::Options.EffectiveD = 3;
    const dralip::foundation::FoundationCaseLayout layout =
        dralip::foundation::BuildFoundationCaseColumns(dralip::slab_beam::ProjectLoadCaseFlags());
    const std::string out = project.OutputFile();
    for (auto _ : state) {
        dralip::BeginNewOutputFile(out);
        dralip::foundation::PrintPileLoads(layout);
        rt::Close(dralip::OutputFileNumber);
    }
    model::ResultFiles.PileRecordCount = 0;
    state.counters["piles"] = piles;
}

BENCHMARK(BM_ColumnAnalysis)->Arg(6)->Arg(13)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_FoundationLoads)->Arg(6)->Arg(13)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SoilPressureCheck)->Arg(6)->Arg(13)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_FoundationAnalysis)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FoundationDesign)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PileLoads)->Arg(1250)->Arg(5002)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
