// The strain report's building tables and closing on the demo existing
// building: hand-filled work tables give the shares, the "Max." cells under
// the direction where each was found (the higher storey row keeps a tie)
// and the largest shares handed on; a full share prints "100."; empty work
// tables print blank "Max." rows; the closing chapters by building kind and
// the risky-building heading.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/performance/strain/building_performance_tables.h"
#include "dralip/performance/strain/strain_report.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"

namespace dralip::test {
namespace {

using namespace dralip::strain;

class StrainBuildingTablesOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = true;
        s.seismicCode = 6;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        common::Language.EnglishFlag = 1;
        PrintText([] { OpenStrainReport(); });
    }
};

TEST(StrainShareCell, FourCharactersOneDecimal) {
    EXPECT_EQ(ShareCell(0), " 0.0");
    EXPECT_EQ(ShareCell(0.571428), "57.1");
    EXPECT_EQ(ShareCell(1.0), "100.");
    EXPECT_EQ(ShareCell(0.05), " 5.0");
}

TEST_F(StrainBuildingTablesOnDemo, SharesAndLargestSharesFromTheWorkTables) {
    ASSERT_GE(model::SeismicResults.DiaphragmCount, 2);
    StrainReportState& st = StrainReport;
    // Storey row 2, direction +X: 1 beam IO, 3 beams CP; row 1, +X: 3 of 4 in CP too.
    st.BeamZoneCount[1][2][1] = 1, st.BeamZoneCount[1][2][3] = 3;
    st.BeamZoneCount[1][1][3] = 3, st.BeamZoneCount[1][1][4] = 1;
    // Row 1, direction -Y: shear 40 in LS, 60 in CC; 60 beyond CP at both ends.
    auto& s = st.ZoneShearSum[1][3];
    s[0] = 100, s[2] = 40, s[4] = 60, s[5] = 40, s[6] = 60;
    const std::string text = PrintText([] { PrintStrainBuildingPerformanceTables(); });
    ASSERT_NE(text.find("BUILDING PERFORMANCE"), std::string::npos);
    ASSERT_NE(text.find("BEAMS DAMAGE PERCANTAGE"), std::string::npos);
    EXPECT_DOUBLE_EQ(st.BeamZoneShareMax[3], 0.75);
    EXPECT_DOUBLE_EQ(st.BeamZoneShareMax[1], 0.25);
    EXPECT_DOUBLE_EQ(st.BeamZoneShareMax[4], 0.25);
    EXPECT_DOUBLE_EQ(st.ColumnZoneShareMax[2], 0.4);
    EXPECT_DOUBLE_EQ(st.ColumnZoneShareMax[4], 0.6);
    EXPECT_DOUBLE_EQ(st.PlasticColumnShareMax, 0.6);
    // The beam "Max." row: IO 25.0 and CP 75.0 under (+X), the first
    // direction's cells blank.
    const std::size_t max = text.find("¡ Max. ¡ ");
    ASSERT_NE(max, std::string::npos);
    const std::string row = text.substr(max, text.find('\n', max) - max);
    EXPECT_EQ(row.substr(0, 9 + 4 * 6), "¡ Max. ¡     ¡     ¡     ¡     ¡ ");
    EXPECT_EQ(row.substr(9 + 4 * 6, 24), "25.0¡     ¡ 75.0¡ 25.0¡ ");
    // Storey row 2's +X cells: 25.0 IO, 75.0 CP.
    EXPECT_NE(text.find(" 0.0¡  0.0¡  0.0¡  0.0¡ 25.0¡  0.0¡ 75.0¡  0.0¡"), std::string::npos);
    // The both-ends table shows the 60 % under (-Y).
    EXPECT_NE(text.find("  40.0  ¡   60.0   ¡"), std::string::npos);
}

TEST_F(StrainBuildingTablesOnDemo, EmptyWorkTablesPrintZerosAndBlankMaxRows) {
    const std::string text = PrintText([] { PrintStrainBuildingPerformanceTables(); });
    std::string blank = "¡ Max. ¡ ";
    for (int k = 0; k < 16; ++k) blank += "    ¡ ";
    EXPECT_NE(text.find(blank + "\r\n"), std::string::npos);
    EXPECT_EQ(text.find("100."), std::string::npos);
    EXPECT_EQ(StrainReport.BeamZoneShareMax[1], 0);
    EXPECT_EQ(StrainReport.PlasticColumnShareMax, 0);
    // The beam counts list one number per storey row.
    const std::size_t at = text.find("X dir. beams number=");
    ASSERT_NE(at, std::string::npos);
    const std::string line = text.substr(at, text.find('\r', at) - at);
    EXPECT_EQ(static_cast<int>(std::count(line.begin(), line.end(), ',')) + 1, model::SeismicResults.DiaphragmCount);
}

TEST_F(StrainBuildingTablesOnDemo, ClosingChaptersByBuildingKind) {
    struct Case {
        std::int32_t kind, existing, risky;
        bool ratios, masonry;
        const char* heading;
    };
    const Case cases[] = {
        {0, 1, 0, true, false, nullptr},
        {0, 0, 0, false, false, nullptr},
        {0, 1, 1, false, false, nullptr},
        {1, 1, 0, true, true, "MASONRY BUILDING PERFORMANCE ANALYSIS"},
        {3, 1, 0, false, true, "MASONRY BUILDING PERFORMANCE ANALYSIS"},
        {2, 1, 1, false, true, "BUILDING CHECK ACCORDING TO RISKY BUILDING DETECTION GUIDE 2019 "},
    };
    for (const Case& c : cases) {
        model::BuildingClass.MasonryClass = c.kind;
        model::Model.OptionBit1 = c.existing;
        model::Model.OptionBit2 = c.risky;
        const std::string text = PrintText([] { PrintStrainClosingChapters(0); });
        EXPECT_EQ(text.find("IMPACT/CAPACITY RATIO CONTROL") != std::string::npos, c.ratios) << c.kind << c.existing << c.risky;
        if (c.heading) {
            EXPECT_NE(text.find(c.heading), std::string::npos) << c.kind;
        }
        EXPECT_EQ(text.find("MASONRY BUILDING PERFORMANCE ANALYSIS") != std::string::npos ||
                      text.find("RISKY BUILDING DETECTION") != std::string::npos,
                  c.masonry)
            << c.kind;
    }
}

}  // namespace
}  // namespace dralip::test
