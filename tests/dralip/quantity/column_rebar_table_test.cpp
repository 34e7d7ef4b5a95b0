// The column and shear-wall rebar table of the printed quantity take-off:
// the bar rules worked by hand, and the table of the quantity demo read back
// through the project and result readers.

#include <string>
#include <vector>

#include "../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/print_state.h"
#include "dralip/quantity/column_rebar_bars.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/quantity_takeoff.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"

namespace dralip::test {
namespace {

using quantity::ColumnBarGroup;
using quantity::ColumnBarRow;
using quantity::ColumnMemberBars;

// The groups with bars (those the table prints).
std::vector<ColumnBarGroup> Printed(const std::vector<ColumnBarGroup>& all) {
    std::vector<ColumnBarGroup> out;
    for (const ColumnBarGroup& g : all)
        if (g.Count > 0 && g.Diameter >= 4 && g.Length > 0) out.push_back(g);
    return out;
}

// A 30 × 30 column 3.00 m high under a 50 cm beam, 3 + 3 ø14, stirrups ø8
// at 10 (ends) and 20 cm, cover 3 cm, hook 8 cm, outside the code flag.
ColumnMemberBars Column() {
    ColumnMemberBars m;
    m.b = m.h = 30;
    m.H = 3.0;
    m.hb = 0.5;
    m.L0 = 3.0;
    m.Cover = 3;
    m.Hook = 8;
    m.Anchorage = 0.0378;
    m.TopLap = 79;
    m.StirrupDiameter = 8;
    m.SpacingMiddle = 20;
    m.SpacingConfined = 10;
    m.MainCount = 3;
    m.MainDiameter = 14;
    return m;
}

struct Expect {
    ColumnBarRow Row;
    double Count, Diameter, Length;
};

void ExpectGroups(const std::vector<ColumnBarGroup>& groups, const std::vector<Expect>& want, const char* name) {
    const auto got = Printed(groups);
    ASSERT_EQ(got.size(), want.size()) << name;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].Row, want[i].Row) << name << " " << i;
        EXPECT_DOUBLE_EQ(got[i].Count, want[i].Count) << name << " " << i;
        EXPECT_DOUBLE_EQ(got[i].Diameter, want[i].Diameter) << name << " " << i;
        EXPECT_NEAR(got[i].Length, want[i].Length, 1e-9) << name << " " << i;
    }
}

// Lc = max(30, 50, 250 / 6) = 50; nc = 100/10 + 50/10 + 1 = 16, nm =
// Int((300 − 160) / 20) = 7: 23 stirrups of 2 × 60 − 8 × 1.5 + 16 = 124 cm.
// Bars: e = the larger of 14 × 0.0378 and 40 / 1000 × 14 = 0.56 m.
TEST(ColumnRebarBars, ColumnStirrupsAndBarsByHand) {
    ExpectGroups(quantity::ColumnMemberGroups(Column()),
                 {{ColumnBarRow::Web, 6, 14, 3.56}, {ColumnBarRow::Stirrup, 23, 8, 1.24}}, "column");
    ColumnMemberBars equal = Column();
    equal.SpacingMiddle = equal.SpacingConfined = 10;  // Int(250 / 10) + Int(50 / 10)
    ExpectGroups(quantity::ColumnMemberGroups(equal),
                 {{ColumnBarRow::Web, 6, 14, 3.56}, {ColumnBarRow::Stirrup, 30, 8, 1.24}}, "equal spacings");
    // Seismic code 1: f = 1.5 gives 14 × 0.0378 × 1.5 = 0.7938 m.
    ColumnMemberBars seismic = Column();
    seismic.SeismicCode = 1;
    EXPECT_NEAR(Printed(quantity::ColumnMemberGroups(seismic))[0].Length, 3.7938, 1e-9);
    // Top of a stack: R(79 − 3) / 100 − 0.5 = 0.26 m against R(16.8 − 3) / 100 = 0.14 m.
    ColumnMemberBars top = Column();
    top.TopOfStack = true;
    EXPECT_NEAR(Printed(quantity::ColumnMemberGroups(top))[0].Length, 3.26, 1e-9);
    top.hb = 0.7;  // 0.76 − 0.7 = 0.06 is shorter than the hook 0.14
    EXPECT_NEAR(Printed(quantity::ColumnMemberGroups(top))[0].Length, 3.14, 1e-9);
    // Round column D 30: SL = Int(94.2), 94 + 16 = 110 cm; bars not doubled.
    ColumnMemberBars round = Column();
    round.SectionType = 2;
    ExpectGroups(quantity::ColumnMemberGroups(round),
                 {{ColumnBarRow::Web, 3, 14, 3.56}, {ColumnBarRow::Stirrup, 23, 8, 1.10}}, "round");
}

