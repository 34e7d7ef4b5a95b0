// The demo's upper-storey wall in the printed wall load table: its row names
// the storey of its first value, the height of its fifth, the thickness of
// its fourth and the line load of its third (hundredths of t/m), as the 3D
// view of the viewer places the same wall (tests/virmon/view3d).

#include "slab_beam_fixture.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/engine/number_fields.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "tools/demo/demo_project.h"

namespace dralip::test {
namespace {

class StoreyWallTableTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeyWall = true;
        return s;
    }
};

TEST_F(StoreyWallTableTest, RowOfTheWallOnStoreyTwo) {
    int wall = 0;
    for (int i = 1; i <= 10001 && model::Model.WallTable[i].V6 != 0; ++i)
        if (model::Model.WallTable[i].V1 == demo::StoreyWallStorey) wall = i;
    ASSERT_GE(wall, 1);
    const std::string text = PrintText([] { slab_beam::PrintWallTable(); });
    const std::string V = "\xA1";
    const std::size_t at = text.find(V + FieldNum(wall, 5, 0) + V);
    ASSERT_NE(at, std::string::npos) << text;
    const std::string row = text.substr(at, text.find('\n', at) - at);
    // By hand: storey 2, H 260 cm, B 15 cm, G 1.25 t/m (times the unit factor).
    EXPECT_EQ(row.substr(7, 6), FieldNum(demo::StoreyWallStorey, 5, 0) + V) << row;
    // It is carried by a slab of storey 2, as it stands on that storey's slab.
    EXPECT_NE(row.find(V + "D2"), std::string::npos) << row;
    const double k = model::Options.LineLoadUnitFactor;
    EXPECT_NE(row.find(V + FieldNum(demo::StoreyWallHeight, 5, 0) + V + FieldNum(demo::StoreyWallThickness, 5, 0) + V),
              std::string::npos)
        << row;
    EXPECT_NE(row.find(V + FieldNum(demo::StoreyWallLineLoad * k / 100, 7, 3) + V), std::string::npos) << row;
}

}  // namespace
}  // namespace dralip::test
