// The steel trusses, covers and braced panels of the 3D view at the tables'
// limits, compiled into a facade that draws nothing (the cost of the
// builders, without a GL context): 501 trusses of 100 members and 100
// gusset plates each, 501 covers of 80 purlins on cleats with two tie-rod
// lines, 11 braces and 50 plates each, 501 X-braced panels with five
// plates; and one member's, cover's and panel's highlight rebuild.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/no_gl_calls.h"
#include "common/helpers/steel_profile_state.h"
#include "common/helpers/vectors_state.h"
#include "model/project/project_model.h"
#include "virmon/steel/braced_panels.h"
#include "virmon/steel/cover_lists.h"
#include "virmon/steel/truss_lists.h"
#include "virmon/steel/truss_plate_lists.h"
#include "virmon/view3d/scene_state.h"

namespace {

using namespace virmon;

using bench_support::NoGlCalls;

// The object holds nothing itself: its constructor resets the model and the scene and fills the
// global tables. Each benchmark keeps one in its own static, so the first entry to each refills
// the same data, and the library's repeated calls of a benchmark reuse it.
struct FullTrusses {
    FullTrusses() {
        model::ResetProjectModel();
        Scene = Scene3DState{};
        common::Vectors.LightPoint = common::Vec3{150, 600, 260};
        auto& p = common::SteelProfiles.SteelProfileTable[1];
        p.ProfileName = "HE 160 A            ";
        p.ProfileKind = 1;
        // Padded with blanks to 20 characters, while the members' TextB below holds the same name
        // in 15.
        p.ProfileDepth = 152;
        p.ProfileWidth = 160;
        p.WebThickness = 6;
        p.FlangeThickness = 9;
        auto& upn = common::SteelProfiles.SteelProfileTable[2];
        upn.ProfileName = "UPN 100             ";
        upn.ProfileKind = 2;
        upn.ProfileDepth = 100;
        upn.ProfileWidth = 50;
        upn.WebThickness = 6;
        upn.FlangeThickness = 8.5f;
        auto& angle = common::SteelProfiles.SteelProfileTable[3];
        angle.ProfileName = "L 100x65x8          ";
        angle.ProfileKind = 3;
        angle.ProfileDepth = 100;
        angle.ProfileWidth = 65;
        angle.WebThickness = angle.FlangeThickness = 8;
        common::SteelProfiles.SteelProfileCount = 3;
        auto& m = model::Model;
        m.SteelFrameCount = 501;
        for (int t = 1; t <= 501; ++t) {
            model::SteelFrameEntry& e = m.SteelFrameTable[t];
            // Truss 7 gets 0, 7, 10 and 25, 7, 10: the trusses stand side by side, one unit apart.
            e.V23 = 0, e.V24 = static_cast<float>(t), e.LevelValue = 10;
            e.V26 = 25, e.V27 = static_cast<float>(t), e.V28 = 10;
            e.SectionCount = e.JointCount = 100;
            // The rows count from 1 to the count set above; row 0 is left alone.
            for (int k = 1; k <= 100; ++k) {
                model::SteelFrameSection& s = e.Sections[k];
                s.TextB = "HE 160 A       ";
                // The members form a zigzag in which each starts where the last one ended: k = 1
                // runs from (0, 1) to (0.25, 0), k = 2 from (0.25, 0) to (0.5, 1). The hundredth
                // ends at 25, the same value as the truss's V26.
                s.V10 = 0.25f * (k - 1), s.V11 = static_cast<float>(k % 2);
                s.V13 = 0.25f * k, s.V14 = static_cast<float>((k + 1) % 2);
                s.V18 = s.V19 = 450;
                model::SteelFrameJoint& j = e.Joints[k];
                // V3 equals the V13 of member k, so there is one plate for each member's end along
                // the truss.
                j.RowCountA = 5, j.V2 = 10, j.V3 = 0.25f * k, j.RowCountB = 2, j.V8 = 16;
                // The outline is a square of 200 with a peak at (100, 300). The corners count from
                // 0 here and from 1 in the rows, and all fit the 16-bit fields.
                const int x[5] = {0, 200, 200, 100, 0}, y[5] = {0, 0, 200, 300, 200};
                for (int i = 0; i < 5; ++i) j.RowsA[i + 1].V1 = static_cast<std::int16_t>(x[i]), j.RowsA[i + 1].V2 = static_cast<std::int16_t>(y[i]);
                j.RowsB[1].V1 = 50, j.RowsB[2].V1 = 150;
            }
        }
        // Covers 40 m wide and 80 m up the slope, one above the other.
        m.SteelShellCount = 501;
        for (int c = 1; c <= 501; ++c) {
            model::SteelShellEntry& e = m.SteelShellTable[c];
            // Each cover rises by 2 and the next one starts 3 higher, so they stay apart: cover 1
            // spans 3 to 5 and cover 2 starts at 6.
            const float z = 3.0f * static_cast<float>(c);
            e.V33 = 0, e.V34 = 0, e.LevelValue = z;
            e.V36 = 40, e.V37 = 0, e.V38 = z;
            e.V39 = 0, e.V40 = 80, e.V41 = z + 2;
            e.V42 = 40, e.V43 = 80, e.V44 = z + 2;
            e.V3 = 2;
            e.V10 = 2;
            e.ValueCount = 80;
            // The values run 0.5, 1.5 up to 79.5, one apart and half a step inside both ends of
            // the 80.
            for (int i = 1; i <= 80; ++i) e.Values[i] = static_cast<float>(i) - 0.5f;
            e.V31 = 10;
            e.RowCountC = 11;
            for (int k = 1; k <= 11; ++k) {
                // V2 runs from 7 to 77, so the last brace still falls within the 80.
                model::SteelShellRowC& b = e.RowsC[k];
                b.V1 = 2, b.V2 = static_cast<float>(7 * k), b.V3 = 16, b.V4 = 2;
            }
            e.RowCountD = 50;
            for (int j = 1; j <= 50; ++j) {
                model::PointRow& p = e.RowsD[j];
                p.PointCount = 6;
                // The plates are 0.5 wide at a step of 0.7, which leaves 0.2 between them; the
                // last one ends at 35.5, inside the 40.
                const float x = 0.7f * static_cast<float>(j);
                // An L with its inner corner at (0.3, 0.2), so the outline is not convex.
                const float pts[6][2] = {{0, 0}, {0.5f, 0}, {0.5f, 0.6f}, {0.3f, 0.6f}, {0.3f, 0.2f}, {0, 0.2f}};
                for (int i = 0; i < 6; ++i) p.Points[i + 1] = {x + pts[i][0], pts[i][1]};
            }
        }
        m.SteelDetailCount = 501;
        for (int p = 1; p <= 501; ++p) {
            model::SteelDetailEntry& e = m.SteelDetailTable[p];
            const float x = 5.0f * static_cast<float>(p);
            // Four corners of three values each, the lower two before the upper two. Panel p ends
            // at x + 5, where panel p + 1 begins.
            const float c[12] = {x, 0, 0, x + 5, 0, 0, x, 0, 3, x + 5, 0, 3};
            for (int i = 0; i < 12; ++i) e.Reals[i + 1] = c[i];
            e.V4 = 16, e.V5 = 3, e.V12 = 10, e.V14 = 2;
            e.V15 = e.V16 = e.V17 = e.V18 = 0.15f;
            e.RowCountE = 5;
            for (int j = 1; j <= 5; ++j) {
                model::PointRow& g = e.RowsE[j];
                g.PointCount = 4;
                // The plates start at 0, 0.9 and so on to 3.6; the last ends at 4.1, inside the
                // panel's width of 5.
                const float u = 0.9f * static_cast<float>(j - 1);
                g.Points[1] = {u, 0}, g.Points[2] = {u + 0.5f, 0}, g.Points[3] = {u + 0.5f, 0.4f}, g.Points[4] = {u, 0.4f};
            }
        }
    }
};

// The tables are filled and the facade is set before the loop, so only the builders are timed.
void BM_AllTrussLists(benchmark::State& state) {
    static FullTrusses trusses;
    NoGlCalls gl;
    SetGlCalls(&gl);
    std::int32_t counter = 0;
    for (auto _ : state) {
        // The builder advances the counter it is given. Starting again from 1 gives every run the
        // same list numbers, and leaves the count of a single run, counter - 1, for the report.
        counter = 1;
        BuildTrussSystemLists(counter);
    }
    // The facade is a local object, so the global pointer to it must be cleared before the
    // function returns.
    SetGlCalls(nullptr);
    state.counters["lists"] = counter - 1;
}
BENCHMARK(BM_AllTrussLists)->Unit(benchmark::kMillisecond);

// All lists are built once before the loop, untimed; each pass then rebuilds one member from the
// middle of the tables, member 50 of truss 250.
void BM_OneMemberHighlight(benchmark::State& state) {
    static FullTrusses trusses;
    NoGlCalls gl;
    SetGlCalls(&gl);
    std::int32_t counter = 1;
    BuildTrussSystemLists(counter);
    for (auto _ : state) {
        // The flag is raised for this one call and lowered right after it, so that no other build
        // runs as a highlight.
        Scene.HighlightBuild = 1;
        // A number of its own, starting at 0, keeps the highlight from moving the counter of the
        // full build.
        std::int32_t id = 0;
        BuildTrussMemberLists(id, 250, 50);
        Scene.HighlightBuild = 0;
        benchmark::DoNotOptimize(id);
    }
    SetGlCalls(nullptr);
}
BENCHMARK(BM_OneMemberHighlight)->Unit(benchmark::kMicrosecond);

void BM_AllCoverLists(benchmark::State& state) {
    static FullTrusses model;
    NoGlCalls gl;
    SetGlCalls(&gl);
    std::int32_t counter = 0;
    for (auto _ : state) {
        counter = 1;
        // The second argument is 0 for the full build; the highlight benchmark below passes the
        // number of one cover instead.
        BuildCoverLists(counter, 0);
    }
    SetGlCalls(nullptr);
    state.counters["lists"] = counter - 1;
}
BENCHMARK(BM_AllCoverLists)->Unit(benchmark::kMillisecond);

// Works as the member highlight does, but one pass rebuilds a whole cover with its purlins, braces
// and plates, hence milliseconds as the unit.
void BM_OneCoverHighlight(benchmark::State& state) {
    static FullTrusses model;
    NoGlCalls gl;
    SetGlCalls(&gl);
    std::int32_t counter = 1;
    BuildCoverLists(counter, 0);
    for (auto _ : state) {
        Scene.HighlightBuild = 1;
        std::int32_t id = 0;
        BuildCoverLists(id, 250);
        Scene.HighlightBuild = 0;
        benchmark::DoNotOptimize(id);
    }
    SetGlCalls(nullptr);
}
BENCHMARK(BM_OneCoverHighlight)->Unit(benchmark::kMillisecond);

void BM_AllBracedPanelLists(benchmark::State& state) {
    static FullTrusses model;
    NoGlCalls gl;
    SetGlCalls(&gl);
    std::int32_t counter = 0;
    for (auto _ : state) {
        counter = 1;
        // As with the covers, 0 asks for all panels.
        BuildSteelDetailLists(counter, 0);
    }
    SetGlCalls(nullptr);
    state.counters["lists"] = counter - 1;
}
BENCHMARK(BM_AllBracedPanelLists)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
