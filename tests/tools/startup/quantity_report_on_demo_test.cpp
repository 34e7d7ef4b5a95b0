// The viewer's quantity report (".KSF") of the plain and the retrofit demo
// project in both languages, after the viewer's own start-up through its
// main window (bar and mesh libraries, the walls' critical heights, the
// column walls marked), against golden files reviewed by hand.

#include <gtest/gtest.h>

#include <string>

#include "platform/gui/dialogs.h"
#include "startup_fixture.h"
#include "support/golden_file.h"
#include "virmon/quantity/quantity_report.h"
#include "virmon/quantity/quantity_tables.h"
#include "virmon/quantity/quantity_takeoff.h"

namespace virmon::test {
namespace {

struct ReportCase {
    const char* name;  // the golden file's name, less "_en.KSF" / "_tr.KSF"
    bool existing;     // the retrofit project (zovdemo "--existing")
    int english;
};

class DemoQuantityReportAfterStartup : public StartupFixture, public ::testing::WithParamInterface<ReportCase> {
protected:
    // The demo as zovdemo writes it with "--ground-outline" and
    // "--infill-walls", or "--existing" and "--ground-outline".
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.specialMembers = s.beamDetails = s.structuralWalls = s.foundationBars = true;
        s.groundOutline = true;
        if (GetParam().existing) s.existing = s.panelSurvey = true;
        else s.infillWalls = true;
        return s;
    }
};

TEST_P(DemoQuantityReportAfterStartup, ReportMatchesTheGoldenFile) {
    const ReportCase& c = GetParam();
    gui::DialogResponder responder;
    Quantities = QuantityState{};
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = static_cast<std::uint8_t>(c.english);
    ComputeQuantityTakeoff();
    const std::string text = QuantityReportText(3);
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/quantity/" + c.name +
                                          (c.english != 0 ? "_en.KSF" : "_tr.KSF"),
                                      text);
    // The file the take-off wrote is the same report (of this month).
    const std::string file = testing_support::ReadFile(Paths.ProjectBasePath + ".KSF");
    EXPECT_EQ(file.substr(0, 200), text.substr(0, 200)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoQuantityReportAfterStartup,
                         ::testing::Values(ReportCase{"demo", false, 0}, ReportCase{"demo", false, 1},
                                           ReportCase{"demo_retrofit", true, 0},
                                           ReportCase{"demo_retrofit", true, 1}),
                         [](const ::testing::TestParamInfo<ReportCase>& i) { return std::string(i.param.name) + (i.param.english != 0 ? "_en" : "_tr"); });

}  // namespace
}  // namespace virmon::test
