#pragma once
// A demo project opened as the viewer's start-up opens it (result files,
// record passes, project values and the performance inputs), for the tests
// of the linear performance checks.

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/stand_ins.h"
#include "model/libraries/load_use.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/startup/project_values.h"

namespace perftest {

class LinearDemo {
protected:
    bool Open(std::vector<std::string> args, int english) {
        using namespace model;
        rt::Files.CloseAll();
        if (!testing_support::OpenDemoProject(dir, args)) return false;
        ReadLoadUse();
        ReadSeismicResults();
        ResultFiles = ResultFileState{};
        DiaphragmBlocks = DiaphragmBlockState{};
        PreparedMembers = PreparedMemberState{};
        OpenSlabAndLoadFiles(Paths.ProjectBasePath);
        if (OpenBeamAndColumnFiles(Paths.ProjectBasePath) != ResultLengthStatus::Ok) return false;
        OpenPanelFiles(Paths.ProjectBasePath);
        OpenDesignFiles(Paths.ProjectBasePath);
        OpenWallMemberFiles(Paths.ProjectBasePath, SeismicResults.DiaphragmCount);
        OpenColumnCapacityFile(Paths.ProjectBasePath);
        DiaphragmBlockPass();
        PrepareElementRecords();
        RefreshHelperCopies();
        virmon::LoadProjectValues();
        virmon::LoadPerformanceInputs();
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        common::StandInCalls.clear();
        return true;
    }
    void Close() {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }
    testing_support::TempFolder dir;
};

}  // namespace perftest
