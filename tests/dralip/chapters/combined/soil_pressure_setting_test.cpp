// The soil load formula of the panels' soil load analysis follows the named
// setting "SoilPressureMode": Ka (gamma Hb + q) at its table value 0, 0.2 or
// 0.3 (gamma Hb + q) when an engineer stores 1 or 2 under that name in the
// settings store (section "NamedSettings"), nothing for another value.

#include <string>
#include <vector>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "dralip/chapters/combined/panel_soil_loads.h"
#include "dralip/startup/project_values.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"

namespace dralip::test {
namespace {

class SoilPressureSetting : public SlabBeamFixture {
protected:
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        LoadDesignChapterValues();
        SlabBeamFixture::TearDown();
    }
    // The "SOIL LOAD" line with `stored` under the row's name (nullptr: no key).
    std::string SoilLoadLine(const char* stored) {
        if (stored)
            rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "SoilPressureMode", stored);
        else
            rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, "SoilPressureMode");
        model::LoadNamedSettingsFromStore();
        LoadDesignChapterValues();
        combined::LoadProjectInputs();
        common::Language.EnglishFlag = 1;
        for (const std::string& l : Lines(PrintText([] { combined::PrintPanelSoilLoads(); })))
            if (l.rfind("SOIL LOAD", 0) == 0) return l;
        return {};
    }
};

// The line is the label padded to 33 characters, "=" and the formula.
TEST_F(SoilPressureSetting, TheStoredModeNamesTheFormula) {
    const std::string label = std::string("SOIL LOAD") + std::string(24, ' ') + "=";
    const struct {
        const char* stored;
        std::string formula;
    } cases[] = {
        {nullptr, " Ka\xB7(\xCD\xB7Hb+q)"},
        {"1", " 0.2\xB7(\xCD\xB7Hb+q)"},
        {"2", " 0.3\xB7(\xCD\xB7Hb+q)"},
        {"3", ""},
        {"0", " Ka\xB7(\xCD\xB7Hb+q)"},
    };
    for (const auto& c : cases) {
        const std::string what = c.stored ? c.stored : "default";
        EXPECT_EQ(SoilLoadLine(c.stored), label + c.formula) << what;
    }
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The surcharge line of the panels' soil load analysis is printed only when
// the named setting "SoilSurcharge" holds a value above 0: "SOIL SURCHARGE
// LOAD     " padded to 30 characters, "Qs = " and the value with "###0.0#"
// (2.25 stays 2.25, 1.5 prints 1.5); without it the coefficient line follows
// the friction-angle line directly.
TEST_F(SoilPressureSetting, AStoredSurchargeAddsItsLine) {
    const struct {
        const char* stored;
        std::string line;
    } cases[] = {
        {nullptr, ""},
        {"0", ""},
        {"-1", ""},
        {"2.25", "SOIL SURCHARGE LOAD" + std::string(11, ' ') + "Qs = 2.25"},
        {"1.5", "SOIL SURCHARGE LOAD" + std::string(11, ' ') + "Qs = 1.5"},
    };
    for (const auto& c : cases) {
        const std::string what = c.stored ? c.stored : "default";
        if (c.stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "SoilSurcharge", c.stored);
        else rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, "SoilSurcharge");
        model::LoadNamedSettingsFromStore();
        LoadDesignChapterValues();
        combined::LoadProjectInputs();
        common::Language.EnglishFlag = 1;
        const std::vector<std::string> lines = Lines(PrintText([] { combined::PrintPanelSoilLoads(); }));
        std::size_t friction = lines.size();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind("INTERNAL FRICTION ANGEL OF SOIL", 0) == 0) friction = i;
        ASSERT_LT(friction + 2, lines.size()) << what;
        const auto coefficients = [](const std::string& l) { return l.rfind("Ch=", 0) == 0 || l.rfind("Kas=", 0) == 0; };
        if (c.line.empty()) {
            EXPECT_TRUE(coefficients(lines[friction + 1])) << what << ": " << lines[friction + 1];
        } else {
            EXPECT_EQ(lines[friction + 1], c.line) << what;
            EXPECT_TRUE(coefficients(lines[friction + 2])) << what << ": " << lines[friction + 2];
        }
    }
}

}  // namespace
}  // namespace dralip::test
