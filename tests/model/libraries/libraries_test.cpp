/*
 * Exercises the loaders of the bar, mesh and ZUR libraries against temporary program and data
 * folders. SetUp resets the shared state and supplies the diameters and steel classes the loaders
 * draw on. The tests then prepare or omit library files, call a loader and compare the shared
 * tables, the files on disk and the start-up log. Loading the bars can both fill gaps from the
 * options and change an option, so tests set their options before the call. PickDefaultBars works
 * from loaded tables and therefore comes after LoadBarTables.
 */
#include "model/libraries/libraries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "common/helpers/materials_state.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/project/startup_log.h"
#include "model/project/working_folder.h"

namespace model {
namespace {

namespace fs = std::filesystem;

// Splits at line feeds and drops one carriage return from each line, so both kinds of line end
// compare alike. A line end at the close of the text adds no empty entry, which the exact line
// counts below rely on.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Gives each test its own folders and a full reset of the globals the loaders write, because a
// table left by one test would otherwise decide the result of the next.
class LibrariesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Model = ProjectModel{};
        BarLibraries = BarLibraryState{};
        common::Materials = common::MaterialState{};
        ClearStartupLog();
        fs::create_directories(dir.File("prog"));
        fs::create_directories(dir.File("data"));
        Paths = ProjectPaths{};
        Paths.ProgramFolder = dir.File("prog");
        Paths.ProjectBasePath = dir.File("data/P");
        Options = OptionsState{};
        // Fifteen diameters are offered although a bar group holds 13, so a group filled from here
        // ends at 32 and leaves out 34 and 36.
        for (int i = 1; i <= 15; ++i) Options.BarDiameters[i] = static_cast<float>(2 * i + 6);  // 8..36
        Options.Value[12][9] = 14;
        Options.Value[12][14] = 14;
        Options.Value[12][15] = 16;
        common::Materials.SteelClassStrength[1] = 2200;
        common::Materials.SteelClassStrength[2] = 4200;
        Model.FloorSteelClass = Model.BeamColumnSteelClass = 2;
        // The longest wait for the editor. It leaves ample room for the script that pauses 0.3
        // seconds; the test of a late editor lowers it.
        ZurWriteTimeoutMs = 3000;
    }
    void TearDown() override {
        // Runs before the folder member is destroyed, so no library file is still open by then.
        rt::CloseAll();
        ClearStartupLog();
    }

    testing_support::TempFolder dir;
};

TEST_F(LibrariesTest, MissingRebarTableIsCreatedFromTheOptions) {
    LoadBarTables();
    const std::vector<std::string> lines = SplitLines(dir.Read("data/P.BAR"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], " 8  10  12  14  16  18  20  22  24  26  28  30  32 ");
    for (int g = 1; g <= 4; ++g) {
        // Positions count from 1. With 8, 10, 12, 14 at the head of the list, 14 is the fourth,
        // and since there is no 6 the first bar from 6 up is the same 8 as the first from 8 up.
        EXPECT_EQ(BarLibraries.BarGroupCount[g], 13);
        EXPECT_EQ(BarLibraries.BarGroupFrom6[g], 1);
        EXPECT_EQ(BarLibraries.BarGroupFrom8[g], 1);
        EXPECT_EQ(BarLibraries.BarGroupFrom14[g], 4);
    }
    // The new table is also copied to the program folder, byte for byte.
    EXPECT_EQ(dir.Read("prog/ZOV4.BAR"), dir.Read("data/P.BAR"));
    EXPECT_DOUBLE_EQ(BarLibraries.FirstColumnBarA, 5);  // 16 mm
    EXPECT_DOUBLE_EQ(BarLibraries.FirstColumnBarB, 4);  // 14 mm
    EXPECT_DOUBLE_EQ(BarLibraries.StrandTable[5][1], 0.929);
    EXPECT_DOUBLE_EQ(BarLibraries.StrandTable[6][5], 5);
}

