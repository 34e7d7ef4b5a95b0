// The report list with 100,000 lines (a long member list of the largest
// building): building it line by line, the Refresh that shows it, scrolling
// page by page and by the wheel, the sticky table header inside one long
// table, and finding a text near its end.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/gui_benchmarks.h"
#include "common/controls/zov_list.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/form.h"

namespace {

constexpr int LineCount = 100000;

struct ListFixture {
    gui::Form form;
    common::ZovList list{form};
    ListFixture() {
        list.InitProperties();
        list.Move(0, 0, 1200 * 15.0, 800 * 15.0);
        list.Layout();
        Fill(list);
        list.Refresh();
    }
    static void Fill(common::ZovList& l) {
        l.Clear();
        l.AddItem("  MEMBER FORCES", 12);
        l.AddItem("\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF");
        l.AddItem("\xA1 Member \xA1   N   \xA1   M   \xA1");
        l.AddItem("\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC5\xC4\xB4");
        char row[96];
        for (int i = 1; i <= LineCount - 5; ++i) {
            std::snprintf(row, sizeof row, "\xA1 K%06d \xA1 %9.3f \xA1 %9.3f \xA1", i, i * 0.37, i * 1.13);
            l.AddItem(row);
        }
        l.AddItem("\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xD9");
    }
};

ListFixture& Shared() {
    static ListFixture f;
    return f;
}

void BM_AddItem100k(benchmark::State& state) {
    gui::Form form;
    common::ZovList list(form);
    list.InitProperties();
    for (auto _ : state) {
        ListFixture::Fill(list);
        benchmark::DoNotOptimize(list.ListCount());
    }
}
BENCHMARK(BM_AddItem100k)->Unit(benchmark::kMillisecond);

void BM_Refresh100k(benchmark::State& state) {
    ListFixture& f = Shared();
    for (auto _ : state) f.list.Refresh();
}
BENCHMARK(BM_Refresh100k)->Unit(benchmark::kMillisecond);

// One page down per iteration, round the whole report (inside the table:
// the sticky header stays up).
void BM_PageDown100k(benchmark::State& state) {
    ListFixture& f = Shared();
    for (auto _ : state) {
        if (f.list.TopLine() + f.list.VisibleLines() >= f.list.ScrollBar1.Max()) f.list.ScrollBar1.SetValue(0);
        f.list.KeyDownAt(gui::vbKeyPageDown, 0);
    }
}
BENCHMARK(BM_PageDown100k)->Unit(benchmark::kMillisecond);

// A jump to a far line and a wheel notch from there.
void BM_JumpAndWheel100k(benchmark::State& state) {
    ListFixture& f = Shared();
    int target = 1;
    for (auto _ : state) {
        target = (target * 7919) % (LineCount - 100);
        f.list.ScrollBar1.SetValue(target);
        f.list.Scroll(4);
    }
}
BENCHMARK(BM_JumpAndWheel100k)->Unit(benchmark::kMillisecond);

// Find a member near the end of the report.
void BM_Find100k(benchmark::State& state) {
    ListFixture& f = Shared();
    for (auto _ : state) {
        gui::DialogResponder answers;
        answers.AnswerInputBox("K099990").CancelInputBox();
        f.list.FindLoop();
        benchmark::DoNotOptimize(f.list.LastFound());
    }
}
BENCHMARK(BM_Find100k)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunViewerBenchmarks(argc, argv); }
