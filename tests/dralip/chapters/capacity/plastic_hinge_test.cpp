// The plastic hinge list of a pushover run on the demo building with its
// hinge results, to the text and the graphic page file, in Turkish, English
// and kN, against golden files reviewed by hand.

#include <QImage>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/capacity/capacity_chapters.h"
#include "dralip/chapters/capacity/plastic_hinge_chapter.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/dispatchers.h"
#include "dralip/engine/headless_job.h"
#include "dralip/engine/selection_dialog.h"
#include "model/project/project_model.h"
#include "model/results/hinge_result_fields.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

using capacity::HingeListEntry;
using capacity::HingeOrderKey;

struct KeyCase {
    std::vector<std::int16_t> stored;
    std::int32_t key;
};

TEST(HingeOrder, KeyIsTheLowestParameterThatFormed) {
    const std::vector<KeyCase> cases = {
        {{0, 0}, 10000},       // no hinge
        {{-5, 0}, 10000},      // below 0: none
        {{140, 0}, 1},         // 1.4 rounds to 1
        {{0, 120}, 1},
        {{250, 180}, 2},       // 1.8 rounds to 2
        {{250, 0}, 2},         // 2.5: a half goes to the even 2
        {{350, 0}, 4},         // 3.5: to the even 4
        {{150, 160, 90, 0}, 1},
    };
    for (const KeyCase& c : cases) {
        std::int32_t key = 0;
        if (c.stored.size() == 2) key = HingeOrderKey({c.stored[0], c.stored[1]});
        else key = HingeOrderKey({c.stored[0], c.stored[1], c.stored[2], c.stored[3]});
        EXPECT_EQ(key, c.key) << c.stored[0] << " " << c.stored[1];
    }
}

// The order of the exchange sort: each position in turn swaps with every
// later entry whose key is smaller. Rows worked by hand from the pass:
//  - 10000, 10000, 3: position 1 takes row 3 and hands row 1 to position 3;
//    the two 10000 entries are then equal, so rows 3, 2, 1;
//  - 5, 5, 5, 1: position 1 swaps with row 4, nothing else moves: 4, 2, 3, 1;
//  - 1.4 and 1.2 both have key 1: neither moves: 1, 2;
//  - 2, 2, 1, 10000, 1, 2: 3 with 1, then 5 with 2, then 2 with 4 and 6
//    with 4: 3, 5, 1, 2, 6, 4.
TEST(HingeOrder, ExchangeSortOrder) {
    struct OrderCase {
        std::vector<std::int32_t> keys;  // rows 1, 2, ... in the order listed
        std::vector<std::int32_t> rows;
    };
    const std::vector<OrderCase> cases = {
        {{10000, 10000, 3}, {3, 2, 1}},
        {{5, 5, 5, 1}, {4, 2, 3, 1}},
        {{1, 1}, {1, 2}},
        {{2, 2, 1, 10000, 1, 2}, {3, 5, 1, 2, 6, 4}},
        {{}, {}},
    };
    for (const OrderCase& c : cases) {
        std::vector<HingeListEntry> list;
        for (std::size_t i = 0; i < c.keys.size(); ++i) list.push_back({static_cast<std::int32_t>(i + 1), c.keys[i]});
        capacity::OrderByFirstHinge(list);
        std::vector<std::int32_t> rows;
        for (const HingeListEntry& e : list) rows.push_back(e.Row);
        EXPECT_EQ(rows, c.rows) << c.keys.size() << " entries";
    }
}

class PlasticHingeTest : public SlabBeamFixture {
protected:
    // The cells of a table row between its rules.
    static std::vector<std::string> Cells(const std::string& row) {
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (std::size_t at = row.find('\xA1'); at != std::string::npos; at = row.find('\xA1', start)) {
            cells.push_back(row.substr(start, at - start));
            start = at + 1;
        }
        cells.push_back(row.substr(start));
        return cells;
    }
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.nonlinear = s.hingeResults = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        capacity::RegisterCapacityChapters();
    }
    static void Chapter() { ASSERT_TRUE(RunChapter("PrintBeamPlasticHinges")); }
    std::string Text() { return PrintText(Chapter); }
};

