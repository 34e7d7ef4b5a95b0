// The column punching chapter on the demo project's flat-slab storey
// (interior, edge and corner columns, a column head, a long column whose
// sides are cut, columns turned away by a stirruped beam and by wall
// joins; passing, failing, reinforced and too thin), to the text file and
// the graphic page file in both languages against golden files reviewed by
// hand; hand-worked critical sections; the slab look-up of the storey; the
// combined tab's box and the printed page.

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "beam_shear_fixture.h"
#include "named_setting_store.h"
#include "common/helpers/number_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "model/settings/options_file.h"
#include "dralip/chapters/shear_punching/column_punching_chapter.h"
#include "dralip/chapters/shear_punching/punching_slab_lookup.h"
#include "common/helpers/axis_geometry.h"
#include "model/geometry/model_fields.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/page_file_texts.h"

namespace dralip::test {
namespace {

using namespace shear_punching;

class GoldenColumnPunchingTest : public BeamShearFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.flatSlabPunching = true;
        s.columnPunchingBlocks = true;
        s.shearWalls = false;
        return s;
    }
    void SetUp() override {
        BeamShearFixture::SetUp();
        if (HasFatalFailure()) return;
        // Wall joins at the middle line's right column: three wall-panel
        // ends, the count the start-up keeps for the checks (the flat-slab
        // storey of the demo has no wall panels of its own).
        ASSERT_EQ(model::PanelEndCountOf(TopColumn(3, 1)), 0);
        model::PreparedMembers.Columns[TopColumn(3, 1)].PanelBeamCount = 3;
    }
    std::string Text() { return PrintText([] { PrintColumnPunchingCheck(); }); }
    std::string Graphic() { return PrintGraphic([] { PrintColumnPunchingCheck(); }); }
    void ExpectGoldenText(const std::string& text, const std::string& name) {
        const std::string path = dir.File(name);
        testing_support::WriteFile(path, text);
        ExpectGolden(path, name);
    }
    // The column-table index of the top storey's column on plan node (i, j).
    static std::int32_t TopColumn(int i, int j) {
        const model::ProjectModel& m = model::Model;
        const std::int32_t node = j * 4 + i + 1;
        for (std::int32_t c = 1; c <= m.ColumnCount; ++c)
            if (m.ColumnTable[c].Number == 3 * m.ColumnDivisor + node) return c;
        return 0;
    }
};

TEST_F(GoldenColumnPunchingTest, TurkishTextFile) { ExpectGoldenText(Text(), "column_punching_tr.PRN"); }

TEST_F(GoldenColumnPunchingTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGoldenText(Text(), "column_punching_en.PRN");
}

TEST_F(GoldenColumnPunchingTest, TurkishGraphicPageFile) { ExpectGoldenText(Graphic(), "column_punching_tr.GPR"); }

TEST_F(GoldenColumnPunchingTest, EnglishGraphicPageFile) {
    common::Language.EnglishFlag = 1;
    ExpectGoldenText(Graphic(), "column_punching_en.GPR");
}

// ACI 318 in English: the eccentric stress forces, the strength reduction
// factors and the code's formula line.
TEST_F(GoldenColumnPunchingTest, AciEnglishTextFile) {
    common::Language.EnglishFlag = 1;
    common::Materials.DesignCodeIndex = 3;
    ExpectGoldenText(Text(), "column_punching_aci_en.PRN");
}

// A kN project: the forces and moments 10 × their values in t with the kN
// texts, the verdicts those of the project in t.
TEST_F(GoldenColumnPunchingTest, KilonewtonEnglishTextFile) {
    common::Language.EnglishFlag = 1;
    model::Options.ForceUnitFactor = 10;
    model::Options.ForceUnitText = " (kN)";
    ExpectGoldenText(Text(), "column_punching_kn_en.PRN");
}

