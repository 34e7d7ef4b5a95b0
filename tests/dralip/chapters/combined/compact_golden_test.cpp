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
#include "dralip/chapters/combined/compact_beams.h"
#include "dralip/chapters/combined/compact_columns.h"
#include "dralip/chapters/combined/compact_slabs.h"
#include "dralip/chapters/combined/panel_reactions.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/dispatchers.h"
#include "dralip/engine/headless_job.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

#include <cmath>
#include <utility>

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
    static void Beams() {
        double start = 0;
        combined::PrintCombinedBeams(start);
    }
    // The first page of the combined tab's PDF that holds `marker`, as a
    // grey image (the job ticks the tab's default boxes).
    QImage FirstPage(const std::string& marker, const std::string& name) {
        const std::string pdf = dir.File(name + ".pdf");
        std::string message;
        EXPECT_TRUE(RunHeadlessJob(pdf, 2, message)) << message;
        int page = 0;
        for (int p = 1; p <= 60 && page == 0; ++p)
            if (CommandOutput("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf + "' - 2>/dev/null").find(marker) !=
                std::string::npos)
                page = p;
        EXPECT_GT(page, 0) << marker;
        const std::string png = dir.File(name);
        CommandOutput("pdftoppm -f " + std::to_string(page) + " -l " + std::to_string(page) + " -r 254 -gray -png -singlefile '" + pdf + "' '" +
                      png + "'");
        return QImage(QString::fromStdString(png + ".png"));
    }
    // The darkest grey within 0.3 mm of a page point (mm, 5 mm margin).
    static int Darkest(const QImage& image, double x, double y) {
        int best = 255;
        const int cx = static_cast<int>((5 + x) * 10), cy = static_cast<int>((5 + y) * 10);
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy) best = std::min(best, qGray(image.pixel(cx + dx, cy + dy)));
        return best;
    }
    static void Slabs() {
        double start = 0;
        combined::PrintCombinedSlabs(start);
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

TEST_F(CompactGoldenTest, BeamChapterGraphicPageFiles) {
    ExpectGolden(Write("BEAMS.GPR", Beams, true), "beams_tr.GPR");
    common::Language.EnglishFlag = 1;
    ExpectGolden(Write("BEAMS.GPR", Beams, true), "beams_en.GPR");
}

// The first beam's load picture: its block has 26 lines (no code-6 rows,
// a soil row, one empty line before the material line), so LineY ends at
// 12 + 3 + 78 = 93. Two slab loads side by side over the beam take two
// layers, the dead load a third: the band is 55 mm and the beam's top line
// lies at yb = 93 - 16 = 77. The axis lines run at x0 = 125 and
// x0 + 60 = 185 from yb + 1 to yb + 14; the strip's edges at yb + 5 = 82
// and yb + 8 = 85; the dead load's bottom at yb - 2 = 75; the rule under
// the block at 93 + 4 = 97.
TEST_F(CompactGoldenTest, BeamLoadPicturePageProbes) {
    const QImage image = FirstPage("SolVd", "beams");
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(Engine.PageWidthMm, 200);
    struct Probe {
        double x, y;
        bool ink;
        const char* what;
    } probes[] = {
        {125, 88, true, "start axis line"},
        {185, 88, true, "end axis line"},
        {155, 82, true, "top edge of the beam strip"},
        {155, 85, true, "bottom edge of the beam strip"},
        {155, 75, true, "bottom of the dead load"},
        {155, 79, false, "between the dead load and the strip"},
        {197, 97, true, "rule under the block"},
        {197, 95, false, "above the rule"},
    };
    for (const Probe& p : probes) {
        if (p.ink) EXPECT_LT(Darkest(image, p.x, p.y), 160) << p.what;
        else EXPECT_GT(Darkest(image, p.x, p.y), 240) << p.what;
    }
}

TEST_F(CompactGoldenTest, SlabChapterGraphicPageFiles) {
    ExpectGolden(Write("SLABS.GPR", Slabs, true), "slabs_tr.GPR");
    common::Language.EnglishFlag = 1;
    ExpectGolden(Write("SLABS.GPR", Slabs, true), "slabs_en.GPR");
}

// The combined tab's drawing-compatible box exchanges the Y supports of the
// slab's combinations (the member tab's box does not): the demo's first slab
// prints its stored ".FLO" Y left and right moments of combination 1 as they
// are with the box unticked, and the other way round with it ticked.
TEST_F(CompactGoldenTest, CombinedTabBoxExchangesTheSlabsYSupports) {
    common::Language.EnglishFlag = 1;
    model::SlabResultRecord f;
    rt::Get(model::SlabResultFileNo, Engine.MemberOrderList[1] > 0 ? Engine.MemberOrderList[1] : 1, f);
    const auto firstCombination = [&](int member, int combined) {
        Choices.DrawingCompatibleRebar = member;
        Choices.CombinedDrawingCompatibleRebar = combined;
        for (const std::string& l : Lines(PrintText(Slabs)))
            if (l.rfind("1. (Q+Q+Q)  :", 0) == 0) return l;
        return std::string();
    };
    const std::string asStored = firstCombination(1, 0), exchanged = firstCombination(0, 1);
    ASSERT_EQ(asStored.size(), 13u + 32u);
    ASSERT_EQ(exchanged.size(), 13u + 32u);
    const auto field = [](const std::string& l, int k) { return std::stod(l.substr(13 + 8 * static_cast<std::size_t>(k), 8)); };
    const double left = f.Get(model::SlabResultRecord::LeftMomentY(1)), right = f.Get(model::SlabResultRecord::RightMomentY(1));
    ASSERT_NE(left, right);
    EXPECT_NEAR(field(asStored, 2), left, 0.006);
    EXPECT_NEAR(field(asStored, 3), right, 0.006);
    EXPECT_NEAR(field(exchanged, 2), right, 0.006);
    EXPECT_NEAR(field(exchanged, 3), left, 0.006);
    // X stays as stored either way.
    EXPECT_EQ(asStored.substr(0, 29), exchanged.substr(0, 29));
    Choices.DrawingCompatibleRebar = Choices.CombinedDrawingCompatibleRebar = 1;
}

// The first slab's sketch: the heading leaves LineY at 12 + 3 + 1 = 16, the
// 15 lines at 16 + 45 = 61; the sketch's origin is (130, 61 - 35 = 26). The
// demo's first slab is 5 m by 4 m: s = 30 / 5 = 6, so its outline runs
// from x 130 to 130 + 2 x 6 x 5 = 190 and from y 26 to 26 + 6 x 4 = 50; the
// rule under the block lies at 61 + 2 + 2 = 65.
TEST_F(CompactGoldenTest, SlabSketchPageProbes) {
    const QImage image = FirstPage("DOSEME TIPI", "slabs");
    ASSERT_FALSE(image.isNull());
    struct Probe {
        double x, y;
        bool ink;
        const char* what;
    } probes[] = {
        {165, 26, true, "edge at the top"},
        {165, 50, true, "edge at the bottom"},
        {130, 44, true, "left edge"},
        {190, 44, true, "right edge"},
        {165, 40, false, "inside the outline"},
        {197, 65, true, "rule under the block"},
        {197, 63, false, "above the rule"},
    };
    for (const Probe& p : probes) {
        if (p.ink) EXPECT_LT(Darkest(image, p.x, p.y), 160) << p.what;
        else EXPECT_GT(Darkest(image, p.x, p.y), 240) << p.what;
    }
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

// The slab chapter's start number: the slab of that member number, its place
// in the print order handed back; a number no slab has starts at 1.
TEST_F(CompactGoldenTest, StartNumberPicksTheFirstSlab) {
    double start = 0;
    PrintGraphic([&] { combined::PrintCombinedSlabs(start); });
    EXPECT_EQ(start, 1);
    const std::int32_t number = model::Model.FloorTable[Engine.MemberOrderList[3]].Number;
    ASSERT_GT(number, 0);
    start = number;
    PrintGraphic([&] { combined::PrintCombinedSlabs(start); });
    EXPECT_EQ(start, 3);
    start = 987654;
    PrintGraphic([&] { combined::PrintCombinedSlabs(start); });
    EXPECT_EQ(start, 1);
}

// Hk of each column: from its own record's top level down to the top level of
// the record below it (the node's base level at the ground). The demo's
// storeys are 3.0 m high, so every column is 3.0 m, never the 0.5 m floor.
TEST_F(CompactGoldenTest, ColumnHeightRunsFromTheRecordBelowToTheColumnTop) {
    const std::string page = PrintGraphic(Columns);
    int columns = 0;
    for (std::size_t at = page.find("I/J :"); at != std::string::npos; at = page.find("I/J :", at + 1)) {
        const std::string line = page.substr(at, page.find('\r', at) - at);
        EXPECT_EQ(line.substr(line.size() - 11), "  Hk :3.0 m") << line;
        ++columns;
    }
    // (3 + 1) x (2 + 1) column positions on 3 storeys.
    EXPECT_EQ(columns, 36);
}

// Printing by symmetry about the second X axis of the demo's four (3 bays):
// the columns on the third and fourth axes lie beyond it and are skipped, so
// 2 x (2 + 1) positions on 3 storeys are left; and a storey left out of the
// print drops its 6 more.
TEST_F(CompactGoldenTest, SymmetryAndStoreySelectionSkipColumns) {
    const auto count = [this] {
        const std::string page = PrintGraphic(Columns);
        int n = 0;
        for (std::size_t at = page.find("I/J :"); at != std::string::npos; at = page.find("I/J :", at + 1)) ++n;
        return n;
    };
    Engine.SymmetryOption = 1;
    model::Model.Symmetry1 = 2;
    EXPECT_EQ(count(), 18);
    Engine.StoreyPrintFlags[2] = 0;
    EXPECT_EQ(count(), 12);
}

// Without panels: the title, the top border and at once the bottom border.
// With a thermal case the eighth heading of a block reads "THERM".
TEST_F(CompactGoldenTest, ReactionsWithoutPanelsAndWithAThermalCase) {
    common::Language.EnglishFlag = 1;
    model::Model.Setting7_2 = 20;
    const std::string thermal = PrintText(combined::PrintPanelReactions);
    EXPECT_NE(thermal.find("Q_QQ_Q     THERM"), std::string::npos);
    EXPECT_EQ(thermal.find("Q_QQ_Q     Soil"), std::string::npos);
    rt::Close(model::PanelFileNo);
    const std::vector<std::string> lines = Lines(PrintText(combined::PrintPanelReactions));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 27), "PANEL+COLUMN TOTAL REACTION");
    // Corner, 10 bars, junction, 80 bars, corner: 93 characters, as wide as a row.
    EXPECT_EQ(lines[1], "\xDA" + std::string(10, '\xC4') + "\xC2" + std::string(80, '\xC4') + "\xBF");
    EXPECT_EQ(lines[2], "\xC0" + std::string(10, '\xC4') + "\xC1" + std::string(80, '\xC4') + "\xD9");
}

