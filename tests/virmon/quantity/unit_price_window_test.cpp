// The unit price window: the selection groups of its labels, the prices
// written whole to "FIYAT.BIL" with a comma taken as the decimal point and
// read back by the start-up's reader, the concrete item of the project's
// class, and the charges of the cost summary.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/settings/code_table.h"
#include "platform/gui/dialogs.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/quantity/quantity_report.h"
#include "virmon/quantity/quantity_tables.h"
#include "virmon/quantity/quantity_window.h"
#include "virmon/quantity/unit_price_window.h"
#include "support/environment.h"

namespace {

using model::CodeTables;

class UnitPriceWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        model::Paths = model::ProjectPaths{};
        model::Paths.ProgramFolder = dir.File("program");
        mkdir(model::Paths.ProgramFolder.c_str(), 0755);
        CodeTables = model::CodeTableState{};
        model::ResetProjectModel();
        virmon::Quantities = virmon::QuantityState{};
    }
    void TearDown() override { virmon::CloseUnitPriceWindow(); }
    testing_support::TempFolder dir;
};

TEST_F(UnitPriceWindowTest, LabelsSelectWithinTheirGroup) {
    virmon::ShowUnitPriceWindow();
    virmon::UnitPriceWindow* w = virmon::CurrentUnitPriceWindow();
    ASSERT_NE(w, nullptr);
    auto& f = CodeTables.TakeoffPositionSwitches;
    f[2] = 1;
    f[9] = 1;
    w->LabelClick(3);  // C30/37
    EXPECT_EQ(f[4], 1);
    EXPECT_EQ(f[2], 0);
    w->LabelClick(9);  // 14-50 mm
    EXPECT_EQ(f[10], 1);
    EXPECT_EQ(f[9], 0);
    w->LabelClick(10);
    w->LabelClick(11);
    EXPECT_EQ(f[11], 0);
    EXPECT_EQ(f[12], 1);
    // Items 13 to 15 and 7, 8 change no flag.
    const auto before = f;
    for (int k : {6, 7, 12, 13, 14}) w->LabelClick(k);
    for (long i = 1; i <= 12; ++i) EXPECT_EQ(f[i], before[i]) << i;
}

TEST_F(UnitPriceWindowTest, ConfirmWritesThePricesWholeAndTheStartUpReadsThemBack) {
    for (long i = 1; i <= 15; ++i) CodeTables.UnitPrices[i] = static_cast<float>(i);
    virmon::ShowUnitPriceWindow();
    virmon::UnitPriceWindow* w = virmon::CurrentUnitPriceWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Text1[0].Text(), "1.00");
    w->Text1[0].SetText("12,5");
    w->Text1[6].SetText("no number");
    w->Text1[14].SetText("18");
    w->Confirm();
    const std::string text = testing_support::ReadFile(model::Paths.ProgramFolder + "/FIYAT.BIL");
    EXPECT_EQ(text.substr(0, 12), "12.5\r\n2\r\n3\r\n");
    EXPECT_NE(text.find("\r\n0\r\n8\r\n"), std::string::npos);
    CodeTables = model::CodeTableState{};
    model::ReadUnitPricesAndTables();
    EXPECT_FLOAT_EQ(CodeTables.UnitPrices[1], 12.5f);
    EXPECT_FLOAT_EQ(CodeTables.UnitPrices[7], 0);
    EXPECT_FLOAT_EQ(CodeTables.UnitPrices[15], 18);
}

TEST_F(UnitPriceWindowTest, APriceFileThatCannotBeWrittenIsSaidSoAndTheWindowStillCloses) {
    // "FIYAT.BIL" is a folder here, as a program folder the user may not
    // write into would refuse it: the prices hold in memory, the user is told.
    const std::string path = model::Paths.ProgramFolder + "/FIYAT.BIL";
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    virmon::ShowUnitPriceWindow();
    virmon::UnitPriceWindow* w = virmon::CurrentUnitPriceWindow();
    ASSERT_NE(w, nullptr);
    w->Text1[2].SetText("7,25");
    gui::DialogResponder responder;
    responder.AnswerMsgBox(gui::vbOK);
    w->Confirm();
    EXPECT_EQ(responder.Asked().size(), 1u);
    EXPECT_FLOAT_EQ(CodeTables.UnitPrices[3], 7.25f);
    EXPECT_FALSE(w->Visible());
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(UnitPriceWindowTest, ConcreteItemOfTheClassStrength) {
    const struct {
        double fc;
        int item;
    } cases[] = {{160, 1}, {189, 1}, {190, 2}, {240, 3}, {250, 3}, {300, 4}, {350, 5}, {400, 6}};
    for (const auto& c : cases) EXPECT_EQ(virmon::ConcreteItemOfStrength(c.fc), c.item) << c.fc;
}

TEST_F(UnitPriceWindowTest, ChargesOfTheCostSummary) {
    // 10 m³ at 100: with 5 % transport, 18 % tax and 1 % a month over
    // March, 1000 becomes 1000 x 1.05 x 1.18 x 1.03.
    model::Model.StoreyCount = 1;
    virmon::Quantities.ConcreteQty[3][1] = 10;
    CodeTables.TakeoffPositionSwitches[2] = 1;
    CodeTables.UnitPrices[2] = 100;
    CodeTables.UnitPrices[13] = 1;
    CodeTables.UnitPrices[14] = 5;
    CodeTables.UnitPrices[15] = 18;
    const std::string text = virmon::QuantityReportText(3);
    EXPECT_NE(text.find("1.050.00\xA1"), std::string::npos);
    EXPECT_NE(text.find("1.239.00\xA1"), std::string::npos);
    const double last = 1000 * 1.05 * 1.18 * 1.03;
    EXPECT_NEAR(last, 1276.17, 0.005);
    EXPECT_NE(text.find("1.276.17\xA1"), std::string::npos);
    // The C20/25 row prices the grand total concrete.
    EXPECT_NE(text.find("C20/25"), std::string::npos);
}

}  // namespace
