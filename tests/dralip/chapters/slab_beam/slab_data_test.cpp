// The continuous slab strips and the slab properties table.

#include "dralip/chapters/slab_beam/slab_data.h"

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/chapter_index.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "slab_beam_fixture.h"

namespace dralip::test {
namespace {

using model::Model;

// The language is left as the base fixture sets it, since some tests compare Turkish and English
// output; the others set the English flag themselves.
class SlabDataTest : public SlabBeamFixture {
protected:
    // Fills the strip table from entry 1, as its entries count from 1.
    void Strips(std::initializer_list<std::pair<int, const char*>> strips) {
        long i = 0;
        for (const auto& [code, text] : strips) {
            ++i;
            Model.ContinuousFloorTable[i].V1 = static_cast<std::int16_t>(code);
            Model.ContinuousFloorTable[i].Text = text;
        }
        // An empty entry ends the list. Without it the demo's later strips would still be printed,
        // and an empty argument would not clear the table.
        Model.ContinuousFloorTable[i + 1] = {};
    }
    static std::string StripRow(const char* dir, const std::string& text) {
        return std::string(" \xA1 ") + dir + "  \xA1" + slab_beam::PadText(text, 50) + "\xA1";
    }
};

TEST_F(SlabDataTest, NoStripsPrintNothingAtAll) {
    Strips({});
    // Neither the page counter nor the chapter's index entry may move when there is nothing to
    // print; a graphic file is used because its pages are counted.
    Engine.PageCounter = 3;
    const std::string prn = PrintGraphic([] { slab_beam::PrintContinuousSlabs(); });
    EXPECT_EQ(prn.find("SLAB"), std::string::npos);
    EXPECT_EQ(Engine.PageCounter, 3);
    EXPECT_EQ(ChapterIndexList[10].StartPage, 0);
}

TEST_F(SlabDataTest, StripDirectionsAndSlabLettersByTheProgramLanguage) {
    // Codes 100 and 101 print as X and Y. The small "d3" shows that only the capital slab letter
    // is exchanged.
    Strips({{100, "D101-D102-d3"}, {101, "D103-D104"}});
    std::string prn = PrintText([] { slab_beam::PrintContinuousSlabs(); });
    EXPECT_NE(prn.find(StripRow("X", "D101-D102-d3")), std::string::npos) << prn;
    EXPECT_NE(prn.find(StripRow("Y", "D103-D104")), std::string::npos) << prn;
    common::Language.EnglishFlag = 1;
    prn = PrintText([] { slab_beam::PrintContinuousSlabs(); });
    EXPECT_NE(prn.find(StripRow("X", "S101-S102-d3")), std::string::npos) << prn;
    // The letters follow the program's language at start-up, not the
    // report language chosen in the dialog.
    struct Case {
        int program, report;
        const char* strip;
        const char* title;
    };
    // The two settings are crossed, so each case shows the letter following one and the title
    // following the other.
    for (const Case& c : {Case{1, 0, "S101-S102-d3", "ŞERİT"}, Case{0, 1, "D101-D102-d3", "CONTINUOUS"}}) {
        common::Language.MemberLetterFlag = static_cast<std::int16_t>(c.program);
        common::Language.EnglishFlag = static_cast<std::uint8_t>(c.report);
        prn = PrintText([] { slab_beam::PrintContinuousSlabs(); });
        EXPECT_NE(prn.find(StripRow("X", c.strip)), std::string::npos) << c.program << prn;
        EXPECT_NE(prn.find(c.title), std::string::npos) << c.program << prn;
        EXPECT_EQ(common::ElementLetter("D"), c.program ? "S" : "D");
    }
    // Put back to -1, or the 0 of the last case would go on fixing the letters in later tests.
    common::Language.MemberLetterFlag = -1;
}

TEST_F(SlabDataTest, StartPageEntryByTheTabPrintedFrom) {
    Strips({{1, "D101"}});
    // The same chapter is listed under two index entries: 10 when printed from tab 1, 35 from tab
    // 2.
    for (const auto& [tab, entry] : {std::pair{1, 10}, std::pair{2, 35}}) {
        // Both are cleared in each pass, because the first pass leaves a 7 in entry 10.
        ChapterIndexList[10].StartPage = ChapterIndexList[35].StartPage = 0;
        Engine.CurrentTab = tab;
        Engine.PageCounter = 6;
        PrintGraphic([] { slab_beam::PrintContinuousSlabs(); });
        // The counter holds the pages already printed, so after 6 the chapter starts on page 7.
        EXPECT_EQ(ChapterIndexList[entry].StartPage, 7) << tab;
        EXPECT_EQ(ChapterIndexList[entry == 10 ? 35 : 10].StartPage, 0) << tab;
    }
}

TEST_F(SlabDataTest, ThicknessAgainstTheMinimum) {
    auto& s = Model.FloorTable[1];
    // Without rib width and spacing the slab counts as solid, and the cell shows the thickness
    // alone.
    s.V7 = s.V8 = 0;
    s.V2 = 12;
    EXPECT_EQ(slab_beam::ThicknessCell(1, true, 10), "  12\xC8 10");
    s.V2 = 9;
    EXPECT_EQ(slab_beam::ThicknessCell(1, true, 10), "   9< 10");
    // With the check off, the minimum is left out even though 9 is below it; the cell keeps its 8
    // characters.
    EXPECT_EQ(slab_beam::ThicknessCell(1, false, 10), "    9   ");
    // A ribbed slab shows its topping before the thickness, at least 5.
    s.V7 = 10, s.V8 = 40, s.V13 = 120, s.V2 = 32;
    EXPECT_EQ(slab_beam::ThicknessCell(1, false, 0), "20/32   ");
    // The topping is the last two digits of the code: 120 gives 20, while 102 gives 2, which is
    // raised to 5.
    s.V13 = 102;
    EXPECT_EQ(slab_beam::ThicknessCell(1, true, 10), "5/32\xC8 10");
}

TEST_F(SlabDataTest, KindCells) {
    common::Language.EnglishFlag = 1;
    auto& s = Model.FloorTable[1];
    struct Case {
        int ribWidth, ribSpacing, ribType, direction, kind;
        const char* cell;
    };
    // Each cell is a bar and ten characters, so a longer text is cut: "XY-2wRIBBED" loses its last
    // letter. The hundreds of the rib code select the type, so 320 is type 3, the two-way one
    // here.
    for (const Case& c : {Case{0, 0, 0, 0, 0, "\xA1 SLAB     "}, Case{0, 0, 0, 1, 0, "\xA1 X-1wSLAB "}, Case{0, 0, 0, 0, 1, "\xA1LADDER    "},
                          Case{0, 0, 0, 1, 1, "\xA1LADDER  -X"}, Case{10, 40, 120, 1, 0, "\xA1 X-RIBBED "}, Case{10, 40, 320, 0, 0, "\xA1XY-2wRIBBE"},
                          // A rib type outside the list, and a ribbed vault: the cell keeps its bar.
                          Case{10, 40, 920, 1, 0, "\xA1 X-       "}, Case{10, 40, 120, 5, 0, "\xA1   RIBBED "}}) {
        s.V7 = static_cast<std::int16_t>(c.ribWidth), s.V8 = static_cast<std::int16_t>(c.ribSpacing);
        s.V13 = static_cast<std::int16_t>(c.ribType), s.V5 = static_cast<std::int16_t>(c.direction), s.V25 = static_cast<std::uint8_t>(c.kind);
        EXPECT_EQ(slab_beam::SlabKindText(1), c.cell) << c.ribType << " " << c.direction << " " << c.kind;
    }
}

TEST_F(SlabDataTest, TableRowsInTandKn) {
    // With 0 here the thickness column carries the minimum and its footnote; the 3 set further
    // down drops both and leaves a plain "d" heading.
    model::Options.Value[22][2] = 0;   // TS500
    for (long i = 1; i <= Model.FloorCount; ++i) Model.FloorTable[i].V3 = 0.5f, Model.FloorTable[i].V4 = 0.2f, Model.FloorTable[i].V2 = 12;
    common::Language.EnglishFlag = 1;
    std::string prn = PrintText([] { slab_beam::PrintSlabData(); });
    EXPECT_NE(prn.find("  0.500\xA1  0.200\xA1"), std::string::npos) << prn;
    EXPECT_NE(prn.find("  12\xC8 10\xA1"), std::string::npos) << prn;
    EXPECT_NE(prn.find("Dmin: TS500 minimum height"), std::string::npos) << prn;
    const auto lines = Lines(prn);
    EXPECT_EQ(lines[4].size(), 110u) << lines[4];
    // The factor turns 0.5 into 5.00 and 0.2 into 2.00, and the cells go from three decimals to
    // two within the same width.
    model::Options.PressureUnitFactor = 10;
    model::Options.Value[22][2] = 3;
    prn = PrintText([] { slab_beam::PrintSlabData(); });
    EXPECT_NE(prn.find("   5.00\xA1   2.00\xA1"), std::string::npos) << prn;
    EXPECT_NE(prn.find("   d    "), std::string::npos);
    EXPECT_NE(prn.find(" kN/m\xB2 "), std::string::npos);
    EXPECT_EQ(prn.find("Dmin"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test
