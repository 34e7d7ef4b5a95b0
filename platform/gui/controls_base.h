#pragma once
// The base of every control: placement in the units of its container (twips
// on forms and frames, the picture's scale inside a picture box), the common
// properties and the common events, and control arrays that keep their
// indexes.
//
// Events are std::function members named after the event (OnClick,
// OnMouseDown ...); arguments that a handler may change are references
// (KeyAscii = 0 swallows a key). A handler may unload or destroy the control
// that raised the event.

#include "platform/gui/colors.h"
#include "platform/gui/fonts.h"

#include <QCursor>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class QWidget;

namespace gui {

class Control;
class Form;

// Mouse buttons and shift keys of the mouse and key events.
inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

// Key codes of KeyDown / KeyUp (letters and digits are their upper-case codes).
enum KeyCodeConstants : int {
    vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyShift = 16, vbKeyControl = 17,
    vbKeyMenu = 18, vbKeyPause = 19, vbKeyCapital = 20, vbKeyEscape = 27, vbKeySpace = 32,
    vbKeyPageUp = 33, vbKeyPageDown = 34, vbKeyEnd = 35, vbKeyHome = 36, vbKeyLeft = 37,
    vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40, vbKeyInsert = 45, vbKeyDelete = 46,
    vbKey0 = 48, vbKeyA = 65, vbKeyNumpad0 = 96, vbKeyMultiply = 106, vbKeyAdd = 107,
    vbKeySubtract = 109, vbKeyDecimal = 110, vbKeyDivide = 111, vbKeyF1 = 112,
    vbKeyF12 = 123, vbKeyNumlock = 144, vbKeyScrollLock = 145,
};

// Mouse pointers (MousePointer property, Screen.MousePointer).
enum MousePointerConstants : int {
    vbDefault = 0, vbArrow = 1, vbCrosshair = 2, vbIbeam = 3, vbIconPointer = 4,
    vbSizePointer = 5, vbSizeNESW = 6, vbSizeNS = 7, vbSizeNWSE = 8, vbSizeWE = 9,
    vbUpArrow = 10, vbHourglass = 11, vbNoDrop = 12, vbArrowHourglass = 13,
    vbArrowQuestion = 14, vbSizeAll = 15, vbCustom = 99,
};

// Align property of aligned controls (status bar, picture box).
enum AlignConstants : int { vbAlignNone = 0, vbAlignTop = 1, vbAlignBottom = 2, vbAlignLeft = 3, vbAlignRight = 4 };

// The key code of a key event (vbKey... values), 0 for keys without one.
int KeyCodeOf(const QKeyEvent& e);
// The Shift argument (vbShiftMask | vbCtrlMask | vbAltMask) of the current modifiers.
int ShiftStateOf(Qt::KeyboardModifiers m);
// The KeyAscii of a key press: the code-page byte of the character it types
// (13 Enter, 8 Backspace, 27 Escape); -1 when it types none (Tab included).
int KeyAsciiOf(const QKeyEvent& e);
// The Button argument of a mouse event (vbLeftButton ...; 0 for other
// buttons) and the buttons held (a sum of them).
int MouseButtonOf(Qt::MouseButton b);
int MouseButtonsOf(Qt::MouseButtons bs);

// Something that holds controls: a form, a frame, a picture box. Gives the
// widget the controls are placed in and the scale of the co-ordinates used
// for them: position in pixels = (value - ScaleLeft) / units-per-pixel.
class Container {
public:
    virtual ~Container() = default;
    virtual QWidget* ClientWidget() const = 0;
    virtual double UnitsPerPixelX() const { return 15.0; }
    virtual double UnitsPerPixelY() const { return 15.0; }
    virtual double ScaleLeftUnits() const { return 0.0; }
    virtual double ScaleTopUnits() const { return 0.0; }
    // The form the container belongs to (nullptr when it is on none).
    virtual Form* HostForm() const = 0;
    // The font a new control placed here starts with.
    virtual FontSpec AmbientFont() const;
    // The persistent drawing shown under the controls (forms and picture
    // boxes), in pixels of the client widget; nullptr when there is none.
    virtual const QImage* BackgroundImage() const { return nullptr; }

