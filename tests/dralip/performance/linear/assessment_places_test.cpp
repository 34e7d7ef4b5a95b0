// The existing building's values of the project text on the demo's
// capacity-run building, as the printing program starts on it: each row
// gives the project one value other than the demo's (the least bar ratio
// of the existing columns, the shortfalls of the column, shear-wall and
// beam bars, the importance factor that holds the earthquake level's
// spectrum multiplier), prints the column capacity schedule and finds the
// value in its heading; the shortfalls also change the capacities below it.

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/performance/linear/beam_joint_capacities.h"
#include "dralip/performance/linear/capacity_schedules.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/member_capacities.h"
#include "model/project/project_model.h"

namespace dralip::test {
namespace {

using namespace dralip::linear;

class AssessmentRun : public SlabBeamFixture {
public:
    explicit AssessmentRun(demo::BuildingSpec spec) : spec_(std::move(spec)) {}
    void TestBody() override {}
    demo::BuildingSpec Spec() const override { return spec_; }

    // The schedules (mode 2, the bars found) in English, the lines of the
    // file; empty when the printing program did not start.
    std::vector<std::string> ScheduleLines() {
        SetUp();
        std::vector<std::string> lines;
        if (!HasFatalFailure()) {
            common::Language.EnglishFlag = 1;
            try {
                ComputeMemberCapacities(2);
                lines = Lines(PrintText([] { PrintCapacitySchedules(2); }));
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        }
        TearDown();
        common::Language = common::LanguageState{};
        return lines;
    }

    // The beams' capacity table of the linear assessment (mode 1, the bars
    // found): the sum of the negative end capacities at i, rounded.
    std::string BeamCapacitySum() {
        SetUp();
        double sum = 0;
        if (!HasFatalFailure()) {
            LinearCapacity = LinearCapacityState{};
            LinearCapacity.BeamCapacityTable.resize(static_cast<std::size_t>(model::Model.BeamTotal) + 1);
            BeamJointCapacities(1);
            for (const BeamCapacityRow& r : LinearCapacity.BeamCapacityTable) sum += r.NegativeCapacityI;
            LinearCapacity = LinearCapacityState{};
        }
        TearDown();
        return std::to_string(static_cast<long long>(sum * 1000 + 0.5));
    }

private:
    demo::BuildingSpec spec_;
};

demo::BuildingSpec Assessed(const std::string& header) {
    demo::BuildingSpec s;
    s.existing = true;
    s.capacityRun = true;
    s.panelChecks = true;      // the columns' plan positions
    s.linearSchedules = true;  // the walls' surveyed bars
    s.headerValues = header;
    return s;
}

// The line of `lines` that starts with `label` (after blanks), or "".
std::string LineOf(const std::vector<std::string>& lines, const std::string& label) {
    for (const std::string& l : lines)
        if (l.find(label) != std::string::npos) return l;
    return "";
}

struct HeadingRow {
    const char* name;
    const char* header;   // the project text value(s), "G.K=value"
    const char* label;    // the heading line
    const char* varied;   // its value on the varied demo
    const char* plain;    // and on the demo
    bool changesTables;   // the schedule's member lines change too
};

std::ostream& operator<<(std::ostream& out, const HeadingRow& r) { return out << r.name; }

class HeadingValueTest : public ::testing::TestWithParam<HeadingRow> {};

TEST_P(HeadingValueTest, TheScheduleTakesTheProjectsValue) {
    const HeadingRow& row = GetParam();
    AssessmentRun plainRun(Assessed("")), variedRun(Assessed(row.header));
    const std::vector<std::string> plain = plainRun.ScheduleLines(), varied = variedRun.ScheduleLines();
    ASSERT_FALSE(plain.empty());
    ASSERT_FALSE(varied.empty());
    const std::string p = LineOf(plain, row.label), v = LineOf(varied, row.label);
    ASSERT_NE(p, "") << row.label;
    EXPECT_NE(p.find(row.plain), std::string::npos) << p;
    EXPECT_NE(v.find(row.varied), std::string::npos) << v;
    // The other lines: the same heading, the members' capacities.
    std::size_t changed = 0;
    for (std::size_t i = 0; i < plain.size() && i < varied.size(); ++i)
        if (plain[i] != varied[i] && plain[i].find(row.label) == std::string::npos) ++changed;
    if (row.changesTables) {
        EXPECT_GT(changed, 0u) << "no member line changed";
    }
}

// The column and shear-wall shortfalls reduce the bars found of the members
// of their own material (each of the demo's existing members); the least
// ratio and the beams' shortfall only show in the heading of this chapter.
const HeadingRow HeadingRows[] = {
    {"LeastColumnRatio", "6.5=0.012", "COLUMN min. Longitudinal reinf. ratio", "0.012", "0.01", false},
    {"ColumnShortfall", "6.6=20", "COLUMN REBAR REALIZATION RATIO", "%80", "%100", true},
    {"WallShortfall", "12.7=15", "SHEARWALL REBAR REALIZATION RATIO", "%85", "%100", true},
    {"BeamShortfall", "9.10=10", "BEAM REBAR REALIZATION RATIO", "%90", "%100", false},
    // The older codes' earthquake level multiplier, held as the importance
    // factor: 50 % in 50 years.
    {"EarthquakeLevel", "1.6=0.5", "DESIGN SPECTRUM MULTIPLIER", ": 0.5", ": 1.0", false},
};

INSTANTIATE_TEST_SUITE_P(Rows, HeadingValueTest, ::testing::ValuesIn(HeadingRows),
                         [](const ::testing::TestParamInfo<HeadingRow>& i) { return std::string(i.param.name); });

// The beams' shortfall in the beams' end capacities of the assessment.
TEST(BeamShortfallOnDemo, TheBeamCapacitiesTakeIt) {
    AssessmentRun plainRun(Assessed("")), variedRun(Assessed("9.10=10"));
    const std::string plain = plainRun.BeamCapacitySum(), varied = variedRun.BeamCapacitySum();
    EXPECT_NE(plain, "0");
    EXPECT_LT(std::stoll(varied), std::stoll(plain));
}

}  // namespace
}  // namespace dralip::test
