#pragma once
// The demo project (a variant's arguments) opened as the viewer opens a
// project's results for the beam checks: the result files, the code and
// price tables, the helper copies, the prepared members, the project values
// and the bar tables, with the viewer settings and the beam line fresh.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/helper_copies.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/design/beam_line.h"
#include "virmon/startup/project_values.h"

namespace testing_support {

inline ::testing::AssertionResult OpenDemoBeamResults(TempFolder& dir, const std::vector<std::string>& variant) {
    rt::Files.CloseAll();
    common::Language.EnglishFlag = 0;
    if (!OpenDemoProject(dir, variant)) return ::testing::AssertionFailure() << "the demo project was not written";
    model::ResultFiles = model::ResultFileState{};
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    if (model::OpenResultFileSet(context) != model::ResultLengthStatus::Ok)
        return ::testing::AssertionFailure() << "the demo's result files did not open";
    model::ReadCodeTable();
    model::ReadUnitPricesAndTables();
    model::RefreshHelperCopies();
    model::PreparedMembers = model::PreparedMemberState{};
    model::PrepareElementRecords();
    virmon::LoadProjectValues();
    model::LoadBarTables();
    model::Settings = model::ViewerSettings{};
    virmon::BeamLine = virmon::BeamLineState{};
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
