/*
 * Wraps Qt's list, combo and tree widgets as list controls with numbered errors and OnXxx events,
 * and keeps a keyed picture list beside them. Each item stores its code-page bytes under a private
 * role, and the text Qt shows is derived from those bytes and the current font. Program changes
 * run under a Quiet guard on the control's quiet_ counter; the Qt signal handlers test that
 * counter before firing, and setters that owe an event fire it themselves once the guard is gone.
 * ListView also keeps its own ListItem and ColumnHeader objects, whose positions must stay in step
 * with the tree widget's rows and columns.
 */
#include "platform/gui/controls_lists.h"

#include "platform/gui/form.h"
#include "platform/rt/errors.h"
#include "platform/rt/paths.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>

namespace gui {

namespace {

constexpr int kBytesRole = Qt::UserRole + 1;   // the item's code-page text
constexpr int kDataRole = Qt::UserRole;        // ItemData
// Qt's itemChanged signal also reports text, font and data changes, so the handlers compare the
// tick with this copy to find real tick changes.
constexpr int kCheckRole = Qt::UserRole + 2;   // the last tick seen

// These four helpers never return, so code after a failed range check can rely on the index or
// value being in range.
[[noreturn]] void InvalidCall() { rt::Raise(5, "Invalid procedure call or argument"); }
[[noreturn]] void InvalidValue() { rt::Raise(380, "Invalid property value"); }
[[noreturn]] void InvalidArrayIndex() { rt::Raise(381, "Invalid property array index"); }
[[noreturn]] void IndexOutOfBounds() { rt::Raise(35600, "Index out of bounds"); }

// Sorted lists order their items alphabetically without regard to case.
bool SortsBefore(std::string_view a, std::string_view b) { return rt::FoldCase(a) < rt::FoldCase(b); }

// Keeps a counter raised while the program changes a list, so that the
// changes Qt reports are not taken for the user's.
class Quiet {
public:
    // A counter rather than a flag lets guards nest. ListView::AddItem holds one while SetSubItems
    // takes another, so the count goes 0, 1, 2, 1, 0 and signals stay muted until the outer guard
    // ends.
    explicit Quiet(int& counter) : c_(counter) { ++c_; }
    ~Quiet() { --c_; }

private:
    // Refers to the control's own counter, so a guard must not outlive its control.
    int& c_;
};

}  // namespace

// ---- ListBox --------------------------------------------------------------

ListBox::ListBox(Container& container) : Control(container, new QListWidget) {
    foreColor_ = vbWindowText;
    backColor_ = vbWindowBackground;
    auto* w = static_cast<QListWidget*>(Widget());
    w->resize(120, 97);
    w->setUniformItemSizes(true);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WatchPart(w->viewport());
    ApplyFont();
    // Covers moves by mouse and keyboard alike. For a mouse press Qt moves the current row before
    // it emits itemPressed, so the flag set here tells the press handler that Click has already
    // been fired.
    connect(w, &QListWidget::currentRowChanged, this, [this](int) {
        if (quiet_ > 0) return;
        changedSincePress_ = true;
        Fire(OnClick);
    });
    // Hands the flag on from press to release. Pressing row 3 while row 1 is current fires Click
    // at once and sets changedInPress_, so the itemClicked that follows stays silent; pressing row
    // 3 again leaves it false, and itemClicked fires Click.
    connect(w, &QListWidget::itemPressed, this, [this](QListWidgetItem*) {
        changedInPress_ = changedSincePress_;
        changedSincePress_ = false;
    });
    // A click on the item that is already selected is a click too.
    connect(w, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
        const bool already = changedInPress_;
        changedInPress_ = false;
        if (quiet_ > 0 || already) return;
        Fire(OnClick);
    });
    // Storing the new state calls this handler again, and the comparison with kCheckRole ends that
    // second call. The state is recorded before the quiet_ test, so muted changes update the copy
    // too and are not reported later.
    connect(w, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (style_ != 1) return;
        const int state = item->checkState() == Qt::Checked ? 1 : 0;
        if (item->data(kCheckRole).toInt() == state) return;
        item->setData(kCheckRole, state);
        if (quiet_ > 0) return;
        int row = static_cast<QListWidget*>(Widget())->row(item);
        Fire(OnItemCheck, row);
    });
}

void ListBox::ApplyFont() {
    Control::ApplyFont();
    // The items are shown in the new face (the report face shows its symbols).
    auto* w = static_cast<QListWidget*>(Widget());
    // There may be no widget yet to restyle.
    if (!w) return;
    Quiet q(quiet_);
    for (int i = 0; i < w->count(); ++i) {
        // The text is rebuilt from the stored bytes, not from what is shown, since DisplayText
        // depends on the font. The array needs a name because the string_view only borrows its
        // memory.
        const QByteArray bytes = w->item(i)->data(kBytesRole).toByteArray();
        w->item(i)->setText(DisplayText(std::string_view(bytes.constData(), bytes.size()), Font().name));
    }
}

