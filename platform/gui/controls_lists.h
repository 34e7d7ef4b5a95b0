#pragma once
// The list controls: ListBox, ComboBox, ListView (report view with column
// headers and sub-items) and the ImageList that holds pictures for other
// controls. List positions of ListBox and ComboBox count from 0; ListView
// items, sub-items and column headers and ImageList pictures count from 1.

#include "platform/gui/controls_base.h"

#include <QImage>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QTreeWidgetItem;

namespace gui {

class ListBox : public Control {
    Q_OBJECT
public:
    explicit ListBox(Container& container);

    // Adds an item at the end (or at `index`, 0..ListCount; error 5
    // otherwise); a sorted list puts it in its place. NewIndex tells where.
    void AddItem(std::string_view item, int index = -1);
    void RemoveItem(int index);            // error 5 outside 0..ListCount-1
    void Clear();
    int ListCount() const;
    int NewIndex() const { return newIndex_; }
    // List(i): "" for -1 and ListCount, error 381 further out.
    std::string List(int index) const;
    void SetList(int index, std::string_view text);
    // The selected item (-1 none). Setting it selects and raises OnClick
    // when it changes; error 380 outside -1..ListCount-1.
    int ListIndex() const;
    void SetListIndex(int index);
    std::string Text() const;              // the text of the selected item
    int ItemData(int index) const;
    void SetItemData(int index, int value);
    // Selected(i): the tick of a check-box list, else whether the item is selected.
    bool Selected(int index) const;
    void SetSelected(int index, bool v);
    int SelCount() const;
    int TopIndex() const;
    void SetTopIndex(int index);

    int Style() const { return style_; }   // 0 standard, 1 check boxes
    void SetStyle(int style);
    bool Sorted() const { return sorted_; }
    void SetSorted(bool v);
    int MultiSelect() const { return multiSelect_; }   // 0 none, 1 simple, 2 extended
    void SetMultiSelect(int v);

    // ItemCheck: the tick of item `Item` changed (check-box style), by the
    // user or the program.
    std::function<void(int& Item)> OnItemCheck;

    void CopyDesignFrom(const Control& other) override;

protected:
    bool ClicksOnRelease() const override { return false; }
    void ApplyFont() override;

private:
    void CheckIndex(int index) const;
    int SortedPosition(std::string_view item) const;
    int newIndex_ = -1;
    int style_ = 0;
    bool sorted_ = false;
    int multiSelect_ = 0;
    int quiet_ = 0;
    bool changedSincePress_ = false;
    bool changedInPress_ = false;
};

// ComboBox styles.
enum ComboStyle : int { vbComboDropdown = 0, vbComboSimple = 1, vbComboDropdownList = 2 };

class ComboBox : public Control {
    Q_OBJECT
public:
    explicit ComboBox(Container& container);

    bool HasCaption() const override { return true; }
    std::string Caption() const override { return Text(); }
    void SetCaption(std::string_view text) override { SetText(text); }

    void AddItem(std::string_view item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    int NewIndex() const { return newIndex_; }
    std::string List(int index) const;
    void SetList(int index, std::string_view text);
    // Selecting an item by the program raises OnClick when it changes.
    int ListIndex() const;
    void SetListIndex(int index);
    int ItemData(int index) const;
    void SetItemData(int index, int value);

    // The text: the edit part of styles 0 and 1, the selected item of style
    // 2 (setting a text that no item has raises error 383 there).
    std::string Text() const;
    void SetText(std::string_view text);
    int Style() const { return style_; }
    void SetStyle(int style);
    bool Sorted() const { return sorted_; }
    void SetSorted(bool v);
    bool Locked() const { return locked_; }
    void SetLocked(bool v);

    // Change: the edit text was typed or set by the program (not by picking
    // an item); DropDown: the list is about to open. Click (Control::OnClick):
    // an item was picked.
    std::function<void()> OnChange;
    std::function<void()> OnDropDown;

    void CopyDesignFrom(const Control& other) override;

protected:
    bool ClicksOnRelease() const override { return false; }
    void ApplyFont() override;

private:
    friend class ComboWidget;
    void CheckIndex(int index) const;
    int newIndex_ = -1;
    int style_ = vbComboDropdown;
    bool sorted_ = false;
    bool locked_ = false;
    int quiet_ = 0;
};

class ListView;

// A column header of a list view.
class ColumnHeader {
public:
    int Index() const { return index_; }
    const std::string& Key() const { return key_; }
    std::string Text() const { return text_; }
    void SetText(std::string_view text);
    double Width() const;                 // container units
    void SetWidth(double width);
    int Alignment() const { return alignment_; }   // 0 left, 1 right, 2 centre
    void SetAlignment(int a);
    std::string Tag;

private:
    friend class ListView;
    ListView* view_ = nullptr;
    int index_ = 0;
    std::string key_;
    std::string text_;
    int alignment_ = 0;
};

// An item (row) of a list view.
class ListItem {
public:
    int Index() const;
    const std::string& Key() const { return key_; }
    std::string Text() const;
    void SetText(std::string_view text);
    // SubItems(i): the text of column i + 1 (i from 1).
    std::string SubItems(int i) const;
    void SetSubItems(int i, std::string_view text);
    bool Selected() const;
    void SetSelected(bool v);
    bool Checked() const;
    void SetChecked(bool v);
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color c);
    bool Bold() const { return bold_; }
    void SetBold(bool v);
    // Top and height of the row, in container units, from the top of the
    // list view (its column headers included).
    double Top() const;
    double Height() const;
    void EnsureVisible();
    std::string Tag;

private:
    friend class ListView;
    ListView* view_ = nullptr;
    QTreeWidgetItem* item_ = nullptr;
    std::string key_;
    Color foreColor_ = vbWindowText;
    bool bold_ = false;
};

// ListView views.
enum ListViewView : int { lvwIcon = 0, lvwSmallIcon = 1, lvwList = 2, lvwReport = 3 };

class ListView : public Control {
    Q_OBJECT
public:
    explicit ListView(Container& container);
    ~ListView() override;

