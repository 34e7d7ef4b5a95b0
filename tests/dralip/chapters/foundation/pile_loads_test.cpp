// The piles' part of the foundation loads chapter: the pulling load worked
// out by hand, the check lines, the table on the demo's two piles (one with
// room in every check, one whose long-time load equals its capacity), and
// the golden files of the chapter with its piles.

#include <limits>

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/foundation/foundation_loads.h"
#include "dralip/chapters/foundation/foundation_settings.h"
#include "dralip/chapters/foundation/pile_loads.h"
#include "dralip/chapters/slab_beam/beam_analysis.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/number_fields.h"
#include "engineering/foundation/pile_pulling_load.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

namespace fd = dralip::foundation;
using model::PileRecord;

// N(G+Q) 50 t; seismic and wind axial forces 9..14 up to |-24| t (case 12).
PileRecord Record(float pulling) {
    PileRecord r;
    r.Set(PileRecord::LongTermLoad, 50.0f);
    const float cases[] = {10, -12, 20, -24, 6, 8};
    for (int k = 9; k <= 14; ++k) r.Set(PileRecord::AxialForce(k), cases[k - 9]);
    r.Set(PileRecord::AxialForce(15), -90.0f);  // a thermal case does not count
    r.Set(PileRecord::PullingLoad, pulling);
    return r;
}

TEST(PilePullingLoadTest, StoredOrWorkedOutFromTheSeismicCases) {
    struct Case {
        float stored;
        double overstrength, expected;
    } cases[] = {
        {0, 3, 50 - 24 / 3.0},  // worked out: 42
        {0, 2.5, 50 - 24 / 2.5},
        {-7.5f, 3, -7.5},       // a stored value is kept
        {-7.5f, 0, -7.5},       // also without a factor
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(engineering::PilePullingLoad(Record(c.stored), c.overstrength)) << c.stored;
        EXPECT_NEAR(*engineering::PilePullingLoad(Record(c.stored), c.overstrength), c.expected, 1e-6) << c.stored;
    }
    // Without a factor above 0 there is nothing to divide by.
    EXPECT_FALSE(engineering::PilePullingLoad(Record(0), 0));
    EXPECT_FALSE(engineering::PilePullingLoad(Record(0), -1));
}

TEST(PileCheckTextTest, ComparisonAndMarkFollowTheCheck) {
    const std::string lead = "¡ L =";
    EXPECT_EQ(fd::PileCheckText(lead, 42, true, false, " Nr=", 120), lead + "    42.000 <  Nr=   120.000 ò");
    EXPECT_EQ(fd::PileCheckText(lead, 120, false, false, " Nr=", 120), lead + "   120.000 >  Nr=   120.000 ñ");
    // The pulling check reads the other way round.
    EXPECT_EQ(fd::PileCheckText(lead, -10, true, true, " Nr=", -60), lead + "   -10.000 >  Nr=   -60.000 ò");
    EXPECT_EQ(fd::PileCheckText(lead, -60, false, true, " Nr=", -60), lead + "   -60.000 <  Nr=   -60.000 ñ");
    // A load not known prints "-" without comparison and mark.
    EXPECT_EQ(fd::PileCheckText(lead, std::nullopt, false, true, " Nr=", -60), lead + "         -    Nr=   -60.000");
}

class PileLoadsTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.geotechnical = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        RegisterChapter("PrintFoundationLoads", [](double) { fd::PrintFoundationLoads(); });
        fd::FoundationSettings = fd::FoundationSettingValues{};
        // The demo's seismic code leaves the project without a system
        // overstrength factor; the worked-out pulling load divides by one.
        ASSERT_EQ(model::Model.Setting11_1, 0);
        model::Model.Setting11_1 = 2.5f;
    }
    void TearDown() override {
        common::NumberText.MomentUnitFactor = 1;
        SlabBeamFixture::TearDown();
    }
    // The lines of the pile table: from its title to its totals.
    std::vector<std::string> PileLines(const std::string& text) {
        std::vector<std::string> out;
        bool in = false;
        for (const std::string& l : Lines(text)) {
            if (l.find("KAZIKLARA GELEN") != std::string::npos || l.find("LOADS ON PILES") != std::string::npos) in = true;
            if (in) out.push_back(l);
            if (in && l.find("Nq=") != std::string::npos) break;
        }
        return out;
    }
    static PileRecord Read(int j) {
        PileRecord r;
        rt::Get(model::PileFileNo, j, r);
        return r;
    }
};