void ListBox::CheckIndex(int index) const {
    if (index < 0 || index >= ListCount()) InvalidArrayIndex();
}

// Finds the first item that sorts after the new one, so equal items keep their order of arrival:
// "pear" added to "apple", "Pear" passes both and gets position 2. The result is meaningful only
// if the items are already in order.
int ListBox::SortedPosition(std::string_view item) const {
    const auto* w = static_cast<const QListWidget*>(Widget());
    int pos = 0;
    while (pos < w->count() && !SortsBefore(item, w->item(pos)->data(kBytesRole).toByteArray().toStdString())) ++pos;
    return pos;
}

// An index of -1 lets the list choose the place: the sorted position, or the end. An explicit
// index wins even in a sorted list, and an index equal to the count appends.
void ListBox::AddItem(std::string_view item, int index) {
    auto* w = static_cast<QListWidget*>(Widget());
    if (index < -1 || index > w->count()) InvalidCall();
    Quiet q(quiet_);
    const int pos = index >= 0 ? index : (sorted_ ? SortedPosition(item) : w->count());
    auto* it = new QListWidgetItem(DisplayText(item, Font().name));
    // QByteArray copies the characters, so the caller's text need not outlive the call.
    it->setData(kBytesRole, QByteArray(item.data(), static_cast<qsizetype>(item.size())));
    it->setData(kDataRole, 0);
    if (style_ == 1) {
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        // The item belongs to no list yet, so setting its tick here emits no itemChanged.
        it->setCheckState(Qt::Unchecked);
        it->setData(kCheckRole, 0);
    }
    // The list widget owns the item from here on.
    w->insertItem(pos, it);
    newIndex_ = pos;
}

void ListBox::RemoveItem(int index) {
    auto* w = static_cast<QListWidget*>(Widget());
    if (index < 0 || index >= w->count()) InvalidCall();
    Quiet q(quiet_);
    // Read before the removal, because Qt moves the current row to a neighbour when the current
    // item is taken out.
    const int current = w->currentRow();
    // takeItem hands ownership back to the caller, so the item has to be deleted here.
    delete w->takeItem(index);
    // The selection goes with the removed item.
    if (current == index) w->setCurrentRow(-1);
    newIndex_ = -1;
}

void ListBox::Clear() {
    Quiet q(quiet_);
    static_cast<QListWidget*>(Widget())->clear();
    newIndex_ = -1;
}

int ListBox::ListCount() const { return static_cast<const QListWidget*>(Widget())->count(); }

// Both -1 and the index just past the end give an empty string instead of an error, so Text() is
// empty when nothing is selected. Other indexes outside the list raise 381.
std::string ListBox::List(int index) const {
    if (index == -1 || index == ListCount()) return {};
    CheckIndex(index);
    return static_cast<const QListWidget*>(Widget())->item(index)->data(kBytesRole).toByteArray().toStdString();
}

