// The silent punching check of every single footing, as the foundation run
// makes it, on the largest generated building (99 storeys, 10 x 12 bays)
// and on the widest one-storey plan, whose footings fill the footing
// tables: the section, the tie beams (one index per run), the fourteen
// combinations and the write-back of each footing.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>

#include "bench/started_viewer.h"
#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/application.h"
#include "platform/rt/filetable.h"
#include "virmon/design/foundation_design.h"
#include "virmon/punching/footing_check.h"

namespace {

using FR = model::FoundationRecord;

std::unique_ptr<bench::StartedViewer> TheViewer;
std::string TheProject;

bench::StartedViewer* ViewerOn(std::string_view name, const demo::BuildingSpec& spec) {
    if (!TheViewer || TheProject != name) {
        TheViewer.reset();
        TheViewer = std::make_unique<bench::StartedViewer>(name, spec);
        TheProject = name;
    }
    return TheViewer.get();
}

void CheckEveryFooting(benchmark::State& state, std::string_view name, const demo::BuildingSpec& spec) {
    bench::StartedViewer* v = ViewerOn(name, spec);
    if (!bench::ViewerReady(*v, state)) return;
    const std::int32_t count =
        static_cast<std::int32_t>(rt::Files.LOF(model::FoundationFileNo) / model::FoundationRecordLength);
    model::ResultFiles.FoundationRecordCount = count;
    std::int64_t checked = 0, failing = 0;
    for (auto _ : state) {
        virmon::FootingTieBeamIndexScope tieBeams;
        FR& rec = model::WorkBuffers.Foundation[0];
        for (std::int32_t i = 1; i <= count; ++i) {
            rt::Get(model::FoundationFileNo, i, rec);
            if (rec.Get(FR::FoundationKind) != model::SingleFootingKind) continue;
            rt::Get(model::FoundationDesignFileNo, i, virmon::FoundationDesign.Design[0]);
            const std::int32_t number = rec.Get(FR::FoundationNumber);
            if (number < 1 || number > 1001) continue;
            common::SetElementMaterial2(model::Model.SingleFootingTable[number].V12);
            std::int32_t status = 0;
            virmon::DrawFootingPunchingCheck(number, 1, status, i);
            ++checked;
            failing += status == 1;
        }
    }
    state.counters["footings"] = static_cast<double>(checked) / static_cast<double>(state.iterations());
    state.counters["failing"] = static_cast<double>(failing) / static_cast<double>(state.iterations());
}

void BM_FootingPunchingLargestBuilding(benchmark::State& state) {
    CheckEveryFooting(state, "punching", bench::LargestBuilding);
}
BENCHMARK(BM_FootingPunchingLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FootingPunchingWidestFoundationPlan(benchmark::State& state) {
    CheckEveryFooting(state, "punching-wide", demo::BuildingSpec{1, 41, 25, 5.0, 4.0, 3.0});
}
BENCHMARK(BM_FootingPunchingWidestFoundationPlan)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunViewerBenchmarks(argc, argv, [] { TheViewer.reset(); });
}
