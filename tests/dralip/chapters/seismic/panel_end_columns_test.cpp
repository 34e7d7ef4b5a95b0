// The end-zone columns of the wall panels in the printed structural-system
// checks: a ".COL" record that names a ".SWL" record is that panel's end
// zone, and its area counts with the walls of the panel's direction, on the
// demo whose panel end columns name their panels (the viewer's side is in
// tests/tools/startup/panel_end_columns_on_demo_test.cpp, with the same
// hand values).

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/chapters/seismic/structural_system_checks.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "seismic_fixture.h"
#include "support/panel_end_zones.h"
#include "tools/demo/demo_building.h"

namespace dralip::test {
namespace {

class PanelEndColumnsTest : public SeismicFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.structuralWalls = true;
        s.panelEndColumns = links;
        return s;
    }
    void SetUp() override {
        SeismicFixture::SetUp();
        if (HasFatalFailure()) return;
        seismic::ReportInputs = seismic::SeismicReportInputs{};
        seismic::SystemTables = seismic::StructuralSystemTables{};
        common::Language.EnglishFlag = 1;
        SetCode(6, 5, 1);
        PrintText([] { seismic::StructuralSystemChecks(0); });
    }
    void TearDown() override {
        seismic::ReportInputs = seismic::SeismicReportInputs{};
        seismic::SystemTables = seismic::StructuralSystemTables{};
        SeismicFixture::TearDown();
    }
    static testing_support::EndZoneAreas Printed(int s) {
        return {seismic::SystemTables.EndZoneAreaX[static_cast<std::size_t>(s)],
                seismic::SystemTables.EndZoneAreaY[static_cast<std::size_t>(s)]};
    }
    bool links = true;
};

TEST_F(PanelEndColumnsTest, EndZoneAreasOfTheStructuralSystemChecks) {
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    testing_support::ExpectHandEndZoneAreas(b, Printed);
}

class PanelEndColumnsUnlinkedTest : public PanelEndColumnsTest {
protected:
    void SetUp() override {
        links = false;
        PanelEndColumnsTest::SetUp();
    }
};

TEST_F(PanelEndColumnsUnlinkedTest, NoEndZoneAreas) {
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    for (int s = 1; s <= b.spec.storeys; ++s) {
        EXPECT_EQ(Printed(s).x, 0.0) << s;
        EXPECT_EQ(Printed(s).y, 0.0) << s;
    }
}

}  // namespace
}  // namespace dralip::test
