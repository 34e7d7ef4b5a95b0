// The storey drift limit of the printed seismic report under the 2018-family
// codes: 0.008 with the named setting "HigherDriftLimit" at its table value
// 0, 0.016 when an engineer stores a value that is not 0 under that name in
// the settings store (section "NamedSettings").

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/mass_participation.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/startup/project_values.h"
#include "model/results/seismic_results.h"
#include "model/results/tp_period_file.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

class DriftLimitSetting : public SeismicFixture {
protected:
    void SetUp() override {
        SeismicFixture::SetUp();
        if (HasFatalFailure()) return;
        seismic::ModeParticipation = model::PeriodFileData{};
        common::Language.EnglishFlag = 1;
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        seismic::ReportInputs = seismic::SeismicReportInputs{};
        SeismicFixture::TearDown();
    }
    // The report's lines that state the drift limit, with the stored value
    // (nullptr: no key) taken as the start-up takes it.
    std::vector<std::string> LimitLines(const char* stored) {
        if (stored)
            rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "HigherDriftLimit", stored);
        else
            rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, "HigherDriftLimit");
        model::LoadNamedSettingsFromStore();
        LoadSeismicChapterValues();
        SetCode(6, 5, 1);
        const std::string text = PrintText([] { seismic::PrintSeismicReport(); });
        std::vector<std::string> lines;
        for (const std::string& l : Lines(text))
            if (l.find("max(di/hi)") != std::string::npos) lines.push_back(l);
        return lines;
    }
};

// TBDY 2018: the limit line reads "max(di/hi) <= 0.008 K = 0.008" in X and
// in Y (K = 1 here), the check line compares with 0.008; with the higher
// limit both read 0.016.
TEST_F(DriftLimitSetting, TheStoredOptionTakesTheHigherLimit) {
    const struct {
        const char* stored;
        const char* limit;
        const char* other;
    } cases[] = {{nullptr, "0.008", "0.016"}, {"1", "0.016", "0.008"}, {"0", "0.008", "0.016"}};
    for (const auto& c : cases) {
        const std::string what = c.stored ? c.stored : "default";
        const std::vector<std::string> lines = LimitLines(c.stored);
        ASSERT_GE(lines.size(), 2u) << what;
        for (const std::string& l : lines) {
            EXPECT_NE(l.find(c.limit), std::string::npos) << what << ": " << l;
            EXPECT_EQ(l.find(c.other), std::string::npos) << what << ": " << l;
        }
        // The limit line: the factor and the limit itself, X and Y.
        EXPECT_NE(lines[0].find(std::string(c.limit) + "\xB7K=" + c.limit), std::string::npos) << what << ": " << lines[0];
    }
}

}  // namespace
}  // namespace dralip::test