// A strength-based seismic code with D = 2.5: the earthquake cases are
// multiplied by D and every block says so on the line after its last one.
TEST_F(GoldenColumnPunchingTest, SeismicMultiplierTextFile) {
    common::Materials.SeismicCodeIndex = 6;
    ShearPunchingSettings.OverstrengthD = 2.5;
    const std::string t = Text();
    EXPECT_NE(t.find("Deprem tesirleri, D=2.5 ile \xE7" "arp\xFDlmaktad\xFDr."), std::string::npos);
    ExpectGoldenText(t, "column_punching_tbdy_tr.PRN");
}

// The columns of a storey left out of the print are passed over silently:
// the chapter keeps its title alone.
TEST_F(GoldenColumnPunchingTest, AnUnprintedStoreyIsPassedOver) {
    Engine.StoreyPrintFlags[3] = 0;
    const std::string t = Text();
    EXPECT_NE(t.find("KOLON ZIMBALAMA KONTROLU"), std::string::npos);
    EXPECT_EQ(t.find("KOLONU ZIMBALAMA KONTROLU"), std::string::npos);
}

// Every branch of the verdict, and the columns passed over.
TEST_F(GoldenColumnPunchingTest, TheBlocksTakeEveryBranch) {
    const std::string t = Text();
    for (const char* want : {" ZIM. YETERLI.", " ZIM. YETERSIZ !!", " ZIM. Don. Gerekli",
                             "ZIMBALAMA DAYANIMI, ZIMBALAMA DONATISI ILE SAGLANMISTIR.", "PLAK YUKSEKLIGINI ARTIRIN. Vd > 1.5 * Vp",
                             "PLAK YUKSEKLIGINI ARTIRIN.  H>=", "Zimbalama donatisi:18\xF8" "10/10=28.3> Asb=  1.22 cm", "Zimbalama cevresi: Up=566.7> 236.7 cm"})
        EXPECT_NE(t.find(want), std::string::npos) << want;
    // A stirruped beam at the corner and the next column, wall joins at the
    // middle line's right column, and the storeys with beams: not checked.
    for (const char* gone : {"S301 ", "S302 ", "S308 ", "S201 ", "S101 "}) EXPECT_EQ(t.find(gone), std::string::npos) << gone;
}

// The column table's value 16 is the column's lap option byte: it has no
// part in the punching forces. A wall-panel piece among the framing members
// is left out only at a column where wall panels end (the start-up's count),
// so the inner column S303 with its framing strips made panel pieces prints
// the same block whatever its lap options.
TEST_F(GoldenColumnPunchingTest, TheLapOptionsTakeNoPartInThePunchingForces) {
    model::ProjectModel& m = model::Model;
    const std::int32_t c = TopColumn(2, 0);
    ASSERT_GT(c, 0);
    ASSERT_EQ(m.ColumnTable[c].Number % m.ColumnDivisor, 3);
    ASSERT_EQ(model::PanelEndCountOf(c), 0);
    model::VerticalMemberRecord col;
    rt::Get(model::ColumnFileNo, c, col);
    const std::int32_t joint = col.Get(model::VerticalMemberRecord::TopJoint);
    int marked = 0;
    for (std::int32_t b = 1; b <= m.BeamTotal; ++b) {
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, b, r);
        if (r.Get(model::BeamRecord::StartNode) != joint && r.Get(model::BeamRecord::EndNode) != joint) continue;
        r.Set(model::BeamRecord::PanelRecord, std::int16_t{1});
        rt::Put(model::BeamFileNo, b, r);
        ++marked;
    }
    ASSERT_GT(marked, 0);
    const std::string plain = Text();
    const std::string label = "S303     KOLONU";
    ASSERT_NE(plain.find(label), std::string::npos);
    m.ColumnTable[c].LapOptions = 2;
    EXPECT_EQ(Text(), plain);
}

// Kinds 0 and 1 are both rectangular sections: the chapter of the storey's
// rectangular columns reads the same with their nodes of kind 0.
TEST_F(GoldenColumnPunchingTest, ANodeOfKindZeroIsPrintedAsARectangle) {
    model::ProjectModel& m = model::Model;
    const std::string plain = Text();
    int turned = 0;
    for (std::int32_t k = 1; k <= m.NodeCount; ++k)
        if (model::sheetfields::NodeKind(k) == 1) model::sheetfields::NodeKind(k) = 0, ++turned;
    ASSERT_GT(turned, 0);
    EXPECT_EQ(Text(), plain);
}

