// Drawing speed of gui::Picture on a 1600 x 1000 picture: lines, filled
// polygons and texts as the result sheets and the plan draw them.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/gui_benchmarks.h"
#include "platform/gui/picture.h"

namespace {

// A small fixed pseudo-random sequence, so every run draws the same.
struct Lcg {
    // Each benchmark makes its own generator, so each call of it starts again from this seed.
    std::uint32_t s = 12345;
    int Next(int n) {
        // Unsigned arithmetic wraps modulo 2^32, so the overflow here is well defined and part of
        // the sequence.
        s = s * 1664525u + 1013904223u;
        // The lowest 8 bits are dropped because they repeat after short periods in such a
        // generator. The result lies in 0 to n - 1, and n must be above zero. From the seed, s
        // becomes 87628868, shifted 342300, so the first Next(1600) gives 1500.
        return static_cast<int>((s >> 8) % static_cast<std::uint32_t>(n));
    }
};

// One picture is shared by the benchmarks here and made at the first call. Its settings outlive a
// benchmark, so whoever changes the pen mode, pen width or fill style must put it back, or the
// later timings measure something else.
gui::Picture& Sheet() {
    static gui::Picture pic(1600, 1000);
    static bool ready = false;
    if (!ready) {
        pic.SetScaleMode(gui::vbPixels);
        pic.SetBackColor(0);
        ready = true;
    }
    return pic;
}

void BM_Lines1000(benchmark::State& state) {
    gui::Picture& pic = Sheet();
    Lcg r;
    std::vector<int> c(4000);
    // Four numbers a line, made before the timed loop so that the generator is not measured. They
    // run to 1599, so those used as y are taken modulo 1000 to stay on the picture: 1500 becomes
    // 500.
    for (int& v : c) v = r.Next(1600);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            pic.Line(c[4 * i], c[4 * i + 1] % 1000, c[4 * i + 2], c[4 * i + 3] % 1000, gui::QBColor(i % 16));
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Lines1000)->Unit(benchmark::kMillisecond);

void BM_LineTo1000Xor(benchmark::State& state) {
    gui::Picture& pic = Sheet();
    Lcg r;
    pic.SetDrawMode(gui::vbXorPen);
    for (auto _ : state) {
        // Sets the start of a chain: each LineTo goes on from the end of the one before. The
        // generator is not restarted, so each pass draws another chain.
        pic.MoveToEx(r.Next(1600), r.Next(1000));
        for (int i = 0; i < 1000; ++i) pic.LineTo(r.Next(1600), r.Next(1000));
    }
    // Without this the benchmarks that run later would mix their colours in XOR.
    pic.SetDrawMode(gui::vbCopyPen);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_LineTo1000Xor)->Unit(benchmark::kMillisecond);

// Wide lines: Qt fills each round-capped outline straight onto the image.
void BM_WideLines1000(benchmark::State& state) {
    gui::Picture& pic = Sheet();
    Lcg r;
    std::vector<int> c(4000);
    for (int& v : c) v = r.Next(1600);
    pic.SetDrawWidth(3);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            pic.Line(c[4 * i], c[4 * i + 1] % 1000, c[4 * i + 2], c[4 * i + 3] % 1000, gui::QBColor(i % 16));
        }
    }
    pic.SetDrawWidth(1);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_WideLines1000)->Unit(benchmark::kMillisecond);

// The same in XOR: through the coverage scratch, then mixed pixel by pixel.
void BM_WideLines1000Xor(benchmark::State& state) {
    gui::Picture& pic = Sheet();
    Lcg r;
    std::vector<int> c(4000);
    for (int& v : c) v = r.Next(1600);
    pic.SetDrawWidth(3);
    pic.SetDrawMode(gui::vbXorPen);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            pic.Line(c[4 * i], c[4 * i + 1] % 1000, c[4 * i + 2], c[4 * i + 3] % 1000, gui::QBColor(i % 16));
        }
    }
    // Both settings go back, as the picture is used again by the benchmarks below.
    pic.SetDrawMode(gui::vbCopyPen);
    pic.SetDrawWidth(1);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_WideLines1000Xor)->Unit(benchmark::kMillisecond);

