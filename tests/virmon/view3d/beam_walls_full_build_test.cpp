// A whole build of the walls on beams makes a list for every beam up to the
// table's first empty row that carries a wall, wherever in the table it
// stands, and none when no beam carries one.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/view3d/beam_walls.h"
#include "virmon/view3d/frame_geometry_services.h"

namespace {

using namespace virmon;

class BeamWallsFullBuild : public FrameSolidsTest {
protected:
    void SetUp() override {
        FrameSolidsTest::SetUp();
        Scene.View3DOptions = OptBrickDrawing;
    }
    // Beam `row` of storey 1 on the Y line 2001 from x = 0 to 6; `wall`: with
    // a 20 cm wall 2.80 m high.
    static void AddRow(int row, bool wall) {
        auto& e = model::Model.BeamTable[row];
        e.Number = 100 + row;
        e.Width = 30;
        e.Depth = 50;
        e.LineAxis = 2001;
        e.StartAxis = 1001;
        e.EndAxis = 1002;
        e.V17 = static_cast<std::int16_t>(wall ? 20 : 0);
        e.V18 = static_cast<std::int16_t>(wall ? 280 : 0);
        model::Model.BeamCount = std::max(model::Model.BeamCount, row);
    }
};

TEST_F(BeamWallsFullBuild, EveryBeamWithAWallBeforeTheFirstEmptyRowGetsItsList) {
    struct Case {
        const char* what;
        std::vector<int> beams;   // rows of beams (0: an empty row)
        std::vector<int> walls;   // rows carrying a wall
        std::vector<int> listed;  // rows given a wall list, in list order
    } cases[] = {
        {"no wall", {1, 2, 3, 4}, {}, {}},
        {"the first row", {1, 2, 3, 4}, {1}, {1}},
        {"the last row alone", {1, 2, 3, 4}, {4}, {4}},
        {"two rows apart", {1, 2, 3, 4}, {2, 4}, {2, 4}},
        {"past the first empty row", {1, 2, 0, 4}, {4}, {}},
        {"before and past the first empty row", {1, 2, 0, 4}, {2, 4}, {2}},
    };
    for (const Case& c : cases) {
        SetUp();
        for (std::size_t i = 0; i < c.beams.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            if (c.beams[i] == 0) continue;
            AddRow(row, std::find(c.walls.begin(), c.walls.end(), row) != c.walls.end());
        }
        std::int32_t counter = 7;
        ScopedGlRecorder rec;
        BuildBeamWallList(counter, 0);
        EXPECT_EQ(counter, 7 + static_cast<std::int32_t>(c.listed.size())) << c.what;
        EXPECT_EQ(rec.Recorder.Named("NewList").size(), c.listed.size()) << c.what;
        for (std::size_t k = 0; k < c.listed.size(); ++k) {
            EXPECT_EQ(BeamSecondListId(c.listed[k]), 8 + static_cast<std::int32_t>(k)) << c.what;
            EXPECT_EQ(ListRecordOf(8 + static_cast<std::int32_t>(k)).Row, c.listed[k]) << c.what;
        }
        for (int row = 1; row <= 4; ++row) {
            if (std::find(c.listed.begin(), c.listed.end(), row) == c.listed.end()) {
                EXPECT_EQ(BeamSecondListId(row), 0) << c.what << " row " << row;
            }
        }
    }
}

}  // namespace