// Hand-worked sections: an inner 30 x 30 column widened by 1 cm on each
// face (32 x 32) with d = 23 gives four sides of 32 + 23 = 55 cm: Up = 220,
// Ac = 220 x 23 = 5060 cm²; the corner column in its 18 cm strips (d = 16)
// four sides of 32 + 16 = 48: Up = 192, Ac = 3072 cm². The reinforced inner
// column: 18 bars of 10 mm, 2 x 18 x 100 / 127.3 = 28.3 cm²; its zone of 80
// cm on four open sides: xo = yo = 15 + 80 - 12.5 = 82.5, Ub = 4 x 116.67 +
// 100 = 566.7 (in TheBlocksTakeEveryBranch).
TEST_F(GoldenColumnPunchingTest, HandWorkedSections) {
    const std::string t = Text();
    const std::size_t s303 = t.find("S303     KOLONU"), s312 = t.find("S312     KOLONU");
    ASSERT_NE(s303, std::string::npos);
    ASSERT_NE(s312, std::string::npos);
    EXPECT_EQ(t.find("D= 25 cm  d= 23 cm  Up=220.0 cm", s303), t.find("D=", s303));
    EXPECT_EQ(t.find("Ac =0.506m", s303), t.find("Ac =", s303));
    EXPECT_EQ(t.find("D= 18 cm  d= 16 cm  Up=192.0 cm", s312), t.find("D=", s312));
    EXPECT_EQ(t.find("Ac =0.3072m", s312), t.find("Ac =", s312));
}

// The sketch of the inner column S303 labels its four 55 cm sides (32 + 23)
// cut to whole cm, and its four 32 cm outline edges rounded: the outline's
// single-precision points leave a side a few millionths short of 55 cm,
// which prints 55, not 54. Its small texts come before the block's title.
TEST_F(GoldenColumnPunchingTest, TheSketchLabelsItsSidesInWholeCentimetres) {
    const std::vector<testing_support::PageFileText> texts = testing_support::PageFileTexts(Graphic());
    std::size_t title = 0;
    while (title < texts.size() && texts[title].Text.rfind("S303     KOLONU", 0) != 0) ++title;
    ASSERT_LT(title, texts.size());
    std::vector<std::string> labels;
    for (std::size_t i = title; i-- > 0 && texts[i].Font == 0;) labels.insert(labels.begin(), texts[i].Text);
    const std::vector<std::string> expected = {"55", "55", "55", "55", "32", "32", "32", "32"};
    EXPECT_EQ(labels, expected);
}

// A turned column is looked at where it stands: the left edge column S305
// made 30 x 60 and turned by 90 degrees has the plan outline of a 60 x 30
// column standing upright, so its critical section is that column's: 62 x 32
// with the widening, the inner side 32 + 23 = 55 and the two sides from the
// free edge 62 + 11.5 = 73.5, Up = 55 + 2 x 73.5 = 202. Only the moments,
// taken in the column's own axes, change places.
TEST_F(GoldenColumnPunchingTest, ATurnedColumnIsCheckedWhereItStands) {
    model::ProjectModel& m = model::Model;
    const std::int32_t c = TopColumn(0, 1);
    ASSERT_GT(c, 0);
    const std::int32_t node = m.ColumnTable[c].Number - 3 * m.ColumnDivisor;
    const auto block = [](const std::string& t) {
        const std::size_t from = t.find("S305     KOLONU"), to = t.find("S306     KOLONU");
        std::string b = from == std::string::npos ? "" : t.substr(from, to - from);
        const std::size_t mx = b.find("Mx ="), eol = b.find('\n', mx);
        if (mx != std::string::npos) b.erase(mx, eol - mx);
        return b;
    };
    m.ColumnTable[c].SizeX = 60;
    m.ColumnTable[c].SizeY = 30;
    ForgetPunchingMembers();
    const std::string upright = block(Text());
    ASSERT_NE(upright.find("D= 25 cm  d= 23 cm  Up=202.0 cm"), std::string::npos) << upright;
    m.ColumnTable[c].SizeX = 30;
    m.ColumnTable[c].SizeY = 60;
    model::sheetfields::NodeAngle(node) = 90;
    ForgetPunchingMembers();
    EXPECT_EQ(block(Text()), upright);
    ForgetPunchingMembers();
}

