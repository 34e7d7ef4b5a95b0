#pragma once
// The demo project of the reinforcement option tests: written by zovdemo
// (with its further arguments), read into the model, and its slab, beam,
// column, design, foundation and panel result files open on their file
// numbers as the start-up leaves them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/results/pmx_index.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"

namespace testing_support {

inline void OpenDemoResults(const TempFolder& dir, std::vector<std::string> extra = {}) {
    ASSERT_TRUE(OpenDemoProject(dir, std::move(extra)));
    rt::Files.CloseAll();
    model::ResultFiles = model::ResultFileState{};
    const std::string& base = model::Paths.ProjectBasePath;
    model::OpenSlabAndLoadFiles(base);
    ASSERT_EQ(model::OpenBeamAndColumnFiles(base), model::ResultLengthStatus::Ok);
    model::OpenDesignFiles(base);
    model::OpenFoundationFiles(base);
    model::OpenSecondFoundationFile(base);
    model::OpenPanelFiles(base);
    model::InvalidatePmxIndex();
}

}  // namespace testing_support
