#pragma once
// The demo's risky-building variant opened as the viewer's start-up opens it,
// for the tests of the risky-building report: the demo read through the real
// readers (perftest::LinearDemo), the stored critical-storey choice and the
// language of the test, the report's states fresh.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/performance/linear_demo_fixture.h"
#include "virmon/risk/risky_building_members.h"
#include "virmon/risk/risky_building_report.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

class RiskyDemo : public perftest::LinearDemo {
protected:
    bool Open(const char* code, int english, int criticalChoice, const char* variant = nullptr) {
        std::vector<std::string> args = {"--risky-building", "--code", code};
        for (std::istringstream words(variant != nullptr ? variant : ""); words;) {
            std::string w;
            if (words >> w) args.push_back(w);
        }
        if (!LinearDemo::Open(args, english)) return false;
        model::Model.Setting7_4 = criticalChoice;
        RiskyReport = RiskyReportState{};
        RiskyResults = RiskyResultState{};
        JointData = StrongColumnJointState{};  // the joint lists of this project
        return true;
    }
    void Close() {
        LinearDemo::Close();
        RiskMembers = RiskMemberIndex{};  // the report's member index of this project
        RiskyReport = RiskyReportState{};
        RiskyResults = RiskyResultState{};
    }
};

// The demo's panel P201: the wall panel whose beam line starts at the
// wall-like column of 150 x 25 (S201); 0 when the project has none.
inline std::int32_t PanelAtTheWallLikeColumn() {
    for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) {
        model::VerticalMemberRecord swl;
        rt::Get(model::PanelFileNo, p, swl);
        model::BeamRecord b;
        rt::Get(model::BeamFileNo, swl.Get(model::VerticalMemberRecord::PanelLink), b);
        const std::int32_t c = b.Get(model::BeamRecord::StartColumn);
        if (c > 0 && model::Model.ColumnTable[c].SizeX == 150 && model::Model.ColumnTable[c].SizeY == 25) return p;
    }
    return 0;
}

// A report of a demo variant and the lines it must and must not hold.
struct RiskyReportCase {
    const char* name;
    const char* code;
    const char* variant;
    std::vector<std::string> present;  // lines that begin with these texts
    std::vector<std::string> absent;
};

inline void ExpectLineStarts(const ReportLineList& lines, const RiskyReportCase& c) {
    const auto has = [&lines](const std::string& start) {
        return std::any_of(lines.lines.begin(), lines.lines.end(),
                           [&start](const std::pair<std::string, int>& l) { return l.first.rfind(start, 0) == 0; });
    };
    for (const std::string& s : c.present) EXPECT_TRUE(has(s)) << s;
    for (const std::string& s : c.absent) EXPECT_FALSE(has(s)) << s;
}

}  // namespace virmon