// The TS500 edition of the options file (option 20.2) sets the factor on
// the outline edges in the length limit of a side: the inner column S306
// made 25 x 150 (27 x 152 with the widening, d = 23). Its long sides, 152 +
// 23 = 175 cm, exceed 2 x 27 + 2 x 27 + 23 = 131 under the 1984 edition and
// keep two pieces of 2 x 27 + 11.5, 131 cm: Up = 2 x 50 + 2 x 131 = 362;
// under the 2000 edition the limit is 3 x 27 + 3 x 27 + 23 = 185 and they
// stay whole: Up = 2 x 50 + 2 x 175 = 450.
class ColumnPunchingTs500Edition2000Test : public GoldenColumnPunchingTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = GoldenColumnPunchingTest::Spec();
        s.optionValues = "20.2=1";
        return s;
    }
};

std::string UpLineOf(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return "";
    const std::size_t from = text.find("D=", at);
    return from == std::string::npos ? "" : text.substr(from, text.find_first_of("\r\n", from) - from);
}

void MakeLong(std::int32_t c) {
    model::Model.ColumnTable[c].SizeX = 25;
    model::Model.ColumnTable[c].SizeY = 150;
    ForgetPunchingMembers();
}

TEST_F(GoldenColumnPunchingTest, UnderTheTs500Of1984ALongSideKeepsTwoPieces) {
    EXPECT_EQ(ShearPunchingSettings.Ts500Edition, 0);
    MakeLong(TopColumn(1, 1));
    EXPECT_EQ(UpLineOf(Text(), "S306     KOLONU"), "D= 25 cm  d= 23 cm  Up=362.0 cm");
    ForgetPunchingMembers();
}

TEST_F(ColumnPunchingTs500Edition2000Test, UnderTheTs500Of2000ALongSideStaysWhole) {
    EXPECT_EQ(ShearPunchingSettings.Ts500Edition, 1);
    MakeLong(TopColumn(1, 1));
    EXPECT_EQ(UpLineOf(Text(), "S306     KOLONU"), "D= 25 cm  d= 23 cm  Up=450.0 cm");
    ForgetPunchingMembers();
}

// The slab look-up: a slab under an inner column, the opening slab (kind 4)
// found by the look-up, nothing beyond the building; the strips' depth
// stands for a strip's thickness.
TEST_F(GoldenColumnPunchingTest, SlabAtPointOfTheStorey) {
    using namespace model::sheetfields;
    const model::ProjectModel& m = model::Model;
    ForgetPunchingMembers();
    const std::int32_t c = TopColumn(1, 1);
    ASSERT_GT(c, 0);
    const std::int32_t node = m.ColumnTable[c].Number - 3 * m.ColumnDivisor;
    const double x = common::AxisCrossX(NodeAxis1(node), NodeAxis2(node)), y = common::AxisCrossY(NodeAxis1(node), NodeAxis2(node));
    const std::int32_t inSlab = SlabAtPoint(3, x + 1.0, y + 1.0);
    ASSERT_GT(inSlab, 0);
    EXPECT_LE(inSlab, m.FloorCount);
    EXPECT_EQ(m.FloorTable[inSlab].Number / m.SlabDivisor, 3);
    const std::int32_t opening = SlabAtPoint(3, x - 1.0, y + 1.0);
    ASSERT_GT(opening, 0);
    EXPECT_EQ(SlabKind(opening), 4);
    EXPECT_EQ(SlabAtPoint(3, x - 100, y - 100), 0);
    // On the strip between two slabs: the first slab holds the point; a
    // strip alone stands for its own depth, never for a slab's thickness.
    std::vector<PerimeterMember> strips;
    for (const PerimeterMember& p : PunchingMembersOf(3).Lookup)
        if (p.Strip) strips.push_back(p);
    const PointMember strip = MemberAtPoint(strips, x + 1.0, y);
    ASSERT_GT(strip.Index, m.BeamCount);
    EXPECT_TRUE(strip.Strip);
    EXPECT_EQ(PointMemberThickness(strip), m.BeamTable[strip.Index].Depth);
    // A slab whose edge axes do not cross is left out, not placed at (0, 0).
    ForgetPunchingMembers();
    model::Model.FloorTable[inSlab].V11 = model::Model.FloorTable[inSlab].V9;
    EXPECT_NE(SlabAtPoint(3, x + 1.0, y + 1.0), inSlab);
    for (const PerimeterMember& p : PunchingMembersOf(3).Marks) EXPECT_NE(p.Index, inSlab);
    ForgetPunchingMembers();
}

