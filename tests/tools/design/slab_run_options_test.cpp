// The slab pass on demo projects whose options file gives the slab lines
// values other than the program card's: the bar spacings the main-bar choice
// stores, the cover of the slab sections and the spacing of the bent set of
// a direction without bent bars.

#include <string>

#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_passes.h"
#include "virmon/design/slab_design.h"
#include "virmon/design/slab_panel_moment.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {
namespace {

using D = model::SlabDesignRecord;

class SlabRunOptionsTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.optionValues = options;
        return s;
    }
    std::string options;
    gui::DialogResponder responder;
};

class SpacingCap : public SlabRunOptionsTest {
protected:
    SpacingCap() { options = "9.6=30 9.7=3"; }
};

// 8 mm straight and bent bars for 2.42 cm²/m: Int(100.5 / 2.42) = 41, a pitch
// of 20.5 and each set at 41 cm. The largest slab bar spacing (9.6) of 30
// and the thickness factor (9.7) of 3 cap the pitch at min(3 h, 30).
TEST_F(SpacingCap, ThePitchIsHalvedAndCappedByTheProjectsSpacings) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    EXPECT_DOUBLE_EQ(SlabDesign.Options.MaxSlabBarSpacing, 30);
    EXPECT_DOUBLE_EQ(SlabDesign.Options.MaxSpacingFactor, 3);
    SlabDesign.Work.Slab = 1;
    const double thickness = SlabValues(1).Thickness;
    ASSERT_GE(3 * thickness, 21);
    double d1 = 0, d2 = 0, s = 0;
    ChooseMainBars(2.42, 1, 1, 0, 4.0, LargestMainSpacing(thickness), 0, d1, d2, s);
    EXPECT_EQ(d1, 8);
    EXPECT_EQ(d2, 8);
    EXPECT_EQ(s, 41);
    // 12 cm thick: the pitch stops at 30 (9.6), each set at 60.
    EXPECT_DOUBLE_EQ(LargestMainSpacing(12), 30);
    ChooseMainBars(1.0, 1, 1, 0, 4.0, LargestMainSpacing(12), 0, d1, d2, s);
    EXPECT_EQ(s, 60);
    // With the card's 20 and 1.5: 12 cm caps the pitch at 18 (each set 36),
    // and the 41 cm sets become 40.
    model::Options.Value[9][6] = 20;
    model::Options.Value[9][7] = 1.5;
    LoadProjectValues();
    ChooseMainBars(1.0, 1, 1, 0, 4.0, LargestMainSpacing(12), 0, d1, d2, s);
    EXPECT_EQ(s, 36);
    ChooseMainBars(2.42, 1, 1, 0, 4.0, LargestMainSpacing(thickness), 0, d1, d2, s);
    EXPECT_EQ(s, 40);
}

class NoCover : public SlabRunOptionsTest {
protected:
    NoCover() { options = "9.1=0"; }
};

// A slab cover of 0 in the options is the cover of the slab sections: their
// effective depth is the whole thickness, so they need less steel than with
// the card's 2 cm.
TEST_F(NoCover, TheSlabSectionsTakeTheProjectsCover) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    EXPECT_DOUBLE_EQ(engineering::SectionDesign.SlabCover, 0);
    SlabDesign = SlabDesignState{};
    LoadSlabFoundationValues();
    DesignSlabs();
    D none;
    rt::Get(SlabDesignFileNo, 1, none);
    model::Options.Value[9][1] = 2;
    LoadProjectValues();
    EXPECT_DOUBLE_EQ(engineering::SectionDesign.SlabCover, 2);
    DesignSlabs();
    D two;
    rt::Get(SlabDesignFileNo, 1, two);
    ASSERT_GT(two.Get(D::AsxLeft), 0);
    EXPECT_LT(none.Get(D::AsxLeft), two.Get(D::AsxLeft));
}

class NoBentBars : public SlabRunOptionsTest {
protected:
    NoBentBars() { options = "9.10=20"; }
};

// No clear span reaches 20 m: no direction gets bent bars, and both sets of
// every solid direction keep the spacing of the choice.
TEST_F(NoBentBars, BothSetsKeepTheSpacing) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    EXPECT_DOUBLE_EQ(SlabDesign.Options.MinBentSpan, 20);
    SlabDesign = SlabDesignState{};
    LoadSlabFoundationValues();
    DesignSlabs();
    int directions = 0;
    for (int i = 1; i <= 15000 && model::Model.FloorTable[i].Number != 0; ++i) {
        const SlabTableValues v = SlabValues(i);
        if (v.SpanMode != 0 || v.RibSpacing != 0 || v.SlabKind == 4 || v.SlabNumber < SlabDesign.Options.DesignStartNumber)
            continue;
        D r;
        rt::Get(SlabDesignFileNo, i, r);
        if (r.Get(D::XStraightCode) >= 1000) continue;  // a mesh
        EXPECT_EQ(r.Get(D::XBentDiameter), 0) << "slab " << i;
        EXPECT_EQ(r.Get(D::XBentSpacing), r.Get(D::XStraightSpacing)) << "slab " << i;
        EXPECT_EQ(r.Get(D::YBentSpacing), r.Get(D::YStraightSpacing)) << "slab " << i;
        ++directions;
    }
    EXPECT_GT(directions, 0);
}

// The light-gauge-profile deck of the demo (zovdemo --lgp-deck, system code
// 508): its span section takes the construction-stage moment, which the
// props' locked-in moments make larger than the analysis moment.
class DeckSlab : public SlabRunOptionsTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.lgpDeck = true;
        // A small least ratio, so that the span section is designed for its moment.
        s.optionValues = "9.2=0.0005";
        return s;
    }
};

TEST_F(DeckSlab, TheSpanSectionTakesTheConstructionMoment) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const int slab = b.FloorIndex(b.spec.storeys, 0, 0);
    model::FloorEntry& e = model::Model.FloorTable[slab];
    ASSERT_EQ(e.V13, 508);
    rt::Get(model::SlabResultFileNo, slab, SlabDesign.Work.Result);
    const bool alongX = e.V5 == 1;
    const double analysis =
        SlabDesign.Work.Result.Get(alongX ? model::SlabResultRecord::SpanMomentX : model::SlabResultRecord::SpanMomentY);
    double M = 0;
    PanelSlabDesignMoment(slab, M);
    EXPECT_GT(M, analysis);
    const auto area = alongX ? D::AsxSpan : D::AsySpan;
    SlabDesign = SlabDesignState{};
    LoadSlabFoundationValues();
    DesignSlabs();
    D deck;
    rt::Get(SlabDesignFileNo, slab, deck);
    // The same slab as a solid slab designs its span for the analysis moment.
    e.V13 = 0;
    DesignSlabs();
    D solid;
    rt::Get(SlabDesignFileNo, slab, solid);
    EXPECT_GT(deck.Get(area), solid.Get(area));
}

}  // namespace
}  // namespace virmon::test