TEST_F(PileLoadsTest, TwoPilesWithTheirChecks) {
    ASSERT_EQ(model::ResultFiles.PileRecordCount, 2);
    const std::vector<std::string> lines = PileLines(PrintText([] { fd::PrintFoundationLoads(); }));
    // Title, top rule, 8 lines per pile, one separator, bottom rule, totals.
    ASSERT_EQ(lines.size(), 1u + 1 + 8 * 2 + 1 + 1 + 1);
    const auto at = [&](int pile, int row) { return lines[static_cast<std::size_t>(2 + 9 * (pile - 1) + row - 1)]; };
    EXPECT_EQ(at(1, 1).substr(0, 10), "¡PILE 1   ");
    EXPECT_EQ(at(1, 2).substr(0, 12), "¡d=65 cm   ¡");
    EXPECT_EQ(at(2, 2).substr(0, 12), "¡d=55 cm   ¡");
    EXPECT_EQ(at(1, 3).substr(0, 10), "¡H=12 m   ");
    EXPECT_EQ(at(2, 3).substr(0, 10), "¡H=15.5 m ");
    EXPECT_EQ(at(1, 4).substr(0, 12), "¡E=285000  ¡");
    EXPECT_EQ(at(2, 5).substr(0, 11), "¡Qp/Qu=0.55");
    for (int pile = 1; pile <= 2; ++pile)
        for (int row = 1; row <= 8; ++row) EXPECT_EQ(at(pile, row).size(), 104u) << pile << "," << row;
    // The top rule, the separator and the bottom rule are as wide as the rows.
    EXPECT_EQ(lines[1], "\xDA" + std::string(10, '\xC4') + "\xC2" + std::string(91, '\xC4') + "\xBF");
    EXPECT_EQ(lines[2 + 8], "\xC3" + std::string(10, '\xC4') + "\xC5" + std::string(91, '\xC4') + "\xB4");
    EXPECT_EQ(lines[2 + 17], "\xC0" + std::string(10, '\xC4') + "\xC1" + std::string(91, '\xC4') + "\xD9");
    // Pile 1: the axial force of case 1 in the first field; every check met.
    const PileRecord one = Read(1), two = Read(2);
    EXPECT_EQ(at(1, 2).substr(12, 10), FieldNum(one.Get(PileRecord::AxialForce(1)), 10, 2));
    EXPECT_EQ(at(1, 6).substr(46, 10), FieldNum(one.Get(PileRecord::LongTermLoad), 10, 3));
    EXPECT_EQ(at(1, 6).substr(56, 3), " < ");
    EXPECT_EQ(at(1, 6).substr(80, 2), " ò");
    // Its pulling load is worked out from the seismic cases over the
    // project's system overstrength factor D, not the wall ratio D of the
    // options (4 in the demo).
    ASSERT_NE(model::Model.Setting11_1, model::Options.EffectiveD);
    EXPECT_EQ(at(1, 8).substr(46, 10), FieldNum(engineering::PilePullingLoad(one, model::Model.Setting11_1).value_or(0), 10, 3));
    EXPECT_NE(at(1, 8).substr(46, 10), FieldNum(engineering::PilePullingLoad(one, model::Options.EffectiveD).value_or(0), 10, 3));
    // No overstrength factor: the worked-out pulling load prints "-".
    const float d = model::Model.Setting11_1;
    model::Model.Setting11_1 = 0;
    const std::vector<std::string> undivided = PileLines(PrintText([] { fd::PrintFoundationLoads(); }));
    model::Model.Setting11_1 = d;
    EXPECT_EQ(undivided[2 + 7].substr(46, 13), "         -   ");
    EXPECT_EQ(undivided[2 + 7].size(), 104u);
    EXPECT_EQ(at(1, 8).substr(70, 10), FieldNum(-60, 10, 3));
    // Pile 2: its long-time load equal to its capacity fails; its stored
    // pulling load is printed as stored.
    EXPECT_EQ(at(2, 6).substr(56, 3), " > ");
    EXPECT_EQ(at(2, 6).substr(80, 2), " ñ");
    EXPECT_EQ(at(2, 8).substr(46, 10), FieldNum(two.Get(PileRecord::PullingLoad), 10, 3));
    // The totals: the dead and live loads of both piles.
    const double ng = one.Get(PileRecord::AxialForce(1)) + two.Get(PileRecord::AxialForce(1));
    EXPECT_NE(lines.back().find("äNg=" + FieldNum(ng, 10, 2)), std::string::npos) << lines.back();
}