TEST_F(LibrariesTest, ShortGroupIsRefilledAndTheFileRewritten) {
    // Group 2 lists only two diameters and is refilled with 13 from the options, while group 1
    // keeps its four. The zeros only fill up the row and are not counted as bars.
    std::string bar = "8 10 12 14 0 0 0 0 0 0 0 0 0\r\n10 12 0 0 0 0 0 0 0 0 0 0 0\r\n"
                      "12 14 16 0 0 0 0 0 0 0 0 0 0\r\n12 14 16 0 0 0 0 0 0 0 0 0 0\r\n1 0 5\r\nACME\r\n";
    for (int k = 1; k <= 3; ++k) bar += "1\r\n";
    dir.Write("data/P.BAR", bar);
    LoadBarTables();
    EXPECT_EQ(BarLibraries.BarGroupCount[1], 4);
    EXPECT_EQ(BarLibraries.BarGroupCount[2], 13);
    EXPECT_EQ(BarLibraries.BarTable[2][13], 32);
    EXPECT_EQ(BarLibraries.BarFileText, "ACME");
    EXPECT_EQ(BarLibraries.MeshLibrary[3].MeshUsable, 1);
    const std::vector<std::string> lines = SplitLines(dir.Read("data/P.BAR"));
    // The file is rewritten with one diameter a line: 4 groups of 13 make 52 lines, then one line
    // of three numbers, one of text and 1000 mesh flags. Group 2 therefore starts at index 13 and
    // the flags run from 54 to 1053.
    ASSERT_EQ(lines.size(), 52u + 1 + 1 + 1000);
    EXPECT_EQ(lines[3], " 14 ");
    EXPECT_EQ(lines[13], " 8 ");  // group 2 refilled from the options
    EXPECT_EQ(lines[52], " 1             0             5 ");
    EXPECT_EQ(lines[53], "ACME");
    EXPECT_EQ(lines[54], " 1 ");
    EXPECT_EQ(lines[1053], " 0 ");
}

TEST_F(LibrariesTest, FirstPositionsFallBackAndTheColumnMinimumIsClamped) {
    dir.Write("data/P.BAR", "6 8 10 12 0 0 0 0 0 0 0 0 0\r\n8 10 12 0 0 0 0 0 0 0 0 0 0\r\n"
                            "14 16 20 25 32 0 0 0 0 0 0 0 0\r\n6 8 9 0 0 0 0 0 0 0 0 0 0\r\n");
    // Lies above every bar of group 3, so the later value of 14 shows that loading the bars
    // changes the option itself.
    Options.Value[12][9] = 40;
    LoadBarTables();
    EXPECT_EQ(BarLibraries.BarGroupFrom14[1], 4);  // takes BarGroupFrom12
    EXPECT_EQ(BarLibraries.BarGroupFrom14[4], 0);  // no bar of 10 mm or more
    EXPECT_EQ(Options.Value[12][9], 14);             // lowered to the bar at BarGroupFrom14(3)
}

TEST_F(LibrariesTest, ColumnMinimumWithoutTenMillimetreBarsIsLeftAlone) {
    // Group 3 has no bar of 10 mm or more here, so there is no diameter to lower the minimum to
    // and the option must keep its value.
    dir.Write("data/P.BAR", "8 10 12 0 0 0 0 0 0 0 0 0 0\r\n8 10 12 0 0 0 0 0 0 0 0 0 0\r\n"
                            "6 8 9 0 0 0 0 0 0 0 0 0 0\r\n8 10 12 0 0 0 0 0 0 0 0 0 0\r\n");
    Options.Value[12][9] = 14;
    LoadBarTables();
    EXPECT_EQ(Options.Value[12][9], 14);
}

