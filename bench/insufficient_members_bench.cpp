// The member-check list window over the largest building: the count of the
// walls whose earthquake stiffness may be reduced (one record of each panel
// and column, made when the window opens), the reduction's flags (one pass
// over the beams and one over the columns), and finding the member of the
// list's last entry in the tables.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/largest_building.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/pickers/insufficient_members.h"

namespace {

// Every wall panel and every tenth column fail the diaphragm transfer.
void MarkTransferFailures() {
    using VR = model::VerticalRebarRecord;
    VR r;
    for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) {
        rt::Get(model::PanelRebarFileNo, p, r);
        r.Set(VR::DiaphragmTransferFailure, std::uint8_t{1});
        rt::Put(model::PanelRebarFileNo, p, r);
    }
    for (std::int32_t c = 1; c <= model::Model.ColumnTotal; c += 10) {
        rt::Get(model::VerticalRebarFileNo, c, r);
        r.Set(VR::DiaphragmTransferFailure, std::uint8_t{1});
        rt::Put(model::VerticalRebarFileNo, c, r);
    }
}

// The largest building written, its model filled and its result files open
// with the transfer failures marked; the files close with it.
struct MarkedProject {
    bench::WrittenProject project;
    explicit MarkedProject(const char* name) : project(name, bench::LargestBuilding) {
        bench::FillModel(bench::LargestBuilding);
        bench::OpenResultFilesOf(project.result.basePath);
        MarkTransferFailures();
    }
    ~MarkedProject() { rt::Files.CloseAll(); }
    MarkedProject(const MarkedProject&) = delete;
    MarkedProject& operator=(const MarkedProject&) = delete;
};

void BM_ReducibleWallsOnLargestBuilding(benchmark::State& state) {
    const MarkedProject project("insufficient-count");
    std::int64_t count = 0;
    for (auto _ : state) count = virmon::CountReducibleWalls();
    state.counters["panels"] = model::ResultFiles.PanelRecordCount;
    state.counters["columns"] = model::Model.ColumnTotal;
    state.counters["reducible"] = static_cast<double>(count);
}
BENCHMARK(BM_ReducibleWallsOnLargestBuilding)->Unit(benchmark::kMillisecond);

void BM_StiffnessReductionOnLargestBuilding(benchmark::State& state) {
    const MarkedProject project("insufficient-reduce");
    std::int64_t flags = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (std::int32_t b = 1; b <= model::Model.BeamTotal; ++b) model::Model.BeamTable[b].V25 &= ~1;
        for (std::int32_t c = 1; c <= model::Model.ColumnTotal; ++c) model::Model.ColumnTable[c].V15 &= ~1;
        state.ResumeTiming();
        flags = virmon::MarkReducedWallStiffness();
    }
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["flags"] = static_cast<double>(flags);
}
BENCHMARK(BM_StiffnessReductionOnLargestBuilding)->Unit(benchmark::kMillisecond);

void BM_FindLastMemberOnLargestBuilding(benchmark::State& state) {
    bench::FillModel(bench::LargestBuilding);
    const virmon::InsufficientEntry beam{2, model::Model.BeamTable[model::Model.BeamTotal].Number};
    const virmon::InsufficientEntry column{3, model::Model.ColumnTable[model::Model.ColumnTotal].Number};
    std::int64_t found = 0;
    for (auto _ : state) {
        std::int32_t kind = 0;
        found += virmon::FindInsufficientMember(beam, kind) > 0;
        found += virmon::FindInsufficientMember(column, kind) > 0;
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_FindLastMemberOnLargestBuilding)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
