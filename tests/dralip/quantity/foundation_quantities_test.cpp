// The foundation part of the printed quantity take-off on the demo building
// with its foundation members (two continuous footings meeting in an L, one
// with a wider base and a downstand, tie beams, single footings, the raft and
// the extra mat bars): values worked out by hand, the material filter, the
// page rule of the sub-tables and the excavation of the ground outline.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/general/detailing_options.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/quantity/foundation_quantities.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/quantity_takeoff.h"
#include "engineering/foundation/footing_side_formwork.h"
#include "engineering/quantity/excavation_volume.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/raft_neighbour.h"

namespace dralip::test {
namespace {

using quantity::Quantity;

class FoundationQuantityTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationBars = s.groundOutline = s.foundationQuantities = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        Quantity = quantity::QuantityChapterState{};
        Quantity.FoundationRecordCount =
            static_cast<std::int32_t>(rt::LOF(model::FoundationFileNo) / model::FoundationRecordLength);
        ClearChapterRegistry();
        quantity::RegisterQuantityChapter();
    }
    static void Chapter() { ASSERT_TRUE(RunChapter("PrintQuantityTakeOff")); }
    // The rows of the formwork table (or the groups of the rebar table) of one member code.
    static std::vector<std::string> Rows(const std::vector<quantity::FoundationRow>& rows, std::int32_t code) {
        std::vector<std::string> out;
        for (const quantity::FoundationRow& r : rows)
            if (r.Member == code) out.push_back(r.Text);
        return out;
    }
};

// The two footings meet in an L at the first front joint: the principal (the
// front footing, met first) keeps its concrete; the second footing's web
// overlaps it over 0.5 m x 0.5 m, counted twice with its height of 60 cm.
TEST_F(FoundationQuantityTest, JunctionTakesOffTheSharedWebOnce) {
    double concrete = 0, formwork = 0;
    quantity::DeductFootingJunctions(concrete, formwork);
    EXPECT_NEAR(concrete, -0.25 * 0.60, 1e-4);
    // A footing left out by the material filter joins no junction.
    model::Model.ContinuousFootingTable[2].V20 = 1;
    model::Model.OptionBit1 = 1;
    concrete = 0;
    quantity::DeductFootingJunctions(concrete, formwork);
    EXPECT_DOUBLE_EQ(concrete, 0);
}

// The terms of one junction, worked by hand on the L corner. The principal
// S1 (met first, web 100 cm, downstand 40 cm wide) and the joining S2 (web
// Bo 50 cm, H 60 cm, starting at the node, base slab T 25 cm in its design
// record) overlap over |Area| = 0.5 x 0.5 = 0.25 m². Both long sides of S2
// cross S1's inner long side, so Q on that side are the two crossings, 0.5 m
// apart; neither crosses S1's outer side, so the other pair is S2's own start
// end S1-S2, 0.5 m long.
//   concrete: 0.25 x 60 / 100 = 0.15;
//   formwork: 60 x (0.5 + 0.5) / 100 + 60 x (2 x 50 / 100) / 100 = 1.2.
// S2 given a base B 90 cm and a downstand 20 x 10 cm:
//   base projection: width 0.25 / 100 x 100 = 0.25, u = T = 25 (no edge
//   option): 0.25 x ((2 x (90 - 50)) / 200 x (25 + 25)) / 200 = 0.025;
//   with the edge option 15: 0.25 x (0.4 x (25 + 15)) / 200 = 0.02;
//   downstand: 0.20 x 0.10 x 0.40 = 0.008 of concrete and
//   2 x 0.40 x 0.10 = 0.08 of formwork.
TEST_F(FoundationQuantityTest, JunctionTermsOfTheBaseTheDownstandAndTheFaces) {
    struct Case {
        const char* name;
        std::int16_t base, downstandWidth, downstandDepth;
        double edge;
        double concrete, formwork;
    };
    const Case cases[] = {
        {"the demo's corner", 50, 0, 0, 0, 0.15, 1.2},
        {"a wider base", 90, 0, 0, 0, 0.15 + 0.025, 1.2},
        {"a wider base, the edge option", 90, 0, 0, 15, 0.15 + 0.02, 1.2},
        {"a downstand of its own", 50, 20, 10, 0, 0.15 + 0.008, 1.2 + 0.08},
    };
    for (const Case& c : cases) {
        model::ContinuousFootingEntry& s2 = model::Model.ContinuousFootingTable[2];
        s2.V4 = c.base, s2.V12 = c.downstandWidth, s2.V13 = c.downstandDepth;
        SetDetailingValue("DefaultFootingHeight", c.edge);
        double concrete = 0, formwork = 0;
        quantity::DeductFootingJunctions(concrete, formwork);
        EXPECT_NEAR(-concrete, c.concrete, 1e-5) << c.name;
        EXPECT_NEAR(-formwork, c.formwork, 1e-5) << c.name;
    }
    ResetDetailingValues();
}

// With the material filter on, a footing of its own material meeting no
// other (S3, one span between two joints of its own) leaves the L corner's
// deduction as it is: its own spans are passed over, the other nodes keep
// theirs.
TEST_F(FoundationQuantityTest, AnExcludedFootingElsewhereLeavesTheCornerDeducted) {
    using FR = model::FoundationRecord;
    const std::int32_t n = Quantity.FoundationRecordCount;
    FR r;
    r.Set(FR::FoundationKind, static_cast<std::int16_t>(model::ContinuousFootingKind));
    r.Set(FR::FoundationNumber, std::int16_t{3});
    r.Set(FR::StartJoint, std::int16_t{40});
    r.Set(FR::EndJoint, std::int16_t{41});
    rt::Put(model::FoundationFileNo, n + 1, r);
    rt::Put(model::FoundationDesignFileNo, n + 1, model::FoundationDesignRecord{});
    Quantity.FoundationRecordCount = n + 1;
    model::Model.ContinuousFootingTable[3].V20 = 1;
    model::Model.OptionBit1 = 1;
    double concrete = 0, formwork = 0;
    quantity::DeductFootingJunctions(concrete, formwork);
    EXPECT_NEAR(concrete, -0.15, 1e-5);
    EXPECT_NEAR(formwork, -1.2, 1e-5);
}

