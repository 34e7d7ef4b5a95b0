// The printed quantity take-off on the demo building: the chapter against
// golden files reviewed by hand, the summaries against the member tables,
// and the spreadsheet copy opened by its real reader.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "quantity_demo_fixture.h"
#include "../chapters/golden_files.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/headless_job.h"
#include "dralip/engine/print_state.h"
#include "dralip/office_export/rebar_quantity_export.h"
#include "dralip/quantity/foundation_quantities.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/quantity_takeoff.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using quantity::Quantity;

class QuantityTakeOffTest : public QuantityDemoFixture {
protected:
    static void Chapter() { ASSERT_TRUE(RunChapter("PrintQuantityTakeOff")); }
};

TEST_F(QuantityTakeOffTest, TurkishTextFile) {
    const std::string path = dir.File("quantity_tr.PRN");
    testing_support::WriteFile(path, PrintText(Chapter));
    ExpectGoldenFile(path, "quantity", "quantity_tr.PRN");
}

TEST_F(QuantityTakeOffTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    const std::string path = dir.File("quantity_en.PRN");
    testing_support::WriteFile(path, PrintText(Chapter));
    ExpectGoldenFile(path, "quantity", "quantity_en.PRN");
}

TEST_F(QuantityTakeOffTest, EnglishGraphicPages) {
    common::Language.EnglishFlag = 1;
    const std::string path = dir.File("quantity_en.GPR");
    testing_support::WriteFile(path, PrintGraphic(Chapter));
    ExpectGoldenFile(path, "quantity", "quantity_en.GPR");
}

// The summaries hold what the member tables added, and a second print of the
// chapter gives the same totals.
TEST_F(QuantityTakeOffTest, SummariesEqualTheTablesAndRepeat) {
    const std::string first = PrintText(Chapter);
    const auto concrete = Quantity.StoreyConcreteVolume;
    const auto steel = Quantity.StoreyRebarWeight;
    const std::int32_t items = Quantity.RebarItemCount;
    EXPECT_EQ(PrintText(Chapter), first);
    EXPECT_EQ(Quantity.RebarItemCount, items);
    for (std::int32_t st = 1; st <= model::Model.StoreyCount; ++st) {
        EXPECT_EQ(Quantity.StoreyConcreteVolume[2][st], concrete[2][st]);
        double bars = 0;
        for (int s = 0; s <= 15; ++s) bars += steel[2][st][s];
        // The recorded beam items of the storey weigh what the summary shows.
        double items = 0;
        for (std::int32_t k = 1; k <= Quantity.RebarItemCount; ++k) {
            const quantity::RebarItem& r = Quantity.RebarItemList[static_cast<std::size_t>(k)];
            if (r.Kind == 2 && model::Model.BeamTable[r.Member].Number / model::Model.BeamDivisor == st)
                items += r.Count * (r.Diameter * r.Diameter / 162.2) * (r.Length / 100.0);
        }
        EXPECT_NEAR(bars, items, 0.01 * items + 0.5) << st;
    }
}

