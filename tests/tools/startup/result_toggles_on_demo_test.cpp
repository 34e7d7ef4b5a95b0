// The result-mode toggles of the beam and column sheets on the demo project
// with a nonlinear (pushover) analysis, started as the program starts: the
// nonlinear seismic cases are on from the start, so a beam's load-case table
// lists them, and a click on a sheet's toggle area switches the very value
// the table reads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/load_case_names.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "startup_fixture.h"
#include "virmon/beam/beam_results.h"
#include "virmon/mainwindow/result_picture_mouse.h"

namespace virmon::test {
namespace {

class ResultTogglesOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.nonlinear = true;
        return s;
    }
    // The mouse state of the result pictures as a fresh run has it (no frame
    // diagram shown, whose drag would take the clicks).
    void SetUp() override {
        StartupFixture::SetUp();
        SheetMouse = SheetMouseState{};
    }
    // The load-case rows of the table, as (case index, name).
    static std::vector<std::pair<int, std::string>> Rows() {
        std::vector<std::pair<int, std::string>> rows;
        const common::LoadCaseTableState& t = common::LoadCaseTable;
        for (int r = 1; r <= t.RowCount; ++r) rows.emplace_back(t.CaseIndex[r], t.CaseName[r]);
        return rows;
    }
    // The rows that follow the four linear seismic rows (cases 9 to 12).
    static std::vector<std::pair<int, std::string>> AfterSeismicRows(std::size_t n) {
        const auto rows = Rows();
        for (std::size_t i = 0; i + 4 <= rows.size(); ++i) {
            if (rows[i].first != 9) continue;
            std::vector<std::pair<int, std::string>> next(rows.begin() + static_cast<long>(i) + 4,
                                                          rows.begin() + static_cast<long>(std::min(rows.size(), i + 4 + n)));
            return next;
        }
        return {};
    }
};

// The four nonlinear rows, in Turkish, after the linear seismic rows of a
// beam (kind 2, below 5) while the nonlinear cases are on, the analysis is
// nonlinear and bit 2 of the second option flags is clear.
const std::vector<std::pair<int, std::string>> kNonlinearRows = {
    {23, "NonL.- X-Deprem"}, {24, "NonL.+X-Deprem"}, {25, "NonL.- Y-Deprem"}, {26, "NonL.+Y-Deprem"}};

TEST_F(ResultTogglesOnDemo, ABeamsLoadCasesListTheNonlinearSeismicCasesFromTheStart) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(Model.Nonlinear, 1);
    ASSERT_EQ(model::OutsidePerformanceAnalysis(Model), 0);  // bit 2 of the second option flags clear
    // The start-up turns the nonlinear cases on with the nonlinear analysis.
    EXPECT_EQ(MainState.ShowNonlinearCases, 1);
    MainState.CurrentMemberKind = 2;
    MainState.CurrentMemberNumber = 1;
    common::LoadCaseNames();
    const auto rows = Rows();
    ASSERT_GE(rows.size(), 15u);
    // Rows 1..7 are the vertical combinations 1..7.
    for (int r = 0; r < 7; ++r) EXPECT_EQ(rows[static_cast<std::size_t>(r)].first, r + 1);
    EXPECT_EQ(AfterSeismicRows(4), kNonlinearRows);
}

// A left click on the third toggle area of the beam's sheet switches the
// nonlinear cases off (the table loses the four rows) and a second click on
// again; the first area likewise adds the four capacity rows (27 to 30).
TEST_F(ResultTogglesOnDemo, TheToggleAreasSwitchTheCasesTheLoadCaseTableShows) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_GE(SheetMouse.CapacityResultsFlag, 1);  // the toggles work with nonlinear results
    beam::BeamResults(1, 0);
    ASSERT_EQ(MainState.CurrentSheet, 0);
    ASSERT_EQ(MainState.CurrentMemberKind, 2);
    ASSERT_EQ(MainState.CurrentMemberNumber, 1);
    SheetMouse.ToggleAreas[1] = SheetArea{600, 650, 0, 20};
    SheetMouse.ToggleAreas[3] = SheetArea{700, 750, 0, 20};
    ResultPictureMouseDown(*window, 0, gui::vbLeftButton, 0, 720, 10);
    EXPECT_EQ(MainState.ShowNonlinearCases, 0);
    common::LoadCaseNames();
    const auto off = AfterSeismicRows(4);
    ASSERT_FALSE(off.empty());
    EXPECT_NE(off.front().first, 23);
    ResultPictureMouseDown(*window, 0, gui::vbLeftButton, 0, 720, 10);
    EXPECT_EQ(MainState.ShowNonlinearCases, 1);
    common::LoadCaseNames();
    EXPECT_EQ(AfterSeismicRows(4), kNonlinearRows);
    // The capacity cases: "X-Dep.Den.Kap.-", "X-Dep.Den.Kap.+", "Y-Dep.Den.Kap.-", "Y-Dep.Den.Kap.+".
    ASSERT_EQ(MainState.ShowCapacityCases, 0);
    ResultPictureMouseDown(*window, 0, gui::vbLeftButton, 0, 620, 10);
    EXPECT_EQ(MainState.ShowCapacityCases, 1);
    common::LoadCaseNames();
    std::vector<int> capacity;
    for (const auto& r : Rows())
        if (r.first >= 27 && r.first <= 30) capacity.push_back(r.first);
    EXPECT_EQ(capacity, (std::vector<int>{27, 28, 29, 30}));
}

}  // namespace
}  // namespace virmon::test
