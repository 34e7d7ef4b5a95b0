// The demo's braced panels of the built-up profile "2UPN" ("UPN 100" and
// "UPN 140" 120 mm beside it), read from the generated project and the
// program folder's profile and group profile lists: the chevron draws each
// part on both diagonals and stands its bolts off by the last part's web,
// the X bracing draws the whole work polygon of both parts.

#include "tests/virmon/steel/steel_fixture.h"

#include <algorithm>

#include "model/libraries/profile_lists.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "tools/demo/demo_built_up_bracing.h"
#include "virmon/steel/braced_panels.h"
#include "virmon/steel/steel_faces.h"
#include "virmon/steel/steel_records.h"

namespace {

using namespace virmon;
using model::Model;

class DemoBuiltUpBracing : public SteelPartsTest {
protected:
    void SetUp() override {
        SteelPartsTest::SetUp();
        ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--built-up-bracing"}));
        common::SteelProfiles = common::SteelProfileState{};
        model::ReadProfileLists();
        BracedPanelListIds = BracedPanelListIdState{};
    }
    void TearDown() override { rt::CloseAll(); }

    // The side quads of each diagonal piece, in drawing order.
    static std::vector<std::size_t> PieceQuads(const Blocks& b) {
        std::vector<std::size_t> quads;
        for (const auto& k : b)
            if (k.Mode == glc::Quads && k.Vertices.size() >= 8 && !k.Colours.empty() && k.Colours[0][0] > 0 &&
                std::abs(GreenRatio(k) - 1.0 / 0.8) < 1e-4 && std::abs(BlueRatio(k) - 0.6 / 0.8) < 1e-4)
                quads.push_back(k.Vertices.size() / 4);
        return quads;
    }

    testing_support::TempFolder folder;
};

// The group list puts "2UPN" after the 83 listed profiles, a built-up
// profile of two parts whose part 2 is "UPN 140" (web 7 mm).
//
// Chevron (panel 2): 2 parts x 2 diagonals = 4 pieces, 4 rows of 2 bolts.
// The panel lies on the back line y = Y with corners 1, 2 along +x and 3 up,
// so Normal = AxisV x AxisU = +y; its eccentricity -0.05 turns m to -y with
// v = 0.05 - 0.01 = 0.04, so the diagonals' working line is at Y - 0.04.
// A bolt's head stands (t/2 + e) = 0.005 + 0.007 = 0.012 further along m,
// and its first hexagon 0.001 beyond: plan y = Y - 0.04 - 0.012 - 0.001 =
// Y - 0.053 (a plain "UPN 100", e = 6 mm, would give Y - 0.052).
//
// X bracing (panel 1): three pieces, each of the one work polygon, so
// n1 + n2 - 1 side quads with n1, n2 the two parts' points.
TEST_F(DemoBuiltUpBracing, BothBracingsDrawTheBuiltUpSection) {
    ASSERT_EQ(BracedPanelCount(), 2);
    ASSERT_EQ(BracedPanel(1).ProfileIndex(), demo::BuiltUpBracingProfile);
    const common::SteelProfileRecord& row = common::SteelProfiles.SteelProfileTable[demo::BuiltUpBracingProfile];
    EXPECT_EQ(row.ProfileKind, 6);
    EXPECT_EQ(row.ProfileName.substr(0, 4), "2UPN");
    EXPECT_EQ(common::SteelProfiles.ProfileGroupTable[row.GroupNumber].PartName[2].substr(0, 7), "UPN 140");
    const std::vector<ProfileOutlinePart> parts = ProfileOutlinePartsOf(demo::BuiltUpBracingProfile);
    ASSERT_EQ(parts.size(), 2u);

    EXPECT_EQ(BracedPanel(2).BracingKind(), 1);
    const Blocks chevron = BuildBracedPanel(2);
    EXPECT_EQ(PieceQuads(chevron).size(), 4u);
    const auto heads = BoltHeads(chevron);
    ASSERT_EQ(heads.size(), 8u);
    const double Y = BracedPanel(2).Corner(1).y;
    for (const auto& h : heads) EXPECT_NEAR(h[2], Y - 0.053, 1e-5);

    EXPECT_EQ(BracedPanel(1).BracingKind(), 0);
    const std::size_t whole = parts[0].Points.size() + parts[1].Points.size() - 1;
    EXPECT_EQ(PieceQuads(BuildBracedPanel(1)), std::vector<std::size_t>(3, whole));
}

}  // namespace
