// The column results on the largest generated building (about 14,000
// columns, each with its bar lines in ".PMX"): the bars of every column read
// in one pass, as the quantity and capacity passes read them, and the
// column result sheet of one column.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/started_viewer.h"
#include "model/project/project_model.h"
#include "model/results/pmx_index.h"
#include "platform/gui/application.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_interaction.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/column_results/combination_sheet.h"
#include "virmon/mainwindow/main_window_state.h"

using namespace model;

namespace {

struct LargeViewer : bench::StartedViewer {
    LargeViewer() : bench::StartedViewer("columns", bench::LargestBuilding) {}
};

std::unique_ptr<LargeViewer> TheViewer;

LargeViewer& Viewer() {
    if (!TheViewer) TheViewer = std::make_unique<LargeViewer>();
    return *TheViewer;
}

// Every column's bars, the ".PMX" index built afresh each time.
void BM_LoadColumnBarsAllColumns(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    std::string summary;
    std::int64_t bars = 0;
    for (auto _ : state) {
        model::InvalidatePmxIndex();
        bars = 0;
        for (std::int32_t c = 1; c <= Model.ColumnCount; ++c) {
            virmon::LoadColumnBars(-c, summary, 0, 0);
            bars += virmon::ColumnBars.BarCount();
        }
    }
    state.counters["columns"] = Model.ColumnCount;
    state.counters["bars"] = static_cast<double>(bars);
}
BENCHMARK(BM_LoadColumnBarsAllColumns)->Unit(benchmark::kMillisecond);

// One column sheet with its table, lines and section drawing.
void BM_ColumnSheet(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    const std::int32_t column = Model.ColumnCount / 2;
    for (auto _ : state) virmon::column_results::ColumnResults(column, 1);
}
BENCHMARK(BM_ColumnSheet)->Unit(benchmark::kMillisecond);

// The interaction diagram of one column: two curves of 40 neutral-axis
// searches each, with the loads against the capacities.
void BM_InteractionDiagram(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    const std::int32_t column = Model.ColumnCount / 2;
    gui::Picture p(600, 690);
    for (auto _ : state) virmon::ColumnInteractionDiagram(column, p);
}
BENCHMARK(BM_InteractionDiagram)->Unit(benchmark::kMillisecond);

// The section analysis of one design case with its drawing and force table.
void BM_CombinationAnalysis(benchmark::State& state) {
    LargeViewer& v = Viewer();
    if (!bench::ViewerReady(v, state)) return;
    virmon::MainState.CurrentMemberNumber = Model.ColumnCount / 2;
    for (auto _ : state) virmon::ShowCombinationAnalysis(2, 3);
}
BENCHMARK(BM_CombinationAnalysis)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunViewerBenchmarks(argc, argv, [] { TheViewer.reset(); });
}
