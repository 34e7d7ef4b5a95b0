#pragma once
// The viewer started on a generated building in a fresh temporary folder
// (program folder, data folder and settings store of its own), for the
// benchmarks that measure the viewer on the largest projects. `ok` is false
// when the project could not be written or the viewer did not start.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "tools/demo/demo_project.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/startup/startup_state.h"
#include "virmon/startup/viewer_startup.h"

namespace bench {

struct LargeViewer {
    std::filesystem::path root;
    std::unique_ptr<virmon::ZovMain> window;
    bool ok = false;

    LargeViewer(const std::string& name, const demo::BuildingSpec& spec, const std::string& project) {
        std::random_device rd;
        root = std::filesystem::temp_directory_path() / ("zovbench-" + name + "-" + std::to_string(rd()));
        std::filesystem::create_directories(root);
        const std::string program = (root / "program").string(), data = (root / "data").string();
        setenv("ZOV_SETTINGS_DIR", (root / "settings").c_str(), 1);
        if (!demo::WriteProgramFolder(program, data, demo::DefaultDataSource()).ok ||
            !demo::WriteDemoProject(data, spec, project, program + "/ZOVCARD.OPS").ok)
            return;
        virmon::Startup.ExeFolder = program;
        window = std::make_unique<virmon::ZovMain>();
        window->Show();
        ok = window->Outcome() == virmon::StartOutcome::Started;
    }
    ~LargeViewer() {
        window.reset();
        virmon::CloseViewerRun();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

}  // namespace bench
