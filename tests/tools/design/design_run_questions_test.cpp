// The questions of the whole-building design run on the demo: the economy
// question on the column edge ratio, offered in the first four runs, and a
// run with no pass asked for.

#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

class DesignRunQuestions : public StartupFixture {};

TEST_F(DesignRunQuestions, TheEconomyQuestionInTheFirstFourRuns) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    auto& m = common::Materials;
    const std::int32_t c = m.BeamColumnConcreteClass;
    struct Case {
        const char* what;
        double fck, ratio;
        int runsBefore;
        bool asked;
    } cases[] = {
        // C30 and 0.0021 > 0.002: asked, in the first run and in the fourth.
        {"C30 above 0.002", 300, 0.0021, 0, true},
        {"the fourth run", 300, 0.0021, 3, true},
        {"the fifth run", 300, 0.0021, 4, false},
        {"at 0.002", 300, 0.002, 0, false},
        {"C25", 250, 0.0021, 0, false},
    };
    for (const Case& k : cases) {
        m.ConcreteClassStrength[c] = k.fck;
        model::Options.Value[12][2] = k.ratio;
        DesignRuns.BuildingRuns = k.runsBefore;
        DesignRuns.RedesignMask = 0;  // no pass: only the question and the counter
        const std::size_t before = responder.Asked().size();
        if (k.asked) responder.AnswerMsgBox(gui::vbNo);
        DesignBuilding(0);
        EXPECT_EQ(responder.Asked().size() - before, k.asked ? 1u : 0u) << k.what;
        EXPECT_EQ(DesignRuns.BuildingRuns, k.runsBefore + 1) << k.what;
        EXPECT_EQ(model::Options.Value[12][2], k.ratio) << k.what;
        if (k.asked && responder.Asked().size() > before) {
            const gui::DialogQuestion& q = responder.Asked().back();
            EXPECT_EQ(q.title, "WARNING:");
            EXPECT_EQ(q.prompt,
                      "Concrete strength C30, persantage edge of your column:0.0021\n"
                      "Reducing the edge persantage, reinforcement will provide the economy.\n"
                      "Can you confirm that the reduction?");
        }
    }
    // Yes: the ratio becomes 0.002.
    m.ConcreteClassStrength[c] = 300;
    model::Options.Value[12][2] = 0.0021;
    DesignRuns.BuildingRuns = 0;
    responder.AnswerMsgBox(gui::vbYes);
    DesignBuilding(0);
    EXPECT_DOUBLE_EQ(model::Options.Value[12][2], 0.002);
}

}  // namespace
}  // namespace virmon::test
