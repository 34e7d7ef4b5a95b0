// The steel trusses of the 3D view at the tables' limits: 501 trusses of
// 100 members and 100 gusset plates each, compiled into a facade that draws
// nothing (the cost of the builders, without a GL context),
// and one member's highlight rebuild.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/no_gl_calls.h"
#include "common/helpers/steel_profile_state.h"
#include "common/helpers/vectors_state.h"
#include "model/project/project_model.h"
#include "virmon/steel/truss_lists.h"
#include "virmon/steel/truss_plate_lists.h"
#include "virmon/view3d/scene_state.h"

namespace {

using namespace virmon;

using bench_support::NoGlCalls;

struct FullTrusses {
    FullTrusses() {
        model::ResetProjectModel();
        Scene = Scene3DState{};
        common::Vectors.LightPoint = common::Vec3{150, 600, 260};
        auto& p = common::SteelProfiles.SteelProfileTable[1];
        p.ProfileName = "HE 160 A            ";
        p.ProfileKind = 1;
        p.ProfileDepth = 152;
        p.ProfileWidth = 160;
        p.WebThickness = 6;
        p.FlangeThickness = 9;
        common::SteelProfiles.SteelProfileCount = 1;
        auto& m = model::Model;
        m.SteelFrameCount = 501;
        for (int t = 1; t <= 501; ++t) {
            model::SteelFrameEntry& e = m.SteelFrameTable[t];
            e.V23 = 0, e.V24 = static_cast<float>(t), e.LevelValue = 10;
            e.V26 = 25, e.V27 = static_cast<float>(t), e.V28 = 10;
            e.SectionCount = e.JointCount = 100;
            for (int k = 1; k <= 100; ++k) {
                model::SteelFrameSection& s = e.Sections[k];
                s.TextB = "HE 160 A       ";
                s.V10 = 0.25f * (k - 1), s.V11 = static_cast<float>(k % 2);
                s.V13 = 0.25f * k, s.V14 = static_cast<float>((k + 1) % 2);
                s.V18 = s.V19 = 450;
                model::SteelFrameJoint& j = e.Joints[k];
                j.RowCountA = 5, j.V2 = 10, j.V3 = 0.25f * k, j.RowCountB = 2, j.V8 = 16;
                const int x[5] = {0, 200, 200, 100, 0}, y[5] = {0, 0, 200, 300, 200};
                for (int i = 0; i < 5; ++i) j.RowsA[i + 1].V1 = static_cast<std::int16_t>(x[i]), j.RowsA[i + 1].V2 = static_cast<std::int16_t>(y[i]);
                j.RowsB[1].V1 = 50, j.RowsB[2].V1 = 150;
            }
        }
    }
};

void BM_AllTrussLists(benchmark::State& state) {
    static FullTrusses trusses;
    NoGlCalls gl;
    SetGlCalls(&gl);
    std::int32_t counter = 0;
    for (auto _ : state) {
        counter = 1;
        BuildTrussSystemLists(counter);
    }
    SetGlCalls(nullptr);
    state.counters["lists"] = counter - 1;
}
BENCHMARK(BM_AllTrussLists)->Unit(benchmark::kMillisecond);

void BM_OneMemberHighlight(benchmark::State& state) {
    static FullTrusses trusses;
    NoGlCalls gl;
    SetGlCalls(&gl);
    std::int32_t counter = 1;
    BuildTrussSystemLists(counter);
    for (auto _ : state) {
        Scene.HighlightBuild = 1;
        std::int32_t id = 0;
        BuildTrussMemberLists(id, 250, 50);
        Scene.HighlightBuild = 0;
        benchmark::DoNotOptimize(id);
    }
    SetGlCalls(nullptr);
}
BENCHMARK(BM_OneMemberHighlight)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
