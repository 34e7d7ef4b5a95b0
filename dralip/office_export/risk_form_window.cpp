/*
 * Builds a three-page dialog of labelled text rows and fills it from the form fields, FormInputs
 * and the computed form values. The constructor creates the pages, their row controls and the
 * hidden storey list, then calls Load, which needs all of them in place. Focus changes on the
 * first page reach RowFocused, which shows or hides the list; a click in the list reaches
 * StoreyPicked, which writes the storey into row 6 of that page.
 */
#include "dralip/office_export/risk_form_window.h"

#include <QFont>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTabWidget>

#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/office_export/form_values.h"
#include "dralip/office_export/risk_form_state.h"
#include "platform/gui/fonts.h"
#include "platform/rt/errors.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace office_export {

namespace {

using common::LangText;

QString Q(const std::string& text) { return gui::ToQString(text); }

// One row label in both languages; Load picks one through LangText, so a language change shows at
// the next Load.
struct RowLabel {
    const char* turkish;
    const char* english;
};

// The order is shared with texts[0] in Load, and index 6, the study storey, is also fixed in
// RowFocused and StoreyPicked. Moving a row means changing all of these together.
const RowLabel Page1[12] = {
    {"Bina yaklaşık boyutu  (boy,en)^m", "Building approximate size (height, width)^m"},
    {"Bina kat adedi", "Number of building storyies"},
    {"Bina toplam alanı^m²", "Total area of the building^m²"},
    {"Ortalama kat yüksekliği^m", "Average story height^m"},
    {"Bina toplam yüksekliği (HT)^m", "Total building height (HT)^m"},
    {"Bilgi düzeyi", "Level of knowledge"},
    {"İnceleme katı", "Study story"},
    {"İnceleme katı alanı^m²", "Study story area^m²"},
    {"Binadaki bodrum kat adedi", "Number of basement floors in the building"},
    {"Düşey düzensizlik", "Vertical irregularity"},
    {"Döşeme tipi", "Floor type"},
    {"Taşıyıcı sistem türü", "Structure system type"},
};

const RowLabel Page2[12] = {
    {"İnceleme katında bulunan kolon adedi", "Number of columns on the study story"},
    {"İnceleme katında bulunan perde adedi", "Number of shear walls on the study story"},
    {"Mevcut beton dayanımı^Mpa", "Existing concrete strength^Mpa"},
    {"İnceleme katındaki donatı sınıfı", "Reinforcement class on the study story"},
    {"İnceleme katındaki donatı sargı koşulu", "Reinforcement confinment condition on the study story"},
    {"İnceleme katındaki kanca durumu", "Reinforcement hook condition on the study story"},
    {"İnceleme katındaki donatı korozyonu", "Reinforcement corrosion on the study story"},
    {"Bina toplam kütlesi", "Building total mass"},
    {"Bina hakim peryodu ", "Building period"},
    {"Tesbit sonucuna Esas kat", "Based on the result determined story"},
    {"Tesbit sonucuna Esas kattaki; perdelerin taban kesme kuvvetine katılım oranı",
     "The ratio of the curtains to the base shear force on the basis of the determination result"},
    {"Tesbit sonucuna Esas kattaki en büyük m değeri", "The largest m value on the basis of the determination result"},
};

// Ten labels are in use; the two blank ones fill the table up to the 12 rows Load reads from every
// page, and Load hides their rows.
const RowLabel Page3[12] = {
    {"Tesbit sonucuna Esas kattaki; kat kesme kuvveti sınır oranı",
     "The determination result is based on the ratio of the cutting force on the story"},
    {"Tesbit sonucuna Esas kattaki; en büyük eleman kat ötelenme oranı",
     "As a result of the determination; largest element story shift rate"},
    {"Tesbit sonucuna Esas kattaki; eksenel gerilme ortalaması",
     "Axial stress averaging on the basis of the determination result"},
    {"Tesbit sonucuna Esas kattaki; X doğrultusundaki en büyük toplam kat kesme kuvveti",
     "As a result of the determination; Maximum total floor cutting force in X direction"},
    {"Tesbit sonucuna Esas kattaki; Y doğrultusundaki en büyük toplam kat kesme kuvveti",
     "As a result of the determination; Maximum total floor cutting force in Y direction"},
    {"Tesbit sonucuna Esas kattaki; X doğrultusundaki risk sınırlarını aşan elemanlara gelen kesme kuvvetinin toplamı",
     "As a result of the determination; The sum of the shear force to the elements exceeding the risk limits in the X "
     "direction"},
    {"Tesbit sonucuna Esas kattaki; Y doğrultusundaki risk sınırlarını aşan elemanlara gelen kesme kuvvetinin toplamı",
     "As a result of the determination; The sum of the shear force to the elements exceeding the risk limits in the Y "
     "direction"},
    {"Tesbit sonucuna Esas kattaki; X doğrultusundaki risk sınırlarını aşan elemanlara gelen kesme kuvvetinin kat "
     "kesme kuvvetine oranı",
     "As a result of the determination; The ratio of shear force to floor shear force from the elements exceeding the "
     "risk limits in the X direction"},
    {"Tesbit sonucuna Esas kattaki; Y doğrultusundaki risk sınırlarını aşan elemanlara gelen kesme kuvvetinin kat "
     "kesme kuvvetine oranı",
     "As a result of the determination; The ratio of shear force to floor shear force from the elements exceeding the "
     "risk limits in the Y direction"},
    {"Riskli bulunan kat adedi", "Number found story with risk"},
    {"", ""},
    {"", ""},
};

// Values that cannot be formed (no storeys yet) show empty.
template <class F>
std::string Safe(F f) {
    // Only rt errors become an empty text, so a height that cannot be computed leaves one box
    // blank instead of stopping the window from opening; other exceptions pass through.
    try {
        return f();
    } catch (const rt::VbError&) {
        return {};
    }
}

}  // namespace