// A wall head's axial force acts at the column's own plan position (its
// record's): moving the first panel's start column 0.5 m along X adds its
// share of N times 0.5 to the panel's Mx, in every load case.
TEST_F(CompactGoldenTest, ReactionsTakeTheColumnsRecordedPosition) {
    using VM = model::VerticalMemberRecord;
    model::VerticalMemberRecord panel;
    std::int32_t first = 0;
    for (std::int32_t i = 1; first == 0 && i <= model::ResultFiles.PanelRecordCount; ++i) {
        rt::Get(model::PanelFileNo, i, panel);
        if (panel.Get(VM::MemberBelow) == 0 && panel.Get(VM::BottomStorey) == 0) first = i;
    }
    ASSERT_GT(first, 0);
    model::BeamRecord beam;
    rt::Get(model::BeamFileNo, panel.Get(VM::PanelLink), beam);
    const std::int32_t column = beam.Get(model::BeamRecord::StartColumn);
    ASSERT_GT(column, 0);
    // The panels that end at a column of the same number share it.
    const model::ProjectModel& m = model::Model;
    const auto within = [&](std::int32_t c) { return m.ColumnTable[c].Number % m.ColumnDivisor; };
    int shares = 0;
    for (std::int32_t i = 1; i <= model::ResultFiles.PanelRecordCount; ++i) {
        VM p;
        rt::Get(model::PanelFileNo, i, p);
        if (p.Get(VM::MemberBelow) != 0 || p.Get(VM::SecondDiaphragmRow) != 0) continue;
        model::BeamRecord b;
        rt::Get(model::BeamFileNo, p.Get(VM::PanelLink), b);
        for (const std::int32_t c : {std::int32_t(b.Get(model::BeamRecord::StartColumn)), std::int32_t(b.Get(model::BeamRecord::EndColumn))})
            if (c > 0 && within(c) == within(column)) ++shares;
    }
    ASSERT_GT(shares, 0);
    // The Bot Mx row of the first block, G and Q.
    const auto mx = [&] {
        for (const std::string& l : Lines(PrintText(combined::PrintPanelReactions)))
            if (l.find("Bot Mx") != std::string::npos || l.find("Alt Mx") != std::string::npos) return std::pair{std::stod(l.substr(12, 10)), std::stod(l.substr(22, 10))};
        return std::pair{0.0, 0.0};
    };
    const auto before = mx();
    VM col;
    rt::Get(model::ColumnFileNo, column, col);
    col.Set(VM::PlanX, col.Get(VM::PlanX) + 0.5f);
    rt::Put(model::ColumnFileNo, column, col);
    const auto after = mx();
    EXPECT_NEAR(after.first - before.first, col.Get(VM::AxialForce, 1) * 0.5 / shares, 0.011);
    EXPECT_NEAR(after.second - before.second, col.Get(VM::AxialForce, 2) * 0.5 / shares, 0.011);
    EXPECT_GT(std::fabs(after.first - before.first), 0.05);
}

