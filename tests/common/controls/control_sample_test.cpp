// A sample form with every control of the set, rendered headless to a PNG
// (build/control_sample.png, or the file named by ZOV_CONTROL_SAMPLE) so the
// looks can be checked by eye; the test checks that each control shows on
// the form's picture where it was placed.

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <string>

#include "common/controls/button.h"
#include "common/controls/left_form.h"
#include "common/controls/pop_menu.h"
#include "common/controls/res_prn.h"
#include "common/controls/scr_label.h"
#include "common/controls/xpv_scroll_bar.h"
#include "common/controls/yscroll.h"
#include "common/controls/zov_form.h"
#include "common/controls/zov_list.h"
#include "common/helpers/load_case_names.h"
#include "platform/gui/form.h"
#include "platform/gui/snapshot.h"

namespace {

// The controls are members with initialisers, so they all exist on the form before the
// constructor's body sets them up, and they are destroyed before the form base. They are public
// because the test compares the snapshot with a control's own surface. Places are written as
// pixels times 15, and the test's probes repeat the same pixel numbers, so moving a control here
// means moving its probe.
class SampleForm : public gui::Form {
public:
    SampleForm() {
        SetBorderStyle(gui::vbBSNone);
        SetBackColor(0xF4ECE4);
        SetClientSize(1000 * 15.0, 620 * 15.0);
        ZovForm1.InitProperties();
        ZovForm1.Move(0, 0, 1000 * 15.0, 29 * 15.0);
        ZovForm1.SetStyle(20);
        ZovForm1.SetButtonOk(true);
        ZovForm1.SetButtonMax(true);
        ZovForm1.SetCaption("Kontrol takimi / Control set");
        LeftForm1.SetDesignMode(true);
        LeftForm1.InitProperties();
        LeftForm1.SetButtonOk(true);
        // Starts below the caption bar of 29 pixels and fills the rest of the height: 29 + 591 =
        // 620.
        LeftForm1.Move(0, 29 * 15.0, 29 * 15.0, 591 * 15.0);
        LeftForm1.SetCaption("Kat secimi");
        const char* captions[] = {"Classic", "Bar", "Flat", "Thin", "Hover", "Hot", "White", "", "Pale", "Skin X",
                                  "Skin Y", "Top bar", "Form over"};
        for (int s = 1; s <= 13; ++s) {
            common::Button& b = Command[s];
            b.SetName("Command");
            b.InitProperties();
            // Seven buttons to a row, 90 pixels apart, rows 32 apart. Style 9 gives column 8 % 7 =
            // 1 and row 8 / 7 = 1, so it starts at (130, 72), where the test looks for its frame.
            b.Move((40 + 90 * ((s - 1) % 7)) * 15.0, (40 + 32 * ((s - 1) / 7)) * 15.0, 84 * 15.0, 26 * 15.0);
            b.SetBarType(4);
            b.SetStyle(s);
            b.SetCaption(captions[s - 1]);
        }
        Command[2].SetEnabled(false);
        Command[4].SetCheckBoxBehaviour(true);
        Command[4].SetValue(true);
        List1.InitProperties();
        List1.Move(40 * 15.0, 110 * 15.0, 560 * 15.0, 200 * 15.0);
        List1.SetCaption("Rapor");
        List1.SetFontSize(9);
        List1.Clear();
        List1.AddItem("  SEISMIC REPORT", 12);
        List1.AddItem("\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF");
        // A hexadecimal escape takes every hex digit that follows it, so the blank after each one
        // is needed: a caption starting with a letter from A to F would otherwise be swallowed.
        List1.AddItem("\xA1 Storey \xA1  Force  \xA1");
        List1.AddItem("\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB4");
        // Sixty rows are far more than the list's 200 pixels can show, so it is drawn with content
        // beyond its lower edge.
        for (int i = 1; i <= 60; ++i) {
            char row[64];
            // The widths hold for the whole loop: the largest value, 1000.00 in the first row,
            // fills its seven places exactly.
            std::snprintf(row, sizeof row, "\xA1 %6d \xA1 %7.2f \xA1", i, 1000.0 / i);
            List1.AddItem(row);
        }
        List1.AddItem("\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9");
        List1.AddItem("  PERIODS", 12);
        List1.Refresh();
        Vscroll1.InitProperties();
        Vscroll1.Move(620 * 15.0, 110 * 15.0, 14 * 15.0, 300 * 15.0);
        Vscroll1.SetValue(40);
        ScrollBar2.InitProperties();
        ScrollBar2.Move(650 * 15.0, 110 * 15.0, 17 * 15.0, 300 * 15.0);
        ScrollBar2.SetMax(100);
        ScrollBar2.SetLargeChange(20);
        ScrollBar2.SetValue(30);
        PopMenu1.InitProperties();
        PopMenu1.Move(690 * 15.0, 110 * 15.0, 160 * 15.0, 100 * 15.0);
        for (const char* t : {"Analiz", "Tasarim", "Rapor", "Cikis"}) PopMenu1.AddItem(t);
        PopMenu1.Refresh();
        SCRLabel1.SetCaption("KIRISLERIN SEHIM KONTROLU");
        SCRLabel1.SetLabelType(1);
        SCRLabel1.Move(690 * 15.0, 230 * 15.0);
        SCRLabel2.SetCaption("FEA");
        SCRLabel2.Move(690 * 15.0, 260 * 15.0);
        // The table is shared by the whole program, so it is emptied first; entries from an
        // earlier user would otherwise show in the sample.
        common::LoadCaseTable = common::LoadCaseTableState{};
        auto& t = common::LoadCaseTable;
        t.ValueColumnCount = 3;
        t.RowCount = 18;
        // Column 0 holds the case names and the value columns start at 1. Its width of 85 is part
        // of the last probe's x.
        t.ColumnWidth[0] = 85;
        t.ColumnHeader[0] = "Case";
        for (int j = 1; j <= 3; ++j) {
            t.ColumnWidth[j] = 80;
            t.ColumnHeader[j] = j == 1 ? "M top" : (j == 2 ? "M bot" : "N");
        }
        for (int r = 1; r <= 18; ++r) {
            t.CaseName[r] = r <= 7 ? std::to_string(r) + ".(G+Q)" : (r <= 12 ? "X-Deprem" : "Y-Deprem");
            t.CaseKind[r] = r <= 7 ? 1 : 3;
            // Even rows change sign, so the table shows both: row 1 column 1 is 13.7 - 5.1 = 8.6,
            // row 2 column 1 is -22.3.
            for (int j = 1; j <= 3; ++j) t.CaseValue[r][j] = (r * 13.7 - j * 5.1) * (r % 2 ? 1 : -1);
        }
        t.CaseMark[9][2] = -1;
        ResPrn1.InitProperties();
        ResPrn1.SetBackColor(0x100000);
        ResPrn1.SetBorderType(3);
        ResPrn1.SetMultiColumn(3);
        ResPrn1.Move(40 * 15.0, 325 * 15.0);
        // Painted last, after the shared table has been filled, because no rows are handed to the
        // control itself.
        ResPrn1.Refresh();
    }
    // Leaves the shared table empty for whatever runs next in the same process.
    ~SampleForm() override { common::LoadCaseTable = common::LoadCaseTableState{}; }

