// The mat sheet on the demo's mats, read through the viewer's start-up: the
// drawn texts against golden texts reviewed by hand (half the load in x and
// every bar group; the whole load in x, a stress over the strength, only
// additional bars in x and none in y; a thick mat with a straight and a bent
// line), the section check at the strength itself, the strength row under
// ACI 318, and the bar line rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filetable.h"
#include "support/golden_file.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/foundation/foundation_result_entry.h"
#include "virmon/foundation/mat_sheet_drawing.h"
#include "virmon/mainwindow/main_window_state.h"
#include "platform/gui/application.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/rebar_options/edit_window.h"

namespace virmon::test {
namespace {

using RD = model::RaftDesignRecord;

class MatSheetTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationChapters = true;
        s.matSheets = true;
        return s;
    }
    std::vector<std::string> DrawTexts(std::int32_t record) {
        gui::DrawRecorder rec;
        window->EKR[0].Surface().AttachRecorder(&rec);
        DrawMatFoundationSheet(record);
        window->EKR[0].Surface().AttachRecorder(nullptr);
        if (const char* d = std::getenv("ZOV_TEST_PICTURES"))
            window->EKR[0].Surface().SavePicture(std::string(d) + "/mat_" + std::to_string(record) + ".png");
        return rec.Texts();
    }
    std::string Draw(std::int32_t record) {
        std::string text;
        for (const std::string& t : DrawTexts(record)) text += t + "\r\n";
        return text;
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    }
    static long Count(const std::vector<std::string>& texts, const std::string& t) {
        return std::count(texts.begin(), texts.end(), t);
    }
};

TEST_F(MatSheetTest, SheetsOfTheDemoMats) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GE(rt::LOF(model::RaftDesignFileNo) / static_cast<long long>(RD::Size), 3);
    for (const int english : {0, 1}) {
        common::Language.EnglishFlag = english;
        std::string text;
        for (std::int32_t n = 1; n <= 3; ++n) text += (n > 1 ? "----\r\n" : "") + Draw(n);
        testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/foundation/mat_sheets_" +
                                              (english ? "en" : "tr") + ".txt",
                                          text);
    }
}

// The result entry draws the mat's sheet for member kind 10.
TEST_F(MatSheetTest, TheResultEntryDrawsTheSheetOfAMat) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    gui::DrawRecorder rec;
    window->EKR[0].Surface().AttachRecorder(&rec);
    MainState.CurrentMemberKind = 10;
    std::int32_t record = 2;
    ShowFoundationResultPanel(record);
    window->EKR[0].Surface().AttachRecorder(nullptr);
    EXPECT_EQ(record, 2);
    EXPECT_TRUE(Has(rec.Texts(), "R2  MAT FOUNDATION DESIGN RESULTS"));
    EXPECT_TRUE(Has(rec.Texts(), "D   = 40 cm"));
}

// A mat's tool window: its top 328 pixels above the screen's bottom whatever
// the plan's height (1080 - 328 = 752 on a 1920 x 1080 screen, 328 high and
// the screen's width), the punching window unloaded, the mat editor in it.
TEST_F(MatSheetTest, TheResultEntryDocksTheMatEditorAlongTheBottom) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    MainState.ScreenWidthPx = 1920, MainState.ScreenHeightPx = 1080, MainState.PlanHeight = 900;
    MainState.CurrentMemberKind = 10;
    MainState.Tool2Shown = 0;
    ToolWindows.Tool6 = 1;
    std::int32_t record = 2;
    ShowFoundationResultPanel(record);
    EXPECT_EQ(MainState.CurrentMemberKind, 10);
    EXPECT_EQ(MainState.Tool2Shown, 1.0);
    const double ty = gui::TwipsPerPixelY(), tx = gui::TwipsPerPixelX();
    const RebarEditWindow& w = EditWindow();
    EXPECT_NEAR(w.Top(), 752 * ty, 1e-6);
    EXPECT_NEAR(w.Height(), 328 * ty, 1e-6);
    EXPECT_NEAR(w.Width(), 1920 * tx, 1e-6);
    EXPECT_NEAR(w.Left(), 0, 1e-6);
    EXPECT_EQ(ToolWindows.Tool6, 0);
    EXPECT_NE(w.Caption().find(" MODIFY SLAB REBAR"), std::string::npos) << w.Caption();
    common::Language.EnglishFlag = 0;
}