// The side faces: the higher second footing keeps all four faces
// (2 x 4.2 + 2 x 0.5 m by 0.6 m); the front footing loses the 0.5 m of its
// inner face inside the other (5.3 - 0.5 + 5.3 + 2 x 1.0 m by 0.4 m) and its
// downstand adds both long faces node to node (2 x 5 m by 0.3 m).
TEST_F(FoundationQuantityTest, SideFormworkCutsTheLowerFootingOnly) {
    double total = 0;
    engineering::FoundationQuantityGeometry(total, false);
    EXPECT_NEAR(total, 5.64 + 4.84 + 3.0, 1e-3);
    // Left out by the filter, the second footing adds no faces but still cuts.
    model::Model.ContinuousFootingTable[2].V20 = 1;
    total = 0;
    engineering::FoundationQuantityGeometry(total, true);
    EXPECT_NEAR(total, 4.84 + 3.0, 1e-3);
}

// The base slab's outline: centred on the web, 160 cm wide, compared by the
// slab depth of the footing's first span record (25 cm), or by the edge
// height option, which counts 20 below 10; the web compares by its height.
TEST_F(FoundationQuantityTest, BaseSlabOutlineAndItsLevel) {
    float x[5], y[5], level = 0;
    const double bottom = 100.0 * model::Model.ContinuousFootingTable[1].V11;
    ASSERT_TRUE(engineering::ContinuousFootingCorners(1, 1, x[1], y[1], x[2], y[2], x[3], y[3], x[4], y[4], level));
    EXPECT_NEAR(level, 25 + bottom, 1e-3);
    EXPECT_NEAR(std::hypot(x[3] - x[1], y[3] - y[1]), 1.60, 1e-4);  // the end face A-C spans the base
    EXPECT_NEAR(std::hypot(x[2] - x[1], y[2] - y[1]), 5.30, 1e-4);  // node distance and the start extension
    ASSERT_TRUE(engineering::ContinuousFootingCorners(1, 1, x[1], y[1], x[2], y[2], x[3], y[3], x[4], y[4], level, 5));
    EXPECT_NEAR(level, 20 + bottom, 1e-3);
    ASSERT_TRUE(engineering::ContinuousFootingCorners(1, 2, x[1], y[1], x[2], y[2], x[3], y[3], x[4], y[4], level));
    EXPECT_NEAR(level, 40 + bottom, 1e-3);
    EXPECT_NEAR(std::hypot(x[3] - x[1], y[3] - y[1]), 1.00, 1e-4);
}

// The edge thickness u of the front footing's base slab: the footing's own
// slab depth T (25 cm) while the edge option is 0, the option's value (15 cm)
// when it is set. It is the row's "D slab" cell, the section's slab part
// (u + T) / 200 x (B - Bo) / 100 and the transverse bars' B / 100 + 2u / 100
// - 0.3: with 25 cm the section is 50 / 200 x 0.6 + 1.0 x 0.4 = 0.55 m², the
// row 0.55 x 5 + the downstand 0.4 x 0.3 x 5 = 3.35 m³ (printed 3.4) and the
// bars 1.6 + 0.5 - 0.3 = 1.80 m; with 15 cm 40 / 200 x 0.6 + 0.4 = 0.52 m²,
// 0.52 x 5 + 0.6 = 3.20 m³ and 1.6 + 0.3 - 0.3 = 1.60 m.
TEST_F(FoundationQuantityTest, TheEdgeOptionSetsTheBaseSlabsEdgeThickness) {
    struct Case {
        double edge;
        const char* row;
        const char* transverse;
    };
    const Case cases[] = {
        {0, "¡  5.00¡   40 ¡  100 ¡   25 ¡  160 ¡       ¡    3.4¡", "Amp. en  ¡  27¡ 12 ¡  180¡"},
        {15, "¡  5.00¡   40 ¡  100 ¡   15 ¡  160 ¡       ¡    3.2¡", "Amp. en  ¡  27¡ 12 ¡  160¡"},
    };
    for (const Case& c : cases) {
        SetDetailingValue("DefaultFootingHeight", c.edge);
        Quantity = quantity::QuantityChapterState{};
        Quantity.FoundationRecordCount =
            static_cast<std::int32_t>(rt::LOF(model::FoundationFileNo) / model::FoundationRecordLength);
        double concrete = 0, formwork = 0, excavation = 0;
        quantity::CollectFoundationRebar(concrete, formwork, excavation);
        const std::vector<std::string> row = Rows(Quantity.FoundationFormworkRows, 1001);
        ASSERT_EQ(row.size(), 1u) << c.edge;
        EXPECT_NE(row[0].find(c.row), std::string::npos) << c.edge << ": " << row[0];
        const std::vector<std::string> bars = Rows(Quantity.FoundationRebarRows, 1001);
        EXPECT_NE(std::find(bars.begin(), bars.end(), std::string(c.transverse)), bars.end()) << c.edge;
    }
    ResetDetailingValues();
}

