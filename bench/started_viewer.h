#pragma once
// The viewer started on an installed project, for the benchmarks of what it
// draws and finds.

#include <memory>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "bench/gui_benchmarks.h"
#include "bench/largest_building.h"
#include "platform/gui/application.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/startup/startup_state.h"
#include "virmon/startup/viewer_startup.h"

namespace bench {

struct StartedViewer {
    InstalledProject project;
    std::unique_ptr<virmon::ZovMain> window;
    bool ok = false;

    StartedViewer(std::string_view name, const demo::BuildingSpec& spec) : project(name, spec) {
        if (!project.ok) return;
        virmon::Startup.ExeFolder = project.program;
        window = std::make_unique<virmon::ZovMain>();
        window->Show();
        ok = window->Outcome() == virmon::StartOutcome::Started;
    }
    ~StartedViewer() {
        window.reset();
        virmon::CloseViewerRun();
    }
};

// True when the viewer started; otherwise the benchmark is skipped with the
// reason.
inline bool ViewerReady(const StartedViewer& v, benchmark::State& state) {
    if (!v.ok) state.SkipWithError("the viewer did not start on the generated project");
    return v.ok;
}

}  // namespace bench
