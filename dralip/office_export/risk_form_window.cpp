#include "dralip/office_export/risk_form_window.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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

struct RowLabel {
    const char* turkish;
    const char* english;
};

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

// A label "left^unit" shows the unit at the right end of the row.
void SetRowLabel(QLabel* label, const std::string& text) {
    const long caret = rt::InStr(text, "^");
    label->setText(Q(caret > 0 ? rt::Left(text, caret - 1) : text));
    label->setProperty("unit", Q(caret > 0 ? rt::Mid(text, caret + 1) : std::string()));
}

// Values that cannot be formed (no storeys yet) show empty.
template <class F>
std::string Safe(F f) {
    try {
        return f();
    } catch (const rt::VbError&) {
        return {};
    }
}

class FocusWatch : public QObject {
public:
    FocusWatch(RiskFormWindow* w, int row) : QObject(w), window_(w), row_(row) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) window_->RowFocused(row_);
        return QObject::eventFilter(o, e);
    }

private:
    RiskFormWindow* window_;
    int row_;
};

}  // namespace

RiskFormWindow::RiskFormWindow(QWidget* owner) : QDialog(owner) {
    setWindowTitle("RBTY 2019 ");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    auto* outer = new QHBoxLayout(this);
    pages_ = new QTabWidget(this);
    outer->addWidget(pages_);
    for (int p = 0; p < 3; ++p) {
        auto* page = new QWidget(pages_);
        auto* grid = new QGridLayout(page);
        grid->setVerticalSpacing(2);
        for (int r = 0; r < 12; ++r) {
            labels_[p][r] = new QLabel(page);
            labels_[p][r]->setMinimumWidth(420);
            labels_[p][r]->setWordWrap(true);
            auto* unit = new QLabel(page);
            unit->setObjectName("unit");
            texts_[p][r] = new QLineEdit(page);
            texts_[p][r]->setFixedWidth(120);
            texts_[p][r]->setFixedHeight(24);
            grid->addWidget(labels_[p][r], r, 0);
            grid->addWidget(unit, r, 1);
            grid->addWidget(texts_[p][r], r, 2);
            if (p == 0) texts_[p][r]->installEventFilter(new FocusWatch(this, r));
        }
        grid->setRowStretch(12, 1);
        pages_->addTab(page, QString());
        if (p == 0) {
            storeys_ = new QListWidget(page);
            QFont f("Tahoma", 9);
            f.setBold(true);
            storeys_->setFont(f);
            storeys_->setFixedWidth(70);
            grid->addWidget(storeys_, 6, 3, 6, 1);
            storeys_->hide();
            connect(storeys_, &QListWidget::itemClicked, this,
                    [this](QListWidgetItem* item) { StoreyPicked(storeys_->row(item)); });
        }
    }
    Load();
}

void RiskFormWindow::Load() {
    const RiskFormInputs& in = FormInputs;
    pages_->setTabText(0, Q(LangText("Sayfa 1", "Page 1")));
    pages_->setTabText(1, Q(LangText("Sayfa 2", "Page 2")));
    pages_->setTabText(2, Q(LangText("Sayfa 3", "Page 3")));
    const RowLabel* tables[3] = {Page1, Page2, Page3};
    for (int p = 0; p < 3; ++p)
        for (int r = 0; r < 12; ++r) {
            SetRowLabel(labels_[p][r], LangText(tables[p][r].turkish, tables[p][r].english));
            texts_[p][r]->clear();
        }
    const std::string page1[12] = {
        RiskFormFields[2], RiskFormFields[25], RiskFormFields[0], Safe(AverageStoreyHeightText),
        Safe(BuildingHeightText), RiskFormFields[6], RiskFormFields[22], RiskFormFields[1],
        std::to_string(BasementStoreyCount()), RiskFormFields[10], RiskFormFields[21], RiskFormFields[20]};
    for (int r = 0; r < 12; ++r) texts_[0][r]->setText(Q(page1[r]));
    // Page 3 shows 10 rows.
    for (int r = 10; r < 12; ++r) {
        labels_[2][r]->hide();
        texts_[2][r]->hide();
    }
    storeys_->clear();
    for (int s = 1; s <= in.StoreyCount; ++s) storeys_->addItem(Q(" " + std::to_string(s)));
    // The units of the caret labels at the right end of their rows.
    for (int p = 0; p < 3; ++p) {
        auto* grid = static_cast<QGridLayout*>(pages_->widget(p)->layout());
        for (int r = 0; r < 12; ++r)
            if (auto* unit = qobject_cast<QLabel*>(grid->itemAtPosition(r, 1)->widget()))
                unit->setText(labels_[p][r]->property("unit").toString());
    }
}

void RiskFormWindow::RowFocused(int row) {
    if (row != 6) {
        if (storeys_->isVisible()) storeys_->hide();
        return;
    }
    storeys_->show();
    const long k = std::lround(rt::Val(texts_[0][6]->text().toStdString()));
    if (k >= 1 && k <= storeys_->count())
        storeys_->setCurrentRow(static_cast<int>(k - 1));
    else
        storeys_->setCurrentRow(-1);
}

void RiskFormWindow::StoreyPicked(int item) {
    if (item < 0 || item >= storeys_->count()) return;
    texts_[0][6]->setText(storeys_->item(item)->text());
}

void ShowRiskFormWindow(QWidget* owner) {
    auto* w = new RiskFormWindow(owner);
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (owner) w->move(owner->pos());
    w->setModal(false);
    w->show();
}

}  // namespace office_export
