#pragma once
// CTooltip: a tip over one window of a dialog whose text can change with the
// item under the pointer: a rectangular or balloon tip with an optional bold
// title and icon, own colours and own timing. Create builds the tip for a
// window (replacing the one before); the tip then watches the pointer over
// that window by itself: it shows after the pointer has rested DelayTime
// milliseconds and stays up VisibleTime milliseconds.
//
// Settings marked "next Create" take effect only when Create is called again;
// Icon, Title, ForeColor, BackColor and TipText act on a live tip at once. A
// colour of 0 keeps the tip's standard colour when the tip is created.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include "platform/gui/colors.h"

class QLabel;
class QWidget;

namespace common {

class CTooltip : public QObject {
    Q_OBJECT
public:
    CTooltip();
    ~CTooltip() override;
    CTooltip(const CTooltip&) = delete;
    CTooltip& operator=(const CTooltip&) = delete;

    std::int32_t Style() const { return style_; }        // 1 balloon (next Create)
    void SetStyle(std::int32_t v) { style_ = v; }
    bool Centered() const { return centered_; }          // next Create
    void SetCentered(bool v) { centered_ = v; }
    std::int32_t Icon() const { return icon_; }          // 0 none, 1 information, 2 warning, 3 error
    void SetIcon(std::int32_t v);
    gui::Color ForeColor() const { return foreColor_; }
    void SetForeColor(gui::Color c);
    const std::string& Title() const { return title_; }
    void SetTitle(std::string_view t);
    gui::Color BackColor() const { return backColor_; }
    void SetBackColor(gui::Color c);
    const std::string& TipText() const { return tipText_; }
    void SetTipText(std::string_view t);
    std::int32_t VisibleTime() const { return visibleTime_; }   // next Create
    void SetVisibleTime(std::int32_t ms) { visibleTime_ = ms; }
    std::int32_t DelayTime() const { return delayTime_; }       // next Create
    void SetDelayTime(std::int32_t ms) { delayTime_ = ms; }

    void Create(QWidget* toolWindow);
    void Destroy();

    // ---- The live tip, for tests ---------------------------------------------------
    struct TipState {
        bool balloon = false;
        bool centred = false;
        bool hasTitle = false;        // a title (and icon) was set on the tip
        std::int32_t icon = 0;
        std::string title;
        std::string text;
        gui::Color textColour = -1;   // -1: the standard colour
        gui::Color backColour = -1;
        std::int32_t autoPop = 0;
        std::int32_t initial = 0;
    };
    bool HasTip() const { return tip_ != nullptr; }
    const TipState& Tip() const { return state_; }
    // Shows the tip now, as the delay's end would (at `pointer`, screen pixels).
    void ShowNow(QPoint pointer);
    bool TipVisible() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyLook();

    std::int32_t style_ = 0;
    bool centered_ = false;
    std::int32_t icon_ = 0;
    gui::Color foreColor_ = 0;
    std::string title_;
    gui::Color backColor_ = 0;
    std::string tipText_;
    std::int32_t visibleTime_ = 5000;
    std::int32_t delayTime_ = 200;

    QLabel* tip_ = nullptr;
    QPointer<QWidget> tool_;
    TipState state_;
    QTimer delay_;
    QTimer autoPop_;
    QPoint lastPointer_;
};

}  // namespace common
