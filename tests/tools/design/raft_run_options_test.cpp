// The raft design on the demo's mat foundation (zovdemo --mat-foundation)
// with the largest support bar spacing of the project's options (30.5).

#include <string>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/foundation_design.h"

namespace virmon::test {
namespace {

using RD = model::RaftDesignRecord;

struct SpacingCase {
    const char* options;
    double largest;
    int spacing;
};

class RaftSupportSpacing : public StartupFixture, public ::testing::WithParamInterface<SpacingCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.matFoundation = true;
        s.optionValues = GetParam().options;
        return s;
    }
    gui::DialogResponder responder;
};

// The first raft's Y support bars: 16 mm at 17 cm under the card's 30 cm;
// a largest spacing of 15 cm cuts them to 15 cm, still above twice the
// least bar spacing, so the diameter stays.
TEST_P(RaftSupportSpacing, TheSupportBarsKeepTheLargestSpacing) {
    const SpacingCase& c = GetParam();
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    EXPECT_DOUBLE_EQ(FoundationDesign.Options.MaxSupportBarSpacing, c.largest);
    DesignRafts(0);
    RD r;
    rt::Get(model::RaftDesignFileNo, 1, r);
    EXPECT_EQ(r.Get(RD::YLeftAddDia), 16);
    EXPECT_EQ(r.Get(RD::YLeftAddSpacing), c.spacing);
    EXPECT_EQ(r.Get(RD::YRightAddSpacing), c.spacing);
}

INSTANTIATE_TEST_SUITE_P(Demo, RaftSupportSpacing,
                         ::testing::Values(SpacingCase{"", 30, 17}, SpacingCase{"30.5=15", 15, 15}));

}  // namespace
}  // namespace virmon::test
