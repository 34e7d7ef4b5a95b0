// Printing the member chapters (tab 1) and the seismic chapters (tab 2) of the
// 20-storey 6 x 6 demo building to a PDF file, in pages a second: through
// the program's page output (the PDF engine on a thread of its own beside
// the chapters) and through a direct, serial one.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/gui_benchmarks.h"
#include "bench/largest_building.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/general/general_building_data.h"
#include "dralip/chapters/seismic/seismic_chapters.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/headless_job.h"
#include "dralip/engine/print_state.h"
#include "dralip/startup/print_startup.h"
#include "platform/print/device_sink.h"
#include "platform/print/printer.h"

namespace {

// The demo project with its program folder and a settings store of its own.
struct PrintProject {
    bench::ScratchFolder folder{"pdf-printing"};
    std::string program = folder / "program";
    std::string data = folder / "data";
    std::string settings = folder / "settings";
    bool ok = false;
    std::string message;

    PrintProject() {
        setenv("ZOV_SETTINGS_DIR", settings.c_str(), 1);
        demo::DemoResult r = demo::WriteProgramFolder(program, data, demo::DefaultDataSource());
        if (r.ok) r = demo::WriteDemoProject(data, demo::BuildingSpec{20, 6, 6, 5.0, 4.0, 3.0}, "DEMO.ZO4", program + "/ZOVCARD.OPS");
        ok = r.ok;
        message = r.message;
        dralip::RegisterGeneralChapters();
        dralip::seismic::RegisterSeismicChapters();
    }
    // A fresh start of the printing program on the project, as each run of it has.
    bool Start() {
        dralip::ClosePrinterRun();
        return dralip::StartPrinter(program).Outcome == dralip::StartOutcome::Started;
    }
};

std::unique_ptr<PrintProject> TheProject;

void PrintTab(benchmark::State& state, int tab, bool threaded) {
    if (!TheProject) TheProject = std::make_unique<PrintProject>();
    if (!TheProject->ok) {
        state.SkipWithError(TheProject->message.c_str());
        return;
    }
    const std::string pdf = TheProject->folder / "REPORT.pdf";
    double pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool started = TheProject->Start();
        if (!threaded) print::ProgramPrinter().UseSink(print::DeviceSink::PdfFile(pdf));
        state.ResumeTiming();
        std::string message;
        const bool printed = started && (threaded ? dralip::RunHeadlessJob(pdf, tab, message) : dralip::RunHeadlessPdfJob(tab, message));
        if (!printed) {
            state.SkipWithError(("the job failed: " + message).c_str());
            return;
        }
        pages += dralip::ChapterIndexList[dralip::TotalPagesEntry].StartPage;
    }
    state.counters["pages"] = pages / static_cast<double>(state.iterations());
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}

void BM_PrintMemberChaptersThreaded(benchmark::State& state) { PrintTab(state, 1, true); }
void BM_PrintMemberChaptersSerial(benchmark::State& state) { PrintTab(state, 1, false); }
void BM_PrintSeismicChaptersThreaded(benchmark::State& state) { PrintTab(state, 2, true); }
void BM_PrintSeismicChaptersSerial(benchmark::State& state) { PrintTab(state, 2, false); }
BENCHMARK(BM_PrintMemberChaptersThreaded)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_PrintMemberChaptersSerial)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_PrintSeismicChaptersThreaded)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_PrintSeismicChaptersSerial)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::RunViewerBenchmarks(argc, argv, [] {
        print::ProgramPrinter().EndDoc();
        if (TheProject) dralip::ClosePrinterRun();
        TheProject.reset();
    });
}
