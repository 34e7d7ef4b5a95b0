/*
 * Checks how the product library ZUR.LIB is found, read, repaired, replaced and written, and how
 * its names and numbers are put into text. Most tests write a library into a temporary folder,
 * load it into a table, then compare the load result, the table and the file left on disk. The
 * first line of the file is a version, the second the product count and usage mask, and each
 * product follows as name, Tf, Ef, Efu, InUse and Fy. The last test runs the built program itself
 * on the same kinds of file.
 */
#include "zur/zur_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/rt/errors.h"
#include "platform/rt/numtext.h"
#include "platform/rt/process.h"
#include "support/temp_folder.h"
#include "support/environment.h"

namespace zur {
namespace {

namespace fs = std::filesystem;

// The library a fresh program folder gets, byte for byte.
const std::string kBuiltInLibrary =
    "1.1\r\n"
    "11,3\r\n"
    "\"DowAksa CFU10T      \",.5334,250000,.013,1,4900\r\n"
    "\"DowAksa CFU20T      \",.889,250000,.013,1,4900\r\n"
    "\"DowAksa CFU40T      \",1.854,250000,.0093,1,4900\r\n"
    "\"DowAksa CFB10T      \",.6096,250000,.011,1,4900\r\n"
    "\"DowAksa CFB20T      \",.8182,250000,.016,1,4900\r\n"
    "\"TeknoWrap 300       \",.17,230000,.021,1,4900\r\n"
    "\"TeknoWrap 600       \",.34,230000,.021,1,4900\r\n"
    "\"MasterBrace-FIB 230 \",.111,230000,2.1,1,4900\r\n"
    "\"MasterBrace-FIB 300 \",.166,230000,2.1,1,4900\r\n"
    "\"MasterBrace-FIB 600 \",.337,230000,2.1,1,4900\r\n"
    "\"MasterBrace-FIB 300H\",.167,340000,1.4,1,4600\r\n";

// The test framework builds a new fixture for each test, so each starts in a temporary folder of
// its own and no library passes from one test to the next.
class ZurLibraryTest : public ::testing::Test {
protected:
    std::string Folder() const { return dir_.Path(); }
    std::string LibPath() const { return dir_.File("ZUR.LIB"); }
    void WriteLib(const std::string& text) const { dir_.Write("ZUR.LIB", text); }
    std::string ReadLib() const { return dir_.Read("ZUR.LIB"); }

