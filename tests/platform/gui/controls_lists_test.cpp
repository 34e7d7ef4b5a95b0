/*
 * Drives list boxes, combo boxes, list views and image lists through their program-facing methods,
 * then compares the results with the Qt widget underneath and with the events raised. Controls
 * that live on a window are built on a local Form, while the image list stands alone. Event
 * handlers count calls or record indexes, so a test can tell a change made by the program from one
 * made by the user. User actions are imitated by sending mouse events to the viewport or by
 * emitting Qt signals, and tests that depend on layout show the form first. Refused arguments are
 * checked by error number through one helper.
 */
#include "platform/gui/controls_lists.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QTreeWidget>

#include "platform/gui/form.h"
#include "platform/gui/report_glyphs.h"
#include "platform/gui/gui_events.h"
#include "platform/rt/errors.h"

namespace gui {
namespace {

using testing::Click;

// Runs the call and turns a thrown VbError into its number. A call that throws nothing gives 0, so
// an expected error that fails to appear shows up as a mismatch; exceptions of other types pass
// through and fail the test.
int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const rt::VbError& e) {
        return e.number;
    }
    return 0;
}

// List box indexes start at 0, and -1 means no selection. The click counter runs through the whole
// test, so each later expectation also proves that the steps in between raised nothing.
TEST(ListBoxControl, ItemsIndexesAndItemData) {
    Form f;
    ListBox l(f);
    int clicks = 0;
    l.OnClick = [&] { ++clicks; };
    l.AddItem("Ç1");
    l.AddItem("Ç3");
    // Inserting at 1 pushes "Ç3" from 1 to 2, and NewIndex reports where the new item landed
    // rather than the last position.
    l.AddItem("Ç2", 1);
    EXPECT_EQ(l.NewIndex(), 1);
    EXPECT_EQ(l.ListCount(), 3);
    EXPECT_EQ(l.List(0), "Ç1");
    EXPECT_EQ(l.List(1), "Ç2");
    EXPECT_EQ(l.List(2), "Ç3");
    // Reading tolerates one step outside either end: with three items, -1 and 3 give an empty
    // text, and 4 raises 381. Adding and removing are stricter and raise 5.
    EXPECT_EQ(l.List(-1), "");
    EXPECT_EQ(l.List(3), "");
    EXPECT_EQ(ErrorOf([&] { l.List(4); }), 381);
    EXPECT_EQ(ErrorOf([&] { l.AddItem("x", 5); }), 5);
    EXPECT_EQ(ErrorOf([&] { l.RemoveItem(3); }), 5);
    EXPECT_EQ(l.ListIndex(), -1);
    EXPECT_EQ(clicks, 0);   // adding items selects nothing

    l.SetItemData(2, 42);
    EXPECT_EQ(l.ItemData(2), 42);
    l.SetList(0, "ilk");
    EXPECT_EQ(l.List(0), "ilk");
    // Reads the Qt item itself, to prove that the stored text reaches the widget as the right
    // Unicode characters. The cast is unchecked, so it holds only while the control is built on a
    // QListWidget.
    EXPECT_EQ(static_cast<QListWidget*>(l.Widget())->item(1)->text(), QStringView(u"Ç2").toString());

    l.SetListIndex(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(l.Text(), "Ç3");
    // Setting the index that is already current raises no second click, unlike a mouse click on
    // the selected row.
    l.SetListIndex(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ErrorOf([&] { l.SetListIndex(3); }), 380);

    // Removing the selected item leaves no selection, and raises no click.
    l.RemoveItem(2);
    EXPECT_EQ(l.ListIndex(), -1);
    EXPECT_EQ(clicks, 1);
    l.SetListIndex(0);
    l.Clear();
    EXPECT_EQ(l.ListCount(), 0);
    EXPECT_EQ(l.ListIndex(), -1);
    // The second click came from SetListIndex(0); Clear drops the selection silently.
    EXPECT_EQ(clicks, 2);
}

TEST(ListBoxControl, TheReportFaceShowsItsSymbolsAndKeepsTheCodes) {
    Form f;
    ListBox l(f);
    l.AddItem("ÚÄ¿ ò");
    // The font is changed after the item was added, so the control has to redraw existing items
    // from their stored codes. List must go on returning those codes, whatever the widget shows.
    l.SetFontName("Courier Zov");
    auto* w = static_cast<QListWidget*>(l.Widget());
    EXPECT_EQ(w->item(0)->text(), ReportText("ÚÄ¿ ò"));
    EXPECT_NE(w->item(0)->text(), ToQString("ÚÄ¿ ò"));
    EXPECT_EQ(l.List(0), "ÚÄ¿ ò");
    l.SetFontName("Tahoma");
    EXPECT_EQ(w->item(0)->text(), ToQString("ÚÄ¿ ò"));
}

TEST(ListBoxControl, MouseClicksRaiseClickAlsoOnTheSelectedItem) {
    Form f;
    ListBox l(f);
    for (const char* s : {"a", "b", "c"}) l.AddItem(s);
    std::vector<int> clicked;
    l.OnClick = [&] { clicked.push_back(l.ListIndex()); };
    int dbl = 0;
    l.OnDblClick = [&] { ++dbl; };
    f.Show();
    auto* w = static_cast<QListWidget*>(l.Widget());
    // The rectangle is in viewport coordinates, which is why the clicks go to the viewport and not
    // to the list widget.
    const QPoint second = w->visualItemRect(w->item(1)).center();
    Click(w->viewport(), second);
    Click(w->viewport(), second);
    // Both clicks report row 1, though the second one changed no selection. A handler tied only to
    // selection changes would record a single 1.
    EXPECT_EQ(clicked, (std::vector<int>{1, 1}));
    testing::SendMouse(w->viewport(), QEvent::MouseButtonDblClick, second, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(dbl, 1);
    f.Unload();
}

TEST(ListBoxControl, CheckBoxStyleTicksAreSelectedAndRaiseItemCheck) {
    Form f;
    ListBox l(f);
    l.SetStyle(1);
    l.AddItem("one");
    l.AddItem("two");
    std::vector<int> checked;
    int clicks = 0;
    l.OnItemCheck = [&](int& item) { checked.push_back(item); };
    l.OnClick = [&] { ++clicks; };
    // In this style Selected means ticked and is separate from ListIndex, which is still -1 at the
    // end. OnItemCheck fires on a change of state in either direction: tick, repeated tick, untick
    // gives two calls, both with item 1.
    l.SetSelected(1, true);
    EXPECT_TRUE(l.Selected(1));
    EXPECT_FALSE(l.Selected(0));
    EXPECT_EQ(l.SelCount(), 1);
    l.SetSelected(1, true);   // already ticked
    EXPECT_EQ(checked, std::vector<int>{1});
    EXPECT_EQ(clicks, 0);     // ticking by the program is no row selection
    l.SetSelected(1, false);
    EXPECT_EQ(checked, (std::vector<int>{1, 1}));
    EXPECT_EQ(l.ListIndex(), -1);
}

TEST(ListBoxControl, SortedListsAndTopIndex) {
    Form f;
    ListBox l(f);
    l.SetSorted(true);
    for (const char* s : {"delta", "Alpha", "charlie", "bravo"}) l.AddItem(s);
    EXPECT_EQ(l.List(0), "Alpha");
    EXPECT_EQ(l.List(1), "bravo");
    EXPECT_EQ(l.List(3), "delta");
    // "b" sorts after "Alpha" and before "bravo", so NewIndex is 1 although the item was added
    // last.
    l.AddItem("b");
    EXPECT_EQ(l.NewIndex(), 1);

    ListBox tall(f);
    tall.Move(0, 0, 1500, 900);
    for (int i = 0; i < 50; ++i) tall.AddItem(std::to_string(i));
    f.Show();
    tall.SetTopIndex(20);
    QApplication::processEvents();
    EXPECT_EQ(tall.TopIndex(), 20);
    // With 50 items the last valid top index is 49, so 50 is refused with 380.
    EXPECT_EQ(ErrorOf([&] { tall.SetTopIndex(50); }), 380);
    f.Unload();
}

TEST(ComboBoxControl, AddingItemsSelectsNothingAndKeepsTheText) {
    Form f;
    ComboBox c(f);
    int clicks = 0, changes = 0;
    c.OnClick = [&] { ++clicks; };
    c.OnChange = [&] { ++changes; };
    c.SetText("typed");
    EXPECT_EQ(changes, 1);
    c.AddItem("Kat 1");
    c.AddItem("Kat 2");
    EXPECT_EQ(c.ListIndex(), -1);
    EXPECT_EQ(c.Text(), "typed");
    EXPECT_EQ(clicks, 0);
    // Choosing an item by program replaces the typed text and raises OnClick once. The change
    // count stays at the 1 left by SetText.
    c.SetListIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(c.Text(), "Kat 2");
    EXPECT_EQ(changes, 1);   // picking an item is a click, not a change
    c.SetItemData(1, 7);
    EXPECT_EQ(c.ItemData(1), 7);
    c.RemoveItem(1);
    EXPECT_EQ(c.ListIndex(), -1);
    c.Clear();
    EXPECT_EQ(c.ListCount(), 0);
    EXPECT_EQ(c.Text(), "");
}

TEST(ComboBoxControl, DropdownListTextPicksAnItem) {
    Form f;
    ComboBox c(f);
    c.SetStyle(vbComboDropdownList);
    c.AddItem("Gerilme");
    c.AddItem("Moment");
    EXPECT_EQ(c.ListIndex(), -1);
    EXPECT_EQ(c.Text(), "");
    // In the dropdown list style a text can only select an existing item. The match ignores case
    // and Text then gives the item's own spelling; a text that matches nothing raises 383.
    c.SetText("MOMENT");
    EXPECT_EQ(c.ListIndex(), 1);
    EXPECT_EQ(c.Text(), "Moment");
    EXPECT_EQ(ErrorOf([&] { c.SetText("none"); }), 383);
    // The user picking an item (even the one shown) is a click.
    int clicks = 0;
    c.OnClick = [&] { ++clicks; };
    auto* w = static_cast<QComboBox*>(c.Widget());
    // Qt emits activated when the user picks an entry, even if the current index stays the same.
    // Item 1 is already current here, so a control listening for index changes would miss this
    // click.
    emit w->activated(1);
    EXPECT_EQ(clicks, 1);
    int drops = 0;
    c.OnDropDown = [&] { ++drops; };
    f.Show();
    w->showPopup();
    w->hidePopup();
    // Opening the list counts once and closing it adds nothing.
    EXPECT_EQ(drops, 1);
    f.Unload();
}

// Items and columns count from 1 here, while the Qt columns underneath count from 0: Column(1) is
// Qt column 0. Sub-item 1 is the text in the second column.
TEST(ListViewControl, ReportViewWithColumnsItemsAndSubItems) {
    Form f;
    // Pixel scale lets the widths given to AddColumn be compared directly with Qt's columnWidth.
    f.SetScaleMode(vbPixels);
    ListView lv(f);
    lv.Move(0, 0, 600, 300);
    lv.SetView(lvwReport);
    lv.SetFullRowSelect(true);
    lv.SetGridLines(true);
    lv.AddColumn("Kombinasyon", 150);
    lv.AddColumn("Mi (0.0)", 100, 1);
    EXPECT_EQ(lv.ColumnCount(), 2);
    EXPECT_DOUBLE_EQ(lv.Column(1).Width(), 150);
    EXPECT_EQ(lv.Column(2).Alignment(), 1);
    auto* w = static_cast<QTreeWidget*>(lv.Widget());
    EXPECT_EQ(w->columnWidth(0), 150);

    for (int k = 1; k <= 16; ++k) {
        ListItem& it = lv.AddItem(std::to_string(k) + ".(G+Q)");
        it.SetSubItems(1, "  12.345");
    }
    EXPECT_EQ(lv.ItemCount(), 16);
    EXPECT_EQ(lv.Item(3).Text(), "3.(G+Q)");
    EXPECT_EQ(lv.Item(3).SubItems(1), "  12.345");
    EXPECT_EQ(lv.Item(3).Index(), 3);
    EXPECT_EQ(ErrorOf([&] { lv.Item(17); }), 35600);
    // Two columns leave room for one sub-item, so index 2 raises the same 35600 as an item number
    // past the end.
    EXPECT_EQ(ErrorOf([&] { lv.Item(1).SubItems(2); }), 35600);

    // Inserting at 1 moves the sixteen earlier items down, so their Index values must follow:
    // "1.(G+Q)" becomes item 2 and the last one item 17.
    ListItem& first = lv.AddItem("first", 1, "k1");
    EXPECT_EQ(lv.Item(1).Text(), "first");
    EXPECT_EQ(lv.Item(2).Index(), 2);
    // The key lookup returns the very object that AddItem handed out, so the comparison is by
    // address. A key already in use is refused with 35602.
    EXPECT_EQ(lv.FindKey("k1"), &first);
    EXPECT_EQ(ErrorOf([&] { lv.AddItem("again", -1, "k1"); }), 35602);

    lv.Item(17).SetSelected(true);
    EXPECT_EQ(lv.SelectedItem(), &lv.Item(17));
    f.Show();
    QApplication::processEvents();
    EXPECT_GT(lv.Item(2).Top(), lv.Item(1).Top());
    // Rows lie directly under one another, so the distance between two tops equals one row height.
    // Positions are read after the form is shown and pending events are processed.
    EXPECT_DOUBLE_EQ(lv.Item(2).Top() - lv.Item(1).Top(), lv.Item(1).Height());

    lv.RemoveItem(1);
    EXPECT_EQ(lv.Item(1).Text(), "1.(G+Q)");
    // Removing an item also frees its key, and the rows below move up again.
    EXPECT_EQ(lv.FindKey("k1"), nullptr);
    lv.ClearItems();
    lv.ClearColumns();
    EXPECT_EQ(lv.ItemCount(), 0);
    EXPECT_EQ(lv.ColumnCount(), 0);
    f.Unload();
}

TEST(ListViewControl, ItemClickNamesTheItemClicked) {
    Form f;
    ListView lv(f);
    lv.SetView(lvwReport);
    lv.AddColumn("Kat");
    lv.AddColumn("Benzer Kat");
    for (int i = 1; i <= 3; ++i) lv.AddItem(std::to_string(i)).SetSubItems(1, std::to_string(i));
    std::vector<int> items;
    lv.OnItemClick = [&](ListItem& it) { items.push_back(it.Index()); };
    std::vector<int> headers;
    lv.OnColumnClick = [&](ColumnHeader& h) { headers.push_back(h.Index()); };
    f.Show();
    QApplication::processEvents();
    auto* w = static_cast<QTreeWidget*>(lv.Widget());
    // Qt's topLevelItem(1) is the second row, which the handler must see as item 2. The same shift
    // by one applies to the header section emitted below.
    Click(w->viewport(), w->visualItemRect(w->topLevelItem(1)).center());
    EXPECT_EQ(items, std::vector<int>{2});
    EXPECT_EQ(lv.SelectedItem(), &lv.Item(2));
    emit w->header()->sectionClicked(1);
    EXPECT_EQ(headers, std::vector<int>{2});
    f.Unload();
}

TEST(ListViewControl, CheckboxesRaiseItemCheckForTheUserOnly) {
    Form f;
    ListView lv(f);
    lv.SetView(lvwReport);
    lv.SetCheckboxes(true);
    lv.AddColumn("Ad");
    ListItem& a = lv.AddItem("a");
    int checks = 0;
    lv.OnItemCheck = [&](ListItem&) { ++checks; };
    a.SetChecked(true);
    EXPECT_TRUE(a.Checked());
    EXPECT_EQ(checks, 0);
    auto* w = static_cast<QTreeWidget*>(lv.Widget());
    // Writing to the Qt item goes around SetChecked, so the control treats it as the user's
    // action: the event fires and Checked follows the widget.
    w->topLevelItem(0)->setCheckState(0, Qt::Unchecked);   // as a click on the box does
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(a.Checked());
}

// Pictures are found by position from 1 or by an optional key. The error numbers tell the cases
// apart: 35600 for a missing position, 35601 for an unknown key, 35602 for a key already used.
TEST(ImageListControl, PicturesByIndexAndKey) {
    ImageList il;
    QImage red(16, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(16, 16, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    EXPECT_EQ(il.Add(red), 1);
    EXPECT_EQ(il.Add(blue, "mavi"), 2);
    EXPECT_EQ(il.Count(), 2);
    EXPECT_EQ(il.ImageWidth(), 16);
    EXPECT_EQ(il.Picture(1).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(il.Picture("mavi").pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(ErrorOf([&] { il.Picture(3); }), 35600);
    EXPECT_EQ(ErrorOf([&] { il.Picture("yok"); }), 35601);
    EXPECT_EQ(ErrorOf([&] { il.Add(red, "mavi"); }), 35602);
    il.Remove(1);
    // Positions close up after a removal, so the blue picture moves from 2 to 1.
    EXPECT_EQ(il.Picture(1).pixelColor(0, 0), QColor(Qt::blue));
}

}  // namespace
}  // namespace gui