// The item stays where it is even in a sorted list; only AddItem looks for a sorted position.
void ListBox::SetList(int index, std::string_view text) {
    CheckIndex(index);
    Quiet q(quiet_);
    QListWidgetItem* it = static_cast<QListWidget*>(Widget())->item(index);
    it->setData(kBytesRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    it->setText(DisplayText(text, Font().name));
}

int ListBox::ListIndex() const { return static_cast<const QListWidget*>(Widget())->currentRow(); }

// Selecting by program raises Click once, and only if the row really changes. The inner block ends
// the guard before Fire, so the handler runs with the counter lowered again.
void ListBox::SetListIndex(int index) {
    auto* w = static_cast<QListWidget*>(Widget());
    if (index < -1 || index >= w->count()) InvalidValue();
    if (index == w->currentRow()) return;
    {
        Quiet q(quiet_);
        w->setCurrentRow(index);
        // Having no current row does not by itself deselect items in the multi-select modes, so
        // the selection is cleared explicitly.
        if (index < 0) w->clearSelection();
    }
    Fire(OnClick);
}

std::string ListBox::Text() const { return List(ListIndex()); }

int ListBox::ItemData(int index) const {
    CheckIndex(index);
    return static_cast<const QListWidget*>(Widget())->item(index)->data(kDataRole).toInt();
}

// Needs no guard: the itemChanged it causes finds the tick unchanged and returns.
void ListBox::SetItemData(int index, int value) {
    CheckIndex(index);
    static_cast<QListWidget*>(Widget())->item(index)->setData(kDataRole, value);
}

// In the checkbox style "selected" means ticked, whatever row is highlighted; SelCount therefore
// counts ticks in that style.
bool ListBox::Selected(int index) const {
    CheckIndex(index);
    const QListWidgetItem* it = static_cast<const QListWidget*>(Widget())->item(index);
    if (style_ == 1) return it->checkState() == Qt::Checked;
    return it->isSelected();
}

void ListBox::SetSelected(int index, bool v) {
    CheckIndex(index);
    auto* w = static_cast<QListWidget*>(Widget());
    QListWidgetItem* it = w->item(index);
    if (style_ == 1) {
        // Ticking by the program raises ItemCheck, not Click.
        it->setCheckState(v ? Qt::Checked : Qt::Unchecked);
        return;
    }
    // Selecting goes through SetListIndex and so raises Click if the row moves. Deselecting acts
    // only on the current row and raises nothing; for another row it does nothing.
    if (multiSelect_ == 0) {
        if (v) {
            SetListIndex(index);
        } else if (w->currentRow() == index) {
            Quiet q(quiet_);
            w->setCurrentRow(-1);
            w->clearSelection();
        }
        return;
    }
    Quiet q(quiet_);
    it->setSelected(v);
}

int ListBox::SelCount() const {
    const auto* w = static_cast<const QListWidget*>(Widget());
    int n = 0;
    for (int i = 0; i < w->count(); ++i) n += Selected(i) ? 1 : 0;
    return n;
}

int ListBox::TopIndex() const {
    const auto* w = static_cast<const QListWidget*>(Widget());
    if (w->count() == 0) return 0;
    // Looks up the item under a point just inside the viewport's top left corner, in viewport
    // coordinates.
    const QModelIndex idx = w->indexAt(QPoint(1, 1));
    return idx.isValid() ? idx.row() : 0;
}

void ListBox::SetTopIndex(int index) {
    auto* w = static_cast<QListWidget*>(Widget());
    // An empty list accepts index 0, because the upper bound is at least 1, and then does nothing.
    // With 5 items the range is 0 to 4.
    if (index < 0 || index >= std::max(w->count(), 1)) InvalidValue();
    if (w->count() == 0) return;
    w->scrollToItem(w->item(index), QAbstractItemView::PositionAtTop);
}

// Entering style 1 unticks every item, even if the style was already 1. The guard keeps these
// resets from firing ItemCheck.
void ListBox::SetStyle(int style) {
    if (style < 0 || style > 1) InvalidValue();
    style_ = style;
    auto* w = static_cast<QListWidget*>(Widget());
    Quiet q(quiet_);
    for (int i = 0; i < w->count(); ++i) {
        QListWidgetItem* it = w->item(i);
        if (style == 1) {
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
            it->setData(kCheckRole, 0);
        } else {
            it->setFlags(it->flags() & ~Qt::ItemIsUserCheckable);
            // Clearing the flag alone would leave the box visible: Qt draws one as long as the
            // check state role holds a valid value, so an empty QVariant is stored.
            it->setData(Qt::CheckStateRole, QVariant());
        }
    }
}

// Affects later AddItem calls only; items already in the list are not reordered.
void ListBox::SetSorted(bool v) { sorted_ = v; }

// 0 allows one selected item, 1 toggles each clicked item, and 2 extends the selection with Shift
// and Ctrl.
void ListBox::SetMultiSelect(int v) {
    if (v < 0 || v > 2) InvalidValue();
    multiSelect_ = v;
    auto* w = static_cast<QListWidget*>(Widget());
    w->setSelectionMode(v == 0 ? QAbstractItemView::SingleSelection
                               : (v == 1 ? QAbstractItemView::MultiSelection : QAbstractItemView::ExtendedSelection));
}

// Copies settings, not items. A source of another type contributes only what the base class
// copies.
void ListBox::CopyDesignFrom(const Control& other) {
    if (auto* o = dynamic_cast<const ListBox*>(&other)) {
        SetStyle(o->style_);
        sorted_ = o->sorted_;
        SetMultiSelect(o->multiSelect_);
    }
    Control::CopyDesignFrom(other);
}

// ---- ComboBox -------------------------------------------------------------

class ComboWidget : public QComboBox {
public:
    // The ComboBox passes itself while its base class is still being constructed, so the pointer
    // may only be stored here, not used.
    explicit ComboWidget(ComboBox* owner) : owner_(owner) {}

    void showPopup() override {
        // Runs before the popup opens, so a handler can still fill the list and have the new items
        // shown.
        if (owner_->OnDropDown) owner_->OnDropDown();
        QComboBox::showPopup();
    }

private:
    ComboBox* owner_;
};

ComboBox::ComboBox(Container& container) : Control(container, new ComboWidget(this)) {
    foreColor_ = vbWindowText;
    backColor_ = vbWindowBackground;
    auto* w = static_cast<QComboBox*>(Widget());
    // Keeps Qt from adding the typed text as a new item when Enter is pressed.
    w->setInsertPolicy(QComboBox::NoInsert);
    w->resize(120, 21);
    // Must come before the lineEdit() calls below, because a combo box that is not editable has no
    // line edit.
    w->setEditable(true);
    WatchPart(w->lineEdit());
    ApplyFont();
    // Qt emits activated only for a choice made by the user, including choosing the current item
    // again. SetListIndex therefore has to fire Click itself.
    connect(w, &QComboBox::activated, this, [this](int) {
        if (quiet_ == 0) Fire(OnClick);
    });
    // textEdited reports typing but not setText, which is why SetText fires OnChange itself.
    connect(w->lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) {
        if (quiet_ == 0) Fire(OnChange);
    });
}

