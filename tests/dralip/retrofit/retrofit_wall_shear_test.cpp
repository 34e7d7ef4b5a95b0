// The retrofitted shear-wall check on the existing building with its wall
// panels: the panel blocks against golden files reviewed by hand, and the
// rules of the rib and rod counts.

#include "../chapters/golden_files.h"
#include "common/helpers/language_state.h"
#include "dralip/retrofit/retrofit_wall_pictures.h"
#include "dralip/retrofit/retrofit_wall_shear.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/print/printer.h"
#include "retrofit_fixture.h"
#include <filesystem>

namespace dralip::test {
namespace {

class RetrofitWallShearTest : public RetrofitFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = RetrofitFixture::Spec();
        spec.panelWalls = true;
        return spec;
    }
    std::string Chapter(const std::string& name) {
        const std::string path = dir.File(name);
        const bool text = name.substr(name.size() - 4) == ".PRN";
        testing_support::WriteFile(path, text ? PrintText([] { retrofit::PrintRetrofitWallShearCheck(); })
                                              : PrintGraphic([] { retrofit::PrintRetrofitWallShearCheck(); }));
        return path;
    }
};

TEST_F(RetrofitWallShearTest, TurkishTextFile) { ExpectGoldenFile(Chapter("WALL.PRN"), "retrofit", "retrofit_walls_tr.PRN"); }

TEST_F(RetrofitWallShearTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGoldenFile(Chapter("WALL.PRN"), "retrofit", "retrofit_walls_en.PRN");
}

// The graphic page file holds the two pictures as the records 11 and 10.
TEST_F(RetrofitWallShearTest, TurkishGraphicPageFile) { ExpectGoldenFile(Chapter("WALL.GPR"), "retrofit", "retrofit_walls_tr.GPR"); }

// The demo's wall panels: only those of a material other than their edge
// columns' are retrofit panels; of its three, the steel wall (steel class
// 6) gets no block. The header prints always.
TEST_F(RetrofitWallShearTest, OnlyRetrofitPanelsGetABlock) {
    const std::string text = testing_support::ReadFile(Chapter("WALL.PRN"));
    std::size_t blocks = 0;
    for (std::size_t at = text.find(" PANEL"); at != std::string::npos; at = text.find(" PANEL", at + 1)) ++blocks;
    std::int32_t retrofit = 0;
    for (std::int32_t r = 1; r <= model::ResultFiles.PanelRecordCount; ++r) {
        model::VerticalMemberRecord wall;
        rt::Get(model::PanelFileNo, r, wall);
        model::BeamRecord beam;
        const std::int32_t pb = wall.Get(model::VerticalMemberRecord::PanelLink);
        rt::Get(model::BeamFileNo, pb, beam);
        const auto& m = model::Model;
        const int material = m.BeamTable[pb].MaterialNumber;
        const auto col = [&](std::int32_t c) { return c >= 1 ? m.ColumnTable[c].MaterialNumber : 0; };
        if (col(beam.Get(model::BeamRecord::StartColumn)) != material && col(beam.Get(model::BeamRecord::EndColumn)) != material) ++retrofit;
    }
    EXPECT_GE(model::ResultFiles.PanelRecordCount, 1);
    EXPECT_EQ(retrofit, 3);
    EXPECT_EQ(blocks, 3u);  // two blocks and the title's "PANEL-KOLON"
    // The Y panel's stored counts: 3 ribs; 2 column rods raised to the ribs,
    // 2 beam rods standing below its 7 ribs.
    EXPECT_NE(text.find("¡V=3×5.95 (diş)+3×2.32 (rot)+0 (donati) =24.81>6 (t)"), std::string::npos);
    EXPECT_NE(text.find("¡V=7×5.95 (diş)+2×2.32 (rot)+7.13 (kolon) +21 (sürtünme) =74.4>28.5 (t)"), std::string::npos);
    EXPECT_NE(text.find("Vr=2.32 (t)  ø20 l=330 mm"), std::string::npos) << text;
}

// On the printer: the two pictures beside the header, then the blocks.
TEST_F(RetrofitWallShearTest, ThePrinterPageWithItsPictures) {
    const std::string pdf = dir.File("WALLS.pdf");
    print::ProgramPrinter().UsePdfFile(pdf);
    Engine.OutputMode = OutputPrinter;
    PreparePrintJob();
    ASSERT_TRUE(RunPrintJobBody([] { retrofit::PrintRetrofitWallShearCheck(); }));
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>&1");
    EXPECT_NE(text.find("l=330 mm"), std::string::npos) << text;
    if (const char* keep = std::getenv("ZOV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
}

// The rod counts: one more than the rods the rest of the demand needs (the
// whole part towards minus infinity), none without a rod capacity.
TEST(RetrofitWallRules, RodCounts) {
    EXPECT_EQ(retrofit::RodsFor(-0.3, 1), 0);  // Int(-0.3) = -1
    EXPECT_EQ(retrofit::RodsFor(0, 2), 1);
    EXPECT_EQ(retrofit::RodsFor(9.9, 2), 5);
    EXPECT_EQ(retrofit::RodsFor(9.9, 0), 0);
    EXPECT_EQ(retrofit::IntPart(-0.3), -1);
}

// The pictures at their sizes, with the rods drawn in red.
TEST(RetrofitWallRules, PicturesHaveTheirSizes) {
    for (bool english : {false, true}) {
        EXPECT_EQ(retrofit::RodRibDetailPicture(english).size(), QSize(229, 351));
        EXPECT_EQ(retrofit::RetrofitPanelPicture(english).size(), QSize(423, 468));
        EXPECT_EQ(retrofit::RodRibDetailPicture(english).pixel(30, 80) & 0xFFFFFF, 0xC80000u);  // a rod
        EXPECT_EQ(retrofit::RetrofitPanelPicture(english).pixel(150, 250) & 0xFFFFFF, 0xF0EBC8u);  // the new wall
    }
}

}  // namespace
}  // namespace dralip::test
