// A masonry building in the foundation chapters: the masonry class read
// from the first wall reinforcement record at start-up, the sliding check
// left out under TBDY2018 while the ductile moments and the soil pressure
// check stay, continuous-footing spans without a column given their rows,
// and the member chapters tab printed around the masonry walls.

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/column_wall/panel_analysis.h"
#include "dralip/chapters/column_wall/panel_design.h"
#include "dralip/chapters/foundation/foundation_chapters.h"
#include "dralip/chapters/foundation/foundation_loads.h"
#include "dralip/chapters/foundation/foundation_settings.h"
#include "dralip/chapters/foundation/soil_pressure_check.h"
#include "dralip/engine/chapter_registry.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

namespace fd = dralip::foundation;

// The default demo has wall panels of reinforced concrete: class 0.
TEST_F(SlabBeamFixture, ConcreteWallsGiveNoMasonryClass) {
    ASSERT_GT(model::ResultFiles.PanelRecordCount, 0);
    fd::ReadFoundationSettings();
    EXPECT_EQ(fd::FoundationSettings.MasonryBuildingClass, 0);
}

class MasonryBuildingTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.masonry = true;
        return s;
    }
    void TearDown() override {
        model::Options.Value[22][3] = 0;
        fd::FoundationSettings = fd::FoundationSettingValues{};
        SlabBeamFixture::TearDown();
    }
};

TEST_F(MasonryBuildingTest, StartUpReadsTheMasonryClass) { EXPECT_EQ(fd::FoundationSettings.MasonryBuildingClass, 2); }

// A value outside the classes the viewer stores counts as none.
TEST_F(MasonryBuildingTest, UnknownClassCountsAsNone) {
    model::VerticalRebarRecord r;
    rt::Get(model::PanelRebarFileNo, 1, r);
    r.Set(model::VerticalRebarRecord::MasonryClassCopy, std::int32_t{11});
    rt::Put(model::PanelRebarFileNo, 1, r);
    fd::ReadFoundationSettings();
    EXPECT_EQ(fd::FoundationSettings.MasonryBuildingClass, 0);
}

// TBDY2018: no sliding check for a masonry building; the ductile moments
// and the soil pressure check still print.
TEST_F(MasonryBuildingTest, NoSlidingCheckUnderTbdy) {
    model::Options.Value[22][3] = 6;
    const std::string masonry = PrintText(fd::PrintFoundationLoads);
    EXPECT_EQ(Count(masonry, "Temellerin kayma kontrolu"), 0);
    EXPECT_EQ(Count(masonry, "SÜNEK TASARIM DEPREM MOMENTLERİ"), 1);
    EXPECT_EQ(Count(masonry, "ZEMİN GERİLMESİ"), 1);
    fd::FoundationSettings.MasonryBuildingClass = 0;
    EXPECT_EQ(Count(PrintText(fd::PrintFoundationLoads), "Temellerin kayma kontrolu  TBDY2018"), 1);
}

// Continuous-footing spans without a column at their start have rows in
// the soil pressure check of a masonry building only.
class MasonryFootingTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.masonry = true;
        s.foundationChapters = true;
        s.baysX = 4;
        return s;
    }
};

TEST_F(MasonryFootingTest, SpansWithoutAColumnCountInAMasonryBuilding) {
    ASSERT_EQ(fd::FoundationSettings.MasonryBuildingClass, 2);
    // The first span of the continuous footing loses its column at the start.
    using FR = model::FoundationRecord;
    bool found = false;
    for (long long q = 1; q <= rt::LOF(model::FoundationFileNo) / model::FoundationRecordLength && !found; ++q) {
        FR r;
        rt::Get(model::FoundationFileNo, q, r);
        if (r.Get(FR::FoundationKind) != model::ContinuousFootingKind) continue;
        r.Set(FR::ColumnA, std::int16_t{0});
        rt::Put(model::FoundationFileNo, q, r);
        found = true;
    }
    ASSERT_TRUE(found);
    const auto rows = [&] {
        int n = 0;
        for (const std::string& l : Lines(PrintText(fd::PrintSoilPressureCheck)))
            if (l.rfind("¡", 0) == 0 && l.find("¡", 1) == 11) ++n;
        return n;
    };
    const int masonry = rows();
    fd::FoundationSettings.MasonryBuildingClass = 0;
    const int concrete = rows();
    EXPECT_GT(masonry, concrete);
}

// Panels of masonry only: the panel design has no table, the panel analysis
// still lists the walls.
TEST_F(MasonryBuildingTest, PanelDesignLeavesTheMasonryWallsOut) {
    EXPECT_EQ(Count(PrintText(column_wall::PrintPanelDesign), "PANEL BETONARME"), 0);
    EXPECT_GT(Count(PrintText([] { column_wall::PrintPanelAnalysis(0); }), "PANEL STATİK"), 0);
}

// The member chapters tab on the masonry building: the job prints every
// other chapter around the masonry walls, the foundation loads among them.
TEST_F(MasonryBuildingTest, MemberChaptersTabPrintsAroundTheMasonryWalls) {
    const std::string text = testing_support::ReadFile(PrintMemberTab(dir, "MASONRY.PRN"));
    EXPECT_GT(Count(text, "PANEL STATİK"), 0);
    EXPECT_EQ(Count(text, "PANEL BETONARME"), 0);
    EXPECT_EQ(Count(text, "TEMELLERE GELEN KOLON YÜKLERİ"), 1);
    EXPECT_EQ(Count(text, "ZEMİN GERİLMESİ"), 1);
}

// The foundation chapters of the masonry building under TBDY2018, to the
// text file.
TEST_F(MasonryBuildingTest, FoundationChaptersTextFile) {
    ClearChapterRegistry();
    fd::RegisterFoundationChapters();
    common::Language.EnglishFlag = 1;
    model::Options.Value[22][3] = 6;
    ExpectGoldenFile(PrintMemberTab(dir, "MASONRY.PRN"), "foundation", "masonry_tbdy_en.PRN");
}

}  // namespace
}  // namespace dralip::test
