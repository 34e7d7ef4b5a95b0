// The continuous footing span that the foundation design gives bent bars:
// the second span of the demo's footing (zovdemo --foundation-checks), with
// no wall on it, 5 m long, 100 cm wide and 40 cm deep, whose span moment
// needs 9.97 cm² (more than two straight bars give). Read through the
// viewer's start-up, designed by the design run, drawn on the continuous
// foundation sheet against reviewed texts, and again with each bent-bar
// option of the project's options file (line 17) away from the card's.

#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filetable.h"
#include "support/golden_file.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_services.h"
#include "virmon/design/foundation_design.h"
#include "virmon/foundation/continuous_foundation_sheet.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {
namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;

struct Bars {
    int straight, straightDiameter, bent, bentDiameter;
};

class BentBarFootingTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationChecks = true;
        s.optionValues = options;
        return s;
    }
    // The footing span without a wall on it.
    static std::int32_t Span() {
        for (std::int32_t n = 1; n <= ResultFiles.FoundationRecordCount; ++n) {
            FR r;
            rt::Get(FoundationFileNo, n, r);
            if (r.Get(FR::FoundationKind) == model::ContinuousFootingKind && r.Get(FR::WallPanel) == 0) return n;
        }
        return 0;
    }
    static TD Designed(std::int32_t span) {
        FoundationDesign = FoundationDesignState{};
        LoadSlabFoundationValues();
        DesignRuns.RedesignMask = 8;
        DesignBuilding(0);
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        TD d;
        rt::Get(FoundationDesignFileNo, span, d);
        return d;
    }
    static Bars BarsOf(const TD& d) {
        return {d.Get(TD::StraightCount), d.Get(TD::StraightDiameter), d.Get(TD::BentCount),
                d.Get(TD::BentCount) > 0 ? d.Get(TD::BentDiameter) : 0};
    }
    std::string Draw(std::int32_t record) {
        gui::DrawRecorder rec;
        window->EKR[0].Surface().AttachRecorder(&rec);
        DrawContinuousFoundationSheet(record);
        window->EKR[0].Surface().AttachRecorder(nullptr);
        std::string text;
        for (const std::string& t : rec.Texts()) text += t + "\r\n";
        return text;
    }
    std::string options;
    gui::DialogResponder responder;
};

// 12 mm straight bars first, the bent bars raised to the least bent bar of
// the card (option 21.5 = 14 mm): 9.97 / 1.131 rounds to q = 9; the support
// moments are more than 1.5 times the span moment, so f = 0.75 and at most
// Int(95 · 0.75 / 7.9) = 9 bars fit; with A2 = 196 / 127.3 = 1.540 the
// counts give 7 bars (4 + 3, option 17.11 = 1) 4.524 + 4.619 = 9.14 and
// 8 bars (4 + 4) 4.524 + 6.159 = 10.68 cm² ≥ 9.97; the 100 cm web needs
// Int(100 / 20) + 1 = 6 straight bars (option 14.7) and the 12 mm bar has
// no smaller row, so 6 straight 12 mm bars and 4 bent 14 mm bars.
TEST_F(BentBarFootingTest, TheDesignLaysBentBarsAndTheSheetShowsThem) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t span = Span();
    ASSERT_GT(span, 0);
    const TD d = Designed(span);
    EXPECT_NEAR(d.Get(TD::TensionArea(5)), 9.97, 0.01);
    const Bars b = BarsOf(d);
    EXPECT_EQ(b.straight, 6);
    EXPECT_EQ(b.straightDiameter, 12);
    EXPECT_EQ(b.bent, 4);
    EXPECT_EQ(b.bentDiameter, 14);
    for (const int english : {0, 1}) {
        common::Language.EnglishFlag = english;
        const std::string text = Draw(span);
        EXPECT_NE(text.find(english ? "(bent.)" : " (pilye)"), std::string::npos) << text;
        testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/foundation/bent_bar_sheet_" +
                                              (english ? "en" : "tr") + ".txt",
                                          text);
    }
}

// The bent-bar options of line 17: 17.3 the span ratio (L / 1 leaves no
// room), 17.4 the least set-back of a bend (2 m each side leaves less than
// 1 m), 17.5 the depth ratio of the set-back (40 / 0.1 = 4 m), each making
// the bars straight (9 of 12 mm: 10.18 cm²); 17.11 = 0 gives an odd count
// one bent bar more (with 12 mm bent bars, 21.5 = 12: 4 straight + 5 bent,
// then the web's 6 straight). Option 21.5, the least bent bar: at 12 mm the
// bent bars are 12 mm (9 bars, 5 + 4 = 10.18 cm², then the web's 6
// straight).
struct OptionCase {
    const char* name;
    const char* options;
    Bars bars;
};

class BentBarOptionsTest : public BentBarFootingTest, public ::testing::WithParamInterface<OptionCase> {
protected:
    void SetUp() override {
        options = GetParam().options;
        BentBarFootingTest::SetUp();
    }
};

TEST_P(BentBarOptionsTest, TheOptionReachesTheFootingsBars) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t span = Span();
    ASSERT_GT(span, 0);
    const Bars b = BarsOf(Designed(span)), e = GetParam().bars;
    EXPECT_EQ(b.straight, e.straight);
    EXPECT_EQ(b.straightDiameter, e.straightDiameter);
    EXPECT_EQ(b.bent, e.bent);
    EXPECT_EQ(b.bentDiameter, e.bentDiameter);
}

INSTANTIATE_TEST_SUITE_P(LineSeventeen, BentBarOptionsTest,
                         ::testing::Values(OptionCase{"BentSpanRatio", "17.3=1", {9, 12, 0, 0}},
                                           OptionCase{"MinBendSetBack", "17.4=200", {9, 12, 0, 0}},
                                           OptionCase{"BendDepthRatio", "17.5=0.1", {9, 12, 0, 0}},
                                           OptionCase{"OddCountBent", "17.11=0 21.5=12", {6, 12, 5, 12}},
                                           OptionCase{"LeastBentBar", "21.5=12", {6, 12, 4, 12}},
                                           OptionCase{"NoBentBars", "17.9=3", {9, 12, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace virmon::test
