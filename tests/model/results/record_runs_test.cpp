// The walk over a Random file's records in runs of consecutive records gives
// each record as a read of it gives it: across the runs, past the end of the
// file, from a held copy with its held writes, and record by record where
// the file's record length is not the record's.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/results/record_runs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "platform/rt/record.h"
#include "support/temp_folder.h"

namespace {

using Rec = rt::Record<3>;

struct RecordRunsTest : ::testing::Test {
    void TearDown() override { rt::Files.CloseAll(); }
    testing_support::TempFolder dir;
};

// Byte 0 of every record the walk hands over, by record number.
std::vector<int> FirstBytes(int file, std::int32_t count) {
    std::vector<int> got;
    model::ForEachRecord<Rec>(file, count, [&](std::int32_t r, const Rec& rec) {
        EXPECT_EQ(r, static_cast<std::int32_t>(got.size()) + 1);
        got.push_back(rec.Byte(0));
    });
    return got;
}

TEST_F(RecordRunsTest, EveryRecordAsAReadOfItGivesIt) {
    // 300 records (over two runs of 128), then 5 asked for past the end.
    std::string bytes;
    for (int r = 1; r <= 300; ++r) bytes += std::string{static_cast<char>(r % 251), 'b', 'c'};
    const std::string p = dir.Write("runs.BEA", bytes);
    rt::Open(1, p, rt::OpenMode::Random, 3);
    const std::vector<int> got = FirstBytes(1, 305);
    ASSERT_EQ(got.size(), 305u);
    for (std::int32_t r = 1; r <= 305; ++r) {
        Rec one;
        rt::Get(1, r, one);
        EXPECT_EQ(got[static_cast<std::size_t>(r - 1)], one.Byte(0)) << r;
    }
    EXPECT_EQ(got[129], 130);
    EXPECT_EQ(got[302], 0);
    EXPECT_TRUE(FirstBytes(1, 0).empty());
    {
        // A write held in the copy is in the walk.
        rt::HeldReads held({1}, rt::HeldWrites::Yes);
        rt::Put(1, 200, std::uint8_t{7});
        EXPECT_EQ(FirstBytes(1, 300)[199], 7);
    }
    // A file of another record length is read a record at a time.
    rt::Open(2, p, rt::OpenMode::Random, 6);
    model::ForEachRecord<Rec>(2, 2, [&](std::int32_t r, const Rec& rec) {
        Rec one;
        rt::Get(2, r, one);
        EXPECT_TRUE(rec == one) << r;
    });
}

}  // namespace
