// The third seismic combination of the column design chapter: G+Q-E at the
// named setting "SeismicCombinationLiveFactor"'s table value 1, G-E when an
// engineer stores 0 under that name in the settings store (section
// "NamedSettings"), taken as the start-up takes it.

#include <gtest/gtest.h>

#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/column_wall/column_design.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/startup/project_values.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"

namespace dralip::test {
namespace {

namespace cw = column_wall;

class SeismicCombinationSetting : public SlabBeamFixture {
protected:
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        cw::ColumnWallSettings = cw::ColumnWallSettingValues{};
        SlabBeamFixture::TearDown();
    }
};

// Each column prints its X and its Y row of the third combination once
// (rows 5 and 6 of its block), so each text is counted once per column.
TEST_F(SeismicCombinationSetting, TheStoredZeroPrintsGMinusE) {
    const long columns = model::Model.ColumnCount;
    ASSERT_GT(columns, 0);
    const struct {
        const char* stored;  // nullptr: no key
        long withLive, withoutLive;
    } cases[] = {{"0", 0, columns}, {nullptr, columns, 0}, {"1", columns, 0}};
    for (const auto& c : cases) {
        const char* what = c.stored ? c.stored : "default";
        if (c.stored)
            rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "SeismicCombinationLiveFactor", c.stored);
        else
            rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, "SeismicCombinationLiveFactor");
        model::LoadNamedSettingsFromStore();
        LoadDesignChapterValues();
        const std::string text = PrintText(cw::PrintColumnDesign);
        EXPECT_EQ(Count(text, " X-(G+Q-E)\xA1"), c.withLive) << what;
        EXPECT_EQ(Count(text, " Y-(G+Q-E)\xA1"), c.withLive) << what;
        EXPECT_EQ(Count(text, " X-( G-E )\xA1"), c.withoutLive) << what;
        EXPECT_EQ(Count(text, " Y-( G-E )\xA1"), c.withoutLive) << what;
    }
}

}  // namespace
}  // namespace dralip::test
