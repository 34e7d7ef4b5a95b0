// The effective modal masses that the viewer's mode tables and the printed
// ones take, under each program's rules, by hand and on the demo building
// read by the real readers.

#include "engineering/seismic/modal_masses.h"

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"

namespace engineering {
namespace {

// Three rows of 10 t (no live load) at 3, 6 and 9 m, one mode with
// phi = 0.2, 0.5, 1.0 in X and 1, 1, 1 in Y, basement levels 3 (X) and 6 (Y).
// The search starts at storey Rows - Modes = 2 (6 m).
//  - the lower basement level (3 m): rows at 6 and 9 count, Σm = 20;
//    X: L = 5 + 10 = 15, M = 2.5 + 10 = 12.5, L²/M = 18, 90 %;
//    Y: L = 20, M = 20, 20 t, 100 %;
//  - the higher one (6 m): the row at 9 alone, Σm = 10; X and Y 10 t, 100 %.
TEST(ModalMasses, TheCutFollowsEachProgramsBasementLevel) {
    auto results = std::make_unique<model::SeismicResultsState>();
    const double level[] = {0, 3, 6, 9}, phi[] = {0, 0.2, 0.5, 1.0};
    for (int d = 0; d < 2; ++d) results->Directions[d].Shapes.assign(2, std::vector<double>(4, 0.0));
    for (int r = 1; r <= 3; ++r) {
        results->DiaphragmLevel[r] = level[r];
        results->DiaphragmStorey[r] = r;
        results->WeightG[r] = 10;
        results->WeightQ[r] = 0;
        results->Directions[0].Shapes[1][static_cast<std::size_t>(r)] = phi[r];
        results->Directions[1].Shapes[1][static_cast<std::size_t>(r)] = 1;
    }
    ModalMassInputs in;
    in.Rows = 3;
    in.Modes = 1;
    in.StoreyLevel.assign(101, 0.0);
    for (int s = 0; s <= 3; ++s) in.StoreyLevel[static_cast<std::size_t>(s)] = level[s];
    in.BasementLevelX = 3;
    in.BasementLevelY = 6;
    const struct {
        ModalMassRules rules;
        double total, ex, ey, rx, ry;
    } cases[] = {{PrintedModalMassRules, 20, 18, 20, 90, 100}, {ScreenModalMassRules, 10, 10, 10, 100, 100}};
    for (const auto& c : cases) {
        const ModalMasses m = ModalMassesOf(*results, in, c.rules);
        EXPECT_NEAR(m.Total, c.total, 1e-5);
        EXPECT_NEAR(m.Ex, c.ex, 1e-5);
        EXPECT_NEAR(m.Ey, c.ey, 1e-5);
        ASSERT_EQ(m.Rx.size(), 2U);
        EXPECT_NEAR(m.Rx[1], c.rx, 1e-4);
        EXPECT_NEAR(m.Ry[1], c.ry, 1e-4);
    }
}

// On the demo building (one rigid basement level in both directions) the
// viewer's and the printer's rules give the same masses: Σm is the seismic
// weight Wg + n Wq of the rows above the cut, and every mode's share is the
// same to single precision.
TEST(ModalMasses, BothProgramsTakeTheSameMassesOnTheDemo) {
    testing_support::TempFolder dir;
    rt::Files.CloseAll();
    ASSERT_TRUE(testing_support::OpenDemoProject(dir));
    model::ReadSeismicResults();
    const model::SeismicResultsState& s = model::SeismicResults;
    const model::ProjectModel& pm = model::Model;
    ModalMassInputs in;
    in.Rows = s.AnalysisStoreyCount;
    in.Modes = std::min(s.Directions[0].Count, s.Directions[1].Count);
    ASSERT_GE(in.Modes, 1);
    for (int k = 0; k <= 100; ++k) in.StoreyLevel.push_back(k <= pm.StoreyCount ? pm.StoreyTable[k].Level : 0.0);
    in.BasementLevelX = in.BasementLevelY = pm.StoreyTable[1].Level;  // the demo's basement storey top
    // The cut: the level of storey Rows - Modes, or the basement when lower.
    const double cut = std::min(in.StoreyLevel[static_cast<std::size_t>(std::max(in.Rows - in.Modes, 0))], in.BasementLevelX);
    double above = 0;
    for (int r = 1; r <= in.Rows; ++r)
        if (s.DiaphragmLevel[r] > cut + 0.2)
            above += s.WeightG[r] + pm.StoreyTable[s.DiaphragmStorey[r]].LiveLoadFactor * s.WeightQ[r];
    const ModalMasses screen = ModalMassesOf(s, in, ScreenModalMassRules);
    const ModalMasses print = ModalMassesOf(s, in, PrintedModalMassRules);
    ASSERT_GT(above, 0);
    EXPECT_NEAR(print.Total, above, 1e-9);
    EXPECT_NEAR(screen.Total, print.Total, 1e-4 * above);
    EXPECT_NEAR(screen.Ex, print.Ex, 1e-4 * above);
    EXPECT_NEAR(screen.Ey, print.Ey, 1e-4 * above);
    for (int j = 1; j <= in.Modes; ++j) {
        EXPECT_NEAR(screen.Rx[static_cast<std::size_t>(j)], print.Rx[static_cast<std::size_t>(j)], 1e-3) << j;
        EXPECT_NEAR(screen.Ry[static_cast<std::size_t>(j)], print.Ry[static_cast<std::size_t>(j)], 1e-3) << j;
    }
    rt::Files.CloseAll();
}

// The search lowers the cut a storey at a time while a total share rounds
// above 100 %. Three rows of 10 t at 3, 6 and 9 m, basement 3 m in both
// directions, two modes; the search starts at storey 3 - 2 = 1 (3 m).
//  - mode 1 phi = (0, 1, 1) in both cases: above 3 m L = 20, M = 20, 20 t;
//    with all rows the same 20 t;
//  - mode 2 the same: 40 t over Σm = 20 is 200 %, so storey 0 (0 m) is
//    tried: 40 t over 30 t is 133 %, the index goes below 0 and this last
//    trial stands: 66.67 % each;
//  - mode 2 phi = (1, 0, -0.1): above 3 m L = -1, M = 0.1, 10 t, 150 %; with
//    all rows L = 10 - 1 = 9, M = 10 + 0.1 = 10.1, 81 / 10.1 = 8.0198 t, and
//    28.0198 / 30 = 93 % ends the search: 66.667 % and 26.733 %.
TEST(ModalMasses, TheSearchStepsDownWhileAShareIsAboveAHundred) {
    const double level[] = {0, 3, 6, 9};
    const struct {
        double second[4];
        double ex, rx2;
    } cases[] = {{{0, 0, 1, 1}, 40, 100.0 * 20 / 30}, {{0, 1, 0, -0.1}, 20 + 81 / 10.1, 100.0 * 81 / 10.1 / 30}};
    for (const auto& c : cases) {
        auto results = std::make_unique<model::SeismicResultsState>();
        for (int d = 0; d < 2; ++d) {
            auto& shapes = results->Directions[d].Shapes;
            shapes.assign(3, std::vector<double>(4, 0.0));
            shapes[1] = {0, 0, 1, 1};
            shapes[2] = {c.second[0], c.second[1], c.second[2], c.second[3]};
        }
        for (int r = 1; r <= 3; ++r) {
            results->DiaphragmLevel[r] = level[r];
            results->DiaphragmStorey[r] = r;
            results->WeightG[r] = 10;
            results->WeightQ[r] = 0;
        }
        ModalMassInputs in;
        in.Rows = 3;
        in.Modes = 2;
        in.StoreyLevel.assign(101, 0.0);
        for (int s = 0; s <= 3; ++s) in.StoreyLevel[static_cast<std::size_t>(s)] = level[s];
        in.BasementLevelX = in.BasementLevelY = 3;
        for (const ModalMassRules& rules : {ScreenModalMassRules, PrintedModalMassRules}) {
            SCOPED_TRACE(testing::Message() << c.ex << (rules.SingleSums ? " screen" : " printed"));
            const ModalMasses m = ModalMassesOf(*results, in, rules);
            EXPECT_NEAR(m.Total, 30, 1e-5);
            EXPECT_NEAR(m.Ex, c.ex, 1e-4);
            EXPECT_NEAR(m.Ey, c.ex, 1e-4);
            ASSERT_EQ(m.Rx.size(), 3U);
            EXPECT_NEAR(m.Rx[1], 100.0 * 20 / 30, 1e-3);
            EXPECT_NEAR(m.Rx[2], c.rx2, 1e-3);
            EXPECT_NEAR(m.Ry[2], c.rx2, 1e-3);
        }
    }
}

}  // namespace
}  // namespace engineering
