#pragma once
// ZovForm: the caption bar of the viewer's borderless dialogs. A strip 29
// pixels high across the dialog's top edge: a logo plate at the left, then a
// skin picture (Style 0 to 4) or a computed gradient (Style 5 and above), the
// title in bold, and up to three picture buttons at the right end (OK,
// maximise/restore, close) with a thin frame drawn around each on the strip.
// Dragging the strip moves the dialog; the close button unloads it, the
// maximise button toggles it between maximised and normal, and the OK button
// raises Click (OnClick). MouseDown and MouseMove (the Control members) are
// raised for the strip outside the buttons, in pixels of the bar.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <QImage>
#include <QRect>

#include "common/controls/drawn_control.h"
#include "common/controls/property_store.h"
#include "platform/gui/controls_basic.h"

namespace common {

class ZovForm : public DrawnControl {
    Q_OBJECT
public:
    // The picture buttons, by their hover codes.
    enum ButtonId : int { NoButton = -1, CloseBtn = 0, OkBtn = 1, MaxBtn = 2 };

    explicit ZovForm(gui::Container& container);
    ~ZovForm() override;

    // First placement on a dialog, and the stored keys.
    void InitProperties();
    void ReadProperties(const PropertyStore& bag);
    void WriteProperties(PropertyStore& bag) const;

    bool ButtonOk() const { return buttonOk_; }
    void SetButtonOk(bool v);
    bool ButtonMax() const { return buttonMax_; }
    void SetButtonMax(bool v);
    bool CloseEnabled() const { return closeEnabled_; }
    void SetCloseEnabled(bool v);
    bool HasCaption() const override { return true; }
    std::string Caption() const override { return caption_; }
    void SetCaption(std::string_view caption) override;
    std::int16_t Style() const { return style_; }
    void SetStyle(std::int16_t style);

    // Gives the hosting dialog a window shape with cut upper corners (and at
    // least 1695 x 615 twips).
    void ReTrans();
    void Refresh() override { DrawCaptionBar(); }
    QWidget* hWnd() const { return Widget(); }

    std::function<void(const std::string& key)> OnPropertyChanged;

    // ---- State, for tests ----------------------------------------------------------
    // The strip as drawn (without the buttons on it), and where each button is.
    const gui::Picture& Strip() const { return strip_; }
    QRect ButtonRect(ButtonId b) const;
    bool ButtonShown(ButtonId b) const;
    int ShownImage(ButtonId b) const { return buttons_[static_cast<std::size_t>(b)].shown; }
    gui::Color FrameColour(ButtonId b) const { return buttons_[static_cast<std::size_t>(b)].frame; }
    int Hover() const { return hover_; }
    int Maximised() const { return maximised_; }
    bool LeaveTimerRunning() const { return leaveTimer_.Enabled(); }
    void LeaveTick();
    void DrawCaptionBar();

protected:
    void MouseDownEvent(int button, int shift, float x, float y) override;
    void MouseMoveEvent(int buttons, int shift, float x, float y) override;
    void MouseUpEvent(int button, int shift, float x, float y) override;
    void ClickEvent(int button) override;
    void ResizeEvent() override { DrawCaptionBar(); }

private:
    struct PictureButton {
        int left = 0;
        int top = 4;
        int width = 0;
        int height = 20;
        bool visible = false;
        int shown = 0;
        QImage image;
        gui::Color frame = 0;
    };
    void Notify(const char* key);
    void SetButtonImage(ButtonId b, int n, bool onlyIfChanged);
    void Compose();
    void Gradient(int W1, int SW);
    ButtonId ButtonAt(float x, float y) const;
    PictureButton& Btn(ButtonId b) { return buttons_[static_cast<std::size_t>(b)]; }

    gui::Picture strip_;
    gui::Timer leaveTimer_;
    std::array<PictureButton, 3> buttons_;

    bool buttonOk_ = false;
    bool buttonMax_ = false;
    bool closeEnabled_ = true;
    std::string caption_;
    std::int16_t style_ = 0;

    int hover_ = NoButton;
    int maximised_ = 0;
    bool drawing_ = false;
    ButtonId pressed_ = NoButton;
    bool moving_ = false;
};

}  // namespace common
