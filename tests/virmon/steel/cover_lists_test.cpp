// The cover lists of the 3D view: the purlin count from the spacing rule,
// one list per cover recorded as itself (all 501), the storey selection
// and the girts' clipping band, tie-rod lines, the ridge purlin of a
// linked cover, and the cladding sheets (opaque or blended).

#include "tests/virmon/steel/cover_fixture.h"

#include "virmon/plan/plan_member_values.h"
#include "virmon/view3d/pick_labels.h"

namespace {

using namespace virmon;
using model::Model;

using CoverLists = CoverListsTest;

TEST_F(CoverLists, ThePurlinCountComesFromTheSpacingRuleWhenTheRecordGivesNone) {
    struct Case {
        int count;
        float slope, startMargin, endMargin, spacing;
        int expected;
    };
    const Case cases[] = {
        {0, 7.0f, 0, 0, 0, 5},        // spacing 0 is 1.8: RoundUp(7 / 1.8) + 1
        {0, 7.0f, 0.5f, 0.5f, 2, 4},  // 6 m left: RoundUp(3) + 1
        {0, 7.0f, 3.5f, 3.5f, 0, 2},  // nothing left: a count of 1 becomes 2
        {0, 7.0f, 4.0f, 4.0f, 0, 2},  // margins past the slope: the length's magnitude, 1 m
        {0, 200.0f, 0, 0, 1, 80},     // at most the 80 positions a cover holds
        {3, 7.0f, 0, 0, 0, 3},        // the record's own count
        {1, 7.0f, 0, 0, 0, 2},
    };
    for (const Case& c : cases) {
        model::SteelShellEntry& e = Roof(1, 0);
        e.ValueCount = static_cast<std::int16_t>(c.count);
        e.V40 = e.V43 = c.slope;
        e.V12 = c.startMargin, e.V13 = c.endMargin, e.V2 = c.spacing;
        EXPECT_EQ(CoverPurlinCount(1), c.expected) << c.slope << " " << c.startMargin << " " << c.spacing;
    }
    // Without positions the purlins lie evenly from the start margin: 5
    // purlins over 7 m, 1.75 apart, all drawn.
    model::SteelShellEntry& e = Roof(1, 0);
    const Blocks b = Build(1);
    EXPECT_EQ(Purlins(b), 5);
    std::vector<double> ys;
    for (const auto& k : b)
        if (k.Mode == glc::Quads && Hue(k, 0.5, 0.9, 1.0)) ys.push_back(Centre(k.Vertices)[2]);
    ASSERT_EQ(ys.size(), 5u);
    for (std::size_t i = 1; i < ys.size(); ++i) EXPECT_NEAR(ys[i] - ys[i - 1], 1.75, 1e-4);
    (void)e;
}

TEST_F(CoverLists, EveryOneOf501CoversIsAListOfItsOwnAndRebuildsHighlighted) {
    for (int c = 1; c <= 501; ++c) Roof(c, 2);
    std::int32_t counter = 10;
    {
        ScopedGlRecorder rec;
        BuildCoverLists(counter, 0);
    }
    EXPECT_EQ(counter, 10 + 501);
    for (int c = 1; c <= 501; ++c) {
        const ListRecord r = ListRecordOf(10 + c);
        ASSERT_EQ(r.Kind, PickKind::SteelCover) << c;
        EXPECT_EQ(r.Row, c);
    }
    const ListRecord r = ListRecordOf(10 + 250);
    EXPECT_EQ(MemberPickLabel(r.Kind, r.Row, r.Sub, false), "Cover 250");
    // The sphere: half of p1 to p4 about the corners' mean (plan 3, 3.5; level 6).
    EXPECT_FLOAT_EQ(r.Radius, static_cast<float>(std::sqrt(36.0 + 49.0) / 2));
    EXPECT_FLOAT_EQ(r.CentreX, 3.0f);
    EXPECT_FLOAT_EQ(r.CentreZ, 3.5f);
    EXPECT_FLOAT_EQ(r.CentreY, 6.0f);

    // A highlighted rebuild compiles cover 250 alone under its own id, in
    // the picked colour; the counter passed in is not moved.
    ScopedGlRecorder rec;
    std::int32_t id = 999;
    Scene.HighlightBuild = 1;
    BuildCoverLists(id, 250);
    Scene.HighlightBuild = 0;
    EXPECT_EQ(id, 999);
    int lists = 0;
    for (const GlCall& c : rec.Recorder.Calls)
        if (c.Name == "NewList") {
            EXPECT_EQ(c.Ints[0], 260);
            ++lists;
        }
    EXPECT_EQ(lists, 1);
    const Blocks b = rec.Recorder.Blocks();
    EXPECT_EQ(Members(b, 0.7, 1.5, 0.7), 2);
    EXPECT_EQ(Purlins(b), 0);
}

TEST_F(CoverLists, TheStoreySelectionTakesRoofsByStoreyAndWallsByTheirLevels) {
    for (int s = 0; s <= 4; ++s) ViewMembers.StoreyLevels[s] = 3.0f * static_cast<float>(s);
    Roof(1).StoreyIndex = 2;                 // a roof of storey 2
    Roof(2).StoreyIndex = 3;                 // a roof of storey 3
    Wall(3, 3.0f, 6.0f, 3).StoreyIndex = 2;  // a wall over storey 2 (levels 3 to 6)
    Wall(4, 0.0f, 6.0f, 6).StoreyIndex = 1;  // a wall over storeys 1 and 2
    Wall(5, 0.0f, 3.4f, 3).StoreyIndex = 1;  // a wall over storey 1, 0.4 higher
    Wall(6, 3.5f, 5.5f, 2).StoreyIndex = 2;  // a wall inside storey 2, half a metre clear
    Wall(7, 3.6f, 5.6f, 2).StoreyIndex = 2;  // the same wall 0.1 higher
    struct Case {
        int limited, only, storey;
        std::vector<int> drawn;
    };
    const Case cases[] = {
        {0, 0, 1, {1, 2, 3, 4, 5, 6, 7}},  // the whole building
        {1, 0, 2, {1, 3, 4, 5, 6, 7}},     // up to storey 2
        // One storey: its roofs, and the walls whose top + 0.5 is at most the
        // storey's level and whose foot - 0.5 at least the level below.
        // Storey 2 (3 to 6): wall 3 has 6 + 0.5 > 6, wall 5 has 0 - 0.5 < 3;
        // wall 6 has 5.5 + 0.5 = 6 <= 6 and 3.5 - 0.5 = 3 >= 3; wall 7 has
        // 5.6 + 0.5 = 6.1 > 6.  Storey 1 (0 to 3): wall 5 has 3.9 > 3.
        {1, 1, 2, {1, 6}},
        {1, 1, 3, {2}},
        {1, 1, 1, {}},
    };
    for (const Case& c : cases) {
        View3D.StoreyLimitedView = c.limited;
        Scene.OnlySelectedStorey = c.only;
        Scene.BuildStorey = c.storey;
        std::int32_t counter = 0;
        ScopedGlRecorder rec;
        BuildCoverLists(counter, 0);
        std::vector<int> drawn;
        for (std::int32_t id = 1; id <= counter; ++id) drawn.push_back(ListRecordOf(id).Row);
        EXPECT_EQ(drawn, c.drawn) << c.limited << c.only << c.storey;
    }
}

TEST_F(CoverLists, GirtsOutsideTheStoreysBandAreLeftOutExceptBelowTheTopStorey) {
    for (int s = 0; s <= 4; ++s) ViewMembers.StoreyLevels[s] = 3.0f * static_cast<float>(s);
    Wall(1, 0.0f, 12.0f, 12);  // girts at 0.5, 1.5 .. 11.5
    View3D.StoreyLimitedView = 1;
    Scene.OnlySelectedStorey = 1;
    struct Case {
        int storey, girts;
    };
    // Storey 2: the band 3 - 0.17 .. 6 + 0.23 holds 3.5, 4.5, 5.5; the top
    // storey has no upper limit (8.83 up: 9.5, 10.5, 11.5).
    for (const Case c : {Case{2, 3}, Case{1, 3}, Case{4, 3}}) {
        Scene.BuildStorey = c.storey;
        EXPECT_EQ(Purlins(Build(1)), c.girts) << c.storey;
    }
    Model.SteelShellTable[1].V44 = Model.SteelShellTable[1].V41 = 14.0f;
    Model.SteelShellTable[1].ValueCount = 14;
    for (int i = 1; i <= 14; ++i) Model.SteelShellTable[1].Values[i] = 0.5f + static_cast<float>(i - 1);
    Scene.BuildStorey = 4;
    EXPECT_EQ(Purlins(Build(1)), 5);  // 9.5 .. 13.5
}

TEST_F(CoverLists, OneTieRodLineRunsTiesFromBothEdgesTwoLinesRunBetweenEveryPair) {
    struct Case {
        int lines, rods;
    };
    // Four purlins: one line draws its first rod line for the three pairs
    // and the second only between purlins 1 and 2; two lines both for every
    // pair; none without lines.
    for (const Case c : {Case{0, 0}, Case{1, 4}, Case{2, 6}}) {
        Roof(1, 4).V10 = static_cast<std::int16_t>(c.lines);
        const auto axes = RodAxes(Build(1));
        EXPECT_EQ(static_cast<int>(axes.size()), c.rods) << c.lines;
        if (c.lines == 2) {
            // The rods between purlins 2 and 3 stand seg - 0.03 in from either
            // side (seg = 6 / 3): at x 1.97 and 6 - 1.97, on both ends alike.
            const auto& a = axes[2];
            const auto& b = axes[3];
            EXPECT_NEAR(a.Vertices[0][0], 1.97, 1e-4);
            EXPECT_NEAR(b.Vertices[0][0], 6 - 1.97, 1e-4);
        }
        if (c.lines == 1) {
            // The two rod lines meet at the middle of the width.
            EXPECT_NEAR(axes[0].Vertices[1][0], 3.0, 1e-4);
            EXPECT_NEAR(axes[1].Vertices[1][0], 3.0, 1e-4);
        }
    }
}

TEST_F(CoverLists, ALinkedCoverGetsARidgePurlinOnlyWhenTheLinkNamesACover) {
    Roof(1, 3);
    model::SteelShellEntry& e = Roof(2, 3);
    e.V9 = 2;
    // Cover 2 slopes down from x 0..6 at level 6 to level 5 at y -4.
    e.V39 = 0, e.V40 = -4, e.V41 = 5;
    e.V42 = 6, e.V43 = -4, e.V44 = 5;
    e.V48 = 1;
    EXPECT_EQ(Purlins(Build(2)), 3 + 1);
    e.V48 = 9;  // past the cover table: no ridge purlin
    EXPECT_EQ(Purlins(Build(2)), 3);
    e.V48 = 0;
    EXPECT_EQ(Purlins(Build(2)), 3);
}

TEST_F(CoverLists, SheetsLieOverTheDrawnPurlinsOpaqueOrBlended) {
    Roof(1, 4);
    EXPECT_EQ(Strips(Build(1)), 0);  // no covering drawing
    Scene.View3DOptions = OptCoveringDrawing;
    EXPECT_EQ(Strips(Build(1)), 3);
    Scene.HighlightBuild = 1;
    EXPECT_EQ(Strips(Build(1), 1.0, 0.9, 0.8), 3);
    Scene.HighlightBuild = 0;
    Scene.View3DOptions = OptCoveringDrawing | OptTransparentCover;
    ScopedGlRecorder rec;
    std::int32_t id = 70;
    BuildCoverLists(id, 1);
    EXPECT_EQ(Strips(rec.Recorder.Blocks(), 0.45, 0.55, 0.55), 3);
    std::vector<std::string> blend;
    for (const GlCall& c : rec.Recorder.Calls)
        if (c.Name == "BlendFunc" || ((c.Name == "Enable" || c.Name == "Disable") && c.Ints[0] == glc::Blend))
            blend.push_back(c.Name);
    EXPECT_EQ(blend, (std::vector<std::string>{"BlendFunc", "Enable", "Disable"}));
    // A wall whose band leaves one girt drawn has no sheets.
    for (int s = 0; s <= 4; ++s) ViewMembers.StoreyLevels[s] = 3.0f * static_cast<float>(s);
    Wall(2, 0.0f, 3.0f, 2).Values[2] = 2.9f;
    View3D.StoreyLimitedView = 1;
    Scene.OnlySelectedStorey = 1;
    Scene.BuildStorey = 1;
    Scene.View3DOptions = OptCoveringDrawing;
    const Blocks two = Build(2);
    EXPECT_EQ(Purlins(two), 2);
    EXPECT_EQ(Strips(two), 1);
    Model.SteelShellTable[2].Values[2] = 3.5f;
    const Blocks one = Build(2);
    EXPECT_EQ(Purlins(one), 1);
    EXPECT_EQ(Strips(one), 0);
}

TEST_F(CoverLists, APurlinProfileNotInTheListDrawsNoPurlins) {
    for (const int profile : {0, 9, -1}) {
        Roof(1, 3).V3 = static_cast<std::int16_t>(profile);
        const Blocks b = Build(1);
        EXPECT_EQ(Purlins(b), 0) << profile;
    }
}

TEST_F(CoverLists, ThePickRaisesTheCoversHighlightFlagOnlyWhileItRebuildsTheCover) {
    // The flag the storey plan reads: a cover rebuilt while it is set comes
    // in the picked colour, its two members (0.7, 1.5, 0.7) and no plain
    // purlins, as does a highlighted rebuild, which leaves the flag as it
    // found it.
    Roof(1, 2);
    std::int32_t counter = 10;
    {
        ScopedGlRecorder rec;
        BuildCoverLists(counter, 0);
    }
    auto rebuilt = [](int highlightBuild) {
        ScopedGlRecorder rec;
        std::int32_t id = 999;
        Scene.HighlightBuild = highlightBuild;
        BuildCoverLists(id, 1);
        Scene.HighlightBuild = 0;
        return rec.Recorder.Blocks();
    };
    PlanMembers.Covers[1].Highlight = 1;
    const Blocks flagged = rebuilt(0);
    EXPECT_EQ(Members(flagged, 0.7, 1.5, 0.7), 2);
    EXPECT_EQ(Purlins(flagged), 0);
    EXPECT_EQ(PlanMembers.Covers[1].Highlight, 1);
    PlanMembers.Covers[1].Highlight = 0;
    const Blocks picked = rebuilt(1);
    EXPECT_EQ(Members(picked, 0.7, 1.5, 0.7), 2);
    EXPECT_EQ(PlanMembers.Covers[1].Highlight, 0);
    EXPECT_EQ(Members(rebuilt(0), 0.7, 1.5, 0.7), 0);
}

}  // namespace
