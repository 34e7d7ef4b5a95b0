// The rebar increment question of the beam run after its deflection check,
// on a demo project whose deflection limit no concrete beam meets: asked once
// (and left with 0) in an ordinary project, never when the project's prompt
// block or the retrofit mark holds it back.

#include <QTimer>

#include <string>

#include "model/settings/named_settings.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/design_services.h"
#include "virmon/pickers/name_box.h"

namespace virmon::test {
namespace {

class BeamRunPromptTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.optionValues = "10.2=10000000";  // span / 1e7: every concrete beam fails
        return s;
    }
};

TEST_F(BeamRunPromptTest, TheIncrementQuestionIsAskedOnlyWhenNothingHoldsItBack) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // The start-up takes the block from the table of named settings.
    EXPECT_EQ(DesignSettings.DeflectionPromptBlock, model::NamedSettingWhole("DesignDeflectionPromptBlock"));
    EXPECT_EQ(DesignSettings.DeflectionPromptBlock, 0);
    struct Case {
        const char* name;
        std::int32_t block, retrofit;
        int asked;
    };
    const Case cases[] = {{"ordinary", 0, 0, 1}, {"blocked", 1, 0, 0}, {"blocked by more", 2, 0, 0}, {"retrofit", 0, 1, 0}};
    for (const Case& c : cases) {
        DesignSettings.DeflectionPromptBlock = c.block;
        DesignSettings.RetrofitProject = c.retrofit;
        int asked = 0;
        std::string caption, passCaption, panel6;
        bool labelsShown = false;
        // Answers the question with 0 when it comes: no repeat cycle.
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (NameBox* box = OpenNameBox()) {
                ++asked;
                caption = box->ZovForm1.Caption();
                // The run's progress display stands meanwhile.
                passCaption = window->SCRLabel1.Caption();
                panel6 = window->StatusBar1.Panels(6).Text();
                labelsShown = window->Label1.Visible() && window->SCRLabel1.Visible();
                box->Text1.SetText("0");
                box->Ok();
            }
        });
        poll.start();
        DeflectionCheck.Count = 0;
        DesignRuns.RedesignMask = 2;
        DesignBuilding(0);
        poll.stop();
        EXPECT_TRUE(DesignRuns.LastError.empty()) << c.name << ": " << DesignRuns.LastError;
        EXPECT_EQ(asked, c.asked) << c.name;
        if (c.asked > 0) {
            EXPECT_EQ(caption.rfind("SEHIM KONTROLU-", 0), 0u) << caption;
            EXPECT_EQ(passCaption, "KIRISLERIN SEHIM KONTROLU");
            EXPECT_EQ(panel6, "YAPI DONATI DUZENLEME");
            EXPECT_TRUE(labelsShown);
            EXPECT_EQ(window->SCRLabel1.Left(), 40);
            EXPECT_EQ(window->SCRLabel1.Top(), 50);
            EXPECT_EQ(window->Label1.Top(), 30);
        }
        // Taken down at the end.
        EXPECT_FALSE(window->Label1.Visible());
        EXPECT_FALSE(window->SCRLabel1.Visible());
        EXPECT_EQ(window->StatusBar1.Panels(6).Text(), "");
    }
    CloseNameBox();
}

}  // namespace
}  // namespace virmon::test