// A page of the window as the place of its text-row control.
class RiskFormWindow::PageHost : public gui::Container {
public:
    // Keeps a plain pointer: the page belongs to the tab widget, which deletes it.
    explicit PageHost(QWidget* page) : page_(page) {}
    QWidget* ClientWidget() const override { return page_; }
    // Null because the window is a QDialog and there is no gui::Form behind its pages.
    gui::Form* HostForm() const override { return nullptr; }

private:
    QWidget* page_;
};

namespace {

// The rows of each page: 12 rows of 24 pixels, the text boxes 120 pixels
// wide, in the dark blue scheme; the labels have 600 pixels before them.
constexpr int kMenuWidth = 720;

}  // namespace

RiskFormWindow::RiskFormWindow(QWidget* owner) : QDialog(owner) {
    setWindowTitle("RBTY 2019 ");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    auto* outer = new QHBoxLayout(this);
    pages_ = new QTabWidget(this);
    outer->addWidget(pages_);
    for (int p = 0; p < 3; ++p) {
        auto* page = new QWidget(pages_);
        // The host comes first because the row control is built on a reference to it. It must also
        // outlive that control, which the order of the members in the class ensures.
        hosts_[p] = std::make_unique<PageHost>(page);
        menus_[p] = std::make_unique<common::TxtMenu>(*hosts_[p], common::PrinterTextRowRules());
        common::TxtMenu& m = *menus_[p];
        m.Move(0, 0, kMenuWidth * 15.0, m.Height());
        m.SetLHeight(24);
        m.SetY_Bay(12);
        m.SetTxWidth(120);
        m.SetColor(1);
        // The tab title stays empty here; Load sets it in the current language.
        pages_->addTab(page, QString());
        if (p == 0) {
            // Only the first page reports its focus, since it alone has the study-storey row. The
            // callback holds this, so the destructor has to clear it.
            m.OnTexGotFocus = [this](int index, std::string&) { RowFocused(index); };
            storeys_ = new QListWidget(page);
            QFont f("Tahoma", 9);
            f.setBold(true);
            storeys_->setFont(f);
            // Placed 4 pixels right of the rows, with its top at 6 * 24 = 144, where row 6 begins,
            // and as high as rows 6 to 11. Its right edge at 724 + 70 = 794 fits the page's
            // minimum width of 800.
            storeys_->setGeometry(kMenuWidth + 4, 6 * 24, 70, 6 * 24);
            storeys_->hide();
            connect(storeys_, &QListWidget::itemClicked, this,
                    [this](QListWidgetItem* item) { StoreyPicked(storeys_->row(item)); });
        }
        page->setMinimumSize(kMenuWidth + 80, 12 * 24 + 2);
    }
    Load();
}

