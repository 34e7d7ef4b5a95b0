#include "model/results/storey_mass.h"

#include <gtest/gtest.h>

#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "model/project/working_folder.h"
#include "model/results/seismic_results.h"

namespace model {
namespace {

class StoreyMassTest : public ::testing::Test {
protected:
    void SetUp() override { rt::Files.CloseAll(); }
    void TearDown() override { rt::Files.CloseAll(); }
    testing_support::TempFolder dir;
};

// Every value of a line differs, so a reader that took another position for
// the area (or the mass) shows.
TEST_F(StoreyMassTest, TheFirstValueOfALineIsTheFloorArea) {
    dir.Write("P.MASS", "150.5,1250,3125,7.5,5,29.07\r\n148,1200,3000,7.25,4.75,28.38\r\n");
    const std::vector<StoreyMassRow> rows = ReadStoreyMassFile(dir.File("P.MASS"), 10);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FLOAT_EQ(rows[0].Area, 150.5f);
    EXPECT_DOUBLE_EQ(rows[0].Ix, 1250);
    EXPECT_DOUBLE_EQ(rows[0].Iy, 3125);
    EXPECT_DOUBLE_EQ(rows[0].CentreX, 7.5);
    EXPECT_DOUBLE_EQ(rows[0].CentreY, 5);
    EXPECT_DOUBLE_EQ(rows[0].Jmass, 29.07);
    EXPECT_FLOAT_EQ(rows[1].Area, 148);
    EXPECT_DOUBLE_EQ(rows[1].Jmass, 28.38);
    EXPECT_FALSE(rt::Files.IsOpen(1));
}

TEST_F(StoreyMassTest, ReadingStopsAtTheRowCountOrTheEndOfTheFile) {
    struct Case {
        const char* text;
        long maxRows;
        std::size_t rows;
    };
    const Case cases[] = {
        {"1,2,3,4,5,6\r\n7,8,9,10,11,12\r\n", 1, 1},   // more lines than rows
        {"1,2,3,4,5,6\r\n7,8,9,10,11,12\r\n", 5, 2},   // fewer lines than rows
        {"1,2,3,4,5,6\r\n7,8,9", 5, 1},                // a line cut short is dropped
        {"1,2,3,4,5,6", 5, 1},                         // no line end after the last line
        {"", 5, 0},
        {"1,2,3,4,5,6\r\n", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dir.Write("P.MASS", c.text);
        EXPECT_EQ(ReadStoreyMassFile(dir.File("P.MASS"), c.maxRows).size(), c.rows);
        EXPECT_FALSE(rt::Files.IsOpen(1));
    }
    EXPECT_TRUE(ReadStoreyMassFile(dir.File("none.MASS"), 5).empty());
}

TEST_F(StoreyMassTest, ADamagedNumberIsAClearError) {
    dir.Write("P.MASS", "1e300,2,3,4,5,6\r\n");
    try {
        ReadStoreyMassFile(dir.File("P.MASS"), 5);
        FAIL() << "no error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, rt::ErrOverflow);
    }
    EXPECT_FALSE(rt::Files.IsOpen(1));
}

// The start-up's seismic reader keeps the areas of its diaphragm rows.
TEST_F(StoreyMassTest, TheSeismicResultsKeepTheAreaOfEachRow) {
    SeismicResults = SeismicResultsState{};
    Paths = ProjectPaths{};
    Paths.ProjectBasePath = dir.File("P");
    dir.Write("P.EAR",
              "2,24\r\n100,20,3,0,0,1,0\r\n90,18,6,0,0,2,0\r\n0,72,6,2,0\r\n"
              "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n5,5,4,4\r\n5,5,4,4\r\n0,0\r\n");
    dir.Write("P.MASS", "120,900,1600,5,4,20.83\r\n110,800,1500,5,4,20.91\r\n99,1,1,1,1,1\r\n");
    ReadSeismicResults();
    EXPECT_FLOAT_EQ(SeismicResults.StoreyArea[1], 120);
    EXPECT_FLOAT_EQ(SeismicResults.StoreyArea[2], 110);
    EXPECT_FLOAT_EQ(SeismicResults.StoreyArea[3], 0);  // beyond the diaphragm rows
}

}  // namespace
}  // namespace model
