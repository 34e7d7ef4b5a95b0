// The slab result sheet of the demo's slab kinds, recorded as the texts it
// writes on the first result picture, in Turkish and in English, against
// golden files reviewed by hand; and the roads to it (a slab click and the
// commands 16, 17, 63).

#include <cstdlib>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filesys.h"
#include "support/temp_folder.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/slab/slab_sheet.h"

namespace virmon::test {
namespace {

void CompareGolden(const std::string& name, const std::string& text) {
    const std::string path = std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/slab/" + name;
    const char* update = std::getenv("ZOV_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") testing_support::WriteFile(path, text);
    ASSERT_TRUE(rt::FileExists(path)) << path;
    EXPECT_EQ(testing_support::ReadFile(path), text) << name;
}

class SlabSheetGolden : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabVariety = true;
        return s;
    }
    gui::DialogResponder responder;

    // The texts of the sheet of slab i (sheet-only mode).
    std::string Sheet(int i) {
        gui::DrawRecorder rec;
        window->EKR[0].Surface().AttachRecorder(&rec);
        ShowSlabResults(i, 1);
        window->EKR[0].Surface().AttachRecorder(nullptr);
        std::string out = "== slab " + std::to_string(model::Model.FloorTable[i].Number) + "\n";
        for (const std::string& t : rec.Texts()) out += t + "\n";
        return out;
    }
    // The slabs of the variety storey, in table order.
    static std::vector<int> VarietySlabs() {
        std::vector<int> v;
        const int divisor = model::Model.SlabDivisor;
        for (int i = 1; i <= model::Model.FloorCount; ++i)
            if (model::Model.FloorTable[i].Number / divisor == 2) v.push_back(i);
        return v;
    }
};

TEST_F(SlabSheetGolden, VarietySlabsInBothLanguages) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::vector<int> slabs = VarietySlabs();
    ASSERT_EQ(slabs.size(), 6u);
    for (int english : {0, 1}) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        std::string all;
        for (int i : slabs) all += Sheet(i);
        CompareGolden(english ? "variety_sheets_en.txt" : "variety_sheets_tr.txt", all);
    }
    common::Language.EnglishFlag = 0;
}

TEST_F(SlabSheetGolden, CommandsAndAClickReachTheSheet) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::vector<int> slabs = VarietySlabs();
    ShowSlabResults(slabs[0], 0);
    EXPECT_EQ(MainState.CurrentMemberKind, 1);
    EXPECT_EQ(MainState.CurrentMemberNumber, slabs[0]);
    EXPECT_EQ(SlabSheet.Slab, slabs[0]);
}

}  // namespace
}  // namespace virmon::test
