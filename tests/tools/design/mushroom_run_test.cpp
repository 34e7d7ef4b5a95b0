// The mushroom-slab strips of the design run on the demo project with its
// slab strip of two spans (zovdemo --slab-strips): the bars of both strips
// after a slab and beam run, dumped and compared with a golden file
// (tests/fixtures/design/strips.KMX.txt), the joint's extras carried by the
// strip treated later, and a project without strips left as it was.

#include <sstream>
#include <string>

#include "golden_dump.h"
#include "model/project/project_model.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/design_passes.h"
#include "virmon/design/mushroom_strip_bars.h"
#include "virmon/design/slab_design.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {
namespace {

using K = model::BeamRebarRecord;

double PairArea(const K& r, model::I16 s, model::I16 d) { return BarAreaPerMetre(r.Get(d), r.Get(s), 0); }

std::string StripLine(int i, const K& r) {
    std::ostringstream out;
    out << "strip " << i << " As";
    for (auto f : {K::AsTopLeft, K::AsBottomLeft, K::AsTopRight, K::AsBottomRight, K::AsSpan}) out << ' ' << Num(r.Get(f));
    out << " bars";
    for (auto f : {K::TopHangerCount, K::TopHangerDiameter, K::BottomStraightCount, K::BottomStraightDiameter,
                   K::BentUpCount, K::BentUpDiameter, K::SecondBentUpCount, K::SecondBentUpDiameter, K::WebBarCount,
                   K::WebBarDiameter})
        out << ' ' << r.Get(f);
    out << BeamExtrasText(r);
    out << " stirrups " << r.Get(K::StirrupSets) << ' ' << r.Get(K::StirrupDiameter) << ' '
        << r.Get(K::StirrupSpacing) << " Asw " << Num(r.Get(K::AswLeft)) << ' ' << Num(r.Get(K::AswRight))
        << " flags " << r.Get(K::DesignWarnings) << '\n';
    return out.str();
}

class MushroomRunTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabStrips = true;
        return s;
    }
    gui::DialogResponder responder;
};

TEST_F(MushroomRunTest, StripBarsOfASlabAndBeamRunMatchTheirGoldenDump) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    SlabDesign = SlabDesignState{};
    LoadSlabFoundationValues();
    BeamDesign = BeamDesignState{};
    const int first = model::Model.BeamCount + 1;
    ASSERT_EQ(model::Model.BeamTotal, first + 1);
    DesignRuns.RedesignMask = 3;
    DesignBuilding(0);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    std::string dump;
    K r[2];
    for (int k = 0; k < 2; ++k) {
        rt::Get(BeamRebarFileNo, first + k, r[k]);
        dump += StripLine(first + k, r[k]);
    }
    Compare("strips.KMX.txt", dump);
    for (const K& s : r) {
        // Bars per metre: a spacing in the count field, no stirrups, no web bars.
        EXPECT_GT(s.Get(K::BottomStraightCount), 0);
        EXPECT_LE(s.Get(K::BottomStraightCount), 40);
        EXPECT_EQ(s.Get(K::StirrupSets), 0);
        EXPECT_EQ(s.Get(K::WebBarCount), 0);
        // The span bars carry the span's area per metre.
        EXPECT_GE(PairArea(s, K::BottomStraightCount, K::BottomStraightDiameter) +
                      PairArea(s, K::BentUpCount, K::BentUpDiameter),
                  0.99 * s.Get(K::AsSpan));
    }
    // The middle support: one of the two strips carries the joint's top
    // extras, and with both bent groups they cover the larger requirement.
    EXPECT_TRUE(r[0].Get(K::EndExtraTopCount) == 0 || r[1].Get(K::StartExtraTopCount) == 0);
    const double atJoint = PairArea(r[0], K::EndExtraTopCount, K::EndExtraTopDiameter) +
                           PairArea(r[1], K::StartExtraTopCount, K::StartExtraTopDiameter) +
                           PairArea(r[0], K::BentUpCount, K::BentUpDiameter) +
                           PairArea(r[1], K::BentUpCount, K::BentUpDiameter);
    EXPECT_GE(atJoint, 0.99 * std::max(r[0].Get(K::AsTopRight), r[1].Get(K::AsTopLeft)));
}

