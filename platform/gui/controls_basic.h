#pragma once
// The basic standard controls: Label, TextBox, CommandButton, CheckBox,
// OptionButton, Frame, HScrollBar / VScrollBar, Image, Shape, Line and the
// Timer. Each wraps a Qt widget; placement, common properties and the mouse,
// key and focus events come from Control (controls_base.h).

#include "platform/gui/controls_base.h"

#include <QImage>

#include <memory>
#include <string>
#include <string_view>

class QTimer;

namespace gui {

// Alignment of labels and text boxes.
enum AlignmentConstants : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

// CheckBox values.
enum CheckBoxValue : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

class Label : public Control {
    Q_OBJECT
public:
    explicit Label(Container& container);

    bool HasCaption() const override { return true; }
    std::string Caption() const override { return caption_; }
    void SetCaption(std::string_view text) override;
    // The caption is `text` at once; the label shows it when the program
    // next handles its events (several calls before then show the last).
    // For a line that a long run changes far more often than anyone reads.
    void SetCaptionLater(std::string_view text);

    int Alignment() const { return alignment_; }
    void SetAlignment(int a);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    int BackStyle() const { return backStyle_; }   // 0 transparent, 1 opaque
    void SetBackStyle(int v);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int v);                    // 0 none, 1 fixed single
    bool UseMnemonic() const { return useMnemonic_; }
    void SetUseMnemonic(bool v);

    void CopyDesignFrom(const Control& other) override;

protected:
    void ApplyFont() override;
    void ApplyColors() override;

private:
    void Show();
    std::string caption_;
    bool showPending_ = false;
    int alignment_ = vbLeftJustify;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    int backStyle_ = 1;
    int borderStyle_ = 0;
    bool useMnemonic_ = true;
};

class TextBox : public Control {
    Q_OBJECT
public:
    explicit TextBox(Container& container);
    ~TextBox() override;

    bool HasCaption() const override { return true; }
    std::string Caption() const override { return Text(); }
    void SetCaption(std::string_view text) override { SetText(text); }

    // The text; a multi-line box gives its line ends as CR LF.
    std::string Text() const;
    void SetText(std::string_view text);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n);                      // 0: no limit
    int SelStart() const;
    int SelLength() const;
    std::string SelText() const;
    void SetSelStart(int start);
    void SetSelLength(int length);
    void SetSelText(std::string_view text);
    bool Locked() const { return locked_; }
    void SetLocked(bool v);
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool v);
    int Alignment() const { return alignment_; }
    void SetAlignment(int a);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int v);

    // Change: the text changed, by typing or by the program.
    std::function<void()> OnChange;

    void CopyDesignFrom(const Control& other) override;

protected:
    bool ClicksOnRelease() const override { return true; }

private:
    void MakeEditor();
    QWidget* Editor() const;
    void TextChanged();
    struct Parts;
    std::unique_ptr<Parts> p_;
    int maxLength_ = 0;
    bool locked_ = false;
    bool multiLine_ = false;
    int alignment_ = vbLeftJustify;
    int borderStyle_ = 1;
    bool changing_ = false;
};

class CommandButton : public Control {
    Q_OBJECT
public:
    explicit CommandButton(Container& container);

    bool HasCaption() const override { return true; }
    std::string Caption() const override { return caption_; }
    void SetCaption(std::string_view text) override;
    // Value = True clicks the button.
    bool Value() const { return false; }
    void SetValue(bool v);
    // A picture shown on the button.
    void SetPicture(const QImage& picture);

    void CopyDesignFrom(const Control& other) override;

protected:
    bool ClicksOnRelease() const override { return false; }
    void ApplyFont() override;

private:
    std::string caption_;
};

class CheckBox : public Control {
    Q_OBJECT
public:
    explicit CheckBox(Container& container);

    bool HasCaption() const override { return true; }
    std::string Caption() const override { return caption_; }
    void SetCaption(std::string_view text) override;
    // 0 unchecked, 1 checked, 2 grayed; a change (by the user or the
    // program) raises OnClick.
    int Value() const;
    void SetValue(int v);

    void CopyDesignFrom(const Control& other) override;

protected:
    bool ClicksOnRelease() const override { return false; }
    void ApplyFont() override;

private:
    std::string caption_;
    int value_ = vbUnchecked;
};

class OptionButton : public Control {
    Q_OBJECT
public:
    explicit OptionButton(Container& container);

    bool HasCaption() const override { return true; }
    std::string Caption() const override { return caption_; }
    void SetCaption(std::string_view text) override;
    // True clears the other option buttons of the same container and raises
    // OnClick when it was false.
    bool Value() const;
    void SetValue(bool v);

    void CopyDesignFrom(const Control& other) override;

protected:
    bool ClicksOnRelease() const override { return false; }
    void ApplyFont() override;
    void ContainerChanged() override;

private:
    void JoinGroup();
    std::string caption_;
};

// A frame: a captioned border that holds controls (placed in twips).
class Frame : public Control, public Container {
    Q_OBJECT
public:
    explicit Frame(Container& container);

