// The building-views tab on the demo project: the 3D view page from the
// storey picture file and the storey lay-out plans, recorded in the graphic
// page file and checked against golden files reviewed by hand; nothing in
// the text file; the printer's PDF read by poppler.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/layout/building_views.h"
#include "dralip/chapters/layout/layout_chapters.h"
#include "dralip/chapters/layout/plan_fitting.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/headless_job.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"

namespace dralip::test {
namespace {

class BuildingViewsTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 2;
        s.baysX = 2;
        s.baysY = 1;
        s.columnVariety = true;
        s.polygonColumns = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        layout::RegisterLayoutChapters();
    }
    std::string Print(const std::string& name) {
        const std::string path = dir.File("out/" + name);
        std::filesystem::create_directories(dir.File("out"));
        std::string message;
        EXPECT_TRUE(RunHeadlessJob(path, 5, message)) << message;
        return path;
    }
    // Only storey `s` of the lay-out list ticked.
    static void OnlyStorey(int s) {
        for (std::size_t i = 0; i < Choices.LayoutList.size(); ++i) Choices.LayoutList[i] = static_cast<int>(i) == s ? 1 : 0;
    }
    static void ExpectGolden(const std::string& path, const std::string& name) { ExpectGoldenFile(path, "layout", name); }
};

TEST_F(BuildingViewsTest, StoreyPlansTurkish) {
    OnlyStorey(1);
    testing_support::WriteFile(dir.File("plan_tr.GPR"), PrintGraphic([] { layout::PrintBuildingViews(); }));
    ExpectGolden(dir.File("plan_tr.GPR"), "storey_plan_tr.GPR");
}

TEST_F(BuildingViewsTest, StoreyPlansEnglish) {
    common::Language.EnglishFlag = 1;
    OnlyStorey(2);
    testing_support::WriteFile(dir.File("plan_en.GPR"), PrintGraphic([] { layout::PrintBuildingViews(); }));
    ExpectGolden(dir.File("plan_en.GPR"), "storey_plan_en.GPR");
}

// A beam of storey 2 whose top lies 2.5 m below that storey, 80 cm deep, is
// also drawn on the plan of storey 1 (3 m below): that level lies 0.5 m below
// its top and 0.3 m above its bottom. 55 cm deep, the level lies only 0.05 m
// above its bottom and the beam stays off storey 1's plan.
TEST_F(BuildingViewsTest, ABeamOfTheStoreyAboveReachingDownIsDrawn) {
    model::ProjectModel& m = model::Model;
    ASSERT_NEAR(m.StoreyTable[2].Level - m.StoreyTable[1].Level, 3.0, 1e-4);
    const std::int32_t d = m.BeamDivisor > 0 ? m.BeamDivisor : 1000;
    std::int32_t beam = 0;
    for (std::int32_t j = 1; j <= m.BeamCount && beam == 0; ++j)
        if (m.BeamTable[j].Number / d == 2 && m.BeamTable[j].V15 == 0) beam = j;
    ASSERT_GT(beam, 0);
    const std::string label = "K2" + std::to_string(m.BeamTable[beam].Number % d).insert(0, m.BeamTable[beam].Number % d < 10 ? "0" : "");
    OnlyStorey(1);
    EXPECT_EQ(PrintGraphic([] { layout::PrintBuildingViews(); }).find("\n" + label), std::string::npos);
    m.BeamTable[beam].StartLevel = -250;
    m.BeamTable[beam].Depth = 80;
    EXPECT_NE(PrintGraphic([] { layout::PrintBuildingViews(); }).find("\n" + label + "\r"), std::string::npos) << label;
    m.BeamTable[beam].Depth = 55;
    EXPECT_EQ(PrintGraphic([] { layout::PrintBuildingViews(); }).find("\n" + label + "\r"), std::string::npos) << label;
}

// Each plan on its own page, the foundation plan first; the index keeps the
// first plan's page.
TEST_F(BuildingViewsTest, EveryChosenPlanOnItsOwnPage) {
    const std::string text = testing_support::ReadFile(Print("ALL.GPR"));
    EXPECT_NE(text.find("\nKAT 1 KAT KALIP APLIKASYON PLANI\r"), std::string::npos);
    EXPECT_NE(text.find("\nKAT 2 KAT KALIP APLIKASYON PLANI\r"), std::string::npos);
    EXPECT_GT(ChapterIndexList[59].StartPage, 0);
    EXPECT_NE(text.find("TEMEL APLIKASYON PLANI"), std::string::npos);
    EXPECT_LT(text.find("TEMEL APLIKASYON PLANI"), text.find("KAT 1 KAT KALIP APLIKASYON PLANI"));
}

// The text file takes nothing; no index entry changes.
TEST_F(BuildingViewsTest, TheTextFileTakesNothing) {
    ChapterIndexList[58].StartPage = 0;
    ChapterIndexList[59].StartPage = 0;
    const std::string text = PrintText([] { layout::PrintBuildingViews(); });
    EXPECT_EQ(text.find("APLIKASYON"), std::string::npos);
    EXPECT_EQ(ChapterIndexList[59].StartPage, 0);
}

// The 3D view from the storey picture file: its page with the title and a
// picture item numbered n + 101 with n counting the job's pictures.
TEST_F(BuildingViewsTest, TheBuildingViewPageCarriesThePicture) {
    QImage image(60, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) image.setPixel(x, y, qRgb((x * 9) % 256, (y * 17) % 256, 90));
    testing_support::WriteFile(base + ".SGL", PictureToText(image) + "\r\n");
    Choices.Check5 = 1;
    OnlyStorey(-1);
    const std::string text = PrintGraphic([] { layout::PrintBuildingViews(); });
    EXPECT_NE(text.find("YAPI 3D G"), std::string::npos);
    EXPECT_NE(text.find("//GifPicture//"), std::string::npos);
    EXPECT_EQ(text.find("APLIKASYON"), std::string::npos);
    EXPECT_GT(ChapterIndexList[58].StartPage, 0);
    // Without the box ticked: no view page.
    Choices.Check5 = 0;
    EXPECT_EQ(PrintGraphic([] { layout::PrintBuildingViews(); }).find("YAPI 3D G"), std::string::npos);
}

// The tab printed headless (every plan chosen) to a PDF.
TEST_F(BuildingViewsTest, PrinterOutputIsAReadablePdf) {
    const std::string pdf = Print("PLAN.pdf");
    std::string text;
    {
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("pdftotext -layout '" + pdf + "' - 2>&1").c_str(), "r"), pclose);
        ASSERT_TRUE(pipe);
        char buffer[4096];
        while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) text.append(buffer, n);
    }
    EXPECT_NE(text.find("KAT KALIP APLIKASYON PLANI"), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("KAT 2 KAT KALIP APLIKASYON PLANI"), std::string::npos);
}

TEST_F(SlabBeamFixture, StartUpRegistersTheBuildingViews) { EXPECT_TRUE(ChapterRegistered("PrintBuildingViews")); }

}  // namespace
}  // namespace dralip::test
