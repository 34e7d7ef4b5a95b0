// The storey diaphragm chart: rows set by hand.

#include "dralip/chapters/general/analysis_options.h"
#include "dralip/chapters/seismic/storey_diaphragms.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

using seismic::StoreyDiaphragmChart;

class DiaphragmChartTest : public SeismicFixture {
protected:
    // Row r: its storey, the row below and the row above (0 none).
    void Rows(int storeys, const std::vector<std::array<int, 3>>& rows) {
        model::Model.StoreyCount = static_cast<std::int16_t>(storeys);
        model::SeismicResultsState& s = model::SeismicResults;
        s = model::SeismicResultsState{};
        s.DiaphragmCount = static_cast<std::int32_t>(rows.size());
        s.RowTableCount = s.DiaphragmCount;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const long r = static_cast<long>(k) + 1;
            s.DiaphragmStorey[r] = rows[k][0];
            s.DiaphragmLinkA[r] = rows[k][1];
            s.DiaphragmLinkB[r] = rows[k][2];
        }
    }
};

// One row per storey, each linked to the one below: one column, the top row
// above its "Ú ¿" floor, lower floors joined with "Ã ´".
TEST_F(DiaphragmChartTest, OneColumnForAStackOfRows) {
    Rows(3, {{1, 0, 2}, {2, 1, 3}, {3, 2, 0}});
    const std::vector<std::string> expected = {
        "               3       ",
        "  Kat:  3ÚÄÄÄÄÄÄÄÄÄ¿   ",
        "         ¡     2   ¡   ",
        "  Kat:  2ÃÄÄÄÄÄÄÄÄÄ´   ",
        "         ¡     1   ¡   ",
        "  Kat:  1ÃÄÄÄÄÄÄÄÄÄ´   ",
        "         ¡         ¡   ",
        "         Á         Á   ",
    };
    EXPECT_EQ(StoreyDiaphragmChart(), expected);
}

// Two towers on a common podium row: the podium's row stands in both
// columns at storey 1, and their floor lines there are joined.
TEST_F(DiaphragmChartTest, NeighbourColumnsShareARow) {
    Rows(3, {{1, 0, 2}, {2, 1, 3}, {3, 2, 0}, {2, 1, 5}, {3, 4, 0}});
    const auto chart = StoreyDiaphragmChart();
    ASSERT_EQ(chart.size(), 8u);
    EXPECT_EQ(chart[0], "               3             5       ");
    EXPECT_EQ(chart[1], "  Kat:  3ÚÄÄÄÄÄÄÄÄÄ¿   ÚÄÄÄÄÄÄÄÄÄ¿   ");
    EXPECT_EQ(chart[3], "  Kat:  2ÃÄÄÄÄÄÄÄÄÄ´   ÃÄÄÄÄÄÄÄÄÄ´   ");
    EXPECT_EQ(chart[4], "         ¡     1   ¡   ¡     1   ¡   ");
    EXPECT_EQ(chart[5], "  Kat:  1ÃÄÄÄÄÄÄÄÄÄÅÄÄÄÅÄÄÄÄÄÄÄÄÄ´   ");
}

// A row of diaphragm code 1 and an empty cell get the dashed floor; a
// storey above a column's top shows blanks.
TEST_F(DiaphragmChartTest, DashedFloorsAndBlanksAboveTheTop) {
    Rows(3, {{1, 0, 2}, {2, 1, 0}});
    model::SeismicResults.RowFlag[2] = 1;
    const auto chart = StoreyDiaphragmChart();
    ASSERT_EQ(chart.size(), 8u);
    EXPECT_EQ(chart[1], "  Kat:  3              ");
    EXPECT_EQ(chart[2], "               2       ");
    EXPECT_EQ(chart[3], "  Kat:  2ÚÄ Ä Ä Ä Ä¿   ");
    EXPECT_EQ(chart[5], "  Kat:  1ÃÄÄÄÄÄÄÄÄÄ´   ");
}

// Two empty cells side by side are not joined: the floor of an empty cell
// below a column's top keeps its plain left corner.
TEST_F(DiaphragmChartTest, EmptyNeighboursAreNotJoined) {
    Rows(2, {{1, 0, 0}, {2, 0, 0}, {2, 0, 0}});
    const auto chart = StoreyDiaphragmChart();
    ASSERT_EQ(chart.size(), 6u);
    EXPECT_EQ(chart[3], "  Kat:  1ÚÄÄÄÄÄÄÄÄÄ¿   ÃÄ Ä Ä Ä Ä´   ÃÄ Ä Ä Ä Ä´   ");
}

// The rows are those of the row table, whatever count the file's second
// header line gives: a third row standing alone at storey 1 opens a second
// column although that count is 2.
TEST_F(DiaphragmChartTest, RowsOfTheRowTableAllTakePart) {
    Rows(2, {{1, 0, 2}, {2, 1, 0}, {1, 0, 0}});
    model::SeismicResults.DiaphragmCount = 2;
    const std::vector<std::string> expected = {
        "               2                     ",
        "  Kat:  2ÚÄÄÄÄÄÄÄÄÄ¿                 ",
        "         ¡     1   ¡         3       ",
        "  Kat:  1ÃÄÄÄÄÄÄÄÄÄ´   ÚÄÄÄÄÄÄÄÄÄ¿   ",
        "         ¡         ¡   ¡         ¡   ",
        "         Á         Á   Á         Á   ",
    };
    EXPECT_EQ(StoreyDiaphragmChart(), expected);
}

// Past the chart's tables the section prints nothing.
TEST_F(DiaphragmChartTest, RowsAboveTheTableEndTheSection) {
    Rows(2, {{1, 0, 501}, {2, 1, 0}});
    EXPECT_TRUE(StoreyDiaphragmChart().empty());
    EXPECT_EQ(PrintText(seismic::PrintStoreyDiaphragms), "");
}

// Finite-element results of an existing building print nothing; either
// alone does not stop the section.
TEST_F(DiaphragmChartTest, FiniteElementExistingBuildingPrintsNothing) {
    Rows(1, {{1, 0, 0}});
    model::ResultFiles.FeaResultsFlag = 1.0f;
    AnalysisInputs.ExistingBuilding = 1;
    EXPECT_EQ(PrintText(seismic::PrintStoreyDiaphragms), "");
    AnalysisInputs.ExistingBuilding = 0;
    EXPECT_NE(PrintText(seismic::PrintStoreyDiaphragms).find("KAT DIYAFRAMLARI"), std::string::npos);
    model::ResultFiles.FeaResultsFlag = 0;
    AnalysisInputs.ExistingBuilding = 1;
    EXPECT_NE(PrintText(seismic::PrintStoreyDiaphragms).find("KAT DIYAFRAMLARI"), std::string::npos);
    AnalysisInputs.ExistingBuilding = 0;
}

TEST_F(SeismicFixture, StoreyDiaphragmGoldenFiles) {
    ExpectGolden(PrintText(seismic::PrintStoreyDiaphragms), "diaphragms_tr.PRN");
    common::Language.EnglishFlag = 1;
    ExpectGolden(PrintGraphic(seismic::PrintStoreyDiaphragms), "diaphragms_en.GPR");
}

}  // namespace
}  // namespace dralip::test
