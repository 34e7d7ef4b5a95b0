// The gusset plates of a truss: their list ids and records, their planes
// (turned or not), their bolts' side, the highlight colour, corner counts
// out of range and concave outlines.

#include "tests/virmon/steel/steel_fixture.h"

#include "virmon/steel/truss_plate_lists.h"

namespace {

using namespace virmon;
using model::Model;

class TrussPlates : public SteelPartsTest {
protected:
    void SetUp() override {
        SteelPartsTest::SetUp();
        Model.SteelFrameCount = 3;
        model::SteelFrameEntry& e = Model.SteelFrameTable[3];
        e.V23 = 0, e.V24 = 2, e.LevelValue = 3;  // along x on y = 2 at level 3
        e.V26 = 10, e.V27 = 2, e.V28 = 3;
        e.V14 = 500;  // the members' origin 0.5 along
        e.V10 = 100;  // and 0.1 up
        e.JointCount = 3;
        for (int k = 1; k <= 3; ++k) Square(k, 200);
    }
    // Plate k: a 4-corner square of side a (mm) at 1 m along, 10 mm thick.
    static model::SteelFrameJoint& Square(int k, int a) {
        model::SteelFrameJoint& j = Model.SteelFrameTable[3].Joints[k];
        j.RowCountA = 4;
        j.V2 = 10;
        j.V3 = 1;
        const int x[4] = {0, a, a, 0}, y[4] = {0, 0, a, a};
        for (int i = 0; i < 4; ++i) {
            j.RowsA[i + 1].V1 = static_cast<std::int16_t>(x[i]);
            j.RowsA[i + 1].V2 = static_cast<std::int16_t>(y[i]);
        }
        return j;
    }
    static Blocks Plate(int k, RecordingGlCalls* out = nullptr) {
        ScopedGlRecorder rec;
        std::int32_t id = 0;
        BuildTrussPlateLists(id, 3, k);
        if (out) *out = rec.Recorder;
        return rec.Recorder.Blocks();
    }
};

TEST_F(TrussPlates, AllPlatesTakeTheNextIdsAndOneIsCompiledAgainUnderItsOwn) {
    ScopedGlRecorder rec;
    std::int32_t counter = 500;
    BuildTrussPlateLists(counter, 3, 0);
    EXPECT_EQ(counter, 503);
    for (int k = 1; k <= 3; ++k) {
        const ListRecord r = ListRecordOf(500 + k);
        EXPECT_EQ(r.Kind, PickKind::TrussPlate);
        EXPECT_EQ(r.Row, 3);
        EXPECT_EQ(r.Sub, k);
        EXPECT_FLOAT_EQ(r.Radius, 0.6f);
        // The sphere's centre is the plate origin: 0.5 + 1 along x, 0.1 up.
        EXPECT_FLOAT_EQ(r.CentreX, 1.5f);
        EXPECT_FLOAT_EQ(r.CentreY, 3.1f);
    }
    RecordingGlCalls again;
    Plate(2, &again);
    const auto lists = again.Named("NewList");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Ints[0], 502);
    // A truss without plates: no list, the counter as it was.
    Model.SteelFrameTable[3].JointCount = 0;
    ScopedGlRecorder none;
    BuildTrussPlateLists(counter, 3, 0);
    EXPECT_EQ(counter, 503);
    EXPECT_TRUE(none.Recorder.Named("NewList").empty());
}