// The capacities of the table are the piles' sixth and seventh values (Nr
// of G+Q and of G+Q+E, t) and the diameter their first: the demo's first
// pile of 65 cm with 120 and 160 t, its second of 55 cm with 160 t. The
// check lines carry no unit text and print loads and capacities as stored,
// in t and in kN output alike (120.000, 160.000 and -120/2 = -60.000), while
// the load case rows above them take the force factor.
TEST_F(PileLoadsTest, CapacitiesAndDiametersFromTheirOwnValues) {
    for (const float fu : {1.0f, 9.81f}) {
        SCOPED_TRACE(fu);
        model::Options.ForceUnitFactor = fu;
        const std::vector<std::string> lines = PileLines(PrintText([] { fd::PrintFoundationLoads(); }));
        model::Options.ForceUnitFactor = 1;
        ASSERT_GE(lines.size(), 2u + 9 * 2);
        const auto at = [&](int pile, int row) { return lines[static_cast<std::size_t>(2 + 9 * (pile - 1) + row - 1)]; };
        const PileRecord one = Read(1);
        EXPECT_NE(at(1, 2).find("¡d=65 cm"), std::string::npos) << at(1, 2);
        EXPECT_EQ(at(1, 2).substr(12, 10), FieldNum(one.Get(PileRecord::AxialForce(1)) * fu, 10, 2));
        EXPECT_EQ(at(1, 6).substr(46, 10), FieldNum(one.Get(PileRecord::LongTermLoad), 10, 3));
        EXPECT_NE(at(1, 6).find(" Nr (G+Q) =   120.000"), std::string::npos) << at(1, 6);
        EXPECT_NE(at(1, 7).find(" Nr(G+Q+E)=   160.000"), std::string::npos) << at(1, 7);
        EXPECT_NE(at(1, 8).find("-Nr(G+Q)/2=   -60.000"), std::string::npos) << at(1, 8);
        EXPECT_NE(at(2, 7).find(" Nr(G+Q+E)=   160.000"), std::string::npos) << at(2, 7);
    }
}

// A damaged pile record (not-a-number, infinite and huge values) and a pile
// type outside the materials table: every line keeps its width, the type's
// modulus and ratio print "-".
TEST_F(PileLoadsTest, DamagedRecordKeepsTheTableWidths) {
    PileRecord r;
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    for (int k = 1; k <= 22; ++k) r.Set(PileRecord::AxialForce(k), k % 3 == 0 ? nan : k % 3 == 1 ? 3e38f : -inf);
    r.Set(PileRecord::Length, 3e38f);
    r.Set(PileRecord::LongTermLoad, nan);
    r.Set(PileRecord::ShortTermLoad, -3e38f);
    std::string bytes(reinterpret_cast<const char*>(r.data()), PileRecord::Size);
    rt::Close(model::PileFileNo);
    testing_support::WriteFile(base + ".PILE", bytes + "short");
    rt::Open(model::PileFileNo, base + ".PILE", rt::OpenMode::Random, PileRecord::Size);
    model::ResultFiles.PileRecordCount = 1;
    model::Model.PileTable[1].V9 = 7;
    model::Model.PileTable[1].PileValue = 3e38f;
    const std::vector<std::string> lines = PileLines(PrintText([] { fd::PrintFoundationLoads(); }));
    ASSERT_EQ(lines.size(), 1u + 1 + 8 + 1 + 1);
    for (std::size_t k = 2; k < 10; ++k) EXPECT_EQ(lines[k].size(), 104u) << lines[k];
    EXPECT_EQ(lines[5].substr(0, 12), "¡E=-       ¡");
    EXPECT_EQ(lines[6].substr(0, 11), "¡Qp/Qu=-   ");
}

// Pages of 110 mm: the first pile ends at 87 mm, past the room for a
// separator (110 - 27) and for the next pile (110 - 25); the second pile
// goes to a new page under the heading again. The text file never breaks.
TEST_F(PileLoadsTest, PageBreakBetweenPiles) {
    const fd::FoundationCaseLayout layout = fd::BuildFoundationCaseColumns(slab_beam::ProjectLoadCaseFlags());
    Engine.UsablePageHeight = 110;
    const std::string graphic = PrintGraphic([&] { fd::PrintPileLoads(layout); });
    EXPECT_EQ(Count(graphic, "KAZIKLARA GELEN"), 2);
    EXPECT_EQ(Count(graphic, "\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC5"), 0);  // no separator
    const std::string text = PrintText([&] { fd::PrintPileLoads(layout); });
    EXPECT_EQ(Count(text, "KAZIKLARA GELEN"), 1);
    EXPECT_EQ(Count(text, "\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC5"), 1);
}