TEST_F(LibrariesTest, MeshPermissionTable) {
    struct Case {
        int floorClass, memberClass;
        bool hasLibrary;
        int allowed;
        float floors, members;
    };
    const Case cases[] = {
        {1, 2, true, 1, 0, 1},   // 2200 floors, 4200 members
        {2, 1, true, 1, 1, 0},
        {1, 1, true, 0, 0, 0},
        {2, 2, false, 0, 1, 1},  // no library: no meshes at all
    };
    for (const Case& c : cases) {
        Model.FloorSteelClass = c.floorClass;
        Model.BeamColumnSteelClass = c.memberClass;
        // Both flags start at 1 for each case, since the result is seen by which of them gets
        // cleared; a 0 left by the previous case would hide that.
        BarLibraries.MeshUseFloors = BarLibraries.MeshUseMembers = 1;
        if (c.hasLibrary) dir.Write("prog/HASIR.LIB", "Q131 1 1 150 150 1 5 1 5 0 0 2.05\r\n");
        else fs::remove(dir.File("prog/HASIR.LIB"));
        // Steel class 1 clears the flag of its own use, floors or members. With a library present,
        // meshes stay allowed while at least one use remains, so only the case with class 1 for
        // both drops to 0.
        SetMeshPermission();
        ReadMeshLibrary();
        EXPECT_EQ(BarLibraries.MeshAllowed, c.allowed);
        EXPECT_EQ(BarLibraries.MeshUseFloors, c.floors);
        EXPECT_EQ(BarLibraries.MeshUseMembers, c.members);
    }
}

TEST_F(LibrariesTest, MeshLibraryEndingWithANameAlone) {
    dir.Write("prog/HASIR.LIB", "\"Q131\",1,2,150,150,1,5,1,5,9,10,2.05\r\n\"Q188 LONGNAME\",1,2,150,150,2,6,1,6,0,0,2.9\r\n"
                                "\"R257\"\r\n");
    ReadMeshLibrary();
    // The third record has no values, so it is not counted although its name is already in slot 3.
    // Its name still carries the padding to ten characters, unlike the name of the completed first
    // record.
    EXPECT_EQ(BarLibraries.MeshCount, 2);
    EXPECT_EQ(BarLibraries.MeshLibrary[1].MeshName, "Q131");
    EXPECT_EQ(BarLibraries.MeshLibrary[2].MeshName, "Q188 LONGN");
    EXPECT_EQ(BarLibraries.MeshLibrary[2].BarsPerPlace1, 2);
    EXPECT_FLOAT_EQ(BarLibraries.MeshLibrary[2].MeshValue11, 2.9f);
    EXPECT_EQ(BarLibraries.MeshLibrary[3].MeshName, "R257      ");  // stored, reading stops
}

// Builds the library text: a title, a line with the product count and the usage mask 3, then one
// line a product. The elongation equals the product's number, so a test can tell which product a
// slot holds. With 0 products only the two head lines remain.
std::string ZurLibrary(int products) {
    std::string s = "ZUR LIBRARY VER 1.1\r\n" + std::to_string(products) + ",3\r\n";
    for (int k = 1; k <= products; ++k)
        s += "\"CFRP-" + std::to_string(k) + "\",0.165,2300000," + std::to_string(k) + ",1,35000\r\n";
    return s;
}

// The editor writes up to 100 products, the readers hold 50: the library of
// 100 keeps its first 50, the 50th read as written, and the file unchanged.
TEST_F(LibrariesTest, ZurLibraryOfTheEditorsHundredProductsKeepsItsFirstFifty) {
    const std::string written = ZurLibrary(100);
    dir.Write("prog/ZUR.LIB", written);
    LoadZurLibrary();
    EXPECT_EQ(BarLibraries.ZurCount, 50);
    EXPECT_EQ(BarLibraries.ZurUsageMask, 3);
    // Names are padded to 20 characters: 7 for "CFRP-50" and 13 blanks.
    EXPECT_EQ(BarLibraries.ZurTable[50].Name, "CFRP-50             ");
    EXPECT_FLOAT_EQ(BarLibraries.ZurTable[50].Elongation, 50);
    EXPECT_EQ(BarLibraries.ZurTable.UBound(), 50);
    EXPECT_EQ(dir.Read("prog/ZUR.LIB"), written);
    EXPECT_EQ(BarLibraries.ZurTable[1].Flag, 1);
    EXPECT_FLOAT_EQ(BarLibraries.ZurTable[1].Strength, 35000);
    // Slot 0 holds a row of dashes and no product; products from the file start at slot 1.
    EXPECT_EQ(BarLibraries.ZurTable[0].Name, "-----------");
}

