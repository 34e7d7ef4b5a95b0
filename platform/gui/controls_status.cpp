/*
 * Draws a row of status panels on one custom widget and turns mouse events on it into panel
 * callbacks. Panel setters that affect the drawing store their value and call Changed, which sets
 * the clock and asks for a repaint. Layout works out the pixel positions, which painting, hit
 * tests and the position getters then read. Those positions are a cache of the last Layout, so
 * code that reads them runs Layout first. The bar owns its panels and each holds a plain pointer
 * back to it, so a Panel reference ends when that panel is removed.
 */
#include "platform/gui/controls_status.h"

#include "platform/rt/errors.h"

#include <QDateTime>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace gui {

namespace {

// Does not return, so a setter that calls this before storing leaves the panel or bar as it was.
[[noreturn]] void InvalidValue() { rt::Raise(380, "Invalid property value"); }

constexpr int kGap = 2;       // pixels between panels
constexpr int kPad = 3;       // pixels inside a panel's bevel

}  // namespace

class StatusWidget : public QWidget {
public:
    explicit StatusWidget(StatusBar* bar) : bar_(bar) {
        setAutoFillBackground(true);
        clock_.setInterval(1000);
        connect(&clock_, &QTimer::timeout, this, [this] { update(); });
    }

    // Runs the one-second timer only while some panel, hidden ones included, has the time or date
    // style. The isActive test matters because starting a running QTimer restarts its interval, so
    // frequent changes could hold back the tick.
    void UpdateClock() {
        bool need = false;
        for (const auto& p : bar_->panels_) need |= p->style_ == sbrTime || p->style_ == sbrDate;
        if (need && !clock_.isActive()) clock_.start();
        if (!need) clock_.stop();
    }

