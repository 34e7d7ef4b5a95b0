// The truss members of the 3D view: one list each, recorded with its kind,
// truss and number (every one of 501 trusses picks as itself), under the
// storey filter, placed by roll, cut angles and eccentricity, and nothing
// drawn for a profile the list lacks or for a member without length.

#include "tests/virmon/steel/steel_fixture.h"

#include "virmon/plan/plan_member_values.h"
#include "virmon/steel/truss_lists.h"
#include "virmon/steel/truss_plate_lists.h"
#include "virmon/view3d/pick_labels.h"

namespace {

using namespace virmon;
using model::Model;

class TrussLists : public SteelPartsTest {
protected:
    // Truss `t` along x at level 3 from x = 0 to 10 on y = 2, storey 2.
    static model::SteelFrameEntry& Truss(int t, int members = 0, int plates = 0) {
        Model.SteelFrameCount = std::max(Model.SteelFrameCount, t);
        model::SteelFrameEntry& e = Model.SteelFrameTable[t];
        e.V23 = 0, e.V24 = 2, e.LevelValue = 3;
        e.V26 = 10, e.V27 = 2, e.V28 = 3;
        e.StoreyIndex = 2;
        e.SectionCount = static_cast<std::int16_t>(members);
        e.JointCount = static_cast<std::int16_t>(plates);
        for (int m = 1; m <= members; ++m) {
            model::SteelFrameSection& s = e.Sections[m];
            s.TextB = "HE 160 A       ";
            s.V10 = static_cast<float>(m - 1), s.V13 = static_cast<float>(m);
        }
        for (int k = 1; k <= plates; ++k) e.Joints[k].V2 = 10;
        return e;
    }
    // The quads of a member built alone under list 50.
    static Blocks Member(int t, int m) {
        ScopedGlRecorder rec;
        std::int32_t id = 50;
        BuildTrussMemberLists(id, t, m);
        return rec.Recorder.Blocks();
    }
};

TEST_F(TrussLists, EveryMemberAndPlateOfAll501TrussesIsRecordedAsItself) {
    for (int t = 1; t <= 501; ++t) Truss(t, 2, 1);
    ScopedGlRecorder rec;
    std::int32_t counter = 1;
    BuildTrussSystemLists(counter);
    EXPECT_EQ(counter, 1 + 501 * 3);
    for (int t = 1; t <= 501; ++t) {
        const std::int32_t first = 1 + 3 * (t - 1) + 1;
        for (int m = 1; m <= 2; ++m) {
            const ListRecord r = ListRecordOf(first + m - 1);
            ASSERT_EQ(r.Kind, PickKind::TrussMember) << t;
            EXPECT_EQ(r.Row, t);
            EXPECT_EQ(r.Sub, m);
        }
        const ListRecord p = ListRecordOf(first + 2);
        ASSERT_EQ(p.Kind, PickKind::TrussPlate) << t;
        EXPECT_EQ(p.Row, t);
        EXPECT_EQ(p.Sub, 1);
    }
    // Member 7 of truss 2 (the pick code 100407 of the old numbering).
    Truss(2, 7);
    std::int32_t id = 100;
    BuildTrussMemberLists(id, 2, 0);
    EXPECT_EQ(id, 107);
    const ListRecord r = ListRecordOf(107);
    EXPECT_EQ(r.Kind, PickKind::TrussMember);
    EXPECT_EQ(r.Row, 2);
    EXPECT_EQ(r.Sub, 7);
    EXPECT_EQ(MemberPickLabel(r.Kind, r.Row, r.Sub, false), "TrussMem 7");
    // The sphere: half the length about the middle (x 6.5, plan y 2, level 3).
    EXPECT_FLOAT_EQ(r.Radius, 0.5f);
    EXPECT_FLOAT_EQ(r.CentreX, 6.5f);
    EXPECT_FLOAT_EQ(r.CentreZ, 2.0f);
    EXPECT_FLOAT_EQ(r.CentreY, 3.0f);
}

TEST_F(TrussLists, TheStoreyFilterOfTheViewDecidesWhichTrussesAreBuilt) {
    Truss(1, 1).StoreyIndex = 3;
    struct Case {
        int limited, only, storey;
        bool built;
    } cases[] = {{0, 0, 1, true}, {1, 0, 3, true}, {1, 0, 4, true}, {1, 0, 2, false}, {1, 0, 1, false},
                 {1, 1, 3, true}, {1, 1, 4, false}, {1, 1, 2, false}};
    for (const Case& c : cases) {
        View3D.StoreyLimitedView = c.limited;
        Scene.OnlySelectedStorey = c.only;
        Scene.BuildStorey = c.storey;
        std::int32_t counter = 1;
        ScopedGlRecorder rec;
        BuildTrussSystemLists(counter);
        EXPECT_EQ(counter, c.built ? 2 : 1) << c.limited << c.only << c.storey;
    }
}

TEST_F(TrussLists, RollCutAndEccentricityPlaceTheSection) {
    model::SteelFrameSection& s = Truss(1, 1).Sections[1];
    // Unrolled: the depth (152 mm) runs up, the width (160 mm) across.
    auto extent = [&](int axis) {
        const Blocks b = Member(1, 1);
        return Max(b[0].Vertices)[axis] - Min(b[0].Vertices)[axis];
    };
    EXPECT_NEAR(extent(1), 0.152, 1e-4);
    EXPECT_NEAR(extent(2), 0.160, 1e-4);
    s.V5 = 90;  // a quarter turn about the member's axis
    EXPECT_NEAR(extent(1), 0.160, 1e-4);
    EXPECT_NEAR(extent(2), 0.152, 1e-4);
    s.V5 = 0;
    // A start cut of 45 degrees: the start face leans in the truss plane.
    s.V18 = 450;
    const Blocks cut = Member(1, 1);
    double xMin = 1e9, xMax = -1e9;
    for (std::size_t i = 0; i < cut[0].Vertices.size(); i += 4)  // the start face's points
        xMin = std::min(xMin, cut[0].Vertices[i][0]), xMax = std::max(xMax, cut[0].Vertices[i][0]);
    EXPECT_NEAR(xMax - xMin, 0.152 * std::sin(0.785398163), 1e-4);
    // 50 mm of eccentricity with a 30 degree start cut: every start point
    // moves 0.05 across the axis in the truss plane (down here) and
    // 0.05 sin 30 back along the member.
    s.V18 = 300;
    const Blocks plain = Member(1, 1);
    s.V16 = 50;
    const Blocks moved = Member(1, 1);
    ASSERT_EQ(plain[0].Vertices.size(), moved[0].Vertices.size());
    for (std::size_t i = 0; i < plain[0].Vertices.size(); i += 4) {
        EXPECT_NEAR(moved[0].Vertices[i][0] - plain[0].Vertices[i][0], -0.025, 1e-5);
        EXPECT_NEAR(moved[0].Vertices[i][1] - plain[0].Vertices[i][1], -0.05, 1e-5);
        EXPECT_NEAR(moved[0].Vertices[i][2] - plain[0].Vertices[i][2], 0, 1e-5);
    }
}

TEST_F(TrussLists, AMemberWithoutAProfileOrWithoutLengthGetsAnEmptyList) {
    model::SteelFrameEntry& t = Truss(1, 3);
    t.Sections[2].TextB = "L 100x65x8     ";  // not in the profile list
    t.Sections[3].V13 = t.Sections[3].V10;     // both points the same
    t.Sections[3].V14 = t.Sections[3].V11;
    ScopedGlRecorder rec;
    std::int32_t counter = 0;
    BuildTrussMemberLists(counter, 1, 0);
    ASSERT_EQ(counter, 3);
    // Per list: its calls from NewList to EndList.
    std::vector<std::vector<std::string>> lists;
    for (const GlCall& c : rec.Recorder.Calls) {
        if (c.Name == "NewList") lists.emplace_back();
        if (!lists.empty()) lists.back().push_back(c.Name);
    }
    ASSERT_EQ(lists.size(), 3u);
    auto begins = [](const std::vector<std::string>& l) { return std::count(l.begin(), l.end(), "Begin"); };
    EXPECT_GT(begins(lists[0]), 0);
    EXPECT_EQ(begins(lists[1]), 0);  // not the outline of member 1 again
    EXPECT_EQ(begins(lists[2]), 0);
    EXPECT_EQ(lists[2].back(), "EndList");
    EXPECT_TRUE(AllFinite(rec.Recorder));
    EXPECT_EQ(ListRecordOf(3).Kind, PickKind::TrussMember);
    EXPECT_EQ(ListRecordOf(3).Radius, 0.0f);
}

TEST_F(TrussLists, AHighlightRebuildCompilesOnlyThatMemberUnderItsOwnIdInTheHighlightColour) {
    Truss(1, 3);
    Truss(2, 2);
    std::int32_t counter = 10;
    {
        ScopedGlRecorder rec;
        BuildTrussSystemLists(counter);
    }
    ASSERT_EQ(counter, 15);
    ScopedGlRecorder rec;
    Scene.HighlightBuild = 1;
    std::int32_t id = 0;
    BuildTrussMemberLists(id, 2, 1);
    Scene.HighlightBuild = 0;
    EXPECT_EQ(id, 14);
    const auto lists = rec.Recorder.Named("NewList");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Ints[0], 14);
    const Blocks b = rec.Recorder.Blocks();
    EXPECT_NEAR(GreenRatio(b[0]), 1.0, 1e-6);
    EXPECT_NEAR(BlueRatio(b[0]), 0.9, 1e-6);
    // A plain build: (0.8, 1, 0.9).
    const Blocks plain = Member(2, 1);
    EXPECT_NEAR(GreenRatio(plain[0]), 1.25, 1e-6);
}