TEST_F(LibrariesTest, ZurLibraryCountOutsideTheTableIsKeptWithinIt) {
    // A hand-edited library: more products than the editor writes, or a
    // count below zero. Neither stops the start-up.
    struct Case {
        int announced;
        int listed;
        int held;
        bool noted;
    };
    // The note depends on the announced count exceeding 50: 51 is noted and 50 is not. A count of
    // -4 is held as 0 without a note, even though three products are listed.
    for (const Case c : {Case{101, 101, 50, true}, Case{130, 100, 50, true}, Case{51, 51, 50, true}, Case{50, 50, 50, false},
                         Case{-4, 3, 0, false}}) {
        SCOPED_TRACE(c.announced);
        ClearStartupLog();
        BarLibraries = BarLibraryState{};
        std::string text = ZurLibrary(c.listed);
        // Replaces only the count at the start of the second line, over as many characters as the
        // listed number has: "100" becomes "130", and "3" becomes "-4". The product lines stay as
        // they were.
        text.replace(text.find("\r\n") + 2, std::to_string(c.listed).size(), std::to_string(c.announced));
        dir.Write("prog/ZUR.LIB", text);
        ASSERT_NO_THROW(LoadZurLibrary());
        EXPECT_EQ(BarLibraries.ZurCount, c.held);
        EXPECT_EQ(BarLibraries.ZurUsageMask, 3);
        if (c.held > 0) {
            EXPECT_EQ(BarLibraries.ZurTable[c.held].Name, "CFRP-" + std::to_string(c.held) + std::string(20 - 5 - std::to_string(c.held).size(), ' '));
        }
        EXPECT_EQ(BarLibraries.ZurTable[0].Name, "-----------");
        // The library's file number must be free again whatever the count was.
        EXPECT_FALSE(rt::Files.IsOpen(29));
        ASSERT_EQ(PendingStartupLog().size(), c.noted ? 1u : 0u);
        if (c.noted) {
            EXPECT_EQ(PendingStartupLog()[0], dir.File("prog/ZUR.LIB") + ": MORE THAN 50 PRODUCTS, ONLY 50 READ");
        }
    }
}

TEST_F(LibrariesTest, MissingZurLibraryWithoutTheEditorGivesAnEmptyLibrary) {
    // A count left from before must fall to 0 when there is neither a library nor an editor to
    // write one.
    BarLibraries.ZurCount = 5;
    LoadZurLibrary();
    EXPECT_EQ(BarLibraries.ZurCount, 0);
    EXPECT_FALSE(rt::Files.IsOpen(29));
}

// The library read again after the editor removed products, or with the
// file gone: none of the earlier read's products is left in the table (a
// member record naming one would otherwise still take its values).
TEST_F(LibrariesTest, ZurLibraryReadAgainKeepsNoProductOfTheEarlierRead) {
    struct Case {
        int products;  // in the file read second; -1 for no file
        int count, mask;
    };
    for (const Case c : {Case{1, 1, 3}, Case{0, 0, 3}, Case{-1, 0, 0}}) {
        SCOPED_TRACE(c.products);
        // The first read fills slots 1 to 3, so a second read with fewer products has something to
        // leave behind.
        dir.Write("prog/ZUR.LIB", ZurLibrary(3));
        LoadZurLibrary();
        ASSERT_EQ(BarLibraries.ZurCount, 3);
        ASSERT_FLOAT_EQ(BarLibraries.ZurTable[3].Elongation, 3);
        if (c.products >= 0) {
            dir.Write("prog/ZUR.LIB", ZurLibrary(c.products));
        } else {
            fs::remove(dir.File("prog/ZUR.LIB"));
        }
        LoadZurLibrary();
        EXPECT_EQ(BarLibraries.ZurCount, c.count);
        EXPECT_EQ(BarLibraries.ZurUsageMask, c.mask);
        // Checks the slots between the new count and the old one: with one product left these are
        // 2 and 3, with none all three.
        for (int k = c.count + 1; k <= 3; ++k) {
            EXPECT_EQ(BarLibraries.ZurTable[k].Name, "") << k;
            EXPECT_FLOAT_EQ(BarLibraries.ZurTable[k].Thickness, 0) << k;
            EXPECT_FLOAT_EQ(BarLibraries.ZurTable[k].Modulus, 0) << k;
            EXPECT_FLOAT_EQ(BarLibraries.ZurTable[k].Elongation, 0) << k;
        }
        if (c.count > 0) {
            EXPECT_FLOAT_EQ(BarLibraries.ZurTable[1].Elongation, 1);
        }
    }
}