    testing_support::TempFolder dir_;
};

TEST_F(ZurLibraryTest, MissingLibraryIsWrittenFromTheBuiltInProducts) {
    ZurTable table;
    EXPECT_EQ(LoadZurLibrary(Folder(), table), ZurLoadResult::Created);
    EXPECT_EQ(ReadLib(), kBuiltInLibrary);
    EXPECT_EQ(table.Count, 11);
    // The mask comes from the second line of the built-in text, "11,3": eleven products, mask 3.
    // Products are numbered from 1.
    EXPECT_EQ(table.ZurUsageMask, 3);
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(table.Products[i].InUse, 1) << i;
    EXPECT_EQ(table.Products[11].Name, "MasterBrace-FIB 300H");
    EXPECT_EQ(table.Products[8].Efu, 2.1f);
    // Nothing is left beside the library.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 1);
}

TEST_F(ZurLibraryTest, OldOrUnversionedLibraryIsReplaced) {
    // Versions below 1.1 and texts without a number all count as old. The product in the file is
    // then dropped, not carried over.
    for (const char* first : {"1.0", "1", "abc", "", " 0.9"}) {
        WriteLib(std::string(first) + "\r\n1,0\r\n\"Mine\",1,2,3,0,4\r\n");
        ZurTable table;
        EXPECT_EQ(LoadZurLibrary(Folder(), table), ZurLoadResult::Replaced) << first;
        EXPECT_EQ(ReadLib(), kBuiltInLibrary) << first;
        EXPECT_EQ(table.Count, 11);
        EXPECT_EQ(table.Products[1].Name, "DowAksa CFU10T      ");
    }
    // An empty file has no version either.
    WriteLib("");
    ZurTable table;
    EXPECT_EQ(LoadZurLibrary(Folder(), table), ZurLoadResult::Replaced);
    EXPECT_EQ(ReadLib(), kBuiltInLibrary);
}

TEST_F(ZurLibraryTest, CurrentLibraryIsReadAndLeftAlone) {
    // The version is compared as a number, so "1.10" equals 1.1, and a higher one such as "2" is
    // accepted too.
    for (const char* first : {"1.1", "1.10", "2"}) {
        const std::string text = std::string(first) +
                                 "\r\n2,5\r\n\"Carbon A\",.25,200000,.015,0,3000\r\n"
                                 "\"Glass B\",1.5,70000,.02,1,1500\r\n";
        WriteLib(text);
        ZurTable table;
        EXPECT_EQ(LoadZurLibrary(Folder(), table), ZurLoadResult::Read) << first;
        EXPECT_EQ(ReadLib(), text) << first;
        EXPECT_EQ(table.Count, 2);
        EXPECT_EQ(table.ZurUsageMask, 5);
        // Names are held at a fixed 20 characters, so "Carbon A" comes back with twelve blanks
        // after it.
        EXPECT_EQ(table.Products[1].Name, "Carbon A            ");
        EXPECT_EQ(table.Products[1].Tf, 0.25f);
        EXPECT_EQ(table.Products[1].InUse, 0);
        EXPECT_EQ(table.Products[2].Fy, 1500.0f);
        EXPECT_EQ(table.Products[2].InUse, 1);
        // Products above the count keep the built-in values.
        EXPECT_EQ(table.Products[3], BuiltInZurProduct(3));
        // The file names two products, so slots 3 to 11 still hold built-in values, and slot 12,
        // beyond the eleven built-in products, is a default one. Loading must therefore fill the
        // built-in products in as well as read the file.
        EXPECT_EQ(table.Products[11], BuiltInZurProduct(11));
        EXPECT_EQ(table.Products[12], ZurProduct{});
    }
}

TEST_F(ZurLibraryTest, EmptyLibraryKeepsBuiltInSlotsAndItsMask) {
    // A count of zero is valid, unlike a missing or negative one: the file is kept and its own
    // mask, 1, is used.
    WriteLib("1.1\r\n0,1\r\n");
    ZurTable table;
    EXPECT_EQ(LoadZurLibrary(Folder(), table), ZurLoadResult::Read);
    EXPECT_EQ(table.Count, 0);
    EXPECT_EQ(table.ZurUsageMask, 1);
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(table.Products[i], BuiltInZurProduct(i));
    EXPECT_EQ(ReadLib(), "1.1\r\n0,1\r\n");
}

TEST_F(ZurLibraryTest, LongNameIsCutAndItemsMaySpanLines) {
    // Items are separated by commas or line ends alike.
    WriteLib("1.1\r\n1,1\r\n\"ABCDEFGHIJKLMNOPQRSTUVWXY\",.5\r\n1000,.01,1,2000\r\n");
    ZurTable table;
    EXPECT_EQ(LoadZurLibrary(Folder(), table), ZurLoadResult::Read);
    // The name has 25 letters and keeps its first 20. The line end after .5 only separates Tf from
    // Ef.
    EXPECT_EQ(table.Products[1].Name, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(table.Products[1].Ef, 1000.0f);
    EXPECT_EQ(table.Products[1].Fy, 2000.0f);
}

TEST_F(ZurLibraryTest, DamagedLibraryKeepsTheProductsThatCouldBeRead) {
    struct Case {
        const char* text;
        int count;   // products kept
    };
    // Reading stops at the first product that fails, and those before it are kept. In the third
    // case 300 does not fit a byte, so "B" is lost and so is "C" after it, although "C" is well
    // formed: the count becomes 1.
    const Case cases[] = {
        // fewer product lines than the count
        {"1.1\r\n4,1\r\n\"A\",1,2,3,1,4\r\n\"B\",1,2,3,1,4\r\n", 2},
        // a product cut short at the end of the file
        {"1.1\r\n2,1\r\n\"A\",1,2,3,1,4\r\n\"B\",1,2\r\n", 1},
        // an in-use value that is no byte
        {"1.1\r\n3,1\r\n\"A\",1,2,3,1,4\r\n\"B\",1,2,3,300,4\r\n\"C\",1,2,3,1,4\r\n", 1},
        // a value beyond the 32-bit range
        {"1.1\r\n2,1\r\n\"A\",1,2,3,1,4\r\n\"B\",1E+50,2,3,1,4\r\n", 1},
    };
    for (const Case& c : cases) {
        WriteLib(c.text);
        ZurTable table;
        EXPECT_EQ(LoadZurLibrary(Folder(), table), ZurLoadResult::Repaired) << c.text;
        EXPECT_EQ(table.Count, c.count) << c.text;
        // The file was written back in the current layout with what was kept.
        ZurTable again;
        // A second load that returns Read shows that the repaired file is complete and that its
        // count matches its products; otherwise it would be repaired again.
        EXPECT_EQ(LoadZurLibrary(Folder(), again), ZurLoadResult::Read) << c.text;
        EXPECT_EQ(again.Count, c.count);
        EXPECT_EQ(again.ZurUsageMask, 1);
        EXPECT_EQ(again.Products[1].Name, FitZurName("A"));
    }
}

TEST_F(ZurLibraryTest, UnreadableCountLineStartsFromTheBuiltInProducts) {
    // One text ends before the count line and the other has a negative count. With no usable count
    // no product is kept, so the result is Replaced and not Repaired.
    for (const char* text : {"1.1\r\n", "1.1\r\n-2,1\r\n"}) {
        WriteLib(text);
        ZurTable table;
        EXPECT_EQ(LoadZurLibrary(Folder(), table), ZurLoadResult::Replaced) << text;
        EXPECT_EQ(ReadLib(), kBuiltInLibrary);
    }
}

TEST_F(ZurLibraryTest, CountAboveTheTableKeepsTheFirstHundred) {
    std::string text = "1.1\r\n101,1\r\n";
    // One product more than the table can hold: P101 is dropped, and the file is written back with
    // the count line "100,1", its mask unchanged.
    for (int i = 1; i <= 101; ++i) text += "\"P" + std::to_string(i) + "\",1,2,3,1,4\r\n";
    WriteLib(text);
    ZurTable table;
    EXPECT_EQ(LoadZurLibrary(Folder(), table), ZurLoadResult::Repaired);
    EXPECT_EQ(table.Count, 100);
    EXPECT_EQ(table.Products[100].Name, FitZurName("P100"));
    EXPECT_NE(ReadLib().find("100,1\r\n"), std::string::npos);
    EXPECT_EQ(ReadLib().find("P101"), std::string::npos);
}

TEST_F(ZurLibraryTest, WrittenValuesReadBackExactly) {
    ZurTable table;
    table.Count = 3;
    table.ZurUsageMask = 7;
    // Twelve values, four for each of three products. Among them are the largest float, the
    // smallest normal one, and neighbours of round numbers that a text with too few digits would
    // merge: 1.0000001 must not come back as 1.
    const float awkward[] = {1.0000001f, 16777216.0f, 1e-5f, 0.1f, -2.5f, 3.4028235e38f, 1.17549435e-38f,
                             123456.79f, 0.0001f, 9999999.0f, 0.3f, 7.0f};
    int k = 0;
    for (int i = 1; i <= 3; ++i) {
        ZurProduct& p = table.Products[i];
        // The comma and the quotes test the name field: a comma inside the quoted name must not
        // end the item.
        p.Name = FitZurName("Product \"" + std::to_string(i) + "\", wide");
        p.Tf = awkward[k++];
        p.Ef = awkward[k++];
        p.Efu = awkward[k++];
        p.Fy = awkward[k++];
        p.InUse = static_cast<std::uint8_t>(i % 2);
    }
    WriteZurLibrary(LibPath(), table, 3);
    ZurTable back;
    EXPECT_EQ(LoadZurLibrary(Folder(), back), ZurLoadResult::Read);
    EXPECT_EQ(back.Count, 3);
    EXPECT_EQ(back.ZurUsageMask, 7);
    // Compared for exact equality, without tolerance: each float must survive the trip through
    // text unchanged.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(back.Products[i], table.Products[i]) << i;
    // A double quote cannot stand in a name: it was stored as a single quote.
    EXPECT_EQ(back.Products[1].Name, "Product '1', wide   ");
}

TEST(ZurNumberText, ShortestTexts) {
    struct Case {
        float value;
        const char* text;
    };
    // No zero stands before the decimal point. Small values stay plain at .0001 and take an
    // exponent at 1E-05; among the large ones, seven digits stay plain while the eight of 16777216
    // take an exponent. 1.0000001 keeps all its digits, so that it reads back as the same float.
    const Case cases[] = {
        {0.5334f, ".5334"}, {250000.0f, "250000"}, {0.013f, ".013"}, {4900.0f, "4900"},
        {2.1f, "2.1"},      {0.0f, "0"},           {-0.25f, "-.25"}, {1e-5f, "1E-05"},
        {0.0001f, ".0001"}, {1234567.0f, "1234567"}, {16777216.0f, "1.6777216E+07"},
        {1.0000001f, "1.0000001"},
    };
    for (const Case& c : cases) EXPECT_EQ(ZurNumberText(c.value), c.text) << c.value;
}

TEST(ZurNames, CutAndPadded) {
    // An empty name is still 20 characters long, all blanks, so the name field keeps its width in
    // the file.
    EXPECT_EQ(FitZurName(""), std::string(20, ' '));
    EXPECT_EQ(FitZurName("TeknoWrap 300"), "TeknoWrap 300       ");
    EXPECT_EQ(FitZurName("MasterBrace-FIB 300H and more"), "MasterBrace-FIB 300H");
}

TEST_F(ZurLibraryTest, WriteFailureLeavesNoFileAndRaises) {
    ZurTable table;
    FillBuiltInZurProducts(table);
    // The parent folder does not exist, so the file cannot be created there.
    const std::string missing = dir_.File("no such folder/ZUR.LIB");
    EXPECT_THROW(WriteZurLibrary(missing, table, 11), rt::VbError);
    // 101 is one above the 100 products a table holds; the call must raise and leave no library
    // behind.
    EXPECT_THROW(WriteZurLibrary(LibPath(), table, 101), rt::VbError);
    EXPECT_FALSE(fs::exists(LibPath()));
}

TEST_F(ZurLibraryTest, LibraryFoundWithoutRegardToCase) {
    dir_.Write("zur.lib", "1.1\r\n1,1\r\n\"Lower\",1,2,3,1,4\r\n");
    ZurTable table;
    EXPECT_EQ(LoadZurLibrary(Folder(), table), ZurLoadResult::Read);
    EXPECT_EQ(table.Products[1].Name, FitZurName("Lower"));
    // ZurLibraryPath gives the name of the file already there, so the write goes to "zur.lib" and
    // no second library appears beside it under the upper-case name.
    WriteZurLibrary(ZurLibraryPath(Folder()), table, 1);
    EXPECT_TRUE(dir_.Exists("zur.lib"));
    EXPECT_FALSE(dir_.Exists("ZUR.LIB"));
}

// The built program, started with "1" in a program folder of its own.
TEST_F(ZurLibraryTest, ProgramWithArgumentOneWritesTheLibraryAndEnds) {
    const fs::path built = fs::path(ZOV_BINARY_DIR) / "bin" / "zur";
    // Stops the test here with the path in the message, because copying a missing file would throw
    // instead.
    ASSERT_TRUE(fs::exists(built)) << built;
    const fs::path copy = dir_.File("zur");
    // The program works on the library in its own folder, so a copy is run in the temporary one,
    // where ReadLib can see the result.
    fs::copy_file(built, copy);
    // No display may be needed for this.
    struct DisplayOff {
        std::string saved;
        DisplayOff() {
            if (const char* d = std::getenv("DISPLAY")) saved = d;
            testing_support::ClearEnvironment("DISPLAY");
        }
        // The destructor puts DISPLAY back on every way out of the test, including the early
        // return of a failed ASSERT.
        ~DisplayOff() {
            if (!saved.empty()) testing_support::SetEnvironment("DISPLAY", saved.c_str());
        }
    } displayOff;

    rt::RunResult r = rt::RunAndWaitProgram(copy.string(), {"1"}, {}, 10);
    // An exit code means something only if the program started, so this must hold before it is
    // looked at.
    ASSERT_EQ(r.status, rt::StartStatus::Started);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(ReadLib(), kBuiltInLibrary);

    // A current library is only read.
    const std::string mine = "1.1\r\n1,0\r\n\"Mine\",1,2,3,0,4\r\n";
    WriteLib(mine);
    // The arguments " 1" here and "1.0" below also read as the number one, so the program still
    // does only the library step and ends.
    r = rt::RunAndWaitProgram(copy.string(), {" 1"}, {}, 10);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(ReadLib(), mine);

    // An old one is replaced.
    WriteLib("1.0\r\n1,0\r\n\"Mine\",1,2,3,0,4\r\n");
    r = rt::RunAndWaitProgram(copy.string(), {"1.0"}, {}, 10);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(ReadLib(), kBuiltInLibrary);
}

}  // namespace
}  // namespace zur
