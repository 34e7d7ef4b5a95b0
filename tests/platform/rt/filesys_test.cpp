/*
 * Exercises the file and folder operations of rt on real files in a temporary folder: listing,
 * existence, copy, rename, delete, file times and the current folder. Names are found without
 * regard to case and backslashes work as separators, so files are often made under one spelling
 * and reached by another. ErrorOf reports failures as numbers: 53 for a missing file, 76 for a
 * missing folder, 75 for a target of the wrong kind or one already there. Each test has its own
 * folder, but the current folder belongs to the whole process and has to be put back.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/file_time.h"
#include "support/temp_folder.h"

namespace {

// Takes a std::function so that the failing calls can be kept in a table and run by one loop.
int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const rt::VbError& e) {
        return e.number;
    }
    return 0;
}

using Names = std::vector<std::string>;

}  // namespace

TEST(FileSys, ListingWithPatternsAndAttributes) {
    testing_support::TempFolder dir;
    dir.Write("Slab1.EXT", "1");
    dir.Write("slab2.ext", "2");
    dir.Write("Other.PRE", "3");
    dir.Write(".hidden.EXT", "4");
    ::mkdir(dir.File("Sub.EXT").c_str(), 0755);
    struct Case {
        std::string pattern;
        int attributes;
        Names want;
    };
    // An attribute adds a kind of entry to the ordinary files rather than selecting that kind
    // alone: AttrDirectory adds Sub.EXT, AttrHidden adds the name with a leading dot. Results are
    // bare names in their spelling on disk, sorted by character code, so "Sub.EXT" comes before
    // "slab2.ext".
    const Case cases[] = {
        {dir.File("*.EXT"), rt::AttrNormal, {"Slab1.EXT", "slab2.ext"}},
        {dir.File("*.ext"), rt::AttrDirectory, {"Slab1.EXT", "Sub.EXT", "slab2.ext"}},
        {dir.File("*.EXT"), rt::AttrHidden, {".hidden.EXT", "Slab1.EXT", "slab2.ext"}},
        {dir.File("*.VOID"), rt::AttrNormal, {}},
        {dir.File("OTHER.pre"), rt::AttrNormal, {"Other.PRE"}},
        {dir.File("sub.ext"), rt::AttrNormal, {}},               // a folder is not an ordinary file
        {dir.File("sub.ext"), rt::AttrDirectory, {"Sub.EXT"}},
        {dir.Path() + "\\SLAB?.EXT", rt::AttrNormal, {"Slab1.EXT", "slab2.ext"}},
        {dir.File("missing/*.EXT"), rt::AttrNormal, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::DirList(c.pattern, c.attributes), c.want) << c.pattern;
    EXPECT_EQ(rt::Dir(dir.File("*.PRE")), "Other.PRE");
    // No match gives an empty name, not an error.
    EXPECT_EQ(rt::Dir(dir.File("*.VOID")), "");
}

TEST(FileSys, ExistenceTests) {
    testing_support::TempFolder dir;
    dir.Write("WORKING", "tower.ZO4\r\n");
    // Stands beside WORKING so that a missing match for ".working" below is due to the file being
    // hidden, not to its absence.
    dir.Write(".WORKING", "");
    ::mkdir(dir.File("ZOV4DATA").c_str(), 0755);
    EXPECT_TRUE(rt::FileExists(dir.File("working")));
    EXPECT_FALSE(rt::FileExists(dir.File("zov4data")));
    EXPECT_FALSE(rt::FileExists(dir.File(".working")));     // hidden
    EXPECT_FALSE(rt::FileExists(dir.File("missing")));
    EXPECT_FALSE(rt::FileExists(dir.File("*")));            // a pattern is not a name
    EXPECT_FALSE(rt::FileExists(""));
    EXPECT_TRUE(rt::FolderExists(dir.File("zov4data")));
    // A trailing separator is accepted along with backslashes and another case.
    EXPECT_TRUE(rt::FolderExists(dir.Path() + "\\ZOV4DATA\\"));
    EXPECT_FALSE(rt::FolderExists(dir.File("working")));
}

TEST(FileSys, CopyKillRenameMkDirAndLength) {
    testing_support::TempFolder dir;
    const std::string src = dir.Write("tower.ZO4", "project text");
    dir.Write("tower.BAK", "old backup, longer than the new one");
    // The target is spelled differently from the tower.BAK on disk. The copy must go into that
    // file, not make a second one, and must cut off its longer old text; otherwise the read or the
    // length of 12 below would differ.
    rt::FileCopy(dir.File("TOWER.zo4"), dir.File("tower.bak"));
    EXPECT_EQ(testing_support::ReadFile(dir.File("tower.BAK")), "project text");
    EXPECT_EQ(rt::FileLen(dir.File("tower.bak")), 12);
    // Emptying the target before reading the source would destroy the file here, because both are
    // the same.
    rt::FileCopy(src, src);   // onto itself: nothing lost
    EXPECT_EQ(testing_support::ReadFile(src), "project text");

    rt::RenameFile(dir.File("tower.BAK"), dir.File("tower.NEW"));
    EXPECT_FALSE(rt::FileExists(dir.File("tower.BAK")));
    EXPECT_TRUE(rt::FileExists(dir.File("tower.NEW")));

    rt::Kill(dir.File("TOWER.new"));
    EXPECT_FALSE(rt::FileExists(dir.File("tower.NEW")));

    rt::MkDir(dir.File("Sub"));
    EXPECT_TRUE(rt::FolderExists(dir.File("sub")));
    dir.Write("Sub/a.tmp", "");
    dir.Write("Sub/b.TMP", "");
    // Kill accepts a pattern and deletes each match, so a.tmp and b.TMP both go.
    rt::Kill(dir.File("sub/*.tmp"));
    EXPECT_EQ(rt::DirList(dir.File("Sub/*")), Names{});

    struct Case {
        const char* what;
        std::function<void()> f;
        int error;
    };
    // A missing last name gives 53, a missing folder on the way to it 76. "SUB" clashes with the
    // existing "Sub" because case is ignored. The lambdas hold dir and src by reference, so the
    // table must be run while both are alive.
    const Case cases[] = {
        {"copy of a missing file", [&] { rt::FileCopy(dir.File("none"), dir.File("x")); }, 53},
        {"copy into a missing folder", [&] { rt::FileCopy(src, dir.File("nofolder/x")); }, 76},
        {"kill of a missing file", [&] { rt::Kill(dir.File("none")); }, 53},
        {"kill of a pattern without matches", [&] { rt::Kill(dir.File("*.none")); }, 53},
        {"kill of a folder", [&] { rt::Kill(dir.File("Sub")); }, 75},
        {"existing folder", [&] { rt::MkDir(dir.File("SUB")); }, 75},
        {"length of a missing file", [&] { rt::FileLen(dir.File("none")); }, 53},
        {"date of a missing file", [&] { rt::FileDateTime(dir.File("none")); }, 53},
        {"rename of a missing file", [&] { rt::RenameFile(dir.File("none"), dir.File("y")); }, 53},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.f), c.error) << c.what;
}

TEST(FileSys, FileTimesAreKeptAcrossARewrite) {
    testing_support::TempFolder dir;
    const std::string p = dir.Write("tower.ZO4", "before");
    rt::FileTimes set;
    // The two times differ, so exchanging access and write time would be noticed; the extra 250 ms
    // in the write time shows that fractions of a second survive.
    set.lastAccess = rt::FileTime(std::chrono::seconds(1200000000));
    set.lastWrite = rt::FileTime(std::chrono::seconds(1300000000) + std::chrono::milliseconds(250));
    ASSERT_TRUE(rt::SetFileTimes(dir.File("TOWER.ZO4"), set));
    rt::FileTimes kept;
    ASSERT_TRUE(rt::GetFileTimes(p, kept));
    EXPECT_EQ(kept.lastWrite, set.lastWrite);
    // Compared before anything reads the file's content, since reading may move its access time.
    EXPECT_EQ(kept.lastAccess, set.lastAccess);
    EXPECT_EQ(rt::FileDateTime(p), set.lastWrite);

    dir.Write("tower.ZO4", "after, rewritten");
    // Proves that the rewrite did move the write time, without which the restoring below would
    // show nothing.
    EXPECT_NE(rt::FileDateTime(p), set.lastWrite);
    ASSERT_TRUE(rt::SetFileTimes(p, kept));
    EXPECT_EQ(rt::FileDateTime(p), set.lastWrite);

    rt::FileTimes none;
    // A missing file is reported by the return value here, not raised as error 53 as FileDateTime
    // does.
    EXPECT_FALSE(rt::GetFileTimes(dir.File("missing"), none));
    EXPECT_FALSE(rt::SetFileTimes(dir.File("missing"), kept));
}

// A time past the clock's range (year 9999 on disk) reads as its last time.
TEST(FileSys, FileTimesOutsideTheClocksRangeAreItsEnds) {
    // The second argument is in nanoseconds: 250000000 is the 250 ms on the other side.
    EXPECT_EQ(rt::FileTimeOfSeconds(1300000000, 250000000),
              rt::FileTime(std::chrono::seconds(1300000000) + std::chrono::milliseconds(250)));
    EXPECT_EQ(rt::FileTimeOfSeconds(253402300799), rt::FileTime::max());
    EXPECT_EQ(rt::FileTimeOfSeconds(-253402300799), rt::FileTime::min());
    // The clock counts 64-bit nanoseconds and ends at about 9223372036.85 seconds, so this time,
    // less than a second before the end, must not be pulled to it.
    EXPECT_LT(rt::FileTimeOfSeconds(9223372035, 999999999), rt::FileTime::max());

    testing_support::TempFolder dir;
    const std::string p = dir.Write("far.ZO4", "x");
    const struct timespec times[2] = {{253402300799, 0}, {253402300799, 0}};
    // Set through the system call because rt::FileTime cannot hold such a time. The first entry is
    // the access time, the second the write time.
    ASSERT_EQ(utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
    struct stat st {};
    ASSERT_EQ(stat(p.c_str(), &st), 0);
    // Some file systems store a smaller time than the one asked for. 9223372037 is the first whole
    // second beyond the clock's range; with less than that on disk there is nothing to check.
    if (st.st_mtim.tv_sec < 9223372037) GTEST_SKIP() << "the file system keeps no time past 2262";
    EXPECT_EQ(rt::FileDateTime(p), rt::FileTime::max());
    rt::FileTimes kept;
    ASSERT_TRUE(rt::GetFileTimes(p, kept));
    EXPECT_EQ(kept.lastWrite, rt::FileTime::max());
}

TEST(FileSys, CurDirAndChDir) {
    testing_support::TempFolder dir;
    ::mkdir(dir.File("Prog").c_str(), 0755);
    // Kept so that the process can return to it: the current folder outlives this test and affects
    // relative paths in others.
    const std::string before = rt::CurDir();
    rt::ChDir(dir.File("PROG"));
    // The temporary folder may be reached through a symbolic link, while the current folder is
    // expected with links resolved and in its spelling on disk, "Prog" rather than "PROG". With a
    // null buffer realpath allocates the result, which is copied into want before it is freed.
    char* real = ::realpath(dir.File("Prog").c_str(), nullptr);
    ASSERT_NE(real, nullptr);
    const std::string want = real;
    ::free(real);
    EXPECT_EQ(rt::CurDir(), want);
    EXPECT_EQ(ErrorOf([&] { rt::ChDir(dir.File("none")); }), 76);
    rt::ChDir(before);
    EXPECT_EQ(rt::CurDir(), before);
}