// With the live-load reduction of the foundation loads on, the first panel's
// live load is taken at its record's share (800 per mille) while its columns
// (1000 per mille) give theirs in full: Q = N0 - 0.2 Np, where N0 is the
// unreduced total and Np the panel's own live load, and the note prints the
// ratio Q / N0. The demo's panels carry no live load of their own: the first
// is given 10 t, so Q = N0 - 2.
TEST_F(CompactGoldenTest, ReactionsReduceThePanelsLiveLoad) {
    using VM = model::VerticalMemberRecord;
    common::Language.EnglishFlag = 1;
    VM panel;
    std::int32_t first = 0;
    for (std::int32_t i = 1; first == 0 && i <= model::ResultFiles.PanelRecordCount; ++i) {
        rt::Get(model::PanelFileNo, i, panel);
        if (panel.Get(VM::MemberBelow) == 0 && panel.Get(VM::BottomStorey) == 0) first = i;
    }
    ASSERT_GT(first, 0);
    model::BeamRecord beam;
    rt::Get(model::BeamFileNo, panel.Get(VM::PanelLink), beam);
    for (const std::int32_t c : {std::int32_t(beam.Get(model::BeamRecord::StartColumn)), std::int32_t(beam.Get(model::BeamRecord::EndColumn))}) {
        if (c <= 0) continue;
        VM col;
        rt::Get(model::ColumnFileNo, c, col);
        col.Set(VM::LiveLoadPermille, std::int16_t{1000});
        rt::Put(model::ColumnFileNo, c, col);
    }
    panel.Set(VM::LiveLoadPermille, std::int16_t{800});
    panel.Set(VM::AxialForce, 2, 10.0f);
    rt::Put(model::PanelFileNo, first, panel);
    const double np = 10;
    const auto nRow = [&] {
        for (const std::string& l : Lines(PrintText(combined::PrintPanelReactions)))
            if (l.rfind("\xA1      N   \xA1", 0) == 0) return l;
        return std::string();
    };
    const std::int32_t options = column_wall::ColumnWallSettings.LiveLoadReductionOptions;
    column_wall::ColumnWallSettings.LiveLoadReductionOptions = 0;
    const std::string full = nRow();
    column_wall::ColumnWallSettings.LiveLoadReductionOptions = 2;
    const std::string reduced = nRow();
    column_wall::ColumnWallSettings.LiveLoadReductionOptions = options;
    ASSERT_GT(full.size(), 60u);
    ASSERT_GT(reduced.size(), 60u);
    const double n0 = std::stod(full.substr(22, 10)), q = std::stod(reduced.substr(22, 10));
    EXPECT_NEAR(q, n0 - 0.2 * np, 0.011);
    const std::size_t times = reduced.find('\xD7');
    ASSERT_NE(times, std::string::npos);
    EXPECT_NEAR(std::stod(reduced.substr(times + 1, 5)), (n0 - 0.2 * np) / n0, 0.0011);
    EXPECT_EQ(full.substr(full.find('\xD7') + 1, 5), "1.000");
}

// The member tab prints the reactions to the text file under the box of the
// foundation loads and its sub-box.
TEST_F(CompactGoldenTest, MemberTabPrintsTheReactions) {
    for (int i = 0; i <= 26; ++i) Choices.Check2[i] = 0;
    Choices.Check2[17] = Choices.Check2[24] = 1;
    const std::string text = PrintText(PrintMemberChapters);
    EXPECT_NE(text.find("PANEL+"), std::string::npos);
    Choices.Check2[24] = 0;
    EXPECT_EQ(PrintText(PrintMemberChapters).find("PANEL+"), std::string::npos);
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
    const QImage image = FirstPage("KOLONU", "columns");
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(Engine.PageWidthMm, 200);
    const auto darkest = [&](double x, double y) { return Darkest(image, x, y); };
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
