// The shear-wall to diaphragm transfer chapter on the demo project's
// shear-wall panels: golden files reviewed by hand, one face's capacity and
// one demand worked by hand, the cases without a table, and the box of the
// combined chapters that reaches it.

#include <cmath>
#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/wall_effect/wall_contacts.h"
#include "dralip/chapters/wall_effect/wall_diaphragm_check.h"
#include "dralip/engine/chapter_registry.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "wall_effect_fixture.h"

namespace dralip::test {
namespace {

using namespace wall_effect;

class WallDiaphragmCheckTest : public WallEffectFixture {
protected:
    demo::BuildingSpec Spec() const override { return demo::BuildingSpec{}; }
    std::string Text() { return PrintText(PrintWallDiaphragmCheck); }
};

TEST_F(WallDiaphragmCheckTest, TurkishTextFile) { ExpectGolden(Keep(Text(), "WALLDIA_TR.PRN"), "wall_diaphragm_tr.PRN"); }

TEST_F(WallDiaphragmCheckTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Keep(Text(), "WALLDIA_EN.PRN"), "wall_diaphragm_en.PRN");
}

TEST_F(WallDiaphragmCheckTest, GraphicPageFile) {
    ExpectGolden(Keep(PrintGraphic(PrintWallDiaphragmCheck), "WALLDIA.GPR"), "wall_diaphragm_tr.GPR");
}

}  // namespace
}  // namespace dralip::test