RiskFormWindow::~RiskFormWindow() {
    // The row controls go while their pages still exist, because the base class deletes the child
    // widgets only after this body. The callback is cleared first so that a focus change during
    // the teardown cannot call into a window that is being destroyed.
    for (auto& m : menus_) {
        m->OnTexGotFocus = nullptr;
        m.reset();
    }
}

void RiskFormWindow::Load() {
    const RiskFormInputs& in = FormInputs;
    pages_->setTabText(0, Q(LangText("Sayfa 1", "Page 1")));
    pages_->setTabText(1, Q(LangText("Sayfa 2", "Page 2")));
    pages_->setTabText(2, Q(LangText("Sayfa 3", "Page 3")));
    const RowLabel* tables[3] = {Page1, Page2, Page3};
    // Pages 2 and 3 keep these 12 empty texts, so a Load also blanks whatever was typed there.
    std::vector<std::string> texts[3] = {std::vector<std::string>(12), std::vector<std::string>(12),
                                         std::vector<std::string>(12)};
    // Listed in the row order of Page1: row 3 is the average storey height, row 6 the study storey
    // from field 22. The list must keep 12 entries to match the labels.
    texts[0] = {RiskFormFields[2], RiskFormFields[25], RiskFormFields[0], Safe(AverageStoreyHeightText),
                Safe(BuildingHeightText), RiskFormFields[6], RiskFormFields[22], RiskFormFields[1],
                std::to_string(BasementStoreyCount()), RiskFormFields[10], RiskFormFields[21], RiskFormFields[20]};
    for (int p = 0; p < 3; ++p) {
        std::vector<std::string> labels(12);
        for (int r = 0; r < 12; ++r) labels[static_cast<std::size_t>(r)] = LangText(tables[p][r].turkish, tables[p][r].english);
        menus_[p]->GetLabTx(labels, texts[p]);
    }
    // Page 3 shows 10 rows.
    for (int r = 10; r < 12; ++r) {
        menus_[2]->Lab(r).SetVisible(false);
        menus_[2]->Tex(r).SetVisible(false);
    }
    // Emptied first so that a repeated Load does not list the storeys twice.
    storeys_->clear();
    // Storey s becomes item s - 1, which RowFocused relies on when it selects the current storey.
    // Without storeys the list stays empty.
    for (int s = 1; s <= in.StoreyCount; ++s) storeys_->addItem(Q(" " + std::to_string(s)));
}

void RiskFormWindow::RowFocused(int row) {
    // Any other row only hides the list; its text is not looked at.
    if (row != 6) {
        if (storeys_->isVisible()) storeys_->hide();
        return;
    }
    storeys_->show();
    // The box is free text, so its number is checked against the list: with 5 storeys, 3 selects
    // item 2, while 7 is out of range and clears the selection.
    const long k = std::lround(rt::Val(Row(0, 6).Text()));
    if (k >= 1 && k <= storeys_->count())
        storeys_->setCurrentRow(static_cast<int>(k - 1));
    else
        storeys_->setCurrentRow(-1);
}

void RiskFormWindow::StoreyPicked(int item) {
    // Refuses an index outside the list, such as the -1 Qt gives for an item it does not find,
    // before item() is dereferenced.
    if (item < 0 || item >= storeys_->count()) return;
    // The item's leading blank goes into the box with the number.
    Row(0, 6).SetText(storeys_->item(item)->text().toStdString());
}

void ShowRiskFormWindow(QWidget* owner) {
    auto* w = new RiskFormWindow(owner);
    // The window frees itself when closed, so no caller has to keep or delete it; each call
    // creates a new one.
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (owner) w->move(owner->pos());
    w->setModal(false);
    w->show();
}

}  // namespace office_export
