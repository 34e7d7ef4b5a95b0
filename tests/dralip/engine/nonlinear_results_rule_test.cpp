// The selection dialog and a project marked for the outside performance
// analysis: without "_DD1.PERF" and "_DD3.PERF" beside the project the job
// counts as linear (the plastic hinge box unticked and disabled); with one
// of them, or without the mark, the nonlinear flag and the box stay.

#include <gtest/gtest.h>

#include <string>

#include "../print_fixture.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/selection_dialog.h"
#include "model/project/project_model.h"
#include "support/temp_folder.h"

namespace dralip::test {
namespace {

class NonlinearResultsRuleTest : public PrintFixture {
protected:
    void TearDown() override {
        if (SelectionDialog().Loaded()) SelectionDialog().Unload();
        PrintFixture::TearDown();
    }
};

TEST_F(NonlinearResultsRuleTest, TheMarkWithoutResultFilesClearsTheNonlinearFlag) {
    struct Case {
        std::int32_t nonlinear, outsideMark;
        const char* resultFile;  // written beside the project, or none
        bool staysNonlinear;
    };
    const Case cases[] = {
        {1, 1, nullptr, false},         // marked, no results: linear
        {1, 1, "_DD1.PERF", true},      // the first level's results
        {1, 1, "_DD3.PERF", true},      // the third level's results
        {1, 1, "_DD2.PERF", false},     // the second level alone does not count
        {1, 0, nullptr, true},          // not marked: the nonlinear run's own hinges
        {0, 1, nullptr, false},         // a linear project stays linear
    };
    const std::string base = ProjectBasePath();
    for (const Case& c : cases) {
        for (const char* f : {"_DD1.PERF", "_DD2.PERF", "_DD3.PERF"}) std::remove((base + f).c_str());
        if (c.resultFile) testing_support::WriteFile(base + c.resultFile, "x");
        model::Model.Nonlinear = c.nonlinear;
        model::Model.OptionFlag2B = c.outsideMark;
        ShowPrintSelection();
        PRNSEC& d = SelectionDialog();
        EXPECT_EQ(model::Model.Nonlinear != 0, c.staysNonlinear) << c.nonlinear << c.outsideMark << (c.resultFile ? c.resultFile : "");
        EXPECT_EQ(d.Check1[7].Enabled(), c.staysNonlinear);
        EXPECT_EQ(d.Check1[7].Value() == gui::vbChecked, c.staysNonlinear);
        if (!c.staysNonlinear && c.nonlinear != 0) {
            EXPECT_EQ(model::Model.OptionFlag2B, 0);
        }
        d.Unload();
    }
    for (const char* f : {"_DD1.PERF", "_DD2.PERF", "_DD3.PERF"}) std::remove((base + f).c_str());
}

// The headless job's defaults follow the same rule.
TEST_F(NonlinearResultsRuleTest, TheHeadlessDefaultsFollowTheRule) {
    model::Model.Nonlinear = 1;
    model::Model.OptionFlag2B = 1;
    SetDefaultChoices();
    EXPECT_EQ(Choices.Check1[7], 0);
    EXPECT_EQ(model::Model.Nonlinear, 0);
}

}  // namespace
}  // namespace dralip::test
