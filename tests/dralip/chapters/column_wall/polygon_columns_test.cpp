// The polygon column chapter: outline values and point tables worked out by
// hand, the block layouts by corner count, the chapter on the demo project
// with its circular and L-shaped columns (and an entry naming no outline),
// and the drawing probed in the printed PDF.

#include "dralip/chapters/column_wall/polygon_columns.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/language_state.h"
#include "common/helpers/work_polygon.h"
#include "dralip/chapters/column_wall/column_wall_chapters.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/headless_job.h"
#include "model/project/project_model.h"

namespace dralip::test {
namespace {

namespace cw = column_wall;

// The outline `points` stored under `tag` as the only outline, loaded.
void LoadOutline(const std::vector<std::pair<float, float>>& points, int tag = 101) {
    common::PolygonSections = common::PolygonSectionState{};
    common::WorkPolygon = common::WorkPolygonState{};
    long i = 0;
    for (const auto& [x, y] : points) common::PolygonSections.PolygonPointList[++i] = {x, y, tag};
    common::LoadElementPolygon(tag);
}

// A regular n-gon of radius 30 cm.
std::vector<std::pair<float, float>> RegularOutline(int n) {
    std::vector<std::pair<float, float>> p;
    for (int k = 0; k < n; ++k) {
        const double a = 2 * 3.14159265358979 * k / n;
        p.emplace_back(static_cast<float>(30 * std::cos(a)), static_cast<float>(30 * std::sin(a)));
    }
    return p;
}

class PolygonBlockTest : public ::testing::Test {
protected:
    void SetUp() override { common::Language = common::LanguageState{}; }
    void TearDown() override {
        common::PolygonSections = common::PolygonSectionState{};
        common::WorkPolygon = common::WorkPolygonState{};
        common::Language = common::LanguageState{};
    }
};

// Hand-worked outlines (cm):
//  - the square of side 40: A = 16 dm², I = 40⁴/12 = 213333 cm⁴ = 21.33 dm⁴;
//  - 40 wide in x, 20 deep in y: the x moment 20·40³/12 = 106667 cm⁴, the y
//    moment 40·20³/12 = 26667 cm⁴;
//  - the demo's L (legs 60 long, 30 thick, outer corner at (15, 15)): parts
//    60 x 30 at (-15, 0) and 30 x 30 at (0, -30), centroid (-10, -10);
//    Ix = 30·60³/12 + 1800·5² + 30·30³/12 + 900·10² = 742500 cm⁴, Iy the
//    same, Ixy = |1800·(-5)·10 + 900·10·(-20)| = 270000 cm⁴.
TEST_F(PolygonBlockTest, OutlineValuesOfHandWorkedSections) {
    const struct {
        std::vector<std::pair<float, float>> points;
        const char *ix, *area, *centroid;
    } cases[] = {
        {{{0, 0}, {40, 0}, {40, 40}, {0, 40}},
         "¡Ix =       21.33 dm4  Iy =       21.33 dm4 ¡",
         "¡A  =       16.00 dm²  Ixy=        0.00 dm4 ¡",
         "¡Xg =       20.00 cm   Yg =       20.00 cm  ¡"},
        {{{0, 0}, {40, 0}, {40, 20}, {0, 20}},
         "¡Ix =       10.67 dm4  Iy =        2.67 dm4 ¡",
         "¡A  =        8.00 dm²  Ixy=        0.00 dm4 ¡",
         "¡Xg =       20.00 cm   Yg =       10.00 cm  ¡"},
        {{{15, 15}, {-45, 15}, {-45, -15}, {-15, -15}, {-15, -45}, {15, -45}},
         "¡Ix =       74.25 dm4  Iy =       74.25 dm4 ¡",
         "¡A  =       27.00 dm²  Ixy=       27.00 dm4 ¡",
         "¡Xg =      -10.00 cm   Yg =      -10.00 cm  ¡"},
        // Clockwise: the same values.
        {{{0, 0}, {0, 20}, {40, 20}, {40, 0}},
         "¡Ix =       10.67 dm4  Iy =        2.67 dm4 ¡",
         "¡A  =        8.00 dm²  Ixy=        0.00 dm4 ¡",
         "¡Xg =       20.00 cm   Yg =       10.00 cm  ¡"},
    };
    for (const auto& c : cases) {
        LoadOutline(c.points);
        const std::vector<std::string> lines = cw::PolygonBlockLines(101, cw::MeasureWorkOutline());
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[2], c.ix);
        EXPECT_EQ(lines[3], c.area);
        EXPECT_EQ(lines[4], c.centroid);
    }
}

TEST_F(PolygonBlockTest, PointTableOfTheL) {
    LoadOutline({{15, 15}, {-45, 15}, {-45, -15}, {-15, -15}, {-15, -45}, {15, -45}}, 307);
    const std::vector<std::string> lines = cw::PolygonBlockLines(307, cw::MeasureWorkOutline());
    const std::vector<std::string> expected = {
        "ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿",
        "¡POLIGON KOLON NO : S307                    ¡",
        "¡Ix =       74.25 dm4  Iy =       74.25 dm4 ¡",
        "¡A  =       27.00 dm²  Ixy=       27.00 dm4 ¡",
        "¡Xg =      -10.00 cm   Yg =      -10.00 cm  ¡",
        "ÃÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ",
        "¡Nokta¡ X (cm)¡ Y (cm)¡",
        "¡   1 ¡   15.0¡   15.0¡",
        "¡   2 ¡  -45.0¡   15.0¡",
        "¡   3 ¡  -45.0¡  -15.0¡",
        "¡   4 ¡  -15.0¡  -15.0¡",
        "¡   5 ¡  -15.0¡  -45.0¡",
        "¡   6 ¡   15.0¡  -45.0¡",
        "ÀÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÙ",
    };
    EXPECT_EQ(lines, expected);
    common::Language.EnglishFlag = 1;
    EXPECT_EQ(cw::PolygonBlockLines(307, cw::MeasureWorkOutline())[1], "¡POLYGON COLUMN NO: C307                    ¡");
    EXPECT_EQ(cw::PolygonBlockLines(307, cw::MeasureWorkOutline())[6], "¡Point¡ X (cm)¡ Y (cm)¡");
}

// 25 corners: one point column; 26: two of 13 rows; 27: 14 rows and a blank
// cell at the right of the last row. Every line of a block is one width.
TEST_F(PolygonBlockTest, OneOrTwoPointColumnsByCornerCount) {
    const struct {
        int corners;
        std::size_t rows;
        bool two;
    } cases[] = {{25, 25, false}, {26, 13, true}, {27, 14, true}};
    for (const auto& c : cases) {
        LoadOutline(RegularOutline(c.corners));
        const std::vector<std::string> lines = cw::PolygonBlockLines(101, cw::MeasureWorkOutline());
        ASSERT_EQ(lines.size(), 7 + c.rows + 1) << c.corners;
        const std::size_t width = c.two ? 45 : 23;
        for (std::size_t k = 6; k < lines.size(); ++k) EXPECT_EQ(lines[k].size(), width) << c.corners << ": " << lines[k];
        for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(lines[k].size(), 45u) << lines[k];
        const std::string& first = lines[7];
        const std::string& last = lines[6 + c.rows];
        EXPECT_EQ(first.substr(0, 6), "¡   1 ");
        if (c.two) {
            EXPECT_EQ(first.substr(22, 6), "¡  " + std::to_string(c.rows + 1) + " ");
        }
        if (c.corners == 27) {
            EXPECT_EQ(last.substr(22), "¡     ¡       ¡       ¡");
        }
        if (c.corners == 26) {
            EXPECT_EQ(last.substr(22, 6), "¡  26 ");
        }
    }
}

// An outline without points: zeros, the table head and no rows; the drawing
// frame keeps the origin near the block instead of far off the page.
TEST_F(PolygonBlockTest, OutlineWithoutPoints) {
    LoadOutline({{10, 10}, {50, 10}, {50, 50}}, 101);
    common::LoadElementPolygon(202);  // no point has this tag
    const std::vector<std::string> lines = cw::PolygonBlockLines(202, cw::MeasureWorkOutline());
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[3], "¡A  =        0.00 dm²  Ixy=        0.00 dm4 ¡");
    EXPECT_EQ(lines[4], "¡Xg =        0.00 cm   Yg =        0.00 cm  ¡");
    const cw::OutlineDrawingFrame f = cw::PolygonDrawingFrame(20, 50, 200);
    EXPECT_DOUBLE_EQ(f.OriginX, 105);
    EXPECT_DOUBLE_EQ(f.OriginY, 25);
}

