// The first-stage seismic table: printed after the column analysis only for
// a project with a first-stage analysis under the modern codes, with the
// columns acting as walls and every wall panel.

#include "dralip/chapters/column_wall/first_stage.h"

#include <gtest/gtest.h>

#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/column_wall/column_analysis.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/engine/print_paths.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "tools/demo/demo_seismic_variants.h"

namespace dralip::test {
namespace {

namespace cw = column_wall;

class FirstStageTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        cw::ColumnWallSettings = cw::ColumnWallSettingValues{};
    }
    void TearDown() override {
        model::Options.Value[22][3] = 0;
        StartFlags.TwoStageSeismicFlags[2] = 0;
        cw::ColumnWallSettings = cw::ColumnWallSettingValues{};
        SlabBeamFixture::TearDown();
    }
};

TEST_F(FirstStageTest, OnlyWithAFirstStageUnderTheModernCodes) {
    EXPECT_EQ(TwoStageSeismicFlag(2), 0);  // the demo's frame system: one stage
    EXPECT_EQ(Count(PrintText([] { cw::PrintColumnAnalysis(0); }), "1. AŞAMA"), 0);
    StartFlags.TwoStageSeismicFlags[2] = 1;
    EXPECT_EQ(Count(PrintText([] { cw::PrintColumnAnalysis(0); }), "1. AŞAMA"), 0);  // not a modern code
    model::Options.Value[22][3] = 6;
    const std::string text = PrintText([] { cw::PrintColumnAnalysis(0); });
    EXPECT_EQ(Count(text, " TBDY2018-4.3.4.4  1. AŞAMA DEPREM ANALİZİ"), 1);
    // No column acts as a wall in the demo: every wall panel, two lines each.
    EXPECT_EQ(Count(text, "¡16 - X deprem ¡"), model::ResultFiles.PanelRecordCount);
    EXPECT_EQ(Count(text, "¡        ¡17 - Y deprem ¡"), model::ResultFiles.PanelRecordCount);
    // Text output: a separator after every panel with a successor.
    EXPECT_EQ(Count(text, "ÃÄÄÄÄÄÄÄÄÅ"), model::ResultFiles.PanelRecordCount);  // the head's and the panels'
}

TEST_F(FirstStageTest, TwoWaySlabSystemTitle) {
    model::Options.Value[22][3] = 8;
    StartFlags.TwoStageSeismicFlags[2] = 1;
    model::Model.Setting10_7 = 11;
    const std::string text = PrintText(cw::PrintFirstStageSeismicTable);
    EXPECT_EQ(text.find(" 1. AŞAMA DEPREM ANALİZİ-MANTAR SISTEM") != std::string::npos, true);
    EXPECT_EQ(Count(text, "TBDY2018-4.3.4.4"), 0);
}

// The demo's first-stage analysis under TBDY2018 as the start-up reads it:
// the structural system of its project text, row 2 of the systems table (a
// wall system), gives the first-stage table after the column analysis; the
// same project with the frame system of row 1 prints none.
struct SystemCase {
    const char* header;
    int system, table;
};

class FirstStageDemoTest : public FirstStageTest, public ::testing::WithParamInterface<SystemCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.firstStage = true;
        s.seismicCode = demo::SeismicCodeByName("TBDY2018");
        s.headerValues = GetParam().header;
        return s;
    }
};

TEST_P(FirstStageDemoTest, TheProjectsSystemDecidesTheTable) {
    const SystemCase& c = GetParam();
    ASSERT_EQ(model::Options.SeismicCodeIndex(), 6);
    EXPECT_EQ(model::Model.Setting10_7, c.system);
    EXPECT_EQ(TwoStageSeismicFlag(2), c.table);
    const std::string text = PrintText([] { cw::PrintColumnAnalysis(0); });
    EXPECT_EQ(Count(text, " TBDY2018-4.3.4.4  1. AŞAMA DEPREM ANALİZİ"), c.table);
    EXPECT_EQ(Count(text, "¡16 - X deprem ¡"), c.table * model::ResultFiles.PanelRecordCount);
}

INSTANTIATE_TEST_SUITE_P(Demo, FirstStageDemoTest,
                         ::testing::Values(SystemCase{"", 2, 1}, SystemCase{"10.7=1", 1, 0}));

}  // namespace
}  // namespace dralip::test