// The front footing's one span: the row (5.00 m, H 40, Bo 100, D slab 25,
// B 160, no formwork value, 0.55 m² x 5 m + the downstand 0.4 x 0.3 x 5 m)
// and its groups as counted by hand; the flat single footing without an edge
// depth of its own counts its whole depth as formwork.
TEST_F(FoundationQuantityTest, MemberRowsAndBarsFollowTheHandCount) {
    double concrete = 0, formwork = 0, excavation = 0;
    quantity::CollectFoundationRebar(concrete, formwork, excavation);
    const std::vector<std::string> s1 = Rows(Quantity.FoundationFormworkRows, 1001);
    ASSERT_EQ(s1.size(), 1u);
    EXPECT_NE(s1[0].find("¡  5.00¡   40 ¡  100 ¡   25 ¡  160 ¡       ¡    3.4¡"), std::string::npos) << s1[0];
    const std::vector<std::string> bars = Rows(Quantity.FoundationRebarRows, 1001);
    const char* const expected[] = {
        "SolUstIla¡   2¡ 14 ¡  243¡", "SolAltIla¡   2¡ 12 ¡  243¡", "SagUstIla¡   2¡ 14 ¡  243¡",
        "Pilye    ¡   2¡ 16 ¡  650¡", "Etriye   ¡  66¡  8 ¡  194¡", "Montaj   ¡   2¡ 14 ¡  610¡",
        "Gövde    ¡   2¡ 12 ¡  530¡", "Amp. boy ¡   7¡  8 ¡  530¡", "Amp. en  ¡  27¡ 12 ¡  180¡",
        "Hatil    ¡  33¡ 12 ¡  205¡", "Hatil    ¡   4¡ 12 ¡  500¡"};
    ASSERT_EQ(bars.size(), std::size(expected));
    for (std::size_t k = 0; k < bars.size(); ++k) EXPECT_EQ(bars[k], expected[k]) << k;
    // The second footing's cantilever start span: the left bars reach H + w + 0.7.
    EXPECT_EQ(Rows(Quantity.FoundationRebarRows, 1002)[0], "SolUstIla¡   2¡ 14 ¡  530¡");
    // Single footing 2 (1.5 m x 1.5 m, 60 cm, no edge depth): flat, formwork 0.6 x 2 x 3.
    const std::vector<std::string> f2 = Rows(Quantity.FoundationFormworkRows, 2002);
    ASSERT_EQ(f2.size(), 1u);
    EXPECT_NE(f2[0].find("¡    3.6¡    1.4¡"), std::string::npos) << f2[0];
    // A column on both footings takes the depth of the last record naming it.
    EXPECT_EQ(Rows(Quantity.FoundationRebarRows, 5001)[0], "Filiz    ¡   6¡ 14 ¡  170¡");
    EXPECT_GT(excavation, 0);
}

// The first tie beam, 50 x 30 cm between the single footings of the left
// line's inner joints (columns S105 and S109), one span of 4.00 m: its row
// holds the formwork of both sides, 2 x 0.30 x 4.00 = 2.4 m², and the
// concrete 0.50 x 0.30 x 4.00 = 0.6 m³ (no slab depths, no base: blank
// cells); its montage (the left-top field) and span bars (the left-bottom
// field) run the span's length, 400 cm; its stirrups of one set, 20 cm apart
// and no end spacing, floor(400 / 20) = 20 of 2 x 0.25 + 2 x 0.45 = 1.40 m.
// The member adds the same 0.6 m³ and 2.4 m² to the pass's totals.
TEST_F(FoundationQuantityTest, TieBeamRowBarsAndTotals) {
    std::int32_t record = 0;
    for (std::int32_t i = 1; i <= Quantity.FoundationRecordCount && record == 0; ++i) {
        model::FoundationRecord r;
        rt::Get(model::FoundationFileNo, i, r);
        if (r.Get(model::FoundationRecord::FoundationKind) == model::TieBeamKind &&
            r.Get(model::FoundationRecord::FoundationNumber) == 1)
            record = i;
    }
    ASSERT_GT(record, 0);
    double concrete = 0, formwork = 0;
    std::int32_t first = 0, last = 0;
    quantity::CollectContinuousFootingBars(record, first, last, concrete, formwork);
    EXPECT_EQ(first, record);
    EXPECT_EQ(last, record);
    EXPECT_NEAR(concrete, 0.6, 1e-6);
    EXPECT_NEAR(formwork, 2.4, 1e-6);
    const std::vector<std::string> rows = Rows(Quantity.FoundationFormworkRows, 3001);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], "¡TB1  S105-S109    ¡  4.00¡   30 ¡   50 ¡      ¡      ¡    2.4¡    0.6¡");
    const std::vector<std::string> bars = Rows(Quantity.FoundationRebarRows, 3001);
    ASSERT_EQ(bars.size(), 3u);
    // The bar counts are the design's; the names, diameters and lengths the rule's.
    const auto framed = [](const std::string& text, const std::string& head, const std::string& tail) {
        return text.size() > head.size() + tail.size() && text.compare(0, head.size(), head) == 0 &&
               text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    EXPECT_TRUE(framed(bars[0], "Montaj   ¡", "¡ 14 ¡  400¡")) << bars[0];
    EXPECT_TRUE(framed(bars[1], "Düz      ¡", "¡ 14 ¡  400¡")) << bars[1];
    EXPECT_EQ(bars[2], "Etriye   ¡  20¡  8 ¡  140¡");
}

// The dowels of a column whose index passes 999 carry 5000 + the index, here
// 6001 for column 1001 (member 107): they print under that column's cell,
// "¡" + "S" + the first 5 characters of "107" and blanks, not under the
// member before them.
TEST_F(FoundationQuantityTest, DowelsOfAColumnPastIndex999KeepTheirColumnsCell) {
    double concrete = 0, formwork = 0, excavation = 0;
    quantity::CollectFoundationRebar(concrete, formwork, excavation);
    model::Model.ColumnTable[1001].Number = 107;
    Quantity.FoundationRebarRows.push_back({6001, "Filiz    ¡   4¡ 16 ¡  170¡"});
    const std::string text = PrintText([] { quantity::PrintFoundationRebarTable(); });
    EXPECT_NE(text.find("¡S107  ¡Filiz    ¡   4¡ 16 ¡  170¡"), std::string::npos) << text;
}

// The material filter leaves out an excluded footing's row and bars only.
TEST_F(FoundationQuantityTest, FilteredFootingSkipsOnlyItsOwnMember) {
    model::Model.ContinuousFootingTable[2].V20 = 1;
    model::Model.OptionBit1 = 1;
    double concrete = 0, formwork = 0, excavation = 0;
    quantity::CollectFoundationRebar(concrete, formwork, excavation);
    EXPECT_TRUE(Rows(Quantity.FoundationFormworkRows, 1002).empty());
    EXPECT_TRUE(Rows(Quantity.FoundationRebarRows, 1002).empty());
    EXPECT_EQ(Rows(Quantity.FoundationFormworkRows, 1001).size(), 1u);
    EXPECT_FALSE(Rows(Quantity.FoundationRebarRows, 3001).empty());
}

