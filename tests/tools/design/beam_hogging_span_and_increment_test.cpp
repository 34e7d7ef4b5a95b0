// The beam run's flexural pass on the demo project: a lone beam whose span
// hogs more than a tenth of its support moments (its span top area and
// hogging mark), and the deflection increment of a beam's span bars and of
// the top steel at the fixed end of a cantilever; and the top bars of a
// top area that no diameter lays at more than the least spacing.

#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/helpers/materials.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/rt/settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

// A beam with columns at both ends, alone in its line, no column on it, its
// end forces cleared in ".BEA" but for a dead-load shear of 20 t at both
// ends; `condition` its end condition, `span` its span moment at 2 m.
std::int32_t LoneBeam(std::int16_t condition, float span) {
    const long long n = rt::LOF(BeamFileNo) / static_cast<long long>(B::Size);
    for (std::int32_t j = 1; j <= model::Model.BeamCount && j <= n; ++j) {
        B b;
        rt::Get(BeamFileNo, j, b);
        const model::BeamEntry& e = model::Model.BeamTable[j];
        if (b.Get(B::StartColumn) <= 0 || b.Get(B::EndColumn) <= 0 || b.Get(B::EndCondition) != 0 ||
            b.Get(B::PanelRecord) > 0 || b.Get(B::ColumnOnBeam) != 0 || e.V15 != 0 || e.V9 != 0 || e.V10 != 0 ||
            e.V11 != 0)
            continue;
        BeamLineValues line;
        BeamSpanDesign(line, j, 0);
        if (BeamLineInWork().ChainFirst != j || BeamLineInWork().ChainLast != j) continue;
        for (std::size_t at : {38u, 126u, 390u, 478u}) std::memset(b.data() + at, 0, 22 * 4);
        b.Set(B::LeftShear, 1, 20.0f);
        b.Set(B::RightShear, 1, 20.0f);
        b.Set(B::SpanMoment, span);
        b.Set(B::SpanMomentPosition, 2.0f);
        b.Set(B::EndCondition, condition);
        rt::Put(BeamFileNo, j, b);
        return j;
    }
    return 0;
}

// Top moments `top` at both supports with face deductions `R`, no bottom
// moments, a deflection increment `p`; the run made, the record read back.
K RunFlexural(std::int32_t j, float top, float R, std::uint8_t p) {
    K bars;
    rt::Get(BeamRebarFileNo, j, bars);
    for (auto f : {K::MaxMomentTopLeft, K::MaxMomentTopRight}) bars.Set(f, top);
    for (auto f : {K::CorrectedMomentTopLeft, K::CorrectedMomentTopRight}) bars.Set(f, R);
    for (auto f : {K::MaxMomentBottomLeft, K::MaxMomentBottomRight, K::CorrectedMomentBottomLeft,
                   K::CorrectedMomentBottomRight})
        bars.Set(f, 0.0f);
    bars.Set(K::DeflectionIncrement, p);
    rt::Put(BeamRebarFileNo, j, bars);
    DesignRuns.RedesignMask = 2;
    DesignBuilding(0);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    K r;
    rt::Get(BeamRebarFileNo, j, r);
    return r;
}

// The demo beam: 30 x 50, cover 2.5 (d = 47.5), C25 / S420 by the 2000
// rules (fcd = 250 / 1.5 = 166.667, fyd = 4200 / 1.15 = 3652.17), with side
// slabs of 210 x 15 in all.
class BeamHoggingSpan : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.optionValues = "20.2=0";  // no ductility limit between span faces
        s.zoneCoefficient = 0;
        return s;
    }
    void Pick(std::int16_t condition, float span) {
        responder.AnswerInputBox("0");
        ASSERT_EQ(Start("0"), StartOutcome::Started);
        j = LoneBeam(condition, span);
        ASSERT_GT(j, 0);
        const model::BeamEntry& e = model::Model.BeamTable[j];
        ASSERT_EQ(e.Width, 30);
        ASSERT_EQ(e.Depth, 50);
        ASSERT_DOUBLE_EQ(engineering::SectionDesign.BeamCover, 2.5);
        common::SetElementMaterial(e.MaterialNumber);
        const auto& mat = common::Materials;
        ASSERT_EQ(mat.ConcreteClassStrength[mat.CurrentConcreteClass], 250);
        ASSERT_EQ(mat.SteelClassStrength[mat.CurrentSteelClass], 4200);
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        StartupFixture::TearDown();
    }
    gui::DialogResponder responder;
    std::int32_t j = 0;
};

// The span: a T section of 210 x 15 under 8 t·m, d = 47.5:
//   a = 47.5 - sqrt(47.5² - 2 x 800000 / (0.85 x 166.667 x 210))
//     = 47.5 - sqrt(2256.25 - 53.7815) = 0.56954 cm,
//   As = 0.85 x 166.667 x 210 x 0.56954 / 3652.17 = 4.6394 cm².
// A support without moment takes the least ratio 0.8 x 1.106 sqrt(250) /
// 1.5 / 3652.17 = 0.00255374 over 30 x 47.5: 3.63908 cm²; 1.1 x that is
// 4.00299.
constexpr double SpanArea = 4.6394, LeastTop = 3.63908;

