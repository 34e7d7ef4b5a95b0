// The Sa-Sd spreadsheet of both pushover directions.

#include "virmon/report/sasd_export.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/results/seismic_results.h"
#include "platform/office/workbook.h"
#include "support/temp_folder.h"

namespace {

// ---- Sa-Sd spreadsheet ----

class SaSdTest : public testing::Test {
protected:
    void SetUp() override {
        model::SeismicResults = model::SeismicResultsState{};
        model::SeismicResultsState& s = model::SeismicResults;
        s.DiaphragmCount = 2;
        s.DofMass = {0, 2, 2, 0, 0, 0, 0};
        for (int dir = 0; dir < 2; ++dir) {
            s.Directions[dir].Count = 1;
            s.Directions[dir].Shapes = {{}, {0, 0.5, 1.0}};
        }
        for (auto* list : {&s.PushoverX, &s.PushoverY}) {
            list->Count = 2;
            list->Steps[1].C2 = 0.9;
            list->Steps[1].C3 = 0.012;
            list->Steps[2].C2 = 1.2;
            list->Steps[2].C3 = 0.03;
        }
    }
    testing_support::TempFolder dir;
};

TEST_F(SaSdTest, CellsHoldSdInMillimetresAndSaInG) {
    office::Workbook book;
    virmon::FillSaSdSheet(book);
    // L = 3, Mn = 2.5, M* = 3.6, Gamma = 1.2, reference storey 2: Gamma Phi = 1.2.
    ASSERT_NE(book.CellAt(4, 1), nullptr);
    EXPECT_DOUBLE_EQ(book.CellAt(4, 1)->number, 10.0);     // 0.012 / 1.2 x 1000
    EXPECT_DOUBLE_EQ(book.CellAt(4, 2)->number, 0.25);     // 0.9 / 3.6
    EXPECT_DOUBLE_EQ(book.CellAt(5, 4)->number, 25.0);
    EXPECT_DOUBLE_EQ(book.CellAt(5, 5)->number, 0.3333);
    EXPECT_EQ(book.CellAt(3, 2)->text, "  Sa/g");
    EXPECT_EQ(book.CellAt(2, 4)->text, "Y yonu Sa/Sd degerleri");
}

TEST_F(SaSdTest, WrittenFileOpensInASpreadsheetReader) {
    office::Workbook book;
    virmon::FillSaSdSheet(book);
    const std::string path = dir.File("P_SaSd.xlsx");
    ASSERT_TRUE(book.Save(path));
    if (std::system("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null") != 0) GTEST_SKIP() << "no openpyxl";
    const std::string out = dir.File("cells.txt");
    const std::string cmd = "/usr/bin/python3 -c \"import openpyxl; ws = openpyxl.load_workbook('" + path +
                            "').active; print(ws.cell(1,1).value); print(ws.cell(4,1).value, ws.cell(5,5).value)\" > " +
                            out;
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(testing_support::ReadFile(out), "Nonlineer analiz Sa-Sd degerleri\n10 0.3333\n");
}

TEST_F(SaSdTest, NoModeShapeLeavesTheDirectionEmpty) {
    model::SeismicResults.Directions[1].Shapes = {{}, {0, 0, 0}};
    office::Workbook book;
    virmon::FillSaSdSheet(book);
    EXPECT_NE(book.CellAt(4, 1), nullptr);
    EXPECT_EQ(book.CellAt(4, 4), nullptr);
}


}  // namespace