// The dowels of column 1 (C101) by its section, its slots by diameter
// (2k + 4 mm in slot k): a rectangle twice its bars per face and twice its
// web bars per face, 3 x 16 and 2 x 14 giving 6 x 16 and 4 x 14; a welded
// mesh web none of its own; a circle its bar count, 8 x 16.
TEST_F(FoundationQuantityTest, ColumnDowelsBySectionType) {
    using VR = model::VerticalRebarRecord;
    VR kept;
    rt::Get(model::VerticalRebarFileNo, 1, kept);
    const std::int32_t divisor = model::Model.ColumnDivisor;
    const std::int32_t position = model::Model.ColumnTable[1].Number % divisor;
    const std::int16_t kind = model::Model.NodeTable[position].Kind;
    struct Case {
        const char* name;
        std::int16_t section, main, mainDia, web, webCode;
        std::int32_t at16, at14;
    };
    const Case cases[] = {
        {"rectangle with web bars", 1, 3, 16, 2, 14, 6, 4},
        {"rectangle with a mesh web", 1, 3, 16, 2, 10001, 6, 0},
        {"circle", 2, 8, 16, 0, 0, 8, 0},
    };
    for (const Case& c : cases) {
        VR v = kept;
        v.Set(VR::MainBarCount, c.main);
        v.Set(VR::MainBarDiameter, c.mainDia);
        v.Set(VR::WebBarCount, c.web);
        v.Set(VR::WebBarCode, c.webCode);
        rt::Put(model::VerticalRebarFileNo, 1, v);
        model::Model.NodeTable[position].Kind = c.section;
        const quantity::DiameterSlots bars = quantity::CountColumnBarsByDiameter(1);
        EXPECT_EQ(bars[6], c.at16) << c.name;
        EXPECT_EQ(bars[5], c.at14) << c.name;
        std::int32_t all = 0;
        for (const std::int32_t n : bars) all += n;
        EXPECT_EQ(all, c.at16 + c.at14) << c.name;
    }
    rt::Put(model::VerticalRebarFileNo, 1, kept);
    model::Model.NodeTable[position].Kind = kind;
}

// With a mat foundation no dowels are collected.
TEST_F(FoundationQuantityTest, AMatFoundationHasNoDowels) {
    double concrete = 0, formwork = 0, excavation = 0;
    quantity::CollectFoundationRebar(concrete, formwork, excavation);
    EXPECT_FALSE(Rows(Quantity.FoundationRebarRows, 5001).empty());
    Quantity.FoundationRebarRows.clear();
    Quantity.MatConcreteVolume = 1;
    quantity::CollectFoundationRebar(concrete, formwork, excavation);
    for (const quantity::FoundationRow& r : Quantity.FoundationRebarRows) EXPECT_LT(r.Member, 5000) << r.Text;
}

// The extra mat bars: two of the three records hold bars; they join the raft
// panel's block last, enter the item list as mat bars and no weight total.
TEST_F(FoundationQuantityTest, ExtraMatBarsJoinTheFirstPanel) {
    const std::string text = PrintText(Chapter);
    std::int32_t matItems = 0;
    for (std::int32_t k = 1; k <= Quantity.RebarItemCount; ++k)
        if (Quantity.RebarItemList[static_cast<std::size_t>(k)].Kind == quantity::KindMatBar) ++matItems;
    EXPECT_EQ(matItems, 2);
    EXPECT_NE(text.find("¡      ¡Y Alt duz¡  21¡ 14 ¡  912¡Mat Duz  ¡  10¡ 16 ¡ 1200¡Mat Duz  ¡   6¡ 12 ¡  800¡"),
              std::string::npos);
    // The rebar table empties both collections.
    EXPECT_TRUE(Quantity.FoundationRebarRows.empty());
    EXPECT_TRUE(Quantity.FoundationFormworkRows.empty());
}

// A page break inside the single footing rows repeats that sub-table's head.
TEST_F(FoundationQuantityTest, PageBreakRepeatsTheSubTableHead) {
    double concrete = 0, formwork = 0, excavation = 0;
    quantity::CollectFoundationRebar(concrete, formwork, excavation);
    const std::string path = dir.File("break.PRN");
    Engine.OutputMode = OutputGraphicFile;
    BeginNewOutputFile(path);
    PrintPageHeader(0);
    // Every sub-table opens on a page of its own, and its second row finds
    // the page full (the head, units and separator end at 27 mm).
    Engine.UsablePageHeight = 42;
    quantity::PrintFoundationFormworkTable();
    FlushGraphicPage();
    rt::Close(OutputFileNumber);
    const std::string pages = testing_support::ReadFile(path);
    std::size_t heads = 0;
    for (std::size_t at = pages.find("Tekil Temel"); at != std::string::npos; at = pages.find("Tekil Temel", at + 1))
        ++heads;
    EXPECT_GE(heads, 2u);
    EXPECT_EQ(pages.find("Temel kiris", pages.find("Tekil Temel")), std::string::npos);
}

// The excavation of a 10 m square, 3 m deep, either way round: 510 m³.
TEST(FoundationExcavation, SquareOutlineEitherWay) {
    const std::vector<double> x = {0, 10, 10, 0, 0}, y = {0, 0, 10, 10, 0}, z(5, 0.0);
    EXPECT_NEAR(engineering::ExcavationVolume(x, y, z, -3, engineering::PrintedExcavation), 510, 1e-6);
    const std::vector<double> xr = {0, 0, 10, 10, 0}, yr = {0, 10, 10, 0, 0};
    EXPECT_NEAR(engineering::ExcavationVolume(xr, yr, z, -3, engineering::PrintedExcavation), 510, 1e-6);
    EXPECT_EQ(engineering::ExcavationVolume({0, 1, 0}, {0, 0, 1}, {0, 0, 0}, -3, engineering::PrintedExcavation), 0);
}

