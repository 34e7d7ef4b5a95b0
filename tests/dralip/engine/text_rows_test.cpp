#include "common/controls/text_rows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/form.h"

namespace dralip {
namespace {

using common::TxtMenu;

class Host : public gui::Form {
public:
    Host() { SetClientSize(12000, 5000); }
};

// The rows of the risk form's pages: 12 rows of 24 pixels, a 120-pixel text
// column, the dark blue scheme, in a control 720 pixels (10800 twips) wide.
class PrintTxtMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = std::make_unique<Host>();
        menu_ = std::make_unique<TxtMenu>(*host_, common::PrinterTextRowRules());
        menu_->Move(0, 0, 10800, 300);
        menu_->SetLHeight(24);
        menu_->SetY_Bay(12);
        menu_->SetTxWidth(120);
        menu_->SetColor(1);
        host_->Show();
        gui::DoEvents();
    }
    void TearDown() override {
        menu_.reset();
        host_->Unload();
        host_.reset();
    }
    gui::Color At(int x, int y) { return menu_->Surface().GetPixel(x, y); }

    std::unique_ptr<Host> host_;
    std::unique_ptr<TxtMenu> menu_;
};

TEST_F(PrintTxtMenuTest, RowGeometryAndFonts) {
    TxtMenu& m = *menu_;
    EXPECT_EQ(m.LastRow(), 11);
    EXPECT_DOUBLE_EQ(m.Height(), 24 * 12 * 15);          // 4320
    EXPECT_DOUBLE_EQ(m.Tex(0).Left(), 10800 - 120 * 15);  // a = 9000
    EXPECT_DOUBLE_EQ(m.Tex(0).Width(), 120 * 15 - 15);    // 1785
    EXPECT_DOUBLE_EQ(m.Tex(2).Top(), 15 + 2 * 24 * 15);   // 735
    EXPECT_DOUBLE_EQ(m.Tex(2).Height(), (24 - 2) * 15);   // 330
    EXPECT_DOUBLE_EQ(m.Lab(3).Top(), 15 * (3 * 24 + 3));  // 1125
    EXPECT_DOUBLE_EQ(m.Lab(3).Left(), 75);
    EXPECT_DOUBLE_EQ(m.Lab(3).Width(), 9000);
    // Labels 7 pt below 18 pixels, else 8; the text boxes two points more.
    struct Case {
        int height;
        double label;
    } cases[] = {{17, 7}, {18, 8}, {24, 8}};
    for (const Case& c : cases) {
        m.SetLHeight(c.height);
        for (int i = 0; i <= m.LastRow(); ++i) {
            EXPECT_EQ(m.Lab(i).FontSize(), c.label) << c.height;
            EXPECT_EQ(m.Tex(i).FontSize(), c.label + 2) << c.height;
        }
    }
    // Fewer rows keep the rows made before.
    m.SetY_Bay(5);
    EXPECT_EQ(m.LastRow(), 11);
    EXPECT_TRUE(m.Tex(11).Visible());
    EXPECT_DOUBLE_EQ(m.Height(), 24 * 5 * 15);
}

TEST_F(PrintTxtMenuTest, BlueSchemeLinesAndTheFirstRowHighlighted) {
    // c = 10800 - 1800 = 9000 twips = pixel 600; row 0 starts focused, its
    // box from (2, 1) to (600 - 3, 24 - 2) pixels.
    EXPECT_EQ(menu_->FocusedRow(), 0);
    EXPECT_EQ(At(20, 10), 0xDF9C00);     // highlight of row 0
    EXPECT_EQ(At(20, 34), 0xC56A31);     // row 1: background
    EXPECT_EQ(At(40, 23), 0xA0411B);     // dark line at the end of row 0
    EXPECT_EQ(At(40, 24), 0xDA8D2F);     // light line A at the top of row 1
    EXPECT_EQ(At(650, 24), 0xFFFFFF);    // white line in the text column
    EXPECT_EQ(At(598, 40), 0xDD9B73);    // light line B at c - 2u
    EXPECT_EQ(At(599, 40), 0xA0411B);    // dark line at c - u
    EXPECT_EQ(menu_->Tex(0).BackColor(), 0xFFFFFF);
    EXPECT_EQ(menu_->Tex(1).BackColor(), 0xF5F4EF);
    for (int i = 0; i <= menu_->LastRow(); ++i) EXPECT_EQ(menu_->Lab(i).ForeColor(), 0xFFFFFF);
    menu_->SetColor(2);
    EXPECT_EQ(At(20, 10), 0xD5CDB5);
    EXPECT_EQ(At(20, 34), 0xEDEAE0);
    EXPECT_EQ(menu_->Lab(0).ForeColor(), 0x000000);
}

