/*
 * Shows a text tip in a frameless label after the pointer has rested on a widget. Settings are
 * kept in fields; Create copies them into state_, and ApplyLook turns that into the label's text
 * and style. Setters called before Create only store their value, while later calls can also
 * update the live tip. An event filter on the widget drives two timers, one that shows the tip and
 * one that hides it.
 */
#include "common/controls/tooltip.h"

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

#include "platform/rt/codepage.h"

namespace common {

namespace {

QString Unicode(const std::string& text) { return QString::fromStdString(rt::ToUnicode(text)); }

QString IconMark(std::int32_t icon) {
    switch (icon) {
        case 1: return QStringLiteral("\u2139 ");
        case 2: return QStringLiteral("\u26A0 ");
        case 3: return QStringLiteral("\u26D4 ");
        default: return {};
    }
}

}  // namespace

CTooltip::CTooltip() {
    delayTime_ = 200;
    visibleTime_ = 5000;
    delay_.setSingleShot(true);
    autoPop_.setSingleShot(true);
    connect(&delay_, &QTimer::timeout, this, [this] { ShowNow(QCursor::pos()); });
    connect(&autoPop_, &QTimer::timeout, this, [this] {
        if (tip_) tip_->hide();
    });
}

CTooltip::~CTooltip() { Destroy(); }

void CTooltip::Create(QWidget* toolWindow) {
    // A second Create starts over, which also takes the event filter off the former widget.
    if (tip_) Destroy();
    tip_ = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    tip_->setTextFormat(Qt::RichText);
    tip_->setMargin(4);
    state_ = TipState{};
    state_.balloon = style_ == 1;
    state_.centred = centered_;
    state_.text = tipText_;
    // A title or an icon alone is enough here; on a live tip SetIcon and SetTitle act once both
    // are present.
    if (!title_.empty() || icon_ != 0) {
        state_.hasTitle = true;
        state_.icon = icon_;
        state_.title = title_;
    }
    // Zero counts as not chosen here, so state_ keeps its initial colour. The colour setters pass
    // zero on to a live tip.
    if (foreColor_ != 0) state_.textColour = foreColor_;
    if (backColor_ != 0) state_.backColour = backColor_;
    state_.autoPop = visibleTime_;
    state_.initial = delayTime_;
    tool_ = toolWindow;
    if (toolWindow) {
        // Without tracking, Qt reports moves only while a button is held, and hovering would never
        // start the delay.
        toolWindow->setMouseTracking(true);
        toolWindow->installEventFilter(this);
    }
    ApplyLook();
}

// May be called repeatedly, or without a Create before it. The timers stop first, so neither fires
// for a deleted label.
void CTooltip::Destroy() {
    delay_.stop();
    autoPop_.stop();
    if (tool_) tool_->removeEventFilter(this);
    tool_ = nullptr;
    delete tip_;
    tip_ = nullptr;
}

void CTooltip::SetIcon(std::int32_t v) {
    icon_ = v;
    if (icon_ != 0 && !title_.empty() && tip_) {
        state_.hasTitle = true;
        state_.icon = icon_;
        state_.title = title_;
        ApplyLook();
    }
}

void CTooltip::SetTitle(std::string_view t) {
    title_ = std::string(t);
    if (icon_ != 0 && !title_.empty() && tip_) {
        state_.hasTitle = true;
        state_.icon = icon_;
        state_.title = title_;
        ApplyLook();
    }
}

void CTooltip::SetForeColor(gui::Color c) {
    foreColor_ = c;
    if (tip_) {
        state_.textColour = c;
        ApplyLook();
    }
}

void CTooltip::SetBackColor(gui::Color c) {
    backColor_ = c;
    if (tip_) {
        state_.backColour = c;
        ApplyLook();
    }
}

void CTooltip::SetTipText(std::string_view t) {
    tipText_ = std::string(t);
    if (tip_) {
        state_.text = tipText_;
        ApplyLook();
    }
}

void CTooltip::ApplyLook() {
    if (!tip_) return;
    QString html;
    if (state_.hasTitle)
        html += "<b>" + IconMark(state_.icon) + Unicode(state_.title).toHtmlEscaped() + "</b><br>";
    // Escaping comes before the line breaks are put in; the other way round the break tags would
    // themselves be shown as text.
    html += Unicode(state_.text).toHtmlEscaped().replace('\n', "<br>");
    tip_->setText(html);
    // A negative colour selects the default, black on pale yellow.
    const QColor fore = state_.textColour >= 0 ? gui::ToQColor(state_.textColour) : QColor(0, 0, 0);
    const QColor back = state_.backColour >= 0 ? gui::ToQColor(state_.backColour) : QColor(255, 255, 225);
    tip_->setStyleSheet(QString("QLabel { color: %1; background: %2; border: 1px solid #767676; border-radius: %3px; }")
                            .arg(fore.name(), back.name())
                            .arg(state_.balloon ? 8 : 0));
    // ShowNow centres by the label's width, so the size must be current.
    tip_->adjustSize();
}

void CTooltip::ShowNow(QPoint pointer) {
    if (!tip_) return;
    ApplyLook();
    QPoint at = pointer + QPoint(0, 20);
    if (state_.centred && tool_) {
        const QRect r(tool_->mapToGlobal(QPoint(0, 0)), tool_->size());
        // For a widget at x 100, 80 wide, the centre is 139, so a tip 60 wide starts at 109. Its
        // top lies two pixels below the widget's last row, leaving a gap of one.
        at = QPoint(r.center().x() - tip_->width() / 2, r.bottom() + 2);
    }
    tip_->move(at);
    tip_->show();
    // Zero or less leaves the tip up until the pointer leaves, the widget hides or the tip is
    // destroyed.
    if (state_.autoPop > 0) autoPop_.start(state_.autoPop);
}

bool CTooltip::TipVisible() const { return tip_ != nullptr && tip_->isVisible(); }

bool CTooltip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tool_ && tip_) {
        switch (event->type()) {
            case QEvent::MouseMove: {
                const QPoint p = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
                // Each new position restarts the delay, so the tip waits for the pointer to rest.
                // A repeated event at the same position is ignored and does not bring back a tip
                // that has timed out.
                if (p != lastPointer_ && !tip_->isVisible()) {
                    lastPointer_ = p;
                    delay_.start(std::max(0, state_.initial));
                }
                break;
            }
            case QEvent::Leave:
            case QEvent::Hide:
                delay_.stop();
                autoPop_.stop();
                tip_->hide();
                break;
            default: break;
        }
    }
    // The events are only observed; the widget still receives them.
    return QObject::eventFilter(watched, event);
}

}  // namespace common
