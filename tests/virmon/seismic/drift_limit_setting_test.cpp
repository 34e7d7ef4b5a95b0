// The viewer's seismic report under the 2018-family codes: the storey drift
// limit 0.008 at the named setting "HigherDriftLimit"'s table value 0, 0.016
// when an engineer stores a value that is not 0 under that name in the
// settings store (section "NamedSettings"), taken by the seismic values'
// loader and the report's inputs as the start-up takes them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/helpers/language_state.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/seismic_services.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_values.h"
#include "virmon/startup/project_values.h"
#include "support/environment.h"

namespace virmon {
namespace {

class DriftLimitSetting : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("store").c_str());
        common::Language.EnglishFlag = 1;
        ReportRun = SeismicReportRun{};
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        LoadSeismicValues();
        common::Language = common::LanguageState{};
        testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    }
    testing_support::TempFolder dir;
};

// TBDY 2018 with R = 8, D = 3: the two limit lines of X and Y read
// "max(di/hi) <= 0.008 K = 0.008", or with the higher limit 0.016 twice.
TEST_F(DriftLimitSetting, TheStoredOptionTakesTheHigherLimit) {
    const struct {
        const char* stored;  // nullptr: no key
        float limit;
        const char* text;
    } cases[] = {{nullptr, 0.008f, "0.008\xB7K=0.008"}, {"1", 0.016f, "0.016\xB7K=0.016"}, {"0", 0.008f, "0.008\xB7K=0.008"}};
    for (const auto& c : cases) {
        const std::string what = c.stored ? c.stored : "default";
        if (c.stored)
            rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "HigherDriftLimit", c.stored);
        else
            rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, "HigherDriftLimit");
        model::LoadNamedSettingsFromStore();
        LoadSeismicValues();
        SeismicReportInputs in = SeismicReportInputsOfProject();
        in.SeismicCode = 6;
        in.NewCodeFlag = 1;
        in.Rx = in.Ry = 8;
        in.D = 3;
        in.I = 1;
        in.Sds[2] = 1.0f;
        in.Sd1[2] = 0.4f;
        ReportRun.TX = ReportRun.TY = 1.0;
        ReportLineList out;
        const engineering::DriftLimits l = ReportDriftLimits(out, in);
        EXPECT_FLOAT_EQ(l.LimitX, c.limit) << what;
        EXPECT_FLOAT_EQ(l.LimitY, c.limit) << what;
        int lines = 0;
        for (const auto& [t, colour] : out.lines)
            if (t.find("max(di/hi)") != std::string::npos) {
                ++lines;
                EXPECT_NE(t.find(c.text), std::string::npos) << what << ": " << t;
            }
        EXPECT_EQ(lines, 2) << what;
    }
}

}  // namespace
}  // namespace virmon