// The bars chosen for a span area `As` of beam j as the run chooses them
// (no support moment).
struct FaceBars {
    std::int32_t U = 0, q = 0;
    double d1 = 0, d2 = 0;
};
FaceBars ChosenFor(std::int32_t j, double As, double Mspan, std::int16_t fixity) {
    BeamLineValues line;
    BeamSpanDesign(line, j, 0);
    common::SetElementMaterial(model::Model.BeamTable[j].MaterialNumber);
    FaceBars f;
    ChooseBeamFaceBars(j, As, 0, Mspan, f.U, f.q, f.d1, f.d2, std::max(line.Lc, 0.1), fixity, 2);
    return f;
}
void ExpectBars(const K& r, const FaceBars& f, const char* what) {
    EXPECT_EQ(r.Get(K::BottomStraightCount), f.U) << what;
    EXPECT_EQ(r.Get(K::BottomStraightDiameter), f.d1) << what;
    EXPECT_EQ(r.Get(K::BentUpCount), f.q) << what;
    EXPECT_EQ(r.Get(K::BentUpDiameter), f.q > 0 ? f.d2 : 0) << what;
}
double Area(std::int32_t n, double d) { return n * 0.007854 * d * d; }

// A deflection increment of 10 on a beam fixed at both ends: the span bars
// are chosen for 1.1 x 4.6394 = 5.1033 cm², the stored span area stays
// 4.6394; the supports keep the least ratio (no increment there).
TEST_F(BeamHoggingSpan, TheSpanBarsOfABeamAreChosenForTheRaisedArea) {
    Pick(0, 8.0f);
    const K plain = RunFlexural(j, 0, 0, 0);
    const K raised = RunFlexural(j, 0, 0, 10);
    EXPECT_NEAR(plain.Get(K::AsSpan), SpanArea, 2e-4);
    EXPECT_NEAR(raised.Get(K::AsSpan), SpanArea, 2e-4);
    EXPECT_NEAR(raised.Get(K::AsTopLeft), LeastTop, 2e-4);
    EXPECT_NEAR(raised.Get(K::AsTopRight), LeastTop, 2e-4);
    const FaceBars forPlain = ChosenFor(j, SpanArea, 8, 0), forRaised = ChosenFor(j, 1.1 * SpanArea, 8, 0);
    // The two areas take different bars, so the test tells them apart.
    ASSERT_FALSE(forPlain.U == forRaised.U && forPlain.d1 == forRaised.d1 && forPlain.q == forRaised.q &&
                 forPlain.d2 == forRaised.d2);
    ExpectBars(plain, forPlain, "no increment");
    ExpectBars(raised, forRaised, "increment 10");
    EXPECT_GE(Area(raised.Get(K::BottomStraightCount), raised.Get(K::BottomStraightDiameter)) +
                  Area(raised.Get(K::BentUpCount), raised.Get(K::BentUpDiameter)),
              1.1 * SpanArea);
}

// A cantilever: its fixed end's top steel takes the increment, the free
// end none, and its span bars are chosen for the unraised area. Free at
// the start (condition 3) the end top is 1.1 x 3.63908 = 4.00299 and the
// start has no section; free at the end (4) the other way round. The top
// area of the line is (1.13119 + 4.00299) x 0.25 = 1.28355 (one 12 mm bar
// and the continuous share).
TEST_F(BeamHoggingSpan, ACantileversFixedEndTopTakesTheIncrement) {
    struct Case { std::int16_t condition; double start, end; };
    for (const Case c : {Case{3, 0, 1.1 * LeastTop}, Case{4, 1.1 * LeastTop, 0}}) {
        Pick(c.condition, 8.0f);
        const K plain = RunFlexural(j, 0, 0, 0);
        const K raised = RunFlexural(j, 0, 0, 10);
        EXPECT_NEAR(plain.Get(K::AsTopLeft), c.start > 0 ? LeastTop : 0, 2e-4) << c.condition;
        EXPECT_NEAR(plain.Get(K::AsTopRight), c.end > 0 ? LeastTop : 0, 2e-4) << c.condition;
        EXPECT_NEAR(raised.Get(K::AsTopLeft), c.start, 2e-4) << c.condition;
        EXPECT_NEAR(raised.Get(K::AsTopRight), c.end, 2e-4) << c.condition;
        EXPECT_NEAR(raised.Get(K::TopContinuousArea), (1.13119 + 1.1 * LeastTop) * 0.25, 2e-4) << c.condition;
        EXPECT_NEAR(raised.Get(K::AsSpan), SpanArea, 2e-4) << c.condition;
        ExpectBars(raised, ChosenFor(j, SpanArea, 8, c.condition), "cantilever");
        TearDown();
        SetUp();
    }
}

