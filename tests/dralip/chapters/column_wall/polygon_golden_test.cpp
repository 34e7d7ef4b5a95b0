// The column and wall chapters of the member chapters tab on the demo
// project with a circular and an L-shaped polygon column on the top storey
// (their rows in the analysis and design tables and the polygon section
// chapter), to the text file and the graphic page file, checked against
// golden files reviewed by hand.

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/column_wall_chapters.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/engine/chapter_registry.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

void ExpectGolden(const std::string& actualPath, const std::string& name) { ExpectGoldenFile(actualPath, "column_wall", name); }

class PolygonColumnGoldenTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.polygonColumns = true;
        return spec;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        column_wall::RegisterColumnWallChapters();
        column_wall::ColumnWallSettings = column_wall::ColumnWallSettingValues{};
    }
    std::string Print(const std::string& name) { return PrintMemberTab(dir, name); }
};

TEST_F(PolygonColumnGoldenTest, TurkishTextFile) { ExpectGolden(Print("COLUMNS.PRN"), "polygon_columns_tr.PRN"); }

TEST_F(PolygonColumnGoldenTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Print("COLUMNS.PRN"), "polygon_columns_en.PRN");
}

TEST_F(PolygonColumnGoldenTest, KilonewtonTextFile) {
    model::Options.ForceUnitFactor = model::Options.LineLoadUnitFactor = model::Options.PressureUnitFactor = 10;
    common::NumberText.MomentUnitFactor = 10;
    model::Options.MomentUnitText = "(kNm)";
    ExpectGolden(Print("COLUMNS.PRN"), "polygon_columns_kn.PRN");
    common::NumberText.MomentUnitFactor = 1;
}

TEST_F(PolygonColumnGoldenTest, GraphicPageFiles) {
    ExpectGolden(Print("COLUMNS.GPR"), "polygon_columns_tr.GPR");
    common::Language.EnglishFlag = 1;
    ExpectGolden(Print("COLUMNS.GPR"), "polygon_columns_en.GPR");
}

}  // namespace
}  // namespace dralip::test
