/*
 * Checks how a magnifier is marked on the storey records of a random-access file. The fixture
 * opens a new file of 150-byte records for each test, and the tests read single storeys back from
 * it by number.
 */
#include "model/results/storey_magnification.h"

#include <gtest/gtest.h>

#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace model {
namespace {

class StoreyMagnificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        rt::Open(F, dir.File("P.PDE"), rt::OpenMode::Random, 150);
    }
    // Runs before the member dir is destroyed, so the file is closed by then.
    void TearDown() override { rt::Files.CloseAll(); }
    StoreyBucklingRecord Storey(int s) {
        StoreyBucklingRecord r;
        // Storey s is record Columns + s, so storeys 1 to 3 are records 5 to 7.
        rt::Get(F, Columns + s, r);
        return r;
    }
    static constexpr int F = 18, Columns = 4;
    testing_support::TempFolder dir;
};

using Fields = StoreyBucklingRecord;

TEST_F(StoreyMagnificationTest, MarksEveryStoreyOnceAndNeverLowers) {
    // Storey 2 starts at 1.3, above the 1.1 reported below, and must keep it while storey 1 takes
    // 1.1.
    StoreyBucklingRecord high;
    high.Set(Fields::StoreyMagnifierX, 1.3f);
    rt::Put(F, Columns + 2, high);
    EXPECT_TRUE(MarkStoreyMagnification(F, Columns, 3, 1.1f, 1.0f));
    EXPECT_FLOAT_EQ(Storey(1).Get(Fields::StoreyMagnifierX), 1.1f);
    EXPECT_FLOAT_EQ(Storey(2).Get(Fields::StoreyMagnifierX), 1.3f);
    EXPECT_EQ(Storey(3).Get(Fields::MagnifierApplied), 1);
    // A second report finds storey 1 marked: nothing is written, no re-design.
    EXPECT_FALSE(MarkStoreyMagnification(F, Columns, 3, 1.5f, 1.5f));
    EXPECT_FLOAT_EQ(Storey(1).Get(Fields::StoreyMagnifierX), 1.1f);
}

TEST_F(StoreyMagnificationTest, WithoutTheFileNothingIsMarked) {
    rt::Close(F);
    EXPECT_FALSE(MarkStoreyMagnification(F, Columns, 3, 1.5f, 1.5f));
}

}  // namespace
}  // namespace model
