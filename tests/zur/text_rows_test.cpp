/*
 * Drives a TxtMenu, a column of label and text box rows, on a real form and checks its layout,
 * stored properties, texts, drawing, focus and keys. The fixture builds the same five-row control
 * for each test: 18 pixels per row, text boxes set for 160 pixels, colour scheme 1. Positions and
 * sizes are in twips, 15 to a pixel, while row height, text width and the sampled points are in
 * pixels. Focus and key handlers are called directly, and the results are read from the controls,
 * the drawing surface or the host form.
 */
#include "common/controls/text_rows.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/form.h"
#include "platform/rt/errors.h"

namespace zur {
namespace {

using common::TxtMenu;

class Host : public gui::Form {
public:
    Host() { SetClientSize(9000, 4000); }
};

class TxtMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The host must exist first, because the control is built on a reference to it.
        host_ = std::make_unique<Host>();
        menu_ = std::make_unique<TxtMenu>(*host_, common::EditorTextRowRules());
        // The height given here does not last: the row settings below make it 18 * 5 * 15 = 1350
        // twips.
        menu_->Move(0, 0, 6975, 1080);
        menu_->SetLHeight(18);
        menu_->SetTxWidth(160);
        menu_->SetColor(1);
        menu_->SetY_Bay(5);
        host_->Show();
        // Lets the pending window events run, so the control is shown and drawn before a test
        // reads pixels or moves the focus.
        gui::DoEvents();
    }
    void TearDown() override {
        // The control goes before the form it was built on, the reverse of the order in SetUp.
        menu_.reset();
        host_->Unload();
        host_.reset();
    }
    gui::Color At(int x, int y) { return menu_->Surface().GetPixel(x, y); }

    std::unique_ptr<Host> host_;
    std::unique_ptr<TxtMenu> menu_;
};

TEST_F(TxtMenuTest, RowsAndHeight) {
    TxtMenu& m = *menu_;
    // Rows count from 0, so five rows end at index 4.
    EXPECT_EQ(m.LastRow(), 4);
    EXPECT_DOUBLE_EQ(m.Height(), 18 * 5 * 15);
    EXPECT_EQ(m.FocusedRow(), -1);
    // Text boxes at the right, TxWidth - 1 pixels wide, one row apart.
    EXPECT_DOUBLE_EQ(m.Tex(0).Width(), 159 * 15);
    // A text box starts one pixel below the top of its row: row 2 begins at 36 pixels, so the box
    // is at 37 * 15 = 555 twips. Labels start three pixels below it.
    EXPECT_DOUBLE_EQ(m.Tex(2).Top(), 15 + 2 * 18 * 15);
    EXPECT_DOUBLE_EQ(m.Tex(0).Left(), 6975 - 160 * 15);
    EXPECT_DOUBLE_EQ(m.Lab(3).Top(), 15 * (3 * 18 + 3));
    // Fewer rows keep the rows made before.
    m.SetY_Bay(3);
    // LastRow tells how many rows were made, not how many are asked for. After the change to three
    // rows it stays 4, and only the height shrinks, to 810 twips.
    EXPECT_EQ(m.LastRow(), 4);
    EXPECT_TRUE(m.Tex(4).Visible());
    EXPECT_DOUBLE_EQ(m.Height(), 18 * 3 * 15);
}

TEST_F(TxtMenuTest, StoredProperties) {
    TxtMenu stored(*host_, common::EditorTextRowRules());
    common::PropertyStore in;
    // The keys differ in case from the ones WriteProperties uses, and must still be found.
    in.Write("lheight", std::int32_t{24});
    in.Write("Y_BAY", std::int32_t{12});
    in.Write("Color", std::string("2"));
    stored.ReadProperties(in);
    EXPECT_EQ(stored.LHeight(), 24);
    EXPECT_EQ(stored.Y_Bay(), 12);
    EXPECT_EQ(stored.TxWidth(), 70);   // missing
    EXPECT_EQ(stored.Color(), 0);      // not a number
    EXPECT_EQ(stored.LastRow(), 11);
    common::PropertyStore bag;
    menu_->WriteProperties(bag);
    // The vectors are compared in order, so the sequence in which the properties are written
    // counts too.
    EXPECT_EQ(bag.Keys(), (std::vector<std::string>{"LHeight", "Y_bay", "TxWidth", "Color"}));
    EXPECT_EQ(bag.Read<std::int32_t>("Y_bay", 0), 5);
    EXPECT_EQ(bag.Read<std::int32_t>("TxWidth", 0), 160);
}

TEST_F(TxtMenuTest, FontSizesFollowTheRowHeight) {
    struct Case {
        int height;
        double text;
        double label;
    };
    // The heights sit on both sides of the steps: text goes from 8 to 9 at 18, to 10 at 20 and to
    // 12 at 23. The label font changes just once, from 7 to 8 at 18.
    const Case cases[] = {{17, 8, 7}, {18, 9, 8}, {19, 9, 8}, {20, 10, 8}, {22, 10, 8}, {23, 12, 8}, {30, 12, 8}};
    for (const Case& c : cases) {
        menu_->SetLHeight(c.height);
        for (int i = 0; i <= menu_->LastRow(); ++i) {
            EXPECT_EQ(menu_->Tex(i).FontSize(), c.text) << c.height;
            EXPECT_EQ(menu_->Lab(i).FontSize(), c.label) << c.height;
        }
    }
}

