#pragma once
// ButFrm: the button frame, a drawn container for command buttons and other
// controls. Eight looks (BorderType 1 to 8): 1 and 6 a framed panel with a
// menu strip on one side, 2 an etched box with a header picture, 3 an etched
// box in its own colours, 4 a titled panel, 5 a group box, 7 a gradient
// panel with a banner, 8 the blue panel of the main window's command
// buttons. Looks 1, 4, 6, 7 and 8 have a menu part (strip or banner, placed
// by MenuDir) that lights up under the pointer when MenuEnabled, shows
// pressed while the left button is held on it, and raises MenuClick.
//
// Events, in their order of declaration: MouseMove (Control::OnMouseMove,
// over the frame's own surface, before the frame's hover handling) and
// MenuClick (OnMenuClick).
//
// The frame sizes itself to its children and lines up its marked children
// when its look is set at run time (LayoutChildren); the arrangement done
// while a window is designed is kept with each child's own placement.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>

#include "common/controls/drawn_control.h"
#include "common/controls/stored_field.h"
#include "platform/gui/controls_basic.h"

namespace common {

class ButFrm : public DrawnControl {
    Q_OBJECT
public:
    // Rows and entries of the colour table of the gradient looks.
    static constexpr int ColourRows = 9;
    static constexpr int ColourEntries = 91;
    using ColourRow = std::array<gui::Color, ColourEntries>;

    explicit ButFrm(gui::Container& container);
    ~ButFrm() override;

    // ---- Host notifications ------------------------------------------------
    // A frame newly placed on a window (nothing stored).
    void InitProperties();
    void ReadProperties(const PropertyStore& bag);
    void WriteProperties(PropertyStore& bag) const;

    // ---- Properties --------------------------------------------------------
    bool HasCaption() const override { return true; }
    std::string Caption() const override { return caption_; }
    void SetCaption(std::string_view caption) override;
    // Font (Control::SetFont ...): the caption's font; a change redraws.
    gui::Color TextColor() const { return textColor_; }
    void SetTextColor(gui::Color c);
    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture);
    std::int32_t BorderType() const { return borderType_; }
    void SetBorderType(std::int32_t look);
    bool MenuEnabled() const { return menuEnabled_; }
    void SetMenuEnabled(bool v);
    bool SizeControl() const { return sizeControl_; }
    void SetSizeControl(bool v);
    std::uint8_t MenuDir() const { return menuDir_; }
    void SetMenuDir(std::uint8_t dir);
    std::uint8_t BannerColor() const { return bannerColor_; }
    void SetBannerColor(std::uint8_t row);
    std::uint8_t SpaceButton() const { return spaceButton_; }
    void SetSpaceButton(std::uint8_t px);
    std::uint8_t WidthButton() const { return widthButton_; }
    void SetWidthButton(std::uint8_t px);
    std::uint8_t HeightButton() const { return heightButton_; }
    void SetHeightButton(std::uint8_t px);
    void SetEnabled(bool v) override;

    // A marked child is lined up and dressed by the frame; the others only
    // count when the frame measures its children.
    void SetChildMarked(const gui::Control& child, bool marked);
    bool ChildMarked(const gui::Control& child) const;

    // ---- Events ------------------------------------------------------------
    std::function<void()> OnMenuClick;

    // ---- Operations --------------------------------------------------------
    void RedrawFrame();
    // Sizes the frame to its children and lines up the marked ones: reason 1
    // when the look is set at run time.
    void LayoutChildren(int reason);

    // ---- State, for the window and for tests --------------------------------
    int HoverState() const { return hoverState_; }
    bool OverTimerRunning() const { return overTimer_.Enabled(); }
    const ColourRow& ColourTableRow(int row);
    // The pixel strip of the look-2 header and its caption position.
    const QImage& HeaderPicture() const { return headerPicture_; }

    // One tick of the leave detection.
    void OverTimerTick();
    // The window under the screen pointer is the frame's own (false over a child).
    bool IsCursorOverFrame() const;
    // The controls placed in the frame, in the order they were made.
    std::vector<gui::Control*> Children() const;

    // The name of a property that was set, for saving.
    std::function<void(const std::string& property)> OnPropertyChanged;

protected:
    void ResizeEvent() override;
    void ApplyFont() override;
    void MouseDownEvent(int button, int shift, float x, float y) override;
    void MouseMoveEvent(int buttons, int shift, float x, float y) override;
    void MouseUpEvent(int button, int shift, float x, float y) override;
    // The frame has no Click event of its own; the second press of a double
    // click is no new press.
    void ClickEvent(int) override {}
    void DblClickEvent(int, int, float, float) override {}

private:
    void Notify(const std::string& property);
    // Outer size in twips (the host may work in pixels).
    int OuterWidthTwips() const;
    int OuterHeightTwips() const;
    void SetOuterWidthTwips(double twips);
    void SetOuterHeightTwips(double twips);
    // Drawing helpers (pixels of the surface).
    void DrawLine(int x1, int y1, int x2, int y2, gui::Color c);
    void FillBox(int x1, int y1, int x2, int y2, gui::Color c);
    void OutlineBox(int x1, int y1, int x2, int y2, gui::Color c);
    void Dot(int x, int y, gui::Color c);
    void Text(int x, int y, std::string_view s, gui::Color c);
    int TW(std::string_view s);
    int TH(std::string_view s);
    void DrawFrameBox(int x1, int y1, int x2, int y2, gui::Color c1, gui::Color c2);
    void DrawArrowGlyph(int x, int y);
    void DrawArrowGlyphRight(int x, int y);
    void FillColourTable();
    gui::Color Entry(int row, int entry);
    int RowOfBanner() const;

    void DrawLook16(int W, int H);
    void DrawLook2(int W, int H);
    void DrawLook3(int W, int H);
    void DrawLook4(int W, int H);
    void DrawLook5(int W, int H);
    void DrawLook7(int& W, int& H);
    void DrawLook8(int& W, int& H);
    void DrawLook2Header();
    void DrawCaptionDown(int x0, int yStart, int xCentre, gui::Color colour);

    void RedrawMenuPart();
    void DrawMenuPart();
    void DrawGradientBanner();
    void DrawBlueBanner();

    bool InClickZone(float x, float y) const;
    bool InHoverZone(float x, float y) const;
    void DressChild(gui::Control& child, int style, int barType, gui::Color back, gui::Color over);
    void ReskinForBanner();

    std::string caption_;
    gui::Color textColor_ = 0xFFFFFF;
    QImage picture_;
    std::int32_t borderType_ = 8;
    bool menuEnabled_ = false;
    bool sizeControl_ = false;
    std::uint8_t menuDir_ = 0;
    std::uint8_t bannerColor_ = 0;
    std::uint8_t spaceButton_ = 0;
    std::uint8_t widthButton_ = 0;
    std::uint8_t heightButton_ = 0;
    std::set<const gui::Control*> marked_;

    int hoverState_ = 0;
    std::array<ColourRow, ColourRows> colourTable_{};
    bool tableFilled_ = false;
    bool layoutBusy_ = false;
    int lastScaleWidth_ = 0;
    int lastScaleHeight_ = 0;
    bool resizeBusy_ = false;
    bool redrawBusy_ = false;
    bool menuPartBusy_ = false;
    bool gradientBusy_ = false;

    gui::Timer overTimer_;
    QImage headerPicture_;
};

}  // namespace common
