// The Eurocode damping ratio of the named settings reaches the design
// spectrum the base shears take, in the viewer's report and in the shared
// project spectrum alike.

#include <gtest/gtest.h>

#include <cmath>

#include "engineering/seismic/project_spectrum.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {
namespace {

class EurocodeDamping : public ::testing::Test {
protected:
    void SetUp() override {
        kept = model::Model;
        keptOptions = model::Options;
        model::Options.Value[22][3] = 2;  // EUROCODE
        model::Options.Value[engineering::SpectrumOptionsLine][1] = 2;
        model::Options.Value[engineering::SpectrumOptionsLine][2] = 4;
        model::Model.SpectrumPeriodA = 0;
        model::Model.SpectrumPeriodB = 0.5;
        model::Model.BehaviourFactorX = 5;
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        model::Model = kept;
        model::Options = keptOptions;
    }
    model::ProjectModel kept;
    model::OptionsState keptOptions;
};

// TC 0.5 (S 1.0, TB 0.15); on the plateau Sd = 2.5 S eta with
// eta = sqrt(7 / (2 + 100 xi)): xi 0.10 gives sqrt(7/12) = 0.7638,
// Sd(0.3) = 1.9094; a ratio of 0 is 0.05, eta 1, Sd 2.5.
TEST_F(EurocodeDamping, TheStoredRatioReachesTheBaseShearSpectrum) {
    struct Case {
        const char* Stored;
        double Expected;
    };
    const Case cases[] = {{"0.10", 2.5 * std::sqrt(7.0 / 12.0)}, {nullptr, 2.5}};
    for (const Case& c : cases) {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        if (c.Stored != nullptr) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "EurocodeDampingRatio", c.Stored);
        model::LoadNamedSettingsFromStore();
        EXPECT_NEAR(engineering::DesignSpectrumValue(0.3), c.Expected, 1e-5) << (c.Stored ? c.Stored : "none");
        SeismicReportInputs in;
        in.SpectrumOption = 2;
        in.SpectrumType = 4;
        in.SeismicCode = 2;
        in.TB = 0.5f;
        in.Rx = 5;
        engineering::SpectrumModel m = DesignSpectrumModel(in);
        EXPECT_NEAR(ReportDesignSpectrum(0.3, m), c.Expected, 1e-5) << (c.Stored ? c.Stored : "none");
    }
}

// The report's spectrum keeps the defaults the formula fills in: an empty
// TB of the Eurocode shape with TC 0.5 becomes 0.15 in the project.
TEST_F(EurocodeDamping, TheReportSpectrumKeepsItsDefaults) {
    SeismicReportInputs in;
    in.SpectrumOption = 2;
    in.SpectrumType = 4;
    in.SeismicCode = 2;
    in.TB = 0.5f;
    in.Rx = 5;
    in.A = model::Model.ZoneCoefficient;
    engineering::SpectrumModel m = DesignSpectrumModel(in);
    ReportDesignSpectrum(0.3, m);
    EXPECT_FLOAT_EQ(model::Model.SpectrumPeriodA, 0.15f);
}

}  // namespace
}  // namespace virmon