TEST_F(TrussPlates, APlateLiesInTheTrussPlaneUnlessTurned) {
    // Unturned: normal along the side axis (0, -1, 0); face A at y + t/2.
    Blocks b = Plate(1);
    for (const auto& v : b[0].Vertices) EXPECT_NEAR(v[2], 2.005, 1e-6);
    for (const auto& v : b[1].Vertices) EXPECT_NEAR(v[2], 1.995, 1e-6);
    EXPECT_NEAR(Max(b[0].Vertices)[0] - Min(b[0].Vertices)[0], 0.2, 1e-6);
    EXPECT_NEAR(Min(b[0].Vertices)[1], 3.1, 1e-6);
    // Turned by 0: normal along the span; the plate in the up-side plane.
    Model.SteelFrameTable[3].Joints[1].V6 = 1;
    b = Plate(1);
    for (const auto& v : b[0].Vertices) EXPECT_NEAR(v[0], 1.5 - 0.005, 1e-6);
    EXPECT_NEAR(Max(b[0].Vertices)[2] - Min(b[0].Vertices)[2], 0.2, 1e-6);
    EXPECT_NEAR(Max(b[0].Vertices)[1] - Min(b[0].Vertices)[1], 0.2, 1e-6);
}

TEST_F(TrussPlates, TheBoltSideChoosesTheFaceOfTheHeads) {
    model::SteelFrameJoint& j = Model.SteelFrameTable[3].Joints[1];
    j.RowCountB = 1;
    j.V8 = 16;
    j.RowsB[1].V1 = 100, j.RowsB[1].V2 = 100;
    // Heads on face A (y + 0.005), one millimetre outside it.
    std::vector<std::array<double, 3>> heads = BoltHeads(Plate(1));
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_NEAR(heads[0][2], 2.005 + 0.001, 1e-5);
    EXPECT_NEAR(heads[0][0], 1.6, 1e-5);
    EXPECT_NEAR(heads[0][1], 3.2, 1e-5);
    j.V9 = -1;  // from face B
    heads = BoltHeads(Plate(1));
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_NEAR(heads[0][2], 1.995 - 0.001, 1e-5);
}

TEST_F(TrussPlates, APickedPlateDiffersOnlyInColour) {
    RecordingGlCalls plain, picked;
    Plate(1, &plain);
    Scene.HighlightBuild = 1;
    Plate(1, &picked);
    Scene.HighlightBuild = 0;
    ASSERT_EQ(plain.Calls.size(), picked.Calls.size());
    for (std::size_t i = 0; i < plain.Calls.size(); ++i) {
        EXPECT_EQ(plain.Calls[i].Name, picked.Calls[i].Name);
        if (plain.Calls[i].Name != "Color") {
            EXPECT_EQ(plain.Calls[i].Reals, picked.Calls[i].Reals);
        }
    }
    const Blocks b = picked.Blocks();
    EXPECT_NEAR(GreenRatio(b[0]), 0.8, 1e-6);
    EXPECT_NEAR(BlueRatio(b[0]), 0.5, 1e-6);
    EXPECT_GE(b[0].Colours[0][0], 0.6 - 1e-6);
    EXPECT_NEAR(GreenRatio(plain.Blocks()[0]), 0.7, 1e-6);
}

TEST_F(TrussPlates, CornerCountsOutOfRangeTakeFourAndConcaveFacesAreSplit) {
    model::SteelFrameJoint& j = Square(1, 200);
    j.RowCountA = 0;  // taken as 4: the square
    Blocks b = Plate(1);
    EXPECT_EQ(b[0].Mode, glc::Polygon);
    EXPECT_EQ(b[0].Vertices.size(), 4u);
    // A concave six-corner plate: its faces as triangles.
    const int x[6] = {0, 300, 300, 100, 100, 0}, y[6] = {0, 0, 100, 100, 300, 300};
    for (int i = 0; i < 6; ++i) j.RowsA[i + 1].V1 = static_cast<std::int16_t>(x[i]), j.RowsA[i + 1].V2 = static_cast<std::int16_t>(y[i]);
    j.RowCountA = 6;
    b = Plate(1);
    EXPECT_EQ(b[0].Mode, glc::Triangles);
    EXPECT_EQ(b[0].Vertices.size(), 12u);
    EXPECT_EQ(b[2].Vertices.size(), 12u);  // the six edges of face A
}

}  // namespace
