#pragma once
// The demo's masonry building read as the viewer's start-up reads it: the
// project text, options, result files, the member record pass, the seismic
// results and the project values.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/masonry/piers.h"
#include "virmon/startup/project_values.h"
#include "support/environment.h"

namespace virmon {

// `extra`: zovdemo arguments besides the masonry walls of `kind`.
inline bool OpenMasonryDemo(const testing_support::TempFolder& dir, const std::string& kind,
                            std::vector<std::string> extra = {}) {
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
    rt::Files.CloseAll();
    std::vector<std::string> args = {"--masonry-walls", kind};
    args.insert(args.end(), extra.begin(), extra.end());
    if (!testing_support::OpenDemoProject(dir, args)) return false;
    model::RefreshHelperCopies();
    model::ResultFiles = model::ResultFileState{};
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    if (model::OpenResultFileSet(context) != model::ResultLengthStatus::Ok) return false;
    model::PrepareElementRecords();
    model::ReadSeismicResults();
    LoadProjectValues();
    MasonryPiers = MasonryPierState{};
    return true;
}

}  // namespace virmon