TEST_F(TxtMenuTest, TextsInAndOut) {
    TxtMenu& m = *menu_;
    // A caret splits a label in two: the first part stays at the left and blanks push the second
    // towards the right edge of the label. The 200 wide letters leave no space for blanks.
    const std::vector<std::string> labels = {"Name", "Thickness^tf (mm)", "A^B^C", "Long^" + std::string(200, 'W'),
                                             "E"};
    std::vector<std::string> texts = {"a", "b", "c", "d", "e"};
    // GetLabTx carries texts into the rows and SetLabTx carries them out again, whatever the names
    // suggest.
    m.GetLabTx(labels, texts);
    EXPECT_EQ(m.Tex(1).Text(), "b");
    EXPECT_EQ(m.Lab(0).Caption(), "Name");
    const std::string split = m.Lab(1).Caption();
    EXPECT_EQ(split.rfind("Thickness ", 0), 0u);
    EXPECT_EQ(split.substr(split.size() - 8), " tf (mm)");
    EXPECT_GT(split.size(), 40u);   // pushed to the right by blanks
    EXPECT_EQ(m.Lab(2).Caption().find('C'), std::string::npos);   // a third part is dropped
    EXPECT_EQ(m.Lab(2).Caption().back(), 'B');
    EXPECT_EQ(m.Lab(3).Caption(), "Long" + std::string(200, 'W'));   // no room: joined directly

    m.Tex(3).SetText("typed");
    std::vector<std::string> back(5);
    m.SetLabTx(back);
    // What comes back is the present content of the boxes, so the typed text replaces the "d"
    // loaded earlier.
    EXPECT_EQ(back, (std::vector<std::string>{"a", "b", "c", "typed", "e"}));
    m.GetText(0, "set");
    EXPECT_EQ(m.Tex(0).Text(), "set");

    // Three elements cannot serve five rows; both directions raise an error for a vector that is
    // too short.
    std::vector<std::string> tooFew(3);
    EXPECT_THROW(m.SetLabTx(tooFew), rt::VbError);
    EXPECT_THROW(m.GetLabTx(labels, tooFew), rt::VbError);
}

TEST_F(TxtMenuTest, BlueSchemeDrawing) {
    // With 18-pixel rows, row 0 covers y 0 to 17, so y = 17 is its last pixel line. The points at
    // x = 40 lie in the label area, clear of the text boxes.
    EXPECT_EQ(At(40, 5), 0xC56A31);    // background
    EXPECT_EQ(At(40, 1), 0xDA8D2F);    // light line under the top edge
    EXPECT_EQ(At(40, 17), 0xA0411B);   // dark line at the end of row 0
    EXPECT_EQ(At(0, 40), 0xA0411B);    // the frame
    for (int i = 0; i <= menu_->LastRow(); ++i) EXPECT_EQ(menu_->Lab(i).ForeColor(), 0xFFFFFF);
}

TEST_F(TxtMenuTest, FocusLookAndEvents) {
    TxtMenu& m = *menu_;
    std::vector<std::string> log;
    // The handler gets the text by reference, and what it leaves there ends up in the box. That is
    // why the lost-focus entry in the log reads "changed" and not "one".
    m.OnTexGotFocus = [&log](int index, std::string& text) {
        log.push_back("got" + std::to_string(index) + ":" + text);
        text = "changed";
    };
    m.OnTexLostFocus = [&log](int index, std::string& text) { log.push_back("lost" + std::to_string(index) + ":" + text); };
    m.Tex(1).SetText("one");
    m.Tex(1).OnGotFocus();
    EXPECT_EQ(m.FocusedRow(), 1);
    EXPECT_EQ(m.Tex(1).Text(), "changed");
    EXPECT_EQ(m.Tex(1).BackColor(), 0xFFFFFF);
    // Row 1 starts at y = 18, so y = 23 is inside it.
    EXPECT_EQ(At(20, 18 + 5), 0xDF9C00);   // the focused row's highlight

    // A redraw does not draw the focus look again.
    m.Redraw();
    EXPECT_EQ(At(20, 18 + 5), 0xC56A31);

    m.Tex(1).OnLostFocus();
    EXPECT_EQ(m.FocusedRow(), -1);
    EXPECT_EQ(m.Tex(1).BackColor(), 0xF5F4EF);
    EXPECT_EQ(log, (std::vector<std::string>{"got1:one", "lost1:changed"}));
}

TEST_F(TxtMenuTest, EnterAndArrowsMoveBetweenRows) {
    TxtMenu& m = *menu_;
    // Finds the row that holds the host form's focus, or -1. A text box may keep the focus in a
    // child widget, so descendants count as well.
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
    // Enter on the last row and Up on the first do nothing.
    m.Tex(4).SetFocus();
    key = gui::vbKeyReturn;
    m.Tex(4).OnKeyDown(key, shift);
    EXPECT_EQ(focusedRow(), 4);
    // Calling a key handler does not by itself put the focus on that row, so the starting row is
    // focused first; otherwise an unchanged focus would prove nothing.
    m.Tex(0).SetFocus();
    key = gui::vbKeyUp;
    m.Tex(0).OnKeyDown(key, shift);
    EXPECT_EQ(focusedRow(), 0);
    // The editor's rows take the focus only from the engineer: giving a row
    // by its index does nothing, a loaded row or not.
    m.TexSetFocus(3);
    EXPECT_EQ(focusedRow(), 0);
    m.TexSetFocus(9);
    EXPECT_EQ(focusedRow(), 0);
}

}  // namespace
}  // namespace zur
