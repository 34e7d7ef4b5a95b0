// The panel analysis chapter: its load-case rows and the chapter on the demo
// project.

#include "dralip/chapters/column_wall/panel_analysis.h"

#include <gtest/gtest.h>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "model/results/result_files.h"

namespace dralip::test {
namespace {

namespace cw = column_wall;

TEST(PanelCaseRowsTest, ThirteenToEighteenRows) {
    common::Language = common::LanguageState{};
    EXPECT_EQ(cw::PanelCaseRows({}).size(), 13u);
    // Soil, thermal, TBDY2018 with the modal vertical case moved to 22, time history.
    const auto all = cw::PanelCaseRows({true, 1, 2, 6, 2, 1});
    ASSERT_EQ(all.size(), 18u);
    EXPECT_EQ(all[7].second, 8);
    EXPECT_EQ(all[12].first, "¡Modal Z ¡");
    EXPECT_EQ(all[12].second, 22);
    EXPECT_EQ(all[17].first, "¡Y-Time H¡");
    EXPECT_EQ(all[17].second, 22);
    const auto vertical = cw::PanelCaseRows({false, 0, 0, 6, 0, 0});
    EXPECT_EQ(vertical[11].first, "¡Deprem Z¡");
    EXPECT_EQ(vertical[11].second, 16);
    common::Language.EnglishFlag = 1;
    EXPECT_EQ(cw::PanelCaseRows({})[7].first, "¡Sismic+X¡");
    common::Language = common::LanguageState{};
}

class PanelAnalysisTest : public SlabBeamFixture {};

TEST_F(PanelAnalysisTest, HeadingAndRowsOfEveryPanel) {
    const std::string text = PrintText([] { cw::PrintPanelAnalysis(0); });
    const int panels = model::ResultFiles.PanelRecordCount;
    EXPECT_EQ(Count(text, " PANEL STATİK HESAP SONUÇLARI"), 1);
    EXPECT_EQ(Count(text, "¡ Material:E1   ¡        ¡"), panels);
    EXPECT_EQ(Count(text, "¡GGGGGG  ¡"), panels);
    EXPECT_EQ(Count(text, "ÃÄÄÄÄÄÄÄÄÅ"), panels - 1);
    for (const std::string& l : Lines(text)) {
        if (l.rfind("¡", 0) == 0) { EXPECT_EQ(l.size(), 107u) << l; }
    }
}

}  // namespace
}  // namespace dralip::test