TEST(ColumnRebarBars, ConfinedLength) {
    struct Case {
        int type, code;
        double b, h, H, hb, Lc;
    };
    const Case cases[] = {
        {1, 0, 25, 25, 3.0, 0.5, 50},   // the minimum beats 25 and 250 / 6
        {1, 6, 40, 60, 3.0, 0.5, 90},   // 1.5 × 60 under TBDY2018
        {3, 0, 80, 90, 3.0, 0.5, 60},   // a polygon larger than 60
        {3, 6, 80, 90, 3.0, 0.5, 90},
        {1, 0, 30, 30, 6.0, 0.5, 550.0 / 6},  // (600 − 50) / 6
    };
    for (const Case& c : cases) {
        ColumnMemberBars m = Column();
        m.SectionType = c.type;
        m.SeismicCode = c.code;
        m.b = c.b;
        m.h = c.h;
        m.H = c.H;
        m.hb = c.hb;
        EXPECT_DOUBLE_EQ(quantity::ConfinedLength(m), c.Lc) << c.b << "x" << c.h;
    }
}

// The lap zone: with the option, Lz = the lap length; when less than 20 cm
// would stay between the confined zones the whole rest is the lap zone; a
// zone below 50 cm counts nothing. q = min(15, Int(30 / 3)) = 10.
TEST(ColumnRebarBars, LapZoneStirrups) {
    ColumnMemberBars m = Column();
    m.LapZone = true;
    m.ZoneLap = 80;  // 250 − 100 − 80 = 70: Lz 80, 8 more stirrups
    EXPECT_DOUBLE_EQ(Printed(quantity::ColumnMemberGroups(m))[1].Count, 31);
    m.ZoneLap = 140;  // 250 − 100 − 140 = 10 < 20: Lz = 150, 15 more
    EXPECT_DOUBLE_EQ(Printed(quantity::ColumnMemberGroups(m))[1].Count, 38);
    m.ZoneLap = 40;  // below 50: none
    EXPECT_DOUBLE_EQ(Printed(quantity::ColumnMemberGroups(m))[1].Count, 23);
    // Ties per set: j = Int(50 / 10) − 2 = 3, (23 − 3) × 2 ties of
    // 30 − 4 + 16 + 8 = 50 cm across b, × 1 across h.
    ColumnMemberBars t = Column();
    t.TiesB = 2;
    t.TiesH = 1;
    ExpectGroups(quantity::ColumnMemberGroups(t),
                 {{ColumnBarRow::Web, 6, 14, 3.56},
                  {ColumnBarRow::Stirrup, 23, 8, 1.24},
                  {ColumnBarRow::Tie, 40, 8, 0.50},
                  {ColumnBarRow::Tie, 20, 8, 0.50}},
                 "ties");
}