void ComboBox::ApplyFont() {
    Control::ApplyFont();
    auto* w = static_cast<QComboBox*>(Widget());
    if (!w) return;
    Quiet q(quiet_);
    for (int i = 0; i < w->count(); ++i) {
        const QByteArray bytes = w->itemData(i, kBytesRole).toByteArray();
        w->setItemText(i, DisplayText(std::string_view(bytes.constData(), bytes.size()), Font().name));
    }
}

void ComboBox::CheckIndex(int index) const {
    if (index < 0 || index >= ListCount()) InvalidArrayIndex();
}

// Follows the same placement rules as ListBox::AddItem, but must also undo the selection Qt makes
// on the first insertion.
void ComboBox::AddItem(std::string_view item, int index) {
    auto* w = static_cast<QComboBox*>(Widget());
    if (index < -1 || index > w->count()) InvalidCall();
    Quiet q(quiet_);
    int pos = index;
    if (pos < 0) {
        pos = w->count();
        if (sorted_) {
            pos = 0;
            while (pos < w->count() && !SortsBefore(item, w->itemData(pos, kBytesRole).toByteArray().toStdString())) ++pos;
        }
    }
    const int before = w->currentIndex();
    // Saved before the insertion, since both the selection Qt makes and its reset overwrite the
    // edit part. With "abc" typed and an empty list, adding "x" makes Qt select row 0; the code
    // below returns the index to -1 and puts "abc" back.
    const QString editText = w->isEditable() ? w->lineEdit()->text() : QString();
    w->insertItem(pos, DisplayText(item, Font().name));
    w->setItemData(pos, QByteArray(item.data(), static_cast<qsizetype>(item.size())), kBytesRole);
    w->setItemData(pos, 0, kDataRole);
    // Qt selects the first item put into an empty list; the list keeps no
    // selection and the edit part its text.
    if (before < 0 && w->currentIndex() >= 0) {
        w->setCurrentIndex(-1);
        if (w->isEditable()) w->lineEdit()->setText(editText);
    }
    newIndex_ = pos;
}

void ComboBox::RemoveItem(int index) {
    auto* w = static_cast<QComboBox*>(Widget());
    if (index < 0 || index >= w->count()) InvalidCall();
    Quiet q(quiet_);
    const int current = w->currentIndex();
    const QString editText = w->isEditable() ? w->lineEdit()->text() : QString();
    w->removeItem(index);
    // Qt would select a neighbour in place of the removed item. The index becomes -1 instead,
    // while the edit part keeps its text, so Text() can still return the text of an item that is
    // gone.
    if (current == index) {
        w->setCurrentIndex(-1);
        if (w->isEditable()) w->lineEdit()->setText(editText);
    }
    newIndex_ = -1;
}

void ComboBox::Clear() {
    Quiet q(quiet_);
    auto* w = static_cast<QComboBox*>(Widget());
    w->clear();
    if (w->isEditable()) w->lineEdit()->clear();
    newIndex_ = -1;
}

int ComboBox::ListCount() const { return static_cast<const QComboBox*>(Widget())->count(); }

std::string ComboBox::List(int index) const {
    if (index == -1 || index == ListCount()) return {};
    CheckIndex(index);
    return static_cast<const QComboBox*>(Widget())->itemData(index, kBytesRole).toByteArray().toStdString();
}

void ComboBox::SetList(int index, std::string_view text) {
    CheckIndex(index);
    Quiet q(quiet_);
    auto* w = static_cast<QComboBox*>(Widget());
    w->setItemText(index, DisplayText(text, Font().name));
    w->setItemData(index, QByteArray(text.data(), static_cast<qsizetype>(text.size())), kBytesRole);
}

int ComboBox::ListIndex() const { return static_cast<const QComboBox*>(Widget())->currentIndex(); }

// Raises Click but not OnChange, even though the edit part takes on the item's text. Setting the
// index it already has raises nothing.
void ComboBox::SetListIndex(int index) {
    auto* w = static_cast<QComboBox*>(Widget());
    if (index < -1 || index >= w->count()) InvalidValue();
    if (index == w->currentIndex()) return;
    {
        Quiet q(quiet_);
        w->setCurrentIndex(index);
        if (index < 0 && w->isEditable()) w->lineEdit()->clear();
    }
    Fire(OnClick);
}

int ComboBox::ItemData(int index) const {
    CheckIndex(index);
    return static_cast<const QComboBox*>(Widget())->itemData(index, kDataRole).toInt();
}

