// The capacity report of the demo's existing building made ready for its
// capacity run, as the report list holds it after the run (caption, then
// each line with its colour), in Turkish and in English, compared with
// golden files reviewed by hand (tests/fixtures/capacity/;
// ZOV_UPDATE_GOLDEN=1 rewrites them): a retrofit project under TDY2007
// (the balanced-capacity section with its base shear lines, the storey
// capacity table and the comparison of the existing with the retrofitted
// building) and an existing-bar run under TDY75 on two blocks over a
// basement (the block tables and the verdict of the linear performance);
// a retrofit project with new members under a strong ground motion, whose
// existing building is insufficient; and the nonlinear capacity run of a
// nonlinear assessment (its caption, performance lines and comparison table);
// and an existing-bar run whose members reach every damage zone of the
// ratio tables (their rows, the damage shares and the performance level);
// two existing-bar runs whose top-storey beams reach the advanced damage
// zone, one beam of eight (life safety) and three (collapse prevention);
// and a run on the designed bars (mode 0) under TDY2007, also with a
// wall-like column, a hollow circular column and a polygonal jacket linked
// to the column it surrounds.

#include <gtest/gtest.h>

#include <string>

#include <QImage>

#include "common/helpers/language_state.h"
#include "platform/gui/dialogs.h"
#include "support/golden_file.h"
#include "tests/tools/capacity/capacity_settings_fixture.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/capacity/balanced_capacity_report.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/joint_moment_report.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/capacity/storey_collapse_load.h"

namespace virmon::test {
namespace {

struct ReportCase {
    const char* name;
    int seismicCode;
    bool blocks;
    int mode;
    int english;
    bool newMembers = false;  // a beam line, two columns and a panel of material 0
    double zone = 0;          // the ground acceleration A0 (0 the demo's)
    bool nonlinear = false;   // a nonlinear assessment with its capacity run records
    bool damage = false;      // members in every damage zone of the ratio tables
    int level = 0;            // beams raised to the performance level 2 or 3
    bool variety = false;     // a wall-like, a hollow circular and a polygon jacket column
};

class CapacityReportGolden : public StartupFixture, public ::testing::WithParamInterface<ReportCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        spec.capacityRun = true;
        spec.seismicCode = GetParam().seismicCode;
        if (GetParam().blocks) spec.twoBlocks = spec.basement = true;
        spec.newMembers = GetParam().newMembers;
        if (GetParam().zone > 0) spec.zoneCoefficient = GetParam().zone;
        spec.nonlinear = GetParam().nonlinear;
        spec.capacityDamage = GetParam().damage;
        spec.capacityLevel = GetParam().level;
        spec.columnVariety = GetParam().variety;
        return spec;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        ClearCapacityRunTables();
        BalancedCapacity = BalancedCapacityState{};
    }
    std::string ReportText() const {
        const common::ZovList& list = window->ZovList1;
        std::string text = list.Caption() + "\r\n";
        for (std::int32_t i = 0; i < list.ListCount(); ++i) {
            const common::ZovList::Line& l = list.LineAt(i);
            text += std::to_string(l.Fcolor) + (l.Left >= 0 ? "P" : "") + "|" + l.Text + "\r\n";
        }
        return text;
    }
};

TEST_P(CapacityReportGolden, ReportMatchesTheGoldenFile) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    // The start-up's silent run of a linear assessment has run the section once already.
    BalancedCapacity = BalancedCapacityState{};
    common::Language.EnglishFlag = static_cast<std::uint8_t>(GetParam().english);
    ShowCapacityReport(GetParam().mode);
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/capacity/" + GetParam().name + ".txt",
                                      ReportText());
    EXPECT_EQ(BalancedCapacity.SectionRuns, 1);
    // The balanced-capacity section shows the joint arrangement picture.
    int pictures = 0;
    for (std::int32_t i = 0; i < window->ZovList1.ListCount(); ++i) {
        const QImage& p = window->ZovList1.LineAt(i).Picture;
        pictures += p.width() == 727 && p.height() == 126;
    }
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(window->List1.ListCount(), 0);
    common::Language = common::LanguageState{};
}

INSTANTIATE_TEST_SUITE_P(Demo, CapacityReportGolden,
                         ::testing::Values(ReportCase{"report_retrofit_tdy2007_tr", 5, false, 2, 0},
                                           ReportCase{"report_retrofit_tdy2007_en", 5, false, 2, 1},
                                           ReportCase{"report_existing_tdy75_blocks_tr", 0, true, 1, 0},
                                           ReportCase{"report_existing_tdy75_blocks_en", 0, true, 1, 1},
                                           ReportCase{"report_retrofit_new_members_en", 5, false, 2, 1, true, 1.6},
                                           ReportCase{"report_nonlinear_tdy2007_tr", 5, false, 1, 0, false, 0, true},
                                           ReportCase{"report_nonlinear_tdy2007_en", 5, false, 1, 1, false, 0, true},
                                           ReportCase{"report_capacity_damage_en", 5, false, 1, 1, false, 0, false, true},
                                           ReportCase{"report_capacity_damage_tr", 5, false, 1, 0, false, 0, false, true},
                                           ReportCase{"report_life_safety_en", 5, false, 1, 1, false, 0, false, false, 2},
                                           ReportCase{"report_life_safety_tr", 5, false, 1, 0, false, 0, false, false, 2},
                                           ReportCase{"report_collapse_prevention_en", 5, false, 1, 1, false, 0, false, false, 3},
                                           ReportCase{"report_collapse_prevention_tr", 5, false, 1, 0, false, 0, false, false, 3},
                                           ReportCase{"report_design_bars_tdy2007_en", 5, false, 0, 1},
                                           ReportCase{"report_design_bars_tdy2007_tr", 5, false, 0, 0},
                                           ReportCase{"report_design_bars_column_variety_en", 5, false, 0, 1, false, 0, false, false, 0, true}),
                         [](const ::testing::TestParamInfo<ReportCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace virmon::test