// The extension below the storey (the tie-beam setting raising the column's
// bottom to storey 0's level): ne = Int(100 × 0.55 / 10) = 5 stirrups more
// at the confined spacing; 0.09 m adds none.
TEST(ColumnRebarBars, ExtensionStirrupsBelowTheStorey) {
    ColumnMemberBars m = Column();
    EXPECT_DOUBLE_EQ(Printed(quantity::ColumnMemberGroups(m))[1].Count, 23);
    m.E = 0.55;
    EXPECT_DOUBLE_EQ(Printed(quantity::ColumnMemberGroups(m))[1].Count, 28);
    m.E = 0.09;
    EXPECT_DOUBLE_EQ(Printed(quantity::ColumnMemberGroups(m))[1].Count, 23);
}

// A column 1.00 m high under its 50 cm beam: Lc = max(30, 50, 50 / 6) = 50,
// no lap zone (50 − 100 < 20 leaves Lz = −50, below 50: 0), nc = Int(100 /
// 10) + Int(50 / 10) + 1 = 16; the middle Int((100 − 160) / 20) = −3 adds
// no stirrups and takes none away: 16, not 13.
TEST(ColumnRebarBars, AShortColumnKeepsItsConfinedStirrups) {
    ColumnMemberBars m = Column();
    m.H = 1.0;
    EXPECT_DOUBLE_EQ(Printed(quantity::ColumnMemberGroups(m))[1].Count, 16);
}

// Second stirrups: code 21 on 30 × 60 (b < h): two legs across h and one
// across b, R(4 × 57 + 21 + 16) + R(2 × 27 + 42 + 16) = 265 + 112 cm; a
// square section with orientation code 0 has none; kind 3 takes 0.7 of the
// stirrup.
TEST(ColumnRebarBars, SecondStirrups) {
    ColumnMemberBars m = Column();
    m.h = 60;
    m.SecondKind = 2;
    m.LegCode = 21;
    const auto g = Printed(quantity::ColumnMemberGroups(m));
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[2].Row, ColumnBarRow::SecondStirrup);
    EXPECT_DOUBLE_EQ(g[2].Count, g[1].Count);
    EXPECT_NEAR(g[2].Length, 3.77, 1e-9);
    ColumnMemberBars square = Column();
    square.SecondKind = 2;
    square.LegCode = 21;
    EXPECT_EQ(Printed(quantity::ColumnMemberGroups(square)).size(), 2u);
    square.SquareCode = 2;  // the first digit across h
    EXPECT_EQ(Printed(quantity::ColumnMemberGroups(square)).size(), 3u);
    ColumnMemberBars rhomb = Column();
    rhomb.SecondKind = 3;
    const auto r = Printed(quantity::ColumnMemberGroups(rhomb));
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[2].Row, ColumnBarRow::Stirrup);
    EXPECT_NEAR(r[2].Length, 0.7 * 1.24, 1e-9);
}

