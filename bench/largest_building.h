#pragma once
// The largest buildings the member tables allow, written by the demo
// generator into scratch folders, for the benchmarks.

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <unistd.h>

#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/helper_copies.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_project.h"

namespace bench {

// 99 storeys of 10 x 12 bays: about 14,000 columns and 26,000 beams.
inline const demo::BuildingSpec LargestBuilding{99, 10, 12, 5.0, 4.0, 3.0};
// The largest square plan: 88 storeys of 12 x 12 bays (312 beams, 169
// columns and 144 slabs a storey).
inline const demo::BuildingSpec LargestSquareBuilding{88, 12, 12, 5.0, 4.0, 3.0};

// A folder under the temporary folder, named for the benchmark and the
// process, removed with everything in it at the end.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view name)
        : path_(std::filesystem::temp_directory_path() /
                ("zovbench-" + std::string(name) + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(std::string_view sub) const { return (path_ / sub).string(); }

private:
    std::filesystem::path path_;
};

// Fills the project model with the building, the totals counted as the
// start-up counts them.
inline void FillModel(const demo::BuildingSpec& spec) {
    demo::FillProjectModel(demo::BuildDemoBuilding(spec));
    if (model::Model.BeamTotal == 0) model::Model.BeamTotal = model::Model.BeamCount;
    if (model::Model.ColumnTotal == 0) model::Model.ColumnTotal = model::Model.ColumnCount;
}

// The project of `spec` written into a data folder of its own; throws when
// the generator fails.
struct WrittenProject {
    ScratchFolder folder;
    demo::DemoResult result;

    WrittenProject(std::string_view name, const demo::BuildingSpec& spec) : folder(name) {
        result = demo::WriteDemoProject(folder.Path().string(), spec);
        if (!result.ok) throw std::runtime_error(result.message);
    }
};

// Default options, the helper copies and the result files of the project at
// `basePath` opened, as the printing program has them.
inline void OpenResultFilesOf(const std::string& basePath) {
    model::Options = model::OptionsState{};
    model::Options.Pi = 4 * std::atan(1.0);
    model::RefreshHelperCopies();
    model::Paths.ProjectBasePath = basePath;
    model::ResultFiles = model::ResultFileState{};
    model::ResultFileContext context{basePath, 0, 0};
    if (model::OpenResultFileSet(context) != model::ResultLengthStatus::Ok)
        throw std::runtime_error("the result files of " + basePath + " did not open");
}

// A program folder and a data folder holding the project, as an engineer's
// machine has them; the viewer's settings go to the scratch folder too.
struct InstalledProject {
    ScratchFolder root;
    std::string program;
    std::string data;
    bool ok = false;

    InstalledProject(std::string_view name, const demo::BuildingSpec& spec, const std::string& projectName = "TOWER.ZO4")
        : root(name), program(root / "program"), data(root / "data") {
        setenv("ZOV_SETTINGS_DIR", (root / "settings").c_str(), 1);
        ok = demo::WriteProgramFolder(program, data, demo::DefaultDataSource()).ok &&
             demo::WriteDemoProject(data, spec, projectName, program + "/ZOVCARD.OPS").ok;
    }
};

// The installed project read and its result files opened, as a program's
// start-up has them: its folders, the options file, the project text, the
// helper copies; throws when the project was not written or its result
// files do not open.
inline void OpenInstalledProject(const InstalledProject& project, const std::string& projectName = "TOWER.ZO4") {
    if (!project.ok) throw std::runtime_error("the project was not written");
    model::Paths = model::ProjectPaths{};
    model::Paths.ProgramFolder = project.program;
    model::Paths.DataFolder = project.data;
    model::Paths.ProjectName = projectName;
    model::FormProjectPaths();
    model::Options = model::OptionsState{};
    model::ReadOptionsFile();
    model::ResetProjectModel();
    model::ReadProjectText(model::Paths.ProjectPath);
    model::RefreshHelperCopies();
    model::ResultFiles = model::ResultFileState{};
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    if (model::OpenResultFileSet(context) != model::ResultLengthStatus::Ok) throw std::runtime_error("the result files did not open");
}

// The largest building installed under `name`, opened as above and its
// seismic results read: once in a bench program, by whichever benchmark
// asks first; the later calls find it open.
inline void OpenLargestBuildingWithSeismicResults(std::string_view name) {
    static const InstalledProject project(name, LargestBuilding);
    static const bool opened = [] {
        OpenInstalledProject(project);
        model::ReadSeismicResults();
        return true;
    }();
    (void)opened;
}

}  // namespace bench
