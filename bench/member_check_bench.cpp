// The whole-building member check over the largest building: one pass over
// the floors, beams, columns and foundations with their records, every
// failing member appended to the list.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>

#include "bench/largest_building.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/project/working_folder.h"
#include "model/settings/helper_copies.h"
#include "model/settings/options_file.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/building/building_services.h"
#include "virmon/building/insufficient_list.h"
#include "virmon/startup/project_values.h"

namespace {

// The largest building installed with its program folder and options, read
// and opened as the viewer's start-up does.
struct CheckedProject {
    bench::InstalledProject project;
    explicit CheckedProject(const char* name) : project(name, bench::LargestBuilding) {
        bench::OpenInstalledProject(project);
        model::PrepareElementRecords();
        virmon::LoadProjectValues();
    }
    ~CheckedProject() { rt::Files.CloseAll(); }
    CheckedProject(const CheckedProject&) = delete;
    CheckedProject& operator=(const CheckedProject&) = delete;
};

void BM_MemberCheckOnLargestBuilding(benchmark::State& state) {
    const CheckedProject project("member-check");
    for (auto _ : state) virmon::CheckAllMemberSections(0);
    state.counters["floors"] = model::Model.FloorCount;
    state.counters["beams"] = model::Model.BeamTotal;
    state.counters["columns"] = model::Model.ColumnTotal;
    state.counters["listed"] = virmon::InsufficientList.InsufficientCount;
}
BENCHMARK(BM_MemberCheckOnLargestBuilding)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