// A wall 25 × 200 along h inside the critical height: a = max(25, 20,
// 2 × 25) = 50; SL = 197, SH = 2 × (22 + 100 − 3) + 16 = 254 cm; Hw = 300:
// nh = 15, nk = 30, doubled; NG = 2 × (3 − 2) + 4 = 6, then with t = 20
// (pm 1, pc 2) R(2 × 30 / 2) + R(4 × 15) = 90 ties of 25 − 4 + 16 + 10 cm.
TEST(ColumnRebarBars, WallHorizontalBarsHoopsAndTies) {
    ColumnMemberBars m = Column();
    m.WallType = 2;
    m.b = 25;
    m.h = 200;
    m.MainCount = 6;
    m.MainDiameter = 16;
    m.WebCount = 4;
    m.WebCode = 10;
    m.StirrupDiameter = 10;
    m.TieFactor = 20;
    m.BelowCriticalHeight = true;
    m.EndZone = 40;
    // MinPerFilBoy beats 16 × 0.0378 = 0.6048: e = 40 / 1000 × 16 = 0.64 m,
    // the main bars' extension for the ø10 web bars too.
    const double e = 40.0 / 1000 * 16;
    ExpectGroups(quantity::ColumnMemberGroups(m),
                 {{ColumnBarRow::Web, 12, 16, 3 + e},
                  {ColumnBarRow::Web, 8, 10, 3 + e},
                  {ColumnBarRow::Stirrup, 30, 10, 1.97},
                  {ColumnBarRow::Stirrup, 60, 10, 2.54},
                  {ColumnBarRow::Tie, 90, 10, 0.47}},
                 "wall");
    m.BelowCriticalHeight = false;  // a = max(25, 20, 25)
    EXPECT_NEAR(Printed(quantity::ColumnMemberGroups(m))[3].Length, (2 * (22 + 50 - 3) + 16) / 100.0, 1e-9);
    // A welded-mesh web: 2 × Int((200 − 80) / 15) × 1 bars ø6; the
    // stirrup and tie counts stay.
    m.WebCode = 10003;
    m.Mesh = {true, 1, 6, 150};
    const auto g = Printed(quantity::ColumnMemberGroups(m));
    EXPECT_DOUBLE_EQ(g[1].Count, 16);
    EXPECT_DOUBLE_EQ(g[1].Diameter, 6);
    EXPECT_DOUBLE_EQ(g[1].BarCode, 10003);
    EXPECT_DOUBLE_EQ(g[2].Count, 30);
    EXPECT_DOUBLE_EQ(g[4].Count, 90);
    // The same wall along b: its web between the end zones is b − 2 × 40.
    m.WallType = 1;
    m.b = 200;
    m.h = 25;
    EXPECT_DOUBLE_EQ(Printed(quantity::ColumnMemberGroups(m))[1].Count, 16);
    // A column (wall type 0) with a mesh web counts it over its longer side: 2 × Int(200 / 15).
    m.WallType = 0;
    EXPECT_DOUBLE_EQ(Printed(quantity::ColumnMemberGroups(m))[1].Count, 26);
}

// A panel 25 × 300 cm, Lc 4.50 m, supports 0.15 m each side (extents 0.30):
// v = 0.015; Lh = 4.50 + 0.30 + 0.30 + 2 × (0.25 − 0.045) = 5.51 m; web bars
// 2 × 11 of 3.00 + 0.205 m; horizontal bars (15 + 1) × 2; ties
// R(10 × 3 × 4.5) = 135 of (25 − 4) + R(16 + 8) − 2 = 43 cm.
TEST(ColumnRebarBars, PanelGroupsByHand) {
    quantity::PanelBars p;
    p.bw = 25;
    p.hp = 300;
    p.Clear = 4.5;
    p.StartSupport = p.EndSupport = 0.15;
    p.StartExtents = p.EndExtents = 0.30;
    p.Cover = 3;
    p.HorizontalDiameter = 8;
    p.HorizontalSpacing = 20;
    p.WebCount = 11;
    p.WebCode = 10;
    ExpectGroups(quantity::PanelGroups(p),
                 {{ColumnBarRow::Web, 22, 10, 3.205},
                  {ColumnBarRow::Horizontal, 32, 8, 5.51},
                  {ColumnBarRow::Tie, 135, 8, 0.43}},
                 "panel");
    quantity::PanelBars q = p;
    q.StartExtents = 70;  // 65 m or more is not an extension
    q.WallAbove = true;
    q.WebLap = 40;
    q.Faces = 1;
    q.SeismicCode = 6;  // + R(1.6)
    ExpectGroups(quantity::PanelGroups(q),
                 {{ColumnBarRow::Web, 11, 10, 3.40},
                  {ColumnBarRow::Horizontal, 16, 8, 5.36},
                  {ColumnBarRow::Tie, 135, 8, 0.45}},
                 "one face");
    quantity::PanelBars none = p;
    none.HorizontalSpacing = 0;
    EXPECT_EQ(Printed(quantity::PanelGroups(none)).size(), 1u);
}

class ColumnRebarTableTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.beamDetails = true;
        s.quantityMembers = s.rebarLibraries = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        quantity::RegisterQuantityChapter();
    }
    static void Chapter() { ASSERT_TRUE(RunChapter("PrintQuantityTakeOff")); }
};