// The printed pit moves every corner out by 1 / |sin| of its half angle,
// however sharp; only a corner whose sine is 0 keeps the plain 1 m.
TEST(FoundationExcavation, SharpCornersMoveOutAlongTheirBisector) {
    const double deg = std::atan(1.0) / 45;
    const struct {
        double a1, a2, d;
    } cases[] = {
        {0, 90 * deg, 1.414214},   // 1 / sin 45
        {0, 10 * deg, 11.473713},  // 1 / sin 5 = 1 / 0.0871557
        {0, 11 * deg, 10.433431},  // 1 / sin 5.5 = 1 / 0.0958458
        {0, 0, 1},                 // sine 0
    };
    for (const auto& c : cases)
        EXPECT_NEAR(engineering::ExcavationCornerOffset(c.a1, c.a2, engineering::PrintedExcavation), c.d, 1e-5) << c.a2;
    // The right triangle of legs 60 and 11 (hypotenuse 61), its corner at the
    // origin atan(11 / 60) = 10.39 degrees (half-angle sine 0.0905), ground 0
    // and foundation -3 m. Its inradius is (60 + 11 - 61) / 2 = 5, so the
    // bottom outline (1 m off every edge) is the triangle scaled by 6 / 5 and
    // the top (2 m off: 1 + 3 / 3) by 7 / 5: areas 330 x 1.44 = 475.2 and
    // 330 x 1.96 = 646.8, h = 3. The side bands are the area between them,
    // 171.6: V1 = 475.2 x 3 + 171.6 x 1.5 = 1683.0; V2 = (475.2 + 646.8) / 2
    // x 3 = 1683.0. Excavation 1683.0 m3.
    const std::vector<double> x = {0, 60, 60, 0}, y = {0, 0, 11, 0}, z(4, 0.0);
    EXPECT_NEAR(engineering::ExcavationVolume(x, y, z, -3, engineering::PrintedExcavation), 1683.0, 1e-4);
    // The screen's take-off keeps that corner at 1 m: a smaller pit.
    EXPECT_LT(engineering::ExcavationVolume(x, y, z, -3, engineering::ScreenExcavation), 1683.0 - 1);
}

// The demo's single footings on their 30 x 30 cm columns (the record's
// extents 15 cm each side), worked by hand. Footing 1, 1.10 m square, 60 cm
// deep and 30 cm at its edges, is sloped: 0.3 x 1.21 + 0.3 x (1.21 + 0.09) / 2
// = 0.558 m3 of concrete, 0.3 x 2 x 2.2 = 1.32 m2 of edge formwork, bars
// 1.10 + (2 x 0.3 - 0.1) - 0.1 = 1.50 m. With an edge height option of 20 cm
// the bars take it (1.10 + 0.3 - 0.1 = 1.30 m) and footing 2, 1.50 m square
// and 60 cm deep without an edge depth of its own, slopes from 20 cm:
// 0.2 x 2.25 + 0.4 x (2.25 + 0.09) / 2 = 0.918 m3 and 0.2 x 2 x 3 = 1.2 m2.
TEST_F(FoundationQuantityTest, SingleFootingsSlopeByTheirEdgeDepthOrTheEdgeOption) {
    struct Restore {
        ~Restore() { ResetDetailingValues(); }
    } restore;
    const auto collect = [&](std::int32_t record, double& concrete, double& formwork) {
        std::int32_t first = 0, last = 0;
        concrete = formwork = 0;
        Quantity.FoundationRebarRows.clear();
        quantity::CollectSingleFootingBars(record, first, last, concrete, formwork);
        EXPECT_EQ(first, record);
        EXPECT_EQ(last, record);
    };
    ASSERT_EQ(model::Model.SingleFootingTable[1].V2, 110);
    ASSERT_EQ(model::Model.SingleFootingTable[1].V9, 30);
    ASSERT_EQ(model::Model.SingleFootingTable[2].V9, 0);
    double concrete = 0, formwork = 0;
    SetDetailingValue("DefaultFootingHeight", 0);
    collect(2, concrete, formwork);
    EXPECT_NEAR(concrete, 0.558, 1e-4);
    EXPECT_NEAR(formwork, 1.32, 1e-4);
    ASSERT_EQ(Rows(Quantity.FoundationRebarRows, 2001).size(), 2u);
    EXPECT_EQ(Rows(Quantity.FoundationRebarRows, 2001)[0], "X Düz    ¡   5¡ 14 ¡  150¡");
    SetDetailingValue("DefaultFootingHeight", 20);
    collect(2, concrete, formwork);
    EXPECT_NEAR(concrete, 0.558, 1e-4);
    EXPECT_EQ(Rows(Quantity.FoundationRebarRows, 2001)[1], "Y Düz    ¡   5¡ 14 ¡  130¡");
    collect(3, concrete, formwork);
    EXPECT_NEAR(concrete, 0.918, 1e-4);
    EXPECT_NEAR(formwork, 1.2, 1e-4);
    // A footing of its own material with the filter on: nothing collected.
    model::Model.SingleFootingTable[1].V12 = 1;
    model::Model.OptionBit1 = 1;
    collect(2, concrete, formwork);
    EXPECT_EQ(concrete, 0);
    EXPECT_EQ(formwork, 0);
    EXPECT_TRUE(Quantity.FoundationRebarRows.empty());
    model::Model.OptionBit1 = 0;
    collect(2, concrete, formwork);
    EXPECT_NEAR(concrete, 0.558, 1e-4);
}

