#pragma once
// ZovFrm: a panel in the button-face colour with an etched border and, when
// it has a caption, a caption bar along its top edge. Controls of the host
// window are placed inside it. It reports presses and moves to its host and
// does nothing else with them. Never smaller than 20 x 20 pixels.
//
// Events, in their order of declaration (Control's members): MouseDown
// (left button, on the surface or on the caption; x and y then in the
// caption's pixels), MouseUp (right button released over the surface) and
// MouseMove (over the surface).

#include <functional>
#include <string>
#include <string_view>

#include <QImage>

#include "common/controls/stored_field.h"
#include "common/controls/drawn_control.h"

namespace common {

class ZovFrm : public DrawnControl {
    Q_OBJECT
public:
    explicit ZovFrm(gui::Container& container);

    void InitProperties();
    void ReadProperties(const PropertyStore& bag);
    void WriteProperties(PropertyStore& bag) const;

    bool HasCaption() const override { return true; }
    std::string Caption() const override { return caption_; }
    void SetCaption(std::string_view caption) override;

    void DrawFrameStrip();

    // The caption bar and label as last drawn: shown, and the label's box
    // (pixels of the panel).
    bool CaptionShown() const { return captionShown_; }
    QRect CaptionLabelBox() const { return labelBox_; }
    int BarWidth() const { return barWidth_; }

    // The name of a property that was set, for saving.
    std::function<void(const std::string& property)> OnPropertyChanged;

protected:
    void ResizeEvent() override;
    void ApplyFont() override;
    void MouseDownEvent(int button, int shift, float x, float y) override;
    void MouseMoveEvent(int buttons, int shift, float x, float y) override;
    void MouseUpEvent(int button, int shift, float x, float y) override;
    // The panel has no Click event; the second press of a double click is no
    // new press.
    void ClickEvent(int) override {}
    void DblClickEvent(int, int, float, float) override {}

private:
    bool OnCaptionLabel(float x, float y) const;

    std::string caption_;
    bool stripBusy_ = false;
    bool captionShown_ = false;
    QRect labelBox_;
    int barWidth_ = 0;
    QImage bar_;
};

}  // namespace common