// The demo's storeys: the panel part, then the column part, each framed;
// the wall-like end column C101 gets its horizontal bars (2 × Int(300 / 15)
// of 30 − 3 cm) and its end hoops (2 × 30 sets of 2 × (27 + 120 − 3) + 16 =
// 304 cm: f = 2 below the critical height); the panel P101 its ties of
// (30 − 4) + R(24) − 2 = 48 cm.
TEST_F(ColumnRebarTableTest, DemoStoreysPrintPanelAndColumnParts) {
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText(Chapter);
    const std::string title = " 1 > 1 STORY COLUMN REBAR ESTIMATED QUANTITY";
    const std::size_t first = text.find(title);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.find(title, first + 1), std::string::npos);  // the column part opens again
    EXPECT_NE(text.find("\xA1P101  \xA1Web bar  \xA1"), std::string::npos);
    EXPECT_NE(text.find("\xA1Tie bar  \xA1  23\xA1  8 \xA1   48\xA1"), std::string::npos);
    EXPECT_NE(text.find("\xA1""C101  \xA1Web bar  \xA1   6\xA1 14 \xA1  379\xA1Stirrup  \xA1  40\xA1  8 \xA1   27\xA1"
                        "Stirrup  \xA1  60\xA1  8 \xA1  304\xA1"),
              std::string::npos);
    // The top storey's third to fifth columns: cross ties (N − j) × 2 and
    // × 1 with j = 0 under no beam depth, of 30 − 4 + 16 + 8 = 50 cm; the
    // second stirrup of code 21 on the square section with code 2:
    // R(4 × 27 + 37) + R(2 × 27 + 37) = 236 cm; the rhombic stirrup 0.7 × 124.
    EXPECT_NE(text.find("\xA1""C303  \xA1Web bar  \xA1   6\xA1 14 \xA1  376\xA1Stirrup  \xA1  23\xA1  8 \xA1  124\xA1"
                        "Tie bar  \xA1  46\xA1  8 \xA1   50\xA1"),
              std::string::npos);
    EXPECT_NE(text.find("\xA1      \xA1Tie bar  \xA1  23\xA1  8 \xA1   50\xA1         \xA1"), std::string::npos);
    EXPECT_NE(text.find("2.Stirrup\xA1  23\xA1  8 \xA1  236\xA1"), std::string::npos);
    EXPECT_NE(text.find("\xA1  124\xA1Stirrup  \xA1  23\xA1  8 \xA1   87\xA1"), std::string::npos);
    // Every group went into the storey's column weight.
    for (std::int32_t s = 1; s <= model::Model.StoreyCount; ++s) {
        double sum = 0;
        for (int d = 0; d <= 15; ++d) sum += quantity::Quantity.StoreyRebarWeight[3][s][d];
        EXPECT_GT(sum, 0) << s;
    }
}

