// The viewer's start on a 40-storey building of 8 x 8 bays, plainly and as
// a whole-building design start (start mode 15: slabs and beams, columns and
// walls, foundations designed again before the first screen). The counter
// `design_per_plain` is the wait an engineer meets after a change of an
// option, against the plain start; `cases_ahead` the columns of the last
// column run that took their bar design cases from the threads (of
// `cases_matched` that reached them with the inputs kept: the rest the walk
// designed itself, their threads late or not begun) and
// `pairs_taken` its least-axial seismic pairs taken from the design ahead
// and `batches_renewed` its batches of cases ahead kept in the storage of
// the batch before;
// `strong_column_ms`, `joint_shear_ms`, `beam_shear_ms` and
// `section_checks_ms` the building-wide checks of a design start;
// `columns_ms` its first column run, `columns_again_ms` the run again after
// the strong-column check.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <QApplication>

#include "bench/gui_benchmarks.h"
#include "bench/largest_building.h"
#include "model/results/result_files.h"
#include "platform/rt/clock.h"
#include "virmon/checks/check_pass_times.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/startup/startup_state.h"
#include "virmon/startup/viewer_startup.h"
#include "virmon/view3d/list_batches.h"
#include "virmon/view3d/view3d_services.h"

namespace {

const demo::BuildingSpec FortyStoreys{40, 8, 8, 5.0, 4.0, 3.0};

// One start-up with the command line `arguments`, to the end of its start
// (the plan answering); the seconds it took, or a negative value when the
// viewer did not start.
double StartOnce(const bench::InstalledProject& project, const std::string& arguments) {
    virmon::Startup = virmon::StartupState{};
    model::ResultFiles = model::ResultFileState{};
    virmon::Startup.ExeFolder = project.program;
    virmon::Startup.CommandLine = arguments;
    const double begun = rt::MonotonicSeconds();
    auto window = std::make_unique<virmon::ZovMain>();
    window->Show();
    const bool started = window->Outcome() == virmon::StartOutcome::Started;
    QApplication::processEvents();
    const double took = rt::MonotonicSeconds() - begun;
    window.reset();
    virmon::CloseView3D();
    virmon::SceneBatches().Reset(nullptr);
    virmon::CloseViewerRun();
    return started ? took : -1;
}

// The start plainly and as a design start, in turns; the column run with
// its bar design cases designed side by side ahead of the walk (the start
// as the viewer makes it) or one column after the other.
void WholeDesignStartFortyStoreys(benchmark::State& state, bool columnsSideBySide) {
    static bench::InstalledProject project("wholedesign", FortyStoreys);
    if (!project.ok) {
        state.SkipWithError("the project could not be generated");
        return;
    }
    // The first start keeps the storey picture; a design start first, so the
    // plain starts that follow read the files it wrote.
    static const bool warm = StartOnce(project, "15") >= 0 && StartOnce(project, "") >= 0;
    if (!warm) {
        state.SkipWithError("the start-up did not complete");
        return;
    }
    virmon::DesignRuns.ColumnsSideBySide = columnsSideBySide;
    double plain = 0, design = 0;
    // The building-wide checks of the design starts (ms a start).
    virmon::CheckPassTimes checks;
    double columns[2] = {};
    for (auto _ : state) {
        const double p = StartOnce(project, "");
        const virmon::CheckPassTimes before = virmon::CheckTimes;
        const double columnsBefore[2] = {virmon::ColumnRunSeconds[0], virmon::ColumnRunSeconds[1]};
        const double d = StartOnce(project, "15");
        for (int k = 0; k < 2; ++k) columns[k] += virmon::ColumnRunSeconds[k] - columnsBefore[k];
        const virmon::CheckPassTimes& after = virmon::CheckTimes;
        checks.StrongColumn += after.StrongColumn - before.StrongColumn;
        checks.JointShear += after.JointShear - before.JointShear;
        checks.BeamShear += after.BeamShear - before.BeamShear;
        checks.SectionChecks += after.SectionChecks - before.SectionChecks;
        if (p < 0 || d < 0) {
            state.SkipWithError("the start-up did not complete");
            break;
        }
        plain += p;
        design += d;
    }
    virmon::DesignRuns.ColumnsSideBySide = true;
    const double n = static_cast<double>(state.iterations());
    state.counters["plain_ms"] = 1000 * plain / n;
    state.counters["design_ms"] = 1000 * design / n;
    state.counters["design_per_plain"] = plain > 0 ? design / plain : 0;
    state.counters["cases_ahead"] = virmon::ColumnRunWork.CasesTakenAhead;
    state.counters["cases_matched"] = virmon::ColumnRunWork.CasesMatchedAhead;
    state.counters["pairs_taken"] = virmon::ColumnRunWork.PairsTaken;
    state.counters["batches_renewed"] = virmon::ColumnRunWork.BatchesRenewed;
    state.counters["strong_column_ms"] = 1000 * checks.StrongColumn / n;
    state.counters["joint_shear_ms"] = 1000 * checks.JointShear / n;
    state.counters["beam_shear_ms"] = 1000 * checks.BeamShear / n;
    state.counters["section_checks_ms"] = 1000 * checks.SectionChecks / n;
    state.counters["columns_ms"] = 1000 * columns[0] / n;
    state.counters["columns_again_ms"] = 1000 * columns[1] / n;
}

void BM_WholeDesignStartFortyStoreys(benchmark::State& state) { WholeDesignStartFortyStoreys(state, true); }
BENCHMARK(BM_WholeDesignStartFortyStoreys)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WholeDesignStartFortyStoreysColumnsSerial(benchmark::State& state) {
    WholeDesignStartFortyStoreys(state, false);
}
BENCHMARK(BM_WholeDesignStartFortyStoreysColumnsSerial)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
int main(int argc, char** argv) { return bench::RunViewerBenchmarks(argc, argv); }
