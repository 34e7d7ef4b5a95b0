#pragma once
// The demo project opened as the viewer's start-up opens it before a seismic
// report (options, seismic values, the seismic tables, the result files, the
// block pass and the member records), and the report's lines as texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/startup/project_values.h"

namespace virmon::testing_report {

// False when zovdemo fails or the result files do not open.
inline bool OpenDemoForReport(const testing_support::TempFolder& dir, std::vector<std::string> extra = {}) {
    using namespace ::model;
    rt::Files.CloseAll();
    if (!testing_support::OpenDemoProject(dir, std::move(extra))) return false;
    // The finite-element marker first: the seismic files are read by it.
    ResultFiles = ResultFileState{};
    ReadFeaBackupMarker(Paths.ProjectBasePath);
    LoadSeismicValues();
    ReadSeismicResults();
    ResultFiles = ResultFileState{};
    ReadFeaBackupMarker(Paths.ProjectBasePath);
    DiaphragmBlocks = DiaphragmBlockState{};
    PreparedMembers = PreparedMemberState{};
    OpenSlabAndLoadFiles(Paths.ProjectBasePath);
    if (OpenBeamAndColumnFiles(Paths.ProjectBasePath) != ResultLengthStatus::Ok) return false;
    OpenPanelFiles(Paths.ProjectBasePath);
    OpenDesignFiles(Paths.ProjectBasePath);
    DiaphragmBlockPass();
    PrepareElementRecords();
    return true;
}

// The lines of the report on the loaded project, without their colours.
inline std::vector<std::string> ReportTexts(const SeismicReportInputs& in) {
    ReportLineList out;
    WriteSeismicReport(out, in, 0);
    std::vector<std::string> text;
    for (const auto& line : out.lines) text.push_back(line.first);
    return text;
}

// The index of the first line that starts with `start` at or after `from`;
// -1 when there is none.
inline int FindLine(const std::vector<std::string>& text, const std::string& start, int from = 0) {
    for (int k = std::max(from, 0); k < static_cast<int>(text.size()); ++k)
        if (text[static_cast<std::size_t>(k)].rfind(start, 0) == 0) return k;
    return -1;
}

}  // namespace virmon::testing_report