// The demo's 25 × 150 wall along h (C103, inside the critical height:
// Lu = max(20, 2 × 25, 0.2 × 150) = 50 cm) with a web of "Q377/377d" (two
// 6 mm wires each 15 cm): 2 × Int((150 − 2 × 50) / 15) × 2 = 12 web wires
// that reach as far as the ø14 main bars, 300 + 14 × 1.5 × 0.0378 m =
// 379.38 cm (the main bars' 379); horizontal bars 2 × Int(300 / 15) of
// 150 − 3 cm; end hoops 2 × Int(300 / 10) of 2 × (25 − 3 + 2 × 50 − 3) + 16
// = 254 cm with a = f × b = 2 × 25; ties NG = 2 × (4 − 2) + 2 = 6 a set: R(4 × 30 / 2) +
// R(2 × 20 / 1) = 100 of 25 − 4 + 16 + 8 = 45 cm. The first panel of the
// second storey with a web of "Q188/188": R(Int(470 / 15) × 1 × 2) = 62
// wires of 0.50 m + the 6 mm lap 24 cm under the wall above. Both webs'
// weights and the horizontal bars that carry the web's code go to the
// mesh slot.
TEST_F(ColumnRebarTableTest, WallAlongHAndWeldedMeshWebs) {
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText(Chapter);
    EXPECT_NE(text.find("\xA1""C103  \xA1Web bar  \xA1  16\xA1 14 \xA1  379\xA1Web bar  \xA1  12\xA1  6 \xA1  379\xA1"
                        "Stirrup  \xA1  40\xA1  8 \xA1  147\xA1"),
              std::string::npos);
    EXPECT_NE(text.find("\xA1      \xA1Stirrup  \xA1  60\xA1  8 \xA1  254\xA1Tie bar  \xA1 100\xA1  8 \xA1   45\xA1"),
              std::string::npos);
    EXPECT_NE(text.find("\xA1P201  \xA1Web bar  \xA1  62\xA1  6 \xA1   74\xA1Horizon. \xA1   6\xA1  8 \xA1  541\xA1"),
              std::string::npos);
    const auto& w = quantity::Quantity.StoreyRebarWeight[3];
    // 12 × 3.7938 × 36 / 162.2 + 40 × 1.47 × 64 / 162.2 (no hooks on the mesh slot).
    EXPECT_NEAR(w[1][0], 12 * 3.7938 * 36 / 162.2 + 40 * 1.47 * 64 / 162.2, 0.05);
    EXPECT_NEAR(w[2][0], 62 * 0.74 * 36 / 162.2 + 6 * 5.41 * 64 / 162.2, 0.05);
}

// The material filter leaves the members out of the count and the rows.
TEST_F(ColumnRebarTableTest, FilteredMembersAreLeftOut) {
    auto& m = model::Model;
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c)
        if (m.ColumnTable[c].Number / m.ColumnDivisor == 3) m.ColumnTable[c].MaterialNumber = 1;
    for (std::int32_t b = 1; b <= m.BeamTotal; ++b)
        if (m.BeamTable[b].Number / m.BeamDivisor == 3) m.BeamTable[b].MaterialNumber = 1;
    m.OptionBit1 = 1;
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText(Chapter);
    EXPECT_EQ(text.find(" 3 > 3 STORY COLUMN REBAR"), std::string::npos);
    EXPECT_NE(text.find(" 2 > 2 STORY COLUMN REBAR"), std::string::npos);
}

// A storey left out of the print selection prints nothing of the table and
// adds none of its column and wall bars to the building totals.
TEST_F(ColumnRebarTableTest, StoreyLeftOutOfTheSelectionAddsNothing) {
    common::Language.EnglishFlag = 1;
    Engine.StoreyPrintFlags[2] = 0;
    const std::string text = PrintText(Chapter);
    EXPECT_EQ(text.find(" 2 > 2 STORY COLUMN REBAR"), std::string::npos);
    EXPECT_NE(text.find(" 3 > 3 STORY COLUMN REBAR"), std::string::npos);
    double two = 0, three = 0;
    for (int d = 0; d <= 15; ++d) {
        two += quantity::Quantity.StoreyRebarWeight[3][2][d];
        three += quantity::Quantity.StoreyRebarWeight[3][3][d];
    }
    EXPECT_EQ(two, 0);
    EXPECT_GT(three, 0);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The demo under the 2018 rules (seismic code 6, options 22.3): the bar
// length basis of a column is L0 = 2/3 × (H − hb) + hb + Ha/3 with no beam
// depth held in the demo's records: 2/3 × 3.00 + 3.00/3 = 3.00 under a
// column, 2/3 × 3.00 = 2.00 at the top of a stack; the extension takes
// f = 1: max(14 × kA, 40/1000 × 14) = 0.56 m (kA = 0.79 / 21 from the
// older rules' 14 × 1.5 × kA = 0.79), the top keeps R(79 − 3)/100 = 0.76.
class ColumnRebarTableCodeTest : public ColumnRebarTableTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = ColumnRebarTableTest::Spec();
        s.optionValues = "22.3=6";
        return s;
    }
};