// The beam-supported punching option is the engineer's named setting
// "PunchingFlatSlabFlag" in the settings store. The front line's first two
// columns (S301, S302) have the deep first front beam, a stirruped beam,
// framing into them: at the store's 0 the connection rule turns them away;
// at 1 they are checked, on the slab beams' depth h = 25 cm (the thickness
// of the strips framing in) with d = 25 - the slab cover (h not above 40).
TEST_F(GoldenColumnPunchingTest, TheBeamSupportedOptionComesFromTheSettingsStore) {
    NamedSettingStore store;
    const double cover = ShearPunchingSettings.SlabCover;
    ASSERT_GT(cover, 0);
    const std::string dLine = "D= 25 cm  d= " + common::StrDot(25 - cover) + " cm";
    for (const int option : {0, 1}) {
        store.Set("PunchingFlatSlabFlag", std::to_string(option));
        ASSERT_EQ(ShearPunchingSettings.BeamSupportedPunching, option);
        const std::string text = Text();
        for (const char* column : {"S301 ", "S302 "}) {
            const std::size_t at = text.find(std::string(column) + "    KOLONU ZIMBALAMA KONTROLU");
            if (option == 0) {
                EXPECT_EQ(at, std::string::npos) << column;
                continue;
            }
            ASSERT_NE(at, std::string::npos) << column;
            EXPECT_EQ(text.find(dLine, at), text.find('\n', at) + 1) << column << "\n" << text.substr(at, 200);
        }
    }
}

// On the demo building without slab beams every column is framed by real
// beams only, so no strip gives a thickness (h = 0 after step 5) and at the
// store's 0 no column is checked. At 1 each column takes the thickness of
// the slab beside its beams, the demo's 15 cm slabs: D = 15, d = 15 - the
// slab cover (h not above 40).
class BeamSupportedPunchingTest : public BeamShearFixture {};

TEST_F(BeamSupportedPunchingTest, TheSlabBesideTheBeamsGivesTheThickness) {
    const model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.BeamTotal, m.BeamCount);
    for (std::int32_t s = 1; s <= m.FloorCount; ++s) ASSERT_EQ(m.FloorTable[s].V2, 15) << s;
    NamedSettingStore store;
    store.Set("PunchingFlatSlabFlag", "0");
    EXPECT_EQ(PrintText([] { PrintColumnPunchingCheck(); }).find("KOLONU ZIMBALAMA KONTROLU"), std::string::npos);
    store.Set("PunchingFlatSlabFlag", "1");
    const std::string text = PrintText([] { PrintColumnPunchingCheck(); });
    const std::string dLine = "D= 15 cm  d= " + common::StrDot(15 - ShearPunchingSettings.SlabCover) + " cm";
    int blocks = 0;
    for (std::size_t at = text.find("KOLONU ZIMBALAMA KONTROLU"); at != std::string::npos;
         at = text.find("KOLONU ZIMBALAMA KONTROLU", at + 1)) {
        ++blocks;
        EXPECT_EQ(text.find(dLine, at), text.find('\n', at) + 1) << text.substr(at, 120);
    }
    EXPECT_GT(blocks, 0);
}