// The stream is a temporary, so the script is flushed and closed at the end of that statement,
// before it is made executable. A script still open for writing may be refused when it is started.
void WriteScript(const std::string& path, const std::string& body) {
    std::ofstream(path) << "#!/bin/sh\n" << body;
    fs::permissions(path, fs::perms::owner_all);
}

TEST_F(LibrariesTest, MissingZurLibraryIsWrittenByTheEditorBeforeItIsRead) {
    const std::string lib = dir.File("prog/ZUR.LIB");
    // The editor writes the file slowly, in two parts.
    WriteScript(dir.File("prog/zur"), "[ \"$1\" = 1 ] || exit 3\nprintf 'ZUR LIBRARY VER 1.1\\r\\n2,0\\r\\n' > '" + lib +
                                          "'\nsleep 0.3\nprintf '\"A\",1,2,3,1,4\\r\\n\"B\",5,6,7,0,8\\r\\n' >> '" + lib + "'\n");
    LoadZurLibrary();
    EXPECT_EQ(BarLibraries.ZurCount, 2);
    EXPECT_FLOAT_EQ(BarLibraries.ZurTable[2].Strength, 8);
}

TEST_F(LibrariesTest, EditorThatDoesNotFinishInTimeLeavesTheLibraryEmpty) {
    const std::string lib = dir.File("prog/ZUR.LIB");
    // The head promises two products, but the script runs ten times longer than the 200 ms limit.
    // The half-written file must not be taken as a library, and the log must tell of it.
    WriteScript(dir.File("prog/zur"), "printf 'ZUR LIBRARY VER 1.1\\r\\n2,0\\r\\n' > '" + lib + "'\nsleep 2\n");
    ZurWriteTimeoutMs = 200;
    LoadZurLibrary();
    EXPECT_EQ(BarLibraries.ZurCount, 0);
    ASSERT_FALSE(PendingStartupLog().empty());
}

TEST_F(LibrariesTest, ProgramFolderThatRefusesTheCopyIsNoted) {
    fs::create_directories(dir.File("prog/ZOV4.BAR"));  // the copy cannot replace a folder
    LoadBarTables();
    // The failed copy does not stop the project's own table from being written; it costs one log
    // entry.
    EXPECT_TRUE(dir.Exists("data/P.BAR"));
    ASSERT_EQ(PendingStartupLog().size(), 1u);
    EXPECT_NE(PendingStartupLog()[0].find("ZOV4.BAR"), std::string::npos);
}

TEST_F(LibrariesTest, DefaultBarsTakeTheFirstDiameterReachingTheirMinimum) {
    Options.Value[21][1] = 10;
    Options.Value[21][2] = 40;   // none reaches it
    Options.Value[10][7] = 12;
    Options.Value[12][9] = 16;
    Options.Value[12][14] = 14;
    Options.Value[12][15] = 20;
    Options.Value[15][4] = 14;
    // The tables come first, because the defaults are picked from the diameters they hold.
    LoadBarTables();
    PickDefaultBars();
    EXPECT_EQ(BarLibraries.SlabDefaultBars[1], 10);
    // The largest diameter in the tables is 32, so a minimum of 40 finds no bar and gives 0.
    EXPECT_EQ(BarLibraries.SlabDefaultBars[2], 0);
    EXPECT_EQ(BarLibraries.BeamDefaultBars[1], 12);
    EXPECT_EQ(BarLibraries.ColumnDefaultBars[1], 16);
    EXPECT_EQ(BarLibraries.FoundationDefaultBars[1], 14);
    EXPECT_EQ(BarLibraries.FirstColumnBarIndex, 4);  // 14 mm, the smaller of 12.9 and 12.14
}

}  // namespace
}  // namespace model