    // ColumnHeaders.Add / Clear / Count / (i).
    ColumnHeader& AddColumn(std::string_view text, double width = -1, int alignment = 0, std::string_view key = {});
    void ClearColumns();
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    ColumnHeader& Column(int index);      // 1-based; error 35600 outside

    // ListItems.Add / Remove / Clear / Count / (i). Add at `index` (1-based,
    // -1 at the end).
    ListItem& AddItem(std::string_view text, int index = -1, std::string_view key = {});
    void RemoveItem(int index);
    void ClearItems();
    int ItemCount() const { return static_cast<int>(items_.size()); }
    ListItem& Item(int index);            // 1-based; error 35600 outside
    ListItem* FindKey(std::string_view key);
    // The selected (current) item, nullptr when none.
    ListItem* SelectedItem();
    void SetSelectedItem(ListItem* item);

    int View() const { return view_; }
    void SetView(int v);
    bool FullRowSelect() const { return fullRowSelect_; }
    void SetFullRowSelect(bool v);
    bool GridLines() const { return gridLines_; }
    void SetGridLines(bool v);
    bool Checkboxes() const { return checkboxes_; }
    void SetCheckboxes(bool v);
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool v);
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool v);
    bool HideColumnHeaders() const { return hideHeaders_; }
    void SetHideColumnHeaders(bool v);
    int LabelEdit() const { return labelEdit_; }   // 0 automatic, 1 manual (no editing here)
    void SetLabelEdit(int v) { labelEdit_ = v; }

    std::function<void(ListItem& Item)> OnItemClick;
    std::function<void(ListItem& Item)> OnItemCheck;
    std::function<void(ColumnHeader& Header)> OnColumnClick;

private:
    friend class ListItem;
    friend class ColumnHeader;
    int RowOf(const QTreeWidgetItem* item) const;
    ListItem* ItemOf(const QTreeWidgetItem* item);
    void ApplyView();
    std::vector<std::unique_ptr<ColumnHeader>> columns_;
    std::vector<std::unique_ptr<ListItem>> items_;
    int view_ = lvwIcon;
    bool fullRowSelect_ = false;
    bool gridLines_ = false;
    bool checkboxes_ = false;
    bool hideSelection_ = true;
    bool multiSelect_ = false;
    bool hideHeaders_ = false;
    int labelEdit_ = 0;
    int quiet_ = 0;
};

// A set of pictures that other controls show (status bar panels, buttons).
class ImageList {
public:
    ImageList() = default;
    explicit ImageList(Container&) {}

    // ListImages.Add: returns the new picture's index (from 1).
    int Add(const QImage& picture, std::string_view key = {});
    void Remove(int index);
    void Clear();
    int Count() const { return static_cast<int>(images_.size()); }
    // ListImages(i).Picture (1-based) or by key; error 35600 for an index
    // outside, 35601 for a key not there.
    const QImage& Picture(int index) const;
    const QImage& Picture(std::string_view key) const;
    int ImageWidth() const { return width_; }
    int ImageHeight() const { return height_; }
    void SetImageSize(int width, int height);
    Color MaskColor() const { return maskColor_; }
    void SetMaskColor(Color c) { maskColor_ = c; }
    bool UseMaskColor() const { return useMask_; }
    void SetUseMaskColor(bool v) { useMask_ = v; }
    std::string Tag;

private:
    struct Entry {
        QImage image;
        std::string key;
    };
    std::vector<Entry> images_;
    int width_ = 0;
    int height_ = 0;
    Color maskColor_ = 0xC0C0C0;
    bool useMask_ = true;
};

}  // namespace gui
