// The block list section: a list longer than the old line buffer prints
// whole, a table is moved whole to the next page when it fits there, and a
// table broken by the page end is closed and its head repeated.

#include "dralip/chapters/seismic/block_list.h"
#include "dralip/engine/print_state.h"
#include "model/results/block_list_file.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

class BlockListTest : public SeismicFixture {};

int Occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

std::vector<std::string> Table(int rows) {
    std::vector<std::string> t = {"ÚÄÄÄÄÂÄÄÄÄ¿", "¡ Kat¡  F ¡", "ÃÄÄÄÄÅÄÄÄÄ´"};
    for (int r = 1; r <= rows; ++r) t.push_back("¡" + std::to_string(1000 + r) + "¡ 1.0¡");
    t.push_back("ÀÄÄÄÄÁÄÄÄÄÙ");
    return t;
}

TEST_F(BlockListTest, LongListPrintsWhole) {
    std::vector<std::string> lines;
    for (int k = 1; k <= 6000; ++k) lines.push_back("line " + std::to_string(k));
    const std::string text = PrintText([&] { seismic::PrintBlockListLines(lines); });
    EXPECT_NE(text.find("   line 6000"), std::string::npos);
    EXPECT_NE(text.find("   line 5001"), std::string::npos);
}

TEST_F(BlockListTest, FileNameIsMatchedWithoutCase) {
    testing_support::WriteFile(base + ".FeaBlk", "a\r\nb");
    bool found = false;
    EXPECT_EQ(model::ReadBlockListFile(base + ".FEABLK", found), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(found);
    model::ReadBlockListFile(base + ".KBLK", found);
    EXPECT_FALSE(found);
}

TEST_F(BlockListTest, PageHandlingOfTables) {
    // A short table that does not fit below the line position starts a page.
    std::vector<std::string> lines = {"head"};
    for (const std::string& l : Table(10)) lines.push_back(l);
    const std::string moved = PrintGraphic([&] {
        Engine.LineY = Engine.UsablePageHeight - 30;
        seismic::PrintBlockListLines(lines);
    });
    EXPECT_EQ(Occurrences(moved, "ÚÄÄÄÄÂÄÄÄÄ¿"), 1);
    // A long table broken at the page end: its bottom rule closes the page
    // and the head is repeated once.
    lines = {"head"};
    for (const std::string& l : Table(80)) lines.push_back(l);
    const std::string broken = PrintGraphic([&] {
        Engine.LineY = Engine.UsablePageHeight - 60;
        seismic::PrintBlockListLines(lines);
    });
    EXPECT_EQ(Occurrences(broken, "ÚÄÄÄÄÂÄÄÄÄ¿"), 2);
    EXPECT_EQ(Occurrences(broken, "ÀÄÄÄÄÁÄÄÄÄÙ"), 2);
    EXPECT_EQ(Occurrences(broken, "¡1080¡ 1.0¡"), 1);
}

}  // namespace
}  // namespace dralip::test