// The soil pressure check still follows the pile table.
TEST_F(PileLoadsTest, SoilPressureCheckAfterThePiles) {
    const std::string text = PrintText([] { fd::PrintFoundationLoads(); });
    const std::size_t piles = text.find("KAZIKLARA GELEN"), soil = text.find("ZEMİN GERİLMESİ");
    ASSERT_NE(piles, std::string::npos);
    ASSERT_NE(soil, std::string::npos);
    EXPECT_LT(piles, soil);
}

// The graphic page holds the pile figure's picture record; the text file none.
TEST_F(PileLoadsTest, PileFigureOnlyInTheGraphicPages) {
    const std::string graphic = PrintGraphic([] { fd::PrintFoundationLoads(); });
    EXPECT_NE(graphic.find(",0,0,0,-3,0,4,34\r\n"), std::string::npos);
    const QImage figure = fd::MakePileFigure();
    EXPECT_EQ(figure.width(), 140);
    EXPECT_EQ(figure.height(), 181);
    EXPECT_NE(figure.pixel(70, 100), figure.pixel(5, 100));  // the shaft is drawn
}

// The pile figure in the printed PDF: drawn at (80, 15) mm of the page
// (5 mm margin), 37 x 48 mm; the footing's top edge at 3.7 mm, the grey
// shaft about 98.5 mm across, white paper left of the figure.
TEST_F(PileLoadsTest, PileFigureInThePdf) {
    const std::string pdf = dir.File("piles.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 1, message)) << message;
    int page = 0;
    for (int p = 1; p <= 40 && page == 0; ++p)
        if (CommandOutput("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf + "' - 2>/dev/null")
                .find("KAZIKLARA GELEN") != std::string::npos)
            page = p;
    ASSERT_GT(page, 0);
    const std::string png = dir.File("piles");
    CommandOutput("pdftoppm -f " + std::to_string(page) + " -l " + std::to_string(page) + " -r 254 -gray -png -singlefile '" + pdf + "' '" +
                  png + "'");
    const QImage image(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(image.isNull());
    const auto darkest = [&](double x, double y) {
        int best = 255;
        const int cx = static_cast<int>((5 + x) * 10), cy = static_cast<int>((5 + y) * 10);
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy) best = std::min(best, qGray(image.pixel(cx + dx, cy + dy)));
        return best;
    };
    const double mm = 2100.0 / 1440 * 25.4 / 140;  // one figure pixel
    EXPECT_LT(darkest(80 + 40 * mm, 15 + 14 * mm), 160) << "the footing's top edge";
    const int shaft = darkest(80 + 70 * mm, 15 + 100 * mm);
    EXPECT_GT(shaft, 160) << "the shaft is grey";
    EXPECT_LT(shaft, 240) << "the shaft is grey";
    EXPECT_GT(darkest(75, 15 + 100 * mm), 240) << "left of the figure";
}

TEST_F(PileLoadsTest, TurkishTextFile) { ExpectGoldenFile(PrintMemberTab(dir, "PILES.PRN"), "foundation", "piles_tr.PRN"); }

TEST_F(PileLoadsTest, EnglishTextFileInKilonewtons) {
    common::Language.EnglishFlag = 1;
    model::Options.ForceUnitFactor = model::Options.LineLoadUnitFactor = model::Options.PressureUnitFactor = 10;
    model::Options.PressureUnitText = "(kN/m²)";
    common::NumberText.MomentUnitFactor = 10;
    model::Options.MomentUnitText = "(kNm)";
    ExpectGoldenFile(PrintMemberTab(dir, "PILES.PRN"), "foundation", "piles_kn_en.PRN");
}

TEST_F(PileLoadsTest, EnglishGraphicPageFile) {
    common::Language.EnglishFlag = 1;
    ExpectGoldenFile(PrintMemberTab(dir, "PILES.GPR"), "foundation", "piles_en.GPR");
}

}  // namespace
}  // namespace dralip::test
