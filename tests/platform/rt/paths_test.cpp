/*
 * Checks how paths are put together, split, compared and matched to the names on disk. The pure
 * text functions run on tables; the ResolvePath tests build real files in a temporary folder and
 * compare the path returned with the spelling on disk. They need a file system that tells upper
 * from lower case, since some names differ in nothing else. Paths inside the program are code-page
 * text, and ToOsPath turns them into the bytes that system calls need.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/rt/codepage.h"
#include "platform/rt/paths.h"
#include "support/temp_folder.h"

TEST(Paths, JoinSplitAndSlashes) {
    struct Case {
        std::string got, want;
    };
    // Exactly one slash ends up between folder and name, whether the folder brings one, the name
    // starts with a backslash or the folder is the root. An empty folder adds none, so "x" does
    // not turn into "/x".
    const Case cases[] = {
        {rt::JoinPath("/data", "tower.ZO4"), "/data/tower.ZO4"},
        {rt::JoinPath("/data/", "tower.ZO4"), "/data/tower.ZO4"},
        {rt::JoinPath("/data", "\\WORKING.DIR"), "/data/WORKING.DIR"},
        {rt::JoinPath("", "x"), "x"},
        {rt::JoinPath("/", "x"), "/x"},
        {rt::SlashPath("D:\\Jobs\\Block A\\t.ZO4"), "D:/Jobs/Block A/t.ZO4"},
        {rt::FolderPart("/a/b/c.ZO4"), "/a/b"},
        {rt::FolderPart("c.ZO4"), ""},
        {rt::FolderPart("/c.ZO4"), "/"},
        {rt::NamePart("/a/b/c.ZO4"), "c.ZO4"},
        {rt::NamePart("C:\\Z\\tower.ZO4"), "tower.ZO4"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Paths, CaseFoldingAndPatterns) {
    EXPECT_TRUE(rt::SameName("Proj.ZO4", "PROJ.zo4"));
    EXPECT_FALSE(rt::SameName("Proj.ZO4", "Proj.ZO"));
    EXPECT_TRUE(rt::SameName("\xE7", "\xC7"));   // c cedilla in either case
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    // A star also stands for no characters and may run across points, so "a.b.c" fits "*.c". "*.*"
    // accepts "noext" although it has no point, and a question mark takes exactly one character,
    // which is why "t12.PRE" fails on "t?.pre".
    const Case cases[] = {
        {"slab.EXT", "*.EXT", true},    {"SLAB.ext", "*.EXT", true},   {"slab.EXTX", "*.EXT", false},
        {"a.VOID", "*.VOID", true},     {"noext", "*.*", true},        {"t1.PRE", "t?.pre", true},
        {"t12.PRE", "t?.pre", false},   {"abc", "a*c", true},          {"abd", "a*c", false},
        {"a.b.c", "*.c", true},         {"", "*", true},               {"x", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::MatchPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

TEST(Paths, ResolveFindsNamesWithoutRegardToCase) {
    testing_support::TempFolder dir;
    ::mkdir(dir.File("Data").c_str(), 0755);
    dir.Write("Data/Proj.ZO4", "x");
    struct Case {
        std::string asked, want;
    };
    const Case cases[] = {
        {dir.File("DATA/PROJ.zo4"), dir.File("Data/Proj.ZO4")},
        {dir.Path() + "\\data\\proj.ZO4", dir.File("Data/Proj.ZO4")},
        {dir.File("data/new.ZO4"), dir.File("Data/new.ZO4")},         // the existing part is still resolved
        {dir.File("none/PROJ.ZO4"), dir.File("none/PROJ.ZO4")},       // kept as written from the first miss
        {dir.File("Data/Proj.ZO4"), dir.File("Data/Proj.ZO4")},
        {dir.File("data//PROJ.ZO4"), dir.File("Data/Proj.ZO4")},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::ResolvePath(c.asked), c.want) << c.asked;
}

TEST(Paths, ResolvePrefersTheExactSpelling) {
    testing_support::TempFolder dir;
    dir.Write("a.txt", "lower");
    dir.Write("A.TXT", "upper");
    EXPECT_EQ(rt::ResolvePath(dir.File("A.TXT")), dir.File("A.TXT"));
    EXPECT_EQ(rt::ResolvePath(dir.File("a.txt")), dir.File("a.txt"));
    // Neither file has this spelling, and both fit when case is ignored. "A.TXT" wins because 'A'
    // (0x41) sorts before 'a' (0x61), so the answer does not depend on the order in which the
    // folder is read.
    EXPECT_EQ(rt::ResolvePath(dir.File("A.txt")), dir.File("A.TXT"));   // the smallest name by bytes
}

// Each part is tested in its own folder: "Sub" in "a" is not taken for the
// name "aSub" beside "a", and the folder's "SUB" is found.
TEST(Paths, TheExactSpellingIsLookedForInsideItsFolder) {
    testing_support::TempFolder dir;
    ::mkdir(dir.File("a").c_str(), 0755);
    dir.Write("aSub", "beside");
    dir.Write("a/SUB", "inside");
    // "a/SUB" is the one entry in the folder; getting "a/Sub" back would mean that the file beside
    // the folder was mistaken for an exact match.
    EXPECT_EQ(rt::ResolvePath(dir.File("a/Sub")), dir.File("a/SUB"));
    EXPECT_EQ(rt::ResolvePath(dir.File("A/sub")), dir.File("a/SUB"));
}

TEST(Paths, CodePageNamesMeetUtf8NamesOnDisk) {
    testing_support::TempFolder dir;
    // "ŞANTİYE.ZO4" on disk in UTF-8; asked for in code-page text with other case.
    dir.Write("\xC5\x9E" "ANT\xC4\xB0" "YE.ZO4", "x");
    // The literal is split after \xFE because a hex escape takes in every hex digit that follows,
    // and the 'a' of "ant" is one.
    const std::string asked = dir.Path() + "/\xFE" "ant\xDD" "ye.zo4";   // "şantİye.zo4" in Windows-1254
    const std::string resolved = rt::ResolvePath(asked);
    // The answer has the case found on disk but stays in code-page text: \xDE is the capital of
    // \xFE. Passing it to access without ToOsPath would look for other bytes than the UTF-8 name.
    EXPECT_EQ(resolved, dir.Path() + "/\xDE" "ANT\xDD" "YE.ZO4");
    EXPECT_EQ(::access(rt::ToOsPath(resolved).c_str(), F_OK), 0);
}

TEST(Paths, PlainFileNames) {
    struct Case {
        const char* name;
        bool plain;
    };
    const Case cases[] = {
        {"tower.ZO4", true}, {"a b.ZO4", true}, {"", false},          {".", false},
        {"..", false},       {"../x.ZO4", false}, {"sub/x.ZO4", false}, {"sub\\x.ZO4", false},
        {"C:x.ZO4", false},  {"/etc/passwd", false},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::IsPlainFileName(c.name), c.plain) << c.name;
    // The length is given because a string built from the bare literal would end at the zero byte
    // and hold just "a".
    EXPECT_FALSE(rt::IsPlainFileName(std::string("a\0b", 3)));
}

TEST(Paths, ExeFolderIsTheFolderOfThisTestProgram) {
    const std::string f = rt::ExeFolder();
    // Has to stop the test on failure, since back() on an empty string is undefined.
    ASSERT_FALSE(f.empty());
    EXPECT_NE(f.back(), '/');
    // Ties the test to the program's file name: a build that names it otherwise fails here.
    EXPECT_EQ(::access((f + "/test_platform_rt").c_str(), X_OK), 0) << f;
}
