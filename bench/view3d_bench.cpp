// The 3D view of the largest generated building (99 storeys, 10 x 12 bays:
// about 14000 columns, 26000 beams and 12000 slabs, one display list each)
// in software OpenGL: frames while the building turns, zooms and pans (in
// frames per second, with the lists called through their batches and one
// by one), the ray test and selection of a hover pick, and the scene
// extents, the members drawn by the member builders.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>

#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include "model/project/project_model.h"
#include "platform/gl/host_view.h"
#include "platform/gui/application.h"
#include "platform/gui/snapshot.h"
#include "tools/demo/demo_project.h"
#include "virmon/view3d/list_batches.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/view3d/scene_extents.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/view3d/view_colours.h"
#include "virmon/view3d/view_driver.h"

namespace {

namespace fs = std::filesystem;
using namespace virmon;

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// CPU nanoseconds each thread of the process has run, by thread id.
std::map<std::string, double> ThreadCpuNanoseconds() {
    std::map<std::string, double> times;
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::ifstream in(task.path() / "schedstat");
        double ns = 0;
        if (in >> ns) times[task.path().filename().string()] = ns;
    }
    return times;
}

// The most CPU one thread other than this one used between `before` and now.
double BusiestOtherThreadNanoseconds(const std::map<std::string, double>& before) {
    const std::string self = std::to_string(gettid());
    double most = 0;
    for (const auto& [tid, ns] : ThreadCpuNanoseconds()) {
        if (tid == self) continue;
        const auto it = before.find(tid);
        most = std::max(most, ns - (it == before.end() ? 0 : it->second));
    }
    return most;
}