// A second raft panel, a copy of the demo's (5 m x 8 m, 60 cm, no
// deductions), beside the first across its y end b1, its x end a2 and its
// y end b2. The design record lets the support bars run on beyond b1 and a2
// (the first and the fourth value of its four: the y ends come first) but
// not beyond b2. Worked by hand: beyond b1 N.Ly + 0.4 = 8.4 m, beyond a2
// N.Lx + 0.4 = 5.4 m, beyond b2 nothing; an end without an extension bends
// down by t. X bent 5 + 5.4 + 0.48 + 0.6 = 11.48 m, X straight
// 5 + 0.6 - 0.08 = 5.52 m, X right additional 5 + 5.4 + 0.4 = 10.8 m; Y bent
// 8.4 + 8 + 0.48 + 0.6 = 17.48 m, Y straight 8 + 0.6 - 0.08 = 8.52 m, Y left
// additional 8 + 8.4 + 0.4 = 16.8 m; only side a1 is a free edge:
// 8 x 0.6 = 4.8 m2 of formwork.
TEST_F(FoundationQuantityTest, RaftSupportBarsRunIntoTheNeighboursTheirDesignNames) {
    using RR = model::RaftRecord;
    using RD = model::RaftDesignRecord;
    ASSERT_EQ(model::ResultFiles.RaftRecordCount, 1);
    RR r;
    RD d;
    rt::Get(model::RaftFileNo, 1, r);
    rt::Get(model::RaftDesignFileNo, 1, d);
    ASSERT_EQ(r.Get(RR::LengthX), 5.0f);
    ASSERT_EQ(r.Get(RR::LengthY), 8.0f);
    ASSERT_EQ(model::Model.SlabFoundationTable[1].V1, 60);
    rt::Put(model::RaftFileNo, 2, r);
    rt::Put(model::RaftDesignFileNo, 2, d);
    model::Model.SlabFoundationTable[2] = model::Model.SlabFoundationTable[1];
    model::ResultFiles.RaftRecordCount = 2;
    r.Set(RR::NeighbourY1, std::int16_t{2});
    r.Set(RR::NeighbourX2, std::int16_t{2});
    r.Set(RR::NeighbourY2, std::int16_t{2});
    d.Set(RD::SupportBarsContinue(1), 1.0f);
    d.Set(RD::SupportBarsContinue(4), 1.0f);
    rt::Put(model::RaftFileNo, 1, r);
    rt::Put(model::RaftDesignFileNo, 1, d);
    double concrete = 0, formwork = 0, excavation = 0;
    quantity::CollectFoundationRebar(concrete, formwork, excavation);
    model::ResultFiles.RaftRecordCount = 1;
    const std::vector<std::string> bars = Rows(Quantity.FoundationRebarRows, 4001);
    const char* const expected[] = {
        "X Düz    ¡  41¡ 20 ¡  552¡", "X Pilye  ¡  41¡ 16 ¡ 1148¡", "X Sol ila¡  54¡ 25 ¡  540¡",
        "X Sag ila¡  54¡ 25 ¡ 1080¡", "X Alt duz¡  33¡ 14 ¡  552¡", "Y Düz    ¡  26¡ 14 ¡  852¡",
        "Y Pilye  ¡  26¡ 16 ¡ 1748¡", "Y Sol ila¡  34¡ 16 ¡ 1680¡", "Y Sag ila¡  34¡ 16 ¡  840¡",
        "Y Alt duz¡  21¡ 14 ¡  852¡"};
    ASSERT_EQ(bars.size(), std::size(expected));
    for (std::size_t k = 0; k < bars.size(); ++k) EXPECT_EQ(bars[k], expected[k]) << k;
    const std::vector<std::string> row = Rows(Quantity.FoundationFormworkRows, 4001);
    ASSERT_EQ(row.size(), 1u);
    EXPECT_NE(row[0].find("¡    4.8¡   24.0¡"), std::string::npos) << row[0];
}

// The demo's panel (5 m x 8 m, 60 cm) with a neighbour beyond its x end a2
// whose deductions are dx1 0.2 m and dx2 0.4 m, the support bars running on
// there, worked by hand. Side a2 unmarked: the extension is N.Lx + 0.4 =
// 5.4 m, X bent 5.4 + 5 + 0.48 + 0.6 = 11.48 m, the formwork length
// E = 5 + 5 + 8 = 18 m. Side a2 marked: the
// extension is (N.Lx + 3 N.dx1 - N.dx2) / 4 = (5 + 0.6 - 0.4) / 4 = 1.3 m,
// X bent 1.3 + 5 + 0.48 + 0.6 = 7.38 m, X left additional Lx / 4 = 1.25 m,
// X right additional 5 + 1.3 + 0.4 = 6.7 m; E loses the marked side's
// 8 m: the formwork total falls by 8 x 0.6 = 4.8 m², the row's free-edge
// cell stays 18 x 0.6 = 10.8 m².
TEST_F(FoundationQuantityTest, AMarkedRaftSideShortensItsBarsAndItsFormwork) {
    using RR = model::RaftRecord;
    RR r = testing_support::AddRaftNeighbourBeyondA2();
    const auto collect = [&](std::int16_t mark, double& formwork) {
        r.Set(RR::ExtendEdge2, mark);
        rt::Put(model::RaftFileNo, 1, r);
        Quantity.FoundationRebarRows.clear();
        Quantity.FoundationFormworkRows.clear();
        double concrete = 0, excavation = 0;
        formwork = 0;
        quantity::CollectFoundationRebar(concrete, formwork, excavation);
    };
    double open = 0, marked = 0;
    collect(0, open);
    const std::vector<std::string> openBars = Rows(Quantity.FoundationRebarRows, 4001);
    ASSERT_EQ(openBars.size(), 10u);
    EXPECT_EQ(openBars[1], "X Pilye  ¡  41¡ 16 ¡ 1148¡");  // 5.4 + 5 + 0.48 + 0.6 (a1's bend) = 11.48 m
    collect(1, marked);
    model::ResultFiles.RaftRecordCount = 1;
    const std::vector<std::string> bars = Rows(Quantity.FoundationRebarRows, 4001);
    ASSERT_EQ(bars.size(), 10u);
    EXPECT_EQ(bars[0], "X Düz    ¡  41¡ 20 ¡  552¡");
    EXPECT_EQ(bars[1], "X Pilye  ¡  41¡ 16 ¡  738¡");
    EXPECT_EQ(bars[2], "X Sol ila¡  54¡ 25 ¡  125¡");
    EXPECT_EQ(bars[3], "X Sag ila¡  54¡ 25 ¡  670¡");
    EXPECT_NEAR(open - marked, 4.8, 1e-4);
    const std::vector<std::string> row = Rows(Quantity.FoundationFormworkRows, 4001);
    ASSERT_EQ(row.size(), 1u);
    EXPECT_NE(row[0].find("¡   10.8¡   24.0¡"), std::string::npos) << row[0];
}

