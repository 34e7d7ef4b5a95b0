// The building rebar summary of a building whose soil file describes a mat
// foundation: the demo's soil file trailer gives 80 m² of formwork, 24 m³ of
// concrete and 300 kg of bars in diameter slot 3 (ø12) and 150 kg in slot 6
// (ø18), a diameter nothing else of the demo uses.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "quantity_demo_fixture.h"
#include "dralip/quantity/quantity_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

using quantity::Quantity;

class MatFoundationSummaryTest : public QuantityDemoFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = QuantityDemoFixture::Spec();
        s.matQuantityTotals = true;
        return s;
    }
    static void Chapter() { ASSERT_TRUE(RunChapter("PrintQuantityTakeOff")); }
};

// The text of the rebar summary's cells, split at the frame's "¡".
std::vector<std::string> Cells(const std::string& line, const std::string& bar) {
    std::vector<std::string> cells;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t next = line.find(bar, at);
        std::string cell = line.substr(at, next == std::string::npos ? std::string::npos : next - at);
        while (!cell.empty() && cell.back() == ' ') cell.pop_back();
        while (!cell.empty() && cell.front() == ' ') cell.erase(cell.begin());
        cells.push_back(cell);
        if (next == std::string::npos) break;
        at = next + bar.size();
    }
    return cells;
}

// The building total line of the rebar summary, by column head: a diameter
// by its digits ("12"), the mesh column as "mesh", the total as "total".
std::map<std::string, std::string> BuildingTotals(const std::string& text, const std::string& bar) {
    std::map<std::string, std::string> totals;
    const std::size_t summary = text.find("YAPISI DONATI");
    std::vector<std::string> heads;
    std::size_t at = summary;
    while (at != std::string::npos && at < text.size()) {
        const std::size_t end = text.find('\n', at);
        std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        const std::vector<std::string> cells = Cells(line, bar);
        if (cells.size() > 2 && cells[1] == "Kat") heads = cells;
        if (cells.size() > 2 && cells[1] == "TOPLAM" && !heads.empty())
            for (std::size_t k = 2; k < cells.size() && k < heads.size(); ++k) {
                std::string key;
                for (const char c : heads[k])
                    if (std::isdigit(static_cast<unsigned char>(c))) key += c;
                if (heads[k] == "TOPLAM") key = "total";
                if (key.empty()) key = "mesh";
                totals[key] = cells[k];
            }
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return totals;
}

// With footings beside the mat, the foundation line stays and the mat line
// follows it: 0.0 in the mesh column and in every diameter but 300.0 under
// ø12 and 150.0 under ø18, the diameter only the mat uses, which gets its
// column; the columns fit one table (mesh and ø8 to ø18: beside a mat the
// pass collects no tie beams and no dowels), so the line ends with its row
// total, 300.0 + 150.0 = 450.0.
// The building total holds the mat weights once: against the same print with
// the mat's bars taken out of the trailer (its concrete kept), ø12 grows by
// 300.0, the ø18 column appears with 150.0 and the row total grows by 450.0.
// Without footings the foundation line goes and the mat line stays.
TEST_F(MatFoundationSummaryTest, MatLineItsOwnColumnAndTheTotalsOnce) {
    ASSERT_EQ(model::Options.BarDiameters[3], 12);
    ASSERT_EQ(model::Options.BarDiameters[6], 18);
    const std::string text = PrintText(Chapter);
    EXPECT_FLOAT_EQ(Quantity.MatConcreteVolume, 24);
    EXPECT_FLOAT_EQ(Quantity.MatRebarWeight[3], 300);
    EXPECT_FLOAT_EQ(Quantity.MatRebarWeight[6], 150);
    const std::string bar = "\xA1";
    const std::string matLine = bar + "  MAT  TEMEL         " + bar + "      0.0" + bar + "      0.0" + bar + "      0.0" +
                                bar + "    300.0" + bar + "      0.0" + bar + "      0.0" + bar + "    150.0" + bar +
                                "    450.0" + bar + "\r\n";
    EXPECT_NE(text.find(matLine), std::string::npos) << text.substr(text.find("YAPISI DONATI"));
    const std::string foundationLine = bar + "   TEMEL             " + bar;
    EXPECT_NE(text.find(foundationLine), std::string::npos);
    const std::map<std::string, std::string> withMat = BuildingTotals(text, bar);

    auto& trailer = model::ResultFiles.RaftQuantityTable;
    trailer[3 + 2] = 0;
    trailer[6 + 2] = 0;
    const std::map<std::string, std::string> without = BuildingTotals(PrintText(Chapter), bar);
    ASSERT_TRUE(withMat.count("12") && without.count("12") && withMat.count("total") && without.count("total"));
    EXPECT_NEAR(std::stod(withMat.at("12")) - std::stod(without.at("12")), 300.0, 0.11);
    EXPECT_NEAR(std::stod(withMat.at("total")) - std::stod(without.at("total")), 450.0, 0.11);
    ASSERT_TRUE(withMat.count("18"));
    EXPECT_EQ(withMat.at("18"), "150.0");
    EXPECT_EQ(without.count("18"), 0u);

    trailer[3 + 2] = 300;
    trailer[6 + 2] = 150;
    model::Model.ContinuousFootingTable[1].V5 = 0;
    model::Model.SingleFootingTable[1].V1 = 0;
    const std::string alone = PrintText(Chapter);
    EXPECT_EQ(alone.find(foundationLine), std::string::npos);
    EXPECT_NE(alone.find(bar + "  MAT  TEMEL         " + bar), std::string::npos);
    EXPECT_EQ(BuildingTotals(alone, bar).at("18"), "150.0");
}

}  // namespace
}  // namespace dralip::test