void Pump(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

struct LargestBuildingView {
    bool ok = false;
    std::int32_t lists = 0;
    double firstFrameMs = 0;
    fs::path settings;

    LargestBuildingView() {
        std::random_device rd;
        settings = fs::temp_directory_path() / ("zovbench-view3d-" + std::to_string(rd()));
        fs::create_directories(settings);
        setenv("ZOV_SETTINGS_DIR", settings.c_str(), 1);
        demo::BuildingSpec spec;
        spec.storeys = 99;
        spec.baysX = 10;
        spec.baysY = 12;
        demo::FillProjectModel(demo::BuildDemoBuilding(spec));
        model::Model.CurrentStorey = 1;
        LoadGlColours();
        View3D.InsufficientMode = false;
        View3D.SizeWidth = 800 * 15;
        View3D.SizeHeight = 600 * 15;
        MainState.ScreenWidthPx = 1280;
        MainState.ScreenHeightPx = 1024;
        Command8Press();
        for (int i = 0; i < 200 && !(View3DWindow() && View3DWindow()->Driver() && View3DWindow()->Driver()->ListCount() > 1); ++i)
            Pump(20);
        VIEW3D* w = View3DWindow();
        if (!w || !w->Driver()) return;
        const std::int32_t counter = w->Driver()->ListCount();
        lists = counter;
        // The first frame builds the batches.
        QElapsedTimer first;
        first.start();
        (void)w->glxCtl1->HostImage();
        firstFrameMs = static_cast<double>(first.nsecsElapsed()) / 1e6;
        // ZOV_VIEW3D_SNAPSHOT=file.png keeps a picture of the view for a look.
        if (const char* png = std::getenv("ZOV_VIEW3D_SNAPSHOT")) {
            w->glxCtl1->RequestRedraw();
            Pump(200);
            gui::WriteSnapshot(w, png);
        }
        ok = counter > 30000;
    }
    ~LargestBuildingView() {
        CloseView3D();
        std::error_code ec;
        fs::remove_all(settings, ec);
    }
};

// The view, built once for all the benchmarks.
std::unique_ptr<LargestBuildingView> TheView;

LargestBuildingView& View() {
    if (!TheView) TheView = std::make_unique<LargestBuildingView>();
    return *TheView;
}

// Frames of the whole building while it turns (range 0 = 0), or turns, zooms
// and pans (range 0 = 1), or of its upper storeys seen from close by while
// the view turns (range 0 = 2: many members out of view); range 1: 1 lists
// through their batches, 0 one by one; range 2: 1 the mouse drags the view
// (the lighter frames of a drag: left button turning, right button zooming
// and panning), 2 the wheel zooms in and out (lighter frames too), 0 the
// view is set directly (still frames); range 3: 1 frames leave out the faces
// that reach no pixel centre, 0 they draw them (the earlier method, for
// comparison in the same run).
void BM_TurningTheLargestBuilding(benchmark::State& state) {
    LargestBuildingView& v = View();
    if (!v.ok) {
        state.SkipWithError("the view could not be built");
        return;
    }
    CXXX& d = *View3DWindow()->Driver();
    d.SetBatchedLists(state.range(1) != 0);
    SceneBatches().SetLeaveOutUnreached(state.range(3) != 0);
    gl::HostView& host = *View3DWindow()->glxCtl1;
    host.HostImage();  // the first frame builds the batches
    const bool drag = state.range(2) == 1, wheel = state.range(2) == 2, zoomPan = state.range(0) == 1;
    const bool close = state.range(0) == 2;
    const float baseZoom = close ? 250 : -2, basePanY = close ? 150 : 0;
    d.SetView(baseZoom, 0, basePanY, 0, 10);
    // Pressed on the background, away from the building: the view turns about its centre.
    const int x0 = 20, y0 = 20, button = zoomPan ? 2 : 1;
    if (drag) d.MouseDown(button, 0, x0, y0);
    float angle = 0;
    int step = 0;
    std::int64_t leftOut = 0, smallLeftOut = 0, outOfView = 0, unreached = 0;
    const double cpuStart = ProcessCpuSeconds();
    const auto threadsStart = ThreadCpuNanoseconds();
    for (auto _ : state) {
        angle += 3;
        ++step;
        if (wheel) {
            // Ten notches in, ten out, at the middle of the view.
            View3DWindow()->Wheel(step % 20 < 10 ? 120 : -120, 0);
        } else if (drag) {
            // 6 pixels turn the view by 3 degrees; right: zoom and pan there and back.
            const int phase = step % 40;
            if (zoomPan)
                d.MouseMove(button, 0, x0 + 2 * phase, y0 + 4 * phase);
            else
                d.MouseMove(button, 0, x0 + 6 * step, y0);
        } else {
            float zoom = baseZoom, panX = 0, panY = basePanY;
            if (zoomPan) {
                const float phase = static_cast<float>(step % 40) / 40;
                zoom = -2 + 40 * phase;     // towards the building and back
                panX = 10 * phase;
                panY = -5 * phase;
            }
            d.SetView(zoom, panX, panY, angle, 10);
        }
        const QImage frame = host.HostImage();  // renders a fresh frame
        benchmark::DoNotOptimize(frame.constBits());
        if (state.range(1) != 0) {
            leftOut += SceneBatches().FacesLeftOutLastFrame();
            smallLeftOut += SceneBatches().SmallFacesLeftOutLastFrame();
            outOfView += SceneBatches().ListsOutOfViewLastFrame();
            unreached += SceneBatches().UnreachedFacesLastFrame();
        }
    }
    // CPU of all the renderer's threads per frame: steadier than the frame
    // rate on a loaded machine.
    state.counters["cpu_ms"] = 1000 * (ProcessCpuSeconds() - cpuStart) / static_cast<double>(state.iterations());
    // The busiest rasterising thread: with the main thread's CPU (the CPU
    // column) a bound of the frame time on an idle machine.
    state.counters["raster_ms"] = BusiestOtherThreadNanoseconds(threadsStart) / 1e6 / static_cast<double>(state.iterations());
    if (drag) d.MouseUp(button, 0, x0, y0);
    if (wheel) Pump(CXXX::WheelRestMs + 100);  // the wheel rests: the next frames are still ones
    d.SetBatchedLists(true);
    SceneBatches().SetLeaveOutUnreached(true);
    state.counters["lists"] = v.lists;
    state.counters["unreached_faces"] = static_cast<double>(unreached) / static_cast<double>(state.iterations());
    state.counters["first_frame_ms"] = v.firstFrameMs;
    state.counters["vertices"] = static_cast<double>(SceneBatches().BatchVertices());
    state.counters["draws"] = SceneBatches().DrawsLastFrame();
    state.counters["faces_left_out"] = static_cast<double>(leftOut) / static_cast<double>(state.iterations());
    state.counters["small_faces_left_out"] = static_cast<double>(smallLeftOut) / static_cast<double>(state.iterations());
    state.counters["lists_out_of_view"] = static_cast<double>(outOfView) / static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TurningTheLargestBuilding)
    ->ArgNames({"zoompan", "batched", "drag", "unreached"})
    ->Args({0, 0, 0, 1})
    ->Args({0, 1, 0, 0})
    ->Args({0, 1, 0, 1})
    ->Args({0, 1, 1, 1})
    ->Args({1, 1, 0, 0})
    ->Args({1, 1, 0, 1})
    ->Args({1, 1, 1, 1})
    ->Args({1, 1, 2, 1})
    ->Args({2, 1, 0, 0})
    ->Args({2, 1, 0, 1})
    ->Args({2, 1, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);

void BM_FrameOfTheLargestBuilding(benchmark::State& state) {
    LargestBuildingView& v = View();
    if (!v.ok) {
        state.SkipWithError("the view could not be built");
        return;
    }
    gl::HostView& host = *View3DWindow()->glxCtl1;
    float angle = 0;
    for (auto _ : state) {
        View3DWindow()->Driver()->SetView(-2, 0, 0, angle += 1, 0);
        const QImage frame = host.HostImage();  // renders a fresh frame
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["lists"] = v.lists;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameOfTheLargestBuilding)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_HoverPickOnTheLargestBuilding(benchmark::State& state) {
    LargestBuildingView& v = View();
    if (!v.ok) {
        state.SkipWithError("the view could not be built");
        return;
    }
    CXXX& d = *View3DWindow()->Driver();
    View3DWindow()->glxCtl1->HostImage();  // a frame gives the ray test its matrices
    d.SetInteractionMode(3);
    int x = 300;
    for (auto _ : state) {
        d.MouseMove(0, 0, x, 300);
        x = x == 500 ? 300 : x + 1;
    }
    d.SetInteractionMode(0);
}
BENCHMARK(BM_HoverPickOnTheLargestBuilding)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SceneExtentsOfTheLargestBuilding(benchmark::State& state) {
    if (!View().ok) {
        state.SkipWithError("the view could not be built");
        return;
    }
    for (auto _ : state) UpdateSceneExtents();
}
BENCHMARK(BM_SceneExtentsOfTheLargestBuilding)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    gui::Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TheView.reset();
    return 0;
}
