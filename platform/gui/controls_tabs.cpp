/*
 * Shows one of several page widgets under a row of tabs that the control's own widget paints. A
 * press on the row is turned into a tab number by TabAt and passed to SetTab, which switches pages
 * and then raises the callback. LayoutPages is the one place that sizes the pages and decides
 * which is visible, so changes to the tab count, current tab, row height or widget size end there.
 * Pages and captions are parallel lists and must keep the same length.
 */
#include "platform/gui/controls_tabs.h"

#include "platform/gui/form.h"
#include "platform/rt/errors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace gui {

namespace {

[[noreturn]] void InvalidValue() { rt::Raise(380, "Invalid property value"); }

}  // namespace

class TabWidget : public QWidget {
public:
    explicit TabWidget(TabControl* tabs) : tabs_(tabs) { setAutoFillBackground(true); }
    // Cuts the link to the control, after which the event handlers do nothing.
    void Forget() { tabs_ = nullptr; }

    // Left and right pixel edges of tab `i` in a row of equal tabs.
    QRect TabRect(int i) const {
        // The control has no tabs until its constructor calls SetTabs, so the count is kept from
        // being a zero divisor.
        const int n = std::max(1, tabs_->Tabs());
        // Each edge is computed from the full width, so neighbours meet without gaps and rounding
        // does not add up: 400 pixels and three tabs give widths of 133, 133 and 134.
        const int left = i * width() / n, right = (i + 1) * width() / n;
        return QRect(left, 0, right - left, tabs_->tabHeightPx_);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!tabs_) return;
        QPainter p(this);
        const QPalette pal = palette();
        const QColor light = pal.color(QPalette::Light), dark = pal.color(QPalette::Dark);
        const int top = tabs_->tabHeightPx_;
        // The page's raised border under the tab row.
        const QRect page(0, top, width() - 1, height() - top - 1);
        p.setPen(light);
        p.drawLine(page.topLeft(), page.bottomLeft());
        p.drawLine(page.topLeft(), page.topRight());
        p.setPen(dark);
        p.drawLine(page.bottomLeft(), page.bottomRight());
        p.drawLine(page.topRight(), page.bottomRight());
        for (int i = 0; i < tabs_->Tabs(); ++i) {
            const bool current = i == tabs_->current_;
            // The current tab stands 2 pixels higher and opens into its page.
            QRect r = TabRect(i).adjusted(0, current ? 0 : 2, -1, 0);
            if (current) p.fillRect(r.adjusted(1, 1, 0, 1), pal.color(QPalette::Button));
            p.setPen(light);
            p.drawLine(r.left(), r.bottom(), r.left(), r.top() + 1);
            p.drawLine(r.left() + 1, r.top(), r.right() - 1, r.top());
            p.setPen(dark);
            p.drawLine(r.right(), r.top() + 1, r.right(), r.bottom());
            if (current) {
                // Paints over the light line at the top of the page border, which is why that
                // border is drawn before the tabs.
                p.setPen(pal.color(QPalette::Button));
                p.drawLine(r.left() + 1, top, r.right() - 1, top);
            }
            p.setPen(pal.color(QPalette::ButtonText));
            p.drawText(r.adjusted(2, 1, -2, 0), Qt::AlignCenter,
                       DisplayText(tabs_->captions_[static_cast<std::size_t>(i)], tabs_->Font().name));
        }
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (!tabs_ || e->button() != Qt::LeftButton) return;
        const int t = tabs_->TabAt(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
        if (t >= 0) tabs_->SetTab(t);
    }

    void resizeEvent(QResizeEvent*) override {
        if (tabs_) tabs_->LayoutPages();
    }

private:
    TabControl* tabs_;
};

// The page widget begins below the tab row while positions count from the control's top, so this
// gives the row's height in page units: 20 pixels at 15 units each make 300.
double TabPage::ScaleTopUnits() const { return owner_.TabHeightPx() * UnitsPerPixelY(); }
Form* TabPage::HostForm() const { return owner_.HostForm(); }
FontSpec TabPage::AmbientFont() const { return owner_.Font(); }

TabControl::TabControl(Container& container, int tabs) : Control(container, new TabWidget(this)) {
    Widget()->resize(400, 300);
    SetTabs(tabs);
    ApplyFont();
}

