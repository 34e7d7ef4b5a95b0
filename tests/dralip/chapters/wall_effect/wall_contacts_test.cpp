// The contact faces of a shear wall with the slabs and beams of its storey,
// on the demo project's panels.

#include <iterator>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "dralip/chapters/wall_effect/wall_contacts.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "wall_effect_fixture.h"

namespace dralip::test {
namespace {

using namespace wall_effect;

class WallContactsTest : public SlabBeamFixture {
protected:
    static int Panel(bool yFamily, int storey = 1) {
        const model::ProjectModel& m = model::Model;
        for (int b = 1; b <= m.BeamCount; ++b) {
            const model::BeamEntry& e = m.BeamTable[b];
            if (e.V15 != 0 && e.Number / m.BeamDivisor == storey && (e.LineAxis > 2000) == yFamily) return b;
        }
        return 0;
    }
};

// The demo's front basement panel (y = 0, x 0..5 m) between its 30 x 30 end
// columns: slab 1 behind it and slab 2 past its end column give faces on the
// column walks and along the panel's inner face (4.68 m from 0.16 to 4.84);
// the crossing panel at its start column (a panel: no angle test, so the
// start neighbour) and the next panel of the line (its end neighbour) give
// faces a quarter of their depth deep (50 / 4 rounded to even: 12), with
// their end codes.
TEST_F(WallContactsTest, APanelBetweenTwoSlabsAndItsNeighbours) {
    const int b = Panel(true);
    ASSERT_EQ(b, 1);
    const WallContacts c = FindWallContacts(b, 1);
    EXPECT_FALSE(c.Degenerate);
    EXPECT_FALSE(c.FillSlab);
    EXPECT_EQ(c.ConnectedSlabs, 2);
    struct Want {
        int edge, member, depth, end;
        double x1, y1, x2, y2, d1, d2;
    };
    const Want want[] = {
        {4, 10010, 12, 2, -0.15, 0.16, 0, 0.16, 0.01, 0.16}, {4, 1, 15, 0, 0, 0.16, 0.15, 0.16, 0.16, 0.31},
        // Slab 1 over the 1 cm of the panel's inner corners: a face of 1 cm
        // is not shorter than 1 cm.
        {5, 1, 15, 0, 0.16, 0.16, 0.16, 0.15, 0, 0.01},      {6, 1, 15, 0, 0.16, 0.15, 4.84, 0.15, 0, 4.68},
        {7, 1, 15, 0, 4.84, 0.15, 4.84, 0.16, 0, 0.01},      {8, 1, 15, 0, 4.84, 0.16, 5, 0.16, 0, 0.16},
        // On edge 9 the first centimetre is a piece of its own (a face end
        // lies at 0.01), shorter than 2 cm: dropped.
        {8, 2, 15, 0, 5, 0.16, 5.16, 0.16, 0.16, 0.32},       {9, 2, 15, 0, 5.16, 0.15, 5.16, 0, 0.01, 0.16},
        {9, 10002, 12, 1, 5.16, 0, 5.16, -0.15, 0.16, 0.31},
    };
    ASSERT_EQ(c.Faces.size(), std::size(want));
    for (std::size_t i = 0; i < c.Faces.size(); ++i) {
        const ContactRecord& f = c.Faces[i];
        const Want& w = want[i];
        EXPECT_EQ(f.Edge, w.edge) << i;
        EXPECT_EQ(f.Member, w.member) << i;
        EXPECT_EQ(f.Depth, w.depth) << i;
        EXPECT_EQ(f.BeamEnd, w.end) << i;
        EXPECT_NEAR(f.X1, w.x1, 1e-3) << i;
        EXPECT_NEAR(f.Y1, w.y1, 1e-3) << i;
        EXPECT_NEAR(f.X2, w.x2, 1e-3) << i;
        EXPECT_NEAR(f.Y2, w.y2, 1e-3) << i;
        EXPECT_NEAR(f.R1, w.d1, 1e-4) << i;
        EXPECT_NEAR(f.R2, w.d2, 1e-4) << i;
    }
}

// An entry of the storey that meets both end columns of the panel becomes
// both its continuations and meets it with its first end: the crossing
// panel at the start column given the panel's end column as its other end.
// Before, only the first continuation was taken, and its face was marked as
// meeting the panel with its second end.
TEST_F(WallContactsTest, AnEntryAtBothEndColumnsContinuesBothEnds) {
    const int b = Panel(true);
    ASSERT_EQ(b, 1);
    model::BeamRecord panel, cross;
    ASSERT_TRUE(rt::Files.IsOpen(model::BeamFileNo));
    rt::Get(model::BeamFileNo, b, panel);
    rt::Get(model::BeamFileNo, 10, cross);
    const std::int32_t c1 = panel.Get(model::BeamRecord::StartColumn), c2 = panel.Get(model::BeamRecord::EndColumn);
    ASSERT_TRUE(cross.Get(model::BeamRecord::StartColumn) == c1 || cross.Get(model::BeamRecord::EndColumn) == c1);
    if (cross.Get(model::BeamRecord::StartColumn) == c1)
        cross.Set(model::BeamRecord::EndColumn, static_cast<std::int16_t>(c2));
    else
        cross.Set(model::BeamRecord::StartColumn, static_cast<std::int16_t>(c2));
    rt::Put(model::BeamFileNo, 10, cross);
    const WallContacts c = FindWallContacts(b, 1);
    int faces = 0;
    for (const ContactRecord& f : c.Faces)
        if (f.Member == 10010) {
            ++faces;
            EXPECT_EQ(f.BeamEnd, 1);
        }
    EXPECT_EQ(faces, 1);
}

// A stair never touches the wall; a slab of kind 4 gives no face but marks
// the fill edge; a slab a metre below the wall's level still counts when
// its diaphragm reaches the threshold area.
TEST_F(WallContactsTest, StairsFillSlabsAndLowerSlabs) {
    model::FloorEntry& slab = model::Model.FloorTable[1];
    const auto facesOf = [](const WallContacts& c, int member) {
        int n = 0;
        for (const ContactRecord& f : c.Faces) n += f.Member == member;
        return n;
    };
    slab.V25 = 1;
    WallContacts c = FindWallContacts(1, 1);
    EXPECT_EQ(c.ConnectedSlabs, 1);
    EXPECT_EQ(facesOf(c, 1), 0);
    EXPECT_FALSE(c.FillSlab);
    slab.V25 = 4;
    c = FindWallContacts(1, 1);
    EXPECT_EQ(c.ConnectedSlabs, 1);
    EXPECT_EQ(facesOf(c, 1), 0);
    EXPECT_TRUE(c.FillSlab);
    slab.V25 = 0;
    slab.V6 = slab.V16 = -100;
    c = FindWallContacts(1, 1);
    EXPECT_EQ(c.ConnectedSlabs, 2);
    // Its three faces and the two 1 cm pieces at the panel's inner corners.
    EXPECT_EQ(facesOf(c, 1), 5);
}

// Slab 1 stretched over slab 2 (both to the third X axis): on the end
// column's face (edge 8, 0.32 m) the two overlap from 0.16 m on. A thicker
// slab 2 takes the overlap; with equal thickness the face that starts first
// (slab 1) keeps it, and its two pieces merge into one face.
TEST_F(WallContactsTest, OverlapsGoToTheDeeperSlabAndPiecesMerge) {
    model::ProjectModel& m = model::Model;
    m.FloorTable[1].V10 = m.FloorTable[2].V10;
    const auto onEdge8 = [](const WallContacts& c) {
        std::vector<ContactRecord> r;
        for (const ContactRecord& f : c.Faces)
            if (f.Edge == 8) r.push_back(f);
        return r;
    };
    m.FloorTable[2].V2 = 20;
    std::vector<ContactRecord> e8 = onEdge8(FindWallContacts(1, 1));
    ASSERT_EQ(e8.size(), 2u);
    EXPECT_EQ(e8[0].Member, 1);
    EXPECT_NEAR(e8[0].R1, 0, 1e-4);
    EXPECT_NEAR(e8[0].R2, 0.16, 1e-4);
    EXPECT_EQ(e8[1].Member, 2);
    EXPECT_EQ(e8[1].Depth, 20);
    EXPECT_NEAR(e8[1].R1, 0.16, 1e-4);
    EXPECT_NEAR(e8[1].R2, 0.32, 1e-4);
    m.FloorTable[2].V2 = m.FloorTable[1].V2;
    e8 = onEdge8(FindWallContacts(1, 1));
    ASSERT_EQ(e8.size(), 1u);
    EXPECT_EQ(e8[0].Member, 1);
    EXPECT_NEAR(e8[0].R1, 0, 1e-4);
    EXPECT_NEAR(e8[0].R2, 0.32, 1e-4);
}

// A wall with no extent in x gives nothing at all.
TEST_F(WallContactsTest, ADegenerateOutlineEndsTheSearch) {
    model::BeamEntry& e = model::Model.BeamTable[1];
    e.EndAxis = e.StartAxis;
    model::BeamRecord r;
    rt::Get(model::BeamFileNo, 1, r);
    r.Set(model::BeamRecord::StartColumn, std::int16_t{0});
    r.Set(model::BeamRecord::EndColumn, std::int16_t{0});
    rt::Put(model::BeamFileNo, 1, r);
    const WallContacts c = FindWallContacts(1, 1);
    EXPECT_TRUE(c.Degenerate);
    EXPECT_TRUE(c.Faces.empty());
}

}  // namespace
}  // namespace dralip::test
