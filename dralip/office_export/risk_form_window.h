#pragma once
// The data window of the 2019 risk form ("RBTY 2019 "): three pages of
// labelled rows with the building data the form is written from (page 1) and
// the further fields of the form (pages 2 and 3, empty boxes), and a storey
// list that page 1's study-storey row shows as a picker. What is typed here
// stays in the window; the forms are written from the form fields alone.

#include <QDialog>

#include <array>
#include <string>

class QLabel;
class QLineEdit;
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
    QLineEdit* Row(int page, int row) const { return texts_[page][row]; }
    QLabel* Label(int page, int row) const { return labels_[page][row]; }
    QListWidget* StoreyList() const { return storeys_; }

    // The study-storey picker: row 6 of page 1 took the focus (shows the list
    // and selects the storey the row names), another row of page 1 did
    // (hides the list), an item of the list was picked.
    void RowFocused(int row);
    void StoreyPicked(int item);

private:
    QTabWidget* pages_ = nullptr;
    std::array<std::array<QLabel*, 12>, 3> labels_{};
    std::array<std::array<QLineEdit*, 12>, 3> texts_{};
    QListWidget* storeys_ = nullptr;
};

// Shows the window modeless beside its owner, at the owner's left and top.
void ShowRiskFormWindow(QWidget* owner);

}  // namespace office_export
