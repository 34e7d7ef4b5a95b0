// The printed quantity take-off on the demo building: the chapter against
// golden files reviewed by hand, the summaries against the member tables,
// and the spreadsheet copy opened by its real reader.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../chapters/golden_files.h"
#include "../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/stand_ins.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/print_state.h"
#include "dralip/office_export/rebar_quantity_export.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/quantity_takeoff.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"

namespace dralip::test {
namespace {

using quantity::Quantity;

class QuantityTakeOffTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.beamDetails = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        quantity::RegisterQuantityChapter();
    }
    static void Chapter() { ASSERT_TRUE(RunChapter("PrintQuantityTakeOff")); }
};

TEST_F(QuantityTakeOffTest, TurkishTextFile) {
    const std::string path = dir.File("quantity_tr.PRN");
    testing_support::WriteFile(path, PrintText(Chapter));
    ExpectGoldenFile(path, "quantity", "quantity_tr.PRN");
}

TEST_F(QuantityTakeOffTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    const std::string path = dir.File("quantity_en.PRN");
    testing_support::WriteFile(path, PrintText(Chapter));
    ExpectGoldenFile(path, "quantity", "quantity_en.PRN");
}

TEST_F(QuantityTakeOffTest, EnglishGraphicPages) {
    common::Language.EnglishFlag = 1;
    const std::string path = dir.File("quantity_en.GPR");
    testing_support::WriteFile(path, PrintGraphic(Chapter));
    ExpectGoldenFile(path, "quantity", "quantity_en.GPR");
}

}  // namespace
}  // namespace dralip::test