void ComboBox::SetItemData(int index, int value) {
    CheckIndex(index);
    static_cast<QComboBox*>(Widget())->setItemData(index, value, kDataRole);
}

// With an edit part the result is what stands there, which need not match any item; otherwise it
// is the selected item's text, or empty if there is none.
std::string ComboBox::Text() const {
    const auto* w = static_cast<const QComboBox*>(Widget());
    if (w->isEditable()) return FromQString(w->lineEdit()->text());
    return List(w->currentIndex());
}

void ComboBox::SetText(std::string_view text) {
    auto* w = static_cast<QComboBox*>(Widget());
    // Without an edit part, setting the text means choosing the first item whose name matches;
    // SetListIndex then raises Click if the index changes. No match raises 383.
    if (!w->isEditable()) {
        for (int i = 0; i < w->count(); ++i) {
            if (rt::SameName(List(i), text)) {
                SetListIndex(i);
                return;
            }
        }
        rt::Raise(383, "'Text' property is read-only");
    }
    // Setting the same text again raises no event. Otherwise only OnChange fires, and the list
    // index is left alone even if the new text equals an item's.
    const QString q = ToQString(text);
    if (q == w->lineEdit()->text()) return;
    {
        Quiet quiet(quiet_);
        w->lineEdit()->setText(q);
    }
    Fire(OnChange);
}

void ComboBox::SetStyle(int style) {
    if (style < 0 || style > 2) InvalidValue();
    style_ = style;
    auto* w = static_cast<QComboBox*>(Widget());
    Quiet q(quiet_);
    const bool editable = style != vbComboDropdownList;
    // Moving between the two editable styles keeps the existing line edit with its connection and
    // text.
    if (editable == w->isEditable()) return;
    const int current = w->currentIndex();
    w->setEditable(editable);
    // Qt destroys the line edit when a combo box stops being editable and creates a new one here,
    // so the event watching, the read-only state and the signal connection have to be set up
    // again.
    if (editable) {
        WatchPart(w->lineEdit());
        w->lineEdit()->setReadOnly(locked_);
        connect(w->lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) {
            if (quiet_ == 0) Fire(OnChange);
        });
    }
    w->setCurrentIndex(current);
}

void ComboBox::SetSorted(bool v) { sorted_ = v; }

void ComboBox::SetLocked(bool v) {
    // Remembered even when there is no edit part, so that SetStyle can apply it to a line edit
    // created later.
    locked_ = v;
    auto* w = static_cast<QComboBox*>(Widget());
    if (w->isEditable()) w->lineEdit()->setReadOnly(v);
}

void ComboBox::CopyDesignFrom(const Control& other) {
    if (auto* o = dynamic_cast<const ComboBox*>(&other)) {
        SetStyle(o->style_);
        sorted_ = o->sorted_;
        SetLocked(o->locked_);
    }
    Control::CopyDesignFrom(other);
}

// ---- ListView -------------------------------------------------------------

namespace {

// Draws the items and, with grid lines on, a light line right of and below each cell.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Set by ListView::ApplyView, which also asks for the repaint that makes a change visible.
    bool grid = false;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The cell is painted first so that its background does not cover the lines.
        QStyledItemDelegate::paint(painter, option, index);
        if (!grid) return;
        // The view uses the same painter for other cells, so the pen must be restored afterwards.
        painter->save();
        painter->setPen(QColor(0xC0, 0xC0, 0xC0));
        const QRect r = option.rect;
        // QRect's right and bottom edges are inclusive: a cell starting at x 10 and 5 wide gets
        // its line at x 14, inside the cell.
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->restore();
    }
};

