// The tie beam's bars on its result sheet, read through the viewer's
// start-up from the demo's foundations: the set at 116 is the top set, as the
// editor writes it, the set at 120 the bottom set.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "common/helpers/lang_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/foundation/continuous_foundation_sheet.h"

namespace virmon::test {
namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;

class TieBeamBarFacesTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationChapters = s.foundationChecks = true;
        return s;
    }
};

TEST_F(TieBeamBarFacesTest, TheSetAt116IsTheTopSet) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    std::int32_t tie = 0;
    for (std::int32_t n = 1; n <= ResultFiles.FoundationRecordCount && tie == 0; ++n) {
        FR r;
        rt::Get(FoundationFileNo, n, r);
        if (r.Get(FR::FoundationKind) == model::TieBeamKind) tie = n;
    }
    ASSERT_GT(tie, 0);
    // 4 bars of 16 mm at 116/118 (the editor's top line), 2 of 12 mm at 120/122.
    TD d;
    rt::Get(FoundationDesignFileNo, tie, d);
    d.Set(TD::TieTopBarCount, std::int16_t{4});
    d.Set(TD::TieTopBarDiameter, std::int16_t{16});
    d.Set(TD::TieBottomBarCount, std::int16_t{2});
    d.Set(TD::TieBottomBarDiameter, std::int16_t{12});
    rt::Put(FoundationDesignFileNo, tie, d);
    for (const int english : {0, 1}) {
        common::Language.EnglishFlag = english;
        gui::DrawRecorder rec;
        window->EKR[0].Surface().AttachRecorder(&rec);
        DrawContinuousFoundationSheet(tie);
        window->EKR[0].Surface().AttachRecorder(nullptr);
        std::string text;
        for (const std::string& t : rec.Texts()) text += t + "\n";
        // Line 27 starts with the top set, line 28 with the bottom set.
        EXPECT_TRUE(std::regex_search(text, std::regex(english ? "\n4.16 \\(top\\)" : "\n4.16 \\(ust\\)"))) << text;
        EXPECT_TRUE(std::regex_search(text, std::regex(english ? "\n2.12\\(bot\\) " : "\n2.12 \\(alt\\)"))) << text;
    }
    common::Language.EnglishFlag = 0;
}

}  // namespace
}  // namespace virmon::test
