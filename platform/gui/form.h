#pragma once
// gui::Form: the base of every top-level window. A window class derives from
// it, makes its controls as members (placed in the form's scale, twips by
// default) and overrides the event handlers it needs (Form_Load,
// Form_Unload, Form_KeyDown ...).
//
// Life cycle: Load runs Form_Load once; Show loads the form when needed and
// shows it, modeless or modal (Show returns when a modal form is hidden or
// unloaded); Unload asks Form_QueryUnload and Form_Unload, unloads the forms
// it owns and hides the window. The C++ object stays; a later Show loads the
// form again. The form's client area is a persistent picture (Surface) that
// the drawing methods draw on, under the controls.

#include "platform/gui/colors.h"
#include "platform/gui/controls_base.h"
#include "platform/gui/fonts.h"
#include "platform/gui/picture.h"
#include "platform/gui/picture_region.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

class QEventLoop;

namespace gui {

// Show's first argument.
inline constexpr int vbModeless = 0;
inline constexpr int vbModal = 1;

// BorderStyle of forms.
enum FormBorderStyle : int {
    vbBSNone = 0, vbFixedSingle = 1, vbSizable = 2, vbFixedDialog = 3,
    vbFixedToolWindow = 4, vbSizableToolWindow = 5,
};

// WindowState.
enum WindowStateValue : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

// UnloadMode of Form_QueryUnload.
enum UnloadModeValue : int {
    vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3,
    vbFormMDIForm = 4, vbFormOwner = 5,
};

class Form : public QWidget, public Container {
    Q_OBJECT
public:
    Form();
    ~Form() override;

    // ---- Container ---------------------------------------------------------
    QWidget* ClientWidget() const override { return const_cast<Form*>(this); }
    double UnitsPerPixelX() const override;
    double UnitsPerPixelY() const override;
    double ScaleLeftUnits() const override { return Synced().ScaleLeft(); }
    double ScaleTopUnits() const override { return Synced().ScaleTop(); }
    Form* HostForm() const override { return const_cast<Form*>(this); }
    FontSpec AmbientFont() const override { return surface_.Font(); }
    const QImage* BackgroundImage() const override { return &Synced().Image(); }

    // ---- Loading and showing ----------------------------------------------
    void Load();
    bool Loaded() const { return loaded_; }
    // Shows the form (vbModeless or vbModal) with an optional owner: an owned
    // form stays above its owner and is unloaded with it. Showing a visible
    // form modally raises error 400.
    void Show(int modal = vbModeless, Form* owner = nullptr);
    void Hide();
    // Unload from code; false when Form_QueryUnload or Form_Unload cancelled it.
    bool Unload();
    Form* Owner() const { return owner_.data(); }
    void SetOwner(Form* owner);
    // True while the form runs as a modal form.
    bool IsModal() const { return modalLoop_ != nullptr; }
    // The forms that are loaded, in the order they were loaded.
    static std::vector<Form*> LoadedForms();

    // ---- Window properties -------------------------------------------------
    std::string Caption() const { return caption_; }
    void SetCaption(std::string_view caption);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string_view v) { tag_ = std::string(v); }
    const std::string& Name() const { return name_; }
    void SetName(std::string_view v) { name_ = std::string(v); }

    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style);   // also sets the minimise/maximise buttons as the style does
    bool ControlBox() const { return controlBox_; }
    void SetControlBox(bool v);
    bool MinButton() const { return minButton_; }
    void SetMinButton(bool v);
    bool MaxButton() const { return maxButton_; }
    void SetMaxButton(bool v);
    bool ShowInTaskbar() const { return showInTaskbar_; }
    void SetShowInTaskbar(bool v);
    bool Moveable() const { return moveable_; }
    void SetMoveable(bool v) { moveable_ = v; }
    bool AlwaysOnTop() const { return alwaysOnTop_; }
    void SetAlwaysOnTop(bool v);
    void SetIcon(const QImage& icon);

    bool Visible() const { return isVisible(); }
    void SetVisible(bool v);   // true shows the form modeless
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool v) { setEnabled(v); }
    int WindowState() const;
    void SetWindowState(int state);
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool v) { keyPreview_ = v; }

    // Window shape: only the region's pixels show (and take the mouse); an
    // empty region brings back the whole rectangle.
    void SetWindowRegion(const Region& region);
    void SetWindowRegion(const QRegion& region);
    void ClearWindowRegion();

    // ZOrder 0 brings the window to the front, 1 sends it back.
    void ZOrder(int position = 0);
    // Where the window was last put in the stack of windows: showing it or
    // bringing it to the front gives a number above every other window's,
    // sending it back one below. Pictures of several windows paint them in
    // this order (an owned window above its owner all the same).
    long long StackOrder() const { return stackOrder_; }
    void SetFocus();
    void Refresh();
    // While held, the window paints nothing (the screen keeps what it shows
    // there); let go, it is painted whole.
    void HoldPainting(bool on) { setUpdatesEnabled(!on); }
    bool PaintingHeld() const { return !updatesEnabled(); }

    // ---- Geometry: outer window in twips; client area in scale units ------
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(double twips);
    void SetTop(double twips);
    void SetWidth(double twips);
    void SetHeight(double twips);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);
    // The size of the client area in twips (the form description's
    // ClientWidth / ClientHeight).
    void SetClientSize(double widthTwips, double heightTwips);

    int ScaleMode() const { return surface_.ScaleMode(); }
    void SetScaleMode(int mode) { Surface().SetScaleMode(mode); }
    double ScaleWidth() const { return Synced().ScaleWidth(); }
    double ScaleHeight() const { return Synced().ScaleHeight(); }
    double ScaleLeft() const { return Synced().ScaleLeft(); }
    double ScaleTop() const { return Synced().ScaleTop(); }
    void SetScaleWidth(double v) { Surface().SetScaleWidth(v); }
    void SetScaleHeight(double v) { Surface().SetScaleHeight(v); }
    void SetScaleLeft(double v) { Surface().SetScaleLeft(v); }
    void SetScaleTop(double v) { Surface().SetScaleTop(v); }

    // ---- Look --------------------------------------------------------------
    Color BackColor() const { return surface_.BackColor(); }
    void SetBackColor(Color c);
    Color ForeColor() const { return surface_.ForeColor(); }
    void SetForeColor(Color c);
    const FontSpec& Font() const { return surface_.Font(); }
    // The form's font; controls that never had a font of their own take it.
    void SetFont(const FontSpec& f);
    // The event each control of the form receives (on its own object) after
    // the form's font or colours, the controls' ambient properties, changed.
    static QEvent::Type AmbientChangeEvent();
    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int pointer);
    void SetMouseIcon(const QImage& icon, int hotX = -1, int hotY = -1);
    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool v) { autoRedraw_ = v; }

    // The drawing surface of the client area (Line, Print, Cls ... and the
    // device calls), kept at the size of the client area.
    Picture& Surface() { return const_cast<Picture&>(Synced()); }
    const Picture& Surface() const { return Synced(); }

    // ---- Controls ----------------------------------------------------------
    // The controls placed on the form (also inside its frames and picture
    // boxes), in the order they were made.
    const std::vector<Control*>& Controls() const { return controls_; }
    // The control holding the keyboard focus, nullptr when none.
    Control* ActiveControl() const;