// A print starts from its own work state: what the previous print left in
// the chapter's state (the member of the last item it recorded, the
// foundation member it collected last) reaches none of the items of the next
// one. The extra mat bars come first and carry no member of their own.
TEST_F(QuantityTakeOffTest, APrintRecordsTheSameItemsWhateverTheLastOneLeft) {
    PrintText(Chapter);
    const std::vector<quantity::RebarItem> first(Quantity.RebarItemList.begin(),
                                                 Quantity.RebarItemList.begin() + Quantity.RebarItemCount + 1);
    const auto rows = Quantity.FoundationRebarRows;
    ASSERT_GT(first.size(), 1u);
    ASSERT_EQ(first[1].Kind, quantity::KindMatBar);
    EXPECT_EQ(first[1].Member, 0);
    Quantity.RebarItemKind = quantity::KindPanel;
    Quantity.RebarItemMember = 9999;
    Quantity.CurrentFoundationMember = 4999;
    Quantity.DominantSlabFillKind = 3;
    Quantity.FoundationRecordCount = 7;
    Quantity.LowestFoundationLevel = -9;
    PrintText(Chapter);
    ASSERT_EQ(Quantity.RebarItemCount + 1, static_cast<std::int32_t>(first.size()));
    for (std::size_t k = 1; k < first.size(); ++k) {
        const quantity::RebarItem& r = Quantity.RebarItemList[k];
        EXPECT_EQ(r.Kind, first[k].Kind) << k;
        EXPECT_EQ(r.Member, first[k].Member) << k;
        EXPECT_EQ(r.Diameter, first[k].Diameter) << k;
        EXPECT_EQ(r.Count, first[k].Count) << k;
    }
    ASSERT_EQ(Quantity.FoundationRebarRows.size(), rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(Quantity.FoundationRebarRows[k].Member, rows[k].Member) << k;
}

// The fill kind that most slabs share names the filler column. The demo's
// 18 slabs (3 storeys of 3 x 2 bays): on storey 1 the ribbed slab of fill
// code 107 (kind 1), the waffle of 305 (kind 3), the void slab of 208 with
// system byte 2 (kind 4, not 2) and three slabs without ribs (kind 0); the
// 12 slabs of storeys 2 and 3 have no ribs (kind 0): 15 of kind 0, so 0.
// The cases then give storey 2 and storey 3 ribs 10 / 50 and a fill code
// each (storey 3's last slab apart), the counts by hand (kinds 0 1 2 3 4):
//   207 / 107 / 107: 3 7 6 1 1 -> 1;   207 / 307 / 307: 3 1 6 7 1 -> 3;
//   207 / 307 / none: 4 1 6 6 1, kinds 2 and 3 tie -> the lower, 2;
//   207 / 208 system 2 / same: 3 1 6 1 7 -> 4;
//   107 / 520 / 520: 520 / 100 = 5 is above 4, so kind 0: 9 7 0 1 1 -> 0;
//   207 with no rib spacing / 107 / 107: storey 2 stays kind 0: 9 7 0 1 1 -> 0.
TEST_F(QuantityTakeOffTest, MostSlabsFillKindNamesTheFillerColumn) {
    model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.FloorCount, 18);
    EXPECT_EQ(quantity::DominantSlabFill(), 0);
    struct Fill {
        std::int16_t spacing, code;
        std::uint8_t system;
    };
    const Fill none{0, 0, 0};
    const struct {
        Fill second, third, thirdLast;
        std::int32_t kind;
    } cases[] = {
        {{50, 207, 0}, {50, 107, 0}, {50, 107, 0}, 1},
        {{50, 207, 0}, {50, 307, 0}, {50, 307, 0}, 3},
        {{50, 207, 0}, {50, 307, 0}, none, 2},
        {{50, 207, 0}, {50, 208, 2}, {50, 208, 2}, 4},
        {{50, 107, 0}, {50, 520, 0}, {50, 520, 0}, 0},
        {{0, 207, 0}, {50, 107, 0}, {50, 107, 0}, 0},
    };
    for (const auto& c : cases) {
        for (std::int32_t e = 1; e <= m.FloorCount; ++e) {
            model::FloorEntry& f = m.FloorTable[e];
            const std::int32_t storey = f.Number / m.SlabDivisor;
            if (storey < 2) continue;
            const Fill& g = storey == 2 ? c.second : e == m.FloorCount ? c.thirdLast : c.third;
            f.V7 = g.spacing > 0 || g.code > 0 ? 10 : 0;
            f.V8 = g.spacing;
            f.V13 = g.code;
            f.V25 = g.system;
        }
        EXPECT_EQ(quantity::DominantSlabFill(), c.kind) << c.second.code << " " << c.third.code;
    }
    // The tie of kinds 2 and 3 printed: the summary heads its filler column
    // with the gas-concrete word, the cell's tenth character left blank.
    const Fill tie[] = {{50, 207, 0}, {50, 307, 0}};
    for (std::int32_t e = 1; e <= m.FloorCount; ++e) {
        model::FloorEntry& f = m.FloorTable[e];
        const std::int32_t storey = f.Number / m.SlabDivisor;
        if (storey < 2) continue;
        const bool plain = storey == 3 && e == m.FloorCount;
        f.V7 = plain ? 0 : 10;
        f.V8 = plain ? 0 : tie[storey - 2].spacing;
        f.V13 = plain ? 0 : tie[storey - 2].code;
        f.V25 = 0;
    }
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText(Chapter);
    EXPECT_EQ(Quantity.DominantSlabFillKind, 2);
    EXPECT_NE(text.find("\xA1Sto. > Story name     \xA1 Concrete\xA1R.C.Form \xA1Gas conc. \xA1"), std::string::npos);
}

