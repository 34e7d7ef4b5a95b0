// The non-structural members: their file read and written whole, damaged
// lines, "delete all" and closing, the forces worked by hand and the
// chapter on the demo.

#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/non_structural.h"
#include "model/project/project_model.h"
#include "model/results/non_structural_file.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filesys.h"
#include "non_structural_fixture.h"

namespace dralip::test {
namespace {

using model::NonStructuralRow;
using model::NonStructuralRows;

// Works on two levels: the text functions run on local row tables, while the fixture tests use the
// shared seismic::NonStructural table, which the fixture empties before and after each test. Rows
// count from 1, so the first line of the file is Rows[1]. Loading, saving, clearing and printing
// pass data only through that shared table, and the order of calls matters, because a clear
// reaches the file at the next save.
TEST(NonStructuralFile, TextOfTheRows) {
    NonStructuralRows rows{};
    rows[1] = {2, 1, "Elevator", 1.0f, 2.5f, 1000};
    rows[2] = {0, 3, "", 1.0f, 2.5f, 40};   // a kind without a storey, written: a full row follows
    // Double quotes enclose the name in the file, so one inside it is written as an apostrophe.
    // Row 3 is empty and leaves no line, so this row becomes the third line and would be read back
    // as row 3.
    rows[4] = {3, 8, "Chim\"ney", 2.5f, 2.5f, 200.5f};
    rows[6] = {5, 0, "loose", 0, 0, 0};      // after the last full row: lost
    EXPECT_EQ(model::NonStructuralText(rows),
              "2,1,1,2.5,1000,\"Elevator\"\r\n0,3,1,2.5,40,\"\"\r\n3,8,2.5,2.5,200.5,\"Chim'ney\"\r\n");
    NonStructuralRows none{};
    // A storey without a kind does not make a full row, so there is no last full row and the text
    // is empty.
    none[3] = {4, 0, "x", 1, 1, 1};
    EXPECT_EQ(model::NonStructuralText(none), "");
}

TEST(NonStructuralFile, ShortAndDamagedLinesAreReadAsFarAsTheyGo) {
    NonStructuralRows rows{};
    rows[5] = {9, 9, "kept", 1, 1, 1};
    // The count is of lines, not usable rows: the blank third line counts and keeps its place, so
    // "4,2,.5" lands in row 4. The line end after it adds no fifth.
    const int n = model::ParseNonStructuralText("2,1,1,2.5,1000,\"Lift, large\"\n3,x\n\n4,2,.5\r\n", rows);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(rows[1].Name, "Lift, large");
    EXPECT_FLOAT_EQ(rows[1].Mass, 1000);
    EXPECT_EQ(rows[2].Storey, 3);
    EXPECT_EQ(rows[2].Kind, 0);
    EXPECT_EQ(rows[3].Storey, 0);
    EXPECT_FLOAT_EQ(rows[4].Be, 0.5f);
    EXPECT_FLOAT_EQ(rows[4].Re, 0);
    EXPECT_EQ(rows[5].Name, "kept");  // past the last line
    NonStructuralRows big{};
    std::string many;
    for (int k = 0; k < 150; ++k) many += "1,1,1,1,1,\"a\"\n";
    EXPECT_EQ(model::ParseNonStructuralText(many, big), 100);
    // 1e39 is beyond the range of a float (about 3.4e38) and 1e300 beyond any integer field. Both
    // read as 0, replacing the 1 left in row 1 by the call before, and the unclosed quote still
    // ends the line.
    EXPECT_EQ(model::ParseNonStructuralText("1e300,-1e300,1e39,nan,\"", big), 1);
    EXPECT_EQ(big[1].Storey, 0);
    EXPECT_FLOAT_EQ(big[1].Be, 0);
}

TEST_F(NonStructuralTest, DeleteAllAndClosingDeleteTheFile) {
    const std::string path = seismic::NonStructuralPath();
    testing_support::WriteFile(path, "1,1,1,2.5,1000,\"Elevator\"\r\n");
    seismic::LoadNonStructuralMembers();
    EXPECT_EQ(seismic::NonStructural.Rows[1].Name, "Elevator");
    seismic::NonStructural.Rows[2] = {2, 2, "Combi", 1, 2.5f, 40};
    seismic::SaveNonStructuralMembers();
    EXPECT_EQ(testing_support::ReadFile(path), "1,1,1,2.5,1000,\"Elevator\"\r\n2,2,1,2.5,40,\"Combi\"\r\n");
    seismic::ClearNonStructuralMembers();
    EXPECT_TRUE(rt::FileExists(path));  // the file changes only on closing
    // With no full row left, saving removes the file instead of leaving an empty one.
    seismic::SaveNonStructuralMembers();
    EXPECT_FALSE(rt::FileExists(path));
}

TEST(NonStructuralForces, ByHand) {
    model::SeismicResults = model::SeismicResultsState{};
    model::SeismicResults.SeismicDisp[1][2] = -0.004;
    model::SeismicResults.SeismicDisp[2][2] = 0.003;
    model::SeismicResults.SeismicDisp[3][2] = 0.002;
    const NonStructuralRow row{2, 1, "Elevator", 1.0f, 0.0f, 1000};
    // Tx = 0.5 s: (2π/0.5)² = 157.914; R/I = 8; Aiex = 157.914·8·0.004 = 5.0532.
    const auto f = seismic::NonStructuralMemberForces(row, 0.5, 0, 8, 1, 1.0);
    // The sign of the -0.004 is dropped, and the smaller 0.003 and 0.002 neither replace it nor
    // add to it.
    EXPECT_NEAR(f.Uix, 0.004, 1e-9);
    EXPECT_NEAR(f.Aiex, 5.05323, 1e-4);
    EXPECT_NEAR(f.Fiex, 5053.23, 0.1);  // Re 0 taken as 1
    EXPECT_FALSE(f.PeriodY);            // Ty = 0: no value
    // This 0 is a placeholder, as 2π/T has no value at T = 0; PeriodY tells it from a computed
    // acceleration.
    EXPECT_DOUBLE_EQ(f.Aiey, 0);
    EXPECT_NEAR(f.MinFie, 300, 1e-3);   // 0.3·me·I·Sds
    model::SeismicResults = model::SeismicResultsState{};
}

TEST_F(NonStructuralTest, ChapterOnTheDemo) {
    seismic::NonStructural.Rows[1] = {1, 1, "Elevator", 1.0f, 2.5f, 1000};
    seismic::NonStructural.Rows[2] = {2, 5, "Suspended ceiling", 1.0f, 0.0f, 30};
    // Row 3 is empty, and the chapter ends there, whereas the file text runs on to the last full
    // row.
    seismic::NonStructural.Rows[4] = {3, 3, "after the end", 1.0f, 2.5f, 40};
    const std::string text = PrintText([] { seismic::PrintNonStructuralChapter(); });
    EXPECT_NE(text.find("NONSTRUCTURAL MEMBERS SEISMIC LOADS"), std::string::npos);
    EXPECT_EQ(text.find("after the end"), std::string::npos);
    // Printing writes the replaced Re back into the shared table, so a save after it would store 1
    // and not 0.
    EXPECT_FLOAT_EQ(seismic::NonStructural.Rows[2].Re, 1.0f);
    ExpectGolden(text, "non_structural_en.PRN");
}

}  // namespace
}  // namespace dralip::test