protected:
    // Event handlers; the defaults do nothing.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Resize() {}
    virtual void Form_Paint() {}
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) { (void)Cancel, (void)UnloadMode; }
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}
    virtual void Form_MouseDown(int& Button, int& Shift, float& X, float& Y) { (void)Button, (void)Shift, (void)X, (void)Y; }
    virtual void Form_MouseMove(int& Button, int& Shift, float& X, float& Y) { (void)Button, (void)Shift, (void)X, (void)Y; }
    virtual void Form_MouseUp(int& Button, int& Shift, float& X, float& Y) { (void)Button, (void)Shift, (void)X, (void)Y; }
    virtual void Form_KeyDown(int& KeyCode, int& Shift) { (void)KeyCode, (void)Shift; }
    virtual void Form_KeyUp(int& KeyCode, int& Shift) { (void)KeyCode, (void)Shift; }
    virtual void Form_KeyPress(int& KeyAscii) { (void)KeyAscii; }

    // Qt events.
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    friend class Control;

    // The surface at the current client size (a hidden window gets no
    // resize events until it is shown).
    const Picture& Synced() const;
    // Sends AmbientChangeEvent to every control of the form.
    void TellAmbientChange();
    bool UnloadWith(int mode);
    void ApplyWindowFlags();
    void ApplySizeLimits();
    void ResizeClient(int widthPx, int heightPx);
    QSize FrameExtra() const;
    void ApplyTabOrder();
    void ShowWindow();

    // Used by Control.
    void RegisterControl(Control* c);
    void UnregisterControl(Control* c);
    int NextTabIndex() { return nextTabIndex_++; }
    void TabOrderChanged();
    void PreviewKeyDown(int& keyCode, int& shift) { Form_KeyDown(keyCode, shift); }
    void PreviewKeyUp(int& keyCode, int& shift) { Form_KeyUp(keyCode, shift); }
    void PreviewKeyPress(int& keyAscii) { Form_KeyPress(keyAscii); }

    mutable Picture surface_;
    std::vector<Control*> controls_;
    int nextTabIndex_ = 0;
    bool tabOrderDirty_ = false;
    std::string caption_;
    std::string tag_;
    std::string name_;
    int borderStyle_ = vbSizable;
    bool controlBox_ = true;
    bool minButton_ = true;
    bool maxButton_ = true;
    bool showInTaskbar_ = true;
    bool moveable_ = true;
    bool alwaysOnTop_ = false;
    bool keyPreview_ = false;
    bool autoRedraw_ = false;
    int mousePointer_ = 0;
    QImage mouseIcon_;
    QPoint mouseHot_{-1, -1};
    QPointer<Form> owner_;
    long long stackOrder_ = 0;
    bool loaded_ = false;
    bool loading_ = false;
    bool unloading_ = false;
    bool inPaint_ = false;
    bool pressedInside_ = false;
    QEventLoop* modalLoop_ = nullptr;
    QSize frameExtra_{0, 0};
};

}  // namespace gui
