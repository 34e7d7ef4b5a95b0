// The beam shear check chapter leaves out a beam with a free end and a
// missing support member (below full ductility) at the named setting
// "BeamShearFreeEndCheckOption"'s table value 0, and checks it when an
// engineer stores another value under that name in the settings store
// (section "NamedSettings"), taken as the chapters' registration takes it.

#include <string>

#include "beam_shear_fixture.h"
#include "dralip/chapters/shear_punching/beam_shear_check.h"
#include "dralip/chapters/shear_punching/shear_punching_chapters.h"
#include "dralip/chapters/shear_punching/shear_punching_settings.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"

namespace dralip::test {
namespace {

class FreeEndSetting : public BeamShearFixture {
protected:
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        shear_punching::ShearPunchingSettings = shear_punching::ShearPunchingSettingValues{};
        BeamShearFixture::TearDown();
    }
    static std::int32_t BeamNamed(std::int32_t storey, std::int32_t n) {
        const model::ProjectModel& m = model::Model;
        for (std::int32_t j = 1; j <= m.BeamCount; ++j)
            if (m.BeamTable[j].Number == storey * m.BeamDivisor + n) return j;
        return 0;
    }
    // The chapters registered again after the store got `stored` (nullptr: no key).
    static void Register(const char* stored) {
        if (stored)
            rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "BeamShearFreeEndCheckOption", stored);
        else
            rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, "BeamShearFreeEndCheckOption");
        model::LoadNamedSettingsFromStore();
        ClearChapterRegistry();
        shear_punching::RegisterShearPunchingChapters();
    }
};

// The demo's beam 305 of storey 3 has a free end without a support member
// and is of medium ductility: no row by default (and with 0), a row with 1;
// the printed chapter holds its line just then.
TEST_F(FreeEndSetting, TheStoredOptionChecksTheFreeEnd) {
    const std::int32_t j = BeamNamed(3, 5);
    ASSERT_GT(j, 0);
    const struct {
        const char* stored;
        bool shown;
    } cases[] = {{nullptr, false}, {"1", true}, {"0", false}};
    for (const auto& c : cases) {
        const std::string what = c.stored ? c.stored : "default";
        Register(c.stored);
        const shear_punching::BeamShearRow row = shear_punching::BeamShearCheckRow(j);
        EXPECT_EQ(row.Shown, c.shown) << what;
        const std::string text = PrintText(shear_punching::PrintBeamShearCheck);
        const shear_punching::BeamShearRow shown = shear_punching::BeamShearCheckRow(j);
        if (shown.Shown) {
            const std::string line = shear_punching::BeamShearRowText(j, shown);
            EXPECT_NE(text.find(line.substr(0, 30)), std::string::npos) << what << ": " << line;
        }
    }
}

}  // namespace
}  // namespace dralip::test