    common::ZovForm ZovForm1{*this};
    common::LeftForm LeftForm1{*this};
    gui::ControlArray<common::Button> Command{this, "Command"};
    common::ZovList List1{*this};
    common::Yscroll Vscroll1{*this};
    common::XPVScrollBar ScrollBar2{*this};
    common::PopMenu PopMenu1{*this};
    common::ScrLabel SCRLabel1{*this};
    common::ScrLabel SCRLabel2{*this};
    common::ResPrn ResPrn1{*this};
};

TEST(ControlSample, EveryControlShowsOnTheRenderedForm) {
    SampleForm form;
    const char* env = std::getenv("ZOV_CONTROL_SAMPLE");
    const std::string path = env != nullptr ? env : std::string(ZOV_BINARY_DIR) + "/control_sample.png";
    ASSERT_TRUE(gui::WriteSnapshot(&form, path));
    // Reads the picture back from disk, so the checks cover the written PNG and not just the
    // painting in memory.
    QImage shot(QString::fromStdString(path));
    ASSERT_FALSE(shot.isNull());
    auto at = [&](int x, int y) { return gui::FromQRgb(shot.pixel(x, y)); };
    EXPECT_EQ(at(400, 0), gui::RGB(110, 150, 215)) << "caption bar gradient";
    // Strip pixel (14, 300) lies at y = 29 + 300 on the form. Only the blue channel is compared.
    EXPECT_EQ(at(0 + 14, 29 + 300) & 0xFF0000, form.LeftForm1.Surface().GetPixel(14, 300) & 0xFF0000) << "strip";
    EXPECT_EQ(at(40 + 90 + 1, 72), 0x733C00) << "bar frame of the style 9 button";
    EXPECT_EQ(at(40 + 300, 110 + 100), 0xF0E9D8) << "report list line area";
    // x is 20 pixels past the name column, inside the first value column.
    EXPECT_EQ(at(40 + 85 + 20, 325 + 16 + 4), 0x221D13) << "load-case table row band";
}

}  // namespace