// A stored Lx above 10 m gives way to half the mean x extent of the corners,
// (5 + 5) / 4 = 2.5 m: X straight 2.5 + 0.6 + 0.6 - 0.08 = 3.62 m, X bent
// 2.5 + 0.48 + 1.2 = 4.18 m, X left additional 2.5 + 0.4 = 2.9 m; the y
// groups are counted across 2.5 m: floor(250 / 20) + 1 = 13 at 20 cm,
// floor(250 / 15) + 1 = 17 at 15 cm, floor(250 / 25) + 1 = 11 at 25 cm. The
// row shows the stored 12.00 m.
TEST_F(FoundationQuantityTest, ARaftLengthAboveTenMetresIsTakenFromItsCorners) {
    using RR = model::RaftRecord;
    RR r, kept;
    rt::Get(model::RaftFileNo, 1, kept);
    r = kept;
    r.Set(RR::LengthX, 12.0f);
    rt::Put(model::RaftFileNo, 1, r);
    double concrete = 0, formwork = 0, excavation = 0;
    quantity::CollectFoundationRebar(concrete, formwork, excavation);
    rt::Put(model::RaftFileNo, 1, kept);
    const std::vector<std::string> bars = Rows(Quantity.FoundationRebarRows, 4001);
    const char* const expected[] = {
        "X Düz    ¡  41¡ 20 ¡  362¡", "X Pilye  ¡  41¡ 16 ¡  418¡", "X Sol ila¡  54¡ 25 ¡  290¡",
        "X Sag ila¡  54¡ 25 ¡  290¡", "X Alt duz¡  33¡ 14 ¡  362¡", "Y Düz    ¡  13¡ 14 ¡  912¡",
        "Y Pilye  ¡  13¡ 16 ¡  968¡", "Y Sol ila¡  17¡ 16 ¡  840¡", "Y Sag ila¡  17¡ 16 ¡  840¡",
        "Y Alt duz¡  11¡ 14 ¡  912¡"};
    ASSERT_EQ(bars.size(), std::size(expected));
    for (std::size_t k = 0; k < bars.size(); ++k) EXPECT_EQ(bars[k], expected[k]) << k;
    const std::vector<std::string> row = Rows(Quantity.FoundationFormworkRows, 4001);
    ASSERT_EQ(row.size(), 1u);
    EXPECT_NE(row[0].find("¡ 12.00¡ 8.00 ¡"), std::string::npos) << row[0];
}

// "RotreDon" of the settings store at 0 leaves out the bottom straight bars:
// the panel keeps its eight groups of top, bent and support bars.
TEST_F(FoundationQuantityTest, RaftWithoutTheBottomBarSettingHasEightGroups) {
    rt::SaveSetting(model::SettingsApp, "ZOVTEM", "RotreDon", "0");
    double concrete = 0, formwork = 0, excavation = 0;
    quantity::CollectFoundationRebar(concrete, formwork, excavation);
    rt::DeleteSetting(model::SettingsApp, "ZOVTEM", "RotreDon");
    const std::vector<std::string> bars = Rows(Quantity.FoundationRebarRows, 4001);
    ASSERT_EQ(bars.size(), 8u);
    for (const std::string& b : bars) EXPECT_EQ(b.find("Alt duz"), std::string::npos) << b;
    EXPECT_EQ(bars[0].substr(0, 9), "X Düz    ");
    EXPECT_EQ(bars[4].substr(0, 9), "Y Düz    ");
}

// The back-line footing of five spans (H 50, Bo = B 40, extents 0.125 m at
// every support, spans 2.25, 2.75, 5.00, 2.75 and 2.25 m from column S109
// over a support of no column to S110, on to S111, over a support of no
// column to S112; 15 m node to node, no extensions). Worked by hand:
// - rows: 0.40 x 0.50 = 0.2 m³ a metre, 1.0 on the 5 m span;
// - own extents xl = xr = 0.125 + (w - 0.25) / 4, at least 0.7: 0.70
//   (2.25 m, from 0.625), 0.75 (2.75 m), 1.3125 (5 m); into the previous and
//   next spans the same of those spans, 0.7 before the first and after the
//   last;
// - left length SL = xp + xl (+ 0.5 at the first two spans), right length
//   SR = xn + xr (+ 0.5 at the last two): SL 1.90, 1.95, 2.0625, 2.0625,
//   1.45; SR 1.45, 2.0625, 2.0625, 1.95, 1.90 (2.0625 m prints 206 cm);
// - bent bars w + lb + rb + 0.5, lb = xp, rb = xn, the first rule that
//   applies: span 1 lb = 0.5: 2.25 + 0.5 + 0.75 + 0.5 = 4.00; span 2 (the
//   second, E = 2.25 < 3) lb = 0.5 + 2.25: 2.75 + 2.75 + 1.3125 + 0.5 =
//   7.3125; span 3 none: 5 + 0.75 + 0.75 + 0.5 = 7.00; span 4 (last but
//   one, D = 2.25 < 3) rb = 2.75: 7.3125; span 5 rb = 0.5: 4.00;
// - span bars (spans 2 to 4 only, 3 ø16) sb + w + ei + laps, a lap
//   0.05 x 16 = 0.8 but w1 + 0.5 = 2.75 at the second span and wn + 0.5 =
//   2.75 at the last but one: 0.125 + 2.75 + 0.125 + 2.75 + 0.8 = 6.55,
//   then 0.125 + 5 + 0.125 + 0.8 + 0.8 = 6.85, then 6.55;
// - stirrups of one set, 1.60 m (2 x 0.45 + 2 x 0.35); 20 cm apart with
//   10 cm end spacing: 225 - 200 and 275 - 200 are not above 100, so
//   floor(225 / 10) = 22 and 27; 500 - 200 = 300: 15 + 2 x 10 = 35;
// - L = 15 > 12: p = floor(15 / 12) + 1 = 2 laps of 50 diameters: montage
//   2 ø14 of 1.0 + 15 + 1.4 = 17.40 m, web bars 2 ø12 of 15 + 1.2 = 16.20 m;
//   no base wider than the web, no downstand: nothing more.
// The member's concrete is 0.2 x 15 = 3.0 m³.
class MultiSpanFootingTest : public FoundationQuantityTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = FoundationQuantityTest::Spec();
        s.multiSpanFooting = true;
        return s;
    }
};

