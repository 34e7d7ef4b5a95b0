// The start-up's nonlinear performance report: it runs for a nonlinear
// assessment without a stored method and level when the pushover reached
// its performance point in both directions. With steps but no point in
// one direction or in both, or without steps, it does not run: the report
// could decide no level and would run again at every start.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/ductility.h"
#include "model/results/seismic_results.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "platform/rt/strings.h"
#include "startup_fixture.h"
#include "support/temp_folder.h"
#include "virmon/performance/performance_services.h"

namespace virmon::test {
namespace {

enum class History { PointReached, OnlyXReached, StepsWithoutPoint, None };

struct PushoverCase {
    const char* name;
    History history;
    int runs;  // runs of the report at the start
};

class PushoverReportAtStart : public StartupFixture, public ::testing::WithParamInterface<PushoverCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = s.memberHinges = s.nonlinear = true;
        s.capacityCurves = s.rebarLibraries = s.hingePerformance = true;
        s.pushoverUnreachedY = GetParam().history == History::OnlyXReached;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        if (HasFatalFailure()) return;
        const std::string hst = data + "/DEMO.HST";
        ASSERT_TRUE(rt::FileExists(hst));
        if (GetParam().history == History::None) {
            std::remove(hst.c_str());
        } else if (GetParam().history == History::StepsWithoutPoint) {
            // Value 8 of a step line is its state: 2 marks the target step,
            // the performance point; every step becomes an ordinary one (1).
            const std::string text = testing_support::ReadFile(hst);
            std::string out, line;
            std::size_t from = 0;
            while (from < text.size()) {
                std::size_t end = text.find('\n', from);
                if (end == std::string::npos) end = text.size();
                line = text.substr(from, end - from);
                std::vector<std::string> v;
                for (std::size_t at = 0;;) {
                    const std::size_t comma = line.find(',', at);
                    v.push_back(line.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
                    if (comma == std::string::npos) break;
                    at = comma + 1;
                }
                if (v.size() >= 8 && rt::Trim(v[7]) == "2") v[7] = "1";
                for (std::size_t k = 0; k < v.size(); ++k) out += (k ? "," : "") + v[k];
                if (end < text.size()) out += "\n";
                from = end + 1;
            }
            testing_support::WriteFile(hst, out);
        }
    }
};

TEST_P(PushoverReportAtStart, RunsWhenBothDirectionsReachTheirPerformancePoint) {
    const PushoverCase& c = GetParam();
    gui::DialogResponder responder;
    PerformanceReports = PerformanceReportState{};
    ASSERT_EQ(Start(), StartOutcome::Started);
    const SeismicResultsState& s = SeismicResults;
    // The demo's history: 20 steps a direction, the target step 14 marked 2.
    if (c.history == History::None) {
        EXPECT_EQ(s.PushoverX.Count, 0);
    } else {
        EXPECT_EQ(s.PushoverX.Count, 20);
        EXPECT_EQ(s.PushoverY.Count, 20);
        const bool reachedX = c.history != History::StepsWithoutPoint;
        const bool reachedY = c.history == History::PointReached;
        EXPECT_EQ(PushoverPerformanceStep(s.PushoverX, Model.Setting11_6Tens), reachedX ? 14 : 0);
        EXPECT_EQ(PushoverPerformanceStep(s.PushoverY, Model.Setting11_6Tens), reachedY ? 14 : 0);
    }
    EXPECT_EQ(PerformanceReports.NonlinearRuns, c.runs);
    // Without a run no assessment is stored and the next start asks again.
    if (c.runs == 0) {
        EXPECT_EQ(Ductility.AssessmentMethod, 0);
        EXPECT_EQ(Ductility.PerformanceLevel, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Demo, PushoverReportAtStart,
                         ::testing::Values(PushoverCase{"PointReached", History::PointReached, 1},
                                           PushoverCase{"OnlyXReached", History::OnlyXReached, 0},
                                           PushoverCase{"StepsWithoutPoint", History::StepsWithoutPoint, 0},
                                           PushoverCase{"NoHistory", History::None, 0}),
                         [](const ::testing::TestParamInfo<PushoverCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace virmon::test