Qt::Alignment AlignmentOf(int a) {
    switch (a) {
        case 1: return Qt::AlignRight | Qt::AlignVCenter;
        case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
        default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

}  // namespace

// index_ counts from 1 and Qt's columns from 0, hence the subtraction here and in the other column
// methods.
void ColumnHeader::SetText(std::string_view text) {
    text_ = std::string(text);
    auto* w = static_cast<QTreeWidget*>(view_->Widget());
    w->headerItem()->setText(index_ - 1, DisplayText(text, view_->Font().name));
}

// Read from the widget each time, so a width dragged by the user is included, and converted to the
// container's units.
double ColumnHeader::Width() const {
    auto* w = static_cast<QTreeWidget*>(view_->Widget());
    return view_->ContainerOf()->WidthFromPixels(w->columnWidth(index_ - 1));
}

void ColumnHeader::SetWidth(double width) {
    if (width < 0) InvalidValue();
    auto* w = static_cast<QTreeWidget*>(view_->Widget());
    w->setColumnWidth(index_ - 1, view_->ContainerOf()->WidthToPixels(width));
}

void ColumnHeader::SetAlignment(int a) {
    if (a < 0 || a > 2) InvalidValue();
    alignment_ = a;
    auto* w = static_cast<QTreeWidget*>(view_->Widget());
    w->headerItem()->setTextAlignment(index_ - 1, AlignmentOf(a));
    // Qt keeps alignment per cell, so existing rows are updated here; AddItem does the same for
    // new ones.
    for (int r = 0; r < w->topLevelItemCount(); ++r) w->topLevelItem(r)->setTextAlignment(index_ - 1, AlignmentOf(a));
}

// Computed from the row's present position rather than stored, so it stays right when items before
// it are added or removed.
int ListItem::Index() const { return view_->RowOf(item_) + 1; }

std::string ListItem::Text() const { return SubItems(0); }

void ListItem::SetText(std::string_view text) { SetSubItems(0, text); }

std::string ListItem::SubItems(int i) const {
    // Column 0 is the item's own text. The widget keeps one column even when none is defined, so
    // index 0 is accepted then; with 3 columns the range is 0 to 2.
    if (i < 0 || i >= std::max(view_->ColumnCount(), 1)) IndexOutOfBounds();
    return item_->data(i, kBytesRole).toByteArray().toStdString();
}

void ListItem::SetSubItems(int i, std::string_view text) {
    if (i < 0 || i >= std::max(view_->ColumnCount(), 1)) IndexOutOfBounds();
    Quiet q(view_->quiet_);
    item_->setData(i, kBytesRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    item_->setText(i, DisplayText(text, view_->Font().name));
}

bool ListItem::Selected() const { return item_->isSelected(); }

void ListItem::SetSelected(bool v) {
    Quiet q(view_->quiet_);
    auto* w = static_cast<QTreeWidget*>(view_->Widget());
    if (v && !view_->multiSelect_) {
        // SelectedItem asks for the current item first, so in single selection the item must
        // become current as well as selected.
        w->setCurrentItem(item_);
    }
    item_->setSelected(v);
}

bool ListItem::Checked() const { return item_->checkState(0) == Qt::Checked; }

void ListItem::SetChecked(bool v) {
    Quiet q(view_->quiet_);
    item_->setCheckState(0, v ? Qt::Checked : Qt::Unchecked);
    // The itemChanged handler returns early while checkboxes are off, so the copy of the tick is
    // also written here.
    item_->setData(0, kCheckRole, v ? 1 : 0);
}

void ListItem::SetForeColor(Color c) {
    foreColor_ = c;
    Quiet q(view_->quiet_);
    // Qt holds colours per cell, so this covers the columns that exist at the time of the call.
    for (int i = 0; i < std::max(view_->ColumnCount(), 1); ++i) item_->setForeground(i, ToQColor(c));
}

void ListItem::SetBold(bool v) {
    bold_ = v;
    Quiet q(view_->quiet_);
    for (int i = 0; i < std::max(view_->ColumnCount(), 1); ++i) {
        // Changes a copy of each cell's font, so its other attributes survive.
        QFont f = item_->font(i);
        f.setBold(v);
        item_->setFont(i, f);
    }
}

double ListItem::Top() const {
    auto* w = static_cast<QTreeWidget*>(view_->Widget());
    const QRect r = w->visualItemRect(item_);
    // visualItemRect is relative to the viewport, which starts below the header. Mapping to the
    // widget adds that offset: a row at viewport y 0 with the viewport 24 pixels down gives 24.
    // The value changes as the list scrolls.
    const int y = w->viewport()->mapTo(w, r.topLeft()).y();
    return view_->ContainerOf()->HeightFromPixels(y);
}

double ListItem::Height() const {
    auto* w = static_cast<QTreeWidget*>(view_->Widget());
    return view_->ContainerOf()->HeightFromPixels(w->visualItemRect(item_).height());
}

void ListItem::EnsureVisible() { static_cast<QTreeWidget*>(view_->Widget())->scrollToItem(item_); }

ListView::ListView(Container& container) : Control(container, new QTreeWidget) {
    foreColor_ = vbWindowText;
    backColor_ = vbWindowBackground;
    auto* w = static_cast<QTreeWidget*>(Widget());
    w->resize(200, 150);
    w->setRootIsDecorated(false);
    w->setItemsExpandable(false);
    w->setUniformRowHeights(true);
    w->setAllColumnsShowFocus(false);
    w->setColumnCount(1);
    w->header()->setStretchLastSection(false);
    w->header()->setSectionsMovable(false);
    w->header()->setSectionsClickable(true);
    // setItemDelegate does not take ownership; the delegate is freed because the tree widget is
    // its parent.
    w->setItemDelegate(new GridDelegate(w));
    WatchPart(w->viewport());
    ApplyFont();
    ApplyView();
    connect(w, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        if (ListItem* li = ItemOf(item)) Fire(OnItemClick, *li);
    });
    // Only column 0 carries a tick. As in ListBox, the copy is updated before the quiet_ test,
    // which also ends the nested call caused by setData.
    connect(w, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column != 0 || !checkboxes_) return;
        const int state = item->checkState(0) == Qt::Checked ? 1 : 0;
        if (item->data(0, kCheckRole).toInt() == state) return;
        item->setData(0, kCheckRole, state);
        if (quiet_ > 0) return;
        if (ListItem* li = ItemOf(item)) Fire(OnItemCheck, *li);
    });
    connect(w->header(), &QHeaderView::sectionClicked, this, [this](int section) {
        // The widget still has one section when no columns are defined, so a section need not have
        // a ColumnHeader.
        if (section >= 0 && section < ColumnCount()) Fire(OnColumnClick, *columns_[static_cast<std::size_t>(section)]);
    });
}

