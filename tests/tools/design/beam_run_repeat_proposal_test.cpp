// The beam run's second increment question proposes the percent entered at
// the first one plus 5. The demo's beams pass their deflection check at a
// limit of span / 23000 and fail it at span / 24000; with the latter the
// first box asks about them, proposing 10. While it is open the first half
// of the beams is made twice as deep (deflection about an eighth), so
// those pass in the increment check and the run designs them again; the
// other half still fails and the box asks once more: answered 20 at the
// first box, it proposes 20 + 5 = 25 (not the first proposal plus 5, 15,
// nor the 20 entered).

#include <QTimer>

#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/design_services.h"
#include "virmon/pickers/name_box.h"

namespace virmon::test {
namespace {

class BeamRunRepeatProposalTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.optionValues = "10.2=24000";
        return s;
    }
};

TEST_F(BeamRunRepeatProposalTest, TheSecondBoxProposesTheEnteredPercentPlusFive) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignSettings.DeflectionPromptBlock = 0;
    DesignSettings.RetrofitProject = 0;
    std::vector<std::string> proposed;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (NameBox* box = OpenNameBox()) {
            proposed.push_back(box->Text1.Text());
            if (proposed.size() == 1)
                for (std::int32_t j = 1; j <= model::Model.BeamCount / 2; ++j)
                    model::Model.BeamTable[j].Depth = static_cast<std::int16_t>(2 * model::Model.BeamTable[j].Depth);
            box->Text1.SetText(proposed.size() == 1 ? "20" : "0");
            box->Ok();
        }
    });
    poll.start();
    DeflectionCheck.Count = 0;
    DesignRuns.RedesignMask = 2;
    DesignBuilding(0);
    poll.stop();
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    EXPECT_EQ(BeamDesign.RepeatCycle, 1);
    ASSERT_EQ(proposed.size(), 2u);
    EXPECT_EQ(proposed[0], "10");
    EXPECT_EQ(proposed[1], "25");
}

}  // namespace
}  // namespace virmon::test