// The section check: a stress at the strength fails, one just below passes;
// under ACI 318 the row shows the strength six times while the check still
// takes the stored stresses.
TEST_F(MatSheetTest, TheSectionCheckAndTheStrengthRow) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    const std::string warning = "!!!!   INCREASE SIZE    !!!!";
    // The strength of the mat's concrete, as the sheet takes it.
    DrawTexts(1);
    const double fck = common::ConcreteStrength(common::Materials.CurrentFoundationConcreteClass);
    ASSERT_GT(fck, 50);
    RD stored;
    rt::Get(model::RaftDesignFileNo, 1, stored);
    ASSERT_FALSE(MatSectionInadequate(stored, fck));
    struct Case {
        const char* name;
        model::R32 field;
        float stress;
        bool inadequate;
    };
    const Case cases[] = {
        {"all below", RD::StressTop, static_cast<float>(fck - 0.5), false},
        {"the top edge at the strength", RD::StressTop, static_cast<float>(fck), true},
        {"the y span at the strength", RD::StressSpanY, static_cast<float>(fck), true},
        {"the right edge over it", RD::StressRight, static_cast<float>(fck + 10), true},
    };
    for (const int code : {0, 3}) {
        for (const Case& c : cases) {
            RD d = stored;
            d.Set(c.field, c.stress);
            rt::Put(model::RaftDesignFileNo, 1, d);
            const std::int32_t saved = common::Materials.DesignCodeIndex;
            common::Materials.DesignCodeIndex = code;
            const std::vector<std::string> texts = DrawTexts(1);
            common::Materials.DesignCodeIndex = saved;
            EXPECT_EQ(Has(texts, warning), c.inadequate) << c.name << " code " << code;
            const std::string strength = common::FormatNum(fck * model::Options.StressUnitFactor, "###0.000");
            const std::string shown = common::FormatNum(c.stress * model::Options.StressUnitFactor, "###0.000");
            if (code == 3) {
                EXPECT_EQ(Count(texts, strength), 6) << c.name;
                if (shown != strength) {
                    EXPECT_FALSE(Has(texts, shown)) << c.name;
                }
            } else {
                EXPECT_TRUE(Has(texts, shown)) << c.name;
            }
        }
    }
    rt::Put(model::RaftDesignFileNo, 1, stored);
}

TEST(MatBarLines, TheGroupsOfADirection) {
    common::Language.EnglishFlag = 1;
    struct Case {
        const char* name;
        std::vector<std::pair<model::I16, std::int16_t>> fields;
        int direction;
        const char* line;
    };
    const Case cases[] = {
        {"every group", {{RD::XStraightDia, 14}, {RD::XStraightSpacing, 20}, {RD::XBentDia, 16}, {RD::XBentSpacing, 20},
                          {RD::XLeftAddDia, 12}, {RD::XLeftAddSpacing, 15}, {RD::XRightAddDia, 10}, {RD::XRightAddSpacing, 30}},
         1, "ø14/20(str)+ø16/20(bent)+ø12/15(lft add) +ø10/30(rgt.add.)"},
        // Only additional bars: no leading "+".
        {"only additional bars", {{RD::YLeftAddDia, 12}, {RD::YLeftAddSpacing, 15}, {RD::YRightAddDia, 14}, {RD::YRightAddSpacing, 25}},
         2, "ø12/15(lft add) +ø14/25(rgt.add.)"},
        // A spacing without a diameter is no group; the other direction's bars are not this one's.
        {"no bars", {{RD::YStraightSpacing, 20}, {RD::XStraightDia, 14}, {RD::XStraightSpacing, 20}}, 2, ""},
        {"a bent group alone", {{RD::YBentDia, 16}, {RD::YBentSpacing, 20}}, 2, "ø16/20(bent)"},
    };
    for (const Case& c : cases) {
        RD d;
        for (const auto& [field, value] : c.fields) d.Set(field, value);
        EXPECT_EQ(MatBarLine(d, c.direction), c.line) << c.name;
    }
    common::Language.EnglishFlag = 0;
    RD d;
    d.Set(RD::XRightAddDia, std::int16_t{12});
    d.Set(RD::XRightAddSpacing, std::int16_t{30});
    EXPECT_EQ(MatBarLine(d, 1), "ø12/30(sag ila.)");
}

}  // namespace
}  // namespace virmon::test
