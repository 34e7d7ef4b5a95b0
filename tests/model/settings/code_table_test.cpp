#include "model/settings/code_table.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "model/project_fixture.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

namespace model {
namespace {

class CodeTableTest : public test::ProjectFolders {
protected:
    void WriteCodes(const std::string& text) { test::WriteFile(Prog() + "/ZOV4.COD", text); }
};

constexpr const char* Phi = "0.9,0.85,0.75,0.7,0.65,0.6,0.55,0.5\r\n";

TEST_F(CodeTableTest, NoRowsStillReadsThePhiFactors) {
    WriteCodes(std::string("0\r\nTEXT\r\n") + Phi);
    EXPECT_TRUE(ReadCodeTable());
    EXPECT_FLOAT_EQ(CodeTables.DesignDeadFactor, 1.4f);
    EXPECT_FLOAT_EQ(CodeTables.DesignLiveFactor, 1.6f);
    EXPECT_FLOAT_EQ(CodeTables.PhiFactors[8], 0.5f);
}

TEST_F(CodeTableTest, SmallestDeadFactorAndItsRow) {
    WriteCodes(std::string("3\r\n1.4,1.6,0,0,0,0\r\n1.0 1.0 1.0 0 0 0\r\n0.9,0,1.6,0,0,0\r\nT\r\n") + Phi);
    ReadCodeTable();
    EXPECT_FLOAT_EQ(CodeTables.MinDeadFactor, 0.9f);
    EXPECT_EQ(CodeTables.MinFactorRow, 3);
    EXPECT_FLOAT_EQ(CodeTables.MaxColumn3Factor, 1.6f);
    EXPECT_FLOAT_EQ(CodeTables.LoadFactorTable[2][3], 1.0f);  // row separated by blanks
    EXPECT_FLOAT_EQ(CodeTables.DesignDeadFactor, 1.4f);
    EXPECT_FLOAT_EQ(CodeTables.DesignLiveFactor, 1.6f);

    CodeTables = CodeTableState{};
    WriteCodes("2\r\n1.0,1.6,0,0,0,0\r\n1.0,1.2,0,0,0,0\r\n");
    ReadCodeTable();
    EXPECT_EQ(CodeTables.MinFactorRow, 2);  // a tie moves to the later row
}

// The table has rows 1..30: rows 1 to 30 are read, reading row 31 fails
// (subscript out of range), naming the file, and the file is closed.
TEST_F(CodeTableTest, TableLongerThan30RowsFailsAtRow31) {
    std::string text = "32\r\n";
    for (int i = 1; i <= 32; ++i) text += "1.2," + std::to_string(i) + ",0,0,0,0\r\n";
    WriteCodes(text + "T\r\n" + Phi);
    try {
        ReadCodeTable();
        FAIL() << "no error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, rt::ErrSubscript);
        EXPECT_NE(e.description.find(Prog() + "/ZOV4.COD"), std::string::npos) << e.description;
    }
    EXPECT_EQ(CodeTables.CodeRowCount, 32);
    EXPECT_FLOAT_EQ(CodeTables.LoadFactorTable[30][2], 30);
    EXPECT_FALSE(rt::Files.IsOpen(29));
    EXPECT_TRUE(PendingStartupLog().empty());
}

// No code table file: false (ReadOptions stops there), nothing logged; the
// start-up's check then fails naming the file.
TEST_F(CodeTableTest, MissingCodeFileStopsTheOptions) {
    EXPECT_FALSE(ReadCodeTable());
    EXPECT_TRUE(CodeTables.CodeTableMissing);
    EXPECT_EQ(CodeTables.CodeTablePath, Prog() + "/ZOV4.COD");
    EXPECT_TRUE(PendingStartupLog().empty());
    try {
        FailWhenProjectNotRead();
        FAIL() << "no error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, rt::ErrFileNotFound);
        EXPECT_NE(e.description.find(Prog() + "/ZOV4.COD"), std::string::npos) << e.description;
    }
}

TEST_F(CodeTableTest, LiveFactorRulesOfTheAssessment) {
    Model.OptionBit1 = 1;
    WriteCodes("3\r\n1.4,1.6,0,0,0,0\r\n1.0,0.3,0,1,0,0\r\n1.0,0,0,0,1,0\r\n");
    CodeTables.LoadFactorTable[3][0] = 7;
    ReadCodeTable();
    EXPECT_FLOAT_EQ(CodeTables.MinLiveFactor, 0);  // row 3 has no live load
    EXPECT_EQ(CodeTables.MinFactorRow, 2);
    EXPECT_FLOAT_EQ(CodeTables.LoadFactorTable[3][0], 0);
}

TEST_F(CodeTableTest, UnitPricesAndTables) {
    test::WriteFile(Prog() + "/FIYAT.BIL", "100\r\n200\r\n300\r\n");
    common::Materials.CurrentSteelClass = 2;
    common::Materials.SteelClassStrength[2] = 5000;
    CodeTables.UnitPrices[4] = 44;
    Model.ZoneCoefficient = 0.2f;
    ReadUnitPricesAndTables();
    EXPECT_FLOAT_EQ(CodeTables.UnitPrices[3], 300);
    EXPECT_FLOAT_EQ(CodeTables.UnitPrices[4], 44);  // fewer prices: the rest keep their values
    EXPECT_EQ(CodeTables.ShearFactorIndex, 5);
    EXPECT_EQ(CodeTables.TakeoffPositionSwitches[8], 1);
    EXPECT_EQ(CodeTables.TakeoffPositionSwitches[11], 0);
    EXPECT_EQ(common::Language.TurkishLetterPairs[6].Turkish, 221);
    EXPECT_EQ(common::Language.TurkishLetterPairs[6].Plain, 73);
}

// "FIYAT.BIL" is opened without a test: a missing file fails, naming it,
// before the prices and the tables after them (switch 7 stays 0).
TEST_F(CodeTableTest, MissingPriceFileFails) {
    CodeTables.UnitPrices[1] = 5;
    try {
        ReadUnitPricesAndTables();
        FAIL() << "no error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, rt::ErrFileNotFound);
    }
    EXPECT_EQ(rt::WithLastFileUsed("File not found"), "File not found: " + Prog() + "/FIYAT.BIL");
    EXPECT_FLOAT_EQ(CodeTables.UnitPrices[1], 5);
    EXPECT_EQ(CodeTables.TakeoffPositionSwitches[7], 0);
    EXPECT_TRUE(PendingStartupLog().empty());
}

}  // namespace
}  // namespace model
