// Values that have their place in the project files, read from there by
// the viewer's start-up: each row starts the viewer on the demo and on a
// variant whose options or project text give the value another value, and
// shows that a computation reading it gives another result (and what it
// gives on the variant).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "demo_probe.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/displacements/time_history_files.h"
#include "virmon/foundation/soil_totals.h"
#include "virmon/performance/concrete_damage_limits.h"
#include "virmon/performance/hinge_performance_heading.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon::test {
namespace {

std::string Text(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

struct PlaceRow {
    const char* name;
    std::function<void(demo::BuildingSpec&)> base;  // the demo both runs start from
    std::function<void(demo::BuildingSpec&)> vary;
    std::function<std::string()> probe;
    std::string expected;  // the probe on the varied demo ("" any other than the demo's)
};

std::ostream& operator<<(std::ostream& out, const PlaceRow& r) { return out << r.name; }

class ProjectPlaceTest : public ::testing::TestWithParam<PlaceRow> {};

TEST_P(ProjectPlaceTest, TheComputationTakesTheProjectsValue) {
    const PlaceRow& row = GetParam();
    demo::BuildingSpec base;
    if (row.base) row.base(base);
    demo::BuildingSpec varied = base;
    row.vary(varied);
    const std::string plain = Probe(base, row.probe), taken = Probe(varied, row.probe);
    if (!row.expected.empty()) {
        EXPECT_EQ(taken, row.expected);
    }
    EXPECT_NE(taken, plain);
}

// The joint shear check's options as the check loads them.
const JointShearOptions& JointOptions() {
    LoadJointShearOptions();
    return JointShear.Options;
}
std::string JointFactors() { return Text(JointOptions().FactorConfined) + " " + Text(JointOptions().FactorUnconfined); }

// The passive resistance of the foundation layer in X and Y (t).
std::string PassiveResistance() {
    float mean = 0, load = 0, area = 0, weight = 0, px = 0, py = 0;
    FoundationTotals(mean, load, area, weight, px, py);
    return Text(std::round(px * 100) / 100) + " " + Text(std::round(py * 100) / 100);
}

// The lines of the nonlinear plastic-hinge report heading that start with
// `label`, in English, joined.
std::string HeadingLine(const std::string& label) {
    common::Language.EnglishFlag = 1;
    ReportLineList out;
    NonlinearHeadingData(out);
    std::string found;
    for (const auto& [text, colour] : out.lines)
        if (text.rfind(label, 0) == 0) found += text.substr(text.find(':') + 1);
    return found;
}

void Existing(demo::BuildingSpec& s) {
    s.existing = true;
    s.capacityRun = true;
}

const PlaceRow Rows[] = {
    // Options 8.3, 8.4 and 8.6 of the joint shear check; 0.6, 0.45 and 0
    // on the card.
    {"JointFactors", nullptr, [](demo::BuildingSpec& s) { s.optionValues = "8.3=0.7 8.4=0.5"; }, JointFactors,
     "0.7 0.5"},
    // A pair below 0.9 under the seismic code 5 (the card's) is taken as
    // 0.60 and 0.45: the demo of the 2018 code keeps its own.
    {"JointFactorsOfTheOtherCodes", [](demo::BuildingSpec& s) { s.optionValues = "8.3=0.3 8.4=0.2"; },
     [](demo::BuildingSpec& s) { s.seismicCode = 6; }, JointFactors, "0.3 0.2"},
    {"BeamYieldOption", nullptr, [](demo::BuildingSpec& s) { s.optionValues = "8.6=2"; },
     [] { return Text(JointOptions().BeamYieldOption); }, "2"},
    // The vertical earthquake moment takes the project's SDS.
    {"VerticalEarthquakeSds", nullptr, [](demo::BuildingSpec& s) { s.headerValues = "11.2=0.8"; },
     [] { return Text(JointOptions().VerticalSeismicFactor); }, "0.8"},
    // The second block of the beam records: a nonlinear analysis.
    {"SecondResultBlock", nullptr, [](demo::BuildingSpec& s) { s.nonlinear = true; },
     [] { return Text(JointOptions().SecondResultBlock); }, "1"},
    // Values 3 and 4 of header group 9: the soil's unit weight and friction
    // angle in the passive resistance.
    {"SoilUnitWeightAndFriction", nullptr, [](demo::BuildingSpec& s) { s.headerValues = "9.3=2 9.4=35"; },
     PassiveResistance, ""},
    // Options 28.8: the time step of the time-history curves.
    {"TimeHistoryStep", [](demo::BuildingSpec& s) { s.analysisMethod = 2; },
     [](demo::BuildingSpec& s) { s.optionValues = "28.8=0.02"; },
     [] { return Text(TimeHistory.TimeStep); }, "0.02"},
    // The existing building's values of the project text in the heading of
    // the plastic-hinge report: the least ratio of the existing columns
    // (value 5 of group 6) and the shortfalls (6.6, 12.7, 9.10).
    {"ExistingColumnMinRatio", Existing, [](demo::BuildingSpec& s) { s.headerValues = "6.5=0.012"; },
     [] { return HeadingLine("COLUMN min. Longitudinal reinf. ratio"); }, " 0.012"},
    {"ColumnShortfall", Existing, [](demo::BuildingSpec& s) { s.headerValues = "6.6=20"; },
     [] { return HeadingLine("COLUMN REBAR REALIZATION RATIO"); }, " %80"},
    {"WallShortfall", Existing, [](demo::BuildingSpec& s) { s.headerValues = "12.7=15"; },
     [] { return HeadingLine("SHEARWALL REBAR REALIZATION RATIO"); }, " %85"},
    {"BeamShortfall", Existing, [](demo::BuildingSpec& s) { s.headerValues = "9.10=10"; },
     [] {
         LoadCapacityInputs();
         return Text(CapacityRun.In.BeamRebarLossPercent) + HeadingLine("BEAM REBAR REALIZATION RATIO");
     },
     "10 %90"},
    // Option 35.1, the member groups whose concrete damage limits the shear
    // stress reduces (1, the columns, on the card; 5 the columns and the
    // beams): the limit report of the 2018 code writes their tables.
    {"PerformanceCheckGroups", [](demo::BuildingSpec& s) { s.seismicCode = 6; },
     [](demo::BuildingSpec& s) { s.optionValues = "35.1=5"; },
     [] {
         common::Language.EnglishFlag = 1;
         ReportLineList out;
         ReportConcreteDamageLimits(out, 0);
         return out.Text();
     },
     ""},
    // Options 13.8 to 13.11: the wall end-zone factors within the critical
    // height and above it, as the column editor takes them (0 stays 0, as
    // the design run reads it).
    {"WallEndZoneFactors", nullptr, [](demo::BuildingSpec& s) { s.optionValues = "13.8=0 13.9=0.25 13.10=1.5 13.11=0.15"; },
     [] {
         ColumnEditorOptions o;
         LoadColumnEditorOptions(o);
         return Text(o.EndZoneThicknessFactor) + " " + Text(o.EndZoneLengthFactor) + " " + Text(o.EndZoneThicknessFactorAbove) +
                " " + Text(o.EndZoneLengthFactorAbove);
     },
     "0 0.25 1.5 0.15"},
    // The capacity runs of the existing bars follow the project's existing
    // reinforcement (the analysis variant 3, which its ".MED" file sets), not
    // the existing-building bit: a capacity run of an existing building
    // without surveyed bars is a run of the designed ones.
    {"ExistingBarsCapacityRuns", [](demo::BuildingSpec& s) { s.capacityRun = true; }, [](demo::BuildingSpec& s) { s.existing = true; },
     [] {
         LoadCapacityInputs();
         return Text(CapacityRun.In.RetrofitProject);
     },
     "1"},
    {"SurveyedBarsCapacityRuns", nullptr, [](demo::BuildingSpec& s) { s.existing = s.surveyOnly = true; },
     [] {
         LoadCapacityInputs();
         return Text(CapacityRun.In.RetrofitProject);
     },
     "1"},
    // Option 29.5 bit value 4: the cracked-section line of the heading.
    {"CrackedSectionOption", Existing, [](demo::BuildingSpec& s) { s.optionValues = "29.5=4"; },
     [] { return HeadingLine("MEMBER CRACK SECTION ANALYSIS"); }, ""},
};

INSTANTIATE_TEST_SUITE_P(Rows, ProjectPlaceTest, ::testing::ValuesIn(Rows),
                         [](const ::testing::TestParamInfo<PlaceRow>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace virmon::test