// The drawing frame of the L on a 200 mm page for a block from 17 to 49:
// W = 200 - 15 - 100 = 85, H = 32; sx = 85/60, sy = 32/60 sets the scale;
// origin (100 + 45·s + 5, 17 + 45·s + 5) = (129, 46). A flat outline takes
// its scale from the direction with an extent.
TEST_F(PolygonBlockTest, DrawingFrame) {
    LoadOutline({{15, 15}, {-45, 15}, {-45, -15}, {-15, -15}, {-15, -45}, {15, -45}});
    const cw::OutlineDrawingFrame f = cw::PolygonDrawingFrame(17, 49, 200);
    EXPECT_DOUBLE_EQ(f.Left, 100);
    EXPECT_NEAR(f.Scale, 32.0 / 60, 1e-12);
    EXPECT_NEAR(f.OriginX, 129, 1e-9);
    EXPECT_NEAR(f.OriginY, 46, 1e-9);
    LoadOutline({{0, 0}, {40, 0}, {80, 0}});
    const cw::OutlineDrawingFrame flat = cw::PolygonDrawingFrame(17, 49, 200);
    EXPECT_NEAR(flat.Scale, 85.0 / 80, 1e-12);
}

class PolygonChapterTest : public SlabBeamFixture {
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
        cw::RegisterColumnWallChapters();
    }
};