TEST_F(PrintTxtMenuTest, FocusEventsAndRedraw) {
    TxtMenu& m = *menu_;
    std::vector<std::string> log;
    m.OnTexGotFocus = [&log](int index, std::string& text) {
        log.push_back("got" + std::to_string(index) + ":" + text);
        text = "changed";
    };
    m.OnTexLostFocus = [&log](int index, std::string& text) { log.push_back("lost" + std::to_string(index) + ":" + text); };
    m.Tex(1).SetText("one");
    m.Tex(1).OnGotFocus();   // row 0 loses the highlight first
    EXPECT_EQ(m.FocusedRow(), 1);
    EXPECT_EQ(m.Tex(1).Text(), "changed");
    EXPECT_EQ(m.Tex(0).BackColor(), 0xF5F4EF);
    EXPECT_EQ(At(20, 10), 0xC56A31);
    EXPECT_EQ(At(20, 34), 0xDF9C00);
    // A redraw draws the focused row again: lost, then got.
    m.Redraw();
    EXPECT_EQ(At(20, 34), 0xDF9C00);
    EXPECT_EQ(log, (std::vector<std::string>{"lost0:", "got1:one", "lost1:changed", "got1:changed"}));
    log.clear();
    m.Tex(1).OnLostFocus();
    EXPECT_EQ(m.FocusedRow(), -1);
    EXPECT_EQ(m.Tex(1).BackColor(), 0xF5F4EF);
    m.Redraw();   // no row focused: no events
    EXPECT_EQ(log, (std::vector<std::string>{"lost1:changed"}));
}

TEST_F(PrintTxtMenuTest, EnterAndArrowsMoveBetweenRows) {
    TxtMenu& m = *menu_;
    auto focusedRow = [&]() -> int {
        QWidget* f = host_->focusWidget();
        for (int i = 0; i <= m.LastRow(); ++i) {
            QWidget* w = m.Tex(i).Widget();
            if (f == w || (f && w->isAncestorOf(f))) return i;
        }
        return -1;
    };
    int key = gui::vbKeyReturn;
    int shift = 0;
    m.Tex(0).OnKeyDown(key, shift);
    EXPECT_EQ(focusedRow(), 1);
    key = gui::vbKeyDown;
    m.Tex(1).OnKeyDown(key, shift);
    EXPECT_EQ(focusedRow(), 2);
    key = gui::vbKeyUp;
    m.Tex(2).OnKeyDown(key, shift);
    EXPECT_EQ(focusedRow(), 1);
    m.TexSetFocus(11);
    key = gui::vbKeyReturn;
    m.Tex(11).OnKeyDown(key, shift);   // the last row: nothing
    EXPECT_EQ(focusedRow(), 11);
}

TEST(PrintTxtMenuSplit, CaretLabels) {
    // Room 8850 twips (10800 - 130 x 15), parts 1500 and 300 wide:
    // (8850 - 1800) / 45 = 156.7 -> 157 blanks.
    EXPECT_EQ(TxtMenu::SplitCaption("Area^m2", 8850, 1500, 300), "Area" + std::string(157, ' ') + "m2");
    // A right part wider than the room: joined directly ((1000 - 1200) / 45 < 0).
    EXPECT_EQ(TxtMenu::SplitCaption("Area^m2", 1000, 400, 800), "Aream2");
    // Two carets: the first two parts; (900 - 0 - 0) / 45 = 20 blanks.
    EXPECT_EQ(TxtMenu::SplitCaption("a^b^c", 900, 0, 0), "a" + std::string(20, ' ') + "b");
    EXPECT_EQ(TxtMenu::SplitCaption("plain", 900, 0, 0), "plain");
}

TEST_F(PrintTxtMenuTest, StoredPropertiesAndChangeReports) {
    TxtMenu stored(*host_, common::PrinterTextRowRules());
    common::PropertyStore bag;
    bag.Write("lheight", std::int32_t{24});
    bag.Write("Y_BAY", std::int32_t{12});
    stored.ReadProperties(bag);
    EXPECT_EQ(stored.LHeight(), 24);
    EXPECT_EQ(stored.Y_Bay(), 12);
    EXPECT_EQ(stored.TxWidth(), 70);   // missing: the default
    EXPECT_EQ(stored.Color(), 0);
    EXPECT_EQ(stored.LastRow(), 11);
    common::PropertyStore out;
    menu_->WriteProperties(out);
    EXPECT_EQ(out.Keys(), (std::vector<std::string>{"LHeight", "Y_bay", "TxWidth", "Color"}));
    EXPECT_EQ(out.Read<std::int32_t>("y_bay", 0), 12);
    std::vector<std::string> changed;
    menu_->OnPropertyChanged = [&changed](const std::string& name) { changed.push_back(name); };
    menu_->SetTxWidth(100);
    menu_->SetColor(0);
    EXPECT_EQ(changed, (std::vector<std::string>{"TxWidth", "Color"}));
    int button = 0;
    menu_->OnRightMouseUp = [&button](int& b, int&, float&, float&) { button = b; };
    int b = 1, s = 0;
    float x = 0, y = 0;
    menu_->gui::Control::OnMouseUp(b, s, x, y);
    EXPECT_EQ(button, 0);
    b = 2;
    menu_->gui::Control::OnMouseUp(b, s, x, y);
    EXPECT_EQ(button, 2);
}

}  // namespace
}  // namespace dralip
