/*
 * Checks the three-page risk form window, first on values put straight into the globals FormInputs
 * and RiskFormFields, then on the demo building. The window reads those globals when it is built
 * and again on Load, so a test has to fill them beforehand. The first fixture resets them around
 * its tests, while the demo test clears them in its own last lines. RowFocused and StoreyPicked
 * are called directly in place of a user's focus change and list click.
 */
#include "dralip/office_export/risk_form_window.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPixmap>
#include <QTabWidget>

#include <cstdlib>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "dralip/engine/print_state.h"
#include "dralip/office_export/form_values.h"
#include "dralip/office_export/office_export_services.h"
#include "dralip/office_export/risk_form_inputs.h"
#include "dralip/office_export/risk_form_state.h"
#include "dralip/print_fixture.h"
#include "model/project/project_model.h"
#include "platform/gui/fonts.h"

namespace office_export {
namespace {

class RiskFormWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Language = common::LanguageState{};
        RiskFormFields = {};
        FormInputs = RiskFormInputs{};
        FormInputs.StoreyCount = 6;
        // Storeys count from 1: the levels run 3, 6, ... 18, and index 0 keeps its reset value.
        for (int s = 1; s <= 6; ++s) FormInputs.StoreyLevels[s] = 3.0f * static_cast<float>(s);
        FormInputs.BasementTopLevel = 3.0f;
        RiskFormFields[2] = "24.5 x 12.0";
        RiskFormFields[25] = "6";
        RiskFormFields[22] = "3. kat";
        RiskFormFields[6] = "Kapsamlı";
    }
    void TearDown() override {
        RiskFormFields = {};
        FormInputs = RiskFormInputs{};
        common::Language = common::LanguageState{};
    }
};

TEST_F(RiskFormWindowTest, PagesShowTheFormDataAndEmptyBoxes) {
    RiskFormWindow w;
    EXPECT_EQ(w.windowTitle(), "RBTY 2019 ");
    ASSERT_EQ(w.Pages()->count(), 3);
    EXPECT_EQ(w.Pages()->tabText(1), "Sayfa 2");
    EXPECT_EQ(gui::ToQString(w.Row(0, 0).Text()), "24.5 x 12.0");
    EXPECT_EQ(gui::ToQString(w.Row(0, 3).Text()), "3.0");    // 18 m over 6 storeys
    EXPECT_EQ(gui::ToQString(w.Row(0, 4).Text()), "18.0");
    EXPECT_EQ(gui::ToQString(w.Row(0, 5).Text()), gui::ToQString("Kapsamlı"));
    EXPECT_EQ(gui::ToQString(w.Row(0, 8).Text()), "1");      // storey 1 at 3.0 < 3.5
    // "left^unit": the unit pushed towards the text box by blanks.
    const std::string area = w.Label(0, 2).Caption();
    const std::string left = "Bina toplam alanı";
    const std::string unit = "m²";
    ASSERT_GT(area.size(), left.size() + unit.size() + 10);
    EXPECT_EQ(area.substr(0, left.size()), left);
    EXPECT_EQ(area.substr(area.size() - unit.size()), unit);
    // The first non-blank after the left part is the start of the unit, so nothing but blanks lies
    // between them.
    EXPECT_EQ(area.find_first_not_of(' ', left.size()), area.size() - unit.size());
    EXPECT_EQ(w.Label(0, 1).Caption(), "Bina kat adedi");
    // Each page: 12 rows of 24 pixels, 120-pixel text boxes, the dark blue scheme.
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(w.Menu(p).LHeight(), 24);
        EXPECT_EQ(w.Menu(p).Y_Bay(), 12);
        EXPECT_EQ(w.Menu(p).TxWidth(), 120);
        EXPECT_EQ(w.Menu(p).Color(), 1);
        // 24 x 12 x 15 = 4320: Height counts 15 units for one pixel of LHeight.
        EXPECT_DOUBLE_EQ(w.Menu(p).Height(), 24 * 12 * 15);
    }
    for (int p = 1; p < 3; ++p)
        for (int r = 0; r < 12; ++r) EXPECT_TRUE(w.Row(p, r).Text().empty());
    EXPECT_TRUE(!w.Label(2, 10).Visible());  // page 3 shows 10 rows
    EXPECT_EQ(w.StoreyList()->count(), 6);
    EXPECT_EQ(w.StoreyList()->item(4)->text(), " 5");
    // isHidden is asked because the window is not shown yet: isVisible would be false for any
    // child here, hidden or not.
    EXPECT_TRUE(w.StoreyList()->isHidden());

    common::Language.EnglishFlag = 1;
    // The window was built in Turkish; the new language reaches tabs and captions through Load.
    w.Load();
    EXPECT_EQ(w.Pages()->tabText(2), "Page 3");
    EXPECT_EQ(gui::ToQString(w.Label(0, 1).Caption()), "Number of building storyies");

    w.show();
    w.Pages()->setCurrentIndex(0);
    w.RowFocused(6);
    const char* shot = std::getenv("ZOV_SNAPSHOT");
    // The temporary path string lives until the end of this statement, so its c_str stays valid
    // during save. The result of save is not checked, so the picture cannot fail the test.
    w.grab().save(shot != nullptr ? shot : (std::string(ZOV_BINARY_DIR) + "/risk_form_window.png").c_str());
}