    // Conversions between container units and pixels of the client widget.
    int XToPixels(double x) const;
    int YToPixels(double y) const;
    int WidthToPixels(double w) const;
    int HeightToPixels(double h) const;
    double XFromPixels(double px) const;
    double YFromPixels(double px) const;
    double WidthFromPixels(double px) const;
    double HeightFromPixels(double px) const;
};

class Control : public QObject {
    Q_OBJECT
public:
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget* Widget() const { return widget_; }
    Container* ContainerOf() const { return container_; }
    // Moves the control into another container, keeping its pixel position.
    void SetContainer(Container& container);
    Form* HostForm() const;

    // Name, and the index inside a control array (-1 when not in one).
    const std::string& Name() const { return name_; }
    void SetName(std::string_view name) { name_ = std::string(name); }
    int Index() const { return index_; }

    // Placement in container units.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(double v);
    void SetTop(double v);
    virtual void SetWidth(double v);
    virtual void SetHeight(double v);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);

    bool Visible() const;
    virtual void SetVisible(bool v);
    bool Enabled() const;
    virtual void SetEnabled(bool v);

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string_view v) { tag_ = std::string(v); }
    const std::string& ToolTipText() const { return toolTip_; }
    void SetToolTipText(std::string_view v);

    // Caption or Text of the controls that have one (empty and ignored for
    // the others).
    virtual bool HasCaption() const { return false; }
    virtual std::string Caption() const { return {}; }
    virtual void SetCaption(std::string_view) {}

    // Font.
    const FontSpec& Font() const { return font_; }
    void SetFont(const FontSpec& f);
    const std::string& FontName() const { return font_.name; }
    double FontSize() const { return font_.size; }
    bool FontBold() const { return font_.bold; }
    bool FontItalic() const { return font_.italic; }
    bool FontUnderline() const { return font_.underline; }
    void SetFontName(std::string_view v);
    void SetFontSize(double v);
    void SetFontBold(bool v);
    void SetFontItalic(bool v);
    void SetFontUnderline(bool v);
    // Called when the host form's font changes: a control that never had a
    // font of its own takes it.
    void AmbientFontChanged(const FontSpec& f);

    // Colours (0x00BBGGRR or system colours).
    Color ForeColor() const { return foreColor_; }
    Color BackColor() const { return backColor_; }
    virtual void SetForeColor(Color c);
    virtual void SetBackColor(Color c);

    // ZOrder 0 brings the control to the front of its siblings, 1 sends it back.
    void ZOrder(int position = 0);
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int v);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool v);
    void SetFocus();
    virtual void Refresh();

    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int pointer);
    // The picture of the custom pointer (MousePointer 99); hot spot in pixels
    // of the picture, (-1, -1) for its centre.
    void SetMouseIcon(const QImage& icon, int hotX = -1, int hotY = -1);
    const QImage& MouseIcon() const { return mouseIcon_; }

    // Aligned controls keep to an edge of their form and follow its size.
    int Align() const { return align_; }
    void SetAlign(int align);
    void ApplyAlign();

    // Events.
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void()> OnGotFocus;
    std::function<void()> OnLostFocus;
    std::function<void(int& Button, int& Shift, float& X, float& Y)> OnMouseDown;
    std::function<void(int& Button, int& Shift, float& X, float& Y)> OnMouseMove;
    std::function<void(int& Button, int& Shift, float& X, float& Y)> OnMouseUp;
    std::function<void(int& Delta, int& Shift, float& X, float& Y)> OnMouseWheel;
    std::function<void(int& KeyCode, int& Shift)> OnKeyDown;
    std::function<void(int& KeyCode, int& Shift)> OnKeyUp;
    std::function<void(int& KeyAscii)> OnKeyPress;

    // Raises OnClick as a click of the control would (tests, Value = True).
    void RaiseClick();

    // Takes the design-time state of another control of the same kind
    // (placement, caption, font, colours, enabled, tag, tool tip, pointer);
    // used when a control array element is loaded.
    virtual void CopyDesignFrom(const Control& other);