ListView::~ListView() = default;

int ListView::RowOf(const QTreeWidgetItem* item) const {
    return static_cast<const QTreeWidget*>(Widget())->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item));
}

// Relies on items_[i] describing the widget's top-level row i, which AddItem, RemoveItem and
// ClearItems keep true. An item that is not in the tree gives null.
ListItem* ListView::ItemOf(const QTreeWidgetItem* item) {
    const int row = RowOf(item);
    if (row < 0 || row >= ItemCount()) return nullptr;
    return items_[static_cast<std::size_t>(row)].get();
}

ColumnHeader& ListView::AddColumn(std::string_view text, double width, int alignment, std::string_view key) {
    auto* w = static_cast<QTreeWidget*>(Widget());
    auto h = std::make_unique<ColumnHeader>();
    h->view_ = this;
    h->index_ = ColumnCount() + 1;
    h->key_ = std::string(key);
    columns_.push_back(std::move(h));
    ColumnHeader& c = *columns_.back();
    // The setters below write through index_, so the header must be in columns_ and the widget
    // must have the column first. The returned reference stays valid as columns_ grows, because
    // the vector holds pointers.
    w->setColumnCount(ColumnCount());
    c.SetText(text);
    // A new column is 1440 twips wide unless a width is given.
    c.SetWidth(width >= 0 ? width : ContainerOf()->WidthFromPixels(96));
    c.SetAlignment(alignment);
    ApplyView();
    return c;
}

void ListView::ClearColumns() {
    columns_.clear();
    auto* w = static_cast<QTreeWidget*>(Widget());
    // The widget keeps one column so that the items' own text can still be shown. References to
    // the old headers are invalid after this.
    w->setColumnCount(1);
    w->headerItem()->setText(0, QString());
    ApplyView();
}

ColumnHeader& ListView::Column(int index) {
    if (index < 1 || index > ColumnCount()) IndexOutOfBounds();
    return *columns_[static_cast<std::size_t>(index - 1)];
}

ListItem& ListView::AddItem(std::string_view text, int index, std::string_view key) {
    auto* w = static_cast<QTreeWidget*>(Widget());
    // Indexes count from 1 and -1 appends. With 3 items, 4 is still accepted and appends, while 5
    // raises an error.
    if (index != -1 && (index < 1 || index > ItemCount() + 1)) IndexOutOfBounds();
    // Only keys that are not empty must be unique; many items may have none.
    if (!key.empty() && FindKey(key)) rt::Raise(35602, "Key is not unique in collection");
    Quiet q(quiet_);
    const int row = index == -1 ? ItemCount() : index - 1;
    auto li = std::make_unique<ListItem>();
    li->view_ = this;
    li->key_ = std::string(key);
    li->item_ = new QTreeWidgetItem;
    for (int c = 0; c < ColumnCount(); ++c) {
        li->item_->setTextAlignment(c, AlignmentOf(columns_[static_cast<std::size_t>(c)]->Alignment()));
    }
    if (checkboxes_) {
        li->item_->setCheckState(0, Qt::Unchecked);
        li->item_->setData(0, kCheckRole, 0);
    }
    w->insertTopLevelItem(row, li->item_);
    // Inserted at the same row as in the widget, which keeps the two lists parallel. li is empty
    // after the move, so the item is fetched again from items_.
    items_.insert(items_.begin() + row, std::move(li));
    ListItem& made = *items_[static_cast<std::size_t>(row)];
    made.SetText(text);
    return made;
}

void ListView::RemoveItem(int index) {
    if (index < 1 || index > ItemCount()) IndexOutOfBounds();
    Quiet q(quiet_);
    auto* w = static_cast<QTreeWidget*>(Widget());
    // The tree row and its ListItem go together, so later rows still match; references to the
    // removed ListItem become invalid.
    delete w->takeTopLevelItem(index - 1);
    items_.erase(items_.begin() + (index - 1));
}

void ListView::ClearItems() {
    Quiet q(quiet_);
    // Qt's clear deletes the rows but leaves the header, so the columns survive.
    static_cast<QTreeWidget*>(Widget())->clear();
    items_.clear();
}

ListItem& ListView::Item(int index) {
    if (index < 1 || index > ItemCount()) IndexOutOfBounds();
    return *items_[static_cast<std::size_t>(index - 1)];
}

