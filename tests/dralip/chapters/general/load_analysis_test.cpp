// The load analysis chapter: ribbed floor weights and rows worked by hand,
// the collection of ribbed kinds and catalogue codes from the slab table, and
// golden files of the chapter on the demo project's load library.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../print_fixture.h"
#include "general_tab_print.h"
#include "common/helpers/lang_text.h"
#include "dralip/chapters/general/general_building_data.h"
#include "dralip/chapters/general/load_analysis.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/printer_status.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "platform/rt/strings.h"

namespace dralip::test {
namespace {

using testing_support::ReadFile;

class LoadAnalysisTest : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        RegisterGeneralChapters();
        Engine.ProjectTitle = "GOLDEN TEST PROJECT";
    }

    // The general tab with only the load analysis box ticked.
    void PrintChapter(const std::string& path) { PrintGeneralTab(path, 1); }
};

// Slab s made a ribbed floor: ribbed type, one-way flag, Bo, Bt, Do, D.
void MakeRibbed(long s, int type, int oneWay, int bo, int bt, int topping, float depth) {
    model::FloorEntry& e = model::Model.FloorTable[s];
    e.V13 = static_cast<std::int16_t>(type * 100 + topping);
    e.V5 = static_cast<std::int16_t>(oneWay);
    e.V7 = static_cast<std::int16_t>(bo);
    e.V8 = static_cast<std::int16_t>(bt);
    e.V2 = depth;
    e.V25 = 0;
}

void MakeCatalogueSlab(long s, std::int32_t code) {
    model::FloorEntry& e = model::Model.FloorTable[s];
    e.V25 = 2;
    e.V30 = code;
}

// Clay-block floors of 10/50 ribs, 7 cm topping and 32 cm depth: concrete
// 0.04 m3 and fill 0.16 m3 per 0.25 m2 cell (two-way), so with 1.0 t/m3 fill
// and 2.5 t/m3 concrete (0.04 + 0.10) / 0.25 = 0.56 t/m2; one-way
// 0.25 x 0.8 x 1.0 + (0.25 x 0.2 + 0.07) x 2.5 = 0.2 + 0.3 = 0.5 t/m2.
TEST(RibbedFloorWeightTest, HandWorkedWeightsAndRow) {
    const RibbedKind twoWay{1, 2, 10, 50, 7, 32};
    const RibbedKind oneWay{1, 1, 10, 50, 7, 32};
    EXPECT_NEAR(RibbedFloorWeight(twoWay, 1.0, 2.5), 0.56, 1e-9);
    EXPECT_NEAR(RibbedFloorWeight(oneWay, 1.0, 2.5), 0.5, 1e-9);
    // A waffle floor without fill weighs its concrete alone.
    EXPECT_NEAR(RibbedFloorWeight({3, 2, 10, 50, 7, 32}, 0, 2.5), 0.4, 1e-9);

    common::Language.EnglishFlag = 0;
    const std::string tr = RibbedFloorRow(twoWay, 0.56);
    EXPECT_EQ(tr.size(), 79u);
    EXPECT_EQ(tr, std::string("¡ ASMOLEN               -Çift yön   ¡     40 × 25 ¡ 10/50¡  7/32¡     0.560   ¡"));
    common::Language.EnglishFlag = 1;
    EXPECT_EQ(RibbedFloorRow(oneWay, 0.5), std::string("¡ RIBBED                -One way    ¡     40 × 25 ¡ 10/50¡  7/32¡     0.500   ¡"));
    model::LoadUse.LoadUseMode = 1;
    EXPECT_EQ(RibbedFloorRow({3, 2, 10, 50, 7, 32}, 0.5).substr(0, 37), std::string("¡ WAFFLE  Fill Styrofoam-Two way    ¡"));
    model::LoadUse.LoadUseMode = 0;
    common::Language.EnglishFlag = 0;
}

