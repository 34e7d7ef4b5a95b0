// The beam run's increment question clears the percent of an earlier
// cycle before it is asked: answered with 0, the deflection sheet's
// increment mode finds no percent left from an earlier run.

#include <QTimer>

#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/design_services.h"
#include "virmon/pickers/name_box.h"

namespace virmon::test {
namespace {

class BeamRunIncrementResetTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.optionValues = "10.2=10000000";  // span / 1e7: every concrete beam fails
        return s;
    }
};

TEST_F(BeamRunIncrementResetTest, AZeroAnswerLeavesNoPercentOfAnEarlierCycle) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignSettings.DeflectionPromptBlock = 0;
    DesignSettings.RetrofitProject = 0;
    int asked = 0;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (NameBox* box = OpenNameBox()) {
            ++asked;
            box->Text1.SetText("0");
            box->Ok();
        }
    });
    poll.start();
    // An earlier run's increment of 15 %.
    DeflectionCheck.RebarIncreasePercent = 15;
    DeflectionCheck.Count = 0;
    DesignRuns.RedesignMask = 2;
    DesignBuilding(0);
    poll.stop();
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    ASSERT_EQ(asked, 1);
    EXPECT_EQ(DeflectionCheck.RebarIncreasePercent, 0);
}

}  // namespace
}  // namespace virmon::test