TEST_F(RiskFormWindowTest, StudyStoreyPicker) {
    RiskFormWindow w;
    // A child widget reports isVisible only inside a shown window.
    w.show();
    // selected is a zero-based list row: storey 3 is row 2. A storey outside 1..6, such as -1 or
    // 9, selects nothing, which Qt reports as -1.
    struct Case {
        const char* text;
        int selected;
    } cases[] = {{"3. kat", 2}, {"-1. kat", -1}, {"9", -1}, {"6", 5}};
    for (const Case& c : cases) {
        w.Row(0, 6).SetText(c.text);
        w.RowFocused(6);
        EXPECT_TRUE(w.StoreyList()->isVisible()) << c.text;
        EXPECT_EQ(w.StoreyList()->currentRow(), c.selected) << c.text;
    }
    w.StoreyPicked(4);
    EXPECT_EQ(gui::ToQString(w.Row(0, 6).Text()), " 5");
    w.RowFocused(2);
    EXPECT_FALSE(w.StoreyList()->isVisible());
    EXPECT_EQ(dralip::Choices.StudyStoreyText, "1");  // the forms keep the dialog's study storey
    // The pick changed the text box but not RiskFormFields[22], so Load brings back "3. kat".
    w.Load();
    EXPECT_EQ(gui::ToQString(w.Row(0, 6).Text()), "3. kat");   // a load overwrites the pick
}

// The window of the demo building: its storeys read by the start-up, the
// building fields from the slab and zone data of the first storey.
class DemoRiskFormWindow : public dralip::test::PrintFixture {};

TEST_F(DemoRiskFormWindow, PageOneShowsTheDemoBuilding) {
    common::Language = common::LanguageState{};
    LoadRiskFormInputs();
    RiskFormFields = {};
    int storey = 1;
    // Fills the building fields for storey 1; it runs after the fields are cleared and before the
    // window reads them.
    SlabZoneData(storey);
    const int storeys = model::Model.StoreyCount;
    ASSERT_GT(storeys, 1);
    RiskFormWindow w;
    EXPECT_EQ(gui::ToQString(w.Row(0, 0).Text()), gui::ToQString(RiskFormFields[2]));
    EXPECT_EQ(gui::ToQString(w.Row(0, 1).Text()), QString::number(storeys));
    EXPECT_EQ(gui::ToQString(w.Row(0, 4).Text()),
              gui::ToQString(common::FormatNum(model::Model.StoreyTable[storeys].Level, "####0.0#")));
    EXPECT_EQ(gui::ToQString(w.Row(0, 6).Text()), "1. kat");
    EXPECT_EQ(gui::ToQString(w.Row(0, 8).Text()), QString::number(BasementStoreyCount()));
    ASSERT_EQ(w.StoreyList()->count(), storeys);
    EXPECT_EQ(w.StoreyList()->item(storeys - 1)->text(), " " + QString::number(storeys));
    w.show();
    w.RowFocused(6);
    EXPECT_EQ(w.StoreyList()->currentRow(), 0);
    RiskFormFields = {};
    FormInputs = RiskFormInputs{};
}

}  // namespace
}  // namespace office_export