    // Serves both painting and the measuring in Layout, so a panel sized to its contents fits what
    // is drawn. Styles other than sbrText ignore text_; time and date are read afresh at each
    // call.
    QString PanelText(const Panel& p) const {
        switch (p.style_) {
            case sbrCaps: return QStringLiteral("CAPS");
            case sbrNum: return QStringLiteral("NUM");
            case sbrIns: return QStringLiteral("INS");
            case sbrScrl: return QStringLiteral("SCRL");
            case sbrTime: return QTime::currentTime().toString(QStringLiteral("HH:mm"));
            case sbrDate: return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
            default: return DisplayText(p.text_, bar_->Font().name);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        bar_->Layout();
        QPainter p(this);
        const QPalette pal = palette();
        if (bar_->style_ == sbrSimple) {
            p.setPen(pal.color(QPalette::WindowText));
            p.drawText(rect().adjusted(kPad, 0, -kPad, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       DisplayText(bar_->simpleText_, bar_->Font().name));
            return;
        }
        for (const auto& panel : bar_->panels_) {
            if (!panel->visible_ || panel->shownWidthPx_ <= 0) continue;
            // Two rows stay free above the panel and one below: a bar 22 pixels high gives rows 2
            // to 20.
            const QRect r(panel->leftPx_, 2, panel->shownWidthPx_, height() - 3);
            if (panel->bevel_ != sbrNoBevel) {
                const QColor dark = pal.color(QPalette::Dark);
                const QColor light = pal.color(QPalette::Light);
                const QColor topLeft = panel->bevel_ == sbrInset ? dark : light;
                const QColor bottomRight = panel->bevel_ == sbrInset ? light : dark;
                p.setPen(topLeft);
                p.drawLine(r.topLeft(), r.topRight());
                p.drawLine(r.topLeft(), r.bottomLeft());
                p.setPen(bottomRight);
                p.drawLine(r.bottomLeft(), r.bottomRight());
                p.drawLine(r.topRight(), r.bottomRight());
            }
            QRect inner = r.adjusted(kPad, 1, -kPad, -1);
            p.save();
            // Text or a picture too large for the panel is cut off here instead of running into
            // its neighbour; the save and restore pair keeps the clip from reaching the next
            // panel.
            p.setClipRect(inner);
            if (!panel->picture_.isNull()) {
                const QImage& img = panel->picture_;
                const int y = inner.top() + (inner.height() - img.height()) / 2;
                p.drawImage(inner.left(), y, img);
                // The text is aligned in what the picture leaves free, so centred text is centred
                // beside the picture, not in the whole panel.
                inner.setLeft(inner.left() + img.width() + kPad);
            }
            // Relies on the four key styles having consecutive values, 1 to 4.
            const bool off = panel->style_ >= sbrCaps && panel->style_ <= sbrScrl;
            p.setPen(off ? pal.color(QPalette::Disabled, QPalette::WindowText) : pal.color(QPalette::WindowText));
            const Qt::Alignment h = panel->alignment_ == sbrCenter ? Qt::AlignHCenter
                                   : (panel->alignment_ == sbrRight ? Qt::AlignRight : Qt::AlignLeft);
            p.drawText(inner, h | Qt::AlignVCenter, PanelText(*panel));
            p.restore();
        }
    }

    bool event(QEvent* e) override {
        if (e->type() == QEvent::ToolTip) {
            auto* he = static_cast<QHelpEvent*>(e);
            // A change only schedules a repaint, so positions may be out of date when the mouse
            // event arrives before it.
            bar_->Layout();
            Panel* panel = bar_->PanelAt(he->pos().x());
            // The bar's own tip stands in only where no panel is hit, such as a gap. A panel with
            // an empty tip hides the tip instead.
            const std::string tip = panel ? panel->toolTip_ : bar_->ToolTipText();
            if (tip.empty()) {
                QToolTip::hideText();
            } else {
                QToolTip::showText(he->globalPos(), ToQString(tip), this);
            }
            return true;
        }
        return QWidget::event(e);
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        QWidget::mouseReleaseEvent(e);
        if (e->button() != Qt::LeftButton || bar_->style_ == sbrSimple) return;
        bar_->Layout();
        if (Panel* panel = bar_->PanelAt(static_cast<int>(e->position().x()))) {
            if (bar_->OnPanelClick) bar_->OnPanelClick(*panel);
        }
    }

    // Qt sends press, release, double-click and release, so OnPanelClick runs both before and
    // after OnPanelDblClick.
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        QWidget::mouseDoubleClickEvent(e);
        if (e->button() != Qt::LeftButton || bar_->style_ == sbrSimple) return;
        bar_->Layout();
        if (Panel* panel = bar_->PanelAt(static_cast<int>(e->position().x()))) {
            if (bar_->OnPanelDblClick) bar_->OnPanelDblClick(*panel);
        }
    }

private:
    StatusBar* bar_;
    QTimer clock_;
};

// ---- Panel ----------------------------------------------------------------

int Panel::Index() const {
    // The position is searched for, not stored, so inserting or removing a panel needs no
    // renumbering of the others.
    for (std::size_t i = 0; i < bar_->panels_.size(); ++i) {
        if (bar_->panels_[i].get() == this) return static_cast<int>(i) + 1;
    }
    return 0;
}

void Panel::SetText(std::string_view text) {
    text_ = std::string(text);
    bar_->Changed();
}

void Panel::SetPicture(const QImage& picture) {
    picture_ = picture;
    bar_->Changed();
}

double Panel::Width() const {
    bar_->Layout();
    // A panel without auto size reports its set width even while hidden; an auto-sized one reports
    // the laid-out width, which is 0 while hidden.
    const int px = autoSize_ == sbrNoAutoSize ? widthPx_ : shownWidthPx_;
    return bar_->ContainerOf()->WidthFromPixels(px);
}

void Panel::SetWidth(double width) {
    if (width < 0) InvalidValue();
    // A width below the minimum is raised to it without an error: with a minimum of 50 pixels,
    // asking for 30 stores 50.
    widthPx_ = std::max(bar_->ContainerOf()->WidthToPixels(width), minWidthPx_);
    bar_->Changed();
}

double Panel::MinWidth() const { return bar_->ContainerOf()->WidthFromPixels(minWidthPx_); }

void Panel::SetMinWidth(double width) {
    if (width < 0) InvalidValue();
    minWidthPx_ = bar_->ContainerOf()->WidthToPixels(width);
    // Keeps widthPx_ at or above minWidthPx_. Lowering the minimum later does not shrink the width
    // back.
    widthPx_ = std::max(widthPx_, minWidthPx_);
    bar_->Changed();
}

double Panel::Left() const {
    bar_->Layout();
    return bar_->ContainerOf()->WidthFromPixels(leftPx_);
}

void Panel::SetStyle(int style) {
    if (style < sbrText || style > sbrDate) InvalidValue();
    style_ = style;
    bar_->Changed();
}

void Panel::SetAlignment(int a) {
    if (a < 0 || a > 2) InvalidValue();
    alignment_ = a;
    bar_->Changed();
}

void Panel::SetAutoSize(int a) {
    if (a < 0 || a > 2) InvalidValue();
    autoSize_ = a;
    bar_->Changed();
}

void Panel::SetBevel(int b) {
    if (b < 0 || b > 2) InvalidValue();
    bevel_ = b;
    bar_->Changed();
}

void Panel::SetVisible(bool v) {
    visible_ = v;
    bar_->Changed();
}

// ---- StatusBar ------------------------------------------------------------

StatusBar::StatusBar(Container& container) : Control(container, new StatusWidget(this)) {
    Widget()->resize(Widget()->parentWidget() ? Widget()->parentWidget()->width() : 300, 22);
    ApplyFont();
    AddPanel();
    SetAlign(vbAlignBottom);
}

StatusBar::~StatusBar() = default;

// Changes come through here so that the timer follows the panel styles; update() only queues a
// paint, so several changes in a row are cheap.
void StatusBar::Changed() {
    if (auto* w = static_cast<StatusWidget*>(Widget())) {
        w->UpdateClock();
        w->update();
    }
}

Panel& StatusBar::AddPanel(int index, std::string_view key, std::string_view text, int style, const QImage& picture) {
    // An index of PanelCount() + 1 appends, as -1 does: with two panels, 1, 2 and 3 are accepted.
    // The checks all come before the insert, so a refused call leaves the list unchanged.
    if (index != -1 && (index < 1 || index > PanelCount() + 1)) rt::Raise(35600, "Index out of bounds");
    // Only non-empty keys must be unique; any number of panels may have no key.
    if (!key.empty() && FindKey(key)) rt::Raise(35602, "Key is not unique in collection");
    if (style < sbrText || style > sbrDate) InvalidValue();
    auto panel = std::make_unique<Panel>();
    panel->bar_ = this;
    panel->key_ = std::string(key);
    panel->text_ = std::string(text);
    panel->style_ = style;
    panel->picture_ = picture;
    const std::size_t at = index == -1 ? panels_.size() : static_cast<std::size_t>(index - 1);
    panels_.insert(panels_.begin() + static_cast<std::ptrdiff_t>(at), std::move(panel));
    Changed();
    // The vector holds pointers, so this reference stays good when later inserts move the
    // elements.
    return *panels_[at];
}

void StatusBar::RemovePanel(int index) {
    if (index < 1 || index > PanelCount()) rt::Raise(35600, "Index out of bounds");
    // Destroys the panel, and those after it move down: removing panel 2 of three makes the old
    // panel 3 number 2.
    panels_.erase(panels_.begin() + (index - 1));
    Changed();
}

void StatusBar::ClearPanels() {
    panels_.clear();
    Changed();
}

Panel& StatusBar::Panels(int index) {
    if (index < 1 || index > PanelCount()) rt::Raise(35600, "Index out of bounds");
    return *panels_[static_cast<std::size_t>(index - 1)];
}

// The match is exact, case included. An empty key finds the first panel that has none.
Panel* StatusBar::FindKey(std::string_view key) {
    for (auto& p : panels_) {
        if (p->key_ == key) return p.get();
    }
    return nullptr;
}

void StatusBar::SetStyle(int style) {
    if (style < 0 || style > 1) InvalidValue();
    style_ = style;
    Changed();
}

void StatusBar::SetSimpleText(std::string_view text) {
    simpleText_ = std::string(text);
    Changed();
}

// Works in three passes: own widths, then the springs' shares, then left edges. Panels wider than
// the bar in total leave no spare space and run past its right edge unshrunk.
void StatusBar::Layout() {
    auto* w = static_cast<StatusWidget*>(Widget());
    if (!w) return;
    const QFontMetrics fm(w->font());
    int used = kGap;
    int springs = 0;
    for (auto& p : panels_) {
        if (!p->visible_) {
            p->shownWidthPx_ = 0;
            continue;
        }
        int width = p->widthPx_;
        if (p->autoSize_ == sbrContents) {
            // Text of 40 pixels with a 16-pixel picture gives 40 + 6 + 2 + 16 + 3 = 67.
            width = fm.horizontalAdvance(w->PanelText(*p)) + 2 * kPad + 2;
            if (!p->picture_.isNull()) width += p->picture_.width() + kPad;
            width = std::max(width, p->minWidthPx_);
        } else if (p->autoSize_ == sbrSpring) {
            // A spring starts from its minimum, not from widthPx_; its share is added once the
            // number of springs is known.
            width = p->minWidthPx_;
            ++springs;
        }
        p->shownWidthPx_ = width;
        used += width + kGap;
    }
    // Springs share what the other panels leave of the bar.
    const int spare = std::max(0, w->width() - used);
    int given = 0;
    int springIndex = 0;
    for (auto& p : panels_) {
        if (!p->visible_ || p->autoSize_ != sbrSpring) continue;
        ++springIndex;
        // The last spring takes the remainder of the division, so no pixel is lost. On a 301-pixel
        // bar with one fixed panel of 96 and two springs without a minimum, used is 104 and spare
        // 197, shared as 98 and 99. The division is reached only when a spring exists.
        const int share = springIndex == springs ? spare - given : spare / springs;
        p->shownWidthPx_ += share;
        given += share;
    }
    int x = kGap;
    for (auto& p : panels_) {
        // A hidden panel gets the position where it would stand but does not move x on, so it
        // leaves no double gap.
        p->leftPx_ = x;
        if (p->visible_) x += p->shownWidthPx_ + kGap;
    }
}

Panel* StatusBar::PanelAt(int xPx) {
    for (auto& p : panels_) {
        // The right edge is exclusive: a panel at 2 with width 96 covers 2 to 97, and the gap
        // pixels 98 and 99 belong to no panel.
        if (p->visible_ && xPx >= p->leftPx_ && xPx < p->leftPx_ + p->shownWidthPx_) return p.get();
    }
    return nullptr;
}

}  // namespace gui