// Compares keys exactly, case included, by a linear search. An empty key finds the first item
// without one.
ListItem* ListView::FindKey(std::string_view key) {
    for (auto& li : items_) {
        if (li->key_ == key) return li.get();
    }
    return nullptr;
}

ListItem* ListView::SelectedItem() {
    auto* w = static_cast<QTreeWidget*>(Widget());
    QTreeWidgetItem* cur = w->currentItem();
    // Without a current item, the first of the selected ones is taken, if there are any.
    if (!cur) {
        const auto sel = w->selectedItems();
        if (sel.isEmpty()) return nullptr;
        cur = sel.front();
    }
    return ItemOf(cur);
}

void ListView::SetSelectedItem(ListItem* item) {
    auto* w = static_cast<QTreeWidget*>(Widget());
    Quiet q(quiet_);
    if (!item) {
        w->setCurrentItem(nullptr);
        w->clearSelection();
        return;
    }
    w->setCurrentItem(item->item_);
    item->item_->setSelected(true);
}

// Derives the widget's whole appearance from the stored settings, so a setter only stores its
// value and calls this, in any order. Outside the report view the header, grid lines and all
// columns but the first disappear.
void ListView::ApplyView() {
    auto* w = static_cast<QTreeWidget*>(Widget());
    const bool report = view_ == lvwReport;
    // With no columns defined, the header would show only the widget's placeholder column.
    w->setHeaderHidden(!report || hideHeaders_ || ColumnCount() == 0);
    for (int c = 1; c < ColumnCount(); ++c) w->setColumnHidden(c, !report);
    w->setSelectionBehavior(report && fullRowSelect_ ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    w->setSelectionMode(multiSelect_ ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    w->setAllColumnsShowFocus(report && fullRowSelect_);
    if (auto* d = dynamic_cast<GridDelegate*>(w->itemDelegate())) d->grid = gridLines_ && report;
    w->viewport()->update();
}

void ListView::SetView(int v) {
    if (v < 0 || v > 3) InvalidValue();
    view_ = v;
    ApplyView();
}
void ListView::SetFullRowSelect(bool v) {
    fullRowSelect_ = v;
    ApplyView();
}
void ListView::SetGridLines(bool v) {
    gridLines_ = v;
    ApplyView();
}
// Turning checkboxes on clears all ticks, even if they were already on; turning them off removes
// the boxes by emptying the check state.
void ListView::SetCheckboxes(bool v) {
    checkboxes_ = v;
    Quiet q(quiet_);
    for (auto& li : items_) {
        if (v) {
            li->item_->setCheckState(0, Qt::Unchecked);
            li->item_->setData(0, kCheckRole, 0);
        } else {
            li->item_->setData(0, Qt::CheckStateRole, QVariant());
        }
    }
}
void ListView::SetHideSelection(bool v) { hideSelection_ = v; }
void ListView::SetMultiSelect(bool v) {
    multiSelect_ = v;
    ApplyView();
}
void ListView::SetHideColumnHeaders(bool v) {
    hideHeaders_ = v;
    ApplyView();
}

// ---- ImageList ------------------------------------------------------------

int ImageList::Add(const QImage& picture, std::string_view key) {
    if (!key.empty()) {
        for (const Entry& e : images_) {
            if (e.key == key) rt::Raise(35602, "Key is not unique in collection");
        }
    }
    // The first picture sets the list's size unless a width was set before. After a 16 by 16
    // picture, adding one of 32 by 32 leaves the size at 16 by 16, and the picture itself is
    // stored unscaled.
    if (images_.empty() && width_ == 0) {
        width_ = picture.width();
        height_ = picture.height();
    }
    images_.push_back(Entry{picture, std::string(key)});
    // The new count is also the new picture's index, since indexes start at 1.
    return Count();
}

// Later pictures move down by one index, while their keys still find them.
void ImageList::Remove(int index) {
    if (index < 1 || index > Count()) IndexOutOfBounds();
    images_.erase(images_.begin() + (index - 1));
}

// The size is kept, so the next picture added does not set it again unless the width is 0.
void ImageList::Clear() { images_.clear(); }

// The reference points into the list, so it should not be kept across Add, Remove or Clear.
const QImage& ImageList::Picture(int index) const {
    if (index < 1 || index > Count()) IndexOutOfBounds();
    return images_[static_cast<std::size_t>(index - 1)].image;
}

const QImage& ImageList::Picture(std::string_view key) const {
    for (const Entry& e : images_) {
        if (e.key == key) return e.image;
    }
    rt::Raise(35601, "Element not found");
}

// A width of 0 lets the next picture added to an empty list set the size again.
void ImageList::SetImageSize(int width, int height) {
    if (width < 0 || height < 0) InvalidValue();
    width_ = width;
    height_ = height;
}

}  // namespace gui