    bool HasCaption() const override { return true; }
    std::string Caption() const override { return caption_; }
    void SetCaption(std::string_view text) override;
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int v);   // 0 none (no border, no caption), 1 fixed single

    QWidget* ClientWidget() const override { return Widget(); }
    Form* HostForm() const override { return Control::HostForm(); }
    FontSpec AmbientFont() const override { return Font(); }

    void CopyDesignFrom(const Control& other) override;

protected:
    void ApplyColors() override;
    void ApplyFont() override;

private:
    std::string caption_;
    int borderStyle_ = 1;
};

// Horizontal and vertical scroll bars. Min may be above Max (the bar then
// runs the other way). Values are 16-bit; a Value outside Min..Max raises
// error 380.
class ScrollBar : public Control {
    Q_OBJECT
public:
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const;
    int SmallChange() const { return small_; }
    int LargeChange() const { return large_; }
    void SetMin(int v);
    void SetMax(int v);
    void SetValue(int v);
    void SetSmallChange(int v);
    void SetLargeChange(int v);

    // Change: the value changed (program, arrows, track, thumb released);
    // Scroll: the thumb is being dragged.
    std::function<void()> OnChange;
    std::function<void()> OnScroll;

    void CopyDesignFrom(const Control& other) override;

protected:
    ScrollBar(Container& container, bool horizontal);
    bool ClicksOnRelease() const override { return false; }

private:
    void ApplyRange();
    int min_ = 0;
    int max_ = 32767;
    int small_ = 1;
    int large_ = 1;
    int lastValue_ = 0;
    bool dragging_ = false;
    bool setting_ = false;
};

class HScrollBar : public ScrollBar {
    Q_OBJECT
public:
    explicit HScrollBar(Container& container) : ScrollBar(container, true) {}
};

class VScrollBar : public ScrollBar {
    Q_OBJECT
public:
    explicit VScrollBar(Container& container) : ScrollBar(container, false) {}
};

// An image control: shows a picture at its own size or stretched to the control.
class Image : public Control {
    Q_OBJECT
public:
    explicit Image(Container& container);

    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int v);

    void CopyDesignFrom(const Control& other) override;

private:
    void Fit();
    QImage picture_;
    bool stretch_ = false;
    int borderStyle_ = 0;
};

// Shape values.
enum ShapeConstants : int {
    vbShapeRectangle = 0, vbShapeSquare = 1, vbShapeOval = 2, vbShapeCircle = 3,
    vbShapeRoundedRectangle = 4, vbShapeRoundedSquare = 5,
};

// A drawn rectangle, square, oval or circle; it takes no mouse input.
class Shape : public Control {
    Q_OBJECT
public:
    explicit Shape(Container& container);

    int ShapeKind() const { return shape_; }
    void SetShape(int v);
    int BackStyle() const { return backStyle_; }    // 0 transparent, 1 opaque
    void SetBackStyle(int v);
    Color BorderColor() const { return borderColor_; }
    void SetBorderColor(Color c);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int v);
    int BorderStyle() const { return borderStyle_; }  // 0 transparent, 1 solid, 2.. dashes, 6 inside solid
    void SetBorderStyle(int v);
    Color FillColor() const { return fillColor_; }
    void SetFillColor(Color c);
    int FillStyle() const { return fillStyle_; }      // 0 solid, 1 transparent, 2..7 hatches
    void SetFillStyle(int v);

    void CopyDesignFrom(const Control& other) override;

protected:
    void ApplyColors() override;

private:
    friend class ShapeWidget;
    int shape_ = vbShapeRectangle;
    int backStyle_ = 0;
    Color borderColor_ = vbWindowText;
    int borderWidth_ = 1;
    int borderStyle_ = 1;
    Color fillColor_ = 0;
    int fillStyle_ = 1;
};

// A line between (X1, Y1) and (X2, Y2) in container units; it takes no
// mouse input. DrawMode 13 draws the pen; the other mix modes (7 XOR, 6
// invert ...) combine the pen with the drawing of a form or picture box under it.
class Line : public Control {
    Q_OBJECT
public:
    explicit Line(Container& container);

    double X1() const;
    double Y1() const;
    double X2() const;
    double Y2() const;
    void SetX1(double v);
    void SetY1(double v);
    void SetX2(double v);
    void SetY2(double v);
    void SetPoints(double x1, double y1, double x2, double y2);
    Color BorderColor() const { return borderColor_; }
    void SetBorderColor(Color c);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int v);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int v);
    int DrawMode() const { return drawMode_; }
    void SetDrawMode(int v);

    void CopyDesignFrom(const Control& other) override;

private:
    friend class LineWidget;
    void Place();
    QPoint p1_{0, 0};
    QPoint p2_{0, 0};
    Color borderColor_ = vbWindowText;
    int borderWidth_ = 1;
    int borderStyle_ = 1;
    int drawMode_ = 13;
};

// A timer: raises OnTimer every Interval milliseconds while Enabled and the
// interval is above 0. A tick that comes while the handler still runs (the
// handler let events run) is skipped.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer();
    explicit Timer(Container& container);
    ~Timer() override;

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string_view v) { tag_ = std::string(v); }

    std::function<void()> OnTimer;

private:
    void Apply();
    void Tick();
    std::unique_ptr<QTimer> timer_;
    int interval_ = 0;
    bool enabled_ = true;
    bool running_ = false;
    std::string tag_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace gui
