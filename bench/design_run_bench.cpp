// The slab and beam design run (mask 3) on the largest generated building
// (99 storeys, 10 x 12 bays: 11,880 slabs and 25,938 beams), after the
// viewer's start-up has opened its result files.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "tools/demo/demo_project.h"
#include "virmon/design/design_services.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/startup/startup_state.h"
#include "virmon/startup/viewer_startup.h"

namespace {

namespace fs = std::filesystem;

struct LargeProject {
    fs::path root;
    std::string program;
    bool ok = false;

    LargeProject() {
        std::random_device rd;
        root = fs::temp_directory_path() / ("zovbench-design-" + std::to_string(rd()));
        fs::create_directories(root);
        program = (root / "program").string();
        const std::string data = (root / "data").string();
        setenv("ZOV_SETTINGS_DIR", (root / "settings").c_str(), 1);
        demo::BuildingSpec spec;
        spec.storeys = 99;
        spec.baysX = 10;
        spec.baysY = 12;
        ok = demo::WriteProgramFolder(program, data, demo::DefaultDataSource()).ok &&
             demo::WriteDemoProject(data, spec, "TOWER.ZO4", program + "/ZOVCARD.OPS").ok;
    }
    ~LargeProject() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

void BM_DesignSlabsAndBeamsLargestBuilding(benchmark::State& state) {
    static LargeProject project;
    if (!project.ok) {
        state.SkipWithError("the project could not be generated");
        return;
    }
    virmon::Startup = virmon::StartupState{};
    virmon::Startup.ExeFolder = project.program;
    virmon::Startup.CommandLine = "0";
    auto window = std::make_unique<virmon::ZovMain>();
    window->Show();
    if (window->Outcome() != virmon::StartOutcome::Started) {
        state.SkipWithError("the start-up did not complete");
        return;
    }
    for (auto _ : state) {
        virmon::DesignRuns.RedesignMask = 3;
        virmon::DesignBuilding(0);
    }
    window.reset();
    virmon::CloseViewerRun();
}
BENCHMARK(BM_DesignSlabsAndBeamsLargestBuilding)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    gui::Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