TEST_F(MushroomRunTest, NeighbourExtraIsHandedToTheLaterStrip) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    SlabDesign = SlabDesignState{};
    LoadSlabFoundationValues();
    const int first = model::Model.BeamCount + 1;
    // Areas per metre as the beam run leaves them: 9 cm²/m over the middle
    // support in the first strip, 10 in the second, whose compression steel
    // there asks 12; 4 in each span.
    K r[2];
    for (int k = 0; k < 2; ++k) {
        rt::Get(BeamRebarFileNo, first + k, r[k]);
        for (auto f : {K::AsTopLeft, K::AsBottomLeft, K::AsTopRight, K::AsBottomRight, K::AsCompTopLeft,
                       K::AsCompBottomLeft, K::AsCompTopRight, K::AsCompBottomRight})
            r[k].Set(f, 0.0f);
        r[k].Set(K::AsSpan, 4.0f);
    }
    r[0].Set(K::AsTopRight, 9.0f);
    r[1].Set(K::AsTopLeft, 10.0f);
    r[1].Set(K::AsCompBottomLeft, 12.0f);
    for (int k = 0; k < 2; ++k) rt::Put(BeamRebarFileNo, first + k, r[k]);
    DesignMushroomSlabs();
    for (int k = 0; k < 2; ++k) rt::Get(BeamRebarFileNo, first + k, r[k]);
    const double b0 = PairArea(r[0], K::BentUpCount, K::BentUpDiameter);
    const double b1 = PairArea(r[1], K::BentUpCount, K::BentUpDiameter);
    ASSERT_GT(b0, 0);
    // The first strip chose its extras for the joint's larger tension need,
    // 10 less both bent groups; the second still needed 12 and took them over.
    const double h = model::Model.BeamTable[first].Depth;
    const StripBarPair own = ChooseStripExtraBars(10.0 - b0 - b1, h);
    ASSERT_GT(own.Spacing, 0);
    ASSERT_GT(12.0 - b0 - b1 - BarAreaPerMetre(own.Diameter, own.Spacing, 0), 0);
    const StripBarPair later = ChooseStripExtraBars(12.0 - b0 - b1, model::Model.BeamTable[first + 1].Depth);
    EXPECT_EQ(r[0].Get(K::EndExtraTopCount), 0);
    EXPECT_EQ(r[0].Get(K::EndExtraTopDiameter), 0);
    EXPECT_EQ(r[1].Get(K::StartExtraTopCount), later.Spacing);
    EXPECT_EQ(r[1].Get(K::StartExtraTopDiameter), later.Diameter);
    // Outer supports and bottom faces need nothing.
    for (auto f : {K::StartExtraTopCount, K::StartExtraBottomCount, K::EndExtraBottomCount})
        EXPECT_EQ(r[0].Get(f), 0);
    for (auto f : {K::EndExtraTopCount, K::StartExtraBottomCount, K::EndExtraBottomCount}) EXPECT_EQ(r[1].Get(f), 0);
}

TEST_F(MushroomRunTest, ContinuousTopBarsCarryAThirdOfTheSpanSteelPerMetre) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    SlabDesign = SlabDesignState{};
    LoadSlabFoundationValues();
    const int first = model::Model.BeamCount + 1;
    const double h = model::Model.BeamTable[first].Depth;
    model::Settings.PlakMonOps = 2;
    model::Settings.PlakMonPurOps = 1;
    model::Settings.PlakMonDmin = 10;
    // 6 cm²/m in each span: top bars for 2 cm²/m (the areas are per metre
    // of the strip's 2 m width already, not divided by it again).
    for (int k = 0; k < 2; ++k) {
        K r;
        rt::Get(BeamRebarFileNo, first + k, r);
        r.Set(K::AsSpan, 6.0f);
        rt::Put(BeamRebarFileNo, first + k, r);
    }
    const StripBarPair want = ChooseStripExtraBars(2.0, h);
    // Half that area (divided by the width once more) would give wider bars.
    ASSERT_LT(want.Spacing, ChooseStripExtraBars(1.0, h).Spacing);
    for (const char* largest : {"30", "2 x D"}) {
        model::Settings.DOSMONMAXARA = largest;
        DesignMushroomSlabs();
        const double cap = std::string(largest) == "2 x D" ? 2 * h : 30;
        for (int k = 0; k < 2; ++k) {
            K r;
            rt::Get(BeamRebarFileNo, first + k, r);
            EXPECT_EQ(r.Get(K::TopHangerCount), std::min(want.Spacing, cap)) << largest;
            EXPECT_EQ(r.Get(K::TopHangerDiameter), want.Diameter) << largest;
        }
    }
}

TEST_F(StartupFixture, ProjectWithoutStripsIsLeftAsItWas) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_LE(model::Model.BeamTotal, model::Model.BeamCount);
    const long long n = rt::LOF(BeamRebarFileNo) / 300;
    std::string before;
    K r;
    for (int i = 1; i <= n; ++i) {
        rt::Get(BeamRebarFileNo, i, r);
        before += StripLine(i, r);
    }
    DesignRuns.PassCaption = "before";
    DesignMushroomSlabs();
    std::string after;
    for (int i = 1; i <= n; ++i) {
        rt::Get(BeamRebarFileNo, i, r);
        after += StripLine(i, r);
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(DesignRuns.PassCaption, "before");
}

}  // namespace
}  // namespace virmon::test
