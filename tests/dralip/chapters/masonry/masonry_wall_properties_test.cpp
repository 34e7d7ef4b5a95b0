// The masonry wall table of the beam properties chapter on the demo's
// masonry building: the face layers of each wall come from the code its line
// member keeps for them, the one the masonry chapters and the viewer read.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "dralip/chapters/slab_beam/beam_properties.h"
#include "masonry_fixture.h"
#include "model/project/project_model.h"

namespace dralip::test {
namespace {

using model::Model;

class MasonryWallPropertiesTest : public MasonryFixture {};

TEST_F(MasonryWallPropertiesTest, FaceLayersOfTheWallsInTheMasonryTable) {
    common::Language.EnglishFlag = 1;
    // The demo gives one wall of four the code 510 (5 cm on the first face,
    // 10 cm on the second) and one the code -1004 (10 and 4 cm, the faces
    // exchanged: 4 cm on the first, 10 cm on the second).
    int fiveTen = 0, fourTen = 0;
    for (std::int32_t b = 1; b <= Model.BeamTotal; ++b) {
        const model::BeamEntry& e = Model.BeamTable[b];
        if (e.MaterialNumber > 10 || Model.MaterialTable[e.MaterialNumber].SteelClass != 6.0f) continue;
        if (e.V25 == 510) ++fiveTen;
        if (e.V25 == -1004) ++fourTen;
    }
    ASSERT_GT(fiveTen, 0);
    ASSERT_GT(fourTen, 0);
    const std::string prn = PrintText([] { slab_beam::PrintBeamProperties(); });
    const auto table = prn.find(" MASONARY WALL PROPERTIES");
    ASSERT_NE(table, std::string::npos) << prn;
    const std::string walls = prn.substr(table);
    // Bc1 and Bc2: FFW(c, 5, 0) and a blank each, after the tie beam cell.
    EXPECT_EQ(Count(walls, "\xA1    5 \xA1   10 \xA1"), fiveTen) << walls;
    EXPECT_EQ(Count(walls, "\xA1    4 \xA1   10 \xA1"), fourTen) << walls;
}

}  // namespace
}  // namespace dralip::test
