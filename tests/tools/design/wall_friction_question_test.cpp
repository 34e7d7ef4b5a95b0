// The wall construction-joint friction question at the end of the design
// run, on the demo's wall-like column read by the real readers: its two
// texts, OK raising a low friction factor to 1.4, OK at 1.4 marking the
// design flags for more wall bars, Cancel changing nothing, and no question
// in the re-run or in a retrofit project.

#include <gtest/gtest.h>

#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

constexpr const char* Title = "Perde insaat derzi kontrolu";
constexpr const char* Counted = " adet perdede sutunme kesmesi yetersiz cikmistir\r";
constexpr const char* AskFriction = " Beton surtunme katsayisini 1.4 alinmasi icin onaylayin.";
constexpr const char* AskBars = " Perde boyuna donatilari artirilmasi icin onaylayin.";

class WallFrictionQuestion : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnVariety = true;
        return s;
    }
    std::int32_t WallColumn() const {
        VM r;
        for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
            rt::Get(model::ColumnFileNo, i, r);
            if (r.Get(VM::WallDirection) != 0 && r.Get(VM::PanelLink) < 1) return i;
        }
        return 0;
    }
    // Earthquake shears far beyond what the wall's joint carries.
    static void Overload(std::int32_t member) {
        VM r;
        rt::Get(model::ColumnFileNo, member, r);
        r.Set(VM::ShearX, 1, 1.0f);
        r.Set(VM::ShearY, 1, 1.0f);
        for (int k = 9; k <= 10; ++k) r.Set(VM::ShearX, k, k == 9 ? 400.0f : -400.0f);
        for (int k = 11; k <= 12; ++k) r.Set(VM::ShearY, k, k == 11 ? 20.0f : -20.0f);
        rt::Put(model::ColumnFileNo, member, r);
    }
    static std::int32_t FlagsOnFile() {
        VR r;
        rt::Get(model::VerticalRebarFileNo, 1, r);
        return r.Get(VR::BuildingValue);
    }
    // The run's column pass and its shear checks.
    void Prepare() {
        ASSERT_EQ(Start("0"), StartOutcome::Started);
        ASSERT_EQ(Model.HighDuctility, 1.0f);
        ASSERT_GT(DesignSettings.GroundAccelerationCoefficient, 0.01);
        const std::int32_t w = WallColumn();
        ASSERT_GT(w, 0);
        Overload(w);
        DesignSettings.ShearCheckOption = 1;
        DesignSettings.RetrofitProject = 0;
        DesignRuns.RedesignMask = 4;
        DesignRuns.BuildingRuns = 4;  // past the economy question
    }
    gui::DialogResponder responder;
};

// "<count> adet ...\r<request>" with a count of at least one.
void ExpectQuestion(const gui::DialogQuestion& q, const std::string& request, const char* what) {
    EXPECT_EQ(q.title, Title) << what;
    EXPECT_EQ(q.buttons & 7, gui::vbOKCancel) << what;
    const std::size_t at = q.prompt.find(Counted);
    ASSERT_NE(at, std::string::npos) << what << ": " << q.prompt;
    const std::string count = q.prompt.substr(0, at);
    ASSERT_FALSE(count.empty()) << what;
    EXPECT_EQ(count.find_first_not_of("0123456789"), std::string::npos) << what << ": " << count;
    EXPECT_GE(std::stoi(count), 1) << what;
    EXPECT_EQ(q.prompt.substr(at + std::string(Counted).size()), request) << what;
}

TEST_F(WallFrictionQuestion, OkRaisesALowFactorThenMarksTheFlagsAndCancelStops) {
    Prepare();
    // Factor 1.0 (below 1.4): the friction text; OK sets 1.4 and re-checks.
    // The wall still fails at 1.4, so the second question asks for bars; Cancel ends it.
    DesignSettings.ConcreteFrictionFactor = 1.0;
    const std::int32_t flags0 = FlagsOnFile();
    responder.AnswerMsgBox(gui::vbOK).AnswerMsgBox(gui::vbCancel);
    DesignBuilding(0);
    ASSERT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    ASSERT_EQ(responder.Asked().size(), 2u);
    EXPECT_EQ(responder.Pending(), 0);
    ExpectQuestion(responder.Asked()[0], AskFriction, "factor 1.0");
    ExpectQuestion(responder.Asked()[1], AskBars, "factor 1.4 after OK");
    EXPECT_DOUBLE_EQ(DesignSettings.ConcreteFrictionFactor, 1.4);
    // Cancel wrote nothing: the flags word of record 1 is as it was.
    EXPECT_EQ(FlagsOnFile(), flags0);
    EXPECT_EQ(flags0 & 8, 0);

    // Factor 1.4 exactly: the bar text at once; OK sets value 8 of the flags
    // (on file and in the run's copy), the bits already there kept.
    DesignRuns.RedesignMask = 4;
    const std::size_t before = responder.Asked().size();
    responder.AnswerMsgBox(gui::vbOK).AnswerMsgBox(gui::vbCancel);
    DesignBuilding(0);
    ASSERT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    ASSERT_GE(responder.Asked().size(), before + 1);
    ExpectQuestion(responder.Asked()[before], AskBars, "factor 1.4");
    EXPECT_EQ(FlagsOnFile(), flags0 | 8);
    EXPECT_EQ(DesignSettings.DesignStateFlags & 8, 8);
    EXPECT_DOUBLE_EQ(DesignSettings.ConcreteFrictionFactor, 1.4);
}

TEST_F(WallFrictionQuestion, NeverAskedInTheReRunOrInARetrofitProject) {
    Prepare();
    DesignSettings.ConcreteFrictionFactor = 1.0;
    const std::int32_t flags0 = FlagsOnFile();
    // The re-run after the strong-column check (run 1).
    DesignRuns.RedesignMask = 4;
    DesignBuilding(1);
    ASSERT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    // A retrofit project.
    DesignSettings.RetrofitProject = 1;
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    ASSERT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    for (const gui::DialogQuestion& q : responder.Asked()) EXPECT_NE(q.title, Title);
    EXPECT_DOUBLE_EQ(DesignSettings.ConcreteFrictionFactor, 1.0);
    EXPECT_EQ(FlagsOnFile(), flags0);
}

}  // namespace
}  // namespace virmon::test