TEST_F(MultiSpanFootingTest, InnerSpansTakeTheirNeighboursAndTheLaps) {
    double concrete = 0, formwork = 0, excavation = 0;
    quantity::CollectFoundationRebar(concrete, formwork, excavation);
    const std::vector<std::string> rows = Rows(Quantity.FoundationFormworkRows, 1003);
    ASSERT_EQ(rows.size(), 5u);
    const std::string first = "¡S3   S109-        ¡  2.25¡   50 ¡   40 ¡   25 ¡   40 ¡       ¡";
    const std::string last = "¡S3       -S112    ¡  2.25¡   50 ¡   40 ¡   25 ¡   40 ¡       ¡";
    EXPECT_EQ(rows[0].substr(0, first.size()), first);
    EXPECT_EQ(rows[2], "¡S3   S110-S111    ¡  5.00¡   50 ¡   40 ¡   25 ¡   40 ¡       ¡    1.0¡");
    EXPECT_EQ(rows[4].substr(0, last.size()), last);
    const char* const expected[] = {
        "SolUstIla¡   2¡ 14 ¡  190¡", "SolAltIla¡   2¡ 12 ¡  190¡", "SagUstIla¡   2¡ 14 ¡  145¡",
        "Pilye    ¡   2¡ 16 ¡  400¡", "Etriye   ¡  22¡  8 ¡  160¡",
        "SolUstIla¡   2¡ 14 ¡  195¡", "SolAltIla¡   2¡ 12 ¡  195¡", "SagUstIla¡   2¡ 14 ¡  206¡",
        "Pilye    ¡   2¡ 16 ¡  731¡", "Düz      ¡   3¡ 16 ¡  655¡", "Etriye   ¡  27¡  8 ¡  160¡",
        "SolUstIla¡   2¡ 14 ¡  206¡", "SolAltIla¡   2¡ 12 ¡  206¡", "SagUstIla¡   2¡ 14 ¡  206¡",
        "Pilye    ¡   2¡ 16 ¡  700¡", "Düz      ¡   3¡ 16 ¡  685¡", "Etriye   ¡  35¡  8 ¡  160¡",
        "SolUstIla¡   2¡ 14 ¡  206¡", "SolAltIla¡   2¡ 12 ¡  206¡", "SagUstIla¡   2¡ 14 ¡  195¡",
        "Pilye    ¡   2¡ 16 ¡  731¡", "Düz      ¡   3¡ 16 ¡  655¡", "Etriye   ¡  27¡  8 ¡  160¡",
        "SolUstIla¡   2¡ 14 ¡  145¡", "SolAltIla¡   2¡ 12 ¡  145¡", "SagUstIla¡   2¡ 14 ¡  190¡",
        "Pilye    ¡   2¡ 16 ¡  400¡", "Etriye   ¡  22¡  8 ¡  160¡",
        "Montaj   ¡   2¡ 14 ¡ 1740¡", "Gövde    ¡   2¡ 12 ¡ 1620¡"};
    const std::vector<std::string> bars = Rows(Quantity.FoundationRebarRows, 1003);
    ASSERT_EQ(bars.size(), std::size(expected));
    for (std::size_t k = 0; k < bars.size(); ++k) EXPECT_EQ(bars[k], expected[k]) << k;
    // The member's own concrete, its five records from any one of them.
    const std::int32_t n = Quantity.FoundationRecordCount;
    std::int32_t from = 0, to = 0;
    concrete = formwork = 0;
    Quantity.FoundationFormworkRows.clear();
    Quantity.FoundationRebarRows.clear();
    quantity::CollectContinuousFootingBars(n - 2, from, to, concrete, formwork);
    EXPECT_EQ(from, n - 4);
    EXPECT_EQ(to, n);
    EXPECT_NEAR(concrete, 3.0, 1e-6);
    EXPECT_EQ(formwork, 0);
}

class CantileverFootingQuantityTest : public FoundationQuantityTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = FoundationQuantityTest::Spec();
        s.footingCantilevers = true;
        return s;
    }
};

// zovdemo's --footing-cantilevers: S1 (H 80 cm) runs from a 1.5 m start
// cantilever (end code 3) over its 5 m span to a 1.5 m end cantilever (end
// code 4, record 3; its start extents 0.15 m, none at its free end). The end
// cantilever's right top bars (2 of 14 mm) reach H / 100 + w + max(0.7,
// (D - si'' - ei'') / 4 + eb'') with the span after it D = 0 and its own
// extents: 0.8 + 1.5 + max(0.7, (0 - 0.15 - 0) / 4 + 0) = 3.00 m, where a
// last span of another end code would take xn + xr + H / 100 = 0.7 + 0.7 +
// 0.8 = 2.20 m. It has no right bottom bars (a count of 0).
TEST_F(CantileverFootingQuantityTest, TheEndCantileversRightBarsReachPastItsFreeEnd) {
    using FR = model::FoundationRecord;
    FR r;
    rt::Get(model::FoundationFileNo, 3, r);
    ASSERT_EQ(r.Get(FR::SpanType), 4);
    ASSERT_EQ(r.Get(FR::FoundationNumber), 1);
    ASSERT_EQ(model::Model.ContinuousFootingTable[1].V2, 80);
    double concrete = 0, formwork = 0, excavation = 0;
    quantity::CollectFoundationRebar(concrete, formwork, excavation);
    const std::vector<std::string> bars = Rows(Quantity.FoundationRebarRows, 1001);
    // The start cantilever's 5 groups, the inner span's 6, then the end
    // cantilever's left top, left bottom and right top bars.
    ASSERT_GE(bars.size(), 14u);
    EXPECT_EQ(bars[13], "SagUstIla¡   2¡ 14 ¡  300¡");
    EXPECT_EQ(bars[14].substr(0, 9), "Pilye    ");
}

}  // namespace
}  // namespace dralip::test