TabControl::~TabControl() {
    // Runs before pages_ and captions_ are destroyed, so a late paint or resize of the widget
    // cannot reach them.
    if (auto* w = static_cast<TabWidget*>(Widget())) w->Forget();
}

void TabControl::SetTabs(int n) {
    if (n < 1) InvalidValue();
    while (Tabs() > n) {
        // TabPage does not delete its widget, so it is deleted here while the page still holds the
        // pointer; Qt deletes the child widgets with it.
        delete pages_.back()->ClientWidget();
        pages_.pop_back();
        captions_.pop_back();
    }
    while (Tabs() < n) {
        auto* w = new QWidget(Widget());
        pages_.push_back(std::make_unique<TabPage>(*this, w));
        // The page is already in the list, so Tabs() - 1 is its own number and the first caption
        // is "Tab 0".
        captions_.push_back("Tab " + std::to_string(Tabs() - 1));
    }
    // Going from three tabs to two with tab 2 current makes tab 1 current, without raising
    // OnTabClick.
    current_ = std::min(current_, n - 1);
    LayoutPages();
}

void TabControl::CheckTab(int tab) const {
    if (tab < 0 || tab >= Tabs()) rt::Raise(380, "Invalid property value");
}

void TabControl::SetTab(int tab) {
    CheckTab(tab);
    if (tab == current_) return;
    // The callback takes an int&, so it gets this local; by then current_ and the pages have
    // already changed, and Tab() gives the new tab.
    int previous = current_;
    current_ = tab;
    LayoutPages();
    Fire(OnTabClick, previous);
}

std::string TabControl::TabCaption(int tab) const {
    CheckTab(tab);
    return captions_[static_cast<std::size_t>(tab)];
}

void TabControl::SetTabCaption(int tab, std::string_view text) {
    CheckTab(tab);
    captions_[static_cast<std::size_t>(tab)] = std::string(text);
    Widget()->update();
}

double TabControl::TabHeight() const { return ContainerOf()->HeightFromPixels(tabHeightPx_); }

void TabControl::SetTabHeight(double height) {
    if (height < 0) InvalidValue();
    // Kept in whole pixels, so TabHeight may return a slightly different value. At 0 the row
    // vanishes and TabAt finds no tab.
    tabHeightPx_ = ContainerOf()->HeightToPixels(height);
    LayoutPages();
}

int TabControl::TabAt(int x, int y) const {
    auto* w = static_cast<const TabWidget*>(Widget());
    if (!w || y < 0 || y >= tabHeightPx_) return -1;
    for (int i = 0; i < Tabs(); ++i) {
        const QRect r = w->TabRect(i);
        // QRect::right() is the last pixel inside, so the test includes it.
        if (x >= r.left() && x <= r.right()) return i;
    }
    return -1;
}

TabPage& TabControl::Page(int tab) {
    CheckTab(tab);
    return *pages_[static_cast<std::size_t>(tab)];
}

void TabControl::LayoutPages() {
    QWidget* w = Widget();
    if (!w) return;
    // A control lower than its tab row gives pages of height 0, not a negative one.
    const QRect area(0, tabHeightPx_, w->width(), std::max(0, w->height() - tabHeightPx_));
    for (int i = 0; i < Tabs(); ++i) {
        QWidget* page = pages_[static_cast<std::size_t>(i)]->ClientWidget();
        page->setGeometry(area);
        page->setVisible(i == current_);
    }
    w->update();
}

void TabControl::ApplyFont() {
    Control::ApplyFont();
    // The captions are painted by hand with this font, so a repaint is needed to show the change.
    if (Widget()) Widget()->update();
}

void TabControl::CopyDesignFrom(const Control& other) {
    if (auto* o = dynamic_cast<const TabControl*>(&other)) {
        // Sets the page count first so that the copied captions match it. The controls on the
        // pages and the current tab are not copied.
        SetTabs(o->Tabs());
        captions_ = o->captions_;
        tabHeightPx_ = o->tabHeightPx_;
    }
    Control::CopyDesignFrom(other);
    // Needed again because the tab height changed after SetTabs had laid out the pages.
    LayoutPages();
}

}  // namespace gui
