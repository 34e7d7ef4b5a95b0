#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <unistd.h>
#include <functional>
#include <string>
#include <thread>

#include "platform/rt/errors.h"
#include "platform/rt/file_faults.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "support/temp_folder.h"

namespace {

int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const rt::VbError& e) {
        return e.number;
    }
    return 0;
}

class FileTableTest : public ::testing::Test {
protected:
    void SetUp() override { rt::Files = rt::FileTable{}; }
    void TearDown() override { rt::Files.CloseAll(); }
    testing_support::TempFolder dir;
};

}  // namespace

TEST_F(FileTableTest, InputReadsValuesLinesAndEof) {
    const std::string p = dir.Write("data.txt", "1, \"a,b\" ,,3.5\r\nwhole line, kept\rnext\n");
    rt::Open(3, p, rt::OpenMode::Input);
    double a = 0, d = 0;
    std::string b, c;
    rt::Input(3, a, b, c, d);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, "a,b");
    EXPECT_EQ(c, "");
    EXPECT_EQ(d, 3.5);
    EXPECT_EQ(rt::LineInput(3), "whole line, kept");
    EXPECT_FALSE(rt::Eof(3));
    EXPECT_EQ(rt::LineInput(3), "next");
    EXPECT_TRUE(rt::Eof(3));
    EXPECT_EQ(ErrorOf([] { rt::LineInput(3); }), 62);
    EXPECT_EQ(rt::LOF(3), 38);
    rt::Close(3);
    EXPECT_FALSE(rt::Files.IsOpen(3));
}

TEST_F(FileTableTest, PrintAndWriteAreByteExact) {
    const std::string p = dir.File("out.txt");
    rt::Open(4, p, rt::OpenMode::Output);
    rt::Print(4, "Storey", 3, rt::Zone, -1.5);
    rt::PrintPart(4, "a");
    rt::PrintPart(4, "b");
    rt::Print(4);
    rt::Write(4, "x", 2.5f, 7);
    rt::Close(4);
    const std::string first = "Storey 3      -1.5 \r\nab\r\n\"x\",2.5,7\r\n";
    EXPECT_EQ(testing_support::ReadFile(p), first);

    rt::Open(4, p, rt::OpenMode::Append);
    rt::Print(4, "more");
    EXPECT_EQ(rt::LOF(4), static_cast<long long>(first.size()) + 6);   // buffered output counts
    rt::Close(4);
    EXPECT_EQ(testing_support::ReadFile(p), first + "more\r\n");

    rt::Open(4, p, rt::OpenMode::Output);   // Output empties the file
    rt::Close(4);
    EXPECT_EQ(testing_support::ReadFile(p), "");
}

TEST_F(FileTableTest, OpenErrors) {
    const std::string there = dir.Write("there.txt", "x");
    struct Case {
        const char* what;
        std::function<void()> f;
        int error;
    };
    const Case cases[] = {
        {"missing file for input", [&] { rt::Open(1, dir.File("missing.txt"), rt::OpenMode::Input); }, 53},
        {"missing folder", [&] { rt::Open(1, dir.File("nofolder/x.txt"), rt::OpenMode::Output); }, 76},
        {"number 0", [&] { rt::Open(0, there, rt::OpenMode::Input); }, 52},
        {"number 512", [&] { rt::Open(512, there, rt::OpenMode::Input); }, 52},
        {"a folder", [&] { rt::Open(1, dir.Path(), rt::OpenMode::Input); }, 75},
        {"close of unopened number", [&] { rt::Close(9); }, 0},
        {"read of unopened number", [&] { rt::LineInput(9); }, 52},
        {"LOF of unopened number", [&] { rt::LOF(9); }, 52},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.f), c.error) << c.what;

    rt::Open(1, there, rt::OpenMode::Input);
    EXPECT_EQ(ErrorOf([&] { rt::Open(1, dir.File("other.txt"), rt::OpenMode::Output); }), 55);
    // The same file may be read on two numbers, but not written while open.
    EXPECT_EQ(ErrorOf([&] { rt::Open(2, there, rt::OpenMode::Input); }), 0);
    EXPECT_EQ(ErrorOf([&] { rt::Open(3, there, rt::OpenMode::Output); }), 55);
    EXPECT_EQ(testing_support::ReadFile(there), "x");   // not emptied by the refused open
    EXPECT_EQ(ErrorOf([&] { rt::Open(3, there, rt::OpenMode::Append); }), 55);
    // Wrong mode for the operation.
    EXPECT_EQ(ErrorOf([] { rt::Print(1, "x"); }), 54);
    float f;
    EXPECT_EQ(ErrorOf([&] { rt::Get(1, 1, f); }), 54);
}