TEST_F(LoadAnalysisTest, RibbedKindsAndCatalogueCodesAreCollectedOnceInSlabOrder) {
    auto& slabs = model::Model.FloorTable;
    ASSERT_GT(slabs[8].Number, 0);
    MakeRibbed(1, 1, 0, 10, 50, 7, 32.0f);
    MakeRibbed(2, 1, 0, 10, 50, 7, 32.4f);   // D rounds to 32: the same kind
    MakeRibbed(3, 2, 1, 12, 60, 5, 32.5f);   // halves go to the even number: 32
    MakeRibbed(4, 2, 1, 12, 60, 5, 33.5f);   // 34
    MakeRibbed(5, 4, 0, 10, 50, 7, 32.0f);   // no such ribbed type
    MakeRibbed(6, 1, 0, 0, 50, 7, 32.0f);    // no rib width
    MakeCatalogueSlab(7, 105);
    MakeCatalogueSlab(8, 0);                 // listed, never printed
    MakeCatalogueSlab(9, 105);
    const RibbedFloors f = CollectRibbedFloors();
    ASSERT_EQ(f.Kinds.size(), 3u);
    EXPECT_EQ(f.Kinds[0], (RibbedKind{1, 2, 10, 50, 7, 32}));
    EXPECT_EQ(f.Kinds[1], (RibbedKind{2, 1, 12, 60, 5, 32}));
    EXPECT_EQ(f.Kinds[2], (RibbedKind{2, 1, 12, 60, 5, 34}));
    EXPECT_EQ(f.CatalogueCodes, (std::vector<std::int32_t>{105, 0}));

    // A member number of 0 ends the slab table.
    slabs[2].Number = 0;
    EXPECT_EQ(CollectRibbedFloors().Kinds.size(), 1u);
}

// The chapter on the demo project's load library, with ribbed floors and a
// catalogue system set here: both languages and outputs.
TEST_F(LoadAnalysisTest, GoldenFilesInBothLanguagesAndOutputs) {
    ASSERT_EQ(model::LoadUse.UseRecordCount, 3);
    ASSERT_EQ(model::LoadUse.SlabTypeRecordCount, 2);
    MakeRibbed(1, 1, 0, 10, 50, 7, 32.0f);
    MakeRibbed(2, 2, 1, 12, 60, 5, 30.0f);
    MakeRibbed(3, 3, 0, 15, 80, 8, 40.0f);
    model::SlabSystemLibrary& lib = model::LoadUse.SlabSystemLibraries[1];
    lib.Kind = 0;
    lib.Items[5].Int36 = 60;
    lib.Items[5].Int38 = 12;
    lib.Items[5].Int40 = 7;
    lib.Items[5].Int42 = 32;
    lib.Items[5].Weight = 385.5f;
    MakeCatalogueSlab(4, 105);
    const char* files[] = {"load_analysis_tr.PRN", "load_analysis_tr.GPR", "load_analysis_en.PRN", "load_analysis_en.GPR"};
    for (const char* file : files) {
        StartGoldenJob(file);
        const std::string path = dir.File(std::string("out/") + file);
        PrintChapter(path);
        ExpectGeneralGolden(path, file);
    }
    // Graphic output records both chapter starts.
    EXPECT_GT(ChapterIndexList[SlabLoadAnalysisChapter].StartPage, 0);
    EXPECT_GT(ChapterIndexList[BeamLoadAnalysisChapter].StartPage, ChapterIndexList[SlabLoadAnalysisChapter].StartPage);
}

// A wall type with only a wall load prints no total; a slab load type whose
// name is empty is left out, and the next one opens with the joint border.
TEST_F(LoadAnalysisTest, EmptyTypesAreLeftOutAndTotalsFollowTheProducts) {
    model::LoadUse.UseRecords[1].Text1 = "   ";
    common::Language.EnglishFlag = 1;
    SetChapterTitles();
    const std::string path = dir.File("out/empty.PRN");
    PrintChapter(path);
    const std::string text = ReadFile(path);
    const std::size_t heading = text.find("SLAB LOAD ANALYSIS");
    ASSERT_NE(heading, std::string::npos);
    const std::size_t box = text.find_first_of("\xDA\xC3", heading);
    ASSERT_NE(box, std::string::npos);
    EXPECT_EQ(text[box], '\xC3');
    EXPECT_EQ(text.find("KONUT"), std::string::npos);
    // Wall type 1 has a wall only: one TOTAL line in the beam part (type 2).
    const std::size_t beams = text.find("BEAM LOAD ANALYSIS");
    ASSERT_NE(beams, std::string::npos);
    const std::size_t first = text.find("TOTAL ....", beams);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find("TOTAL ....", first + 1), std::string::npos);
    EXPECT_NE(text.find("  0.510", first), std::string::npos);  // 0.3 x 1.5 + 0.05 x 1.2

    // A count past the wall-type table and catalogue numbers past the
    // catalogues are cut at the tables' ends: the chapter prints on.
    model::LoadUse.SlabTypeRecordCount = 25;
    MakeCatalogueSlab(1, 2599);
    MakeCatalogueSlab(2, 120);
    const std::string cut = dir.File("out/cut.PRN");
    PrintChapter(cut);
    const std::string again = ReadFile(cut);
    EXPECT_NE(again.find("B = cm  Bo= cm"), std::string::npos);
    EXPECT_NE(again.find("DUVAR VE PENCERE"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test
