#include "engineering/seismic/seismic_base_row.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/results/seismic_results.h"

namespace engineering {
namespace {

// The rows' levels go into the seismic results for the call and come out again.
struct RowLevels {
    model::SeismicResultsState keep = model::SeismicResults;
    explicit RowLevels(const std::vector<double>& levels) {
        model::SeismicResults.DiaphragmCount = static_cast<int>(levels.size());
        for (std::size_t k = 0; k < levels.size(); ++k) model::SeismicResults.DiaphragmLevel[static_cast<int>(k) + 1] = levels[k];
    }
    ~RowLevels() { model::SeismicResults = keep; }
};

TEST(SeismicBaseRow, TheHighestRowBelowTheBasePlusHalfAMetre) {
    struct Case {
        const char* what;
        std::vector<double> levels;
        double base;
        int row;
    };
    const Case cases[] = {
        {"basement top at the base", {3, 6, 9}, 3, 1},          // 2.5 < 3; 5.5 is not
        {"two basements", {3, 6, 9, 12}, 6, 2},                 // 5.5 < 6; 8.5 is not
        {"no basement", {3, 6, 9}, 0, 0},                       // 2.5 is not below 0
        {"a row just within half a metre", {3.4, 6, 9}, 3, 1},  // 2.9 < 3
        {"a row exactly half a metre up", {3.5, 6, 9}, 3, 0},   // 3.0 is not below 3
        {"every row below", {3, 6, 9}, 20, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RowLevels rows(c.levels);
        EXPECT_EQ(SeismicBaseRow(c.base), c.row);
    }
}

}  // namespace
}  // namespace engineering
