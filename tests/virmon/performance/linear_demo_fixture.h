/*
 * Loads a demo project into the program's global states, so that a test deriving from the class
 * can run the performance checks on them. Open clears leftovers, opens the project and its result
 * files, then runs the passes that build on them; Close releases the files. The states are shared
 * by the whole process, so only one project can be open at a time.
 */
#pragma once
// A demo project opened as the viewer's start-up opens it (result files,
// record passes, project values and the performance inputs), for the tests
// of the linear performance checks.

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/member_section_state.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "virmon/checks/section_moment_capacity.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/risk/section_model.h"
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
    // Returns false when the demo project cannot be opened or the beam and column files fail their
    // length check. It then stops midway with the language flag not yet set, so a test must not go
    // on to its reports.
    bool Open(std::vector<std::string> args, int english) {
        using namespace model;
        rt::Files.CloseAll();
        // The work state of the routines a project's reports run: nothing
        // of an earlier project's members may reach this one.
        model::ExistingRebar = model::ExistingRebarState{};
        model::WorkBuffers = model::RecordWorkBuffers{};
        virmon::CapacityWork = virmon::CapacityWorkState{};
        virmon::ColumnBars = virmon::ColumnBarState{};
        virmon::RiskSection = virmon::RiskSectionState{};
        engineering::MemberSection = engineering::MemberSectionState{};
        common::Materials = common::MaterialState{};
        if (!testing_support::OpenDemoProject(dir, args)) return false;
        ReadLoadUse();
        // Must come before OpenWallMemberFiles, which takes its storey count from
        // SeismicResults.DiaphragmCount.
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
        // Set last, so the caller's choice holds whatever the loading steps left in the flag.
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        return true;
    }
    // Resets only the language; the other states stay filled until the next Open.
    void Close() {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }
    testing_support::TempFolder dir;
};

}  // namespace perftest
