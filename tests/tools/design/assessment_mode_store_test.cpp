// The design run's assessment mode as an engineer stores it (settings store,
// section "NamedSettings", "DesignAssessmentMode"), read by the start-up:
// with 1 a retrofit project outside the risky-building rules takes its
// surveyed bars in place of the designed ones; with 0, or no key, it keeps
// the designed bars. And the joint capacity ratios of the run, which a
// building of 2 columns or fewer never writes.

#include <gtest/gtest.h>

#include <cstdint>

#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "tools/demo/demo_project.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using R = model::VerticalRebarRecord;

class AssessmentModeStore : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        return s;
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        model::Model.OptionBit2 = 0;
        DesignSettings = DesignRunSettings{};
        StartupFixture::TearDown();
    }
    // Column 1 carries the survey's 12 mm bars with ties at 20 cm.
    static bool SurveyedBarsInColumn1() {
        R r;
        rt::Get(model::VerticalRebarFileNo, 1, r);
        return r.Get(R::MainBarDiameter) == 12 && r.Get(R::TieSpacing) == 20;
    }
};

TEST_F(AssessmentModeStore, AStoredModeOfOneTakesTheSurveyedBars) {
    gui::DialogResponder responder;
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "DesignAssessmentMode", "1");
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(DesignSettings.AssessmentMode, 1);
    ASSERT_EQ(DesignSettings.RetrofitProject, 1);
    ASSERT_GT(model::ExistingRebar.RecordCount, 0);
    model::Model.OptionBit2 = 0;
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    EXPECT_TRUE(SurveyedBarsInColumn1());
}

TEST_F(AssessmentModeStore, WithoutAStoredModeTheDesignedBarsStay) {
    gui::DialogResponder responder;
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "DesignAssessmentMode", "0");
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(DesignSettings.AssessmentMode, 0);
    model::Model.OptionBit2 = 0;
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    EXPECT_FALSE(SurveyedBarsInColumn1());
}

// X 1.4, Y 1.55 pack to 155 x 10000 + 140 = 1550140; 3 columns write it,
// 2 columns (and 1) leave the record's 77 in place.
TEST_F(AssessmentModeStore, TwoColumnsOrFewerKeepTheJointRatioRecord) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t columns = model::Model.ColumnTotal;
    ASSERT_GT(columns, 3);
    struct Case {
        std::int32_t columns, stored;
    };
    for (const Case c : {Case{2, 77}, Case{1, 77}, Case{3, 1550140}}) {
        SCOPED_TRACE(c.columns);
        R rec;
        rt::Get(model::VerticalRebarFileNo, 2, rec);
        rec.Set(R::BuildingValue, std::int32_t{77});
        rt::Put(model::VerticalRebarFileNo, 2, rec);
        model::Model.ColumnTotal = c.columns;
        DesignRuns.JointCapacityRatioX = 1.4;
        DesignRuns.JointCapacityRatioY = 1.55;
        StoreJointCapacityRatios();
        model::Model.ColumnTotal = columns;
        rt::Get(model::VerticalRebarFileNo, 2, rec);
        EXPECT_EQ(rec.Get(R::BuildingValue), c.stored);
    }
}

}  // namespace
}  // namespace virmon::test