TEST_F(PlasticHingeTest, TurkishTextFile) {
    const std::string path = dir.File("hinges_tr.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "capacity", "hinges_tr.PRN");
}

TEST_F(PlasticHingeTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    const std::string path = dir.File("hinges_en.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "capacity", "hinges_en.PRN");
}

// The yield moments go out in the project's force unit.
TEST_F(PlasticHingeTest, KilonewtonTextFile) {
    model::Options.ForceUnitFactor = 10;
    const std::string path = dir.File("hinges_kn.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "capacity", "hinges_kn.PRN");
}

TEST_F(PlasticHingeTest, GraphicPageFile) {
    const std::string path = dir.File("hinges_tr.GPR");
    testing_support::WriteFile(path, PrintGraphic(Chapter));
    ExpectGoldenFile(path, "capacity", "hinges_tr.GPR");
    EXPECT_EQ(ChapterIndexList[capacity::PlasticHingeChapter].StartPage, Engine.PageCounter > 0 ? 1 : 0);
    EXPECT_EQ(ChapterIndexList[capacity::PlasticHingeChapter].Title.rfind("NONLINEER ANAL\xDDZ PLAST\xDDK MAFSAL SONU\xC7LARI", 0), 0u);
}

// Every beam row but the wall panels is listed, and every column; the
// members are ordered by their first hinge with the ones without last.
TEST_F(PlasticHingeTest, ListsEveryBeamButThePanelsAndEveryColumn) {
    const std::vector<std::string> lines = Lines(Text());
    int beams = 0, columns = 0, panels = 0;
    for (int m = 1; m <= model::Model.BeamCount + model::Model.SlabBeamCount; ++m) {
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, m, r);
        if (r.Get(model::BeamRecord::PanelRecord) != 0) ++panels;
        else ++beams;
    }
    ASSERT_GT(panels, 0);
    int beamRows = 0, columnRows = 0;
    bool orderKept = true, blankAfter = false;
    for (const std::string& l : lines) {
        const bool member = l.size() > 4 && std::isdigit(static_cast<unsigned char>(l[4]));
        if (member && l.rfind(" \xA1 K", 0) == 0) {
            ++beamRows;
            const std::vector<std::string> cells = Cells(l);
            ASSERT_GE(cells.size(), 10u) << l;
            const bool blank = cells[6] == std::string(8, ' ') && cells[7] == std::string(8, ' ');
            if (blankAfter && !blank) orderKept = false;
            blankAfter = blankAfter || blank;
        }
        if (member && l.rfind(" \xA1 S", 0) == 0) ++columnRows;
    }
    columns = model::Model.ColumnTotal;
    EXPECT_EQ(beamRows, beams);
    EXPECT_EQ(columnRows, columns);
    EXPECT_TRUE(orderKept);
    // The text file has no picture and no start page in the index.
    EXPECT_EQ(ChapterIndexList[capacity::PlasticHingeChapter].StartPage, 0);
}

// A member number of more than five digits is cut with its letter to six
// characters.
TEST_F(PlasticHingeTest, LongMemberNumbersAreCut) {
    model::Model.BeamTable[5].Number = 1234567;
    const std::string text = Text();
    EXPECT_NE(text.find(" \xA1 K12345 \xA1 "), std::string::npos);
    EXPECT_EQ(text.find("K123456"), std::string::npos);
}

// The box is ticked by default after a nonlinear analysis only.
TEST_F(PlasticHingeTest, BoxIsTickedForANonlinearAnalysisOnly) {
    ASSERT_NE(model::Model.Nonlinear, 0);
    SetDefaultChoices();
    EXPECT_EQ(Choices.Check1[7], 1);
    model::Model.Nonlinear = 0;
    SetDefaultChoices();
    EXPECT_EQ(Choices.Check1[7], 0);
    EXPECT_EQ(Choices.Check1[8], 1);
}

// The general tab's box 7 reaches the chapter, not a stand-in.
TEST_F(PlasticHingeTest, GeneralTabPrintsTheChapter) {
    SetDefaultChoices();
    for (int i = 0; i <= 10; ++i) Choices.Check1[i] = i == 7 ? 1 : 0;
    const std::string text = PrintText([] { PrintGeneralChapters(); });
    EXPECT_NE(text.find("PLAST\xDDK MAFSAL SONU"), std::string::npos);
}

// The printed page (a PDF of the general tab, whose default boxes hold the
// hinge list of a nonlinear run): the chapter's figure below its title and
// the table rules.
TEST_F(PlasticHingeTest, PrintedPageHoldsTheFigureAndTheTable) {
    const std::string pdf = dir.File("general.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 0, message)) << message;
    int page = 0;
    for (int p = 1; p <= 40 && page == 0; ++p)
        if (CommandOutput("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf + "' - 2>/dev/null")
                .find("NONLINEER ANAL") != std::string::npos)
            page = p;
    ASSERT_GT(page, 0);
    const std::string png = dir.File("hinges");
    CommandOutput("pdftoppm -f " + std::to_string(page) + " -l " + std::to_string(page) + " -r 254 -gray -png -singlefile '" + pdf +
                  "' '" + png + "'");
    const QImage image(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(image.isNull());
    if (const char* keep = std::getenv("ZOV_KEEP_PAGE")) image.save(QString::fromUtf8(keep));
    // Ink somewhere in a band of the page (mm), 10 pixels a millimetre.
    const auto ink = [&](double x1, double x2, double y1, double y2) {
        for (int x = static_cast<int>(x1 * 10); x < static_cast<int>(x2 * 10); x += 2)
            for (int y = static_cast<int>(y1 * 10); y < static_cast<int>(y2 * 10); y += 2)
                if (x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 128) return true;
        return false;
    };
    EXPECT_TRUE(ink(35, 95, 20, 45)) << "the figure";
    EXPECT_FALSE(ink(120, 190, 25, 40)) << "beside the figure";
}

// The polygon columns, appended to the column table after the plain ones,
// are listed too: one that hinged first (force parameter 0.90 at its top
// about x) opens the column table.
class PlasticHingePolygonTest : public PlasticHingeTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = PlasticHingeTest::Spec();
        s.polygonColumns = true;
        return s;
    }
};

TEST_F(PlasticHingePolygonTest, PolygonColumnsAreListed) {
    const model::ProjectModel& m = model::Model;
    ASSERT_GT(m.ColumnTotal, m.ColumnCount);
    const std::int32_t polygon = m.ColumnTotal;
    model::VerticalMemberRecord r;
    rt::Get(model::ColumnFileNo, polygon, r);
    r.Set(model::HingeResults::ColumnLoadParameterXTop, std::int16_t{90});
    rt::Put(model::ColumnFileNo, polygon, r);
    const std::string label = (" \xA1 S" + std::to_string(m.ColumnTable[polygon].Number) + "      ").substr(0, 9);
    int columnRows = 0;
    std::string first;
    for (const std::string& l : Lines(Text())) {
        if (l.size() <= 4 || !std::isdigit(static_cast<unsigned char>(l[4])) || l.rfind(" \xA1 S", 0) != 0) continue;
        if (++columnRows == 1) first = l;
    }
    EXPECT_EQ(columnRows, m.ColumnTotal);
    EXPECT_EQ(first.rfind(label, 0), 0u) << first;
    EXPECT_NE(first.find(" \xA1  0.900 \xA1 "), std::string::npos) << first;
}

}  // namespace
}  // namespace dralip::test