TEST_F(PolygonChapterTest, TheDemoOutlineInTheTextFile) {
    ChapterIndexList[cw::PolygonColumnsChapter].StartPage = 0;
    const std::string text = PrintText(cw::PrintPolygonColumns);
    EXPECT_EQ(Count(text, "POLİGON KOLON KESİT BİLGİLERİ"), 1);
    EXPECT_EQ(Count(text, "POLIGON KOLON NO : S"), 1);
    EXPECT_NE(text.find("¡A  =       27.00 dm²  Ixy=       27.00 dm4 ¡"), std::string::npos);
    EXPECT_NE(text.find("¡   4 ¡  -15.0¡  -15.0¡"), std::string::npos);
    // The text file stores no chapter page.
    EXPECT_EQ(ChapterIndexList[cw::PolygonColumnsChapter].StartPage, 0);
}

// Two columns sharing an outline print it once; a second outline gets its
// own block, after the first.
TEST_F(PolygonChapterTest, EachOutlineOnce) {
    model::ProjectModel& m = model::Model;
    const std::int32_t tag = m.PolygonColumnTable[1].OutlineTag;
    ASSERT_GT(tag, 0);
    m.PolygonColumnTable[2] = m.PolygonColumnTable[1];
    m.PolygonColumnTable[2].Number = tag - 100;
    EXPECT_EQ(Count(PrintText(cw::PrintPolygonColumns), "POLIGON KOLON NO : S"), 1);

    auto& list = common::PolygonSections.PolygonPointList;
    long at = 1;
    while (list[at].Tag != 0) ++at;
    const std::int32_t other = tag - 100;
    for (const auto& [x, y] : std::vector<std::pair<float, float>>{{0, 0}, {40, 0}, {40, 40}, {0, 40}}) list[at++] = {x, y, other};
    m.PolygonColumnTable[2].OutlineTag = other;
    m.PolygonColumnTable[3] = model::PolygonColumnEntry{};
    const std::string text = PrintText(cw::PrintPolygonColumns);
    EXPECT_EQ(Count(text, "POLIGON KOLON NO : S"), 2);
    EXPECT_LT(text.find("S" + std::to_string(tag)), text.find("S" + std::to_string(other)));
    EXPECT_NE(text.find("¡A  =       16.00 dm²  Ixy=        0.00 dm4 ¡"), std::string::npos);
}

// A polygon column naming an outline number below 100 names no outline:
// its block is that of an outline without points (zeros, the table head and
// no rows), not the corner count of the demo's L printed just before it
// with its points cleared (six rows of 0.0, 0.0).
TEST_F(PolygonChapterTest, AnOutlineNumberBelowOneHundredNamesNoOutline) {
    model::ProjectModel& m = model::Model;
    ASSERT_GE(m.PolygonColumnTable[1].OutlineTag, 100);
    m.PolygonColumnTable[2] = m.PolygonColumnTable[1];
    m.PolygonColumnTable[2].OutlineTag = 50;
    m.PolygonColumnTable[3] = model::PolygonColumnEntry{};
    const std::vector<std::string> lines = Lines(PrintText(cw::PrintPolygonColumns));
    const auto head = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.find("POLIGON KOLON NO : S50 ") != std::string::npos; });
    ASSERT_NE(head, lines.end());
    ASSERT_GE(lines.end() - head, 7);
    EXPECT_NE(head[2].find("¡A  =        0.00 dm²  Ixy=        0.00 dm4 ¡"), std::string::npos);
    EXPECT_NE(head[5].find("¡Nokta¡ X (cm)¡ Y (cm)¡"), std::string::npos);
    EXPECT_NE(head[6].find("ÀÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÙ"), std::string::npos) << head[6];
    EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 0);
}

// The page goes into the entry of the tab the job prints: 19 from the
// member chapters, 36 from the combined chapters.
TEST_F(PolygonChapterTest, ChapterEntryByTab) {
    for (const int tab : {1, 2}) {
        ChapterIndexList[cw::PolygonColumnsChapter].StartPage = 0;
        ChapterIndexList[cw::PolygonColumnsOtherTabChapter].StartPage = 0;
        Engine.CurrentTab = tab;
        PrintGraphic(cw::PrintPolygonColumns);
        const int mine = tab == 1 ? cw::PolygonColumnsChapter : cw::PolygonColumnsOtherTabChapter;
        const int other = tab == 1 ? cw::PolygonColumnsOtherTabChapter : cw::PolygonColumnsChapter;
        EXPECT_GT(ChapterIndexList[mine].StartPage, 0) << tab;
        EXPECT_EQ(ChapterIndexList[other].StartPage, 0) << tab;
    }
}

