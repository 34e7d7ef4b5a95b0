// The enlarged TBDY2018 spectrum compares the TDY2007 value of the same site
// at the building's period with its own and prints the ratio of the two.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "engineering/seismic/spectrum_table.h"
#include "platform/gui/draw_recorder.h"
#include "virmon/report/design_spectrum_plot.h"

namespace {

// The text printed at (x, y), "-" when none.
std::string TextAt(const gui::DrawRecorder& rec, double x, double y) {
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
        if (r.coords.size() >= 2 && std::fabs(r.coords[0] - x) < 0.5 && std::fabs(r.coords[1] - y) < 0.5) return r.text;
    return "-";
}

TEST(SpectrumComparison, TheRatioOfTheOlderValueAtT1OverTheNewer) {
    common::Language = common::LanguageState{};
    // A TBDY2018 curve of SDS 0.5, SD1 0.2 (TA 0.08, TB 0.4 s) to 3 s.
    virmon::SpectrumCurve curve;
    curve.T[1] = 0;
    curve.Sa[1] = 0.2f;
    const float t[] = {0.08f, 0.4f, 0.6f, 1.0f, 2.0f, 3.0f};
    for (int i = 0; i < 6; ++i) {
        curve.T[i + 2] = t[i];
        curve.Sa[i + 2] = t[i] <= 0.4f ? 0.5f : 0.2f / t[i];
    }
    struct Case {
        const char* name;
        double sds, sd1, ta, tb, t1;
        const char* ratio;
    };
    // Ao 0.4, the older code's corners 0.15 and 0.4 s: its plateau 2.5 x 0.4 = 1.0.
    const Case cases[] = {
        // 0.6 s: older 1.0 x (0.4 / 0.6)^0.8 = 0.72298; newer 0.2 / 0.6 =
        // 0.33333 (0.6 > 0.2 / 0.5); 0.72298 / 0.33333 = 2.169 -> "2.17".
        {"beyond both corners", 0.5, 0.2, 0.15, 0.4, 0.6, "=2.17"},
        // SDS 0: the drawing takes 0.5 and 0.2, as above.
        {"without SDS", 0, 0.35, 0.15, 0.4, 0.6, "=2.17"},
        // 0.3 s: older the plateau 1.0; newer SDS 0.5 (0.3 <= 0.4): "2.0".
        {"on both plateaus", 0.5, 0.2, 0.15, 0.4, 0.3, "=2.0"},
        // No corners of the older code: older 0.5 x ((0.2 / 0.5) / 0.6)^0.8 =
        // 0.5 x 0.72298 = 0.36149; / 0.33333 = 1.0845 -> "1.08".
        {"without the older corners", 0.5, 0.2, 0, 0, 0.6, "=1.08"},
        // No period (no mode results): T1 = 0 lies on both plateaus, older
        // 2.5 x 0.4 = 1.0, newer SDS 0.5 (0 <= 0.2 / 0.5): "2.0".
        {"a building without a period", 0.5, 0.2, 0.15, 0.4, 0, "=2.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gui::Picture p{400, 250};
        p.SetScaleMode(gui::vbPixels);
        virmon::SpectrumPlotValues v;
        v.SeismicCode = 6;
        v.Ao = 0.4;
        v.Sds = c.sds;
        v.Sd1 = c.sd1;
        v.TA = c.ta;
        v.TB = c.tb;
        v.T1 = c.t1;
        gui::DrawRecorder rec;
        p.AttachRecorder(&rec);
        virmon::DrawDesignSpectrum(p, curve, v);
        p.AttachRecorder(nullptr);
        // The fraction at W - 105 (400 - 105 = 295), its value at W - 35.
        EXPECT_EQ(TextAt(rec, 295, 50), "Sa (TDY2007)") << rec.Dump();
        EXPECT_EQ(TextAt(rec, 295, 65), "Sa(TBDY2018)");
        EXPECT_EQ(TextAt(rec, 365, 56), c.ratio);
        // The older curve is named in every case.
        const std::vector<std::string> texts = rec.Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "TDY2007"), texts.end());
    }
    // Without the older corners and without a period the older value,
    // SDS x ((SD1 / SDS) / T)^0.8, has no value at T = 0: the older curve
    // is named, but nothing is marked or compared.
    {
        gui::Picture p{400, 250};
        p.SetScaleMode(gui::vbPixels);
        virmon::SpectrumPlotValues v;
        v.SeismicCode = 6;
        v.Ao = 0.4;
        v.Sds = 0.5;
        v.Sd1 = 0.2;
        gui::DrawRecorder rec;
        p.AttachRecorder(&rec);
        virmon::DrawDesignSpectrum(p, curve, v);
        p.AttachRecorder(nullptr);
        const std::vector<std::string> texts = rec.Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "TDY2007"), texts.end());
        EXPECT_EQ(TextAt(rec, 295, 50), "-");
        EXPECT_EQ(TextAt(rec, 365, 56), "-");
    }
    // The thumbnail prints no fraction.
    gui::Picture thumb{113, 79};
    thumb.SetScaleMode(gui::vbPixels);
    virmon::SpectrumPlotValues v;
    v.SeismicCode = 6;
    v.Ao = 0.4;
    v.Sds = 0.5;
    v.Sd1 = 0.2;
    v.TA = 0.15;
    v.TB = 0.4;
    v.T1 = 0.6;
    gui::DrawRecorder rec;
    thumb.AttachRecorder(&rec);
    virmon::DrawDesignSpectrum(thumb, curve, v);
    thumb.AttachRecorder(nullptr);
    EXPECT_TRUE(rec.Texts().empty());
}

// A spectrum file of fewer than three points read under a choice of 0, 1 or
// 13 and above falls back to code spectrum choice - 1, that is -1, 0, 12 or
// more: none of them is a code of the list, and each gives the TDY table,
// the same as the first code spectrum the plot takes for a choice out of
// 2..12.
TEST(SpectrumFallback, ChoicesOutsideTheCodeListGiveTheFirstCodeSpectrum) {
    const auto table = [](int kind, double& ta, float& tb) {
        engineering::SpectrumInputs in;
        in.A = 0.4;
        in.I = 1;
        in.TA = 0.15;
        in.TB = 0.4f;
        engineering::SpectrumTable t;
        int count = 0;
        engineering::SpectrumFormulaText(kind, count, in, t);
        ta = in.TA;
        tb = in.TB;
        return t;
    };
    double ta1 = 0;
    float tb1 = 0;
    const engineering::SpectrumTable first = table(1, ta1, tb1);
    ASSERT_GT(first.S[2], 0.0f);
    for (const int kind : {-1, 0, 12, 13}) {
        SCOPED_TRACE(kind);
        double ta = 0;
        float tb = 0;
        const engineering::SpectrumTable t = table(kind, ta, tb);
        for (int i = 1; i <= 50; ++i) {
            EXPECT_EQ(t.T[i], first.T[i]) << i;
            EXPECT_EQ(t.S[i], first.S[i]) << i;
        }
        EXPECT_EQ(ta, ta1);
        EXPECT_EQ(tb, tb1);
    }
}

}  // namespace
