#pragma once
// LeftForm: the caption strip of the viewer's tool windows: a vertical strip
// 29 pixels wide at the host window's left edge with the caption written
// upwards, a close button, optional OK and maximise buttons and a lock
// button. Dragging the strip moves the host. With auto-hide on
// (RightMoveOps) the strip slides the host to the right screen edge, leaving
// a 32-pixel band in view, once the pointer has left it, and back in when the
// pointer comes over the band; the lock (MoveLockOps) pins it.
//
// Events: OnOkClick, OnMaxBut(state), OnCloseClick(value), MouseDown and
// MouseMove (the Control members, pixels of the strip) and OnSlideTick(mode)
// before each auto-hide poll; by-reference arguments as declared.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <QPoint>
#include <QRect>

#include "common/controls/drawn_control.h"
#include "common/controls/property_store.h"
#include "platform/gui/controls_basic.h"

namespace common {

class LeftForm : public DrawnControl {
    Q_OBJECT
public:
    enum ButtonId : int { NoButton = -1, CloseBtn = 0, OkBtn = 1, MaxBtn = 2, LockBtn = 3 };
    // Slide modes.
    enum SlideMode : std::uint8_t { Parked = 0, SlidingIn = 1, SlidingOut = 2, Shown = 4 };

    explicit LeftForm(gui::Container& container);
    ~LeftForm() override;

    void InitProperties();
    // Reads the stored keys; at run time the strip binds its host and the
    // auto-hide poll runs when RightMoveOps is set.
    void ReadProperties(const PropertyStore& bag);
    void WriteProperties(PropertyStore& bag) const;
    // Design time: no sliding, no polling.
    void SetDesignMode(bool design) { designMode_ = design; }

    bool ButtonOk() const { return buttonOk_; }
    void SetButtonOk(bool v);
    bool ButtonMax() const { return buttonMax_; }
    void SetButtonMax(bool v);
    bool HasCaption() const override { return true; }
    std::string Caption() const override { return caption_; }
    void SetCaption(std::string_view caption) override;
    bool RightMoveOps() const { return rightMoveOps_; }
    void SetRightMoveOps(bool v);
    bool MoveLockOps() const { return moveLockOps_; }
    void SetMoveLockOps(bool v);
    std::int16_t MoveEvent() const { return moveEvent_; }
    void SetMoveEvent(std::int16_t v);

    // Text written upwards at (x, y) of the strip in `colour`.
    void vfont(std::string_view text, int x, int y, gui::Color colour);
    void Redraw();

    // The usable screen in pixels, one for every strip: the viewer's main
    // window sets it at its load (0: the platform's screen).
    static inline std::int32_t ScreenWidthPx = 0;
    static inline std::int32_t ScreenHeightPx = 0;
    // The pointer's screen position in pixels (tests replace it).
    std::function<QPoint()> ScreenPointer;

    std::function<void()> OnOkClick;
    std::function<void(std::int32_t& state)> OnMaxBut;
    std::function<void(std::int16_t& value)> OnCloseClick;
    std::function<void(std::uint8_t& mode)> OnSlideTick;
    std::function<void(const std::string& key)> OnPropertyChanged;

    // ---- State, for tests ----------------------------------------------------------
    std::uint8_t Mode() const { return mode_; }
    int Hover() const { return hover_; }
    int ShownImage(ButtonId b) const { return images_[b]; }
    QRect ButtonRect(ButtonId b) const;
    bool ButtonShown(ButtonId b) const;
    std::int32_t MaximiseState() const { return maximised_; }
    bool Polling() const { return pollTimer_.Enabled(); }
    bool Sliding() const { return slideTimer_.Enabled(); }
    void PollTick();
    void SlideTick();
    void HoverTick();

protected:
    void MouseDownEvent(int button, int shift, float x, float y) override;
    void MouseMoveEvent(int buttons, int shift, float x, float y) override;
    void MouseUpEvent(int button, int shift, float x, float y) override;
    void ClickEvent(int button) override;
    void ResizeEvent() override;

private:
    void Notify(const char* key);
    void SetImage(ButtonId b, int n);
    void ShowButtonPointer(ButtonId b);
    ButtonId ButtonAt(float x, float y) const;
    double ScreenRightTwips() const;
    void StartSlideIn();

    gui::Timer hoverTimer_;
    gui::Timer pollTimer_;
    gui::Timer slideTimer_;

    bool buttonOk_ = false;
    bool buttonMax_ = false;
    std::string caption_;
    bool rightMoveOps_ = true;
    bool moveLockOps_ = false;
    std::int16_t moveEvent_ = 0;
    bool designMode_ = false;

    int hover_ = NoButton;
    std::uint8_t mode_ = Parked;
    bool pointerInside_ = false;
    std::int32_t step_ = 0;
    double slope_ = 0;
    std::int32_t maximised_ = 0;
    bool hostRecorded_ = false;
    int hostWidthPx_ = 0;
    int hostHeightPx_ = 0;
    double homeTop_ = 0;
    bool drawing_ = false;
    int images_[4] = {1, 1, 1, 0};
    ButtonId pressed_ = NoButton;
    bool moving_ = false;
};

}  // namespace common
