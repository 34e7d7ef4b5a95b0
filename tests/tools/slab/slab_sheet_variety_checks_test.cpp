// On the variety storey: the strand line of a prestressed panel names each
// strand size as the panel choice list does ("D" and the size in sixteenths
// of an inch), and a slab of kind 4 leaves the sheet alone.

#include <algorithm>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/slab/slab_sheet.h"
#include "virmon/slab/slab_sheet_parts.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon::test {
namespace {

class SlabSheetVarietyChecks : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabVariety = true;
        return s;
    }
    gui::DialogResponder responder;
};

// 12 strands of each size; sixteenths 4, 5, 6, 7, 8, 10 and the nominal
// sizes 4/16, 5/16, 3/8, 7/16, 1/2, 3/5 inch.
TEST_F(SlabSheetVarietyChecks, NamesEachSizeBySixteenths) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    int panel = 0;
    for (int i = 1; i <= model::Model.FloorCount && panel == 0; ++i) {
        const model::FloorEntry& e = model::Model.FloorTable[i];
        if (e.V25 == 2 && e.V30 / 100 == 3) panel = i;
    }
    ASSERT_GT(panel, 0);
    ShowSlabResults(panel, 1);
    const char* want[] = {"", " 12 adet  D4   (4/16')", " 12 adet  D5   (5/16')", " 12 adet  D6   (3/8')",
                          " 12 adet  D7   (7/16')", " 12 adet  D8   (1/2')", " 12 adet  D10   (3/5')"};
    using D = model::SlabDesignRecord;
    for (int q = 1; q <= 6; ++q) {
        SlabDesign.Work.Design.Set(D::StrandSize, static_cast<std::int16_t>(q));
        SlabDesign.Work.Design.Set(D::StrandCount, static_cast<std::int16_t>(12));
        gui::DrawRecorder rec;
        window->EKR[0].Surface().AttachRecorder(&rec);
        WriteSlabBarLines(panel, model::Model.FloorTable[panel], SlabBarLines{});
        window->EKR[0].Surface().AttachRecorder(nullptr);
        const std::vector<std::string> texts = rec.Texts();
        const std::string w = want[q];
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(w, 0) == 0; }))
            << q << ": " << (texts.empty() ? std::string() : texts.front());
    }
}

// A catalogue panel: its second picture is the plan height less 270 pixels.
TEST_F(SlabSheetVarietyChecks, APanelsSecondPictureIsThePlanHeightLess270) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    int panel = 0;
    for (int i = 1; i <= model::Model.FloorCount && panel == 0; ++i)
        if (model::Model.FloorTable[i].V25 == 2 && model::Model.FloorTable[i].V13 < 500) panel = i;
    ASSERT_GT(panel, 0);
    MainState.ScreenWidthPx = 1280;
    MainState.ScreenHeightPx = 1024;
    window->EKR[1].SetVisible(false);
    ShowSlabResults(panel, 0);
    EXPECT_TRUE(window->EKR[1].Visible());
    EXPECT_EQ(window->EKR[1].Height(), SheetHost.DrawAreaHeight - 270);
}

// A slab of kind 4 draws nothing: the load-case strip, the member frames and
// the sheet stay as they were.
TEST_F(SlabSheetVarietyChecks, AKindFourSlabLeavesTheSheetAlone) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int slab = 1;
    model::FloorEntry& e = model::Model.FloorTable[slab];
    const std::int32_t kind = e.V25;
    e.V25 = 4;
    window->ResPrn1.SetVisible(true);
    window->Frame[4].SetVisible(false);
    MainState.CurrentMemberKind = 0;
    ShowSlabResults(slab, 0);
    EXPECT_TRUE(window->ResPrn1.Visible());
    EXPECT_FALSE(window->Frame[4].Visible());
    EXPECT_EQ(MainState.CurrentMemberKind, 0);
    e.V25 = kind;
    // The same slab of its own kind hides the strip.
    ShowSlabResults(slab, 1);
    EXPECT_FALSE(window->ResPrn1.Visible());
}

}  // namespace
}  // namespace virmon::test
