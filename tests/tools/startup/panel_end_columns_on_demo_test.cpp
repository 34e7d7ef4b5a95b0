// The end-zone columns of the wall panels: a ".COL" record names the ".SWL"
// record of the panel whose end zone the column is. The viewer's seismic
// report counts such a column's area with the walls of its panel's
// direction (the end-zone areas of the check of the seismic loads carried by
// the walls), on the demo whose panel end columns name their panels; the
// printing program's side is in
// tests/dralip/chapters/seismic/panel_end_columns_test.cpp, with the same
// hand values.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "model/results/records.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "startup_fixture.h"
#include "support/panel_end_zones.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_building.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/storey_seismic_forces.h"

namespace virmon::test {
namespace {

class PanelEndColumnsOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.structuralWalls = true;
        s.seismicCode = demo::SeismicCodeByName("TBDY2018");
        s.analysisMethod = 1;
        s.panelEndColumns = links;
        return s;
    }
    // The end-zone areas of storey s as the viewer's report worked them out.
    static testing_support::EndZoneAreas Viewer(int s) {
        const auto& a = StoreyForces.RowEndZoneArea[static_cast<std::size_t>(s)];
        return {a[1], a[2]};
    }
    bool links = true;
};

TEST_F(PanelEndColumnsOnDemo, EndZoneAreasOfTheSeismicReport) {
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    // The records as the variant wrote them: the far end column of the
    // first panel above the basement names it.
    int panel = 1;
    while (panel < b.WallCount() && b.walls[static_cast<std::size_t>(panel)].basement) ++panel;
    const demo::Beam& beam = b.beams[static_cast<std::size_t>(b.walls[static_cast<std::size_t>(panel)].beam)];
    VerticalMemberRecord col;
    rt::Get(ColumnFileNo, beam.endColumn, col);
    EXPECT_EQ(col.Get(VerticalMemberRecord::PanelLink), panel);

    common::Language.EnglishFlag = 1;
    ReportLineList lines;
    WriteSeismicReport(lines, SeismicReportInputsOfProject(), 0);
    testing_support::ExpectHandEndZoneAreas(b, Viewer);
}

// Without the links no column is an end zone.
class PanelEndColumnsUnlinked : public PanelEndColumnsOnDemo {
protected:
    void SetUp() override {
        links = false;
        PanelEndColumnsOnDemo::SetUp();
    }
};

TEST_F(PanelEndColumnsUnlinked, NoEndZoneAreas) {
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ReportLineList lines;
    WriteSeismicReport(lines, SeismicReportInputsOfProject(), 0);
    for (int s = 1; s <= b.spec.storeys; ++s) {
        EXPECT_EQ(Viewer(s).x, 0.0) << s;
        EXPECT_EQ(Viewer(s).y, 0.0) << s;
    }
}

}  // namespace
}  // namespace virmon::test
