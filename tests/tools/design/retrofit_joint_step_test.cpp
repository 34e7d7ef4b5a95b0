// The step of a design run that puts the surveyed bars of an existing
// building in place of the designed ones: taken only in a retrofit project
// with its survey on file, under the assessment mode or the risky-building
// rules.

#include <gtest/gtest.h>

#include <cstdint>

#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_project.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using R = model::VerticalRebarRecord;

class RetrofitJointStepTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        return s;
    }
    void TearDown() override {
        model::Model.OptionBit2 = 0;
        DesignSettings.AssessmentMode = 0;
        StartupFixture::TearDown();
    }
};

// The demo's survey holds 12 mm bars and ties at 20 cm in column 1; the
// designed bars differ from that pair.
TEST_F(RetrofitJointStepTest, TheSurveyedBarsNeedTheRetrofitFlagAndAnAssessment) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(model::RetrofitProject(model::Model), 1);
    ASSERT_GT(model::ExistingRebar.RecordCount, 0);
    ASSERT_EQ(model::OutsidePerformanceAnalysis(model::Model), 0);
    struct Case {
        std::int32_t retrofit, rules, assessment;
        bool surveyed;
    };
    for (const Case c : {Case{1, 0, 0, false}, Case{1, 0, 1, true}, Case{0, 1, 1, false}, Case{1, 1, 0, true},
                         Case{0, 0, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.retrofit << c.rules << c.assessment);
        DesignSettings.RetrofitProject = c.retrofit;
        model::Model.OptionBit2 = c.rules;
        DesignSettings.AssessmentMode = c.assessment;
        DesignRuns.RedesignMask = 4;
        DesignBuilding(0);
        R r;
        rt::Get(model::VerticalRebarFileNo, 1, r);
        if (c.surveyed) {
            EXPECT_EQ(r.Get(R::MainBarDiameter), 12);
            EXPECT_EQ(r.Get(R::TieSpacing), 20);
        } else {
            EXPECT_TRUE(r.Get(R::MainBarDiameter) != 12 || r.Get(R::TieSpacing) != 20);
        }
    }
    DesignSettings.RetrofitProject = 1;
}

}  // namespace
}  // namespace virmon::test
