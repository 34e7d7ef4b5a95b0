#pragma once
// The data window of the 2019 risk form ("RBTY 2019 "): three pages of
// labelled rows with the building data the form is written from (page 1) and
// the further fields of the form (pages 2 and 3, empty boxes), and a storey
// list that page 1's study-storey row shows as a picker. What is typed here
// stays in the window; the forms are written from the form fields alone.

#include <QDialog>

#include <array>
#include <memory>
#include <string>

#include "common/controls/text_rows.h"

class QListWidget;
class QTabWidget;

namespace office_export {

class RiskFormWindow : public QDialog {
public:
    explicit RiskFormWindow(QWidget* owner = nullptr);

    // Rebuilds the labels, texts and storey list from the form fields and the
    // model (every load does).
    void Load();

    QTabWidget* Pages() const { return pages_; }
    // The rows of the three pages: one text-row control a page.
    common::TxtMenu& Menu(int page) const { return *menus_[page]; }
    gui::TextBox& Row(int page, int row) const { return menus_[page]->Tex(row); }
    gui::Label& Label(int page, int row) const { return menus_[page]->Lab(row); }
    QListWidget* StoreyList() const { return storeys_; }

    // The study-storey picker: row 6 of page 1 took the focus (shows the list
    // and selects the storey the row names), another row of page 1 did
    // (hides the list), an item of the list was picked.
    void RowFocused(int row);
    void StoreyPicked(int item);

    ~RiskFormWindow() override;

private:
    class PageHost;
    QTabWidget* pages_ = nullptr;
    std::array<std::unique_ptr<PageHost>, 3> hosts_;
    std::array<std::unique_ptr<common::TxtMenu>, 3> menus_;
    QListWidget* storeys_ = nullptr;
};

// Shows the window modeless beside its owner, at the owner's left and top.
void ShowRiskFormWindow(QWidget* owner);

}  // namespace office_export
