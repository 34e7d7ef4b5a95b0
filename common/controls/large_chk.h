#pragma once
// LargeChk: a check box drawn with a 27 x 27 picture: a blue cross when off,
// a blue tick when on, each with an orange-framed look while the pointer is
// over the control. A control wider than 31 pixels shows its caption to the
// right of the picture, word-wrapped; a narrower one carries the caption as
// its tooltip. At least 28 x 28 pixels.
//
// Events, in their order of declaration: Click (Control::OnClick: the user
// toggled Value), MouseMove and MouseUp (Control's members) and Change
// (OnChange: the host wrote Value or Enabled).

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include <QImage>
#include <QRect>

#include "common/controls/stored_field.h"
#include "common/controls/drawn_control.h"
#include "platform/gui/controls_basic.h"

namespace common {

class LargeChk : public DrawnControl {
    Q_OBJECT
public:
    explicit LargeChk(gui::Container& container);
    ~LargeChk() override;

    void InitProperties();
    void ReadProperties(const PropertyStore& bag);
    void WriteProperties(PropertyStore& bag) const;

    bool HasCaption() const override { return true; }
    std::string Caption() const override { return caption_; }
    void SetCaption(std::string_view caption) override;
    gui::Color ForeColor() const { return foreColor_; }
    void SetForeColor(gui::Color c) override;
    gui::Color OverColor() const { return overColor_; }
    void SetOverColor(gui::Color c);
    gui::Color OnColor() const { return onColor_; }
    void SetOnColor(gui::Color c);
    gui::Color BackColor() const { return backColor_; }
    void SetBackColor(gui::Color c) override;
    bool Value() const { return value_; }
    void SetValue(bool v);
    bool CheckEnabled() const { return enabled_; }
    void SetEnabled(bool v) override;

    std::function<void()> OnChange;

    void RefreshCheck();
    // The window under the screen pointer is the control's own.
    bool PointerOverCheck() const { return PointerOver(); }

    // State as last drawn.
    int CheckPicture() const { return checkPicture_; }
    gui::Color CaptionColour() const { return captionColour_; }
    bool CaptionShown() const { return captionShown_; }
    QRect CaptionBox() const { return captionBox_; }
    QRect PictureBox() const { return pictureBox_; }
    bool TimerRunning() const { return timer_.Enabled(); }

    void TimerTick();

    // The name of a property that was set, for saving.
    std::function<void(const std::string& property)> OnPropertyChanged;

protected:
    void ResizeEvent() override;
    void ApplyFont() override;
    void MouseMoveEvent(int buttons, int shift, float x, float y) override;
    void MouseUpEvent(int button, int shift, float x, float y) override;
    // Click is raised by the release handling itself, once.
    void ClickEvent(int) override {}

private:
    void Notify(const std::string& property);
    void Render();

    std::string caption_ = "LargeChk";
    gui::Color overColor_ = 0xFF8080;
    gui::Color onColor_ = 0x80;
    bool value_ = false;
    bool enabled_ = true;
    int checkPicture_ = 0;
    bool checkBusy_ = false;
    gui::Color captionColour_ = 0x800000;
    bool captionShown_ = false;
    QRect captionBox_;
    QRect pictureBox_;
    gui::Timer timer_;
};

// The four pictures: 0 off, 1 off and hovered, 2 on, 3 on and hovered.
const std::array<QImage, 4>& LargeCheckPictures();

}  // namespace common
