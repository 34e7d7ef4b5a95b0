// The brick wall analysis of a long wall with the most openings the model
// takes (20, in two staggered rows of ten, each edge a grid line of its own) at its finest mesh (the grid spacing at its
// lower bound of a twentieth of the length), as the brick wall window runs
// it: both directions, the compression-only steps, the history kept.

#include <benchmark/benchmark.h>

#include "virmon/infill/wall_model.h"

namespace {

void SetUpWall(virmon::cDuvar& w, double L, double H) {
    w.YeniDuvar(L, H, 0.2);
    w.DugumOptimizasyonTipi(1);
    w.CheckScale(true);
    w.MaxMeshLen(0.01);  // below the bound: the finest mesh
    w.MinMeshLen(0);
    w.MaxStep(10);
    w.DuvarE(2.5e9);
    w.BetonE(3.0e10);
    w.Poisson(0.15);
    w.KolonSol_bI(0.3), w.KolonSol_hA(0.3), w.KolonSag_bI(0.3), w.KolonSag_hA(0.3);
    w.KirisUst_bI(0.25), w.KirisUst_hA(0.5), w.KirisAlt_bI(0.25), w.KirisAlt_hA(0.5);
    w.KolYuk_h(H + 0.5);
    w.AraDegTut(true);
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 10; ++k) w.BoslukEkle(0.3 + (k + 0.5 * row) * (L - 0.8) / 10, 0.3 + row * (H / 2), 0.45 * (L - 0.8) / 10, 0.3 * H);
}

void BM_WallWithTwentyOpeningsAtTheFinestMesh(benchmark::State& state) {
    const double L = 4, H = 3.2;
    int32_t joints = 0, elements = 0, steps = 0;
    for (auto _ : state) {
        virmon::cDuvar w;
        SetUpWall(w, L, H);
        const uint8_t r = w.RunAnalyse();
        if (r != 0) {
            state.SkipWithError(w.SonAnalizSonucu().c_str());
            return;
        }
        joints = w.NumJoints, elements = w.NumFrames, steps = w.SonAdimSay(0) + w.SonAdimSay(1);
        benchmark::DoNotOptimize(w.EsdegerBasincCubRij(0, 0));
    }
    state.counters["joints"] = joints;
    state.counters["elements"] = elements;
    state.counters["steps"] = steps;
}
BENCHMARK(BM_WallWithTwentyOpeningsAtTheFinestMesh)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
