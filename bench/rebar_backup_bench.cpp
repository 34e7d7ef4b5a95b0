// The reinforcement backup and the storey common reinforcement over the
// largest generated building (99 storeys of 10 x 12 bays): the backup of
// every kind, the restore with the sufficiency passes, the similar-storey
// detection and the common pass with every storey in the group of storey 1.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/largest_building.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/rebar_backup_file.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/rebar_options/rebar_backup.h"
#include "virmon/rebar_options/similar_storeys.h"
#include "virmon/rebar_options/storey_common_pass.h"
#include "virmon/rebar_options/sufficiency_passes.h"

using namespace model;

namespace {

// One selection shared by the backup and the restore, so the restore asks for the same kinds that
// were collected.
constexpr int AllKinds = 63;

struct OpenProject {
    std::string base;
    // The project is written once per process by the static local, while the model and the result
    // files are set up again for every benchmark. All benchmarks therefore work on the same
    // folder.
    OpenProject() {
        static const bench::WrittenProject project("rebar-backup", bench::LargestBuilding);
        bench::FillModel(bench::LargestBuilding);
        base = project.folder / "DEMO";
        bench::OpenResultFilesOf(base);
        // This state is global; replacing it keeps values set by an earlier benchmark from
        // reaching the next one.
        virmon::RebarBackups = virmon::RebarBackupState{};
        // The ductility checks of other subsystems stay out of the measurement.
        common::Materials.SeismicCodeIndex = 0;
    }
    // Frees the file numbers, so the next OpenProject can open the same result files again.
    ~OpenProject() {
        CloseResultFileSet();
        rt::Files.CloseAll();
    }
};

void BM_BackupReinforcement(benchmark::State& state) {
    OpenProject project;
    std::size_t entries = 0;
    for (auto _ : state) {
        virmon::BackupNotes notes;
        const RebarBackup b = virmon::CollectRebarBackup(AllKinds, notes);
        // Both collecting the entries and writing them to disk are inside the timed loop.
        WriteRebarBackupFile(project.base + ".OLD", b);
        entries = b.Entries.size();
    }
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_BackupReinforcement)->Unit(benchmark::kMillisecond);

void BM_RestoreWithRechecks(benchmark::State& state) {
    OpenProject project;
    virmon::BackupNotes notes;
    // Makes its own backup before timing starts, so this benchmark also runs alone under a filter,
    // without BM_BackupReinforcement having left a file.
    WriteRebarBackupFile(project.base + ".OLD", virmon::CollectRebarBackup(AllKinds, notes));
    int restored = 0;
    for (auto _ : state) {
        RebarBackup b;
        std::string message;
        if (!ReadRebarBackupFile(project.base + ".OLD", b, message)) state.SkipWithError(message.c_str());
        // The backup is read into a fresh object and applied in every pass, and the rechecks come
        // after it so that they see the restored bars. The counter keeps the count of the last
        // pass, not a sum.
        restored = virmon::ApplyRebarBackup(b, AllKinds, 3).Restored;
        virmon::RecheckSlabBars();
        virmon::RecheckBeamBars();
        virmon::RecheckColumnBars(0);
        virmon::RecheckPanelBars();
        virmon::RecheckFootingBars();
    }
    state.counters["restored"] = restored;
}
BENCHMARK(BM_RestoreWithRechecks)->Unit(benchmark::kMillisecond);

void BM_DetectSimilarStoreys(benchmark::State& state) {
    OpenProject project;
    for (auto _ : state) virmon::DetectSimilarStoreys();
    state.counters["storeys"] = Model.StoreyCount;
}
BENCHMARK(BM_DetectSimilarStoreys)->Unit(benchmark::kMillisecond);

void BM_StoreyCommonPass(benchmark::State& state) {
    OpenProject project;
    virmon::StoreyCommonInputs in;
    // One entry more than there are storeys, so the storey number can be used directly as index:
    // 99 storeys give 100 entries, 0 to 99, all holding group 1.
    in.Groups.assign(static_cast<std::size_t>(Model.StoreyCount) + 1, 1);
    in.Backup = false;
    virmon::StoreyCommonCounts counts;
    // The counts are overwritten by each pass, so the visits reported below belong to a single
    // pass however many iterations run.
    for (auto _ : state) counts = virmon::ArrangeStoreyCommonRebar(in);
    state.counters["visits"] = counts.SlabVisits + counts.BeamVisits + counts.ColumnVisits + counts.PanelVisits;
}
BENCHMARK(BM_StoreyCommonPass)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
