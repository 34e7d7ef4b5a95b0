// The plastic hinge list and the support steel of every beam span on the
// largest generated building (about 15,000 columns and 30,000 beams at 99
// storeys) and on one of half its storeys: the time grows with the members,
// not with their square.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/printed_chapters.h"
#include "dralip/chapters/capacity/existing_rebar_chapter.h"
#include "dralip/chapters/capacity/plastic_hinge_chapter.h"
#include "dralip/engine/print_job.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace {

// Use opens these for random access under the project's base path plus the extension, so each
// record length has to match the one the file was written with. The plastic hinge list and the
// support steel benchmark share the table.
const std::vector<bench::ChapterFile> Files{
    {model::BeamFileNo, ".BEA", model::BeamRecordLength},
    {model::BeamRebarFileNo, ".KMX", 300},
    {model::ColumnFileNo, ".COL", model::VerticalMemberRecordLength},
};

// The storey count in this spec does not matter, because ChapterProjectOf overwrites it with the
// benchmark's argument.
demo::BuildingSpec HingeBuilding() {
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.nonlinear = spec.hingeResults = true;
    return spec;
}

void BM_PlasticHingeList(benchmark::State& state) {
    rt::Files.CloseAll();
    // The written building is looked up by name and storey count, not by the spec.
    // BM_SpanSupportSteel passes the same name and so gets this same building; a different spec
    // under this name would be ignored once the project exists.
    bench::ChapterProject& project = bench::ChapterProjectOf("plastic-hinges", HingeBuilding(), static_cast<int>(state.range(0)));
    bench::WriteChapterRepeatedly(state, project, Files, [] { dralip::capacity::PrintPlasticHingeResults(); });
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["columns"] = model::Model.ColumnCount;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(project.OutputFile()));
}

// The steel at the supports of the span of every beam piece.
void BM_SpanSupportSteel(benchmark::State& state) {
    rt::Files.CloseAll();
    bench::ChapterProject& project = bench::ChapterProjectOf("plastic-hinges", HingeBuilding(), static_cast<int>(state.range(0)));
    // Opened once before the loop, so the timing covers the record reads and the steel calculation
    // but not the opening of the files or the filling of the model.
    project.Use(Files);
    double sum = 0;
    for (auto _ : state) {
        for (std::int32_t b = 1; b <= model::Model.BeamTotal; ++b) {
            // None of these has a starting value: the call below has to fill t1 and t2 before they
            // are summed.
            double b1, t1, b2, t2, clear, width, h1, h2;
            std::int32_t s1, s2;
            dralip::shear_punching::BeamSpanRebarAreas(b, 0, b1, t1, b2, t2, clear, width, h1, h2, s1, s2);
            // The sum runs on over the iterations and has no engineering meaning; it makes the
            // results count as used, so that the calls cannot be dropped as dead code.
            sum += t1 + t2;
        }
    }
    benchmark::DoNotOptimize(sum);
    state.counters["beams"] = model::Model.BeamTotal;
}

// The existing reinforcement chapter of the existing-building variant, every
// member with its ".MED" records.
void BM_ExistingRebarChapter(benchmark::State& state) {
    rt::Files.CloseAll();
    demo::BuildingSpec spec = bench::LargestBuilding;
    spec.existing = true;
    // A project name of its own keeps the existing-building variant apart from "plastic-hinges",
    // whose files were generated from another spec.
    bench::ChapterProject& project = bench::ChapterProjectOf("existing-rebars", spec, static_cast<int>(state.range(0)));
    project.Use({{model::BeamFileNo, ".BEA", model::BeamRecordLength},
                 {model::BeamRebarFileNo, ".KMX", 300},
                 {model::ColumnFileNo, ".COL", model::VerticalMemberRecordLength},
                 {model::VerticalRebarFileNo, ".SMX", 300},
                 {model::ExistingRebarFileNo, ".MED", 18}});
    // Comes after Use, which has just opened the ".MED" file and rebuilt the model.
    // WriteChapterRepeatedly cannot serve here: it calls Use itself, which would reopen the files
    // and replace the model after this link.
    model::LinkExistingRebarFile();
    const std::string out = project.OutputFile();
    for (auto _ : state) {
        dralip::BeginNewOutputFile(out);
        dralip::capacity::PrintExistingBeamRebars();
        // Closed within the iteration, so the next one can begin the file anew on the same number,
        // and the size read after the loop is that of a finished file.
        rt::Close(dralip::OutputFileNumber);
    }
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["columns"] = model::Model.ColumnCount;
    state.counters["med"] = model::ExistingRebar.RecordCount;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(out));
}

BENCHMARK(BM_PlasticHingeList)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SpanSupportSteel)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ExistingRebarChapter)->Arg(49)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