// A column the slab search finds on a slab without a thickness: on the
// beam building the top storey's front left slab is 0 cm thick and S305
// (30 x 30 at x = 0, y = 4 m) searches the slabs around it. Its outline,
// widened by 5 cm, has the points (-20, -20) and (-20, 20) beyond the
// building, (20, 20) on the 15 cm slab of the next bay (h = 15) and last
// (20, -20) on the 0 cm slab (15 > 0: h = 0). A point was found, so the
// connection rule (50 cm beams on 15 cm slabs, option 0) does not turn it
// away; the slab beside its last beam (the left line's upper beam, the
// 15 cm slab) gives hBeamSlab = 15, and its deepest member, 50 cm, is not
// below 3 x 15 = 45, so h = 45 and d = 45 - the beam cover (h above 40).
// No other column searches, so S305 is the only block.
class ZeroSlabPunchingTest : public BeamShearFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = BeamShearFixture::Spec();
        s.punchingZeroSlab = true;
        return s;
    }
};

TEST_F(ZeroSlabPunchingTest, TheBeamsGiveTheThicknessOfAColumnFoundOnAThinSlab) {
    const model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.BeamTotal, m.BeamCount);
    const std::int32_t front = 2 * (m.FloorCount / 3) + 1;  // the top storey's first slab
    ASSERT_EQ(m.FloorTable[front].V2, 0);
    ASSERT_EQ(m.FloorTable[front + 3].V2, 15);
    NamedSettingStore store;
    store.Set("PunchingFlatSlabFlag", "0");
    const std::string text = PrintText([] { PrintColumnPunchingCheck(); });
    const std::size_t at = text.find("S305     KOLONU ZIMBALAMA KONTROLU");
    ASSERT_NE(at, std::string::npos) << text;
    const std::string dLine = "D= 45 cm  d= " + common::StrDot(45 - ShearPunchingSettings.BeamCover) + " cm";
    EXPECT_EQ(text.find(dLine, at), text.find('\n', at) + 1) << text.substr(at, 200);
    const std::string title = "KOLONU ZIMBALAMA KONTROLU";
    EXPECT_EQ(text.find(title), text.rfind(title));
}

// The combined tab's box prints the chapter (no stand-in is reached), and
// its page shows the blocks with their sketches.
TEST_F(GoldenColumnPunchingTest, TheCombinedTabPrintsTheChapter) {
    shear_punching::RegisterShearPunchingChapters();
    const std::string pdf = dir.File("combined.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 2, message)) << message;
    const std::string text = CommandOutput("pdftotext '" + pdf + "' - 2>/dev/null");
    const std::size_t at = text.find("KOLON ZIMBALAMA KONTROLU");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(text.find("S306", at), std::string::npos);
    const int pages = std::atoi(CommandOutput("pdfinfo '" + pdf + "' | awk '/^Pages/{print $2}'").c_str());
    ASSERT_GT(pages, 0);
    const std::string png = dir.File("last");
    CommandOutput("pdftoppm -f " + std::to_string(pages) + " -l " + std::to_string(pages) + " -r 254 -gray -png -singlefile '" +
                  pdf + "' '" + png + "'");
    const QImage image(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(image.isNull());
    if (const char* keep = std::getenv("ZOV_KEEP_PAGE")) image.save(QString::fromUtf8(keep));
    bool ink = false;
    for (int x = 1300; x < 1900 && x < image.width() && !ink; x += 2)
        for (int y = 300; y < 1200 && y < image.height() && !ink; y += 2) ink = qGray(image.pixel(x, y)) < 128;
    EXPECT_TRUE(ink) << "a sketch at the right of the first block";
}

}  // namespace
}  // namespace dralip::test

