#include "model/settings/code_table.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "model/project_fixture.h"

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

TEST_F(CodeTableTest, TableLongerThan30RowsStopsAtItsBound) {
    std::string text = "32\r\n";
    for (int i = 1; i <= 32; ++i) text += "1.2," + std::to_string(i) + ",0,0,0,0\r\n";
    WriteCodes(text + "T\r\n" + Phi);
    ReadCodeTable();
    EXPECT_EQ(CodeTables.CodeRowCount, 30);
    EXPECT_FLOAT_EQ(CodeTables.LoadFactorTable[30][2], 30);
    EXPECT_FLOAT_EQ(CodeTables.PhiFactors[1], 0.9f);  // the rows past the table were passed over
    ASSERT_FALSE(PendingStartupLog().empty());
}

TEST_F(CodeTableTest, MissingCodeFileIsLogged) {
    EXPECT_FALSE(ReadCodeTable());
    ASSERT_EQ(PendingStartupLog().size(), 1u);
    EXPECT_NE(PendingStartupLog()[0].find("ZOV4.COD"), std::string::npos);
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

TEST_F(CodeTableTest, MissingPriceFileIsLogged) {
    CodeTables.UnitPrices[1] = 5;
    common::Materials.SteelClassStrength[0] = 4200;
    ReadUnitPricesAndTables();
    EXPECT_FLOAT_EQ(CodeTables.UnitPrices[1], 5);
    EXPECT_EQ(CodeTables.ShearFactorIndex, 4);
    EXPECT_EQ(CodeTables.TakeoffPositionSwitches[8], 0);
    ASSERT_EQ(PendingStartupLog().size(), 1u);
    EXPECT_NE(PendingStartupLog()[0].find("FIYAT.BIL"), std::string::npos);
}

}  // namespace
}  // namespace model
