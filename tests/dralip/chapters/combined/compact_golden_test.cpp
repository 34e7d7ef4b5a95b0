// The combined column chapter and the panel and column total reactions on
// the demo project, to the graphic page file (and the text file for the
// reactions), checked against golden files reviewed by hand; the column
// block's interaction diagram probed on the printed page.

#include <QImage>

#include <filesystem>

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/combined/combined_chapters.h"
#include "dralip/chapters/combined/combined_settings.h"
#include "dralip/chapters/combined/compact_columns.h"
#include "dralip/chapters/combined/panel_reactions.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/dispatchers.h"
#include "dralip/engine/headless_job.h"
#include "model/project/project_model.h"

namespace dralip::test {
namespace {

void ExpectGolden(const std::string& actualPath, const std::string& name) { ExpectGoldenFile(actualPath, "combined", name); }

class CompactGoldenTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        combined::RegisterCombinedChapters();
        combined::CombinedSettings = combined::CombinedSettingValues{};
        column_wall::ColumnWallSettings = column_wall::ColumnWallSettingValues{};
    }
    std::string Write(const std::string& name, const std::function<void()>& chapter, bool graphic) {
        const std::string path = dir.File(name);
        testing_support::WriteFile(path, graphic ? PrintGraphic(chapter) : PrintText(chapter));
        return path;
    }
    static void Columns() {
        double start = 0;
        combined::PrintCombinedColumns(start);
    }
};

TEST_F(CompactGoldenTest, ColumnChapterGraphicPageFile) { ExpectGolden(Write("COLUMNS.GPR", Columns, true), "columns_tr.GPR"); }

TEST_F(CompactGoldenTest, ColumnChapterEnglishGraphicPageFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Write("COLUMNS.GPR", Columns, true), "columns_en.GPR");
}

TEST_F(CompactGoldenTest, PanelReactionsTextAndGraphicPageFile) {
    ExpectGolden(Write("REACTIONS.PRN", combined::PrintPanelReactions, false), "reactions_tr.PRN");
    common::Language.EnglishFlag = 1;
    ExpectGolden(Write("REACTIONS.PRN", combined::PrintPanelReactions, false), "reactions_en.PRN");
    ExpectGolden(Write("REACTIONS.GPR", combined::PrintPanelReactions, true), "reactions_en.GPR");
}

// The start number: the chapter starts at the column of that member number
// and hands back its place in the print order.
TEST_F(CompactGoldenTest, StartNumberPicksTheFirstColumn) {
    double start = 0;
    PrintGraphic([&] { combined::PrintCombinedColumns(start); });
    EXPECT_EQ(start, 1);
    const std::int32_t number = model::Model.ColumnTable[Engine.MemberOrderList[2]].Number;
    ASSERT_GT(number, 0);
    start = number;
    PrintGraphic([&] { combined::PrintCombinedColumns(start); });
    EXPECT_EQ(start, 2);
    // A number no column has: the scan meets the end of the table and starts at 1.
    start = 987654;
    PrintGraphic([&] { combined::PrintCombinedColumns(start); });
    EXPECT_EQ(start, 1);
}

// The combined tab is not printed to the text file.
TEST_F(CompactGoldenTest, CombinedTabSkipsTheTextFile) {
    for (int i = 0; i <= 21; ++i) Choices.Check3[i] = 0;
    Choices.Check3[4] = 1;
    EXPECT_EQ(PrintText(PrintCombinedChapters), "");
}

// The first column's diagram on the printed page, at points worked out
// from the block: the header leaves LineY at 15, the chapter moves it 3 up,
// the heading 3 down, the 27 block lines reach 15 + 81 = 96. So the moment
// axis lies at yA = 96 - 25 = 71 from x0 = 130 to 198, the axial-force axis
// at x = 130 from y0 - 15 = 16 down to 71, the legend square at
// (158..159, 15.5..16.5), the legend circle at (158.5, 18.5) and the rule
// under the block at y = 96 + 2 + 2 = 100.
TEST_F(CompactGoldenTest, InteractionDiagramPageProbes) {
    for (int i = 0; i <= 21; ++i) Choices.Check3[i] = 0;
    Choices.Check3[4] = 1;
    const std::string pdf = dir.File("COLUMNS.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 2, message)) << message;
    ASSERT_EQ(Engine.PageWidthMm, 200);
    const std::string png = dir.File("columns");
    CommandOutput("pdftoppm -f 1 -l 1 -r 254 -gray -png -singlefile '" + pdf + "' '" + png + "'");
    QImage image(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(image.isNull());
    const auto darkest = [&](double x, double y) {
        int best = 255;
        const int cx = static_cast<int>((5 + x) * 10), cy = static_cast<int>((5 + y) * 10);
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy) best = std::min(best, qGray(image.pixel(cx + dx, cy + dy)));
        return best;
    };
    struct Probe {
        double x, y;
        bool ink;
        const char* what;
    } probes[] = {
        {165, 71, true, "moment axis"},
        {196, 71, true, "moment axis near its arrow"},
        {130, 20, true, "axial-force axis near its top"},
        {130, 60, true, "axial-force axis"},
        {158, 16, true, "left side of the legend square"},
        {158.5, 18.5, true, "legend circle"},
        {197, 100, true, "rule under the block, right of the text"},
        {197, 98, false, "above the rule"},
        {125, 72.5, false, "left of the axes, under the moment axis"},
    };
    for (const Probe& p : probes) {
        if (p.ink) EXPECT_LT(darkest(p.x, p.y), 160) << p.what;
        else EXPECT_GT(darkest(p.x, p.y), 240) << p.what;
    }
}

}  // namespace
}  // namespace dralip::test
