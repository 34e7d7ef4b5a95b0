// The concrete-wall rows of the vertical beam loads table, from the
// openings list of the demo with the quantity members: its entry of kind 1
// and mark 2 on the top storey's X beam of bay 3 (start 100 cm, end 150 cm,
// height 30 cm).

#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/member_labels.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/chapters/slab_beam/member_texts.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "slab_beam_fixture.h"
#include "tools/demo/demo_building.h"

namespace dralip::test {
namespace {

class BeamConcreteWallsTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.quantityMembers = true;
        return s;
    }
};

// B is the wall thickness of the beam's wall code (code − 1000·Int(code /
// 1000)); G = H·(B·γc/100) with γc = 2.5 t/m³ of the demo's options:
//   code 0 (no wall): B = 0, G = 0.00;
//   code 1020: B = 20, G = 0.30·(20·2.5/100) = 0.15 t/m;
//   code 2035: B = 35, G = 0.30·0.875 = 0.2625, printed 0.26.
// The row stands without the storey filter: storey 3 unticked, it is still
// printed.
TEST_F(BeamConcreteWallsTest, AConcreteWallOnABeamGivesItsOwnRow) {
    common::Language.EnglishFlag = 1;
    ASSERT_NEAR(model::Options.ConcreteUnitWeight(), 2.5, 1e-6);
    long entry = 0;
    for (long i = 1; i <= 20000 && model::Model.OpeningTable[i].V1 != 0 && entry == 0; ++i)
        if (model::Model.OpeningTable[i].V2 == 1 && model::Model.OpeningTable[i].V7 == 2) entry = i;
    ASSERT_GT(entry, 0);
    const long beam = model::Model.OpeningTable[entry].V1;
    const std::string label = slab_beam::PadText(slab_beam::BeamText(beam), 7);
    const struct {
        std::int16_t code;
        const char* b;
        const char* g;
    } cases[] = {{0, "  B=0    ", "    0.00"}, {1020, "  B=20   ", "    0.15"}, {2035, "  B=35   ", "    0.26"}};
    Engine.StoreyPrintFlags[3] = 0;
    for (const auto& c : cases) {
        model::Model.BeamTable[beam].V17 = c.code;
        const std::string prn = PrintText([] { slab_beam::PrintMemberLoads(); });
        const std::string row = std::string(" \xA1") + label + "\xA1   1.00\xA1   1.50\xA1" + c.g + "\xA1" + c.g + "\xA1" + c.b + "\xA1  H=30   \xA1" "Concrete Wal\xA1";
        EXPECT_NE(prn.find(row), std::string::npos) << row << "\n" << prn;
    }
}

}  // namespace
}  // namespace dralip::test
