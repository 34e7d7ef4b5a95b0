#pragma once
// The demo project as the punching tests read it: written with the zovdemo
// arguments `variant`, its beam, column and design files open, its members
// prepared, the project values and the punching options loaded.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/passes/member_preparation.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/punching/column_check.h"
#include "virmon/startup/project_values.h"

namespace testing_support {

inline testing::AssertionResult OpenPunchingDemo(const TempFolder& dir, const std::vector<std::string>& variant) {
    rt::Files.CloseAll();
    if (!OpenDemoProject(dir, variant)) return testing::AssertionFailure() << "the demo project was not written";
    model::ResultFiles = model::ResultFileState{};
    if (model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath) != model::ResultLengthStatus::Ok)
        return testing::AssertionFailure() << "the beam and column files did not open";
    model::OpenDesignFiles(model::Paths.ProjectBasePath);
    model::PrepareElementRecords();
    virmon::LoadProjectValues();
    virmon::LoadPunchingOptions();
    return testing::AssertionSuccess();
}

}  // namespace testing_support