TEST_F(ColumnRebarTableCodeTest, BarLengthBasisUnderTheCodeFlag) {
    ASSERT_EQ(model::Options.SeismicCodeIndex(), 6);
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText(Chapter);
    EXPECT_NE(text.find("\xA1""C104  \xA1Web bar  \xA1   6\xA1 14 \xA1  356\xA1"), std::string::npos);
    EXPECT_NE(text.find("\xA1""C304  \xA1Web bar  \xA1   6\xA1 14 \xA1  276\xA1"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The starter-bar lap options of the column table (value 16): under the
// lap-zone setting "FilizOps" a column whose second option (bit value 2) is
// set takes its lap zone without the seismic factor 1.5 (the 14 mm bar's
// 79 cm, R(0.12 x 1.5 x 1.4 x 3652 / 11.59), become the 40 diameters' 56 cm:
// Int(79 / 10) - Int(56 / 10) = 2 lap stirrups fewer at the pitch
// min(15, Int(30 / 3)) = 10 cm, 23 + 7 against 23 + 5); the first
// option alone (bit value 1) changes nothing. C104 carries 2, C105 1.
class ColumnRebarTableLapTest : public ColumnRebarTableTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = ColumnRebarTableTest::Spec();
        s.columnLapOptions = true;
        return s;
    }
    // The count of the first stirrup group printed under `label`.
    static int Stirrups(const std::string& text, const std::string& label) {
        const std::size_t at = text.find("\xA1" + label + "  \xA1Web bar  \xA1");
        if (at == std::string::npos) return -1;
        const std::size_t cell = text.find("Stirrup  \xA1", at);
        if (cell == std::string::npos) return -1;
        return std::stoi(text.substr(cell + 10, 4));
    }
};

TEST_F(ColumnRebarTableLapTest, TheLapZoneTakesTheSecondLapOptionOnly) {
    auto& m = model::Model;
    std::int32_t second = 0, first = 0;
    for (std::int32_t c = 1; c <= m.ColumnCount; ++c) {
        if (m.ColumnTable[c].LapOptions == 2) second = c;
        if (m.ColumnTable[c].LapOptions == 1) first = c;
    }
    ASSERT_GT(second, 0);
    ASSERT_GT(first, 0);
    ASSERT_EQ(m.ColumnTable[second].Number, 104);
    ASSERT_EQ(m.ColumnTable[first].Number, 105);
    ASSERT_NE(model::Options.SeismicCodeIndex(), 0);
    // The setting stored, then read as the printing program's start-up reads it.
    rt::SaveSetting(model::SettingsApp, "ZOVKOL", "FilizOps", "1");
    model::ReadColumnBarSettings();
    ASSERT_EQ(model::Settings.FilizOps, 1);
    common::Language.EnglishFlag = 1;
    const std::string flagged = PrintText(Chapter);
    m.ColumnTable[second].LapOptions = m.ColumnTable[first].LapOptions = 0;
    const std::string plain = PrintText(Chapter);
    ASSERT_GT(Stirrups(plain, "C104"), 0);
    EXPECT_EQ(Stirrups(plain, "C104") - Stirrups(flagged, "C104"), 2);
    EXPECT_EQ(Stirrups(flagged, "C105"), Stirrups(plain, "C105"));
    // Without the lap-zone setting neither option counts.
    rt::SaveSetting(model::SettingsApp, "ZOVKOL", "FilizOps", "0");
    model::ReadColumnBarSettings();
    m.ColumnTable[second].LapOptions = 2;
    const std::string off = PrintText(Chapter);
    m.ColumnTable[second].LapOptions = 0;
    EXPECT_EQ(off, PrintText(Chapter));
}

}  // namespace
}  // namespace dralip::test