protected:
    // `widget` becomes the control's and is placed in `container`.
    Control(Container& container, QWidget* widget);

    // Watches a part of the control (the list part of a list, the edit part
    // of a combo box) for mouse, key and focus events too.
    void WatchPart(QWidget* part);

    // Mouse co-ordinates of the events: pixels of the control -> the units
    // the events report (the container's scale; picture boxes their own).
    virtual double MouseXUnits(double px) const;
    virtual double MouseYUnits(double py) const;

    // Whether the control raises OnClick itself from a left-button release
    // (labels, frames, pictures); controls that click through Qt signals
    // return false.
    virtual bool ClicksOnRelease() const { return true; }

    // Called after SetContainer moved the control.
    virtual void ContainerChanged() {}

    // Applies the colours to the widget's palette.
    virtual void ApplyColors();
    virtual void ApplyFont();

    // Calls a handler; false when the handler destroyed this control, in
    // which case the caller must return at once without touching members.
    template <class Fn, class... Args>
    bool Fire(const Fn& fn, Args&... args) {
        if (!fn) return true;
        auto token = alive_;
        ++dispatching_;
        fn(args...);
        if (!*token) return false;
        --dispatching_;
        return true;
    }

    bool eventFilter(QObject* watched, QEvent* event) override;

    Color foreColor_;
    Color backColor_;

private:
    template <class T> friend class ControlArray;
    friend class Form;

    bool HandleMouse(QWidget* part, QMouseEvent* e);
    bool HandleWheel(QWidget* part, QWheelEvent* e);
    bool HandleKey(QObject* target, QKeyEvent* e);
    void UpdateCursor();
    void ApplyTabOrderLater();

    QPointer<QWidget> widget_;
    Container* container_ = nullptr;
    Form* registeredWith_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int dispatching_ = 0;
    std::string name_;
    int index_ = -1;
    std::string tag_;
    std::string toolTip_;
    FontSpec font_;
    bool ownFont_ = false;
    int tabIndex_ = 0;
    bool tabStop_ = true;
    int mousePointer_ = vbDefault;
    QImage mouseIcon_;
    QPoint mouseHot_{-1, -1};
    int align_ = vbAlignNone;
    bool pressedInside_ = false;
    bool sendingKey_ = false;
    const QEvent* partKey_ = nullptr;   // the last key event a part of the control had
    QEvent::Type lastMouseType_ = QEvent::None;
    quint64 lastMouseStamp_ = 0;
};

// A control array: elements are made on first use of their index (any int)
// or by Load, and removed by Unload; indexes stay as given. A binder set with
// Bind is run for every element, existing and future, to connect its events
// (typically to a handler of the form taking the index).
template <class T>
class ControlArray {
public:
    explicit ControlArray(Container* container, std::string_view name = {})
        : container_(container), name_(name) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // The element, made in the array's container when it does not exist yet.
    T& operator[](int index) { return At(index, *container_); }
    // The element, made in `container` when it does not exist yet.
    T& At(int index, Container& container) {
        auto it = items_.find(index);
        if (it != items_.end()) return *it->second;
        return Make(index, container);
    }
    // Load: makes element `index` as a copy of the element with the lowest
    // index (placement, caption, font, colours, enabled), hidden, in that
    // element's container. Does nothing when it exists.
    T& Load(int index) {
        auto it = items_.find(index);
        if (it != items_.end()) return *it->second;
        if (items_.empty()) return Make(index, *container_);
        T& model = *items_.begin()->second;
        T& made = Make(index, *model.ContainerOf());
        made.CopyDesignFrom(model);
        made.SetVisible(false);
        return made;
    }
    // Unload: removes the element (may be called from its own event handler).
    void Unload(int index) { items_.erase(index); }
    void Clear() { items_.clear(); }

    bool Exists(int index) const { return items_.count(index) > 0; }
    int Count() const { return static_cast<int>(items_.size()); }
    int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
    std::vector<int> Indexes() const {
        std::vector<int> v;
        for (const auto& [i, p] : items_) v.push_back(i);
        return v;
    }
    template <class Fn>
    void ForEach(Fn fn) {
        for (auto& [i, p] : items_) fn(*p);
    }

    void Bind(std::function<void(T& element, int index)> binder) {
        binder_ = std::move(binder);
        for (auto& [i, p] : items_) binder_(*p, i);
    }

private:
    T& Make(int index, Container& container) {
        auto made = std::make_unique<T>(container);
        made->index_ = index;
        made->SetName(name_);
        T& ref = *made;
        items_[index] = std::move(made);
        if (binder_) binder_(ref, index);
        return ref;
    }

    Container* container_;
    std::string name_;
    std::map<int, std::unique_ptr<T>> items_;
    std::function<void(T&, int)> binder_;
};

}  // namespace gui