// Top bars for a top area no diameter covers at more than the least
// spacing: a 30 cm beam with one stirrup set, least spacing min((30 - 5) /
// 2, 10) = 10; the largest bar, 32 mm (a = 8.04250), needs n with 30 / (n
// - 1) > 10, that is n <= 3. With the continuous share raised to 7.25 the
// top area is (1.13119 + 3.63908) x 7.25 = 34.5845 cm²: 34.5845 / 8.0425 =
// 4.300 (the search takes Int + 1 = 5 bars, 30 / 4 = 7.5, refused), so the
// last diameter with the nearest count, 4 bars of 32. With 7.9, 37.6851 /
// 8.0425 = 4.686: 5 bars of 32.
TEST_F(BeamHoggingSpan, TopBarsNoDiameterSpacesTakeTheLastDiameterAtTheNearestCount) {
    struct Case { const char* share; double At; std::int32_t n; };
    for (const Case c : {Case{"7.25", 34.5845, 4}, Case{"7.9", 37.6851, 5}}) {
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "BeamContinuousTopFraction", c.share);
        model::LoadNamedSettingsFromStore();
        Pick(0, 8.0f);
        ASSERT_EQ(model::BarLibraries.BarTable[2][model::BarLibraries.BarGroupCount[2]], 32);
        const K r = RunFlexural(j, 0, 0, 0);
        ASSERT_EQ(r.Get(K::StirrupSets), 1);
        EXPECT_NEAR(r.Get(K::TopContinuousArea), c.At, 1e-3) << c.share;
        EXPECT_EQ(r.Get(K::TopHangerCount), c.n) << c.share;
        EXPECT_EQ(r.Get(K::TopHangerDiameter), 32) << c.share;
        TearDown();
        SetUp();
    }
}

// The same project with the slab beams analysed by finite elements, whose
// strip shares scale the beam's moments.
class BeamHoggingSpanShares : public BeamHoggingSpan {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = BeamHoggingSpan::Spec();
        s.slabBeams = true;
        return s;
    }
    void Shares(float start, float span, float end) {
        using M = model::BmcRecord;
        M r;
        r.Set(M::StripDataFlag, std::int16_t{1});
        r.Set(M::ColumnStripRatioLeft, start);
        r.Set(M::ColumnStripRatioSpan, span);
        r.Set(M::ColumnStripRatioRight, end);
        rt::Put(model::BmcFileNo, j, r);
    }
};

// A span share of -1 turns the lone beam's span moment of 8 t·m over:
// -8. With support tops of 20 t·m less 18 at both ends the hogging limit
// is (2 + 2) / 10 = 0.4 < 8, so the span is designed for 8 t·m as the top
// face (the flanged section above: 4.6394 cm²), which passes the line's top
// area (1.13119 + 3.63908) x 0.25 = 1.19257, and the line is marked. With
// a drop of 10 at the end the end support depth is 60 (d = 57.5):
//   a = 57.5 - sqrt(3306.25 - 53.7815) = 0.46959, As = 29750 x 0.46959 /
//   3652.17 = 3.8252,
// above the top area (1.13119 + 0.00255374 x 30 x 57.5 = 4.40520) x 0.25
// = 1.38410. Tops of 50 t·m without deduction: 100 / 10 = 10 > 8, no
// hogging design, the top area (1.13119 + As1) x 0.25 and no mark. A
// cantilever (condition 3) is not designed for it either: (1.13119 +
// 3.63908) x 0.25 = 1.19257.
TEST_F(BeamHoggingSpanShares, ALoneSpanHoggingPastATenthOfItsSupportsTakesTopSteel) {
    struct Case { std::int16_t condition; float top, deduction; std::int16_t drop; double At; std::uint8_t mark; };
    for (const Case c : {Case{0, 20, 18, 0, 4.6394, 1}, Case{0, 20, 18, 10, 3.8252, 1}, Case{0, 50, 0, 0, -1, 0},
                         Case{3, 20, 18, 0, 1.19257, 0}}) {
        Pick(c.condition, 8.0f);
        Shares(1, -1, 1);
        if (c.drop > 0) {
            model::Model.BeamTable[j].V11 = 1;
            model::Model.BeamTable[j].V9 = c.drop;
        }
        BeamLineValues line;
        BeamSpanDesign(line, j, 0);
        ASSERT_NEAR(line.Mmax, 8.0, 1e-6);
        const K r = RunFlexural(j, c.top, c.deduction, 0);
        const double At = c.At >= 0 ? c.At : (1.13119 + r.Get(K::AsTopLeft)) * 0.25;
        if (c.At < 0) {
            ASSERT_GT(r.Get(K::AsTopLeft), 20.0f);  // the moment, not the least ratio
        }
        EXPECT_NEAR(r.Get(K::TopContinuousArea), At, 2e-4) << c.condition << " " << c.top << " " << c.drop;
        EXPECT_EQ(r.Get(K::NegativeSpanFlag), c.mark) << c.condition << " " << c.top << " " << c.drop;
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace virmon::test