// The opening below a beam deepens its row; the cantilever end adds its face.
TEST_F(QuantityTakeOffTest, ExtraDepthAndFreeEnd) {
    const std::string text = PrintText(Chapter);
    const std::string top = std::to_string(model::Model.StoreyCount);
    // The deepened beam: H 50 + 30 shown as 80, F = (50 + 35 + 30) × 4.70 / 100
    // + 0.30 × 2 × 4.70 = 8.23 m², C = 0.80 × 0.30 × 4.70 = 1.13 m³.
    // The cantilever end adds its face: 5.41 + 0.30 × 0.50 = 5.56 m².
    EXPECT_NE(text.find("\xA1K" + top + "09  \xA1   30\xA1   50\xA1   35\xA1   50\xA1  4.70\xA1     5.56\xA1"),
              std::string::npos);
    EXPECT_NE(text.find("\xA1K" + top + "03  \xA1   30\xA1   80\xA1   50\xA1   35\xA1  4.70\xA1     8.23\xA1     1.13\xA1"),
              std::string::npos);
}

// Beam 207 of storey 2 runs over three records: 24 (column 21 at its first
// end, span 25 beyond its second), 25 (no columns) and 26 (column 24 at its
// second end). Its one row comes from its first listed record, 24, whose
// own ends give the column joints: 0.30 x 0.50 = 0.15 m² at column 21 and
// nothing at its second end. Column 21 also takes beam 211 (record 28, its
// second end): 0.30 m²; column 24 takes only beam 217 (record 34, its second
// end): 0.15 m², the listed record of beam 207 not reaching it. Neither end
// of record 24 is free (a column, a neighbouring span), so the row is
// (35 + 35 + 30) x 14.70 / 100 = 14.70 m² less the beams resting on it.
TEST_F(QuantityTakeOffTest, ColumnJointsAndFreeEndsAreThoseOfTheListedSpan) {
    const std::string text = PrintText(Chapter);
    ASSERT_EQ(model::Model.BeamTable[24].Number, model::Model.BeamTable[26].Number);
    EXPECT_NEAR(Quantity.ColumnBeamJointArea[21], 0.30, 1e-6);
    EXPECT_NEAR(Quantity.ColumnBeamJointArea[24], 0.15, 1e-6);
    // Column 24 (S212), 30 x 30 cm over 3.00 m: 4 x 0.30 x 3.00 - 0.15 = 3.45 m².
    EXPECT_NE(text.find("\xA1S212  \xA1 Dikdortgen \xA1   30\xA1   30\xA1  120\xA1  3.00\xA1     3.45\xA1"),
              std::string::npos);
}

