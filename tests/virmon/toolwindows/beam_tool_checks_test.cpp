// Picture figures, section checks, box texts and notes of the beam window.

#include <gtest/gtest.h>

#include "toolwindow_test_support.h"

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/rebar_rules_state.h"
#include "model/project/project_model.h"
#include "virmon/seismic/section_capacity.h"
#include "virmon/toolwindows/beam_tool_checks.h"

namespace virmon {
namespace {

// Holds a blank state s and options o that the tests fill by hand and pass straight to the
// functions under test, so no window is opened and no record is read. A test sets only the fields
// its case needs; the others keep their default values.
class BeamToolChecksTest : public testing::Test {
protected:
    // The tests write to the project model and the language state, which outlive a test, so both
    // start afresh here. The material state is not reset here; the test that fills it puts it back
    // itself.
    void SetUp() override {
        model::ResetProjectModel();
        common::Language = common::LanguageState{};
        BeamTool = BeamToolState{};
        toolwindow_test::UseBeamBarList();
    }
    BeamToolState s;
    BeamToolOptions o;
};

// The second width gives figures that need rounding: S is 808 - 202 = 606, and a quarter of it,
// 151.5, is expected as q = 152.
TEST_F(BeamToolChecksTest, PictureQuantitiesRoundHalvesToEven) {
    struct Case {
        double W;
        double xL, xR, S, q, c;
    } cases[] = {{1000, 200, 800, 600, 150, 30}, {1010, 202, 808, 606, 152, 30}};
    for (const Case& k : cases) {
        const BeamToolPicture p = BeamToolPictureOf(k.W, 308, s);
        EXPECT_EQ(p.xL, k.xL) << k.W;
        EXPECT_EQ(p.xR, k.xR) << k.W;
        EXPECT_EQ(p.S, k.S) << k.W;
        EXPECT_EQ(p.q, k.q) << k.W;
        EXPECT_EQ(p.c, k.c) << k.W;
        // No neighbours: the end groups reach one support half width.
        EXPECT_EQ(p.LeftReach, k.c);
        EXPECT_EQ(p.RightReach, k.c);
    }
    // With a neighbour on the left, the left reach grows from the support half width 30 to 150,
    // the q of this picture width.
    s.Left.Neighbour = 4;
    s.BeamKind = 3;
    const BeamToolPicture p = BeamToolPictureOf(1000, 308, s);
    EXPECT_EQ(p.LeftReach, 150);
    // 630 is the clear span S = 600 plus one support half width of 30.
    EXPECT_EQ(p.AddReach, 630);  // a cantilever's support bars run the whole beam
}

// The ratio is the neighbour's width over the beam's own, read from the beam table by the
// neighbour's number. Top bars round up, while montage bars do not: 0.625 x 2 = 1.25 gives 1.
TEST_F(BeamToolChecksTest, ContinuingCountsFollowTheWidthRatio) {
    model::Model.BeamTable[5].Width = 25;
    model::Model.BeamTable[6].Width = 20;
    model::Model.BeamTable[7].Width = 60;
    struct Case {
        // The second row depends on the precision of the ratio. In double precision 20 / 30 x 3 is
        // exactly 2 and would stay 2 bars; in single precision the tiny excess rounds up to 3.
        double width;
        std::int32_t nb;
        std::int32_t reduction;
        double count, montage;
        double continuing, continuingMontage;
    } cases[] = {
        {40, 5, 1, 4, 2, 3, 1},  // ratio 0.625: 2.5 rounds up to 3, montage 1.25 down to 1
        {30, 6, 1, 3, 2, 3, 1},  // two thirds held in single precision times 3 is a little over 2
        {40, 7, 1, 4, 2, 4, 2},  // a wider neighbour passes all bars
        {40, 5, 0, 4, 2, 4, 2},  // switch off
    };
    for (const Case& k : cases) {
        // The counts are written into s itself, so each row starts from a blank state.
        s = BeamToolState{};
        s.Width = k.width;
        s.Left.Neighbour = k.nb;
        o.WidthReduction = k.reduction;
        s.Group(BoxLeftTop) = {k.count, 16};
        s.Group(BoxMontage) = {k.montage, 12};
        SetContinuingCounts(s, o);
        EXPECT_EQ(s.Left.ContinuingCount, k.continuing) << k.width << " " << k.nb;
        EXPECT_EQ(s.Left.ContinuingMontage, k.continuingMontage) << k.width << " " << k.nb;
    }
}

// Short means too little steel and nothing else. A ratio above 0.02 turns the label red and adds
// the As/Ac text, but leaves Short false. At a demand of 10 cm², a deficit of 0.04 still passes
// and one of 0.06 does not.
TEST_F(BeamToolChecksTest, SectionLabels) {
    struct Case {
        double provided, required, area;
        bool withRatio;
        const char* text;
        bool isShort;
        gui::Color colour;
    } cases[] = {
        {9.96, 10, 1000, true, "9.96 cm² > As=10.00 cm²", false, gui::RGB(0, 0, 128)},
        {9.94, 10, 1000, true, "9.94 cm² < As=10.00 cm²", true, gui::RGB(255, 0, 0)},
        {20, 10, 1000, true, "20.00 cm² > As=10.00 cm²", false, gui::RGB(0, 0, 128)},     // ratio exactly 0.02
        {20.1, 10, 1000, true, "20.10 cm² > As=10.00 cm², As/Ac=0.020 > 0.02", false, gui::RGB(255, 0, 0)},
        {18.85, 15.2, 785.4, true, "18.85 cm² > As=15.20 cm², As/Ac=0.024 > 0.02", false, gui::RGB(255, 0, 0)},
        {20.1, 10, 0, true, "20.10 cm² > As=10.00 cm²", false, gui::RGB(0, 0, 128)},      // no section area: no ratio
        {20.1, 10, 1000, false, "20.10 cm² > As=10.00 cm²", false, gui::RGB(0, 0, 128)},  // neighbour sections
        {0, 0, 1000, true, "0.00 cm² > As=0.00 cm²", false, gui::RGB(0, 0, 128)},
        {0, 0.5, 1000, true, "0.00 cm² < As=0.50 cm²", true, gui::RGB(255, 0, 0)},
    };
    for (const Case& k : cases) {
        // The ratio is compared before it is rounded for display: 20.1 / 1000 = 0.0201 is over the
        // limit although the text shows 0.020.
        const SectionLabel l = SectionLabelOf(k.provided, k.required, k.area, k.withRatio);
        EXPECT_EQ(l.Text, k.text);
        EXPECT_EQ(l.Short, k.isShort) << k.text;
        EXPECT_EQ(l.Colour, k.colour) << k.text;
    }
}

// L is in metres, the zone and the spacings in centimetres. In the first row each 60 cm end zone
// holds 60 / 10 + 1 = 7 stirrups, and the 380 cm between them has 19 gaps of 20, so 18 more: 7 + 7
// + 18 = 32. A zero spacing adds no stirrups, which leaves 14 without the middle part. At 4.9 m
// the 24.5 gaps count as 25, giving the same 26 as 5 m.
TEST_F(BeamToolChecksTest, StirrupCounts) {
    struct Case {
        double L, z, s, s2, n;
    } cases[] = {{5, 60, 20, 10, 32}, {5, 60, 0, 10, 14}, {5, 0, 20, 0, 26}, {5, 60, 0, 0, 0}, {4.9, 0, 20, 0, 26}};
    for (const Case& k : cases) EXPECT_EQ(StirrupCountOf(k.L, k.z, k.s, k.s2), k.n) << k.L << " " << k.s << " " << k.s2;
    // 2Ø8/20/10 over 5 m with a 60 cm zone: 32 stirrups of two sets.
    s.BeamLength = 5;
    s.ConfinementLength = 60;
    s.StirrupCount = 2;
    s.EditStirrupDiameter = 8;
    s.MidZoneSpacing = 20;
    s.ConfinementSpacing = 10;
    CheckBeamToolSections(s, o);
    // 32 places x 2 sets x 2 legs x 0.503 cm² for a Ø8 bar gives 64.35 cm².
    EXPECT_NEAR(s.StirrupArea, 64.35, 0.01);
    // The stirrup area is also kept in slot 27 of the area table, so the two must agree.
    EXPECT_NEAR(s.Areas[27], 64.35, 0.01);
}

TEST_F(BeamToolChecksTest, SectionChecksFillTheAreaSlotsAndTheShortfall) {
    s.Group(BoxMontage) = {2, 12};
    s.Group(BoxStraight) = {3, 16};
    s.Group(BoxLeftTop) = {2, 16};
    s.RequiredLeftTop = 5;
    s.SpanRequired = 6;
    s.SectionArea = s.Left.SectionArea = s.Right.SectionArea = 1410;
    BeamToolCheck c = CheckBeamToolSections(s, o);
    EXPECT_NEAR(s.ProvidedArea(BeamSection::UL), 2.26 + 4.02, 0.01);
    EXPECT_EQ(s.RequiredArea(BeamSection::UL), 5);
    EXPECT_NEAR(s.ProvidedArea(BeamSection::AC), 6.03, 0.01);
    EXPECT_EQ(s.SectionShortfall, 0);
    EXPECT_FALSE(c.Labels[4].Checked);  // no neighbour: KUL not checked
    // A montage under the top-steel limit holds the OK back.
    s.TopSteelLimit = 3;
    // The limit is held against the montage bars alone, 2.26 under 3, so it fails although the
    // left top section still has its 6.28 cm².
    c = CheckBeamToolSections(s, o);
    EXPECT_TRUE(c.MontageShort);
    EXPECT_EQ(s.SectionShortfall, 1);
    // A cantilever keeps the span slots but has no span label.
    s = BeamToolState{};
    s.BeamKind = 4;
    s.Group(BoxStraight) = {3, 16};
    s.SpanRequired = 20;
    // 6.03 cm² against 20 would be short if the span were checked. The slot still receives the
    // demand, but the shortfall stays 0.
    c = CheckBeamToolSections(s, o);
    EXPECT_FALSE(c.Labels[8].Checked);
    EXPECT_EQ(s.RequiredArea(BeamSection::AC), 20);
    EXPECT_EQ(s.SectionShortfall, 0);
}

// The top and bottom faces are judged separately: a step of 3 cm at the top leaves the neighbour's
// top section checked, while 12 cm at the bottom drops its bottom section.
TEST_F(BeamToolChecksTest, NeighbourSectionsNeedALevelSupport) {
    model::Model.BeamCount = 10;
    s.Left.Neighbour = 4;
    s.Left.TopDifference = 3;
    s.Left.BottomDifference = 12;
    // The bars are marked as continuous on purpose, to show that the step outweighs the mark.
    s.Left.BottomContinuous = 1;
    s.Group(BoxStraight) = {3, 16};
    s.Group(BoxLeftStraight) = {3, 16};
    s.Left.RequiredTop = 2;
    const BeamToolCheck c = CheckBeamToolSections(s, o);
    EXPECT_TRUE(c.Labels[4].Checked);
    EXPECT_FALSE(c.Labels[5].Checked);
    // AL gets no share of the neighbour's straight bars across a step.
    EXPECT_NEAR(s.ProvidedArea(BeamSection::AL), 6.03, 0.01);
}

// A stirrup text reads count, diameter, middle spacing, then end zone spacing. A group without
// bars shows dashes.
TEST_F(BeamToolChecksTest, BoxTexts) {
    s.Group(BoxStraight) = {2, 12};
    s.StirrupCount = 2;
    s.EditStirrupDiameter = 8;
    s.MidZoneSpacing = 20;
    s.ConfinementSpacing = 10;
    s.Group(BoxLeftNextTop) = {2, 14};
    s.Left.TopWide = 0;
    EXPECT_EQ(BeamToolBoxText(s, BoxStraight), "2Ø12");
    EXPECT_EQ(BeamToolBoxText(s, BoxMontage), "--------");
    EXPECT_EQ(BeamToolBoxText(s, BoxStirrup), "2Ø8/20/10");
    EXPECT_EQ(BeamToolBoxText(s, BoxLeftNextTop), "2Ø14");
    s.Left.TopAddSource = 1;  // taken over: shown in the beam's own box
    EXPECT_EQ(BeamToolBoxText(s, BoxLeftNextTop), "--------");
    // The area comes from the text alone: 2 x 144 / 127.3 = 2.26. Dashes and stirrup texts give an
    // empty string.
    EXPECT_EQ(BeamToolBoxAreaText("2Ø12", BoxStraight), "2.26 cm²");
    EXPECT_EQ(BeamToolBoxAreaText("--------", BoxStraight), "");
    EXPECT_EQ(BeamToolBoxAreaText("2Ø8/20/10", BoxStirrup), "");
}

// The texts of the notes whose text starts with `start`.
std::vector<ToolText> Starting(const BeamToolNotes& n, const std::string& start) {
    std::vector<ToolText> v;
    // A search from position 0 backwards can match only at the very start, so this is a prefix
    // test. The order of the notes is kept, and the capacity tests index the result by it.
    for (const ToolText& t : n.Texts)
        if (t.Text.rfind(start, 0) == 0) v.push_back(t);
    return v;
}

TEST_F(BeamToolChecksTest, Notes) {
    const BeamToolPicture p = BeamToolPictureOf(1000, 308, s);
    o.LargestBarSpacing = 30;
    BeamToolNotes n = BeamToolNotesOf(s, o, p, 308);
    ASSERT_FALSE(n.Texts.empty());
    EXPECT_EQ(n.Texts[0].Text, "max. duz ve mon. donati araligi:30 cm");
    // 293 is 15 above the bottom of a picture 308 high.
    EXPECT_EQ(n.Texts[0].Y, 293);
    common::Language.EnglishFlag = 1;
    n = BeamToolNotesOf(s, o, p, 308);
    EXPECT_EQ(n.Texts[0].Text, "max. strt and mon. rebar spacing :30 cm");
    // The prefixes searched below are those of the Turkish texts, so the language has to go back
    // first.
    common::Language.EnglishFlag = 0;

    // Bent bars 2Ø16: 5 x 16 = 80 against the bend distance.
    struct BentCase {
        double bend;
        bool note;
    } bents[] = {{75, true}, {80, false}};
    for (const BentCase& k : bents) {
        s = BeamToolState{};
        s.Group(BoxBent1) = {2, 16};
        s.BendDistance = k.bend;
        // 4 x 130 / 100 = 5.2 is above the 5 m length, so the web note is present in both rows and
        // only its height changes.
        s.Depth = 130;
        s.BeamLength = 5;
        s.Left.Column = 1;
        s.Right.Column = 2;
        n = BeamToolNotesOf(s, o, p, 308);
        EXPECT_EQ(Starting(n, "Pilyelerde").size(), k.note ? 1u : 0u) << k.bend;
        const auto web = Starting(n, "TDY");
        ASSERT_EQ(web.size(), 1u);
        EXPECT_EQ(web[0].Y, k.note ? 273 : 293);  // the web note moves up over the bend note
    }
    // h = 125 on 5 m: 4h/100 = 5 is not above the length; a support on a beam: no note.
    struct WebCase {
        double h;
        std::int32_t right;
        bool note;
    } webs[] = {{130, 2, true}, {125, 2, false}, {130, 0, false}};
    for (const WebCase& k : webs) {
        s = BeamToolState{};
        s.Depth = k.h;
        s.BeamLength = 5;
        s.Left.Column = 1;
        s.Right.Column = k.right;
        n = BeamToolNotesOf(s, o, p, 308);
        EXPECT_EQ(Starting(n, "TDY").size(), k.note ? 1u : 0u) << k.h;
    }
}

// The left support shows its top bar of 14 and leaves out the 12 below it. At the right the top 26
// gets no mark, so the bottom 16 takes the place, at Y 200 instead of 110.
TEST_F(BeamToolChecksTest, AnchorageMarksShowOnePerSupportTopFirst) {
    const BeamToolPicture p = BeamToolPictureOf(1000, 308, s);
    s.Left.TopMaxDiameter = 14;
    s.Left.BottomMaxDiameter = 12;
    s.Right.TopMaxDiameter = 26;
    s.Right.BottomMaxDiameter = 16;
    const BeamToolNotes n = BeamToolNotesOf(s, o, p, 308);
    ASSERT_EQ(n.Marks.size(), 2u);
    EXPECT_EQ(n.Marks[0].X1, 178);
    EXPECT_EQ(n.Marks[0].X2, 235);
    EXPECT_EQ(n.Marks[0].Y, 110);
    EXPECT_EQ(n.Marks[0].Diameter, 14);
    EXPECT_EQ(n.Marks[1].Y, 200);
    EXPECT_EQ(n.Marks[1].Diameter, 16);
}

// The beam kind decides how many capacity texts appear, even with no bars set. Kind 0 has a pair
// at each end, kind 3 keeps only the right pair, kind 4 only the left, and kind 5 has none.
TEST_F(BeamToolChecksTest, CapacitiesByBeamKind) {
    const BeamToolPicture p = BeamToolPictureOf(1000, 308, s);
    s.Width = 30;
    s.Depth = 50;
    struct Case {
        std::int32_t kind;
        std::size_t count;
        double firstX;
    } cases[] = {{0, 4, 260}, {3, 2, 670}, {4, 2, 260}, {5, 0, 0}};
    for (const Case& k : cases) {
        s.BeamKind = k.kind;
        const auto caps = Starting(BeamToolNotesOf(s, o, p, 308), "Mr=");
        ASSERT_EQ(caps.size(), k.count) << k.kind;
        if (k.count > 0) {
            EXPECT_EQ(caps[0].X, k.firstX);
        }
        for (const ToolText& t : caps) {
            EXPECT_EQ(t.Colour, gui::RGB(96, 0, 128));
            EXPECT_EQ(t.Text.substr(t.Text.size() - 2), "tm");
        }
    }
    // The factor also switches the unit shown, from tm to kNm.
    o.ForceUnitFactor = 9.81;
    s.BeamKind = 0;
    const auto caps = Starting(BeamToolNotesOf(s, o, p, 308), "Mr=");
    ASSERT_FALSE(caps.empty());
    EXPECT_EQ(caps[0].Text.substr(caps[0].Text.size() - 3), "kNm");
}

// A 20 cm extra depth marked at the left end only: the left capacities
// take a 70 cm section, the right ones 50 cm; an extra depth below 1 cm
// counts nowhere.
TEST_F(BeamToolChecksTest, ExtraDepthDeepensTheMarkedEndsCapacities) {
    // The capacities depend on these shared materials, so class 1 is filled in and made current
    // for both concrete and steel.
    common::MaterialState& m = common::Materials;
    m = common::MaterialState{};
    m.ConcreteClassStrength[1] = 300;
    m.SteelClassStrength[1] = 4200;
    m.CurrentConcreteClass = m.CurrentSteelClass = 1;
    m.ConcreteMaterialFactor = m.CurrentConcreteFactor = 1.5f;
    m.SteelMaterialFactor = m.CurrentSteelFactor = 1.15f;
    const BeamToolPicture p = BeamToolPictureOf(1000, 308, s);
    s.Width = 30;
    s.Depth = 50;
    // Equal steel in all four end sections leaves the depth as the only cause of a different
    // capacity.
    for (BeamSection k : {BeamSection::UL, BeamSection::AL, BeamSection::UR, BeamSection::AR}) s.ProvidedArea(k) = 10;
    // The expected text comes from the capacity function itself, so the test pins the depth passed
    // to it and not the moment's value.
    const auto text = [](double depth) {
        double m = 0;
        RectMomentCapacity(30, depth, 10, m, 0);
        return "Mr=" + common::FormatNum(m, "###0.##") + "tm";
    };
    // If both depths gave the same text, the rows below would pass whatever depth was used.
    ASSERT_NE(text(70), text(50));
    struct Case {
        double extra;
        std::int32_t left, right;
        double leftDepth, rightDepth;
    };
    // A mark of 2 counts like 1: any end with a nonzero mark here is deepened, provided the extra
    // depth is large enough.
    for (const Case c : {Case{20, 1, 0, 70, 50}, Case{20, 0, 2, 50, 70}, Case{0.5, 1, 1, 50, 50}, Case{20, 0, 0, 50, 50}}) {
        s.ExtraDepth = c.extra;
        s.ExtraDepthLeft = c.left;
        s.ExtraDepthRight = c.right;
        const auto caps = Starting(BeamToolNotesOf(s, o, p, 308), "Mr=");
        // The first two texts belong to the left end and the last two to the right.
        ASSERT_EQ(caps.size(), 4u);
        EXPECT_EQ(caps[0].Text, text(c.leftDepth)) << c.extra << " " << c.left;
        EXPECT_EQ(caps[1].Text, text(c.leftDepth));
        EXPECT_EQ(caps[2].Text, text(c.rightDepth)) << c.extra << " " << c.right;
        EXPECT_EQ(caps[3].Text, text(c.rightDepth));
    }
    m = common::MaterialState{};
}

// Mark 1 names the left end, 2 the right and 3 both; 0 and 4 give no note.
TEST_F(BeamToolChecksTest, TransferNoteNamesTheLockedEnds) {
    const BeamToolPicture p = BeamToolPictureOf(1000, 308, s);
    struct Case {
        std::int32_t mark;
        const char* text;
    };
    for (const Case c : {Case{1, "Sol ust donati perde aktarma donatisidir."}, Case{2, "Sag ust donati perde aktarma donatisidir."},
                         Case{3, "Sol ve sag üst donati perde aktarma donatisidir."}, Case{0, nullptr}, Case{4, nullptr}}) {
        s.TransferMark = c.mark;
        std::size_t found = 0;
        // The sentences start differently, so the search uses the words they share. This also
        // catches a note that appears for a mark that should have none.
        for (const ToolText& t : BeamToolNotesOf(s, o, p, 308).Texts)
            if (t.Text.find("perde aktarma") != std::string::npos) {
                ++found;
                if (c.text) {
                    EXPECT_EQ(t.Text, c.text);
                }
            }
        EXPECT_EQ(found, c.text ? 1u : 0u) << c.mark;
    }
}

}  // namespace
}  // namespace virmon
