// The foundation reinforcement screens offer straight bars from the least
// the design takes: the first bar of the foundation group not below option
// 15.4. With 15.4 = 15 mm, which the group does not hold, that is its 16;
// the screens' bar grid starts at the row holding exactly that diameter.

#include <gtest/gtest.h>

#include "model/libraries/libraries.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/foundation_design.h"
#include "virmon/rebar_edit/foundation_edit_common.h"

namespace virmon::test {
namespace {

class FoundationEditLeastStraight : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.optionValues = "15.4=15 21.5=19";
        return s;
    }
    gui::DialogResponder responder;
};

TEST_F(FoundationEditLeastStraight, TheScreensLeastStraightBarIsTheDesignsTableBar) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    bool has14 = false, has15 = false, has16 = false;
    for (int r = 1; r <= FoundationBarCount(); ++r) {
        has14 = has14 || FoundationBar(r) == 14;
        has15 = has15 || FoundationBar(r) == 15;
        has16 = has16 || FoundationBar(r) == 16;
    }
    ASSERT_TRUE(has14 && has16 && !has15);
    EXPECT_DOUBLE_EQ(FoundationDesign.Options.MinStraightDiameter, 16);
    EXPECT_DOUBLE_EQ(FoundationEditRules.MinStraightDiameter, 16);
    // The bent bar: the first of at least 21.5 = 19, the group's 20.
    EXPECT_DOUBLE_EQ(FoundationEditRules.MinBentDiameter, 20);
}

}  // namespace
}  // namespace virmon::test
