// The storey plan's last steps and when they run: the numbered edge lines of
// the edge-wall mode, and the mass and rigidity centres.

#include <cstdlib>
#include <memory>
#include <string>

#include "common/helpers/member_labels.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "plan_fixture.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_view.h"
#include "support/environment.h"

namespace virmon {
namespace {

using namespace plantest;

class StoreyPlanGates : public PlanTest {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        PlanTest::SetUp();
        MainEvents = MainEventState{};
        w = std::make_unique<ZovMain>();
        SheetHost.PlanPicture = &plan;
        SetXAxis(1, 0);
        SetXAxis(2, 5);
        SetYAxis(1, 0);
        SetYAxis(2, 4);
        SetView(40, 1, 1);
        plan.AttachRecorder(&rec);
    }
    void TearDown() override {
        w.reset();
        PlanTest::TearDown();
        testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    }
    std::size_t Count(const std::string& text) {
        std::size_t n = 0;
        for (const std::string& t : rec.Texts())
            if (t == text) ++n;
        return n;
    }
    void Draw(std::int32_t storey) {
        rec.Clear();
        Model.CurrentStorey = storey;
        DrawStoreyPlan(Model.CurrentStorey);
    }
    testing_support::TempFolder dir;
    std::unique_ptr<ZovMain> w;
};

// Two edge lines of storey 2 chained end to end: their ends are numbered
// " 1" and " 2", each label drawn twice (black, then its tint). They are drawn
// only in edge-wall mode 1, on the storey the edge walls were evaluated for,
// and when there is a line at all.
TEST_F(StoreyPlanGates, EdgeLinesOnlyInModeOneOnTheirOwnStorey) {
    PlanView.HighlightLineCount = 2;
    PlanView.HighlightLines[1] = {0, 0, 0, 1, 0, 1};
    PlanView.HighlightLines[2] = {0, 1, 0, 2, 0, 1};
    common::MemberLabelState& e = common::MemberLabels;
    struct Case {
        const char* what;
        int mode, edgeStorey, lines, storey;
        bool drawn;
    };
    const Case cases[] = {
        {"mode 1, its storey", 1, 2, 2, 2, true},
        {"mode 2", 2, 2, 2, 2, false},
        {"another storey", 1, 3, 2, 2, false},
        {"no lines", 1, 2, 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e.EdgeWallMode = c.mode;
        e.EdgeWallStorey = c.edgeStorey;
        PlanView.HighlightLineCount = c.lines;
        Draw(c.storey);
        EXPECT_EQ(Count(" 1"), c.drawn ? 2u : 0u);
    }
}

// The mass ("G") and rigidity ("R") centres of storey 1's diaphragm are
// marked when the finite-element results flag is 0 and the storey master
// joints box is ticked, and not for a storey past the last (drawn as storey 1).
TEST_F(StoreyPlanGates, CentresOnlyWithoutFiniteElementResultsAndWithTheBoxTicked) {
    model::SeismicResultsState& r = model::SeismicResults;
    r.DiaphragmCount = 1;
    r.DiaphragmStorey[1] = 1;
    r.MassCentreX[1] = 2, r.MassCentreY[1] = 2;
    r.CentreX[1] = 3, r.CentreY[1] = 1.5;
    struct Case {
        const char* what;
        int flag, ticked, storey;
        bool drawn;
    };
    const Case cases[] = {
        {"ticked, flag 0", 0, 1, 1, true},
        {"flag 1", 1, 1, 1, false},
        {"not ticked", 0, 0, 1, false},
        {"storey past the last", 0, 1, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model::ResultFiles.FeaResultsFlag = c.flag;
        w->RIJITchk.SetValue(c.ticked);
        Draw(c.storey);
        EXPECT_EQ(Model.CurrentStorey, 1);
        EXPECT_EQ(Count("G"), c.drawn ? 1u : 0u);
        EXPECT_EQ(Count("R"), c.drawn ? 1u : 0u);
    }
}

}  // namespace
}  // namespace virmon