// A wide polyline through 1,250 points of a gentle curve rounded to whole
// pixels, as a slab's edge rib is drawn.
void BM_WideRoundedCurve(benchmark::State& state) {
    gui::Picture& pic = Sheet();
    std::vector<gui::PointApi> pts;
    // Both ends are included, t = 0 and t = 1. The points are about 1.12 pixels apart in x, and i
    // = 625 gives (800, 486), the top of the curve, 14 pixels above its ends.
    for (int i = 0; i <= 1250; ++i) {
        const double t = i / 1250.0;
        pts.push_back({static_cast<int32_t>(std::lround(100 + 1400 * t)),
                       static_cast<int32_t>(std::lround(500 - 14 * std::sin(3.14159265358979 * t)))});
    }
    pic.SetDrawWidth(11);
    for (auto _ : state) pic.Polyline(pts.data(), static_cast<int>(pts.size()));
    pic.SetDrawWidth(1);
}
BENCHMARK(BM_WideRoundedCurve)->Unit(benchmark::kMillisecond);

void BM_Texts1000(benchmark::State& state) {
    gui::Picture& pic = Sheet();
    pic.SetFontName("Tahoma");
    pic.SetFontSize(8.25);
    pic.SetForeColor(gui::RGB(255, 255, 0));
    Lcg r;
    for (auto _ : state) {
        // Starts are kept 50 pixels from the right edge and 20 from the bottom.
        for (int i = 0; i < 1000; ++i) pic.TextOut(r.Next(1550), r.Next(980), "Mx=  12.345 tm");
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Texts1000)->Unit(benchmark::kMillisecond);

void BM_ReportTexts1000(benchmark::State& state) {
    gui::Picture& pic = Sheet();
    pic.SetFontName("Courier Zov");
    pic.SetFontSize(9);
    Lcg r;
    for (auto _ : state) {
        // A hex escape takes in every hex digit that follows it, so the space after each one is
        // needed to end it.
        for (int i = 0; i < 1000; ++i) pic.TextOut(r.Next(1400), r.Next(980), "\xA1  12.34 \xA1  5.678 \xA1 \xF2");
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ReportTexts1000)->Unit(benchmark::kMillisecond);

void BM_RotatedLabels1000(benchmark::State& state) {
    gui::Picture& pic = Sheet();
    gui::LogFont lf;
    lf.height = 14;
    lf.faceName = "ZOV Light";
    Lcg r;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            // The angle is in tenths of a degree, so 0 to 3599 covers the full turn. The font is
            // selected anew for each label, and that cost is part of the time.
            lf.escapement = r.Next(3600);
            pic.SelectFont(lf);
            pic.TextOut(r.Next(1550), r.Next(980), "K101");
        }
    }
    pic.SelectFont(std::nullopt);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RotatedLabels1000)->Unit(benchmark::kMillisecond);

void BM_FilledPolygons1000(benchmark::State& state) {
    gui::Picture& pic = Sheet();
    pic.SetFillStyle(gui::vbFSSolid);
    Lcg r;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const int x = r.Next(1500), y = r.Next(900);
            // The largest start is (1499, 899), so the corners reach at most x = 1579 and y = 989,
            // inside the picture. Only the last corner can pass the left edge, by 5 pixels.
            const gui::PointApi pts[5] = {{x, y}, {x + 60, y + 5}, {x + 80, y + 70}, {x + 20, y + 90}, {x - 5, y + 40}};
            pic.SetFillColor(gui::QBColor(i % 16));
            pic.Polygon(pts, 5);
        }
    }
    pic.SetFillStyle(gui::vbFSTransparent);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FilledPolygons1000)->Unit(benchmark::kMillisecond);

// A whole sheet: 10,000 lines and 1,000 texts, then Cls.
void BM_Sheet10000Lines1000Texts(benchmark::State& state) {
    gui::Picture& pic = Sheet();
    pic.SetFontName("Tahoma");
    pic.SetFontSize(7);
    Lcg r;
    for (auto _ : state) {
        // Clearing comes first in each pass and is timed with it, so no pass draws over the sheet
        // of the one before.
        pic.Cls();
        for (int i = 0; i < 10000; ++i) {
            const int x = r.Next(1600), y = r.Next(1000);
            // The end lies from 200 before to 199 after the start in each direction, so some lines
            // leave the picture.
            pic.Line(x, y, x + r.Next(400) - 200, y + r.Next(400) - 200, gui::QBColor(i % 16));
        }
        for (int i = 0; i < 1000; ++i) pic.TextOut(r.Next(1550), r.Next(980), "12.34");
    }
    state.SetItemsProcessed(state.iterations() * 11000);
}
BENCHMARK(BM_Sheet10000Lines1000Texts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunViewerBenchmarks(argc, argv); }
