#include "virmon/design/slab_clear_spans.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "virmon/startup/project_values.h"
#include "support/temp_folder.h"
#include "support/environment.h"

namespace virmon::test {
namespace {

using F = model::SlabResultRecord;

class SlabClearSpansTest : public ::testing::Test {
protected:
    void SetUp() override {
        SlabSpans = SlabSpanOptions{};
        rt::Files.CloseAll();
        rt::Open(model::SlabResultFileNo, dir.File("P.FLO"), rt::OpenMode::Random, 200);
    }
    void TearDown() override { rt::Files.CloseAll(); }

    // Slab `n`: spans lx by ly (m), the support half widths at both ends of
    // each edge X1, X2, Y1, Y2 (m).
    static F Slab(float lx, float ly, const float (&w)[8]) {
        F r;
        r.Set(F::SpanX, lx);
        r.Set(F::SpanY, ly);
        r.Set(F::EdgeHalfWidthX1Start, w[0]);
        r.Set(F::EdgeValue(1), w[1]);
        r.Set(F::EdgeValue(2), w[2]);
        r.Set(F::EdgeHalfWidthX2End, w[3]);
        r.Set(F::EdgeHalfWidthY1Start, w[4]);
        r.Set(F::EdgeValue(3), w[5]);
        r.Set(F::EdgeValue(4), w[6]);
        r.Set(F::EdgeHalfWidthY2End, w[7]);
        return r;
    }

    testing_support::TempFolder dir;
};

TEST_F(SlabClearSpansTest, SlabWithoutNeighboursReachesAQuarterOfItsClearSpanPastTheSupport) {
    // Half widths 0.125 (X1), 0.15 (X2), 0.1 (Y1), 0.2 (Y2): clear spans
    // 5 - 0.275 and 4 - 0.3, a quarter each, plus the whole support width.
    rt::Put(model::SlabResultFileNo, 1, Slab(5, 4, {0.125f, 0.125f, 0.15f, 0.15f, 0.1f, 0.1f, 0.2f, 0.2f}));
    double xl = -1, xr = -1, yl = -1, yr = -1;
    SlabClearSpans(1, xl, xr, yl, yr);
    EXPECT_NEAR(xl, 4.725 / 4 + 0.25, 1e-6);
    EXPECT_NEAR(xr, 4.725 / 4 + 0.30, 1e-6);
    EXPECT_NEAR(yl, 3.7 / 4 + 0.20, 1e-6);
    EXPECT_NEAR(yr, 3.7 / 4 + 0.40, 1e-6);
}

TEST_F(SlabClearSpansTest, ANeighbourAcrossASupportAddsItsReachOrTheLongerOneTwice) {
    F own = Slab(5, 4, {0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f});
    own.Set(F::EdgeNeighbourSlab(2), std::int16_t{2});
    rt::Put(model::SlabResultFileNo, 1, own);
    // The slab across X2 spans 7 m; its X2-edge values 0.2 and 0.1.
    rt::Put(model::SlabResultFileNo, 2, Slab(7, 4, {0.125f, 0.125f, 0.2f, 0.1f, 0, 0, 0, 0}));
    const double c1 = (5 - 0.25) / 4;
    const double e = (7 - 0.125 - (0.2 - 0.1) / 2) / 4;
    struct Case {
        double option, expected;
    };
    for (const Case c : {Case{0, c1 + e + 0.25}, Case{1, 2 * e + 0.25}}) {
        SlabSpans.SpanOption = c.option;
        double xl = 0, xr = 0, yl = 0, yr = 0;
        SlabClearSpans(1, xl, xr, yl, yr);
        EXPECT_NEAR(xr, c.expected, 1e-6) << c.option;
        EXPECT_NEAR(xl, c1 + 0.25, 1e-6) << c.option;   // no neighbour on X1
    }
}

TEST_F(SlabClearSpansTest, TheStoredSpanOptionTakesTheLongerReachTwice) {
    // Own slab 4 m in X, half widths 0.1 everywhere; across X1 a slab of
    // 8 m whose X1-edge values are 0.3 and 0.1.  Divisor 4 (the default):
    // c1 = (4 - 0.2) / 4 = 0.95; e = (8 - 0.1 - (0.3 - 0.1) / 2) / 4 = 1.95.
    // Option 0 (the default): 0.95 + 1.95 + 2 x 0.1 = 3.1.
    // Option 1 from the store: 2 x max(0.95, 1.95) + 0.2 = 4.1.
    // Divisor 5 and option 2: c1 = 0.76, e = 1.56: 2 x 1.56 + 0.2 = 3.32.
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("store").c_str());
    F own = Slab(4, 4, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f});
    own.Set(F::EdgeNeighbourSlab(1), std::int16_t{2});
    rt::Put(model::SlabResultFileNo, 1, own);
    rt::Put(model::SlabResultFileNo, 2, Slab(8, 4, {0.3f, 0.1f, 0, 0, 0, 0, 0, 0}));
    struct Case {
        const char* option;
        const char* divisor;
        double expected;
    };
    for (const Case& c : {Case{nullptr, nullptr, 3.1}, Case{"1", nullptr, 4.1}, Case{"2", "5", 3.32}}) {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        if (c.option) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "SlabSpanOption", c.option);
        if (c.divisor)
            rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "SlabSpanLengthDivisor", c.divisor);
        model::LoadNamedSettingsFromStore();
        LoadSlabFoundationValues();
        double xl = 0, xr = 0, yl = 0, yr = 0;
        SlabClearSpans(1, xl, xr, yl, yr);
        EXPECT_NEAR(xl, c.expected, 1e-5) << (c.option ? c.option : "default");
    }
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

TEST_F(SlabClearSpansTest, NoRecordGivesNoLengths) {
    double xl = 9, xr = 9, yl = 9, yr = 9;
    SlabClearSpans(0, xl, xr, yl, yr);
    EXPECT_EQ(xl + xr + yl + yr, 0);
    rt::Files.CloseAll();
    xl = xr = yl = yr = 9;
    SlabClearSpans(1, xl, xr, yl, yr);
    EXPECT_EQ(xl + xr + yl + yr, 0);
}

}  // namespace
}  // namespace virmon::test
