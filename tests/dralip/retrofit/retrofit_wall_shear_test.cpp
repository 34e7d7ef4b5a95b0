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

// The edge columns' bars of panel P201 (on the second axis family, so a
// column counts its main bars when its side h is the shorter, else its web
// bars): the demo's square columns count (0 + 2) x 30 / 30 = 2 bars of
// their 0 mm web; 40 x 30 columns their 2 main bars of 12 mm, As = 2 x 144
// / 127.3 = 2.26 cm2 and Vrebar = 3652.2 x 2.26 / 1000 = 8.26 t, Vk = 0.85 x
// 9.33 x 1200 / 1000 = 9.51 t; 30 x 40 columns Int(2 x 30 / 40) = 1 web bar;
// with one 40 x 30 column the smaller area, the square column's, governs;
// without survey data no bars.
TEST_F(RetrofitWallShearTest, EdgeColumnBarsAcrossThePanel) {
    std::int32_t first = 0, last = 0;
    for (std::int32_t r = 1; r <= model::ResultFiles.PanelRecordCount && first == 0; ++r) {
        model::VerticalMemberRecord wall;
        rt::Get(model::PanelFileNo, r, wall);
        const std::int32_t pb = wall.Get(model::VerticalMemberRecord::PanelLink);
        if (model::Model.BeamTable[pb].Number != 201) continue;
        model::BeamRecord beam;
        rt::Get(model::BeamFileNo, pb, beam);
        first = beam.Get(model::BeamRecord::StartColumn);
        last = beam.Get(model::BeamRecord::EndColumn);
    }
    ASSERT_GT(first, 0);
    ASSERT_GT(last, 0);
    struct Case {
        const char* what;
        int firstB, lastB, h, survey;
        const char* bars;
        const char* total;
    };
    const Case cases[] = {
        {"square columns: their web bars", 30, 30, 30, 1, "¡Kolon donatısı=2ø0 As=0 cm2 ", "+0 (donati) =66.15>0.01 (t)"},
        {"40 x 30 columns: their main bars", 40, 40, 30, 1, "¡Kolon donatısı=2ø12 As=2.26 cm2 ", "+8.26 (donati) ="},
        {"30 x 40 columns: their web bars", 30, 30, 40, 1, "¡Kolon donatısı=1ø0 As=0 cm2 ", "+0 (donati) ="},
        {"one 40 x 30 column: the smaller area governs", 40, 30, 30, 1, "¡Kolon donatısı=2ø0 As=0 cm2 ", "+0 (donati) ="},
        {"no survey data", 40, 40, 30, 0, "¡Kolon donatısı=Mevcut kolon donatilari verilmemis ", "+0 (donati) ="},
    };
    model::ProjectModel& m = model::Model;
    for (const Case& c : cases) {
        m.ColumnTable[first].SizeX = static_cast<std::int16_t>(c.firstB);
        m.ColumnTable[last].SizeX = static_cast<std::int16_t>(c.lastB);
        m.ColumnTable[first].SizeY = m.ColumnTable[last].SizeY = static_cast<std::int16_t>(c.h);
        retrofit::RetrofitFlags().ExistingRebarData = c.survey;
        const std::string text = testing_support::ReadFile(Chapter("WALL.PRN"));
        const std::size_t at = text.find("¡P201 ");
        ASSERT_NE(at, std::string::npos) << c.what;
        const std::string block = text.substr(at, text.find("À", at) - at);
        EXPECT_NE(block.find(c.bars), std::string::npos) << c.what << "\n" << block;
        EXPECT_NE(block.find(c.total), std::string::npos) << c.what << "\n" << block;
        if (c.firstB == 40 && c.lastB == 40) {
            EXPECT_NE(block.find("Vk= 0.85 x 9.33×1200 =9.51 (t)"), std::string::npos) << block;
        }
    }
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
// The rods of a project text that names its own (the packed value 1620 of
// header group 13: 16 mm at 20 cm), not the settings store's. By hand: e =
// 1.6 + 0.2 = 1.8 cm, σ = 0.8 x 160 = 128 kg/cm², fy = 4200: Mp = 1.8³ x π x
// 4200 / 32 = 2404.6 kg·cm; with a = 2s/3 the root r = a²/4, x = a/2 and
// M(s) = e σ s² / 108, which passes Mp only beyond s = 33.6 cm, so the
// length is capped at 15e = 27 cm (M(27) = 1555.2 < Mp): l = 270 mm, V = 3 x
// 1.8 x 128 x 18 / 8 = 1555.2 kg = 1.56 t. P201 (3 m storey, no stored
// counts): Int(100 x (3.0 - 0.5) / 20) = 12 ribs, the rods raised to them.
class RetrofitWallProjectRodsTest : public RetrofitWallShearTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = RetrofitWallShearTest::Spec();
        spec.headerValues = "13.4=1620";
        return spec;
    }
};

TEST_F(RetrofitWallProjectRodsTest, TheProjectTextsRodsAndSpacing) {
    EXPECT_FLOAT_EQ(retrofit::PanelRods.Diameter, 16);
    EXPECT_FLOAT_EQ(retrofit::PanelRods.Spacing, 20);
    const std::string text = testing_support::ReadFile(Chapter("WALL.PRN"));
    EXPECT_NE(text.find("Vr=1.56 (t)  \xF8" "16 l=270 mm"), std::string::npos) << text;
    EXPECT_NE(text.find("\xA1V=12\xD7" "5.95 (di\xFE)+12\xD7" "1.56 (rot)+0 (donati) ="), std::string::npos) << text;
}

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
