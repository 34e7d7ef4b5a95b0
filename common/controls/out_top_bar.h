#pragma once
// OutTopBar: the bar across the top of the viewer's main window, 75 pixels
// high: a title strip (30 pixels) with the logo, the italic caption, a strip
// of five tabs that switch the work area, and the close and minimise
// buttons; below it a band (45 pixels) in one of five colour styles with the
// project name near its right end.
//
// The bar draws its parts on pictures of their own (title strip, band, tab
// strip) and shows them together on its surface.
//
// Events, in their order of declaration: TabPageChange (OnTabPageChange),
// ButtonClick (OnButtonClick: 0 close, 1 minimise), MouseDown
// (Control::OnMouseDown, on the bar's own surface) and MouseMove
// (Control::OnMouseMove, on the surface, the band or the tab strip, in the
// pixels of that part).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/controls/stored_field.h"
#include "common/controls/drawn_control.h"
#include "platform/gui/controls_basic.h"
#include "platform/gui/picture.h"

namespace common {

class OutTopBar : public DrawnControl {
    Q_OBJECT
public:
    // The part of the bar under a point.
    enum class Part { None, Surface, Band, TabStrip, CloseButton, MinButton };

    explicit OutTopBar(gui::Container& container);
    ~OutTopBar() override;

    // ---- Host notifications ------------------------------------------------
    void InitProperties();
    void ReadProperties(const PropertyStore& bag);
    void WriteProperties(PropertyStore& bag) const;

    // ---- Properties --------------------------------------------------------
    bool BarEnabled() const { return enabled_; }
    void SetEnabled(bool v) override;
    std::int16_t TabPage() const { return tabPage_; }
    void SetTabPage(std::int16_t page);
    std::int16_t Style() const { return style_; }
    void SetStyle(std::int16_t style);
    std::int16_t LISAN() const { return lisan_; }
    void SetLISAN(std::int16_t language);
    const std::string& PROJE() const { return proje_; }
    void SetPROJE(std::string_view text);
    bool PrnOff() const { return prnOff_; }
    void SetPrnOff(bool v);

    // ---- Events ------------------------------------------------------------
    std::function<void(std::int16_t& page)> OnTabPageChange;
    std::function<void(std::int16_t& code)> OnButtonClick;

    // ---- Operations --------------------------------------------------------
    std::string LisanText(std::string_view turkish, std::string_view english) const;
    void ArrangeParts();
    void RedrawTopBar();
    void LayoutTabs();
    void DrawTabBar(int k, int hover);

    // ---- State, for the window and for tests --------------------------------
    int TabCount() const { return tabCount_; }
    const std::string& TabText(int k) const { return tabTexts_.at(k); }
    int TabEdge(int k) const { return tabEdges_.at(k); }
    std::int16_t SelectedTab() const { return selectedTab_; }
    int HoveredTab() const { return hoveredTab_; }
    std::int16_t HoverButton() const { return hoverButton_; }
    const std::string& TitleCaption() const { return titleCaption_; }
    const std::string& TabStripToolTip() const { return tabToolTip_; }
    // The look each picture button shows: 1 normal, 2 hover, 3 pressed.
    int ButtonLook(int code) const { return code == 0 ? closeLook_ : (code == 1 ? minLook_ : 1); }
    bool CloseVisible() const { return enabled_; }
    // The lines of the caption of tab k as last drawn (one or two) and the
    // tab strip's font size then.
    const std::array<std::string, 2>& TabCaptionLines(int k) const { return captionLines_.at(k); }
    double TabCaptionFontSize(int k) const { return captionSize_.at(k); }
    gui::Picture& TabStrip() { return *tabStrip_; }
    gui::Picture& Band() { return *band_; }
    bool Timer1Running() const { return timer1_.Enabled(); }
    bool Timer2Running() const { return timer2_.Enabled(); }

    // Which part a point of the bar (pixels) lies on.
    Part PartAt(int x, int y) const;
    // The part under the screen pointer.
    Part PartUnderPointer() const;
    // The pointer is over the bar's own window or its band (the picture
    // buttons are drawn on the bar's window).
    bool PointerOverBar() const;

    // The name of a property that was set, for saving.
    std::function<void(const std::string& property)> OnPropertyChanged;

    // ---- Pointer polls --------------------------------------------------------
    void Timer1Tick();
    void Timer2Tick();

protected:
    void ResizeEvent() override;
    void MouseDownEvent(int button, int shift, float x, float y) override;
    void MouseMoveEvent(int buttons, int shift, float x, float y) override;
    void MouseUpEvent(int button, int shift, float x, float y) override;
    // The bar has no Click event of its own.
    void ClickEvent(int) override {}

private:
    void Notify(const std::string& property);
    void Compose();
    int ButtonLeft(int code) const;
    void ResetHoverButton(int code);
    void SetButtonLook(int code, int look);
    void TabStripDown(int button, int shift, float x, float y);
    void TabStripMove(int button, int shift, float x, float y);
    void TabStripUp(int button, int shift, float x, float y);
    void ButtonMove(int code, int buttons);
    void ButtonDown(int code, int button);
    void ButtonUp(int code, int button);
    int TabHit(float x, bool includeSelected) const;

    // Properties.
    bool enabled_ = true;
    std::int16_t tabPage_ = 1;
    std::int16_t style_ = 0;
    std::int16_t lisan_ = 0;
    std::string proje_;
    bool prnOff_ = false;

    // State.
    int tabCount_ = 0;
    std::array<std::string, 6> tabTexts_{};
    std::array<int, 7> tabEdges_{};
    std::int16_t selectedTab_ = 0;
    int hoveredTab_ = 0;
    std::int16_t hoverButton_ = -1;
    bool barBusy_ = false;
    std::string titleCaption_;
    std::string tabToolTip_;
    int closeLook_ = 1;
    int minLook_ = 1;
    std::array<std::array<std::string, 2>, 6> captionLines_{};
    std::array<double, 6> captionSize_{};
    int stripLeft_ = 360;
    int stripWidth_ = 0;

    // The parts' pictures.
    std::unique_ptr<gui::Picture> title_;     // title strip with logo and caption
    std::unique_ptr<gui::Picture> band_;      // Picture2
    std::unique_ptr<gui::Picture> getPix_;    // PictureGetPix
    std::unique_ptr<gui::Picture> tabStrip_;  // TabBar
    gui::Timer timer1_;
    gui::Timer timer2_;
};

}  // namespace common
