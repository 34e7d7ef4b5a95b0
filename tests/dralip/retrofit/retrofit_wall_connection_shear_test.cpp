// The printed retrofit wall check takes a four-node wall's column
// connection shear from its beam's end forces (the third and fourth case
// lists), as the viewer's check and the panel rod design do: on the demo's
// panel P201 with end forces of 45 and -60 t and shears of 5 t, Vpy = 60 t.

#include "../chapters/golden_files.h"
#include "dralip/retrofit/retrofit_wall_shear.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "retrofit_fixture.h"

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;

class RetrofitWallConnectionShearTest : public RetrofitFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = RetrofitFixture::Spec();
        spec.panelWalls = true;
        return spec;
    }
};

TEST_F(RetrofitWallConnectionShearTest, AFourNodeWallTakesTheBeamEndForces) {
    std::int32_t record = 0;
    for (std::int32_t r = 1; r <= model::ResultFiles.PanelRecordCount && record == 0; ++r) {
        VM wall;
        rt::Get(model::PanelFileNo, r, wall);
        if (model::Model.BeamTable[wall.Get(VM::PanelLink)].Number == 201) record = r;
    }
    ASSERT_GT(record, 0);
    VM wall;
    rt::Get(model::PanelFileNo, record, wall);
    wall.Set(VM::WallFirstJoint, 7.0f);
    rt::Put(model::PanelFileNo, record, wall);
    const std::int32_t b = wall.Get(VM::PanelLink);
    BR beam;
    rt::Get(model::BeamFileNo, b, beam);
    beam.Set(BR::LeftTorsion, 9, 45.0f);
    beam.Set(BR::RightTorsion, 10, -60.0f);
    beam.Set(BR::LeftShear, 9, 5.0f);
    beam.Set(BR::RightShear, 10, -5.0f);
    rt::Put(model::BeamFileNo, b, beam);
    const std::string text = PrintText([] { retrofit::PrintRetrofitWallShearCheck(); });
    const std::size_t at = text.find("¡P201 ");
    ASSERT_NE(at, std::string::npos);
    const std::string block = text.substr(at, text.find("À", at) - at);
    EXPECT_NE(block.find("Vpy=60 (t)"), std::string::npos) << block;
}

}  // namespace
}  // namespace dralip::test
