// The viewer's start-up takes the retrofit flag of its design runs from the
// project's option bits.

#include <gtest/gtest.h>

#include <string>

#include "platform/gui/dialogs.h"
#include "startup_fixture.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"

using namespace model;

namespace virmon::test {
namespace {

struct Bits {
    float optionBits;
    int retrofit;
};

class RetrofitStartupTest : public StartupFixture, public ::testing::WithParamInterface<Bits> {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        const std::string project = data + "/DEMO.ZO4";
        ResetProjectModel();
        ReadProjectTextFile(project);
        Model.OptionBits = GetParam().optionBits;
        WriteProjectText(project);
        ResetProjectModel();
    }
};

TEST_P(RetrofitStartupTest, TheDesignRunsKnowARetrofitProject) {
    const Bits& b = GetParam();
    // A value left from an earlier project does not stay.
    DesignSettings.RetrofitProject = 1 - b.retrofit;
    MemberBars.Options.RetrofitProject = 1 - b.retrofit;
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_EQ(DesignSettings.RetrofitProject, b.retrofit);
    EXPECT_EQ(MemberBars.Options.RetrofitProject, b.retrofit);
}

INSTANTIATE_TEST_SUITE_P(OptionBits, RetrofitStartupTest,
                         ::testing::Values(Bits{0, 0}, Bits{1, 1},  // a new building; an existing one strengthened
                                           Bits{2, 0},              // the risky-building bit alone
                                           Bits{3, 1}));            // a risky-building assessment

}  // namespace
}  // namespace virmon::test