// The bar cells of a beam, three to a line after the member cell, the
// further lines opened by "¡      ¡" and the last one completed with empty
// cells: every line 8 + 3 x 26 = 86 characters, the separator's width. K202
// (record 19, spans on both sides, supports 0.15 m) has montage bars of
// 5.00 + 0.15 + 0.15 = 5.30 m, and stirrups of 2 x (80 - 4 x 1.0) / 100 +
// 0.2 = 1.72 m; its extra top bars at either end are taken away in turn.
TEST_F(QuantityTakeOffTest, BarCellsRunThreeToALineAndTheLastIsCompleted) {
    using model::BeamRebarRecord;
    model::BeamRebarRecord kept;
    rt::Get(model::BeamRebarFileNo, 19, kept);
    ASSERT_EQ(model::Model.BeamTable[19].Number, 202);
    const std::string head = "\xA1K202  \xA1", more = "\xA1      \xA1", empty = "         \xA1    \xA1    \xA1     \xA1";
    const std::string montage = "Montaj   \xA1   2\xA1 14 \xA1  530\xA1", stirrups = "Etriye   \xA1  37\xA1  8 \xA1  172\xA1";
    const std::string straight = "D\xFCz      \xA1   3\xA1 14 \xA1  642\xA1";
    const std::string left = "SolUstIla\xA1   1\xA1 16 \xA1  265\xA1", right = "SagUstIla\xA1   1\xA1 16 \xA1  265\xA1";
    struct Case {
        const char* name;
        std::int16_t left, right, straight;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"five cells: three, then two and one empty", 1, 1, 3,
         {head + montage + straight + left, more + right + stirrups + empty}},
        {"four cells: three, then one and two empty", 0, 1, 3,
         {head + montage + straight + right, more + stirrups + empty + empty}},
        {"three cells: one line", 0, 0, 3, {head + montage + straight + stirrups}},
        {"two cells: one line and one empty", 0, 0, 0, {head + montage + stirrups + empty}},
    };
    for (const Case& c : cases) {
        model::BeamRebarRecord k = kept;
        k.Set(BeamRebarRecord::StartExtraTopCount, c.left);
        k.Set(BeamRebarRecord::EndExtraTopCount, c.right);
        k.Set(BeamRebarRecord::BottomStraightCount, c.straight);
        rt::Put(model::BeamRebarFileNo, 19, k);
        const std::string text = PrintText(Chapter);
        std::string block;
        for (const std::string& l : c.lines) {
            EXPECT_EQ(l.size(), 86u) << c.name;
            block += l + "\r\n";
        }
        // The beam's lines stand together, followed by the next separator.
        EXPECT_NE(text.find(block + "\xC3\xC4"), std::string::npos) << c.name;
    }
    rt::Put(model::BeamRebarFileNo, 19, kept);
}

// With the material filter on, a beam of a material of its own has no row.
TEST_F(QuantityTakeOffTest, MaterialFilterLeavesOutItsBeams) {
    long first = 1;
    while (model::Model.BeamTable[first].V15 != 0) ++first;
    model::BeamEntry& e = model::Model.BeamTable[first];
    e.MaterialNumber = 2;
    const std::string label = "\xA1K" + column_wall::MemberLabel(e.Number, model::Model.BeamDivisor) + "  \xA1";
    model::Model.OptionBit1 = 0;
    EXPECT_NE(PrintText(Chapter).find(label), std::string::npos) << label;
    model::Model.OptionBit1 = 1;
    EXPECT_EQ(PrintText(Chapter).find(label), std::string::npos) << label;
}

