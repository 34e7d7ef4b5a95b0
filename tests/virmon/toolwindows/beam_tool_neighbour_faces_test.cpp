// The neighbour's bottom bars across a joint whose faces step: the extra
// depth of a marked end lowers that end's bottom face, and a marked end of
// the run takes none of the neighbour's bottom bars.

#include "toolwindow_test_support.h"

namespace toolwindow_test {
namespace {

using namespace virmon;

class BeamToolNeighbourFacesTest : public BeamToolFixture {
protected:
    // Beams 1, 2, 3 (30/50, tops at 0) along axis 2001, joints 501 and 502;
    // the neighbours carry 2Ø16 bottom bars at the shared supports.
    void ThreeBeams() {
        AddBeam(1, 101, 30, 50, 1, 2);
        AddBeam(2, 102, 30, 50, 2, 3);
        AddBeam(3, 103, 30, 50, 3, 4);
        for (int j = 1; j <= 3; ++j) {
            Put(j, BeamRecord{});
            BeamRebarRecord r = Bars3050();
            if (j == 1) SetGroup(r, Bars::RightBottom, 2, 16);
            if (j == 3) SetGroup(r, Bars::LeftBottom, 2, 16);
            r.Set(j == 1 ? BeamRebarRecord::AsBottomRight : BeamRebarRecord::AsBottomLeft, 3.5f);
            Put(j, r);
        }
        Join(1, 501, 11);
        Join(2, 502, 12);
    }
};

// Bottom faces at joint 501, each the top (0) less the depth (50) less the
// extra depth where the end's mark is set:
//   own haunch 20 at the marked left end: -70 against -50, step 20 -> none;
//   own mark with no extra depth: no step, but the marked end takes none;
//   neighbour haunch 5 at its marked right end: step 5 -> loaded;
//   neighbour haunch 12 at its marked right end: step 12 -> none;
//   neighbour haunch 12 with its mark clear: no step -> loaded.
TEST_F(BeamToolNeighbourFacesTest, BottomBarsFollowTheFaceStepAndTheEndMark) {
    struct Case {
        int ownExtra, ownMark, nbExtra, nbMark;
        float step;
        bool loaded;
    } cases[] = {{20, 1, 0, 0, 20, false}, {0, 1, 0, 0, 0, false}, {0, 0, 5, 1, 5, true},
                 {0, 0, 12, 1, 12, false}, {0, 0, 12, 0, 0, true}};
    for (const Case& c : cases) {
        ThreeBeams();
        model::BeamEntry& own = model::Model.BeamTable[2];
        model::BeamEntry& nb = model::Model.BeamTable[1];
        own.V9 = static_cast<std::int16_t>(c.ownExtra);
        own.V10 = static_cast<std::int16_t>(c.ownMark);
        own.V11 = 0;
        nb.V9 = static_cast<std::int16_t>(c.nbExtra);
        nb.V10 = 0;
        nb.V11 = static_cast<std::int16_t>(c.nbMark);
        LoadBeamToolState(2);
        const BeamToolState& s = BeamTool;
        const std::string tag = std::to_string(c.ownExtra) + "/" + std::to_string(c.ownMark) + " " +
                                std::to_string(c.nbExtra) + "/" + std::to_string(c.nbMark);
        EXPECT_EQ(s.Left.TopDifference, 0) << tag;
        EXPECT_EQ(s.Left.BottomDifference, c.step) << tag;
        EXPECT_EQ(s.Group(BoxLeftNextBottom), c.loaded ? (BarGroup{2, 16}) : (BarGroup{})) << tag;
        EXPECT_EQ(s.Left.RequiredBottom, c.loaded ? 3.5 : 0.0) << tag;
        // Not read: the wide mark keeps its "not read" value 1 and nothing is taken over.
        EXPECT_EQ(s.Left.BottomWide, c.loaded ? 0 : 1) << tag;
        EXPECT_EQ(s.Group(BoxLeftBottom), c.loaded ? (BarGroup{2, 16}) : (BarGroup{})) << tag;
        // The top faces are level: the top bars come across in every case.
        EXPECT_EQ(s.Group(BoxLeftMontage), (BarGroup{2, 12})) << tag;
        // The right end is unmarked and level: its neighbour's bottom bars come across.
        EXPECT_EQ(s.Right.BottomDifference, 0) << tag;
        EXPECT_EQ(s.Group(BoxRightNextBottom), (BarGroup{2, 16})) << tag;
    }
}

// The mirror at the right end: the last element's right-end mark with a
// 20 cm extra depth, bottom faces -70 and -50 at joint 502.
TEST_F(BeamToolNeighbourFacesTest, TheRightEndMirrorsTheLeft) {
    ThreeBeams();
    model::BeamEntry& own = model::Model.BeamTable[2];
    own.V9 = 20;
    own.V10 = 0;
    own.V11 = 1;
    LoadBeamToolState(2);
    const BeamToolState& s = BeamTool;
    EXPECT_EQ(s.Right.BottomDifference, 20);
    EXPECT_EQ(s.Group(BoxRightNextBottom), (BarGroup{}));
    EXPECT_EQ(s.Right.BottomWide, 1);
    EXPECT_EQ(s.Left.BottomDifference, 0);
    EXPECT_EQ(s.Group(BoxLeftNextBottom), (BarGroup{2, 16}));
    // A mark with no extra depth still keeps the neighbour's bottom bars out.
    own.V9 = 0;
    LoadBeamToolState(2);
    EXPECT_EQ(BeamTool.Right.BottomDifference, 0);
    EXPECT_EQ(BeamTool.Group(BoxRightNextBottom), (BarGroup{}));
}

}  // namespace
}  // namespace toolwindow_test