TEST_F(FileTableTest, ReadingAFileThatIsBeingWrittenSeesItsText) {
    const std::string p = dir.File("run.ERR");
    rt::Open(4, p, rt::OpenMode::Append);
    rt::Print(4, "first");
    rt::Open(5, p, rt::OpenMode::Input);
    EXPECT_EQ(rt::LineInput(5), "first");
    EXPECT_EQ(ErrorOf([&] { rt::Open(6, p, rt::OpenMode::Output); }), 55);
}

TEST_F(FileTableTest, FreeFileIsTheLowestFreeNumber) {
    const std::string p = dir.Write("a.txt", "");
    EXPECT_EQ(rt::FreeFile(), 1);
    rt::Open(1, p, rt::OpenMode::Input);
    rt::Open(2, p, rt::OpenMode::Input);
    EXPECT_EQ(rt::FreeFile(), 3);
    rt::Close(1);
    EXPECT_EQ(rt::FreeFile(), 1);
    rt::CloseAll();
    EXPECT_EQ(rt::FreeFile(), 1);
}

TEST_F(FileTableTest, RandomRecordWrittenBackKeepsOtherBytes) {
    // Three 900-byte records with a pattern in every byte.
    std::string bytes(2700, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 13 + 1);
    const std::string p = dir.Write("proj.BEA", bytes);

    rt::Open(2, p, rt::OpenMode::Random, 900);
    rt::Record<900> rec;
    rt::Get(2, 2, rec);
    EXPECT_EQ(rec.data()[0], static_cast<std::uint8_t>(bytes[900]));
    rec.SetSingle(681, 1.0f);
    rt::Put(2, 2, rec);
    EXPECT_EQ(rt::LOF(2), 2700);
    rt::Close(2);

    std::string want = bytes;
    const std::uint8_t one[4] = {0, 0, 0x80, 0x3F};
    for (int k = 0; k < 4; ++k) want[900 + 681 + k] = static_cast<char>(one[k]);
    EXPECT_EQ(testing_support::ReadFile(p), want);
}

TEST_F(FileTableTest, RandomReadsPastTheEndGiveZeros) {
    // A short file: one whole record and half of the next.
    const std::string p = dir.Write("short.FLO", std::string(300, '\x11'));
    rt::Open(1, p, rt::OpenMode::Random, 200);
    rt::Record<200> rec;
    rt::Get(1, 1, rec);
    EXPECT_FALSE(rt::Eof(1));
    EXPECT_EQ(rec.Byte(199), 0x11);
    rt::Get(1, 2, rec);
    EXPECT_TRUE(rt::Eof(1));
    EXPECT_EQ(rec.Byte(99), 0x11);
    EXPECT_EQ(rec.Byte(100), 0);
    EXPECT_EQ(rec.Byte(199), 0);
    rec.SetByte(5, 9);
    rt::Get(1, 50, rec);
    for (std::size_t i = 0; i < rec.size(); ++i) ASSERT_EQ(rec.data()[i], 0);
    EXPECT_EQ(rt::LOF(1), 300);   // reading does not grow the file
    EXPECT_EQ(ErrorOf([&] { rt::Get(1, 0, rec); }), 63);
    EXPECT_EQ(ErrorOf([&] { rt::Put(1, -1, rec); }), 63);
    rt::Record<201> tooLong;
    EXPECT_EQ(ErrorOf([&] { rt::Get(1, 1, tooLong); }), 59);
}

