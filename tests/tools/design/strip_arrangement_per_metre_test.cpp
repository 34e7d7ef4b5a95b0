// The arrangement pass turns a mushroom-slab strip's required areas into
// areas per metre of its width before the continuity of its top bars is
// tested: under a code whose spectrum is from Sds the continuous top bars
// get one more bar only where the continuous fraction of the support's top
// area per metre exceeds them.

#include <cstdint>

#include "engineering/design/bar_area.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using K = model::BeamRebarRecord;

class StripArrangementPerMetre : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabStrips = true;
        s.seismicCode = 6;
        return s;
    }
    gui::DialogResponder responder;
};

// Strip of width b; continuous top bars of area P (no bent bars, the extras
// locked at none). Support top areas X = f·P·(b/100)·k for the fraction f:
// per metre the fraction of X is k·P, so k = 0.7 leaves the count and
// k = 1.3 adds one bar. Taken on the whole width (b/100 times more, b above
// 100 cm) 0.7 would already add one.
TEST_F(StripArrangementPerMetre, TheTopContinuityReadsTheAreasPerMetre) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    responder.AnswerInputBox("0");
    DesignRuns.RedesignMask = 2;
    DesignBuilding(0);
    ASSERT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    ASSERT_EQ(DesignSettings.ShearGatedCode, 1);
    const std::int32_t j = model::Model.BeamCount + 1;
    ASSERT_NE(model::Model.BeamTable[j].Number, 0);
    const double b = model::Model.BeamTable[j].Width;
    ASSERT_GT(b, 100);
    const double f = BeamDesign.Options.ContinuousTopFraction;
    ASSERT_GT(f, 0);
    K kept;
    rt::Get(BeamRebarFileNo, j, kept);
    // Ten continuous top bars of 10 mm: P = 10 x 100 / 127.3 = 7.855 cm².
    const std::int16_t count = 10;
    kept.Set(K::TopHangerCount, count);
    kept.Set(K::TopHangerDiameter, std::int16_t{10});
    const double P = engineering::BarArea(count, 10);
    ASSERT_NEAR(P, 7.8555, 1e-3);
    for (const double k : {0.7, 1.3}) {
        K r = kept;
        const float X = static_cast<float>(k * P * (b / 100) / f);
        r.Set(K::AsTopLeft, X);
        r.Set(K::AsTopRight, X);
        r.Set(K::AsBottomLeft, 0.0f);
        r.Set(K::AsBottomRight, 0.0f);
        for (auto g : {model::BeamBars::Bent, model::BeamBars::SecondBent})
            r.Set(g.Count, std::int16_t{0}), r.Set(g.Diameter, std::int16_t{0});
        r.Set(K::StartExtraTopCount, std::int16_t{0});
        r.Set(K::StartExtraTopDiameter, std::int16_t{0});
        r.Set(K::EndExtraTopCount, std::int16_t{0});
        r.Set(K::EndExtraTopDiameter, std::int16_t{0});
        r.Set(K::BarLockFlags, std::uint8_t{3});
        rt::Put(BeamRebarFileNo, j, r);
        ArrangeBeamBars();
        rt::Get(BeamRebarFileNo, j, r);
        EXPECT_NEAR(r.Get(K::AsTopLeft), X / (b / 100), 1e-3) << k;
        EXPECT_EQ(r.Get(K::TopHangerCount), count + (k > 1 ? 1 : 0)) << k;
    }
}

}  // namespace
}  // namespace virmon::test