TEST_F(TrussLists, ThePickRaisesTheTrussesHighlightFlagOnlyWhileItRebuildsTheMember) {
    // The flag the storey plan reads: a member rebuilt while it is set comes
    // in the highlight colour (green over blue 1 / 0.9), as does a
    // highlighted rebuild, which leaves the flag as it found it.
    Truss(1, 2);
    PlanMembers.Trusses[1].Highlight = 1;
    const Blocks flagged = Member(1, 2);
    EXPECT_NEAR(GreenRatio(flagged[0]), 1.0, 1e-6);
    EXPECT_NEAR(BlueRatio(flagged[0]), 0.9, 1e-6);
    EXPECT_EQ(PlanMembers.Trusses[1].Highlight, 1);
    PlanMembers.Trusses[1].Highlight = 0;
    Scene.HighlightBuild = 1;
    const Blocks picked = Member(1, 2);
    Scene.HighlightBuild = 0;
    EXPECT_NEAR(GreenRatio(picked[0]), 1.0, 1e-6);
    EXPECT_EQ(PlanMembers.Trusses[1].Highlight, 0);
    // A plain rebuild with the flag down: (0.8, 1, 0.9).
    EXPECT_NEAR(GreenRatio(Member(1, 2)[0]), 1.25, 1e-6);
}

}  // namespace