// Many records in one read: from a plain file and from a held one with the
// writes it holds, zeros past the end, the position after them, and the
// errors of a single Get.
TEST_F(FileTableTest, ConsecutiveRecordsInOneRead) {
    std::string bytes(250, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i + 1);
    const std::string p = dir.Write("many.KMX", bytes);
    rt::Open(1, p, rt::OpenMode::Random, 100);
    std::string got(300, 'x');
    auto out = std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(got.data()), got.size());
    rt::Files.GetRecords(1, 1, out);
    EXPECT_EQ(got.substr(0, 250), bytes);
    EXPECT_EQ(got.substr(250), std::string(50, '\0'));
    EXPECT_TRUE(rt::Eof(1));
    std::int16_t next = 0;
    rt::Get(1, next);   // the current position: record 4, past the end
    EXPECT_EQ(next, 0);
    rt::Files.GetRecords(1, 2, out.subspan(0, 100));
    EXPECT_EQ(got.substr(0, 100), bytes.substr(100, 100));
    EXPECT_FALSE(rt::Eof(1));
    rt::Get(1, next);   // record 3 follows
    EXPECT_EQ(next, static_cast<std::int16_t>(201 + 202 * 256));
    {
        rt::HeldReads held({1}, rt::HeldWrites::Yes);
        rt::Put(1, 2, std::int16_t{0x0707});
        rt::Files.GetRecords(1, 1, out.subspan(0, 200));
        EXPECT_EQ(got[100], 0x07);
        EXPECT_EQ(got[101], 0x07);
        EXPECT_EQ(testing_support::ReadFile(p), bytes);   // the write is still held
    }
    EXPECT_EQ(ErrorOf([&] { rt::Files.GetRecords(1, 0, out); }), 63);
    rt::Open(2, p, rt::OpenMode::Binary);
    EXPECT_EQ(ErrorOf([&] { rt::Files.GetRecords(2, 1, out); }), 54);
}

TEST_F(FileTableTest, HeldBytesAreTheHeldCopyWithItsWrites) {
    const std::string bytes = "abcdefghij";
    const std::string p = dir.Write("held.BEA", bytes);
    rt::Open(1, p, rt::OpenMode::Random, 5);
    EXPECT_TRUE(rt::HeldBytes(1).empty());   // not held
    {
        rt::HeldReads held({1}, rt::HeldWrites::Yes);
        rt::Put(1, 2, std::int16_t{0x5a5a});
        const std::span<const std::uint8_t> copy = rt::HeldBytes(1);
        EXPECT_EQ(std::string(copy.begin(), copy.end()), "abcdeZZhij");
        EXPECT_EQ(testing_support::ReadFile(p), bytes);   // the write is still held
        // A second number open on the same path sees the same copy.
        rt::Open(2, p, rt::OpenMode::Random, 5);
        const std::span<const std::uint8_t> same = rt::HeldBytes(2);
        EXPECT_EQ(same.data(), copy.data());
    }
    EXPECT_TRUE(rt::HeldBytes(1).empty());   // the hold has ended
    EXPECT_EQ(testing_support::ReadFile(p), "abcdeZZhij");
    rt::Open(3, dir.Write("held.TXT", "x"), rt::OpenMode::Input);
    EXPECT_EQ(ErrorOf([&] { rt::HeldBytes(3); }), 54);
}

// Asking for a record's lines ahead is no Get: it moves no position, loads
// no held copy (a copy read ahead meanwhile still becomes the held copy),
// and of a number not open, of another mode or of a record not there it
// asks for nothing.
TEST_F(FileTableTest, ARecordAskedForAheadIsNoGet) {
    const std::string p = dir.Write("ahead.SMX", "abcdefghij");
    rt::Open(1, p, rt::OpenMode::Random, 5);
    rt::Open(3, dir.Write("ahead.TXT", "x"), rt::OpenMode::Input);
    std::uint8_t record[5] = {};
    const auto text = [&] { return std::string(record, record + 5); };
    const auto askAll = [] {
        for (const int number : {1, 3, 7, -1, rt::FileTable::MaxFileNumber + 1})
            for (const long long position : {-1LL, 0LL, 1LL, 2LL, 3LL, 1LL << 40}) rt::Files.PrefetchRecord(number, position);
    };
    rt::Files.Get(1, 1, record);
    askAll();
    rt::Files.Get(1, record);   // the record after the last Get's
    EXPECT_EQ(text(), "fghij");
    rt::HoldReads(1);
    {
        rt::HeldReadAhead ahead(1);
        ASSERT_TRUE(ahead.Pending());
        std::thread reading([&] { ahead.Read(); });
        reading.join();
        askAll();
        EXPECT_TRUE(ahead.Adopt());
    }
    // Of the copy held: its record as a Get reads it, the position after it.
    rt::Files.Get(1, 1, record);
    askAll();
    EXPECT_EQ(text(), "abcde");
    rt::Files.Get(1, record);
    EXPECT_EQ(text(), "fghij");
    rt::ReleaseReads(1);
}