// The printed page of the general tab (whose default boxes hold the chapter):
// the slab and beam tables with their frames and totals.
TEST_F(QuantityTakeOffTest, PrintedPageHoldsTheSlabAndBeamTables) {
    const std::string pdf = dir.File("general.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 0, message)) << message;
    // The first page holding `mark`, its text and (with ZOV_KEEP_PAGE) its picture.
    const auto pageWith = [&](const char* mark, const std::string& suffix) {
        int page = 0;
        for (int p = 1; p <= 40 && page == 0; ++p)
            if (CommandOutput("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf +
                              "' - 2>/dev/null")
                    .find(mark) != std::string::npos)
                page = p;
        if (page == 0) return std::string();
        if (const char* keep = std::getenv("ZOV_KEEP_PAGE"))
            CommandOutput("pdftoppm -f " + std::to_string(page) + " -l " + std::to_string(page) +
                          " -r 100 -gray -png -singlefile '" + pdf + "' '" + keep + suffix + "'");
        return CommandOutput("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf +
                             "' - 2>/dev/null");
    };
    const std::string text = pageWith("Plak Dolgu", "");
    EXPECT_NE(text.find("183.17"), std::string::npos) << text;
    const std::string beams = pageWith("K104", "_beams");
    EXPECT_NE(beams.find("23.58"), std::string::npos) << beams;
    const std::string rebar = pageWith("7x,9y", "_rebar");
    EXPECT_NE(rebar.find("7x,9y"), std::string::npos) << rebar;
    // The foundation tables open the chapter: the three formwork sub-tables
    // and the bar groups with the extra mat bars.
    const std::string foundation = pageWith("TEMEL KALIP VE BETON", "_foundation");
    for (const char* mark : {"Temel kiris", "Tekil Temel", "Radye plak", "Mat Duz", "Hatil", "Filiz"})
        EXPECT_NE(foundation.find(mark), std::string::npos) << mark << foundation;
}

// The storey-1 slabs of the demo: the waffle pans' rib sides are in the
// storey's formwork but in no row, the dome's rise of 0 is measured as 60 %
// and kept so in the slab table, and a slab of its own material leaves the
// table with the filter.
TEST_F(QuantityTakeOffTest, SlabTableRowsAndStoreyTotals) {
    const std::int32_t divisor = model::Model.SlabDivisor;
    std::int32_t dome = 0, plain = 0;
    for (std::int32_t e = 1; e <= model::Model.FloorCount; ++e) {
        const model::FloorEntry& f = model::Model.FloorTable[e];
        if (f.Number / divisor == 1 && f.V5 == 3) dome = e;
        if (f.Number / divisor == 2 && plain == 0) plain = e;
    }
    ASSERT_GT(dome, 0);
    ASSERT_GT(plain, 0);
    ASSERT_EQ(model::Model.FloorTable[dome].V8, 0);
    const std::string text = PrintText(Chapter);
    EXPECT_EQ(model::Model.FloorTable[dome].V8, 60);
    // Rows 17.81 (three), 41.09, 27.98 and 32.16; the pans add 28.50.
    EXPECT_NEAR(Quantity.StoreyFormworkArea[quantity::KindSlab][1], 3 * 17.8125 + 41.094 + 27.98 + 32.16 + 28.5, 0.02);
    EXPECT_NEAR(Quantity.StoreyRibbedFillVolume[1], 3.5625 + 17.8125 * 0.75 * 0.52, 0.001);
    EXPECT_NE(text.find("183.17     20.62      10.51"), std::string::npos);
    const std::string label = "\xA1" "D" + column_wall::MemberLabel(model::Model.FloorTable[plain].Number, divisor);
    EXPECT_NE(text.find(label), std::string::npos) << label;
    model::Model.FloorTable[plain].V24 = 2;
    model::Model.OptionBit1 = 1;
    EXPECT_EQ(PrintText(Chapter).find(label), std::string::npos) << label;
}

// The demo's first two joist slabs of storey 1, worked by hand. Both are
// 5 m x 4 m in the record with 0.125 m inner values on every edge; 0.4 h
// (12.8 and 12 cm) is not below the spans, so the record spans stand and
// each edge takes the mean of its two values, 0.0625 m (dX = dY = 0.125).
// N101, ribs along X (h 32, b 10, s 50): 7 ribs, Int(3.875 x 100 / 50);
// 2 span bars per rib, 14 of 5.125 m; bent bars 1 per rib, 7 of 5 + 0 (no
// neighbour across edge 1) + 1.28125 (slab 2's clear 4.875 / 4 + 0.0625) +
// 0.256 + 0.3825 + 0.0625 = 6.98 m; Y bent bars 4 + 0 + 1.03125 + 0.256 +
// (0.0625 + 0.32) + 0.0625 = 5.73 m, running on across edge 4 into the dome:
// its rise, 0 in the project, is kept as 60 by the formwork table, a rib
// spacing above 0, so this is no joist slab running into a solid one (the
// dome's clear 3.875 / 4 + 0.0625 = 1.03125); the Y bars spread at 30 cm,
// Int(487.5 / 30) + 1 = 17; the topping at 25 cm, Int(4 / 0.25) = 16 and
// Int(5 / 0.25) = 20; rib stirrups (Int(487.5 / 20) + 1) x 7 = 175 of
// 2 x 0.42 + 0.08 = 0.92 m; one transverse rib (Int(4.775 / 4)) of
// 4 - 0.25 + 0.4 = 4.15 m with 2 span and 2 montage bars and
// Near(415 / 60) x (RoundUp(40 / 20) + 1) = 21 stirrups.
// N102, a two-way joist slab (h 30): 7 x 9 ribs, one bar per rib, the
// 8.5 mm topping at 20 cm, stirrups (19 + 1) x 7 = 140 and (15 + 1) x 9 = 144
// of 0.88 m, montage 7 and 9 bars, the Y ones bent down into both supports,
// 4 + 0.0625 + 0.30 + 0.0625 = 4.425 m (no slab across edge 3; beyond edge
// 4 the vault D105, whose rib spacing holds its rise of 100: the bars run on
// into it).
TEST_F(QuantityTakeOffTest, JoistSlabBarsByHand) {
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText(Chapter);
    const char* const lines[] = {
        "¡N101  ¡X span   ¡  14¡ 12 ¡  513¡X bentbar¡   7¡  8 ¡  698¡Y span   ¡  17¡  8 ¡  413¡",
        "¡7x    ¡Y bentbar¡  17¡  8 ¡  573¡X temp.  ¡  16¡  8 ¡  500¡Y temp.  ¡  20¡  8 ¡  400¡",
        "¡      ¡X stirrup¡ 175¡  8 ¡   92¡X montage¡   7¡ 10 ¡  545¡Y span   ¡   2¡ 12 ¡  415¡",
        "¡      ¡Y montage¡   2¡ 10 ¡  415¡Y stirrup¡  21¡  8 ¡   92¡",
        "¡N102  ¡X span   ¡   7¡ 10 ¡  513¡Y span   ¡   9¡ 10 ¡  413¡X temp.  ¡  20¡8.5 ¡  500¡",
        "¡7x,9y ¡Y temp.  ¡  25¡8.5 ¡  400¡X stirrup¡ 140¡  8 ¡   88¡Y stirrup¡ 144¡  8 ¡   88¡",
        "¡      ¡X montage¡   7¡ 10 ¡  513¡Y montage¡   9¡ 10 ¡  443¡"};
    for (const char* line : lines) EXPECT_NE(text.find(line), std::string::npos) << line;
}

// The L-shaped polygon column (the last column table entry, its member
// number another value) stood on the 60 cm continuous footing S2 in place of
// that footing's first column: its dowels are its six ".PMX" lines, filed
// under its index, 4 + 2 + 2 + 2 + 2 + 4 = 16 bars of 16 mm (slot
// (16 - 4) / 2 = 6), 0.60 + 1.1 = 1.70 m long, under the code 5000 + index.
TEST_F(QuantityTakeOffTest, APolygonColumnsDowelsAreItsBarLines) {
    using FR = model::FoundationRecord;
    const std::int32_t poly = model::Model.ColumnTotal;
    ASSERT_NE(model::Model.ColumnTable[poly].Number, poly);
    ASSERT_EQ(model::Model.ContinuousFootingTable[2].V2, 60);
    const auto n = static_cast<std::int32_t>(rt::LOF(model::FoundationFileNo) / model::FoundationRecordLength);
    std::int32_t at = 0;
    FR r;
    for (std::int32_t i = 1; i <= n && at == 0; ++i) {
        rt::Get(model::FoundationFileNo, i, r);
        if (r.Get(FR::FoundationKind) == model::ContinuousFootingKind && r.Get(FR::FoundationNumber) == 2) at = i;
    }
    ASSERT_GT(at, 0);
    r.Set(FR::ColumnA, static_cast<std::int16_t>(poly));
    rt::Put(model::FoundationFileNo, at, r);
    const auto bars = dralip::quantity::CountColumnBarsByDiameter(poly);
    for (std::size_t k = 0; k < bars.size(); ++k) EXPECT_EQ(bars[k], k == 6 ? 16 : 0) << k;
    Quantity = quantity::QuantityChapterState{};
    dralip::quantity::CollectColumnDowels(n);
    std::vector<std::string> rows;
    for (const quantity::FoundationRow& row : Quantity.FoundationRebarRows)
        if (row.Member == 5000 + poly) rows.push_back(row.Text);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], "Filiz    ¡  16¡ 16 ¡  170¡");
}

}  // namespace
}  // namespace dralip::test