// The start-up registers the chapter under the name both dispatchers call.
TEST_F(SlabBeamFixture, StartUpRegistersThePolygonColumnChapter) { EXPECT_TRUE(ChapterRegistered("PrintPolygonColumns")); }

TEST_F(PolygonChapterTest, NothingWithoutPolygonColumns) {
    model::Model.PolygonColumnTable[1].Number = 0;
    EXPECT_EQ(PrintText(cw::PrintPolygonColumns), "");
    EXPECT_EQ(PrintGraphic(cw::PrintPolygonColumns), PrintGraphic([] {}));
}

// A block that does not fit below the line position starts a new page with
// the title again: 6 rows need 3·6 + 28 = 46 mm below the header's 15 mm.
TEST_F(PolygonChapterTest, ABlockThatDoesNotFitStartsANewPage) {
    const auto run = [&](double usable, std::int32_t& pages) {
        Engine.UsablePageHeight = usable;
        const std::int32_t before = Engine.PageCounter;
        const std::string gpr = PrintGraphic(cw::PrintPolygonColumns);
        pages = Engine.PageCounter - before;
        return gpr;
    };
    std::int32_t pages = 0;
    const std::string fits = run(15 + 46, pages);
    EXPECT_EQ(pages, 1);
    const std::string breaks = run(15 + 46 - 1, pages);
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(Count(breaks, "POLİGON KOLON KESİT BİLGİLERİ"), 2 * Count(fits, "POLİGON KOLON KESİT BİLGİLERİ"));
    EXPECT_GE(Count(fits, "POLİGON KOLON KESİT BİLGİLERİ"), 1);
}

// The L in the printed PDF (page width 200 mm). The chapter's page header
// leaves LineY at 15: top = 17; the 13 lines down to the last point row
// end at 15 + 39 = 54, bottom = 49. With the frame of DrawingFrame (s =
// 32/60, origin (129, 46)) the corners lie at (137, 54), (105, 54),
// (105, 38), (121, 38), (121, 22), (137, 22); the centroid (-10, -10) at
// (123.67, 40.67) with a circle of 0.5 mm.
TEST_F(PolygonChapterTest, DrawingPixelProbesInThePdf) {
    const std::string pdf = dir.File("members.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 1, message)) << message;
    int page = 0;
    for (int p = 1; p <= 80 && page == 0; ++p)
        if (CommandOutput("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf + "' - 2>/dev/null")
                .find("POLIGON KOLON NO") != std::string::npos)
            page = p;
    ASSERT_GT(page, 0);
    ASSERT_EQ(Engine.PageWidthMm, 200);
    const std::string png = dir.File("polygon");
    CommandOutput("pdftoppm -f " + std::to_string(page) + " -l " + std::to_string(page) + " -r 254 -gray -png -singlefile '" + pdf +
                  "' '" + png + "'");
    const QImage image(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(image.isNull());
    // The darkest grey within 0.3 mm of a page point (mm, 5 mm margin).
    const auto darkest = [&](double x, double y) {
        int best = 255;
        const int cx = static_cast<int>((5 + x) * 10), cy = static_cast<int>((5 + y) * 10);
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy) best = std::min(best, qGray(image.pixel(cx + dx, cy + dy)));
        return best;
    };
    const double s = 32.0 / 60;
    const auto X = [&](double x) { return 129 + x * s; };
    const auto Y = [&](double y) { return 46 + y * s; };
    struct Probe {
        double x, y;
        bool ink;
        const char* what;
    } probes[] = {
        {X(-15), Y(15), true, "edge 1 (y = 15)"},
        {X(-45), Y(8), true, "edge 2 (x = -45)"},
        {X(-30), Y(-15), true, "edge 3 (y = -15)"},
        {X(-15), Y(-30), true, "edge 4 (x = -15)"},
        {X(5), Y(-45), true, "edge 5 (y = -45)"},
        {X(15), Y(-30), true, "edge 6 (x = 15)"},
        {X(-30), Y(8), false, "inside the long leg"},
        {X(-30), Y(-30), false, "the notch outside the L"},
        {X(-10) + 0.5, Y(-10), true, "the centroid circle"},
        {X(40), Y(-30), false, "right of the outline"},
    };
    for (const Probe& p : probes) {
        if (p.ink) EXPECT_LT(darkest(p.x, p.y), 160) << p.what;
        else EXPECT_GT(darkest(p.x, p.y), 240) << p.what;
    }
}

}  // namespace
}  // namespace dralip::test