TEST_F(FileTableTest, ACopyReadAheadOnAThreadBecomesTheHeldCopyOnlyWhenNothingChangedMeanwhile) {
    const std::string bytes = "abcdefghij";
    const std::string p = dir.Write("ahead.KMX", bytes);
    rt::Open(1, p, rt::OpenMode::Random, 5);
    EXPECT_FALSE(rt::HeldReadAhead(1).Pending());   // not held
    struct Case {
        const char* what;
        std::function<void()> meanwhile;   // between the read-ahead's making and its adoption
        bool adopted;
    };
    const Case cases[] = {
        {"nothing", [] {}, true},
        {"a Put to the file", [] { rt::Put(1, 1, std::int16_t{0x5a5a}); }, false},
        {"the copy read by a Get", [] {
             std::int16_t v = 0;
             rt::Get(1, 2, v);
         }, false},
        {"the hold ended and made again", [] {
             rt::ReleaseReads(1);
             rt::HoldReads(1);
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::HoldReads(1);
        rt::HeldReadAhead ahead(1);
        ASSERT_TRUE(ahead.Pending());
        std::thread reading([&] { ahead.Read(); });
        reading.join();
        const std::string onDisk = testing_support::ReadFile(p);
        EXPECT_EQ(std::string(ahead.Bytes().begin(), ahead.Bytes().end()), onDisk);
        const std::uint8_t* read = ahead.Bytes().data();
        c.meanwhile();
        EXPECT_EQ(ahead.Adopt(), c.adopted);
        // The held copy is the file as it stands, with every write made to it.
        const std::span<const std::uint8_t> copy = rt::HeldBytes(1);
        EXPECT_EQ(std::string(copy.begin(), copy.end()), testing_support::ReadFile(p));
        EXPECT_EQ(copy.data() == read, c.adopted);   // adopted in place
        EXPECT_FALSE(rt::HeldReadAhead(1).Pending());   // read now
        rt::ReleaseReads(1);
    }
}

TEST_F(FileTableTest, CopiesReadBesideBecomeTheHeldCopiesOfTheFilesThatNothingChangedMeanwhile) {
    const std::string a = dir.Write("beside.KMX", "abcdefghij");
    const std::string b = dir.Write("beside.DSN", "0123456789");
    struct Case {
        const char* what;
        bool holdB;                          // file 2 is held (file 1 always is)
        std::function<void()> meanwhile;     // between the reads' making and their adoption
        int adopted;
    };
    const Case cases[] = {
        {"nothing", true, [] {}, 2},
        {"file 2 not held", false, [] {}, 1},
        {"a Put to file 2", true, [] { rt::Put(2, 1, std::int16_t{0x5a5a}); }, 1},
        {"file 2's copy read by a Get", true, [] {
             std::int16_t v = 0;
             rt::Get(2, 2, v);
         }, 1},
        {"a file held writes put to", true, [] {
             rt::HeldReads writes({1}, rt::HeldWrites::Yes);
             rt::Put(1, 2, std::int16_t{0x4141});
         }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::Open(1, a, rt::OpenMode::Random, 5);
        rt::Open(2, b, rt::OpenMode::Random, 5);
        rt::HoldReads(1);
        if (c.holdB) rt::HoldReads(2);
        {
            rt::HeldReadsBeside beside({1, 2});
            c.meanwhile();
            EXPECT_EQ(beside.Adopt(), c.adopted);
            EXPECT_EQ(beside.Adopt(), 0);   // once only
        }
        // Either way the held copies are the files as they stand, with every write made to them.
        for (const auto& [number, path] : {std::pair{1, a}, std::pair{2, b}}) {
            const std::span<const std::uint8_t> copy = rt::HeldBytes(number);
            if (number == 2 && !c.holdB) {
                EXPECT_TRUE(copy.empty());
                continue;
            }
            EXPECT_EQ(std::string(copy.begin(), copy.end()), testing_support::ReadFile(path)) << number;
        }
        rt::Files.CloseAll();
    }
    // Copies already read are not read again: nothing is pending.
    rt::Open(1, a, rt::OpenMode::Random, 5);
    rt::HoldReads(1);
    const std::uint8_t* first = rt::HeldBytes(1).data();
    rt::HeldReadsBeside again({1});
    EXPECT_EQ(again.Adopt(), 0);
    EXPECT_EQ(rt::HeldBytes(1).data(), first);
}

TEST_F(FileTableTest, RandomOpenCreatesAMissingFileAndWritesWholeRecords) {
    const std::string p = dir.File("new.GER");
    rt::Open(29, p, rt::OpenMode::Random, 4);
    EXPECT_EQ(rt::LOF(29), 0);
    rt::Put(29, 3, std::int16_t{0x0102});   // a short value still makes a whole record
    EXPECT_EQ(rt::LOF(29), 12);
    rt::Close(29);
    EXPECT_EQ(testing_support::ReadFile(p), std::string("\0\0\0\0\0\0\0\0\x02\x01\0\0", 12));
}

TEST_F(FileTableTest, SequentialGetAfterSeek) {
    // Like a trailer read: position at a record, then read values one after another.
    std::string bytes(20, '\0');
    const float values[3] = {1.5f, -2.0f, 8.25f};
    std::memcpy(bytes.data() + 8, values, sizeof values);
    const std::string p = dir.Write("trailer.ZEM", bytes);
    rt::Open(22, p, rt::OpenMode::Random, 4);
    rt::Seek(22, 3);
    float v = 0;
    for (float want : values) {
        rt::Get(22, v);
        EXPECT_EQ(v, want);
    }
    EXPECT_EQ(rt::Seek(22), 6);
    rt::Get(22, v);
    EXPECT_TRUE(rt::Eof(22));
    EXPECT_EQ(v, 0.0f);
}

TEST_F(FileTableTest, BinaryGetPutAtBytePositions) {
    const std::string p = dir.File("data.bin");
    rt::Open(7, p, rt::OpenMode::Binary);
    rt::Put(7, 1, std::int32_t{6});
    const std::int32_t len = 5;
    rt::Put(7, len);
    const char text[] = "Tower";
    rt::Files.Put(7, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text), 5));
    EXPECT_EQ(rt::LOF(7), 13);
    std::int32_t version = 0, n = 0;
    rt::Get(7, 1, version);
    rt::Get(7, n);
    EXPECT_EQ(version, 6);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(rt::GetText(7, static_cast<std::size_t>(n)), "Tower");
    EXPECT_FALSE(rt::Eof(7));
    rt::Get(7, 5, n);
    EXPECT_EQ(n, 5);
    rt::Close(7);
}

// Held reads: a file read once and served from its copy give the bytes,
// the zeros past the end, the end flag and the next position of a read from
// the file; a Put on the number, or on another number of the same file, is
// seen at once; a change made outside the table is seen only once the hold
// ends, which shows that the held reads did not go to the file.
TEST_F(FileTableTest, HeldReadsServeTheFileReadOnce) {
    std::string bytes(250, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
    const std::string p = dir.Write("held.BEA", bytes);
    rt::Open(2, p, rt::OpenMode::Random, 100);
    rt::Open(9, p, rt::OpenMode::Random, 100);
    rt::Open(4, dir.Write("text.txt", "x\n"), rt::OpenMode::Input);
    rt::Record<100> rec;
    {
        const rt::HeldReads held({2, 4, 33});   // the text file and a number not open are passed over
        rt::Get(2, 2, rec);
        EXPECT_EQ(rec.Byte(0), static_cast<std::uint8_t>(bytes[100]));
        EXPECT_FALSE(rt::Eof(2));
        EXPECT_EQ(rt::Seek(2), 3);
        rt::Get(2, 3, rec);   // half a record, then zeros
        EXPECT_TRUE(rt::Eof(2));
        EXPECT_EQ(rec.Byte(49), static_cast<std::uint8_t>(bytes[249]));
        EXPECT_EQ(rec.Byte(50), 0);
        rt::Get(2, 40, rec);
        for (std::size_t i = 0; i < rec.size(); ++i) ASSERT_EQ(rec.data()[i], 0);

        // Written on its own number and on the other number of the file.
        rec.SetByte(0, 0xAB);
        rt::Put(2, 1, rec);
        rt::Put(9, 5, std::int16_t{0x0102});   // the file grows to five whole records
        rt::Get(2, 1, rec);
        EXPECT_EQ(rec.Byte(0), 0xAB);
        rt::Get(2, 5, rec);
        EXPECT_FALSE(rt::Eof(2));
        EXPECT_EQ(rec.Byte(0), 0x02);
        EXPECT_EQ(rec.Byte(1), 0x01);
        rt::Get(2, 4, rec);
        EXPECT_EQ(rec.Byte(0), 0);

        // Changed outside the table: not seen while held.
        testing_support::WriteFile(p, std::string(500, '\x55'));
        rt::Get(2, 2, rec);
        EXPECT_EQ(rec.Byte(0), static_cast<std::uint8_t>(bytes[100]));
    }
    rt::Get(2, 2, rec);
    EXPECT_EQ(rec.Byte(0), 0x55);
    // A held number closed and opened again is not held: the new file is read.
    rt::HoldReads(9);
    rt::Close(9);
    rt::Open(9, dir.Write("other.BEA", std::string(100, '\x66')), rt::OpenMode::Random, 100);
    rt::ReleaseReads(9);
    rt::Get(9, 1, rec);
    EXPECT_EQ(rec.Byte(0), 0x66);
    testing_support::WriteFile(dir.File("other.BEA"), std::string(100, '\x77'));
    rt::Get(9, 1, rec);
    EXPECT_EQ(rec.Byte(0), 0x77);
    EXPECT_EQ(ErrorOf([] { rt::HoldReads(4); }), 54);
}

// A file held while others are held and released after it (the table of
// held copies grows and shrinks) is still served from its own copy, and read
// from disk again once its hold ends; each record read names its file as
// the last one used, whatever was named in between.
TEST_F(FileTableTest, AHeldCopyOutlastsTheHoldsOfOtherFiles) {
    const char* names[] = {"a.BEA", "b.COL", "c.SMX", "d.KMX", "e.SWL"};
    std::string paths[5];
    for (int k = 0; k < 5; ++k) {
        paths[k] = dir.Write(names[k], std::string(100, static_cast<char>(0x10 * (k + 1))));
        rt::Open(k + 1, paths[k], rt::OpenMode::Random, 100);
    }
    rt::Record<100> rec;
    {
        const rt::HeldReads first({1});
        rt::Get(1, 1, rec);
        EXPECT_EQ(rec.Byte(0), 0x10);
        testing_support::WriteFile(paths[0], std::string(100, '\x5A'));
        for (int round = 0; round < 3; ++round) {
            const rt::HeldReads others({2, 3, 4, 5});
            rt::Get(1, 1, rec);
            EXPECT_EQ(rec.Byte(0), 0x10);
            for (int k = 2; k <= 5; ++k) {
                rt::Get(k, 1, rec);
                EXPECT_EQ(rec.Byte(0), 0x10 * k);
            }
        }
        rt::Get(1, 1, rec);
        EXPECT_EQ(rec.Byte(0), 0x10);
        rt::NoteFileUse("/elsewhere/other.txt");
        rt::Get(1, 1, rec);
        EXPECT_EQ(rt::LastFileUsed(), rt::Files.Path(1));
    }
    rt::Get(1, 1, rec);
    EXPECT_EQ(rec.Byte(0), 0x5A);
    rt::Get(2, 1, rec);
    EXPECT_EQ(rt::LastFileUsed(), rt::Files.Path(2));
    rt::NoteFileUse("/elsewhere/other.txt");
    rt::Put(2, 1, rec);
    EXPECT_EQ(rt::LastFileUsed(), rt::Files.Path(2));
}

// A file used last and then closed still names itself in messages, and the
// next file used, or a use noted by name, takes its place.
TEST_F(FileTableTest, AClosedFileStaysTheLastFileUsedUntilAnotherIsUsed) {
    const std::string a = dir.Write("first.rec", std::string(100, 'a'));
    const std::string b = dir.Write("second.rec", std::string(100, 'b'));
    rt::Open(1, a, rt::OpenMode::Random, 100);
    rt::Open(2, b, rt::OpenMode::Random, 100);
    const std::string pathA = rt::Files.Path(1), pathB = rt::Files.Path(2);
    rt::Record<100> rec;
    rt::Get(1, 1, rec);
    rt::Get(2, 1, rec);
    rt::Get(1, 1, rec);
    EXPECT_EQ(rt::LastFileUsed(), pathA);
    rt::Close(1);
    EXPECT_EQ(rt::LastFileUsed(), pathA);
    EXPECT_EQ(rt::WithLastFileUsed("Bad record"), "Bad record: " + pathA);
    rt::Get(2, 1, rec);
    EXPECT_EQ(rt::LastFileUsed(), pathB);
    rt::NoteFileUse("/elsewhere/other.txt");
    EXPECT_EQ(rt::LastFileUsed(), "/elsewhere/other.txt");
    rt::Get(2, 1, rec);
    EXPECT_EQ(rt::LastFileUsed(), pathB);
    rt::Close(2);
    EXPECT_EQ(rt::WithLastFileUsed("No room for " + pathB), "No room for " + pathB);
    EXPECT_EQ(rt::LastFileUsed(), pathB);
}

// Held writes: the Puts stay in the copy (the file keeps its bytes) while
// reads on every number of the file and its length see them; the file gets
// them, byte-equal to Puts made without a hold, on Commit, when the hold
// ends, when a number of the file is closed, and before the file is copied.
TEST_F(FileTableTest, HeldWritesReachTheFileWhenTheHoldEnds) {
    std::string bytes(250, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 5 + 1);
    // The same Puts on a plain file and on a held one.
    const auto puts = [](int n, int other) {
        rt::Record<100> rec;
        rec.SetByte(0, 0xAB);
        rec.SetByte(99, 0xCD);
        rt::Put(n, 2, rec);
        rt::Put(other, 5, std::int16_t{0x0102});   // a short value makes the fifth record whole
        rt::Put(n, 1, std::int32_t{0x11223344});
    };
    const std::string plain = dir.Write("plain.BEA", bytes);
    rt::Open(1, plain, rt::OpenMode::Random, 100);
    rt::Open(3, plain, rt::OpenMode::Random, 100);
    puts(1, 3);
    rt::Close(1);
    rt::Close(3);
    const std::string expected = testing_support::ReadFile(plain);
    ASSERT_EQ(expected.size(), 500u);

    const std::string p = dir.Write("held.BEA", bytes);
    rt::Open(2, p, rt::OpenMode::Random, 100);
    rt::Open(9, p, rt::OpenMode::Random, 100);
    rt::Record<100> rec;
    {
        rt::HeldReads held({2, 9}, rt::HeldWrites::Yes);
        puts(2, 9);
        EXPECT_EQ(testing_support::ReadFile(p), bytes);   // not yet in the file
        EXPECT_EQ(rt::LOF(2), 500);
        rt::Get(9, 2, rec);
        EXPECT_EQ(rec.Byte(0), 0xAB);
        EXPECT_EQ(rec.Byte(99), 0xCD);
        held.Commit();
        EXPECT_EQ(testing_support::ReadFile(p), expected);

        // After a commit the hold goes on: the next Put waits for its end.
        rt::Put(2, 3, std::int16_t{0x7777});
        EXPECT_EQ(testing_support::ReadFile(p), expected);
    }
    std::string later = expected;
    later[200] = 0x77;
    later[201] = 0x77;
    EXPECT_EQ(testing_support::ReadFile(p), later);

    // Closing a number of a held file, and copying it, write it back first.
    {
        const rt::HeldReads held({2, 9}, rt::HeldWrites::Yes);
        rt::Put(2, 1, std::int16_t{0x0909});
        rt::FileCopy(p, dir.File("copy.BEA"));
        EXPECT_EQ(testing_support::ReadFile(dir.File("copy.BEA")).substr(0, 2), "\x09\x09");
        rt::Put(9, 6, std::int16_t{0x0606});
        rt::Close(9);
        EXPECT_EQ(testing_support::ReadFile(p).size(), 600u);
        rt::Put(2, 7, std::int16_t{0x0707});   // still held on number 2
        EXPECT_EQ(testing_support::ReadFile(p).size(), 600u);
    }
    EXPECT_EQ(testing_support::ReadFile(p).size(), 700u);
}

// Held writes reach the file as the bytes the Puts changed: a record put
// back as it stands is not written over again (a change made behind the
// table's back survives there), one changed is, and the first Put of a
// write-back is written even when it changes nothing, so that a file put to
// is always written.
TEST_F(FileTableTest, HeldWritesWriteBackOnlyTheBytesThePutsChanged) {
    constexpr int Records = 40, Length = 1000;
    std::string bytes(Records * Length, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
    const std::string p = dir.Write("same.BEA", bytes);
    // The file's bytes overwritten in place, outside the table.
    const auto behindTheBack = [&] {
        std::FILE* out = std::fopen(p.c_str(), "r+b");
        ASSERT_NE(out, nullptr);
        const std::string z(bytes.size(), 'Z');
        ASSERT_EQ(std::fwrite(z.data(), 1, z.size(), out), z.size());
        std::fclose(out);
    };
    const auto recordOf = [&](const std::string& file, int r) {
        return file.substr(static_cast<std::size_t>(r - 1) * Length, Length);
    };
    rt::Open(2, p, rt::OpenMode::Random, Length);
    rt::Record<Length> rec;
    {
        rt::HeldReads held({2}, rt::HeldWrites::Yes);
        for (const int r : {1, 20, 35}) {
            rt::Get(2, r, rec);
            if (r == 35) rec.SetByte(10, 0x5A ^ rec.Byte(10));
            rt::Put(2, r, rec);
        }
        behindTheBack();
        held.Commit();
        const std::string now = testing_support::ReadFile(p);
        ASSERT_EQ(now.size(), bytes.size());
        EXPECT_EQ(recordOf(now, 1), recordOf(bytes, 1));   // the first Put
        EXPECT_EQ(recordOf(now, 20), std::string(Length, 'Z'));
        std::string changed = recordOf(bytes, 35);
        changed[10] = static_cast<char>(0x5A ^ static_cast<std::uint8_t>(changed[10]));
        EXPECT_EQ(recordOf(now, 35), changed);
        EXPECT_EQ(recordOf(now, 40), std::string(Length, 'Z'));

        // A write-back of Puts that changed nothing still writes its first.
        rt::Get(2, 20, rec);
        rt::Put(2, 20, rec);
        held.Commit();
        EXPECT_EQ(recordOf(testing_support::ReadFile(p), 20), recordOf(bytes, 20));
    }
    rt::Close(2);
}

// A full disk when held writes are written back: the records within the
// file's length are written, those beyond it not at all (the file is cut back
// to its length, no record stands in it half), and Commit raises 61.
TEST_F(FileTableTest, HeldWritesOnAFullDiskLeaveNoHalfRecord) {
    const std::string p = dir.Write("full.BEA", std::string(200, '\x01'));
    rt::Open(2, p, rt::OpenMode::Random, 100);
    {
        rt::FileFaultPlan plan;
        plan.WriteBytesLeft = 150;
        const rt::ScopedFileFaults faults(plan);
        rt::HeldReads held({2}, rt::HeldWrites::Yes);
        rt::Put(2, 1, std::int16_t{0x0505});
        for (int r = 3; r <= 6; ++r) rt::Put(2, r, std::int16_t{0x0303});
        EXPECT_EQ(ErrorOf([&] { held.Commit(); }), 61);
        const std::string now = testing_support::ReadFile(p);
        ASSERT_EQ(now.size(), 200u);
        EXPECT_EQ(now.substr(0, 3), "\x05\x05\x01");
    }
    // The hold's end tried again, without raising, and met the full disk again.
    EXPECT_EQ(testing_support::ReadFile(p).size(), 200u);
    rt::Close(2);
    EXPECT_EQ(testing_support::ReadFile(p).size(), 200u);
}

TEST_F(FileTableTest, PathsAreResolvedWithoutRegardToCase) {
    dir.Write("Proj.ZO4", "A\r\n");
    rt::Open(1, dir.File("PROJ.zo4"), rt::OpenMode::Input);
    EXPECT_EQ(rt::Files.Path(1), dir.File("Proj.ZO4"));
    EXPECT_EQ(rt::LineInput(1), "A");
    rt::Close(1);
    std::string windows = dir.Path() + "\\proj.ZO4";
    rt::Open(1, windows, rt::OpenMode::Input);
    EXPECT_EQ(rt::LineInput(1), "A");
}

TEST_F(FileTableTest, ReadOnlyFileOpensForRandomReadingOnly) {
    const std::string p = dir.Write("lib.dat", std::string(8, '\x05'));
    ::chmod(p.c_str(), 0444);
    if (::access(p.c_str(), W_OK) == 0) GTEST_SKIP() << "running with rights that ignore file modes";
    rt::Open(1, p, rt::OpenMode::Random, 4);
    std::int32_t v = 0;
    rt::Get(1, 2, v);
    EXPECT_EQ(v, 0x05050505);
    EXPECT_EQ(ErrorOf([&] { rt::Put(1, 1, v); }), 75);
}

TEST_F(FileTableTest, ResetByAssignmentClosesAndFlushes) {
    const std::string p = dir.File("log.ERR");
    rt::Open(4, p, rt::OpenMode::Append);
    rt::Print(4, "line");
    rt::Files = rt::FileTable{};
    EXPECT_FALSE(rt::Files.IsOpen(4));
    EXPECT_EQ(testing_support::ReadFile(p), "line\r\n");
}
