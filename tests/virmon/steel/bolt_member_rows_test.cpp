// The bolts of the covers, braced members and truss plates are drawn for
// the member they belong to: in the steel detail mode the highlight byte of
// that member's number colours them cyan, whatever display list they are
// compiled into.

#include "tests/virmon/steel/cover_fixture.h"

#include "virmon/steel/braced_panels.h"
#include "virmon/steel/truss_lists.h"
#include "virmon/steel/truss_plate_lists.h"
#include "virmon/view3d/steel_bolt.h"

namespace {

using namespace virmon;
using model::Model;

class BoltMemberRows : public CoverListsTest {
protected:
    void SetUp() override {
        CoverListsTest::SetUp();
        BracedPanelListIds = BracedPanelListIdState{};
        TrussListIds = TrussListIdState{};
        SteelBolts = SteelBoltState{};
        SteelBolts.SteelDetailMode = 1;
        SteelBolts.MemberHighlight.assign(1000, 0);
    }
    void TearDown() override {
        SteelBolts = SteelBoltState{};
        CoverListsTest::TearDown();
    }
    // The bolts' hexagons (heads and nuts) by hue: the grey c = (0.75, 0.8,
    // 0.85) or the cyan c = (0.5, 1, 1) of a highlighted member; their
    // least and greatest x.
    struct Hexes {
        int grey = 0, cyan = 0;
        double greyMin = 1e9, greyMax = -1e9, cyanMin = 1e9, cyanMax = -1e9;
    };
    static Hexes Count(const Blocks& blocks) {
        Hexes h;
        for (const auto& b : blocks) {
            if (b.Mode != glc::Polygon || b.Vertices.size() != 6 || b.Colours[0][0] <= 0) continue;
            const double x = Centre(b.Vertices)[0];
            if (std::abs(GreenRatio(b) - 0.8 / 0.75) < 1e-4 && std::abs(BlueRatio(b) - 0.85 / 0.75) < 1e-4) {
                ++h.grey;
                h.greyMin = std::min(h.greyMin, x), h.greyMax = std::max(h.greyMax, x);
            } else if (std::abs(GreenRatio(b) - 2) < 1e-4 && std::abs(BlueRatio(b) - 2) < 1e-4) {
                ++h.cyan;
                h.cyanMin = std::min(h.cyanMin, x), h.cyanMax = std::max(h.cyanMax, x);
            }
        }
        return h;
    }
    // Member 2 highlighted, and the list number member 1 is compiled into
    // as well: a bolt drawn for its list would be coloured on member 1.
    static void Highlight(int listOfMemberOne) {
        SteelBolts.MemberHighlight[2] = 1;
        SteelBolts.MemberHighlight[static_cast<std::size_t>(listOfMemberOne)] = 1;
    }
    // Member 1 lies at x below 7, member 2 at x 10 or more.
    static void OnlyTheSecondIsCyan(const Hexes& h) {
        EXPECT_GT(h.grey, 0);
        EXPECT_GT(h.cyan, 0);
        EXPECT_LT(h.greyMax, 7);
        EXPECT_GE(h.cyanMin, 9.9);
    }
};

TEST_F(BoltMemberRows, ACoversBoltsTakeTheHighlightOfItsNumberNotOfItsList) {
    // Two roofs, cover 2 moved 10 m along x; lists from 70: 71 and 72.
    Roof(1, 3);
    model::SteelShellEntry& e = Roof(2, 3);
    e.V33 += 10, e.V36 += 10, e.V39 += 10, e.V42 += 10;
    Highlight(71);
    ScopedGlRecorder rec;
    std::int32_t id = 70;
    BuildCoverLists(id, 0);
    ASSERT_EQ(id, 72);
    OnlyTheSecondIsCyan(Count(rec.Recorder.Blocks()));
}

TEST_F(BoltMemberRows, ABracedMembersBoltsTakeTheHighlightOfItsNumberNotOfItsList) {
    // Vertical bays on y = 0 from level 3 to 6: member 1 from x 0 to 4,
    // member 2 from x 10 to 14; two bolts per group of 16 mm. Lists from 80:
    // 81 and 82.
    for (int p = 1; p <= 2; ++p) {
        Model.SteelDetailCount = p;
        model::SteelDetailEntry& d = Model.SteelDetailTable[p];
        d = model::SteelDetailEntry{};
        d.V4 = 16, d.V5 = 2, d.V12 = 10, d.V14 = 2, d.V20 = 2;
        const float x0 = p == 1 ? 0.0f : 10.0f;
        const float c[12] = {x0, 0, 3, x0 + 4, 0, 3, x0, 0, 6, x0 + 4, 0, 6};
        for (int i = 0; i < 12; ++i) d.Reals[i + 1] = c[i];
    }
    Highlight(81);
    ScopedGlRecorder rec;
    std::int32_t id = 80;
    BuildSteelDetailLists(id, 0);
    ASSERT_EQ(id, 82);
    OnlyTheSecondIsCyan(Count(rec.Recorder.Blocks()));
}

TEST_F(BoltMemberRows, ATrussPlatesBoltsTakeTheHighlightOfItsNumberNotOfItsList) {
    // Truss system 3 along x on y = 2 at level 3; plate 1 at 1 m along, plate
    // 2 at 11 m, each a 200 mm square with one 16 mm bolt. Lists from 500:
    // 501 and 502.
    Model.SteelFrameCount = 3;
    model::SteelFrameEntry& f = Model.SteelFrameTable[3];
    f.V23 = 0, f.V24 = 2, f.LevelValue = 3;
    f.V26 = 20, f.V27 = 2, f.V28 = 3;
    f.JointCount = 2;
    for (int k = 1; k <= 2; ++k) {
        model::SteelFrameJoint& j = f.Joints[k];
        j.RowCountA = 4;
        j.V2 = 10;
        j.V3 = k == 1 ? 1.0f : 11.0f;
        const int x[4] = {0, 200, 200, 0}, y[4] = {0, 0, 200, 200};
        for (int i = 0; i < 4; ++i) {
            j.RowsA[i + 1].V1 = static_cast<std::int16_t>(x[i]);
            j.RowsA[i + 1].V2 = static_cast<std::int16_t>(y[i]);
        }
        j.RowCountB = 1;
        j.V8 = 16;
        j.RowsB[1].V1 = 100, j.RowsB[1].V2 = 100;
    }
    Highlight(501);
    ScopedGlRecorder rec;
    std::int32_t id = 500;
    BuildTrussPlateLists(id, 3, 0);
    ASSERT_EQ(id, 502);
    OnlyTheSecondIsCyan(Count(rec.Recorder.Blocks()));
}

}  // namespace
