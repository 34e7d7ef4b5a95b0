/*
 * Tests the lookup from a member number to the numbers of its records, in a random-access file
 * that each test fills itself. The index is state shared between tests, so the fixture drops it
 * before and after each one.
 */
#include "model/results/pmx_index.h"

#include <gtest/gtest.h>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace model {
namespace {

class PmxIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        InvalidatePmxIndex();
        rt::Open(PmxFileNo, dir.File("T.PMX"), rt::OpenMode::Random, PmxRecord::Size);
    }
    void TearDown() override {
        // Runs before dir is destroyed, so the file is no longer open by then.
        rt::CloseAll();
        InvalidatePmxIndex();
    }
    void Put(long n, int member) {
        PmxRecord r;
        r.Set(PmxRecord::Member, member);
        rt::Put(PmxFileNo, n, r);
    }
    testing_support::TempFolder dir;
};

TEST_F(PmxIndexTest, RecordsOfAMemberInFileOrder) {
    const int members[] = {101, 102, 101, 205, 101};
    // Record numbers start at 1: member 101 at array positions 0, 2 and 4 gives records 1, 3 and
    // 5.
    for (int n = 1; n <= 5; ++n) Put(n, members[n - 1]);
    EXPECT_EQ(PmxRecordsOf(101), (std::vector<std::int32_t>{1, 3, 5}));
    EXPECT_EQ(PmxRecordsOf(205), (std::vector<std::int32_t>{4}));
    EXPECT_TRUE(PmxRecordsOf(999).empty());
}

TEST_F(PmxIndexTest, TheIndexFollowsTheFile) {
    Put(1, 7);
    EXPECT_EQ(PmxRecordsOf(7).size(), 1u);
    Put(2, 7);   // a new record: the count changed
    EXPECT_EQ(PmxRecordsOf(7).size(), 2u);
    Put(1, 8);   // rewritten in place: the writer says so
    // The count is still 2, so it cannot reveal the rewrite.
    InvalidatePmxIndex();
    EXPECT_EQ(PmxRecordsOf(7), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(PmxRecordsOf(8), (std::vector<std::int32_t>{1}));
    rt::Close(PmxFileNo);
    EXPECT_TRUE(PmxRecordsOf(8).empty());
}

}  // namespace
}  // namespace model
