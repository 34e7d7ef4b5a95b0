// The side note of the required section area in the combined column
// chapter: beside every rectangular column when an engineer stores 1 under
// the named setting "RequiredAreaOption" in the settings store (section
// "NamedSettings"), nowhere at its table value 0.

#include <functional>
#include <string>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/combined/combined_chapters.h"
#include "dralip/chapters/combined/combined_settings.h"
#include "dralip/chapters/combined/compact_columns.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/startup/project_values.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"

namespace dralip::test {
namespace {

class RequiredAreaSetting : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        combined::RegisterCombinedChapters();
        common::Language.EnglishFlag = 1;
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        combined::CombinedSettings = combined::CombinedSettingValues{};
        column_wall::ColumnWallSettings = column_wall::ColumnWallSettingValues{};
        SlabBeamFixture::TearDown();
    }
    std::string Columns(const char* stored) {
        if (stored)
            rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "RequiredAreaOption", stored);
        else
            rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, "RequiredAreaOption");
        model::LoadNamedSettingsFromStore();
        LoadDesignChapterValues();
        return PrintText([] {
            double start = 0;
            combined::PrintCombinedColumns(start);
        });
    }
};

// The note's lines ("crsectional area", "area  (cm²)") and its value come
// with each column block of a rectangular column (the one whose heading
// gives "Bx/By :"), and with no other, unless a wall's base moments take
// the note's place ("M Shearwall base moment"): so with 1 as many notes as
// rectangles less those walls, none otherwise.
TEST_F(RequiredAreaSetting, TheStoredOptionNotesTheRequiredArea) {
    const std::string plain = Columns(nullptr);
    const int rectangles = Count(plain, "Bx/By :");
    ASSERT_GT(rectangles, 0);
    EXPECT_EQ(Count(plain, "crsectional area"), 0);
    const std::string noted = Columns("1");
    EXPECT_EQ(Count(noted, "Bx/By :"), rectangles);
    const int walls = Count(noted, "M Shearwall base moment");
    EXPECT_EQ(Count(plain, "M Shearwall base moment"), walls);
    EXPECT_GT(rectangles - walls, 0);
    EXPECT_EQ(Count(noted, "crsectional area"), rectangles - walls);
    // Only exactly 1 switches it on.
    EXPECT_EQ(Count(Columns("2"), "crsectional area"), 0);
    EXPECT_EQ(Count(Columns("0"), "crsectional area"), 0);
}

}  // namespace
}  // namespace dralip::test
